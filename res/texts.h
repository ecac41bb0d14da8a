// Texts that widgets show and that have no number in the string table. The others live in
// the string table (string_table.h), the menus (frame_resources.h) and the dialog templates
// (dialogs.cpp); the texts of the score's own tables stay in the model. "%1", "%2" and "%3"
// are filled in order (QString::arg).
#pragma once

#include <string_view>
#include "model/translatable.h"

namespace triagon::res {

// The interpretation dialog's title.
inline constexpr std::string_view kInterpretationTitle =
    TRIAGON_TR_NOOP("Texts", "Шкала <Apache III>");
inline constexpr std::string_view kModInterpretationTitle = TRIAGON_TR_NOOP("Texts", "Шкала <MOD>");
// Said by screen readers of the line whose band holds the current total.
inline constexpr std::string_view kCurrentOutcome = TRIAGON_TR_NOOP("Texts", "Текущий результат");

// Said by screen readers of the button that shows the toolbar's hidden buttons.
inline constexpr std::string_view kToolbarMore = TRIAGON_TR_NOOP("Texts", "Другие кнопки панели");

// The result bar's caption: the name of the scale whose total it shows.
inline constexpr std::string_view kApacheResultCaption = TRIAGON_TR_NOOP("Texts", "Apache III:");
inline constexpr std::string_view kModResultCaption = "MOD:";
// How the APACHE III total is made, on the result bar (its tooltip, and what screen readers
// say of it): "%1" the points sum, "%2" the diagnosis weight in percent, "%3" the total.
inline constexpr std::string_view kApacheTotalWeighted =
    TRIAGON_TR_NOOP("Texts", "сумма баллов %1 × вес диагноза %2 % = %3");
inline constexpr std::string_view kApacheTotalUnweighted =
    TRIAGON_TR_NOOP("Texts", "сумма баллов %1; диагноз не выбран, итог равен сумме");

// The MOD form: the headings of the system names and of the points column, the total's
// label, and the screen-reader name of a system's points ("Почечная: баллы").
inline constexpr std::string_view kModSystemHeading = TRIAGON_TR_NOOP("Texts", "Система");
inline constexpr std::string_view kModPointsHeading = TRIAGON_TR_NOOP("Texts", "Баллы");
inline constexpr std::string_view kModTotalLabel = TRIAGON_TR_NOOP("Texts", "Сумма баллов:");
inline constexpr std::string_view kModPointsName = TRIAGON_TR_NOOP("Texts", "%1: баллы");

// Typed values. A finding not measured, as its value field, the report and screen readers give
// it; one left at its start, in the report; the value field's context menu; the note on a
// typed text that is refused: what was typed, then the finding, its living limits and unit.
inline constexpr std::string_view kNotMeasured = TRIAGON_TR_NOOP("Texts", "не измерено");
inline constexpr std::string_view kStartValueNote =
    TRIAGON_TR_NOOP("Texts", "%1 (исходное значение, не введено)");
// A value another scale's form offers to a finding left at its start: the note on its row, and
// its value in the report, each with the other scale's name.
inline constexpr std::string_view kOfferedNote =
    TRIAGON_TR_NOOP("Texts", "Значение из формы %1: введите своё значение, чтобы заменить его");
inline constexpr std::string_view kOfferedValueNote = TRIAGON_TR_NOOP("Texts", "%1 (из формы %2)");
// The same where the value is one on two forms ("из форм Apache III, SOFA").
inline constexpr std::string_view kOfferedNoteOfForms =
    TRIAGON_TR_NOOP("Texts", "Значение из форм %1: введите своё значение, чтобы заменить его");
inline constexpr std::string_view kOfferedValueNoteOfForms =
    TRIAGON_TR_NOOP("Texts", "%1 (из форм %2)");
inline constexpr std::string_view kTypeValue = TRIAGON_TR_NOOP("Texts", "Ввести значение\tF2");
inline constexpr std::string_view kSetNotMeasured = TRIAGON_TR_NOOP("Texts", "Не измерено\tDel");
inline constexpr std::string_view kTypedRefused =
    TRIAGON_TR_NOOP("Texts", "«%1» не принято: %2 вводится числом от %3 до %4 %5");
// What a value field is, for screen readers: how to type into it.
inline constexpr std::string_view kValueFieldDescription =
    TRIAGON_TR_NOOP("Texts", "%1. Enter или F2: ввести значение, Delete: не измерено");

// A number of points in words, "%n" the number: "1 балл", "3 балла", "12 баллов", "21 балл" by the
// catalogue's plural forms (translations/triagon_ru.ts); also a grid button's caption once its
// dialog has closed, with the points the dialog holds.
inline constexpr std::string_view kPointsInWords = TRIAGON_TR_N_NOOP("Texts", "%n балл(ов)");

// A grid cell by its bands or responses, as the report and screen readers give it: an
// acid-base cell by its pH and pCO2 bands, a neurological cell by its motor and verbal
// responses (the motor text without its closing colon). The name adds the points in words.
inline constexpr std::string_view kAcidBaseCellText = "pH %1, pCO2 %2";
inline constexpr std::string_view kNeuroCellText = "%1; %2";
inline constexpr std::string_view kCellName = "%1: %2";
// Where no cell, band, condition or diagnosis is chosen.
// The two groups of patients, as their radio buttons and the exported table name them.
inline constexpr std::string_view kNonOperatedGroup =
    TRIAGON_TR_NOOP("Texts", "Неоперированные больные");
inline constexpr std::string_view kOperatedGroup =
    TRIAGON_TR_NOOP("Texts", "Оперированные больные");
inline constexpr std::string_view kNotChosen = TRIAGON_TR_NOOP("Texts", "не выбрано");
// A typed text that names no entry of a box: the text, then the entry kept.
inline constexpr std::string_view kTypedTextRejected =
    TRIAGON_TR_NOOP("Texts", "«%1» не принято: в списке нет такой строки. Оставлено: %2");
inline constexpr std::string_view kKeptEntry = "«%1»";
inline constexpr std::string_view kNothingKept = TRIAGON_TR_NOOP("Texts", "ничего не выбрано");

// The points a finding adds, beside it on the form, and the diagnosis weight beside the list.
inline constexpr std::string_view kFindingPoints = "+%1";
inline constexpr std::string_view kDiagnosisWeight = "%1%";
// Their screen-reader names: the finding, then what is shown.
inline constexpr std::string_view kFindingPointsName = TRIAGON_TR_NOOP("Texts", "%1, баллы");
inline constexpr std::string_view kDiagnosisWeightName = TRIAGON_TR_NOOP("Texts", "Вес диагноза");

// New patient: asked before a filled form is cleared.
inline constexpr std::string_view kNewPatientQuestion =
    TRIAGON_TR_NOOP("Texts", "Начать нового пациента? Введённые данные будут потеряны.");
// Exit: asked before the program closes with a filled form.
inline constexpr std::string_view kExitQuestion =
    TRIAGON_TR_NOOP("Texts", "Выйти из программы? Введённые данные будут потеряны.");
inline constexpr std::string_view kYes = TRIAGON_TR_NOOP("Texts", "Да");
inline constexpr std::string_view kNo = TRIAGON_TR_NOOP("Texts", "Нет");

// The report of a patient, as text on the clipboard and as an HTML table, also printed.
inline constexpr std::string_view kReportTitle =
    TRIAGON_TR_NOOP("Texts", "Triagon: отчёт о пациенте");
inline constexpr std::string_view kReportTime = TRIAGON_TR_NOOP("Texts", "Дата и время");
inline constexpr std::string_view kReportTimeFormat = TRIAGON_TR_NOOP("Texts", "dd.MM.yyyy HH:mm");
inline constexpr std::string_view kReportScale = TRIAGON_TR_NOOP("Texts", "Шкала");
inline constexpr std::string_view kReportFinding = TRIAGON_TR_NOOP("Texts", "Показатель");
inline constexpr std::string_view kReportValue = TRIAGON_TR_NOOP("Texts", "Значение");
inline constexpr std::string_view kReportPoints = TRIAGON_TR_NOOP("Texts", "Баллы");
inline constexpr std::string_view kReportSum = TRIAGON_TR_NOOP("Texts", "Сумма баллов");
inline constexpr std::string_view kReportTotal = TRIAGON_TR_NOOP("Texts", "Итого");
inline constexpr std::string_view kReportOutcome = TRIAGON_TR_NOOP("Texts", "Прогноз");
inline constexpr std::string_view kReportAcidBase = TRIAGON_TR_NOOP("Texts", "КЩР");
inline constexpr std::string_view kReportNeuro = TRIAGON_TR_NOOP("Texts", "Неврология");
inline constexpr std::string_view kReportAge = TRIAGON_TR_NOOP("Texts", "Возраст");
inline constexpr std::string_view kReportChronic = TRIAGON_TR_NOOP("Texts", "Хрон. патология");
inline constexpr std::string_view kReportGroup = TRIAGON_TR_NOOP("Texts", "Группа");
inline constexpr std::string_view kReportDiagnosis = TRIAGON_TR_NOOP("Texts", "Диагноз");
inline constexpr std::string_view kReportWeight = TRIAGON_TR_NOOP("Texts", "вес %1%");
// The scale's name in the report and the CSV file's headings; in English as the publication
// spells it.
inline constexpr std::string_view kApacheScaleName = TRIAGON_TR_NOOP("Texts", "Apache III");
inline constexpr std::string_view kModScaleName = "MOD";
inline constexpr std::string_view kPrintTitle = TRIAGON_TR_NOOP("Texts", "Печать отчёта");
// Said when the report could not be printed: "%1" the file or the printer, "%2" the reason.
inline constexpr std::string_view kPrintToFileFailed =
    TRIAGON_TR_NOOP("Texts", "Отчёт не записан в файл %1.\n\n%2");
inline constexpr std::string_view kPrintToPrinterFailed =
    TRIAGON_TR_NOOP("Texts", "Отчёт не отправлен на принтер %1.\n\n%2");
inline constexpr std::string_view kFileCut = TRIAGON_TR_NOOP(
    "Texts", "диск принял лишь часть файла: на нём нет места или файл дорос до предела размера");
inline constexpr std::string_view kPrinterRefused =
    TRIAGON_TR_NOOP("Texts", "Принтер не принял задание.");

// The store of assessments. A message names the file or the server ("%1") and says why; a
// file the program cannot use is left as it is.
inline constexpr std::string_view kStoreOpenFailed =
    TRIAGON_TR_NOOP("Texts", "Не удалось открыть базу оценок %1: %2");
inline constexpr std::string_view kStoreNotAFile = TRIAGON_TR_NOOP("Texts", "это не файл");
inline constexpr std::string_view kStoreLink =
    TRIAGON_TR_NOOP("Texts", "%1 — символическая ссылка; база держится только в своих файлах");
inline constexpr std::string_view kStoreSharedFolder = TRIAGON_TR_NOOP(
    "Texts",
    "в папку %1 могут писать другие пользователи; базу с данными пациентов держат в папке, куда "
    "пишет только её владелец");
inline constexpr std::string_view kStoreNotPrivate = TRIAGON_TR_NOOP(
    "Texts", "в файл могут писать другие пользователи, и закрыть его для них не удалось");
inline constexpr std::string_view kStoreUnreadable =
    TRIAGON_TR_NOOP("Texts", "нет доступа на чтение");
inline constexpr std::string_view kStoreCorrupt = TRIAGON_TR_NOOP(
    "Texts", "файл повреждён или не является базой оценок Triagon; он оставлен как есть");
inline constexpr std::string_view kStoreNewer = TRIAGON_TR_NOOP(
    "Texts",
    "база записана более новой версией Triagon (схема %1, эта версия знает схему %2); "
    "она оставлена как есть");
inline constexpr std::string_view kStoreSchemaMismatch = TRIAGON_TR_NOOP(
    "Texts",
    "таблицы базы изменены не программой Triagon: их столбцы или ключ не те, что в схеме %1; "
    "база оставлена как есть");
inline constexpr std::string_view kStoreLocked =
    TRIAGON_TR_NOOP("Texts", "база занята другой программой");
inline constexpr std::string_view kStoreDiskFull = TRIAGON_TR_NOOP("Texts", "на диске нет места");
inline constexpr std::string_view kStoreFileSizeLimit = TRIAGON_TR_NOOP(
    "Texts", "файл дорос до предела размера файлов, заданного программе (%1 байт, ulimit -f)");
inline constexpr std::string_view kStoreDriverMissing =
    TRIAGON_TR_NOOP("Texts", "нет драйвера Qt %1 (пакет Debian %2)");
inline constexpr std::string_view kStoreMigrationFailed = TRIAGON_TR_NOOP(
    "Texts", "не удалось обновить схему базы (%1); база осталась прежней, копия до обновления: %2");
inline constexpr std::string_view kStoreSaveFailed =
    TRIAGON_TR_NOOP("Texts", "Оценка не сохранена в %1: %2");
inline constexpr std::string_view kStoreReadFailed =
    TRIAGON_TR_NOOP("Texts", "Не удалось прочитать базу оценок %1: %2");
inline constexpr std::string_view kStoreDamagedRow =
    TRIAGON_TR_NOOP("Texts", "запись пациента «%1» за день %2 повреждена");
inline constexpr std::string_view kStoreRecordInvalid = TRIAGON_TR_NOOP(
    "Texts",
    "в оценке есть значение, которого не дают формы: не число или вне пределов, возможных у "
    "пациента");
inline constexpr std::string_view kStoreChanged = TRIAGON_TR_NOOP(
    "Texts",
    "после показа оценки изменены на другой рабочей станции, ничего не удалено; показано то, что "
    "в базе сейчас");
inline constexpr std::string_view kStoreWriteFailed =
    TRIAGON_TR_NOOP("Texts", "Не удалось изменить базу оценок %1: %2");
inline constexpr std::string_view kStoreExportFailed =
    TRIAGON_TR_NOOP("Texts", "Не удалось записать CSV: %1");
inline constexpr std::string_view kStoreServer = "PostgreSQL %1";
inline constexpr std::string_view kStoreNoReason = TRIAGON_TR_NOOP("Texts", "причина не сообщена");
inline constexpr std::string_view kStoreNoAnswer =
    TRIAGON_TR_NOOP("Texts", "база не ответила за %1 с");
inline constexpr std::string_view kStoreCancelled = TRIAGON_TR_NOOP("Texts", "ожидание прервано");
// A save whose wait was stopped may or may not have been written.
inline constexpr std::string_view kStoreSaveCancelled = TRIAGON_TR_NOOP(
    "Texts",
    "Ожидание прервано: неизвестно, успела ли оценка сохраниться в %1. Проверьте её в окне "
    "«Пациенты».");
// While the window waits for the store: the dialog's title, what it waits for, its note.
inline constexpr std::string_view kStoreWaitTitle = TRIAGON_TR_NOOP("Texts", "База оценок");
inline constexpr std::string_view kStoreWaitNote =
    TRIAGON_TR_NOOP("Texts", "Введённые данные остаются на формах; «Отмена» прекращает ожидание.");
inline constexpr std::string_view kStoreWaitOpen =
    TRIAGON_TR_NOOP("Texts", "Открывается база оценок %1…");
inline constexpr std::string_view kStoreWaitRead =
    TRIAGON_TR_NOOP("Texts", "Читается база оценок %1…");
inline constexpr std::string_view kStoreWaitSave =
    TRIAGON_TR_NOOP("Texts", "Сохраняется оценка в %1…");
inline constexpr std::string_view kStoreWaitChange =
    TRIAGON_TR_NOOP("Texts", "Изменяется база оценок %1…");
inline constexpr std::string_view kStoreWaitExport =
    TRIAGON_TR_NOOP("Texts", "Записывается CSV из базы оценок %1…");
// The label and day of an assessment as given.
inline constexpr std::string_view kLabelMissing =
    TRIAGON_TR_NOOP("Texts", "Укажите метку пациента: номер койки или истории болезни");
inline constexpr std::string_view kLabelTooLong =
    TRIAGON_TR_NOOP("Texts", "Метка пациента длиннее %1 знаков");
inline constexpr std::string_view kLabelControl = TRIAGON_TR_NOOP(
    "Texts", "В метке пациента есть недопустимые знаки: управляющие, разрывы строк или неполные");
inline constexpr std::string_view kDayInvalid =
    TRIAGON_TR_NOOP("Texts", "День пребывания должен быть от 1 до %1");
inline constexpr std::string_view kTimeInvalid =
    TRIAGON_TR_NOOP("Texts", "Не указаны дата и время оценки");
// The database setting or --database: a file or a PostgreSQL connection string.
inline constexpr std::string_view kDatabaseBadUri =
    TRIAGON_TR_NOOP("Texts", "строка подключения не читается");
inline constexpr std::string_view kDatabaseNotAFileName = TRIAGON_TR_NOOP(
    "Texts",
    "это похоже на адрес сервера, а не на имя файла: сервер PostgreSQL указывают как "
    "postgresql://сервер/база, файл с таким именем — как ./имя");
inline constexpr std::string_view kDatabaseNothingNamed =
    TRIAGON_TR_NOOP("Texts", "пусто: укажите файл или сервер postgresql://сервер/база");
inline constexpr std::string_view kDatabaseNamedTwice =
    TRIAGON_TR_NOOP("Texts", "указан больше одного раза: оставьте один");
inline constexpr std::string_view kDatabasePassword = TRIAGON_TR_NOOP(
    "Texts",
    "пароль не указывают в строке подключения: libpq берёт его из ~/.pgpass или PGPASSWORD");
inline constexpr std::string_view kDatabaseNoName =
    TRIAGON_TR_NOOP("Texts", "в строке подключения нет имени базы: postgresql://сервер/база");
inline constexpr std::string_view kDatabaseBadParameter = TRIAGON_TR_NOOP(
    "Texts", "параметр «%1» строки подключения не поддерживается или его значение недопустимо");

// The CSV export: headings of the columns; a finding not measured is kNotMeasured.
inline constexpr std::string_view kCsvPatient = TRIAGON_TR_NOOP("Texts", "Пациент");
inline constexpr std::string_view kCsvDay = TRIAGON_TR_NOOP("Texts", "День");
inline constexpr std::string_view kCsvPointsOf = TRIAGON_TR_NOOP("Texts", "%1, баллы");
inline constexpr std::string_view kCsvWeightOf = TRIAGON_TR_NOOP("Texts", "%1, вес %");
inline constexpr std::string_view kCsvScaleFinding = "%1: %2";

// Saving the patient on the forms (File > Сохранить оценку): the dialog, the question before
// an assessment stored for that patient and day is replaced, and what is said afterwards.
inline constexpr std::string_view kSaveTitle = TRIAGON_TR_NOOP("Texts", "Сохранить оценку");
inline constexpr std::string_view kSaveLabelCaption = TRIAGON_TR_NOOP("Texts", "&Метка пациента:");
inline constexpr std::string_view kSaveLabelHint =
    TRIAGON_TR_NOOP("Texts", "номер койки или истории болезни, без имени");
inline constexpr std::string_view kSaveDayCaption = TRIAGON_TR_NOOP("Texts", "&День пребывания:");
inline constexpr std::string_view kSaveTimeCaption =
    TRIAGON_TR_NOOP("Texts", "Дата и &время оценки:");
inline constexpr std::string_view kSaveButton = TRIAGON_TR_NOOP("Texts", "Сохранить");
inline constexpr std::string_view kCancelButton = TRIAGON_TR_NOOP("Texts", "Отмена");
inline constexpr std::string_view kReplaceQuestion =
    TRIAGON_TR_NOOP("Texts", "Оценка пациента «%1» за день %2 уже сохранена (%3). Заменить её?");
inline constexpr std::string_view kSaveLostRace = TRIAGON_TR_NOOP(
    "Texts",
    "Оценка пациента «%1» за день %2 не сохранена: другая рабочая станция только что сохранила "
    "или изменила оценку этого дня. Откройте окно «Пациенты» и проверьте её.");
inline constexpr std::string_view kSaved =
    TRIAGON_TR_NOOP("Texts", "Оценка сохранена: «%1», день %2");
// The database setting, when it names no store the program can use: the settings file, why.
inline constexpr std::string_view kDatabaseSettingRefused =
    TRIAGON_TR_NOOP("Texts", "Настройка database в файле %1 не принята: %2");

// The patients window (File > Пациенты): the patients with their last assessment, one
// patient's assessments by day and their plot.
inline constexpr std::string_view kPatientsTitle = TRIAGON_TR_NOOP("Texts", "Пациенты");
inline constexpr std::string_view kPatientsCaption = TRIAGON_TR_NOOP("Texts", "&Пациенты:");
inline constexpr std::string_view kCourseCaption = TRIAGON_TR_NOOP("Texts", "&Оценки по дням:");
inline constexpr std::string_view kCourseOfCaption =
    TRIAGON_TR_NOOP("Texts", "&Оценки пациента «%1» по дням:");
inline constexpr std::string_view kPatientsName = TRIAGON_TR_NOOP("Texts", "Пациенты");
inline constexpr std::string_view kCourseName = TRIAGON_TR_NOOP("Texts", "Оценки по дням");
// The figures of the whole stay below the course, as screen readers name them.
inline constexpr std::string_view kStayName = TRIAGON_TR_NOOP("Texts", "За пребывание");
inline constexpr std::string_view kColumnPatient = TRIAGON_TR_NOOP("Texts", "Пациент");
inline constexpr std::string_view kColumnDay = TRIAGON_TR_NOOP("Texts", "День");
inline constexpr std::string_view kColumnLastTime = TRIAGON_TR_NOOP("Texts", "Последняя оценка");
inline constexpr std::string_view kColumnTime = TRIAGON_TR_NOOP("Texts", "Дата и время");
inline constexpr std::string_view kColumnApache = "APACHE III";
// The APACHE III points sum, and what it and the APACHE III column hold (their headings'
// tooltips).
inline constexpr std::string_view kColumnApachePoints = TRIAGON_TR_NOOP("Texts", "Сумма");
inline constexpr std::string_view kColumnApachePointsTip =
    TRIAGON_TR_NOOP("Texts", "Сумма баллов APACHE III, без веса диагноза");
inline constexpr std::string_view kColumnApacheTip =
    TRIAGON_TR_NOOP("Texts", "Итог APACHE III: сумма баллов × вес диагноза");
inline constexpr std::string_view kColumnMod = "MOD";
inline constexpr std::string_view kColumnModChange = TRIAGON_TR_NOOP("Texts", "Изменение MOD");
// The change of a total where the day it is measured from is stored, and where it is not.
inline constexpr std::string_view kModRise = "+%1";
inline constexpr std::string_view kNoModChange = "—";
// A rise marked, "%1" the rise ("+3"): in its cell, and what the mark means (its tooltip).
inline constexpr std::string_view kMarkedRise = "%1 ▲";
inline constexpr std::string_view kMarkedRiseTip = TRIAGON_TR_NOOP(
    "Texts", "%1 от первого дня: подъём на 2 балла и более, органная дисфункция (Sepsis-3)");
inline constexpr std::string_view kOpenButton = TRIAGON_TR_NOOP("Texts", "О&ткрыть");
inline constexpr std::string_view kDeleteAssessmentButton =
    TRIAGON_TR_NOOP("Texts", "&Удалить оценку");
inline constexpr std::string_view kDeletePatientButton =
    TRIAGON_TR_NOOP("Texts", "Удалить п&ациента");
inline constexpr std::string_view kExportPatientButton =
    TRIAGON_TR_NOOP("Texts", "&Экспорт пациента в CSV...");
inline constexpr std::string_view kExportAllButton =
    TRIAGON_TR_NOOP("Texts", "Экспорт &всех в CSV...");
inline constexpr std::string_view kCloseButton = TRIAGON_TR_NOOP("Texts", "Закрыть");
inline constexpr std::string_view kStoreShown = TRIAGON_TR_NOOP("Texts", "База оценок: %1");
inline constexpr std::string_view kNoAssessments = TRIAGON_TR_NOOP(
    "Texts", "Сохранённых оценок нет: сохраните оценку командой Файл > Сохранить оценку (Ctrl+S).");
inline constexpr std::string_view kOpenQuestion =
    TRIAGON_TR_NOOP("Texts", "Открыть сохранённую оценку? Введённые данные будут потеряны.");
inline constexpr std::string_view kOpened =
    TRIAGON_TR_NOOP("Texts", "Открыта оценка: «%1», день %2 (%3)");
inline constexpr std::string_view kAssessmentGone = TRIAGON_TR_NOOP(
    "Texts",
    "Оценки пациента «%1» за день %2 больше нет в базе: её удалили с другой рабочей станции.");
inline constexpr std::string_view kDeleteAssessmentQuestion = TRIAGON_TR_NOOP(
    "Texts", "Удалить оценку пациента «%1» за день %2 (%3)? Удалённую оценку не вернуть.");
inline constexpr std::string_view kDeletePatientQuestion = TRIAGON_TR_NOOP(
    "Texts", "Удалить пациента «%1» и все его оценки (%2)? Удалённые оценки не вернуть.");
// The plot of the scales' totals by day: its name and description for screen readers ("%1"
// the lines on the left scale, "%2" those on the right), its axes.
inline constexpr std::string_view kPlotName = TRIAGON_TR_NOOP("Texts", "График итогов по дням");
inline constexpr std::string_view kPlotDescription =
    TRIAGON_TR_NOOP("Texts",
                    "%1 по левой шкале и %2 по правой, по дням пребывания; те же итоги стоят в "
                    "таблице оценок по дням");
inline constexpr std::string_view kPlotDays = TRIAGON_TR_NOOP("Texts", "День пребывания");
// A day's point on the plot, its tooltip: "%1" the day, "%2" each scale's total ("MOD 3"), a
// points sum after its total ("APACHE III 9.6 (сумма баллов 8)").
inline constexpr std::string_view kPlotPointTip = TRIAGON_TR_NOOP("Texts", "День %1: %2");
inline constexpr std::string_view kPlotPointPoints = TRIAGON_TR_NOOP("Texts", "сумма баллов %1");
// In the plot's place where its module cannot be loaded: why.
inline constexpr std::string_view kPlotMissing = TRIAGON_TR_NOOP("Texts", "График недоступен: %1");
// The CSV export: the file dialog's title, filter and proposed names, and what is said.
inline constexpr std::string_view kExportTitle = TRIAGON_TR_NOOP("Texts", "Экспорт оценок в CSV");
inline constexpr std::string_view kExportFilter = "CSV (*.csv)";
inline constexpr std::string_view kExportPatientFile = TRIAGON_TR_NOOP("Texts", "оценки %1.csv");
inline constexpr std::string_view kExportAllFile = TRIAGON_TR_NOOP("Texts", "оценки.csv");
inline constexpr std::string_view kExportFailed =
    TRIAGON_TR_NOOP("Texts", "Файл %1 не записан: %2");
inline constexpr std::string_view kExported = TRIAGON_TR_NOOP("Texts", "Записан файл %1");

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
    "Triagon: the APACHE III, MOD (Multiple Organ Dysfunction) and SOFA (Sequential Organ "
    "Failure Assessment) severity-of-illness scores for intensive care, in Russian and English.";
inline constexpr std::string_view kUnexpectedArgument = "unexpected argument '%1'";
inline constexpr std::string_view kUnknownLanguage =
    "'%1' is not a language of the program (ru, en)";

// The organisation the application names as its settings key: it names the folders of the
// settings file (read only) and of the store of assessments.
inline constexpr std::string_view kOrganizationName = "Local AppWizard-Generated Applications";

}  // namespace triagon::res
