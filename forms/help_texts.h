// The guidance at the bedside: each finding's one-line note (tooltip and status bar), and the
// help window's texts. The bands, points and outcome lines the help shows are not here: they
// are made from the model's tables. "%1", "%2", ... are filled in order (QString::arg).
#pragma once

#include <array>
#include <string_view>

#include "model/mod_score.h"
#include "model/physiology_variables.h"

namespace triagon::help {

// A finding's note: its label, what it is, its unit, which value to take.
inline constexpr std::string_view kFindingNote = "%1 — %2, %3: %4. F1 — таблица баллов";
// The same for a finding that has no unit.
inline constexpr std::string_view kFindingNoteNoUnit = "%1 — %2: %3. F1 — таблица баллов";

// Which value to take.
inline constexpr std::string_view kApacheRule =
    "худшее значение за первые 24 ч (с наибольшими баллами); не измерено — как норма, 0 баллов";
inline constexpr std::string_view kModRule =
    "первое значение за сутки; не измерено — как норма, 0 баллов";
inline constexpr std::string_view kGlasgowRule =
    "первое значение за сутки; у больного под седацией берут оценку до седации";

// What each APACHE III finding is, in VariableId order.
inline constexpr std::array<std::string_view, kVariableCount> kApacheFindingNames{
    "частота сердечных сокращений",
    "среднее артериальное давление",
    "температура тела",
    "частота дыхания",
    "парциальное давление кислорода в артериальной крови",
    "альвеолярно-артериальная разница по кислороду",
    "гематокрит",
    "лейкоциты крови",
    "креатинин сыворотки",
    "диурез за сутки",
    "мочевина сыворотки",
    "натрий сыворотки",
    "общий белок сыворотки",
    "билирубин сыворотки",
    "глюкоза крови",
};

// The APACHE III findings chosen on grids and lists: their label, what they are, the rule.
inline constexpr std::string_view kAcidBaseLabel = "КЩР";
inline constexpr std::string_view kAcidBaseName =
    "кислотно-щелочное равновесие, клетка по pH и pCO2 артериальной крови";
inline constexpr std::string_view kAcidBaseRule =
    "пара pH и pCO2 с наибольшими баллами за первые 24 ч; не определено — 0 баллов";
inline constexpr std::string_view kNeuroLabel = "Неврология";
inline constexpr std::string_view kNeuroName =
    "неврологический статус, клетка по двигательной и речевой реакции";
inline constexpr std::string_view kNeuroRule =
    "худшая оценка за первые 24 ч; у больного под седацией берут оценку до седации";
inline constexpr std::string_view kAgeLabel = "Возраст";
inline constexpr std::string_view kAgeName = "возраст больного";
inline constexpr std::string_view kAgeRule = "полных лет при поступлении";
inline constexpr std::string_view kChronicLabel = "Хрон. патология";
inline constexpr std::string_view kChronicName = "тяжёлое хроническое заболевание";
inline constexpr std::string_view kChronicRule =
    "одно состояние, с наибольшими баллами; нет такого — ничего не выбирать";
inline constexpr std::string_view kDiagnosisLabel = "Диагноз";
inline constexpr std::string_view kDiagnosisName = "основной диагноз при поступлении";
inline constexpr std::string_view kDiagnosisRule = "его вес в процентах умножает сумму баллов";

// What each MOD measurement is, in ModInput order.
inline constexpr std::array<std::string_view, kModInputCount> kModFindingNames{
    "парциальное давление кислорода в артериальной крови",
    "доля кислорода во вдыхаемой смеси",
    "креатинин сыворотки",
    "билирубин сыворотки",
    "частота сердечных сокращений",
    "центральное венозное давление",
    "среднее артериальное давление",
    "тромбоциты крови",
};
// The derived MOD values and the Glasgow components.
inline constexpr std::string_view kPfRatioName = "отношение PaO2 к FiO2 (FiO2 в долях единицы)";
inline constexpr std::string_view kParName = "частота сердечных сокращений с поправкой на давление";
inline constexpr std::string_view kDerivedRule = "вычисляется из значений выше";
inline constexpr std::string_view kGlasgowComponentName = "компонент шкалы комы Глазго";
inline constexpr std::string_view kGlasgowTotalName = "сумма трёх компонентов, от 3 до 15";

// The Help menu's window.
inline constexpr std::string_view kHelpTitle = "Справка Triagon";
inline constexpr std::string_view kHelpContents = "Шкалы: %1 · %2";
inline constexpr std::string_view kApachePageTitle = "Шкала APACHE III";
inline constexpr std::string_view kModPageTitle = "Шкала MOD";

// The APACHE III page.
inline constexpr std::string_view kApacheIntro =
    "APACHE III оценивает тяжесть состояния больного в отделении интенсивной терапии. "
    "Для каждого показателя вводят худшее значение за первые 24 часа: то, что даёт больше "
    "всего баллов. Показатель, который не измеряли, считается нормальным и даёт 0 баллов. "
    "У больного под седацией неврологический статус берут таким, каким он был до седации.";
inline constexpr std::string_view kTotalHeading = "Как получается итог";
inline constexpr std::string_view kApacheTotalSteps =
    "<ol><li>Баллы пятнадцати физиологических показателей: %1.</li>"
    "<li>КЩР: %2; неврология: %3; возраст: %4; хроническая патология: %5.</li>"
    "<li>Сумма баллов: %6.</li>"
    "<li>%7</li></ol>";
inline constexpr std::string_view kApacheWeighted =
    "Вес диагноза %1%: итог = %2 × %1 / 100 = <b>%3</b>.";
inline constexpr std::string_view kApacheUnweighted =
    "Диагноз не выбран: итог равен сумме, <b>%1</b>.";
inline constexpr std::string_view kFindingsHeading = "Показатели и их баллы";
inline constexpr std::string_view kBandHeading = "Значение, %1";
inline constexpr std::string_view kBandHeadingNoUnit = "Значение";
inline constexpr std::string_view kPointsHeading = "Баллы";
inline constexpr std::string_view kNowHeading = "Сейчас";
inline constexpr std::string_view kNowMark = "◀ текущее";
inline constexpr std::string_view kBelow = "менее %1";
inline constexpr std::string_view kFromTo = "от %1 до < %2";
inline constexpr std::string_view kAtLeast = "%1 и более";
inline constexpr std::string_view kUpTo = "%1 и менее";
inline constexpr std::string_view kOver = "более %1";
inline constexpr std::string_view kRange = "%1–%2";
inline constexpr std::string_view kCurrentValue = "Текущее значение: %1";
inline constexpr std::string_view kCurrentNotMeasured = "Текущее значение: не измерено, 0 баллов.";
inline constexpr std::string_view kNothingChosen = "Сейчас ничего не выбрано, 0 баллов.";
inline constexpr std::string_view kAcidBaseTable = "Строки: pH; столбцы: pCO2, мм рт. ст.";
inline constexpr std::string_view kNeuroTable =
    "Строки: двигательная реакция; столбцы: речевая реакция.";
inline constexpr std::string_view kEntryHeading = "Вариант";
inline constexpr std::string_view kDiagnosisText =
    "Вес каждого диагноза стоит рядом со списком на форме; заголовки групп весят 100%, то есть "
    "не меняют сумму.";
inline constexpr std::string_view kOutcomeHeading = "Таблица исходов";
inline constexpr std::string_view kApacheOutcomeText =
    "Эта таблица — собственная таблица программы: ожидаемая летальность и длительность "
    "пребывания в отделении по итогу. Её читают по взвешенному итогу (сумма баллов, умноженная "
    "на вес диагноза), а не по опубликованному уравнению риска APACHE III.";
inline constexpr std::string_view kOutcomeScoreHeading = "Итог от";
inline constexpr std::string_view kOutcomeLineHeading = "Строка таблицы";
inline constexpr std::string_view kDifferencesHeading = "Отличия от публикации 1991 года";
inline constexpr std::string_view kDifferencesText =
    "Границы баллов этой программы совпадают с опубликованной таблицей APACHE III "
    "(Knaus et al., Chest 1991;100:1619-36), кроме следующих:";

// Where this system's APACHE III bands differ from the 1991 publication: the finding, the
// bound of this system at which the points change (in the unit the scale keeps) with the
// points below and from it, and what is said of it.
struct PublishedDifference {
  VariableId id;
  double bound;
  int pointsBelow;
  int pointsFrom;
  std::string_view text;
};
inline constexpr std::array<PublishedDifference, 5> kPublishedDifferences{{
    {VariableId::HeartRate, 60, 5, 0,
     "Пульс: граница между 5 и 0 баллами — 60 уд./мин. (в публикации — 50)."},
    {VariableId::MeanArterialPressure, 90, 0, 4,
     "САД: граница между 0 и 4 баллами — 90 мм Hg (в публикации — 100)."},
    {VariableId::Temperature, 37, 0, 2,
     "Температура: от 37 до 40 oC — 2 балла (в публикации — 0)."},
    {VariableId::Sodium, 160, 0, 4,
     "Натрий: граница между 0 и 4 баллами — 160 ммоль/л (в публикации — 155)."},
    {VariableId::Glucose, 2.3, 9, 8,
     "Глюкоза: менее 2.3 ммоль/л — 9 баллов, от 2.3 до 3.13 — 8: больший балл у нижней "
     "полосы."},
}};

// The MOD page.
inline constexpr std::string_view kModIntro =
    "MOD (Multiple Organ Dysfunction) оценивает недостаточность шести систем органов, каждую "
    "от 0 до 4 баллов, итог от 0 до 24. Для каждого показателя вводят первое значение за сутки. "
    "Показатель, который не измеряли, считается нормальным: его система даёт 0 баллов. У "
    "больного под седацией шкалу комы Глазго берут такой, какой она была до седации.";
inline constexpr std::string_view kModTotalSteps =
    "Итог — сумма баллов шести систем: %1 = <b>%2</b>.";
inline constexpr std::string_view kModSystemMeasure = "Система «%1»: %2.";
inline constexpr std::string_view kModNotAssessed = "Сейчас не оценена (не измерено), 0 баллов.";
inline constexpr std::string_view kModOutcomeText =
    "Опубликованные цифры (Marshall et al., Crit Care Med 1995;23:1638-52) описывают "
    "суммарную оценку за всё пребывание в отделении — сумму худших за пребывание баллов "
    "каждой системы, — а не оценку одного дня. Оценку одного дня по ним читают лишь "
    "как ориентир.";
inline constexpr std::string_view kModOutcomeTotals = "Итог";

}  // namespace triagon::help
