/*
 * Lays out five dialogs as compile-time tables: each control's kind, id, text, rectangle and
 * styles. Lambdas called on the spot fill an array through a running index, so the order of the
 * statements is the order of the controls. The slider form and the two grids compute their places
 * from row tables and steps, while the MOD and SOFA forms share SystemRows, a cursor that moves
 * down the form as rows are written. Captions, labels and list items come largely from the model's
 * tables, so those must keep the order of the id arrays they are paired with by index. The
 * functions at the end hand out the finished constants.
 */
#include "forms/form_templates.h"

#include <array>

#include "model/acid_base_table.h"
#include "model/age_chronic_health.h"
#include "model/mod_score.h"
#include "model/neuro_table.h"
#include "model/physiology_variables.h"
#include "model/sofa_score.h"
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
  // The points text has no entry of its own: it takes valueY and valueHeight, so moving a value
  // field moves its points with it.
  int labelY, labelHeight, sliderY, valueY, valueHeight;
};
// Placed by hand, since the steps are uneven (7, 23, 38, 54). Entry i belongs to kAllVariables[i]
// and to the i-th slider, value and points ids, so a row moved here alone would change only where
// a finding stands. The last row ends at 231 + 14 = 245, one unit above the group buttons at 246.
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

// Only views are copied, so the label texts must outlive the templates. The result keeps the order
// of the entries, so an item's index in the list is its index in the model's table.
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
  // Four controls for each of the fifteen rows and fourteen below them, 74 in all. The size must
  // follow any control added or removed: one write too many does not compile, while one too few
  // would leave an empty entry at the end.
  std::array<ControlTemplate, 15 * 4 + 14> controls{};
  std::size_t n = 0;
  for (int i = 0; i < 15; ++i) {
    const SliderRow& row = kSliderRows[i];
    // The label is looked up by the variable's id while the control ids are taken by position;
    // both follow kAllVariables, which keeps a finding's name on its own slider.
    const std::string_view label = GetPhysiologyVariable(kAllVariables[i]).label;
    controls[n++] = {K::Static, IDC_STATIC, label, 8, row.labelY, 39, row.labelHeight, kGroup};
    // The columns leave small gaps across the form's 595 units: label 8 to 47, slider 49 to 498,
    // value 507 to 561, points 564 to 590. Widening one means moving those to its right.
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
  // The first button opens the group with kGroup and the second goes without it, so the two form
  // one choice, as in Windows dialog templates.
  controls[n++] = {K::RadioButton, IDC_NONOPERATED, kNonOperatedGroup, 318, 246, 109, 10, kGroup};
  controls[n++] = {K::RadioButton, IDC_OPERATED, kOperatedGroup, 457, 246, 101, 10, kNoStyle};
  // The list ends at 318 + 243 = 561, in line with the value fields above, and its weight stands
  // at 564, in line with their points. Its bottom, 256 + 48 = 304, leaves four units of the form's
  // 308.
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
  // N is given by the caller and must not exceed the component's choices; reading past them would
  // stop the build, but a smaller N would silently drop the last ones.
  std::array<std::string_view, N> items{};
  for (std::size_t i = 0; i < N; ++i) {
    items[i] = kGlasgowComponents[static_cast<std::size_t>(component)].choices[i].label;
  }
  return items;
}
constexpr auto kEyeItems = GlasgowItems<4>(0);
constexpr auto kVerbalItems = GlasgowItems<5>(1);
constexpr auto kMotorItems = GlasgowItems<6>(2);
// The three lists differ in length (4, 5 and 6 items), so they are held as spans to be picked by
// component index. The arrays they look into are constants of the namespace and stay alive as long
// as the spans.
constexpr std::array<std::span<const std::string_view>, 3> kGlasgowItems{kEyeItems, kVerbalItems,
                                                                         kMotorItems};

// The rows of a form of organ systems (MOD, SOFA), written into `c` from the top in the
// columns `x` says: the headings, then row by row a system's name, a finding's label with its
// slider and value field or a derived value's field, the Glasgow lists, the system's points, and
// the total closing the points column.
struct SystemColumns {
  // Each number but the two widths is a left edge. For MOD the slider ends at 176 + 288 = 464
  // before the value at 470, which ends at 528 before the points at 532.
  int system, label, slider, sliderWidth, value, valueWidth, points;
};
// Fields are 12 high, so a step of 15 leaves 3 units between rows; the group gap doubles that
// where a system ends.
inline constexpr int kSystemRowStep = 15;
inline constexpr int kSystemGroupGap = 3;

