// The main window, and the map of the program.
//
// Layers, each a library that links only those below it: model/ (the score's tables and
// arithmetic, no Qt), res/ (plain data: numbers, texts, menus, the templates that depend on
// nothing), report/ (the patient report as text, HTML and print-out, no widgets), store/ (the
// store of assessments, no widgets), platform/ (Qt facilities that know no scale: templates made
// into widgets by TemplateForm, placed by TemplateLayout, the wheel and focus policy, template
// dialogs as QDialogs, the command table, guidance), forms/ (the input forms and their
// interface to the frame, score_form.h: APACHE III in apache_form.cpp with its two grid dialogs
// on one GridDialog, MOD in mod_form.cpp; their templates, made from the model's tables, in
// form_templates.cpp; the help's texts), shell/ (the application, this window, the result bar,
// the About and outcome-table dialogs, the help window, the store's windows, and scales.h, the
// one table of what goes with each scale) and app/main.cpp (start-up). A form or dialog holds
// its controls as named members, bound once to the controls its template makes (a wrong key
// stops the program at once); the template numbers in res/resource.h are only those keys.
//
// The window carries the menu, a dockable toolbar and a status bar, and splits its client
// area into two fixed rows: the result bar (ResultBar) on top, a strip of
// SM_CYFULLSCREEN / 15 pixels or as high as its content needs where that is more (small
// screens, display scaling), and the input form of the active scale below. Every menu
// item, toolbar button and shortcut is a command of one CommandTable: a command with a
// handler is enabled, one without is greyed and its keys do nothing.
//
// The scales, each with its own form, are a list (scales.h): APACHE III (Ctrl+1), MOD (Ctrl+2)
// and SOFA (Ctrl+3) in the program; their toolbar buttons show which one is active. Each entry
// gives the scale's name, result-bar caption, outcome table and row finder, help page, commands
// with their texts, shortcut and toolbar image, and form maker; this window, its menus and
// toolbar, the result bar and the report loop over the list, and nothing else decides which of
// these goes with which scale. The first scale's form is made with the window, the others' when
// first shown, so they cost the start-up nothing. A form that is not shown keeps
// its inputs. The window owns the patient record (model/patient_record.h) and hands it to
// every form; data flows one way: each form writes its findings into the record, computes the
// total from the record alone and announces it (ScoreForm::totalChanged); the window passes
// the active form's totals to ResultBar::setScore and, on a switch, hands the bar the scale's
// table entry and the form's last total. The bedside commands (new patient, report to the
// clipboard or the printer, points beside each finding) go to every form made. The help window
// (help_window.h) is made when first asked for (F1, the Help menu) and follows the patient
// while it is open.
//
// The laboratory findings are shown, typed and reported in SI or conventional units (View >
// Единицы: СИ / традиционные, model/lab_units.h): the window holds the system and hands it to
// every form made and to the help window; the record stays in the scales' own units, so a
// switch changes no input and no total. The application remembers the choice (score_app.h).
//
// The store of assessments (store/assessment_store.h) is reached through AssessmentCommands
// (shell/assessment_commands.h), which the window makes: it answers File > Сохранить оценку
// (Ctrl+S, the save dialog in shell/save_assessment_dialog.h) and File > Пациенты (Ctrl+O, the
// patients window in shell/patients_window.h, its plot a module of its own in plot/, loaded
// with the window), and opens the store when one of them first needs it, never at start-up.
// An assessment opened there comes to the forms through showPatient.
//
// An APACHE III slider move, end to end: the TrackBar (platform/track_bar.cpp, a QSlider)
// signals valueChanged; ApacheForm::onSliderMoved (forms/apache_form.cpp) writes the finding
// into the record, shows its value text (FindingText, model/patient_record.h, in the units
// shown, through SetFieldText, forms/value_field.cpp) and calls recomputeTotal, which scores the
// record (ScoreApache, model/patient_record.cpp), shows each finding's points and emits
// totalChanged; the connection made in makeScaleForm (shell/main_window.cpp) takes the total,
// while its scale is active, to ResultBar::setScore (shell/result_bar.cpp), which writes it as
// FormatScore (model/number_text.h) does.
//
// A grid choice, end to end: the form's acid-base button opens AcidBaseDialog
// (forms/acid_base_dialog.cpp; made at its first use and kept, a GridDialog in
// forms/grid_dialog.cpp over TemplateDialog, platform/template_dialog.cpp); a double-click is
// found on the cells' rectangles by AcidBaseDialog::cellAt, Enter or Space on the focused cell
// by GridKeys (platform/grid_keys.cpp); either way GridDialog::choose keeps the cell and
// accepts. ApacheForm::chooseAcidBase reads the result by value (GridDialog::chosen: cell and
// points), writes the cell into the record, captions the button with the points and
// recomputes the total as above.
//
// The report (File > Копировать отчёт, Ctrl+Shift+C; File > Печать..., Ctrl+P):
// MainWindow::buildReport asks each form for its findings (ScoreForm::report: each row's value
// text and points), adds the scale's name and the outcome line of the form's last total from
// the scales' table, and report/patient_report.cpp writes it as text, HTML or on paper. For a
// patient opened or saved, a scale whose form was never made reports its part of the record
// through the scales' table (recordReport), so the report holds everything stored.
//
// Texts: numbered strings in res/string_table.cpp, menus and shortcuts in
// res/frame_resources.cpp, the plain templates' texts in res/dialogs.cpp, the forms' in
// forms/form_templates.cpp, every other text in res/texts.h and the help's in
// forms/help_texts.h, the fixed colours in res/colors.h; the texts of the score's own tables
// (labels, diagnoses, outcome lines) in model/, marked for translation (translations/).
//
// Names: Qt's style: classes without prefixes, member functions and handlers in camelCase and
// named for what they do (onSliderMoved, chooseAcidBase, showOutcomeTable), members m_name; the
// model keeps its own names (ScoreApache, FindingText), as do free functions (AskYesNo).
#pragma once

