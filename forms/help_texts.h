// The guidance at the bedside: each finding's one-line note (tooltip and status bar), and the
// help window's texts. The bands, points and outcome lines the help shows are not here: they
// are made from the model's tables. "%1", "%2", ... are filled in order (QString::arg).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "model/lab_units.h"
#include "model/mod_score.h"
#include "model/physiology_points.h"
#include "model/physiology_variables.h"
#include "model/sofa_score.h"
#include "model/translatable.h"

namespace triagon::help {

// A finding's note: its label, what it is, its unit, which value to take.
inline constexpr std::string_view kFindingNote =
    TRIAGON_TR_NOOP("Help", "%1 — %2, %3: %4. F1 — таблица баллов");
// The same for a finding that has no unit.
inline constexpr std::string_view kFindingNoteNoUnit =
    TRIAGON_TR_NOOP("Help", "%1 — %2: %3. F1 — таблица баллов");

// Which value to take.
inline constexpr std::string_view kApacheRule = TRIAGON_TR_NOOP(
    "Help",
    "худшее значение за первые 24 ч (с наибольшими баллами); не измерено — как норма, 0 баллов");
// PaO2 and A-aDO2: the points of both are added, so only the one that suits the patient is
// entered.
inline constexpr std::string_view kOxygenationRule = TRIAGON_TR_NOOP(
    "Help",
    "худшее значение за первые 24 ч (с наибольшими баллами); у интубированного больного при "
    "FiO2 ≥ 0.5 вводят AaPO2, у остальных — PaO2, а другой из двух отмечают «не измерено» (0 "
    "баллов), чтобы итог следовал правилу публикации");
constexpr std::string_view ApacheRule(VariableId id) {
  return id == VariableId::PaO2 || id == VariableId::AaPO2 ? kOxygenationRule : kApacheRule;
}
inline constexpr std::string_view kModRule =
    TRIAGON_TR_NOOP("Help", "первое значение за сутки; не измерено — как норма, 0 баллов");
// Under sedation or paralysis the Glasgow scale cannot be read: the function is taken as
// normal unless the patient's own state has altered it.
inline constexpr std::string_view kGlasgowRule = TRIAGON_TR_NOOP(
    "Help",
    "первое значение за сутки; под седацией или миорелаксацией функцию считают нормальной "
    "(сумма 15), если нет признаков собственного нарушения сознания");

// What each APACHE III finding is, in VariableId order.
inline constexpr std::array<std::string_view, kVariableCount> kApacheFindingNames{
    TRIAGON_TR_NOOP("Help", "частота сердечных сокращений"),
    TRIAGON_TR_NOOP("Help", "среднее артериальное давление"),
    TRIAGON_TR_NOOP("Help", "температура тела"),
    TRIAGON_TR_NOOP("Help", "частота дыхания"),
    TRIAGON_TR_NOOP("Help", "парциальное давление кислорода в артериальной крови"),
    TRIAGON_TR_NOOP("Help", "альвеолярно-артериальная разница по кислороду"),
    TRIAGON_TR_NOOP("Help", "гематокрит"),
    TRIAGON_TR_NOOP("Help", "лейкоциты крови"),
    TRIAGON_TR_NOOP("Help", "креатинин сыворотки"),
    TRIAGON_TR_NOOP("Help", "диурез за сутки"),
    TRIAGON_TR_NOOP("Help", "мочевина сыворотки"),
    TRIAGON_TR_NOOP("Help", "натрий сыворотки"),
    TRIAGON_TR_NOOP("Help", "общий белок сыворотки"),
    TRIAGON_TR_NOOP("Help", "билирубин сыворотки"),
    TRIAGON_TR_NOOP("Help", "глюкоза крови"),
};

// Urea in conventional units, shown as blood urea nitrogen.
inline constexpr std::string_view kBloodUreaNitrogenName =
    TRIAGON_TR_NOOP("Help", "азот мочевины крови (мочевина сыворотки в ммоль/л × 2.8)");

// The APACHE III findings chosen on grids and lists: their label, what they are, the rule.
inline constexpr std::string_view kAcidBaseLabel = TRIAGON_TR_NOOP("Help", "КЩР");
inline constexpr std::string_view kAcidBaseName =
    TRIAGON_TR_NOOP("Help", "кислотно-щелочное равновесие, клетка по pH и pCO2 артериальной крови");
inline constexpr std::string_view kAcidBaseRule = TRIAGON_TR_NOOP(
    "Help", "пара pH и pCO2 с наибольшими баллами за первые 24 ч; не определено — 0 баллов");
inline constexpr std::string_view kNeuroLabel = TRIAGON_TR_NOOP("Help", "Неврология");
inline constexpr std::string_view kNeuroName =
    TRIAGON_TR_NOOP("Help", "неврологический статус, клетка по двигательной и речевой реакции");
inline constexpr std::string_view kNeuroRule = TRIAGON_TR_NOOP(
    "Help",
    "худшая оценка за первые 24 ч; у больного под седацией берут оценку до седации, а если её "
    "нет — статус считают нормальным (0 баллов)");
inline constexpr std::string_view kAgeLabel = TRIAGON_TR_NOOP("Help", "Возраст");
inline constexpr std::string_view kAgeName = TRIAGON_TR_NOOP("Help", "возраст больного");
inline constexpr std::string_view kAgeRule = TRIAGON_TR_NOOP("Help", "полных лет при поступлении");
inline constexpr std::string_view kChronicLabel = TRIAGON_TR_NOOP("Help", "Хрон. патология");
inline constexpr std::string_view kChronicName =
    TRIAGON_TR_NOOP("Help", "тяжёлое хроническое заболевание");
inline constexpr std::string_view kChronicRule = TRIAGON_TR_NOOP(
    "Help", "одно состояние, с наибольшими баллами; нет такого — ничего не выбирать");
inline constexpr std::string_view kDiagnosisLabel = TRIAGON_TR_NOOP("Help", "Диагноз");
inline constexpr std::string_view kDiagnosisName =
    TRIAGON_TR_NOOP("Help", "основной диагноз при поступлении");
inline constexpr std::string_view kDiagnosisRule =
    TRIAGON_TR_NOOP("Help", "его вес в процентах умножает сумму баллов");

// What each MOD measurement is, in ModInput order.
inline constexpr std::array<std::string_view, kModInputCount> kModFindingNames{
    TRIAGON_TR_NOOP("Help", "парциальное давление кислорода в артериальной крови"),
    TRIAGON_TR_NOOP("Help", "доля кислорода во вдыхаемой смеси"),
    TRIAGON_TR_NOOP("Help", "креатинин сыворотки"),
    TRIAGON_TR_NOOP("Help", "билирубин сыворотки"),
    TRIAGON_TR_NOOP("Help", "частота сердечных сокращений"),
    TRIAGON_TR_NOOP("Help", "центральное венозное давление"),
    TRIAGON_TR_NOOP("Help", "среднее артериальное давление"),
    TRIAGON_TR_NOOP("Help", "тромбоциты крови"),
};
// The derived MOD values and the Glasgow components.
inline constexpr std::string_view kPfRatioName =
    TRIAGON_TR_NOOP("Help", "отношение PaO2 к FiO2 (FiO2 в долях единицы)");
inline constexpr std::string_view kParName =
    TRIAGON_TR_NOOP("Help", "частота сердечных сокращений с поправкой на давление");
inline constexpr std::string_view kDerivedRule =
    TRIAGON_TR_NOOP("Help", "вычисляется из значений выше");
inline constexpr std::string_view kGlasgowComponentName =
    TRIAGON_TR_NOOP("Help", "компонент шкалы комы Глазго");
inline constexpr std::string_view kGlasgowTotalName =
    TRIAGON_TR_NOOP("Help", "сумма трёх компонентов, от 3 до 15");

// What each SOFA measurement is, in SofaInput order, and which value to take: the worst of the
// last 24 hours; a drug's dose only where it was given for an hour or more.
inline constexpr std::array<std::string_view, kSofaInputCount> kSofaFindingNames{
    TRIAGON_TR_NOOP("Help", "парциальное давление кислорода в артериальной крови"),
    TRIAGON_TR_NOOP("Help", "доля кислорода во вдыхаемой смеси"),
    TRIAGON_TR_NOOP("Help", "тромбоциты крови"),
    TRIAGON_TR_NOOP("Help", "билирубин сыворотки"),
    TRIAGON_TR_NOOP("Help", "среднее артериальное давление"),
    TRIAGON_TR_NOOP("Help", "доза дофамина"),
    TRIAGON_TR_NOOP("Help", "доза добутамина"),
    TRIAGON_TR_NOOP("Help", "доза адреналина"),
    TRIAGON_TR_NOOP("Help", "доза норадреналина"),
    TRIAGON_TR_NOOP("Help", "креатинин сыворотки"),
    TRIAGON_TR_NOOP("Help", "диурез за сутки"),
};
inline constexpr std::string_view kSofaRule =
    TRIAGON_TR_NOOP("Help", "худшее значение за последние 24 ч; не измерено — 0 баллов");
inline constexpr std::string_view kSofaDrugRule = TRIAGON_TR_NOOP(
    "Help", "наибольшая доза за последние 24 ч, вводимая не менее 1 ч; 0 — препарат не вводили");
// A drug's dose: 0 is no drug given, which says nothing of the circulation.
constexpr bool IsSofaDrug(SofaInput input) {
  return input == SofaInput::Dopamine || input == SofaInput::Dobutamine ||
         input == SofaInput::Epinephrine || input == SofaInput::Norepinephrine;
}
constexpr std::string_view SofaRule(SofaInput input) {
  return IsSofaDrug(input) ? kSofaDrugRule : kSofaRule;
}
inline constexpr std::string_view kSofaSupportName =
    TRIAGON_TR_NOOP("Help", "искусственная или неинвазивная вентиляция лёгких");
inline constexpr std::string_view kSofaSupportRule = TRIAGON_TR_NOOP(
    "Help", "при отметке PaO2/FiO2 ниже 200 даёт 3 и 4 балла, без неё — не более 2");
inline constexpr std::string_view kSofaGlasgowRule =
    TRIAGON_TR_NOOP("Help", "худшая оценка за последние 24 ч; под седацией — оценка до седации");

// The Help menu's window.
inline constexpr std::string_view kHelpTitle = TRIAGON_TR_NOOP("Help", "Справка Triagon");
inline constexpr std::string_view kHelpContents = TRIAGON_TR_NOOP("Help", "Шкалы: %1 · %2 · %3");
inline constexpr std::string_view kApachePageTitle = TRIAGON_TR_NOOP("Help", "Шкала APACHE III");
inline constexpr std::string_view kModPageTitle = TRIAGON_TR_NOOP("Help", "Шкала MOD");
inline constexpr std::string_view kSofaPageTitle = TRIAGON_TR_NOOP("Help", "Шкала SOFA");

// The APACHE III page.
inline constexpr std::string_view kApacheIntro = TRIAGON_TR_NOOP(
    "Help",
    "APACHE III оценивает тяжесть состояния больного в отделении интенсивной терапии. "
    "Для каждого показателя вводят худшее значение за первые 24 часа: то, что даёт больше "
    "всего баллов. Показатель, который не измеряли, считается нормальным и даёт 0 баллов. Из "
    "PaO2 и AaPO2 вводят один: AaPO2 у интубированного больного при FiO2 ≥ 0.5, PaO2 у "
    "остальных; другой отмечают «не измерено», так как баллы обоих складываются. "
    "У больного под седацией неврологический статус берут таким, каким он был до седации; если "
    "оценки до седации нет, его считают нормальным.");
inline constexpr std::string_view kTotalHeading = TRIAGON_TR_NOOP("Help", "Как получается итог");
inline constexpr std::string_view kApacheTotalSteps =
    TRIAGON_TR_NOOP("Help",
                    "<ol><li>Баллы пятнадцати физиологических показателей: %1.</li>"
                    "<li>КЩР: %2; неврология: %3; возраст: %4; хроническая патология: %5.</li>"
                    "<li>Сумма баллов: %6.</li>"
                    "<li>%7</li></ol>");
inline constexpr std::string_view kApacheWeighted =
    TRIAGON_TR_NOOP("Help", "Вес диагноза %1%: итог = %2 × %1 / 100 = <b>%3</b>.");
inline constexpr std::string_view kApacheUnweighted =
    TRIAGON_TR_NOOP("Help", "Диагноз не выбран: итог равен сумме, <b>%1</b>.");
inline constexpr std::string_view kFindingsHeading =
    TRIAGON_TR_NOOP("Help", "Показатели и их баллы");
inline constexpr std::string_view kBandHeading = TRIAGON_TR_NOOP("Help", "Значение, %1");
inline constexpr std::string_view kBandHeadingNoUnit = TRIAGON_TR_NOOP("Help", "Значение");
inline constexpr std::string_view kPointsHeading = TRIAGON_TR_NOOP("Help", "Баллы");
inline constexpr std::string_view kNowHeading = TRIAGON_TR_NOOP("Help", "Сейчас");
inline constexpr std::string_view kNowMark = TRIAGON_TR_NOOP("Help", "◀ текущее");
inline constexpr std::string_view kBelow = TRIAGON_TR_NOOP("Help", "менее %1");
inline constexpr std::string_view kFromTo = TRIAGON_TR_NOOP("Help", "от %1 до < %2");
inline constexpr std::string_view kAtLeast = TRIAGON_TR_NOOP("Help", "%1 и более");
inline constexpr std::string_view kUpTo = TRIAGON_TR_NOOP("Help", "%1 и менее");
inline constexpr std::string_view kOver = TRIAGON_TR_NOOP("Help", "более %1");
inline constexpr std::string_view kRange = "%1–%2";
inline constexpr std::string_view kCurrentValue = TRIAGON_TR_NOOP("Help", "Текущее значение: %1");
inline constexpr std::string_view kCurrentNotMeasured =
    TRIAGON_TR_NOOP("Help", "Текущее значение: не измерено, 0 баллов.");
inline constexpr std::string_view kNothingChosen =
    TRIAGON_TR_NOOP("Help", "Сейчас ничего не выбрано, 0 баллов.");
inline constexpr std::string_view kAcidBaseTable =
    TRIAGON_TR_NOOP("Help", "Строки: pH; столбцы: pCO2, мм рт. ст.");
inline constexpr std::string_view kNeuroTable =
    TRIAGON_TR_NOOP("Help", "Строки: двигательная реакция; столбцы: речевая реакция.");
inline constexpr std::string_view kEntryHeading = TRIAGON_TR_NOOP("Help", "Вариант");
inline constexpr std::string_view kDiagnosisText = TRIAGON_TR_NOOP(
    "Help",
    "Вес каждого диагноза стоит рядом со списком на форме; заголовки групп весят 100%, то есть "
    "не меняют сумму.");
inline constexpr std::string_view kOutcomeHeading = TRIAGON_TR_NOOP("Help", "Таблица исходов");
// What each outcome table rests on; the report says it under the outcome line too.
inline constexpr std::string_view kApacheOutcomeText = TRIAGON_TR_NOOP(
    "Help",
    "Таблица исходов — собственная таблица программы: ожидаемая летальность и длительность "
    "пребывания в отделении по итогу. Её читают по взвешенному итогу (сумма баллов, умноженная "
    "на вес диагноза), а не по опубликованному уравнению риска APACHE III.");
inline constexpr std::string_view kOutcomeScoreHeading = TRIAGON_TR_NOOP("Help", "Итог от");
inline constexpr std::string_view kOutcomeLineHeading = TRIAGON_TR_NOOP("Help", "Строка таблицы");
inline constexpr std::string_view kDifferencesHeading =
    TRIAGON_TR_NOOP("Help", "Отличия от публикации 1991 года");
inline constexpr std::string_view kDifferencesText = TRIAGON_TR_NOOP(
    "Help",
    "Triagon считает баллы по собственной таблице этой программы. Она отличается от "
    "опубликованной таблицы APACHE III (Knaus et al., Chest 1991;100:1619-36) в следующем:");

// Where this system's APACHE III scoring differs from the 1991 publication, each linked to the
// table of its finding (none: the neurological grid). A difference of a finding whose unit
// differs between the systems of units names its numbers in the unit shown: in its text "%1"
// stands for this system's band edges from `firstEdge`, `edgeCount` of them, written as the
// finding's table writes them; "%2" for the publication's figures in that unit (`publishedSi`
// or `publishedConventional`, as the publication's mg/dl or their SI values); "%3" for the
// unit; "%4" for the finding's label as shown.
struct PublishedDifference {
  std::optional<VariableId> id;
  std::string_view text;
  std::size_t firstEdge = 0;
  std::size_t edgeCount = 0;
  std::string_view publishedSi = {};
  std::string_view publishedConventional = {};
};
inline constexpr std::string_view kEdgesDifference =
    TRIAGON_TR_NOOP("Help", "%4: границы баллов — %1 %3 (в публикации — %2 %3).");
inline constexpr std::array<PublishedDifference, 13> kPublishedDifferences{{
    {VariableId::HeartRate,
     TRIAGON_TR_NOOP("Help",
                     "Пульс: граница между 5 и 0 баллами — 60 уд./мин. (в публикации — 50).")},
    {VariableId::MeanArterialPressure,
     TRIAGON_TR_NOOP("Help", "САД: граница между 0 и 4 баллами — 90 мм Hg (в публикации — 100).")},
    {VariableId::Temperature,
     TRIAGON_TR_NOOP("Help", "Температура: от 37 до 40 oC — 2 балла (в публикации — 0).")},
    {VariableId::RespiratoryRate,
     TRIAGON_TR_NOOP("Help",
                     "ЧД: в публикации частота от 6 до 12 в минуту у больного на ИВЛ даёт 0 "
                     "баллов; эта программа ИВЛ не учитывает: 8 баллов, при 12 — 7.")},
    {VariableId::PaO2,
     TRIAGON_TR_NOOP("Help",
                     "PaO2 и AaPO2: публикация оценивает AaPO2 у интубированного больного при "
                     "FiO2 ≥ 0.5, а PaO2 у всех остальных, но никогда оба; эта программа "
                     "складывает баллы обоих. Вводят один из них, другой отмечают «не измерено».")},
    {VariableId::Creatinine,
     TRIAGON_TR_NOOP("Help",
                     "Креатинин: границы баллов — %1 %3 (в публикации — %2 %3). Кроме того, "
                     "публикация даёт свои баллы острой почечной недостаточности (креатинин 1.5 "
                     "мг/дл, 133 мкмоль/л, и более при диурезе менее 410 мл/сут. без хронического "
                     "диализа); в этой программе их нет."),
     0, 3, "44 / 133 / 172", "0.5 / 1.5 / 1.95"},
    {VariableId::Urea, kEdgesDifference, 0, 4, "6.1 / 7.1 / 14.3 / 28.6", "17 / 20 / 40 / 80"},
    {VariableId::Sodium,
     TRIAGON_TR_NOOP("Help",
                     "Натрий: граница между 0 и 4 баллами — 160 ммоль/л (в публикации — 155).")},
    {VariableId::Protein,
     TRIAGON_TR_NOOP("Help",
                     "Белок: эта программа оценивает общий белок, границы баллов — %1 %3; "
                     "публикация оценивает альбумин сыворотки: %2 %3 — 11, 6, 0 и 4 балла."),
     0, 3, "≤ 19, 20–24, 25–44, ≥ 45", "≤ 1.9, 2.0–2.4, 2.5–4.4, ≥ 4.5"},
    {VariableId::Bilirubin, kEdgesDifference, 0, 4, "34.2 / 51.3 / 85.5 / 136.8", "2 / 3 / 5 / 8"},
    {VariableId::Glucose,
     TRIAGON_TR_NOOP(
         "Help",
         "Глюкоза: граница двух нижних полос — %1 %3 (в публикации — %2 %3); нижняя даёт 9 "
         "баллов, верхняя — 8: больший балл у нижней (в публикации — наоборот)."),
     0, 1, "2.22", "40"},
    {VariableId::Glucose,
     TRIAGON_TR_NOOP("Help",
                     "Глюкоза: граница между 8 и 0 баллами — %1 %3 (в публикации — %2 %3)."),
     1, 1, "3.33", "60"},
    {std::nullopt,
     TRIAGON_TR_NOOP("Help",
                     "Неврология: в публикации есть вторая таблица — для больных, которые не "
                     "открывают глаза; в этой программе только таблица для больных, открывающих "
                     "глаза.")},
}};

// Every difference of a finding whose unit differs between the systems of units names its
// numbers in the unit shown, and only those do; its edges are edges of the finding's table.
constexpr bool DifferencesFollowTheUnits() {
  for (const PublishedDifference& difference : kPublishedDifferences) {
    const bool converted = difference.id && FindLabUnitFactor(*difference.id).has_value();
    if (converted != (difference.edgeCount > 0) ||
        difference.publishedSi.empty() != difference.publishedConventional.empty()) {
      return false;
    }
    if (converted && difference.firstEdge + difference.edgeCount >
                         GetPhysiologyBands(*difference.id).bounds.size()) {
      return false;
    }
  }
  return true;
}
static_assert(DifferencesFollowTheUnits());

// The MOD page.
inline constexpr std::string_view kModIntro = TRIAGON_TR_NOOP(
    "Help",
    "MOD (Multiple Organ Dysfunction) оценивает недостаточность шести систем органов, каждую "
    "от 0 до 4 баллов, итог от 0 до 24. Для каждого показателя вводят первое значение за сутки. "
    "Показатель, который не измеряли, считается нормальным: его система даёт 0 баллов. У "
    "больного под седацией или миорелаксацией неврологическую функцию считают нормальной (сумма "
    "по шкале комы Глазго 15), если нет признаков собственного нарушения сознания.");
// MOD's and SOFA's total.
inline constexpr std::string_view kSystemsTotalSteps =
    TRIAGON_TR_NOOP("Help", "Итог — сумма баллов шести систем: %1 = <b>%2</b>.");
inline constexpr std::string_view kModSystemMeasure = TRIAGON_TR_NOOP("Help", "Система «%1»: %2.");
// A system of MOD or SOFA with none of its findings measured.
inline constexpr std::string_view kSystemNotAssessed =
    TRIAGON_TR_NOOP("Help", "Сейчас не оценена (не измерено), 0 баллов.");
inline constexpr std::string_view kModOutcomeText = TRIAGON_TR_NOOP(
    "Help",
    "Опубликованные цифры (Marshall et al., Crit Care Med 1995;23:1638-52) описывают "
    "суммарную оценку за всё пребывание в отделении — сумму худших за пребывание баллов "
    "каждой системы, — а не оценку одного дня. Оценку одного дня по ним читают лишь "
    "как ориентир.");
inline constexpr std::string_view kModOutcomeTotals = TRIAGON_TR_NOOP("Help", "Итог");

// The SOFA page.
inline constexpr std::string_view kSofaIntro = TRIAGON_TR_NOOP(
    "Help",
    "SOFA (Sequential Organ Failure Assessment) описывает недостаточность шести систем органов, "
    "каждую от 0 до 4 баллов, итог от 0 до 24. Её оценивают раз в сутки: для каждого показателя "
    "вводят худшее значение за последние 24 часа. Показатель, который не измеряли, баллов не "
    "даёт; система, у которой не измерено ничего, даёт 0 баллов и в отчёте отмечена как не "
    "измеренная.");
inline constexpr std::string_view kSofaTableHeading =
    TRIAGON_TR_NOOP("Help", "Системы органов и их баллы");
inline constexpr std::string_view kSofaTableText = TRIAGON_TR_NOOP(
    "Help",
    "В строке системы — значения, которые дают баллы её столбца; клетка, откуда сейчас идут "
    "баллы больного, выделена. Значения — в единицах, показанных на форме.");
// The first heading of the table, over the systems and what each is scored on.
inline constexpr std::string_view kSofaSystemColumn =
    TRIAGON_TR_NOOP("Help", "Система: показатель / баллы");
// The measurements of one system, each with its unit, one after another.
inline constexpr std::string_view kSofaMeasureUnit = "%1, %2";
inline constexpr std::string_view kSofaOr = TRIAGON_TR_NOOP("Help", "%1 или %2");
inline constexpr std::string_view kSofaAnd = TRIAGON_TR_NOOP("Help", "%1 и %2");
// What the ratio's points 3 and 4 need, after the ratio and its unit.
inline constexpr std::string_view kSofaSupportOnly =
    TRIAGON_TR_NOOP("Help", "3 и 4 балла — только при респираторной поддержке");
// A system's findings now: each measurement with the points it gives on its own, then the
// system's points.
// The respiratory cell of 2 points: "%1" its band, "%2" the band without support ("299 и менее").
inline constexpr std::string_view kSofaWithoutSupportBand =
    TRIAGON_TR_NOOP("Help", "%1; без респираторной поддержки — %2");
inline constexpr std::string_view kSofaMeasureNow = TRIAGON_TR_NOOP("Help", "%1: %2, баллов: %3");
inline constexpr std::string_view kSofaSupportNow =
    TRIAGON_TR_NOOP("Help", "респираторная поддержка: %1");
inline constexpr std::string_view kSofaSystemNow =
    TRIAGON_TR_NOOP("Help", "Сейчас: %1. Баллы системы: <b>%2</b>.");
inline constexpr std::string_view kSofaRulesHeading = TRIAGON_TR_NOOP("Help", "Правила подсчёта");
inline constexpr std::string_view kSofaRatioRule = TRIAGON_TR_NOOP(
    "Help",
    "PaO2/FiO2 считают с FiO2 в долях единицы (21 % — 0.21) и оценивают по целому числу, "
    "которое показано на форме (половину округляют от нуля), поэтому баллы всегда согласуются "
    "с ним.");
inline constexpr std::string_view kSofaSupportPointsRule = TRIAGON_TR_NOOP(
    "Help",
    "3 и 4 балла дыхательной системы даёт только отношение при респираторной поддержке (ИВЛ или "
    "НИВЛ); без неё баллов не больше 2, как бы низко ни было отношение.");
inline constexpr std::string_view kSofaDrugsRule = TRIAGON_TR_NOOP(
    "Help",
    "Дозы катехоламинов — в мкг/кг/мин, вводимые не менее 1 часа; доза 0 — препарат не вводили. "
    "Сердечно-сосудистая система получает наибольший балл, которого достигает САД или любой из "
    "препаратов.");
inline constexpr std::string_view kSofaRenalRule =
    TRIAGON_TR_NOOP("Help", "Почечная система получает худший из баллов креатинина и диуреза.");
inline constexpr std::string_view kSofaNotMeasuredRule = TRIAGON_TR_NOOP(
    "Help",
    "Не измеренный показатель баллов не даёт; система, у которой не измерено ничего, даёт 0 "
    "баллов, а в отчёте сказано, что она не измерена.");
// The laboratory bands are the published мкмоль/л figures; in conventional units they are
// shown converted. "%1" and "%2": how many мкмоль/л one mg/dl of bilirubin and of creatinine
// is; "%3" and "%4": the publication's own mg/dl figures.
inline constexpr std::string_view kSofaLabRule = TRIAGON_TR_NOOP(
    "Help",
    "Билирубин и креатинин оценивают по опубликованным границам в мкмоль/л. В мг/дл показаны "
    "те же границы, пересчитанные (1 мг/дл билирубина = %1 мкмоль/л, креатинина — %2 мкмоль/л), "
    "поэтому они могут немного отличаться от цифр в мг/дл, которые приводит публикация: "
    "билирубин %3 мг/дл, креатинин %4 мг/дл.");
inline constexpr std::string_view kSofaPublishedBilirubin = "1.2 / 2.0 / 6.0 / 12.0";
inline constexpr std::string_view kSofaPublishedCreatinine = "1.2 / 2.0 / 3.5 / 5.0";
inline constexpr std::string_view kSofaStayHeading = TRIAGON_TR_NOOP("Help", "За всё пребывание");
// "%1": the rise that marks organ dysfunction.
inline constexpr std::string_view kSofaStayText = TRIAGON_TR_NOOP(
    "Help",
    "<ul><li>Максимальная SOFA — наибольший суточный итог за пребывание.</li>"
    "<li>Дельта SOFA — максимальная SOFA минус итог первых суток (при поступлении).</li>"
    "<li>Рост итога на %1 балла и более против первых суток отмечается как органная "
    "дисфункция в смысле определения сепсиса Sepsis-3.</li></ul>");
inline constexpr std::string_view kSourcesHeading = TRIAGON_TR_NOOP("Help", "Источники");
// The publications, as they are cited (without a closing full stop), and what the page takes
// from each.
struct Source {
  std::string_view citation;
  std::string_view use;
};
inline constexpr std::array<Source, 3> kSofaSources{{
    {"Vincent JL, Moreno R, Takala J et al. The SOFA (Sepsis-related Organ Failure Assessment) "
     "score to describe organ dysfunction/failure. Intensive Care Med 1996;22:707-10",
     TRIAGON_TR_NOOP("Help", "шкала и её таблица баллов")},
    {"Moreno R et al. Intensive Care Med 1999;25:686-96",
     TRIAGON_TR_NOOP("Help", "максимальная и дельта SOFA")},
    {"Singer M et al. The Third International Consensus Definitions for Sepsis and Septic Shock "
     "(Sepsis-3). JAMA 2016;315:801-10",
     TRIAGON_TR_NOOP("Help", "органная дисфункция при сепсисе")},
}};
inline constexpr std::string_view kSourceLine = TRIAGON_TR_NOOP("Help", "%1 — %2");

}  // namespace triagon::help
