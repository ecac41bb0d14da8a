// The Sequential Organ Failure Assessment (SOFA) score: six organ systems graded 0..4, total
// 0..24, taken once a day from the worst values of the last 24 hours. Eleven measurements on
// sliders, the respiratory support as a yes or no, and the three Glasgow components (those of
// the MOD score, kGlasgowComponents).
//
// Every value is banded as shown: each measurement is rounded to the precision its text is
// written with (its scale's `decimals`: whole units, the drug doses to hundredths), exact
// halves away from zero as FormatFixed writes them, and compared to the bounds as that number;
// PaO2 / FiO2 is rounded to a whole number the same way (PfRatio). The points beside a value
// always agree with the value as read.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/mod_score.h"
#include "model/translatable.h"

namespace triagon {

// The measurements in slider order, top to bottom.
enum class SofaInput : std::int8_t {
  PaO2,
  FiO2,
  Platelets,
  Bilirubin,
  MeanArterialPressure,
  Dopamine,
  Dobutamine,
  Epinephrine,
  Norepinephrine,
  Creatinine,
  UrineOutput,
};
inline constexpr int kSofaInputCount = 11;

// The organ systems in the order of the points column.
enum class SofaSystem : std::int8_t {
  Respiratory,
  Coagulation,
  Liver,
  Cardiovascular,
  CentralNervous,
  Renal,
};
inline constexpr int kSofaSystemCount = 6;
inline constexpr int kSofaMaxTotal = 24;
// Without respiratory support the ratio scores at most this.
inline constexpr int kSofaPointsWithoutSupport = 2;

// A slider's scale. Its value is a whole number of steps of 10^-decimals of the unit, one
// slider position a step: a dose of 0.05 мкг/кг/мин is 5 steps of hundredths. The range, the
// page step, the start and the normal band are in steps too.
struct SofaInputScale {
  std::string_view label;  // UTF-8, shown left of the slider
  std::string_view unit;   // after the value, with a space
  int decimals;            // digits after the full stop the value is shown and banded at
  int minValue;
  int maxValue;
  int pageStep;
  int startValue;  // a healthy patient's value: no drug given
  int normalLow;   // normal band highlighted on the slider
  int normalHigh;
};

// Precision: PaO2, FiO2, platelets, bilirubin, the mean arterial pressure, creatinine and the
// urine output in whole units; the four drugs in hundredths of мкг/кг/мин (0.05, 0.1, 0.11),
// a dose of 0 being no drug. The normal band of bilirubin stops below 20 мкмоль/л, where its
// first point begins.
// clang-format off
inline constexpr std::array<SofaInputScale, kSofaInputCount> kSofaInputScales{{
    {TRIAGON_TR_NOOP("Sofa", "PaO2"),         TRIAGON_TR_NOOP("Units", "мм рт. ст."), 0, 30, 600,  50,  95,   80,  100},
    {TRIAGON_TR_NOOP("Sofa", "FiO2"),         TRIAGON_TR_NOOP("Units", "%"),          0, 21, 100,  10,  21,   21,  21},
    {TRIAGON_TR_NOOP("Sofa", "Тромбоциты"),   TRIAGON_TR_NOOP("Units", "тыс./мкл"),   0, 0,  500,  50,  250,  150, 400},
    {TRIAGON_TR_NOOP("Sofa", "Билирубин"),    TRIAGON_TR_NOOP("Units", "мкмоль/л"),   0, 2,  500,  50,  10,   3,   19},
    {TRIAGON_TR_NOOP("Sofa", "САД"),          TRIAGON_TR_NOOP("Units", "мм рт. ст."), 0, 30, 180,  20,  85,   70,  105},
    {TRIAGON_TR_NOOP("Sofa", "Дофамин"),      TRIAGON_TR_NOOP("Units", "мкг/кг/мин"), 2, 0,  5000, 100, 0,    0,   0},
    {TRIAGON_TR_NOOP("Sofa", "Добутамин"),    TRIAGON_TR_NOOP("Units", "мкг/кг/мин"), 2, 0,  5000, 100, 0,    0,   0},
    {TRIAGON_TR_NOOP("Sofa", "Адреналин"),    TRIAGON_TR_NOOP("Units", "мкг/кг/мин"), 2, 0,  200,  10,  0,    0,   0},
    {TRIAGON_TR_NOOP("Sofa", "Норадреналин"), TRIAGON_TR_NOOP("Units", "мкг/кг/мин"), 2, 0,  200,  10,  0,    0,   0},
    {TRIAGON_TR_NOOP("Sofa", "Креатинин"),    TRIAGON_TR_NOOP("Units", "мкмоль/л"),   0, 20, 1000, 100, 80,   53,  97},
    {TRIAGON_TR_NOOP("Sofa", "Диурез"),       TRIAGON_TR_NOOP("Units", "мл/сут."),    0, 0,  9000, 500, 1500, 800, 3000},
}};
// clang-format on

inline constexpr std::array<std::string_view, kSofaSystemCount> kSofaSystemNames{
    TRIAGON_TR_NOOP("Sofa", "Дыхательная"), TRIAGON_TR_NOOP("Sofa", "Свёртывающая"),
    TRIAGON_TR_NOOP("Sofa", "Печёночная"),  TRIAGON_TR_NOOP("Sofa", "Сердечно-сосудистая"),
    TRIAGON_TR_NOOP("Sofa", "ЦНС"),         TRIAGON_TR_NOOP("Sofa", "Почечная"),
};

inline constexpr std::string_view kSofaScaleName = TRIAGON_TR_NOOP("Sofa", "Шкала SOFA");
// The yes or no of invasive or non-invasive ventilation, and the names of the derived values.
// The Glasgow components' own texts are MOD's, in its context "Mod".
inline constexpr std::string_view kSofaSupportLabel =
    TRIAGON_TR_NOOP("Sofa", "Респираторная поддержка (ИВЛ, НИВЛ)");
inline constexpr std::string_view kSofaPfRatioLabel = TRIAGON_TR_NOOP("Sofa", "PaO2/FiO2");
inline constexpr std::string_view kSofaGlasgowLabel = TRIAGON_TR_NOOP("Sofa", "Шкала комы Глазго");

// The inputs of one SOFA calculation, in the units of the sliders (0.05 for a dose, not 5).
struct SofaSheet {
  std::array<double, kSofaInputCount> values{};  // index: SofaInput
  bool respiratorySupport = false;
  int eyeOpening = 4;      // 1..4
  int verbalResponse = 5;  // 1..5
  int motorResponse = 6;   // 1..6
};

// A healthy patient: every slider at its start value, no drug, no respiratory support, the
// best Glasgow responses; total 0.
SofaSheet StartSofaSheet();

// `value`, in the scale's unit, in steps of the input's precision: the number its text shows,
// rounded as FormatFixed rounds it (exact halves away from zero), so 0.105 мкг/кг/мин, whose
// double lies just below, is 10 steps, "0.10". Not held to the slider's range, only to ±10^6
// units, which keeps the steps within int; not a number, or an unknown input, gives 0.
int SofaStepsOf(SofaInput input, double value);

// SofaStepsOf held to the slider's range, a slider position; a value that is not a number counts
// as not measured: the healthy start value.
int SofaInputValue(SofaInput input, double value);

// What each system is banded on, the findings that give points on their own. The drugs score
// only where given (above 0); the ratio's 3 and 4 points need respiratory support.
enum class SofaMeasure : std::int8_t {
  PfRatio,  // whole mm Hg
  Platelets,
  Bilirubin,
  MeanArterialPressure,
  Dopamine,  // steps of hundredths, as the scales
  Dobutamine,
  Epinephrine,
  Norepinephrine,
  Glasgow,  // 3..15
  Creatinine,
  UrineOutput,
};
inline constexpr int kSofaMeasureCount = 11;

// The shown values that score `points` on one measure, both ends included, in the units of
// SofaMeasurePoints; an end that is open has none (MOD's band range).
using SofaBandRange = ModBandRange;
inline constexpr int kSofaBandCount = 5;
// Index: the points. None for points the measure never gives (the pressure gives 0 or 1, the
// urine output 0, 3 or 4, dopamine 0 when not given and then 2, 3 or 4).
using SofaBands = std::array<std::optional<SofaBandRange>, kSofaBandCount>;

SofaBands GetSofaBandRanges(SofaMeasure measure);

// Points 0..4 that the shown value of `measure` gives on its own: the ratio without regard to
// the respiratory support, a drug's dose in hundredths (0 is no drug), the Glasgow coma score
// 3..15. A value no band holds, or an unknown measure, gives 0.
int SofaMeasurePoints(SofaMeasure measure, int shownValue);

struct SofaScore {
  std::array<int, kSofaInputCount> values{};   // each measurement as scored, in steps
  int pfRatio = 0;                             // PaO2 / FiO2 in whole mm Hg, as shown
  int glasgow = 0;                             // 3..15
  std::array<int, kSofaSystemCount> points{};  // index: SofaSystem
  int total = 0;                               // 0..24
  // False for a system whose points are not known: respiratory without PaO2 or FiO2,
  // coagulation without platelets, liver without bilirubin, cardiovascular without the
  // pressure and with no drug given, renal with neither creatinine nor urine output. It scores
  // 0. A value not measured is 0 above, and the ratio of a system not assessed is 0.
  std::array<bool, kSofaSystemCount> assessed{true, true, true, true, true, true};
};

SofaScore ComputeSofaScore(const SofaSheet& sheet);

// The score of each measurement's value in steps of its precision (SofaStepsOf), none where it
// was not measured, the respiratory support and the three Glasgow components. The values are
// taken as they are, not held to the sliders' ranges: the callers keep FiO2 above 0 and the
// doses at 0 or above.
//
// Respiratory: the ratio's points, at most 2 without respiratory support. Cardiovascular: the
// highest that the pressure or any one drug reaches; a drug not measured counts as not given,
// and the pressure not measured gives no points of its own. Renal: the higher of creatinine's
// and the urine output's points, of the one measured where one is not.
SofaScore ComputeSofaScore(const std::array<std::optional<int>, kSofaInputCount>& values,
                           bool respiratorySupport, int eyeOpening, int verbalResponse,
                           int motorResponse);

// A value's text as shown, from its steps: "95 мм рт. ст.", "0.05 мкг/кг/мин" (full stop
// whatever the locale). PaO2 / FiO2 is written by FormatPfRatio.
std::string FormatSofaValue(SofaInput input, int steps);

constexpr bool IsValidSofaInput(SofaInput input) {
  const int n = static_cast<int>(input);
  return n >= 0 && n < kSofaInputCount;
}

inline constexpr SofaInputScale kNoSofaInput{"", "", 0, 0, 0, 1, 0, 0, 0};

// The scale of `input`; an empty one (no label, a range of 0 only) for an unknown input.
constexpr const SofaInputScale& GetSofaInputScale(SofaInput input) {
  return IsValidSofaInput(input) ? kSofaInputScales[static_cast<std::size_t>(input)] : kNoSofaInput;
}

// Steps of one unit of `input`'s scale: 1, or 100 for a dose in hundredths.
constexpr int SofaStepsPerUnit(SofaInput input) {
  int steps = 1;
  for (int i = 0; i < GetSofaInputScale(input).decimals; ++i) {
    steps *= 10;
  }
  return steps;
}

// The value, in the scale's unit, of `steps` of `input`'s precision: the double nearest
// steps / 10^decimals, 0.05 for 5 steps of a dose.
constexpr double SofaStepsValue(SofaInput input, int steps) {
  return static_cast<double>(steps) / SofaStepsPerUnit(input);
}

}  // namespace triagon
