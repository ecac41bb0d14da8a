// The Multiple Organ Dysfunction (MOD) score: six organ systems graded 0..4, total 0..24.
// Eight measurements on sliders and the three Glasgow components; the respiratory system is
// scored on PaO2 / FiO2, the cardiovascular one on the pressure-adjusted heart rate (heart
// rate x central venous pressure / mean arterial pressure), the neurological one on the
// Glasgow coma score. Derived values are banded on the number shown: P/F rounded to a whole
// number, the heart-rate product to tenths, exact halves away from zero.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/translatable.h"

namespace triagon {

// The measurements in slider order, top to bottom.
enum class ModInput : std::int8_t {
  PaO2,
  FiO2,
  Creatinine,
  Bilirubin,
  HeartRate,
  CentralVenousPressure,
  MeanArterialPressure,
  Platelets,
};
inline constexpr int kModInputCount = 8;

// The organ systems in the order of the points column.
enum class ModSystem : std::int8_t {
  Respiratory,
  Renal,
  Hepatic,
  Cardiovascular,
  Haematological,
  Neurological,
};
inline constexpr int kModSystemCount = 6;
inline constexpr int kModMaxTotal = 24;

// A slider's scale in whole units, one position per unit.
struct ModInputScale {
  std::string_view label;  // UTF-8, shown left of the slider
  std::string_view unit;   // after the value, with a space
  int minValue;
  int maxValue;
  int pageStep;
  int startValue;  // a healthy patient's value
  int normalLow;   // normal band highlighted on the slider
  int normalHigh;
};

// clang-format off
inline constexpr std::array<ModInputScale, kModInputCount> kModInputScales{{
    {TRIAGON_TR_NOOP("Mod", "PaO2"),       TRIAGON_TR_NOOP("Units", "мм рт. ст."), 30,  600,  50,  95,  80, 100},
    {TRIAGON_TR_NOOP("Mod", "FiO2"),       TRIAGON_TR_NOOP("Units", "%"),          21,  100,  10,  21,  21,  21},
    {TRIAGON_TR_NOOP("Mod", "Креатинин"),  TRIAGON_TR_NOOP("Units", "мкмоль/л"),   20,  1000, 100, 80,  53,  97},
    {TRIAGON_TR_NOOP("Mod", "Билирубин"),  TRIAGON_TR_NOOP("Units", "мкмоль/л"),   2,   500,  50,  10,  3,   20},
    {TRIAGON_TR_NOOP("Mod", "ЧСС"),        TRIAGON_TR_NOOP("Units", "уд./мин."),   20,  220,  20,  70,  60,  90},
    {TRIAGON_TR_NOOP("Mod", "ЦВД"),        TRIAGON_TR_NOOP("Units", "мм рт. ст."), 0,   30,   5,   5,   2,   8},
    {TRIAGON_TR_NOOP("Mod", "САД"),        TRIAGON_TR_NOOP("Units", "мм рт. ст."), 30,  180,  20,  85,  70,  105},
    {TRIAGON_TR_NOOP("Mod", "Тромбоциты"), TRIAGON_TR_NOOP("Units", "тыс./мкл"),   5,   500,  50,  250, 150, 400},
}};
// clang-format on

inline constexpr std::array<std::string_view, kModSystemCount> kModSystemNames{
    TRIAGON_TR_NOOP("Mod", "Дыхательная"),      TRIAGON_TR_NOOP("Mod", "Почечная"),
    TRIAGON_TR_NOOP("Mod", "Печёночная"),       TRIAGON_TR_NOOP("Mod", "Сердечно-сосудистая"),
    TRIAGON_TR_NOOP("Mod", "Гематологическая"), TRIAGON_TR_NOOP("Mod", "Неврологическая"),
};

// Names of the derived values.
inline constexpr std::string_view kPfRatioLabel = TRIAGON_TR_NOOP("Mod", "PaO2/FiO2");
inline constexpr std::string_view kParLabel = TRIAGON_TR_NOOP("Mod", "ЧСС x ЦВД / САД");
inline constexpr std::string_view kGlasgowLabel = TRIAGON_TR_NOOP("Mod", "Шкала комы Глазго");

// The Glasgow components: each choice with its score, best first.
struct GlasgowChoice {
  std::string_view label;  // UTF-8
  int score;
};
struct GlasgowComponent {
  std::string_view label;
  std::array<GlasgowChoice, 6> choices;  // the first `count` are used
  int count;
};
inline constexpr int kGlasgowComponentCount = 3;
// clang-format off
inline constexpr std::array<GlasgowComponent, kGlasgowComponentCount> kGlasgowComponents{{
    {TRIAGON_TR_NOOP("Mod", "Открывание глаз"), {{
         {TRIAGON_TR_NOOP("Mod", "4 - спонтанное"), 4},
         {TRIAGON_TR_NOOP("Mod", "3 - на речь"), 3},
         {TRIAGON_TR_NOOP("Mod", "2 - на боль"), 2},
         {TRIAGON_TR_NOOP("Mod", "1 - нет"), 1},
     }}, 4},
    {TRIAGON_TR_NOOP("Mod", "Речевая реакция"), {{
         {TRIAGON_TR_NOOP("Mod", "5 - ориентирован"), 5},
         {TRIAGON_TR_NOOP("Mod", "4 - спутанная речь"), 4},
         {TRIAGON_TR_NOOP("Mod", "3 - неадекватные слова"), 3},
         {TRIAGON_TR_NOOP("Mod", "2 - нечленораздельные звуки"), 2},
         {TRIAGON_TR_NOOP("Mod", "1 - нет"), 1},
     }}, 5},
    {TRIAGON_TR_NOOP("Mod", "Двигательная реакция"), {{
         {TRIAGON_TR_NOOP("Mod", "6 - выполняет команды"), 6},
         {TRIAGON_TR_NOOP("Mod", "5 - локализует боль"), 5},
         {TRIAGON_TR_NOOP("Mod", "4 - отдёргивает конечность"), 4},
         {TRIAGON_TR_NOOP("Mod", "3 - патологическое сгибание"), 3},
         {TRIAGON_TR_NOOP("Mod", "2 - патологическое разгибание"), 2},
         {TRIAGON_TR_NOOP("Mod", "1 - нет"), 1},
     }}, 6},
}};
// clang-format on

// The inputs of one MOD calculation, in the units of the sliders.
struct ModSheet {
  std::array<double, kModInputCount> values{};  // index: ModInput
  int eyeOpening = 4;                           // 1..4
  int verbalResponse = 5;                       // 1..5
  int motorResponse = 6;                        // 1..6
};

// A healthy patient: every slider at its start value, the best Glasgow responses; total 0.
ModSheet StartModSheet();

// The value `input` is scored at, a slider position: rounded to whole units (halves away
// from zero) and held to the slider's range, so a mean arterial pressure of 0 counts as the
// lowest on the scale and FiO2 of 0 as room air. A value that is not a number counts as not
// measured: the healthy start value.
// An unknown input scores 0.
int ModInputValue(ModInput input, double value);

// A Glasgow component's score held to its range (1..4, 1..5, 1..6); `component` 0..2.
int GlasgowComponentScore(int component, int score);

// The Glasgow coma score 3..15: the three components, each held to its range.
int GlasgowTotal(int eyeOpening, int verbalResponse, int motorResponse);

// PaO2 / FiO2 with FiO2 as a fraction, in whole mm Hg as shown: 100 x PaO2 / FiO2 in percent,
// rounded to a whole number, exact halves away from zero. `fio2Percent` above 0; both far
// below 2^24 / 100.
int PfRatio(int pao2, int fio2Percent);

// Points 0..4 of `system` for its value as shown: P/F in whole mm Hg, the cardiovascular
// product in tenths (10.1 is 101), creatinine and bilirubin in мкмоль/л, platelets in
// тыс./мкл, the Glasgow coma score 3..15.
int ModSystemPoints(ModSystem system, int shownValue);

// The shown values that score `points` (0..4) in a system, both ends included, in the units of
// ModSystemPoints; an end that is open has none. The Glasgow coma score's run from 3 to 15.
struct ModBandRange {
  std::optional<int> lowest;
  std::optional<int> highest;
};
inline constexpr int kModBandCount = 5;
std::array<ModBandRange, kModBandCount> GetModBandRanges(ModSystem system);

struct ModScore {
  std::array<int, kModInputCount> values{};   // each measurement as scored
  int pfRatio = 0;                            // PaO2 / FiO2 in whole mm Hg, as shown
  int parTenths = 0;                          // HR x CVP / MAP in tenths, as shown
  int glasgow = 0;                            // 3..15
  std::array<int, kModSystemCount> points{};  // index: ModSystem
  int total = 0;                              // 0..24
  // False for a system one of whose measurements was not measured: it scores 0, and its
  // value above is 0.
  std::array<bool, kModSystemCount> assessed{true, true, true, true, true, true};
};

ModScore ComputeModScore(const ModSheet& sheet);

// The score of each measurement's whole value as scored, none where it was not measured, and
// the three Glasgow components. The values are taken as they are, not held to the sliders'
// ranges: the callers keep them within what a patient can show (FiO2 and the mean arterial
// pressure above 0).
ModScore ComputeModScore(const std::array<std::optional<int>, kModInputCount>& values,
                         int eyeOpening, int verbalResponse, int motorResponse);

// Texts as shown: "95 мм рт. ст.", "452", "4.1" (full stop whatever the locale).
std::string FormatModValue(ModInput input, int value);
std::string FormatPfRatio(int pfRatio);
std::string FormatPar(int parTenths);

constexpr bool IsValidModInput(ModInput input) {
  const int n = static_cast<int>(input);
  return n >= 0 && n < kModInputCount;
}

inline constexpr ModInputScale kNoModInput{"", "", 0, 0, 1, 0, 0, 0};

// The scale of `input`; an empty one (no label, a range of 0 only) for an unknown input.
constexpr const ModInputScale& GetModInputScale(ModInput input) {
  return IsValidModInput(input) ? kModInputScales[static_cast<std::size_t>(input)] : kNoModInput;
}

}  // namespace triagon