template <std::size_t N>
struct SystemRows {
  // The caller's array is written in place. `n` is the next free entry and `y` the top of the
  // current row; writing a control moves `n` alone, so everything written until next() shares one
  // row.
  std::array<ControlTemplate, N>& c;
  SystemColumns x;
  std::size_t n = 0;
  int y = 4;

  constexpr void headings(int pointsHeadingId) {
    c[n++] = {K::Static, IDC_STATIC, kModSystemHeading, x.system, y, 76, 8, kNoStyle};
    c[n++] = {K::Static, pointsHeadingId, kModPointsHeading, x.points, y, 30, 8, kAlignCenter};
    // The first row is set outright rather than by next(): the headings are 8 high from 4, so they
    // end at 12 and the rows begin at 18.
    y = 18;
  }
  constexpr void system(std::string_view name) {
    // The name fills its column up to 3 units before the labels, 86 - 7 - 3 = 76 on both forms.
    // The cursor stays, so the system's first finding lands beside the name.
    c[n++] = {K::Static, IDC_STATIC, name, x.system, y + 1, x.label - x.system - 3, 8, kNoStyle};
  }
  constexpr void label(std::string_view text) {
    c[n++] = {K::Static, IDC_STATIC, text, x.label, y + 1, 88, 8, kGroup};
  }
  constexpr void derived(int id, std::string_view text) {
    label(text);
    c[n++] = {K::Edit, id, "", x.value, y, x.valueWidth, 12, kReadOnly | kAutoHScroll};
  }
  constexpr void measured(std::string_view text, int sliderId, int valueId) {
    label(text);
    c[n++] = {K::Slider, sliderId,      "", x.slider,
              y,         x.sliderWidth, 11, kNoTicks | kSelectionRange | kThumbTop | kTabStop};
    c[n++] = {K::Edit, valueId, "", x.value, y, x.valueWidth, 12, kReadOnly | kAutoHScroll};
  }
  constexpr void checkBox(int id, std::string_view text) {
    // A check box carries its own text, so it spans the label and slider columns together: on the
    // SOFA form 176 + 276 - 86 = 366 wide, ending where the sliders end.
    c[n++] = {K::CheckBox,      id, text, x.label, y, x.slider + x.sliderWidth - x.label, 11,
              kGroup | kTabStop};
  }
  constexpr void glasgowLists() {
    for (int k = 0; k < kGlasgowComponentCount; ++k) {
      label(kGlasgowComponents[static_cast<std::size_t>(k)].label);
      c[n++] = {K::ComboBox,
                kGlasgowListIds[k],
                "",
                x.slider,
                y,
                150,
                90,
                kVScroll | kTabStop,
                kGlasgowItems[static_cast<std::size_t>(k)]};
      // Moves on after the last list too, so the caller writes the Glasgow sum directly on a fresh
      // row; another next() before it would leave an empty line.
      next(0);
    }
  }
  constexpr void points(int id) { c[n++] = {K::Edit, id, "", x.points, y, 30, 12, kReadOnly}; }
  constexpr void next(int gap) { y += kSystemRowStep + gap; }
  constexpr void total(int id) {
    c[n++] = {K::Static, IDC_STATIC, kModTotalLabel, x.value, y + 1, x.valueWidth, 8, kNoStyle};
    points(id);
  }
};

