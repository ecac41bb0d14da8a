/*
 * Keeps the admission diagnoses as two constant arrays and hands out the one that belongs to a
 * patient group. GetDiagnosisList returns a span over the array itself, so no entry is copied and
 * the view stays valid for the whole run. A diagnosis is known by its position in that span, which
 * makes the order of the rows part of the data. Position 32, for instance, is subarachnoid
 * haemorrhage at 139 among the non-operated and the renal heading at 100 among the operated, so a
 * position has meaning only together with its group.
 */
#include "model/diagnosis_catalogue.h"

#include <array>

#include "model/translatable.h"

namespace triagon {
namespace {

// The size is written out: a row added without raising 55 fails to compile, while a row removed
// without lowering it leaves a last entry with an empty text and a weight of 0, which would scale
// a sum to nothing. A new row also shifts each row below it: one put in ahead of "СЕПСИС", now at
// 39, moves that heading to 40. Capitals do not settle the weight: "ХОБЛ" and "ТЭЛА" are
// abbreviations at 128 and 124, and the last two rows, with no rows under them, weigh 118 and 146.
constexpr std::array<DiagnosisEntry, 55> kNonOperated{{
    {TRIAGON_TR_NOOP("Diagnoses", "СЕРДЕЧНО-СОСУДИСТАЯ ПАТОЛОГИЯ"), 100},
    {TRIAGON_TR_NOOP("Diagnoses", "Кардиогенный шок"), 120},
    {TRIAGON_TR_NOOP("Diagnoses", "Остановка сердца"), 124},
    {TRIAGON_TR_NOOP("Diagnoses", "Аневризма аорты"), 111},
    {TRIAGON_TR_NOOP("Diagnoses", "Застойная сердечная недостаточность"), 130},
    {TRIAGON_TR_NOOP("Diagnoses", "Периферические сосудистые заболевания"), 156},
    {TRIAGON_TR_NOOP("Diagnoses", "Нарушения ритма"), 133},
    {TRIAGON_TR_NOOP("Diagnoses", "Острый инфаркт миокарда"), 138},
    {TRIAGON_TR_NOOP("Diagnoses", "Артериальная гипертензия"), 131},
    {TRIAGON_TR_NOOP("Diagnoses", "Другие болезни кровообращения"), 130},
    {TRIAGON_TR_NOOP("Diagnoses", "ДЫХАТЕЛЬНАЯ ПАТОЛОГИЯ"), 100},
    {TRIAGON_TR_NOOP("Diagnoses", "Паразитарная пневмония"), 110},
    {TRIAGON_TR_NOOP("Diagnoses", "Аспирационная пневмония"), 118},
    {TRIAGON_TR_NOOP("Diagnoses", "Опухоли дыхательных путей и лёгких"), 112},
    {TRIAGON_TR_NOOP("Diagnoses", "Остановка дыхания"), 117},
    {TRIAGON_TR_NOOP("Diagnoses", "Некардиогенный отёк лёгких"), 121},
    {TRIAGON_TR_NOOP("Diagnoses", "Бактериальная/вирусная пневмония"), 121},
    {TRIAGON_TR_NOOP("Diagnoses", "ХОБЛ"), 128},
    {TRIAGON_TR_NOOP("Diagnoses", "ТЭЛА"), 124},
    {TRIAGON_TR_NOOP("Diagnoses", "Механическая обструкция дыхания"), 130},
    {TRIAGON_TR_NOOP("Diagnoses", "Бронхиальная астма"), 140},
    {TRIAGON_TR_NOOP("Diagnoses", "Другая дыхательная патология"), 122},
    {TRIAGON_TR_NOOP("Diagnoses", "ПИЩЕВАРИТЕЛЬНЫЙ ТРАКТ"), 100},
    {TRIAGON_TR_NOOP("Diagnoses", "Печёночная недостаточность"), 112},
    {TRIAGON_TR_NOOP("Diagnoses", "Перфорация/непроходимость кишечника"), 134},
    {TRIAGON_TR_NOOP("Diagnoses", "Варикозное кровотечение"), 121},
    {TRIAGON_TR_NOOP("Diagnoses", "Воспалительные болезни (в т.ч. панкреатит)"), 125},
    {TRIAGON_TR_NOOP("Diagnoses", "Язвенные кровотечения"), 128},
    {TRIAGON_TR_NOOP("Diagnoses", "Дивертикулёзные кровотечения"), 144},
    {TRIAGON_TR_NOOP("Diagnoses", "Прочие болезни пищеварения"), 127},
    {TRIAGON_TR_NOOP("Diagnoses", "НЕВРОЛОГИЧЕСКИЕ БОЛЕЗНИ"), 100},
    {TRIAGON_TR_NOOP("Diagnoses", "Внутричерепное кровоизлияние"), 137},
    {TRIAGON_TR_NOOP("Diagnoses", "Субарахноидальное кровоизлияние"), 139},
    {TRIAGON_TR_NOOP("Diagnoses", "Инсульт"), 125},
    {TRIAGON_TR_NOOP("Diagnoses", "Нейроинфекция"), 114},
    {TRIAGON_TR_NOOP("Diagnoses", "Опухоли нервной системы"), 130},
    {TRIAGON_TR_NOOP("Diagnoses", "Нейромышечные болезни"), 132},
    {TRIAGON_TR_NOOP("Diagnoses", "Судороги"), 132},
    {TRIAGON_TR_NOOP("Diagnoses", "Прочие нервные болезни"), 132},
    {TRIAGON_TR_NOOP("Diagnoses", "СЕПСИС"), 100},
    {TRIAGON_TR_NOOP("Diagnoses", "Немочевой сепсис"), 118},
    {TRIAGON_TR_NOOP("Diagnoses", "Мочевой сепсис"), 115},
    {TRIAGON_TR_NOOP("Diagnoses", "ТРАВМА"), 100},
    {TRIAGON_TR_NOOP("Diagnoses", "Травма черепа (с/без политравмы)"), 130},
    {TRIAGON_TR_NOOP("Diagnoses", "Политравма (без черепной)"), 144},
    {TRIAGON_TR_NOOP("Diagnoses", "БОЛЕЗНИ МЕТАБОЛИЗМА"), 100},
    {TRIAGON_TR_NOOP("Diagnoses", "Метаболическая кома"), 131},
    {TRIAGON_TR_NOOP("Diagnoses", "Диабетический кетоацидоз"), 123},
    {TRIAGON_TR_NOOP("Diagnoses", "Передозировка лекарств"), 142},
    {TRIAGON_TR_NOOP("Diagnoses", "Прочие нарушения метаболизма"), 134},
    {TRIAGON_TR_NOOP("Diagnoses", "БОЛЕЗНИ КРОВИ"), 100},
    {TRIAGON_TR_NOOP("Diagnoses", "Коагулопатия (нейтропения), тромбоцитопения"), 137},
    {TRIAGON_TR_NOOP("Diagnoses", "Прочие болезни крови"), 119},
    {TRIAGON_TR_NOOP("Diagnoses", "ПОЧЕЧНЫЕ БОЛЕЗНИ"), 118},
    {TRIAGON_TR_NOOP("Diagnoses", "ПРОЧАЯ ПАТОЛОГИЯ"), 146},
}};

// Each text is marked with the context that DiagnosisTextContext returns for Operated; a row
// marked "Diagnoses" would be looked up in a context it was not marked in. Texts shared with the
// list above keep their own weights, so the two must not be merged or searched by text: "Прочие
// болезни пищеварения" weighs 164 here and 127 there, "Субарахноидальное кровоизлияние" 134 here
// and 139 there. The headings in this list weigh 100, which leaves a sum as it is, while 178 for
// the carotid operation turns 50 into 89.
constexpr std::array<DiagnosisEntry, 39> kOperated{{
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "КАРДИОВАСКУЛЯРНАЯ ХИРУРГИЯ"), 100},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Операции на аорте"), 120},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses",
                     "Периферические сосудистые операции без протезирования"),
     128},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Операции на клапанах сердца"), 131},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Операция брюшной аневризмы"), 127},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Протезирование сосудов"), 151},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Каротидная эндартерэктомия"), 178},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Прочие сердечно-сосудистые операции"), 129},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "ДЫХАТЕЛЬНАЯ ПАТОЛОГИЯ"), 100},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Респираторная инфекция"), 164},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Опухоли лёгких"), 140},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Опухоли рта, гортани, трахеи"), 132},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Прочие болезни дыхания"), 147},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "ПИЩЕВАРИТЕЛЬНЫЙ ТРАКТ"), 100},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Перфорация / разрыв кишечника"), 131},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Воспалительные болезни"), 128},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Кишечная непроходимость"), 126},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Кровотечения"), 132},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Трансплантация печени"), 132},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Опухоли пищеварительного тракта"), 130},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Холецистит / холангит"), 123},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Прочие болезни пищеварения"), 164},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "ТРАВМА"), 100},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Травма черепа (с или без политравмы)"), 126},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Политравма (без травмы черепа)"), 139},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "НЕЙРОХИРУРГИЯ"), 100},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Внутримозговая гематома"), 117},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Субдуральная / эпидуральная гематома"), 135},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Субарахноидальное кровоизлияние"), 134},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Ламинэктомия / прочая спинальная хирургия"), 156},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Краниотомия при опухолях"), 136},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Прочая неврологическая патология"), 152},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "ПОЧЕЧНАЯ ПАТОЛОГИЯ"), 100},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Опухоли почек"), 134},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Прочие болезни почек"), 145},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "ГИНЕКОЛОГИЯ"), 100},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Ампутация матки"), 128},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "ОРТОПЕДИЯ"), 100},
    {TRIAGON_TR_NOOP("PostoperativeDiagnoses", "Перелом бедра и конечностей"), 119},
}};

}  // namespace

// Each span takes its length from the array's type, so a loop over the result follows a change of
// list size by itself. The switch has no default case, which lets a compiler that checks switches
// over enums point here when a group is added.
std::span<const DiagnosisEntry> GetDiagnosisList(PatientGroup group) {
  switch (group) {
    case PatientGroup::NonOperated:
      return kNonOperated;
    case PatientGroup::Operated:
      return kOperated;
  }
  // Reached only by a value cast from outside the enumerators. The empty span has no position 0,
  // so a caller must check the size before it takes an entry.
  return {};
}

}  // namespace triagon
