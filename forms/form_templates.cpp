#include "forms/form_templates.h"

#include <array>

#include "model/acid_base_table.h"
#include "model/age_chronic_health.h"
#include "model/mod_score.h"
#include "model/neuro_table.h"
#include "model/physiology_variables.h"
#include "model/translatable.h"
#include "res/resource.h"
#include "res/texts.h"

namespace triagon {
namespace {

using namespace res;
using K = ControlKind;

// The slider form: fifteen rows of label, slider and value field, then the grid buttons, the
// age and chronic-health lists and the diagnosis list with its two groups. The order is the
// tab order: sliders top to bottom, buttons 1015 and 1075, combos 1077 and 1085, list 1091.
struct SliderRow {
  int labelY, labelHeight, sliderY, valueY, valueHeight;
};
constexpr std::array<SliderRow, 15> kSliderRows{{
    {7, 8, 6, 6, 12},
    {23, 8, 22, 23, 12},
    {38, 8, 38, 38, 12},
    {54, 8, 54, 55, 14},
    {70, 8, 70, 71, 14},
    {86, 8, 86, 87, 14},
    {102, 8, 102, 103, 14},
    {118, 8, 118, 118, 14},
    {134, 8, 134, 134, 14},
    {150, 8, 150, 150, 14},
    {166, 8, 166, 166, 14},
    {182, 8, 182, 183, 14},
    {198, 8, 198, 198, 14},
    {215, 9, 215, 215, 14},
    {232, 8, 231, 231, 14},
}};

template <std::size_t N>
constexpr std::array<std::string_view, N> Labels(const std::array<PointsEntry, N>& entries) {
  std::array<std::string_view, N> labels{};
  for (std::size_t i = 0; i < N; ++i) {
    labels[i] = entries[i].label;
  }
  return labels;
}
constexpr auto kAgeItems = Labels(AgeBands);
constexpr auto kChronicItems = Labels(ChronicConditions);

constexpr auto kScaleControls = [] {
  std::array<ControlTemplate, 15 * 4 + 14> controls{};
  std::size_t n = 0;
  for (int i = 0; i < 15; ++i) {
    const SliderRow& row = kSliderRows[i];
    const std::string_view label = GetPhysiologyVariable(kAllVariables[i]).label;
    controls[n++] = {K::Static, IDC_STATIC, label, 8, row.labelY, 39, row.labelHeight, kGroup};
    controls[n++] = {
        K::Slider,   kSliderIds[i], "", 49,
        row.sliderY, 449,           11, kNoTicks | kSelectionRange | kThumbTop | kTabStop};
    controls[n++] = {
        K::Edit, kValueIds[i], "", 507, row.valueY, 54, row.valueHeight, kReadOnly | kAutoHScroll};
    controls[n++] = {K::Static,
                     kPointsIds[i],
                     "",
                     564,
                     row.valueY,
                     26,
                     row.valueHeight,
                     kCenterVertically | kNoPrefix};
  }
  controls[n++] = {K::Static, IDC_STATIC, TRIAGON_TR_NOOP("Templates", "КЩР:"), 7, 281, 39,
                   8,         kNoStyle};
  controls[n++] = {K::PushButton, IDC_ACIDBASE, "", 62, 276, 67, 12, kTabStop};
  controls[n++] = {K::Static, IDC_STATIC, TRIAGON_TR_NOOP("Templates", "Неврология:"), 7, 295, 42,
                   8,         kNoStyle};
  controls[n++] = {K::PushButton, IDC_NEURO, "", 62, 291, 67, 12, kTabStop};
  controls[n++] = {K::Static, IDC_STATIC, TRIAGON_TR_NOOP("Templates", "Возраст:"), 155, 279, 39,
                   8,         kNoStyle};
  controls[n++] = {K::ComboBox, IDC_AGE, "", 211, 275, 67, 65, kDropDown | kVScroll | kTabStop,
                   kAgeItems};
  controls[n++] = {K::Static, IDC_AGE_POINTS, "", 281, 276, 24, 11, kCenterVertically | kNoPrefix};
  controls[n++] = {K::Static, IDC_STATIC, TRIAGON_TR_NOOP("Templates", "Хрон. патология:"),
                   155,       295,        55,
                   8,         kNoStyle};
  controls[n++] = {K::ComboBox,  IDC_CHRONIC, "", 211, 291, 67, 60, kDropDown | kVScroll | kTabStop,
                   kChronicItems};
  controls[n++] = {K::Static, IDC_CHRONIC_POINTS,           "", 281, 292, 24,
                   11,        kCenterVertically | kNoPrefix};
  controls[n++] = {K::RadioButton, IDC_NONOPERATED, kNonOperatedGroup, 318, 246, 109, 10, kGroup};
  controls[n++] = {K::RadioButton, IDC_OPERATED, kOperatedGroup, 457, 246, 101, 10, kNoStyle};
  controls[n++] = {K::ListBox, IDC_DIAGNOSIS, "", 318, 256, 243, 48, kBorder | kVScroll | kTabStop};
  controls[n++] = {K::Static, IDC_DIAGNOSIS_WEIGHT, "", 564, 256, 28, 10, kNoPrefix};
  return controls;
}();
constexpr DialogTemplate kScale{IDD_SCALE_FORM, 595, 308, "Arial", 9, kChild, "", kScaleControls};

// The MOD form, one row per line, the systems in turn: a measurement's row holds its label,
// slider and value field; a derived value's row its label and value; a Glasgow component's
// row its label and choice list. Each system's name stands on its first row and its points
// in the right-hand column of the row it is scored on; the total closes the column. The
// order is the tab order: top to bottom.
template <std::size_t N>
constexpr std::array<std::string_view, N> GlasgowItems(int component) {
  std::array<std::string_view, N> items{};
  for (std::size_t i = 0; i < N; ++i) {
    items[i] = kGlasgowComponents[static_cast<std::size_t>(component)].choices[i].label;
  }
  return items;
}
constexpr auto kEyeItems = GlasgowItems<4>(0);
constexpr auto kVerbalItems = GlasgowItems<5>(1);
constexpr auto kMotorItems = GlasgowItems<6>(2);
constexpr std::array<std::span<const std::string_view>, 3> kGlasgowItems{kEyeItems, kVerbalItems,
                                                                         kMotorItems};

constexpr int kModSystemX = 7;
constexpr int kModLabelX = 86;
constexpr int kModSliderX = 176;
constexpr int kModValueX = 470;
constexpr int kModPointsX = 532;
constexpr int kModRowStep = 15;
constexpr int kModGroupGap = 3;

constexpr auto kModControls = [] {
  std::array<ControlTemplate, 52> c{};
  std::size_t n = 0;
  int y = 4;
  c[n++] = {K::Static, IDC_STATIC, kModSystemHeading, kModSystemX, y, 76, 8, kNoStyle};
  c[n++] = {K::Static,   IDC_MOD_POINTS_HEADING, kModPointsHeading, kModPointsX, y, 30, 8,
            kAlignCenter};
  y = 18;
  const auto system = [&](ModSystem s) {
    c[n++] = {K::Static,   IDC_STATIC, kModSystemNames[static_cast<std::size_t>(s)],
              kModSystemX, y + 1,      76,
              8,           kNoStyle};
  };
  const auto label = [&](std::string_view text) {
    c[n++] = {K::Static, IDC_STATIC, text, kModLabelX, y + 1, 88, 8, kGroup};
  };
  const auto points = [&](ModSystem s) {
    c[n++] = {K::Edit,  kModPointsIds[static_cast<std::size_t>(s)], "", kModPointsX, y, 30, 12,
              kReadOnly};
  };
  const auto measured = [&](ModInput input) {
    const auto i = static_cast<std::size_t>(input);
    label(kModInputScales[i].label);
    c[n++] = {K::Slider, kModSliderIds[i],
              "",        kModSliderX,
              y,         288,
              11,        kNoTicks | kSelectionRange | kThumbTop | kTabStop};
    c[n++] = {K::Edit, kModValueIds[i], "", kModValueX, y, 58, 12, kReadOnly | kAutoHScroll};
  };
  const auto derived = [&](int id, std::string_view text) {
    label(text);
    c[n++] = {K::Edit, id, "", kModValueX, y, 58, 12, kReadOnly | kAutoHScroll};
  };
  const auto next = [&](int gap) { y += kModRowStep + gap; };

  system(ModSystem::Respiratory);
  measured(ModInput::PaO2);
  next(0);
  measured(ModInput::FiO2);
  next(0);
  derived(IDC_PF_RATIO, kPfRatioLabel);
  points(ModSystem::Respiratory);
  next(kModGroupGap);

  system(ModSystem::Renal);
  measured(ModInput::Creatinine);
  points(ModSystem::Renal);
  next(kModGroupGap);

  system(ModSystem::Hepatic);
  measured(ModInput::Bilirubin);
  points(ModSystem::Hepatic);
  next(kModGroupGap);

  system(ModSystem::Cardiovascular);
  for (const ModInput input :
       {ModInput::HeartRate, ModInput::CentralVenousPressure, ModInput::MeanArterialPressure}) {
    measured(input);
    next(0);
  }
  derived(IDC_PAR, kParLabel);
  points(ModSystem::Cardiovascular);
  next(kModGroupGap);

  system(ModSystem::Haematological);
  measured(ModInput::Platelets);
  points(ModSystem::Haematological);
  next(kModGroupGap);

  system(ModSystem::Neurological);
  for (int k = 0; k < kGlasgowComponentCount; ++k) {
    label(kGlasgowComponents[static_cast<std::size_t>(k)].label);
    c[n++] = {K::ComboBox,
              kGlasgowListIds[k],
              "",
              kModSliderX,
              y,
              150,
              90,
              kVScroll | kTabStop,
              kGlasgowItems[static_cast<std::size_t>(k)]};
    next(0);
  }
  derived(IDC_GLASGOW, kGlasgowLabel);
  points(ModSystem::Neurological);
  next(kModGroupGap);

  c[n++] = {K::Static, IDC_STATIC, kModTotalLabel, kModValueX, y + 1, 58, 8, kNoStyle};
  c[n++] = {K::Edit, IDC_MOD_TOTAL, "", kModPointsX, y, 30, 12, kReadOnly};
  return n == c.size() ? c : throw "every control of the MOD form has its place";
}();
constexpr DialogTemplate kMod{IDD_MOD_FORM, 571, 268, "Arial", 9, kChild, "", kModControls};

// The acid-base grid: Cancel, 108 empty cell frames, then the column and row labels. The
// frames step 23 across and 13 down but are 24 x 18, so each overlaps its neighbours.
constexpr auto kAcidBaseControls = [] {
  std::array<ControlTemplate, 1 + kAcidBaseCells + kAcidBaseColumns + kAcidBaseRows> controls{};
  std::size_t n = 0;
  controls[n++] = {
      K::PushButton, IDCANCEL, TRIAGON_TR_NOOP("Templates", "Отмена"), 217, 188, 36, 14, kTabStop};
  for (int row = 0; row < kAcidBaseRows; ++row) {
    for (int column = 0; column < kAcidBaseColumns; ++column) {
      controls[n++] = {K::GroupBox,
                       IDC_CELL_FIRST + row * kAcidBaseColumns + column,
                       "",
                       45 + 23 * column,
                       23 + 13 * row,
                       24,
                       18,
                       kFlat};
    }
  }
  for (int column = 0; column < kAcidBaseColumns; ++column) {
    controls[n++] = {K::Static,
                     IDC_STATIC,
                     kAcidBaseColumnLabels[column],
                     45 + 23 * column,
                     7,
                     24,
                     18,
                     kAlignCenter | kCenterVertically | kBorder | kGroup};
  }
  for (int row = 0; row < kAcidBaseRows; ++row) {
    controls[n++] = {K::Static,
                     IDC_STATIC,
                     kAcidBaseRowLabels[row],
                     7,
                     27 + 13 * row,
                     35,
                     13,
                     kAlignCenter | kCenterVertically | kBorder | kGroup};
  }
  return controls;
}();
constexpr DialogTemplate kAcidBase{IDD_ACIDBASE,
                                   260,
                                   209,
                                   "MS Sans Serif",
                                   10,
                                   kCaption | kModalFrame,
                                   TRIAGON_TR_NOOP("Templates", "Кислотно-щелочное равновесие"),
                                   kAcidBaseControls};

// The neurological grid: the two buttons, 16 push-like radio buttons labelled with their
// points (one group), then the motor labels and the verbal labels at alternating heights.
constexpr std::array<std::string_view, kNeuroCells> kNeuroCellTexts{
    "0", "3", "10", "15", "3", "8", "13", "15", "3", "13", "24", "24", "3", "13", "29", "29"};
constexpr auto kNeuroControls = [] {
  std::array<ControlTemplate, 2 + kNeuroCells + kNeuroRows + kNeuroColumns> controls{};
  std::size_t n = 0;
  controls[n++] = {K::PushButton,
                   IDOK,
                   TRIAGON_TR_NOOP("Templates", "Посчитать"),
                   268,
                   113,
                   50,
                   14,
                   kDefPushButton | kTabStop};
  controls[n++] = {
      K::PushButton, IDCANCEL, TRIAGON_TR_NOOP("Templates", "Отмена"), 268, 132, 50, 14, kTabStop};
  constexpr int kX[] = {107, 143, 178, 213};
  constexpr int kY[] = {58, 82, 108, 133};
  for (int row = 0; row < kNeuroRows; ++row) {
    for (int column = 0; column < kNeuroColumns; ++column) {
      controls[n++] = {K::RadioButton,
                       IDC_NEURO_CELL_FIRST + 5 * row + column,
                       kNeuroCellTexts[row * kNeuroColumns + column],
                       kX[column],
                       kY[row],
                       31,
                       13,
                       kPushLike | kAlignCenter | kCenterVertically |
                           (row == 0 && column == 0 ? kGroup : kNoStyle)};
    }
  }
  constexpr int kRowY[] = {61, 85, 105, 128};
  for (int row = 0; row < kNeuroRows; ++row) {
    controls[n++] = {K::Static, IDC_STATIC, kNeuroRowLabels[row], 7, kRowY[row],
                     92,        18,         kAlignCenter};
  }
  constexpr int kColumnX[] = {91, 134, 143, 206};
  constexpr int kColumnY[] = {15, 32, 15, 38};
  constexpr int kColumnWidth[] = {49, 49, 101, 49};
  constexpr int kColumnHeight[] = {17, 17, 17, 11};
  for (int column = 0; column < kNeuroColumns; ++column) {
    controls[n++] = {
        K::Static,        IDC_STATIC,           kNeuroColumnLabels[column], kColumnX[column],
        kColumnY[column], kColumnWidth[column], kColumnHeight[column],      kAlignCenter};
  }
  return controls;
}();
constexpr DialogTemplate kNeuro{IDD_NEUROSTATUS,
                                325,
                                153,
                                "MS Sans Serif",
                                8,
                                kCaption | kSysMenu | kModalFrame,
                                TRIAGON_TR_NOOP("Templates", "Неврологический статус"),
                                kNeuroControls};

}  // namespace

const res::DialogTemplate& ApacheFormTemplate() {
  return kScale;
}

const res::DialogTemplate& ModFormTemplate() {
  return kMod;
}

const res::DialogTemplate& AcidBaseTemplate() {
  return kAcidBase;
}

const res::DialogTemplate& NeuroTemplate() {
  return kNeuro;
}

}  // namespace triagon