constexpr auto kModControls = [] {
  // Two headings, six names, eight measured findings of three controls, three derived values of
  // two, three Glasgow lists with labels, six points and the total's two: 2 + 6 + 24 + 6 + 6 + 6 +
  // 2 = 52.
  constexpr std::size_t kCount = 52;
  std::array<ControlTemplate, kCount> c{};
  SystemRows<kCount> rows{c, {7, 86, 176, 288, 470, 58, 532}};
  rows.headings(IDC_MOD_POINTS_HEADING);
  const auto system = [&](ModSystem s) {
    rows.system(kModSystemNames[static_cast<std::size_t>(s)]);
  };
  // Points close a system: they are written on the current row, and only then does the cursor move
  // on with the group gap. A next() just before this call would part the points from the row they
  // belong to.
  const auto points = [&](ModSystem s) {
    rows.points(kModPointsIds[static_cast<std::size_t>(s)]);
    rows.next(kSystemGroupGap);
  };
  const auto measured = [&](ModInput input) {
    const auto i = static_cast<std::size_t>(input);
    rows.measured(kModInputScales[i].label, kModSliderIds[i], kModValueIds[i]);
  };

  system(ModSystem::Respiratory);
  measured(ModInput::PaO2);
  rows.next(0);
  measured(ModInput::FiO2);
  rows.next(0);
  rows.derived(IDC_PF_RATIO, kPfRatioLabel);
  points(ModSystem::Respiratory);

  system(ModSystem::Renal);
  measured(ModInput::Creatinine);
  points(ModSystem::Renal);

  system(ModSystem::Hepatic);
  measured(ModInput::Bilirubin);
  points(ModSystem::Hepatic);

  system(ModSystem::Cardiovascular);
  for (const ModInput input :
       {ModInput::HeartRate, ModInput::CentralVenousPressure, ModInput::MeanArterialPressure}) {
    measured(input);
    // Runs after the last pressure as well, which gives the derived value below a row of its own.
    rows.next(0);
  }
  rows.derived(IDC_PAR, kParLabel);
  points(ModSystem::Cardiovascular);

  system(ModSystem::Haematological);
  measured(ModInput::Platelets);
  points(ModSystem::Haematological);

  system(ModSystem::Neurological);
  rows.glasgowLists();
  rows.derived(IDC_GLASGOW, kGlasgowLabel);
  points(ModSystem::Neurological);

  rows.total(IDC_MOD_TOTAL);
  // The throw is evaluated at compile time only when the counts differ, and a constant expression
  // may not throw, so a control added without raising kCount, or removed without lowering it,
  // stops the build.
  return rows.n == c.size() ? c : throw "every control of the MOD form has its place";
}();
// Fourteen rows and six group gaps bring the total to 18 + 14 * 15 + 6 * 3 = 246; it ends at 258,
// inside the height of 268.
constexpr DialogTemplate kMod{IDD_MOD_FORM, 571, 268, "Arial", 9, kChild, "", kModControls};

// The SOFA form in the MOD form's manner, the respiratory support as a check box under FiO2 and
// each system's points on its last row. The value fields are wider than MOD's, for a dose with
// its unit ("0.05 мкг/кг/мин").
constexpr auto kSofaControls = [] {
  // Eleven measured findings take 33 entries; with two headings, six names, the check box, two
  // derived values (4), the Glasgow lists (6), six points and the total (2) that makes 60.
  constexpr std::size_t kCount = 60;
  std::array<ControlTemplate, kCount> c{};
  // Against MOD the sliders are 12 units shorter and the value fields start 12 earlier, which
  // makes room for 72 instead of 58 units. They end at 530, before the points at 534.
  SystemRows<kCount> rows{c, {7, 86, 176, 276, 458, 72, 534}};
  rows.headings(IDC_SOFA_POINTS_HEADING);
  const auto system = [&](SofaSystem s) {
    rows.system(kSofaSystemNames[static_cast<std::size_t>(s)]);
  };
  const auto points = [&](SofaSystem s) {
    rows.points(kSofaPointsIds[static_cast<std::size_t>(s)]);
    rows.next(kSystemGroupGap);
  };
  const auto measured = [&](SofaInput input) {
    const auto i = static_cast<std::size_t>(input);
    rows.measured(kSofaInputScales[i].label, kSofaSliderIds[i], kSofaValueIds[i]);
  };

  system(SofaSystem::Respiratory);
  measured(SofaInput::PaO2);
  rows.next(0);
  measured(SofaInput::FiO2);
  rows.next(0);
  rows.checkBox(IDC_SOFA_SUPPORT, kSofaSupportLabel);
  rows.next(0);
  rows.derived(IDC_PF_RATIO, kSofaPfRatioLabel);
  points(SofaSystem::Respiratory);

  system(SofaSystem::Coagulation);
  measured(SofaInput::Platelets);
  points(SofaSystem::Coagulation);

  system(SofaSystem::Liver);
  measured(SofaInput::Bilirubin);
  points(SofaSystem::Liver);

  system(SofaSystem::Cardiovascular);
  for (const SofaInput input : {SofaInput::MeanArterialPressure, SofaInput::Dopamine,
                                SofaInput::Dobutamine, SofaInput::Epinephrine}) {
    measured(input);
    rows.next(0);
  }
  // Kept out of the loop because the system's points go on this row: the loop's next(0) would have
  // moved the cursor past it.
  measured(SofaInput::Norepinephrine);
  points(SofaSystem::Cardiovascular);

  system(SofaSystem::CentralNervous);
  rows.glasgowLists();
  rows.derived(IDC_GLASGOW, kSofaGlasgowLabel);
  points(SofaSystem::CentralNervous);

  system(SofaSystem::Renal);
  measured(SofaInput::Creatinine);
  rows.next(0);
  measured(SofaInput::UrineOutput);
  points(SofaSystem::Renal);

  rows.total(IDC_SOFA_TOTAL);
  return rows.n == c.size() ? c : throw "every control of the SOFA form has its place";
}();
// Seventeen rows and six gaps put the total at 18 + 255 + 18 = 291, ending at 303 of 304 units.
// One more row needs the height raised by 15.
constexpr DialogTemplate kSofa{IDD_SOFA_FORM, 571, 304, "Arial", 9, kChild, "", kSofaControls};

