#include "forms/offer_text.h"

#include <optional>

#include "model/shared_measurements.h"
#include "platform/qt_text.h"
#include "res/texts.h"

namespace triagon {
namespace {

// The name of the scale that offers the finding its value, or none.
std::optional<QString> OfferedFrom(const PatientRecord& patient, KeptScaleId scale, int finding) {
  const std::optional<Offer> offer = OfferFor(patient, scale, finding);
  if (!offer) {
    return std::nullopt;
  }
  return platform::Translated("Texts", GetKeptScale(offer->from).name);
}

}  // namespace

QString OfferNote(const PatientRecord& patient, KeptScaleId scale, int finding) {
  const std::optional<QString> from = OfferedFrom(patient, scale, finding);
  return from ? platform::Translated("Texts", res::kOfferedNote).arg(*from) : QString();
}

QString ReportValueText(const QString& value, FindingSource source, const PatientRecord& patient,
                        KeptScaleId scale, int finding) {
  if (source == FindingSource::Start) {
    return platform::Translated("Texts", res::kStartValueNote).arg(value);
  }
  if (source == FindingSource::Offered) {
    if (const std::optional<QString> from = OfferedFrom(patient, scale, finding)) {
      return platform::Translated("Texts", res::kOfferedValueNote).arg(value, *from);
    }
  }
  return value;
}

}  // namespace triagon