#include <QDateTime>
#include <QList>
#include <QMainWindow>
#include <QSplitter>
#include <QSplitterHandle>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/lab_units.h"
#include "model/patient_record.h"
#include "platform/command_table.h"
#include "report/patient_report.h"
#include "shell/scales.h"

class QLabel;
class QMenu;
class QStackedWidget;
class QPrinter;
class QToolBar;

namespace triagon {

class AssessmentCommands;
class ResultBar;
class ScoreForm;
class HelpWindow;

// A two-row splitter whose bar is drawn but cannot be dragged and shows no resize cursor.
class FixedSplitter : public QSplitter {
  Q_OBJECT

 public:
  explicit FixedSplitter(QWidget* parent = nullptr);

  // The pane in `row` (0 or 1); there is one column.
  QWidget* pane(int row, int column = 0) const;

 protected:
  QSplitterHandle* createHandle() override;
};

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  using FormMaker = std::function<QWidget*()>;

  // The window of `scales` (the program's, scales.h), a scale a place in that list:
  // `makeForms[scale]` makes the form of a scale (the program hands in each scale's own); the
  // frame takes it over. Without a maker the scale gets its template's controls with nothing
  // behind them.
  explicit MainWindow(std::vector<FormMaker> makeForms,
                      std::span<const ScaleDescription> scales = ProgramScales(),
                      QWidget* parent = nullptr);
  ~MainWindow() override;

  platform::CommandTable& commands() { return m_commands; }
  FixedSplitter* splitter() const { return m_splitter; }
  QToolBar* toolBar() const { return m_toolBar; }
  ResultBar* resultBar() const;

  // Height of the result bar's row, fixed at creation.
  int topPaneHeight() const { return m_topPaneHeight; }

  // The pane that holds the keyboard focus, or -1.
  int activePane() const;

  // Shows the form of `scale` in the lower pane, made on its first showing; the result bar
  // then shows the scale's name, its form's total and its outcome table.
  void selectScale(int scale);
  int activeScale() const { return m_activeScale; }
  // The scales shown, in the order of their toolbar buttons.
  int scaleCount() const { return static_cast<int>(m_scales.size()); }
  const ScaleDescription& scale(int scale) const {
    return m_scales[static_cast<std::size_t>(scale)];
  }
  // The form of `scale`, or null until it is first shown.
  QWidget* scaleForm(int scale) const;

  // The forms of the lower pane, in the order they were made.
  QList<ScoreForm*> scoreForms() const;

