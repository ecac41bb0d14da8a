#include "forms/offer_text.h"

#include <QStringList>
#include <optional>

#include "model/shared_measurements.h"
#include "platform/qt_text.h"
#include "res/texts.h"

namespace triagon {
namespace {

// The names of the scales that offer the finding its value (two for a value that is one on
// both), or none.
std::optional<QStringList> OfferedFrom(const PatientRecord& patient, KeptScaleId scale,
                                       int finding) {
  const std::optional<Offer> offer = OfferFor(patient, scale, finding);
  if (!offer) {
    return std::nullopt;
  }
  QStringList names;
  for (const KeptScale& kept : KeptScales()) {
    if ((offer->fromScales >> static_cast<int>(kept.id) & 1U) != 0) {
      names << platform::Translated("Texts", kept.name);
    }
  }
  return names;
}

// The text of `one` form or, for more, of `many`.
QString OfForms(const QStringList& names, std::string_view one, std::string_view many) {
  return platform::Translated("Texts", names.size() > 1 ? many : one);
}

}  // namespace

QString OfferNote(const PatientRecord& patient, KeptScaleId scale, int finding) {
  const std::optional<QStringList> from = OfferedFrom(patient, scale, finding);
  return from ? OfForms(*from, res::kOfferedNote, res::kOfferedNoteOfForms)
                    .arg(from->join(QStringLiteral(", ")))
              : QString();
}

QString ReportValueText(const QString& value, FindingSource source, const PatientRecord& patient,
                        KeptScaleId scale, int finding) {
  if (source == FindingSource::Start) {
    return platform::Translated("Texts", res::kStartValueNote).arg(value);
  }
  if (source == FindingSource::Offered) {
    if (const std::optional<QStringList> from = OfferedFrom(patient, scale, finding)) {
      return OfForms(*from, res::kOfferedValueNote, res::kOfferedValueNoteOfForms)
          .arg(value, from->join(QStringLiteral(", ")));
    }
  }
  return value;
}

}  // namespace triagon
