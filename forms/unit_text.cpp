#include "forms/unit_text.h"

#include <QList>
#include <algorithm>
#include <utility>

#include "model/mod_score.h"
#include "model/physiology_variables.h"
#include "model/shown_units.h"
#include "model/sofa_score.h"
#include "platform/qt_text.h"

namespace triagon {
namespace {

// The unit of a format, what follows its first space: "%1.0f мм Hg" has "мм Hg".
QString UnitOf(const QString& format) {
  const qsizetype space = format.indexOf(QLatin1Char(' '));
  return space < 0 ? QString() : format.mid(space + 1);
}

// Every unit of the model's tables, its Russian name and its name in the language shown, the
// longest Russian name first so that none is taken for the end of a longer one.
QList<std::pair<QString, QString>> Units() {
  QList<std::pair<QString, QString>> units;
  const auto add = [&units](const QString& russian, const QString& shown) {
    if (!russian.isEmpty() && russian != shown &&
        std::none_of(units.cbegin(), units.cend(),
                     [&russian](const auto& unit) { return unit.first == russian; })) {
      units.append({russian, shown});
    }
  };
  for (const VariableId id : kAllVariables) {
    for (const UnitSystem system : {UnitSystem::Si, UnitSystem::Conventional}) {
      const std::string_view format = GetShownUnit(id, system).format;
      add(UnitOf(platform::ToQString(format)), UnitOf(platform::Translated("Units", format)));
    }
  }
  const auto addScaleUnit = [&add](std::string_view unit) {
    add(platform::ToQString(unit), platform::Translated("Units", unit));
  };
  for (int i = 0; i < kModInputCount; ++i) {
    addScaleUnit(GetModInputScale(static_cast<ModInput>(i)).unit);
  }
  for (int i = 0; i < kSofaInputCount; ++i) {
    addScaleUnit(GetSofaInputScale(static_cast<SofaInput>(i)).unit);
  }
  std::sort(units.begin(), units.end(),
            [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
  return units;
}

}  // namespace

QString UnitText(std::string_view text) {
  QString shown = platform::ToQString(text);
  // In Russian every unit is written as the model writes it.
  if (!platform::TextsTranslated()) {
    return shown;
  }
  // The units are looked up again only when the language changes: the translation of one unit
  // tells which language the list was made in.
  static QString madeFor;
  static QList<std::pair<QString, QString>> units;
  const QString probe = platform::Translated("Units", GetShownUnit(VariableId::HeartRate).format);
  if (probe != madeFor) {
    units = Units();
    madeFor = probe;
  }
  for (const auto& [russian, translated] : std::as_const(units)) {
    if (shown == russian) {
      return translated;
    }
    if (shown.endsWith(QLatin1Char(' ') + russian)) {
      shown.chop(russian.size());
      return shown + translated;
    }
  }
  return shown;
}

}  // namespace triagon