  // The patient on screen: every form shows and writes its scale's part.
  const PatientRecord& patient() const { return m_patient; }
  // Shows `record` on every form, as the patient on screen, and says so (patientShown).
  void showPatient(const PatientRecord& record);
  // The patient on screen, as it stands, is kept in the store (just saved or opened): until a
  // finding changes, dropping it loses nothing and is not asked about; until a new patient, the
  // report holds every scale's part of it.
  void keepPatient() {
    m_keptPatient = m_patient;
    m_patientStored = true;
  }
  // Whether the inputs on the forms may be dropped: true at once where every form is at its
  // start or the patient is kept as it stands, else the answer to `question`, Нет being the
  // default.
  bool mayDropInputs(std::string_view question);

  // The save and patients commands, with the store they use.
  AssessmentCommands* assessments() const { return m_assessments; }
  // The clock's time now: the system's, or the one a test set.
  QDateTime now() const { return m_clock(); }

  // The report of the patient on the forms, made at the clock's time (the system's by
  // default; tests set a fixed one): every form made, and for a patient opened or saved, every
  // scale's part of the record, its form made or not.
  PatientReport buildReport() const;
  void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

  // What is being typed in a box of a form counts, as leaving the box would make it count:
  // the commands that read the inputs call it first.
  void commitTyping();
  // New patient: every form back to its start, after asking when one holds input.
  void newPatient();
  // The report on the clipboard, as plain text and as an HTML table.
  void copyReport();
  // The print dialog, then the report on the printer chosen there.
  void printWithDialog();
  // The report on `printer`; where that fails, a message names the file or printer and the
  // reason.
  void printReport(QPrinter* printer);
  // The help window at `anchor` (help_content.h), made on the first call.
  void showHelp(const QString& anchor);
  // F1: the help at the finding that has the focus, or else the one under the pointer, or
  // else at the active scale's page.
  void showContextHelp();
  // The help window, or null until it is first asked for.
  HelpWindow* helpWindow() const { return m_help; }

  // The system of units of the laboratory findings on every form, in the report and in the
  // help; SI at first. A switch first takes what is being typed, in the units it was typed in.
  UnitSystem units() const { return m_units; }
  void setUnits(UnitSystem units);

  // Every text of the frame, its forms and the help window set again in the language now
  // shown (shell/language.h); no input, total or open window changes.
  void retranslate();

 signals:
  // Another patient stands on the forms: a new one, or an assessment opened.
  void patientShown();
  // The system of units was switched.
  void unitsChanged(UnitSystem units);

 protected:
  // Exit, the close box: asked first, as before a new patient, when a form holds input.
  void closeEvent(QCloseEvent* event) override;

 private:
  void createPanes();
  void makeScaleForm(int scale);
  void createToolBar();
  void createStatusBar();
  void createMenus();
  // The menus' titles and their commands' texts in the language shown.
  void setMenuTexts();
  void activatePane(int row);
  void createBedsideCommands();
  void createHelpCommands();

  const std::vector<ScaleDescription> m_scales;
  platform::CommandTable m_commands;
  PatientRecord m_patient = StartPatientRecord();
  std::optional<PatientRecord> m_keptPatient;
  // The patient on the forms was stored, or shown from a record: the report holds every scale,
  // also one whose form was never made. A new patient reports only the forms made.
  bool m_patientStored = false;
  AssessmentCommands* m_assessments = nullptr;
  std::vector<FormMaker> m_makeForms;
  std::vector<QWidget*> m_scaleForms;
  int m_activeScale = 0;
  UnitSystem m_units = UnitSystem::Si;
  FixedSplitter* m_splitter = nullptr;
  QStackedWidget* m_formStack = nullptr;
  QToolBar* m_toolBar = nullptr;
  QLabel* m_idleMessage = nullptr;
  // The menu bar's menus, in the order of the menu resource.
  QList<QMenu*> m_menus;
  HelpWindow* m_help = nullptr;
  int m_topPaneHeight = 0;
  std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTime(); };
};

// SM_CYFULLSCREEN / 15 for the screen of `widget`: the available height less a title bar,
// divided by 15 and truncated.
int ResultBarHeight(const QWidget* widget);
// The same for a given full-screen height.
int ResultBarHeight(int fullScreenHeight);

}  // namespace triagon