// The acid-base grid: Cancel, 108 empty cell frames, then the column and row labels. The
// frames step 23 across and 13 down but are 24 x 18, so each overlaps its neighbours.
constexpr auto kAcidBaseControls = [] {
  std::array<ControlTemplate, 1 + kAcidBaseCells + kAcidBaseColumns + kAcidBaseRows> controls{};
  std::size_t n = 0;
  controls[n++] = {
      K::PushButton, IDCANCEL, TRIAGON_TR_NOOP("Templates", "Отмена"), 217, 188, 36, 14, kTabStop};
  for (int row = 0; row < kAcidBaseRows; ++row) {
    for (int column = 0; column < kAcidBaseColumns; ++column) {
      // Ids run on row by row without gaps, so an id less IDC_CELL_FIRST gives the row and column
      // by dividing by kAcidBaseColumns. Row 2, column 3 stands at x = 45 + 69 = 114, y = 23 + 26
      // = 49.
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
    // Labels are exactly as high as the row step, so they touch without overlapping, and start 4
    // units below their frames: in row 2 the label runs from 53 to 66 beside a frame from 49 to
    // 67.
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
      // The text and the id count differently: texts lie four to a row, ids step by five, leaving
      // one unused after each row. Row 2, column 1 shows text 9, "13", but has the id
      // IDC_NEURO_CELL_FIRST + 11. Only the first cell has kGroup; on another cell it would split
      // the sixteen into separate choices.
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
  // Set by hand near the cells' tops in kY, a little above or below: 61 beside 58, 105 beside 108.
  constexpr int kRowY[] = {61, 85, 105, 128};
  for (int row = 0; row < kNeuroRows; ++row) {
    controls[n++] = {K::Static, IDC_STATIC, kNeuroRowLabels[row], 7, kRowY[row],
                     92,        18,         kAlignCenter};
  }
  // The third label is 101 wide, from 143 to 244, and would run into its neighbours on one line.
  // So the first and third stand at 15 and the second and fourth lower, at 32 and 38, both ending
  // at 49 above the cells at 58.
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

// The reference is to a constant with static storage, so callers may keep it for the whole run;
// the same holds for the four below.
const res::DialogTemplate& ApacheFormTemplate() {
  return kScale;
}

const res::DialogTemplate& ModFormTemplate() {
  return kMod;
}

const res::DialogTemplate& SofaFormTemplate() {
  return kSofa;
}

const res::DialogTemplate& AcidBaseTemplate() {
  return kAcidBase;
}

const res::DialogTemplate& NeuroTemplate() {
  return kNeuro;
}

}  // namespace triagon
