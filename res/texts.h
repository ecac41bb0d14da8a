// Texts that widgets show and that have no number in the string table. The others live in
// the string table (string_table.h), the menus (frame_resources.h) and the dialog templates
// (dialogs.cpp); the texts of the score's own tables stay in the model. "%1", "%2" and "%3"
// are filled in order (QString::arg).
#pragma once

#include <string_view>

namespace triagon::res {

// The interpretation dialog's title.
inline constexpr std::string_view kInterpretationTitle = "Шкала <Apache III>";
inline constexpr std::string_view kModInterpretationTitle = "Шкала <MOD>";
// Said by screen readers of the line whose band holds the current total.
inline constexpr std::string_view kCurrentOutcome = "Текущий результат";

// Said by screen readers of the button that shows the toolbar's hidden buttons.
inline constexpr std::string_view kToolbarMore = "Другие кнопки панели";

// The result bar's caption: the name of the scale whose total it shows.
inline constexpr std::string_view kApacheResultCaption = "Apache III:";
inline constexpr std::string_view kModResultCaption = "MOD:";

// The MOD form: the headings of the system names and of the points column, the total's
// label, and the screen-reader name of a system's points ("Почечная: баллы").
inline constexpr std::string_view kModSystemHeading = "Система";
inline constexpr std::string_view kModPointsHeading = "Баллы";
inline constexpr std::string_view kModTotalLabel = "Сумма баллов:";
inline constexpr std::string_view kModPointsName = "%1: баллы";

// Typed values. A finding not measured, as its value field, the report and screen readers give
// it; one left at its start, in the report; the value field's context menu; the note on a
// typed text that is refused: what was typed, then the finding, its living limits and unit.
inline constexpr std::string_view kNotMeasured = "не измерено";
inline constexpr std::string_view kStartValueNote = "%1 (исходное значение, не введено)";
inline constexpr std::string_view kTypeValue = "Ввести значение\tF2";
inline constexpr std::string_view kSetNotMeasured = "Не измерено\tDel";
inline constexpr std::string_view kTypedRefused =
    "«%1» не принято: %2 вводится числом от %3 до %4 %5";
// What a value field is, for screen readers: how to type into it.
inline constexpr std::string_view kValueFieldDescription =
    "%1. Enter или F2: ввести значение, Delete: не измерено";

// A number of points in words: "1 балл", "3 балла", "12 баллов", "21 балл"; also a grid
// button's caption once its dialog has closed, with the points the dialog holds.
constexpr std::string_view PointsInWords(long long n) {
  const long long units = (n < 0 ? -n : n) % 10;
  const long long tens = (n < 0 ? -n : n) % 100;
  if (units == 1 && tens != 11) {
    return "%1 балл";
  }
  if (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) {
    return "%1 балла";
  }
  return "%1 баллов";
}

// A grid cell by its bands or responses, as the report and screen readers give it: an
// acid-base cell by its pH and pCO2 bands, a neurological cell by its motor and verbal
// responses (the motor text without its closing colon). The name adds the points in words.
inline constexpr std::string_view kAcidBaseCellText = "pH %1, pCO2 %2";
inline constexpr std::string_view kNeuroCellText = "%1; %2";
inline constexpr std::string_view kCellName = "%1: %2";
// Where no cell, band, condition or diagnosis is chosen.
// The two groups of patients, as their radio buttons and the exported table name them.
inline constexpr std::string_view kNonOperatedGroup = "Неоперированные больные";
inline constexpr std::string_view kOperatedGroup = "Оперированные больные";
inline constexpr std::string_view kNotChosen = "не выбрано";
// A typed text that names no entry of a box: the text, then the entry kept.
inline constexpr std::string_view kTypedTextRejected =
    "«%1» не принято: в списке нет такой строки. Оставлено: %2";
inline constexpr std::string_view kKeptEntry = "«%1»";
inline constexpr std::string_view kNothingKept = "ничего не выбрано";

// The points a finding adds, beside it on the form, and the diagnosis weight beside the list.
inline constexpr std::string_view kFindingPoints = "+%1";
inline constexpr std::string_view kDiagnosisWeight = "%1%";
// Their screen-reader names: the finding, then what is shown.
inline constexpr std::string_view kFindingPointsName = "%1, баллы";
inline constexpr std::string_view kDiagnosisWeightName = "Вес диагноза";

// New patient: asked before a filled form is cleared.
inline constexpr std::string_view kNewPatientQuestion =
    "Начать нового пациента? Введённые данные будут потеряны.";
// Exit: asked before the program closes with a filled form.
inline constexpr std::string_view kExitQuestion =
    "Выйти из программы? Введённые данные будут потеряны.";
inline constexpr std::string_view kYes = "Да";
inline constexpr std::string_view kNo = "Нет";

// The report of a patient, as text on the clipboard and as an HTML table, also printed.
inline constexpr std::string_view kReportTitle = "Triagon: отчёт о пациенте";
inline constexpr std::string_view kReportTime = "Дата и время";
inline constexpr std::string_view kReportTimeFormat = "dd.MM.yyyy HH:mm";
inline constexpr std::string_view kReportScale = "Шкала";
inline constexpr std::string_view kReportFinding = "Показатель";
inline constexpr std::string_view kReportValue = "Значение";
inline constexpr std::string_view kReportPoints = "Баллы";
inline constexpr std::string_view kReportSum = "Сумма баллов";
inline constexpr std::string_view kReportTotal = "Итого";
inline constexpr std::string_view kReportOutcome = "Прогноз";
inline constexpr std::string_view kReportAcidBase = "КЩР";
inline constexpr std::string_view kReportNeuro = "Неврология";
inline constexpr std::string_view kReportAge = "Возраст";
inline constexpr std::string_view kReportChronic = "Хрон. патология";
inline constexpr std::string_view kReportGroup = "Группа";
inline constexpr std::string_view kReportDiagnosis = "Диагноз";
inline constexpr std::string_view kReportWeight = "вес %1%";
inline constexpr std::string_view kApacheScaleName = "Apache III";
inline constexpr std::string_view kModScaleName = "MOD";
inline constexpr std::string_view kPrintTitle = "Печать отчёта";
// Said when the report could not be printed: "%1" the file or the printer, "%2" the reason.
inline constexpr std::string_view kPrintToFileFailed = "Отчёт не записан в файл %1.\n\n%2";
inline constexpr std::string_view kPrintToPrinterFailed = "Отчёт не отправлен на принтер %1.\n\n%2";
inline constexpr std::string_view kPrinterRefused = "Принтер не принял задание.";

// The store of assessments. A message names the file or the server ("%1") and says why; a
// file the program cannot use is left as it is.
inline constexpr std::string_view kStoreOpenFailed = "Не удалось открыть базу оценок %1: %2";
inline constexpr std::string_view kStoreNotAFile = "это не файл";
inline constexpr std::string_view kStoreUnreadable = "нет доступа на чтение";
inline constexpr std::string_view kStoreCorrupt =
    "файл повреждён или не является базой оценок Triagon; он оставлен как есть";
inline constexpr std::string_view kStoreNewer =
    "база записана более новой версией Triagon (схема %1, эта версия знает схему %2); "
    "она оставлена как есть";
inline constexpr std::string_view kStoreLocked = "база занята другой программой";
inline constexpr std::string_view kStoreDiskFull = "на диске нет места";
inline constexpr std::string_view kStoreDriverMissing = "нет драйвера Qt %1 (пакет Debian %2)";
inline constexpr std::string_view kStoreMigrationFailed =
    "не удалось обновить схему базы (%1); база осталась прежней, копия до обновления: %2";
inline constexpr std::string_view kStoreSaveFailed = "Оценка не сохранена в %1: %2";
inline constexpr std::string_view kStoreReadFailed = "Не удалось прочитать базу оценок %1: %2";
inline constexpr std::string_view kStoreDamagedRow = "запись пациента «%1» за день %2 повреждена";
inline constexpr std::string_view kStoreWriteFailed = "Не удалось изменить базу оценок %1: %2";
inline constexpr std::string_view kStoreExportFailed = "Не удалось записать CSV: %1";
inline constexpr std::string_view kStoreServer = "PostgreSQL %1";
// The label and day of an assessment as given.
inline constexpr std::string_view kLabelMissing =
    "Укажите метку пациента: номер койки или истории болезни";
inline constexpr std::string_view kLabelTooLong = "Метка пациента длиннее %1 знаков";
inline constexpr std::string_view kLabelControl = "В метке пациента есть управляющие знаки";
inline constexpr std::string_view kDayInvalid = "День пребывания должен быть от 1 до %1";
inline constexpr std::string_view kTimeInvalid = "Не указаны дата и время оценки";
// The database setting or --database: a file or a PostgreSQL connection string.
inline constexpr std::string_view kDatabaseBadUri = "строка подключения не читается";
inline constexpr std::string_view kDatabasePassword =
    "пароль не указывают в строке подключения: libpq берёт его из ~/.pgpass или PGPASSWORD";
inline constexpr std::string_view kDatabaseNoName =
    "в строке подключения нет имени базы: postgresql://сервер/база";
inline constexpr std::string_view kDatabaseBadParameter =
    "параметр «%1» строки подключения не поддерживается или его значение недопустимо";

// The CSV export: headings of the columns; a finding not measured is kNotMeasured.
inline constexpr std::string_view kCsvPatient = "Пациент";
inline constexpr std::string_view kCsvDay = "День";
inline constexpr std::string_view kCsvPointsOf = "%1, баллы";
inline constexpr std::string_view kCsvWeightOf = "%1, вес %";
inline constexpr std::string_view kCsvScaleFinding = "%1: %2";

// Saving the patient on the forms (File > Сохранить оценку): the dialog, the question before
// an assessment stored for that patient and day is replaced, and what is said afterwards.
inline constexpr std::string_view kSaveTitle = "Сохранить оценку";
inline constexpr std::string_view kSaveLabelCaption = "&Метка пациента:";
inline constexpr std::string_view kSaveLabelHint = "номер койки или истории болезни, без имени";
inline constexpr std::string_view kSaveDayCaption = "&День пребывания:";
inline constexpr std::string_view kSaveTimeCaption = "Дата и &время оценки:";
inline constexpr std::string_view kSaveButton = "Сохранить";
inline constexpr std::string_view kCancelButton = "Отмена";
inline constexpr std::string_view kReplaceQuestion =
    "Оценка пациента «%1» за день %2 уже сохранена (%3). Заменить её?";
inline constexpr std::string_view kSaveLostRace =
    "Оценка пациента «%1» за день %2 не сохранена: другая рабочая станция только что сохранила "
    "или изменила оценку этого дня. Откройте окно «Пациенты» и проверьте её.";
inline constexpr std::string_view kSaved = "Оценка сохранена: «%1», день %2";
// The database setting, when it names no store the program can use: the settings file, why.
inline constexpr std::string_view kDatabaseSettingRefused =
    "Настройка database в файле %1 не принята: %2";

// The patients window (File > Пациенты): the patients with their last assessment, one
// patient's assessments by day and their plot.
inline constexpr std::string_view kPatientsTitle = "Пациенты";
inline constexpr std::string_view kPatientsCaption = "&Пациенты:";
inline constexpr std::string_view kCourseCaption = "&Оценки по дням:";
inline constexpr std::string_view kCourseOfCaption = "&Оценки пациента «%1» по дням:";
inline constexpr std::string_view kPatientsName = "Пациенты";
inline constexpr std::string_view kCourseName = "Оценки по дням";
inline constexpr std::string_view kColumnPatient = "Пациент";
inline constexpr std::string_view kColumnDay = "День";
inline constexpr std::string_view kColumnLastTime = "Последняя оценка";
inline constexpr std::string_view kColumnTime = "Дата и время";
inline constexpr std::string_view kColumnApache = "APACHE III";
inline constexpr std::string_view kColumnMod = "MOD";
inline constexpr std::string_view kColumnModChange = "Изменение MOD";
// The change of the MOD total where the day before is stored, and where it is not.
inline constexpr std::string_view kModRise = "+%1";
inline constexpr std::string_view kNoModChange = "—";
inline constexpr std::string_view kOpenButton = "О&ткрыть";
inline constexpr std::string_view kDeleteAssessmentButton = "&Удалить оценку";
inline constexpr std::string_view kDeletePatientButton = "Удалить п&ациента";
inline constexpr std::string_view kExportPatientButton = "&Экспорт пациента в CSV...";
inline constexpr std::string_view kExportAllButton = "Экспорт &всех в CSV...";
inline constexpr std::string_view kCloseButton = "Закрыть";
inline constexpr std::string_view kStoreShown = "База оценок: %1";
inline constexpr std::string_view kNoAssessments =
    "Сохранённых оценок нет: сохраните оценку командой Файл > Сохранить оценку (Ctrl+S).";
inline constexpr std::string_view kOpenQuestion =
    "Открыть сохранённую оценку? Введённые данные будут потеряны.";
inline constexpr std::string_view kOpened = "Открыта оценка: «%1», день %2 (%3)";
inline constexpr std::string_view kAssessmentGone =
    "Оценки пациента «%1» за день %2 больше нет в базе: её удалили с другой рабочей станции.";
inline constexpr std::string_view kDeleteAssessmentQuestion =
    "Удалить оценку пациента «%1» за день %2 (%3)? Удалённую оценку не вернуть.";
inline constexpr std::string_view kDeletePatientQuestion =
    "Удалить пациента «%1» и все его оценки (%2)? Удалённые оценки не вернуть.";
// The plot of both totals by day: its name and description for screen readers, its axes.
inline constexpr std::string_view kPlotName = "График итогов по дням";
inline constexpr std::string_view kPlotDescription =
    "APACHE III по левой шкале и MOD по правой, по дням пребывания; те же итоги стоят в "
    "таблице оценок по дням";
inline constexpr std::string_view kPlotDays = "День пребывания";
// In the plot's place where its module cannot be loaded: why.
inline constexpr std::string_view kPlotMissing = "График недоступен: %1";
// The CSV export: the file dialog's title, filter and proposed names, and what is said.
inline constexpr std::string_view kExportTitle = "Экспорт оценок в CSV";
inline constexpr std::string_view kExportFilter = "CSV (*.csv)";
inline constexpr std::string_view kExportPatientFile = "оценки %1.csv";
inline constexpr std::string_view kExportAllFile = "оценки.csv";
inline constexpr std::string_view kExportFailed = "Файл %1 не записан: %2";
inline constexpr std::string_view kExported = "Записан файл %1";

// Said on standard error, in one line, when there is no display to start on.
inline constexpr std::string_view kNoDisplay =
    "Triagon needs a graphical display and none is set (DISPLAY and WAYLAND_DISPLAY are "
    "empty); without one, start it under Xvfb: xvfb-run -a ./run";

// Said on standard error, in one line, when the display named cannot be opened ("%1": the
// display as DISPLAY or WAYLAND_DISPLAY names it, in quotes).
inline constexpr std::string_view kDisplayUnreachable =
    "Triagon could not open the display %1: no display server answers there or it refuses "
    "this user; start Triagon where one does, or under Xvfb: xvfb-run -a ./run";

// The command line: the help text's description, and the start of a one-line refusal.
inline constexpr std::string_view kCommandLineDescription =
    "Triagon: the APACHE III and MOD (Multiple Organ Dysfunction) severity-of-illness scores "
    "for intensive care, in Russian.";
inline constexpr std::string_view kUnexpectedArgument = "unexpected argument '%1'";

// The organisation the application names as its settings key: it names the folders of the
// settings file (read only) and of the store of assessments.
inline constexpr std::string_view kOrganizationName = "Local AppWizard-Generated Applications";

}  // namespace triagon::res
