#include "shell/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "forms/score_form.h"
#include "platform/form_view.h"
#include "platform/guidance.h"
#include "platform/menu_keys.h"
#include "platform/qt_text.h"
#include "platform/template_dialog.h"
#include "res/frame_resources.h"
#include "res/images.h"
#include "res/resource.h"
#include "res/string_table.h"
#include "res/texts.h"
#include "shell/assessment_commands.h"
#include "shell/help_window.h"
#include "shell/message_boxes.h"
#include "shell/result_bar.h"
#include "shell/scales.h"

namespace triagon {
namespace {

// A command's prompt and tooltip, from the string table, in the language shown: the string is
// translated whole, then split.
platform::CommandTable::Texts CommandTexts(std::span<const ScaleDescription> scales, int command) {
  const std::string_view scaleText = ScaleCommandText(scales, command);
  const QString text =
      platform::Translated("Strings", scaleText.empty() ? res::LoadString(command) : scaleText);
  const qsizetype newline = text.indexOf(QLatin1Char('\n'));
  return {text.left(newline), newline < 0 ? QString() : text.mid(newline + 1)};
}

class FixedSplitterHandle : public QSplitterHandle {
 public:
  FixedSplitterHandle(Qt::Orientation orientation, QSplitter* parent)
      : QSplitterHandle(orientation, parent) {
    setCursor(Qt::ArrowCursor);
  }

 protected:
  void mousePressEvent(QMouseEvent*) override {}
  void mouseMoveEvent(QMouseEvent*) override {}
  void mouseReleaseEvent(QMouseEvent*) override {}
};

// A screen reader reads the status bar by its name, which Qt takes from the bar's message
// alone, empty while the pane beneath shows: the name is what the bar shows.
void NameStatusBar(QStatusBar* bar, const QLabel* pane) {
  const QString message = bar->currentMessage();
  bar->setAccessibleName(message.isEmpty() ? pane->text() : message);
}

// The message pane's own text: the guidance of `focus` where it lies in `window`, else the
// idle text.
void ShowFocusGuidance(QStatusBar* bar, QLabel* pane, const QWidget* window, const QWidget* focus) {
  const QString guidance =
      focus != nullptr && window->isAncestorOf(focus) ? platform::GuidanceAt(focus) : QString();
  pane->setText(guidance.isEmpty()
                    ? platform::Translated("Strings", res::LoadString(res::AFX_IDS_IDLEMESSAGE))
                    : guidance);
  NameStatusBar(bar, pane);
}

}  // namespace

FixedSplitter::FixedSplitter(QWidget* parent) : QSplitter(Qt::Vertical, parent) {
  setChildrenCollapsible(false);
}

QWidget* FixedSplitter::pane(int row, int column) const {
  return column == 0 && row >= 0 && row < count() ? widget(row) : nullptr;
}

QSplitterHandle* FixedSplitter::createHandle() {
  return new FixedSplitterHandle(orientation(), this);
}

int ResultBarHeight(const QWidget* widget) {
  const QScreen* screen = widget->screen();
  if (screen == nullptr) {
    screen = QGuiApplication::primaryScreen();
  }
  const int available = screen != nullptr ? screen->availableGeometry().height() : 0;
  return ResultBarHeight(available - widget->style()->pixelMetric(QStyle::PM_TitleBarHeight));
}

int ResultBarHeight(int fullScreenHeight) {
  // The screen value taken as a 16-bit number, times the double nearest 1/15, truncated:
  // the integer quotient by 15 for every value from 0 to 32767.
  const auto cy = static_cast<std::int16_t>(fullScreenHeight);
  return static_cast<int>(cy * (1.0 / 15));
}

MainWindow::MainWindow(std::vector<FormMaker> makeForms, std::span<const ScaleDescription> scales,
                       QWidget* parent)
    : QMainWindow(parent),
      m_scales(scales.begin(), scales.end()),
      m_commands([this](int command) { return CommandTexts(m_scales, command); }),
      m_makeForms(std::move(makeForms)),
      m_scaleForms(m_scales.size(), nullptr) {
  m_makeForms.resize(m_scales.size());
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(platform::Translated("Strings", res::LoadString(res::IDR_MAINFRAME)));
  setContextMenuPolicy(Qt::NoContextMenu);

  // Commands the frame answers; the application adds its own (About, Exit).
  for (int scale = 0; scale < scaleCount(); ++scale) {
    m_commands.action(this->scale(scale).command)->setCheckable(true);
    m_commands.setHandler(this->scale(scale).command, [this, scale] { selectScale(scale); });
  }
  m_commands.setHandler(res::ID_NEXT_PANE, [this] { activatePane(activePane() == 0 ? 1 : 0); });
  m_commands.setHandler(res::ID_PREV_PANE, [this] { activatePane(activePane() == 0 ? 1 : 0); });

  createPanes();
  createBedsideCommands();
  createHelpCommands();
  m_assessments = new AssessmentCommands(this);
  createToolBar();
  createStatusBar();
  createMenus();
  m_commands.action(scale(m_activeScale).command)->setChecked(true);
}

void MainWindow::createPanes() {
  m_splitter = new FixedSplitter(this);
  m_splitter->setObjectName(QStringLiteral("splitter"));
  auto* result = new ResultBar;
  // A fifteenth of the screen, or what the bar's content needs where that is more (small
  // screens, display scaling), for the width of the maximised window.
  const QScreen* screen =
      this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
  const QSize content =
      result->contentSize(screen != nullptr ? screen->availableGeometry().width() : 0);
  m_topPaneHeight = std::max(ResultBarHeight(this), content.height());
  result->setMinimumWidth(content.width());
  result->setFixedHeight(m_topPaneHeight);
  m_splitter->addWidget(result);
  m_formStack = new QStackedWidget;
  m_formStack->setObjectName(QStringLiteral("scaleForms"));
  m_splitter->addWidget(m_formStack);
  makeScaleForm(0);  // the other scales' forms are made when first shown
  m_splitter->setStretchFactor(0, 0);
  m_splitter->setStretchFactor(1, 1);
  setCentralWidget(m_splitter);
  activatePane(1);  // the form below is the active view and holds the focus
}

MainWindow::~MainWindow() {
  platform::SetGuidanceListener(nullptr);
  // The window's own parts go first: a value being typed that the closing takes (its field
  // losing the focus) must not announce its total to a window half gone.
  for (ScoreForm* form : scoreForms()) {
    disconnect(form, nullptr, this, nullptr);
  }
}

void MainWindow::makeScaleForm(int scale) {
  const auto at = static_cast<std::size_t>(scale);
  QWidget* form = m_makeForms[at] ? m_makeForms[at]() : nullptr;
  if (form == nullptr) {
    auto* empty = new platform::FormView(this->scale(scale).formTemplate());
    empty->setFocusPolicy(Qt::StrongFocus);
    form = empty;
  }
  m_scaleForms[at] = form;
  m_formStack->addWidget(form);
  // The form shows and writes the patient on screen, and announces its totals; the result bar
  // shows them while its scale is active, from the form's first one on.
  if (auto* scoreForm = qobject_cast<ScoreForm*>(form)) {
    scoreForm->setUnits(m_units);
    scoreForm->setPatient(&m_patient);
    connect(scoreForm, &ScoreForm::totalChanged, this, [this, scale, scoreForm](float total) {
      if (scale == m_activeScale) {
        resultBar()->setScore(total, scoreForm->totalExplained());
      }
      if (m_help != nullptr) {
        m_help->follow();
      }
    });
    // A finding another scale reads, written here, changes what that scale's form shows.
    connect(scoreForm, &ScoreForm::sharedFindingWritten, this, [this, form] {
      for (QWidget* other : m_scaleForms) {
        if (other != form && other != nullptr) {
          // Each form made is a ScoreForm, or the pane of a template where a test made none.
          if (auto* otherForm = qobject_cast<ScoreForm*>(other)) {
            otherForm->setStale();
          }
        }
      }
    });
    // The form announced its first total when it was made, before this connection.
    if (scale == m_activeScale) {
      resultBar()->setScore(scoreForm->total(), scoreForm->totalExplained());
    }
  }
  // A form made later shows its points as the others do.
  if (auto* scoreForm = qobject_cast<ScoreForm*>(form);
      scoreForm != nullptr && m_commands.hasHandler(res::ID_VIEW_POINTS)) {
    scoreForm->setPointsVisible(m_commands.action(res::ID_VIEW_POINTS)->isChecked());
  }
}

QWidget* MainWindow::scaleForm(int scale) const {
  return scale >= 0 && scale < scaleCount() ? m_scaleForms[static_cast<std::size_t>(scale)]
                                            : nullptr;
}

void MainWindow::selectScale(int scale) {
  if (scale < 0 || scale >= scaleCount()) {
    return;
  }
  const bool focusBelow = activePane() != 0;
  if (m_scaleForms[static_cast<std::size_t>(scale)] == nullptr) {
    makeScaleForm(scale);
  }
  m_activeScale = scale;
  m_formStack->setCurrentWidget(m_scaleForms[static_cast<std::size_t>(scale)]);
  for (int s = 0; s < scaleCount(); ++s) {
    m_commands.action(this->scale(s).command)->setChecked(s == scale);
  }
  ResultBar* bar = resultBar();
  bar->setScale(this->scale(scale));
  const auto* form = qobject_cast<ScoreForm*>(m_scaleForms[static_cast<std::size_t>(scale)]);
  if (form != nullptr) {
    bar->setScore(form->total(), form->totalExplained());
  } else {
    bar->setScore(0.0f);
  }
  if (focusBelow) {
    activatePane(1);
  }
}

void MainWindow::createToolBar() {
  m_toolBar = new QToolBar(this);
  m_toolBar->setObjectName(QStringLiteral("toolBar"));
  m_toolBar->setMovable(true);
  m_toolBar->setFloatable(true);
  m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
  m_toolBar->setIconSize(QSize(res::kToolbarImageWidth, res::kToolbarImageHeight));
  const QPixmap strip(res::ToolbarBitmap());
  const auto addButton = [this, &strip](int command, int image) {
    QAction* action = m_commands.action(command);
    action->setIcon(QIcon(strip.copy(image * res::kToolbarImageWidth, 0, res::kToolbarImageWidth,
                                     res::kToolbarImageHeight)));
    m_toolBar->addAction(action);
  };
  // A button for each scale, then the frame's own.
  for (const ScaleDescription& scale : m_scales) {
    addButton(scale.command, scale.toolbarImage);
  }
  for (const res::ToolbarItem& item : res::MainToolbar()) {
    if (item.command == 0) {
      m_toolBar->addSeparator();
    } else {
      addButton(item.command, item.image);
    }
  }
  addToolBar(Qt::TopToolBarArea, m_toolBar);
  // The button Qt shows where the toolbar is too short for its buttons, named for screen
  // readers as the others are.
  if (auto* more = m_toolBar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
    more->setAccessibleName(platform::Translated("Texts", res::kToolbarMore));
  }

  QAction* toggle = m_commands.action(res::ID_VIEW_TOOLBAR);
  toggle->setCheckable(true);
  m_commands.setHandler(res::ID_VIEW_TOOLBAR,
                        [this] { m_toolBar->setVisible(m_toolBar->isHidden()); });
  connect(m_toolBar, &QToolBar::visibilityChanged, toggle,
          [this, toggle] { toggle->setChecked(!m_toolBar->isHidden()); });
  toggle->setChecked(true);
}

void MainWindow::createStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("statusBar"));
  // The message pane: the idle text, covered by a command's prompt while one is shown.
  m_idleMessage =
      new QLabel(platform::Translated("Strings", res::LoadString(res::AFX_IDS_IDLEMESSAGE)));
  m_idleMessage->setObjectName(QStringLiteral("idleMessage"));
  // A long guidance is cut at the pane's end; it never widens the window.
  m_idleMessage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  bar->addWidget(m_idleMessage, 1);
  // While a finding holds the focus, the pane gives its guidance in place of the idle text; a
  // prompt, a refusal's note or a control's tip under the pointer covers it as they cover the
  // idle text.
  // The focus also moves while the frame is taken down: the connection lives with the pane and
  // asks the frame only as the widget it still is then.
  QLabel* idle = m_idleMessage;
  const QWidget* window = this;
  connect(qApp, &QApplication::focusChanged, idle, [bar, idle, window](QWidget*, QWidget* now) {
    ShowFocusGuidance(bar, idle, window, now);
  });
  // A finding's guidance that changes while it holds the focus (a value another form offers
  // taken, or replaced) is shown anew.
  platform::SetGuidanceListener([bar, idle, window](const QWidget* widget) {
    const QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && (focus == widget || widget->isAncestorOf(focus))) {
      ShowFocusGuidance(bar, idle, window, focus);
    }
  });
  connect(bar, &QStatusBar::messageChanged, idle, [bar, idle] { NameStatusBar(bar, idle); });
  NameStatusBar(bar, idle);
  for (const int indicator :
       {res::ID_INDICATOR_CAPS, res::ID_INDICATOR_NUM, res::ID_INDICATOR_SCRL}) {
    auto* pane = new QLabel(platform::Translated("Strings", res::LoadString(indicator)));
    pane->setObjectName(QStringLiteral("indicator%1").arg(indicator));
    pane->setFrameShape(QFrame::Panel);
    pane->setFrameShadow(QFrame::Sunken);
    // Qt does not report the lock keys' state, so the indicators stay greyed.
    pane->setEnabled(false);
    bar->addPermanentWidget(pane);
  }

  QAction* toggle = m_commands.action(res::ID_VIEW_STATUS_BAR);
  toggle->setCheckable(true);
  toggle->setChecked(true);
  m_commands.setHandler(res::ID_VIEW_STATUS_BAR, [this, toggle] {
    statusBar()->setVisible(statusBar()->isHidden());
    toggle->setChecked(!statusBar()->isHidden());
  });
}

void MainWindow::createMenus() {
  for (const res::MenuPopup& popup : res::MainMenu()) {
    QMenu* menu = menuBar()->addMenu(QString());
    m_menus.append(menu);
    for (const res::MenuItem& item : popup.items) {
      if (item.command == 0) {
        menu->addSeparator();
        continue;
      }
      menu->addAction(m_commands.action(item.command));
      // The help at each scale's page follows the help at the finding in focus.
      if (item.command == res::ID_HELP) {
        for (const ScaleDescription& scale : m_scales) {
          menu->addAction(m_commands.action(scale.helpCommand));
        }
      }
    }
  }
  setMenuTexts();
  platform::InstallMenuKeys(menuBar());
  QHash<int, QList<QKeySequence>> keys;
  for (const res::Accelerator& accelerator : res::MainAccelerators()) {
    keys[accelerator.command].append(QKeySequence::fromString(platform::ToQString(accelerator.keys),
                                                              QKeySequence::PortableText));
  }
  for (const ScaleDescription& scale : m_scales) {
    keys[scale.command].append(
        QKeySequence::fromString(platform::ToQString(scale.shortcut), QKeySequence::PortableText));
  }
  for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
    QAction* action = m_commands.action(it.key());
    action->setShortcuts(it.value());
    addAction(action);
  }
}

void MainWindow::setMenuTexts() {
  qsizetype n = 0;
  for (const res::MenuPopup& popup : res::MainMenu()) {
    m_menus.at(n++)->setTitle(platform::Translated("Menus", popup.text));
    for (const res::MenuItem& item : popup.items) {
      if (item.command != 0) {
        m_commands.action(item.command)->setText(platform::Translated("Menus", item.text));
      }
    }
  }
  for (const ScaleDescription& scale : m_scales) {
    m_commands.action(scale.helpCommand)
        ->setText(platform::Translated("Menus", scale.helpMenuText));
  }
}

void MainWindow::retranslate() {
  commitTyping();
  setWindowTitle(platform::Translated("Strings", res::LoadString(res::IDR_MAINFRAME)));
  setMenuTexts();
  m_commands.retranslate();
  if (auto* more = m_toolBar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
    more->setAccessibleName(platform::Translated("Texts", res::kToolbarMore));
  }
  resultBar()->form()->retranslate();
  for (ScoreForm* form : scoreForms()) {
    form->retranslate();
  }
  // The message pane: the guidance of the finding in focus, written anew, or the idle text.
  ShowFocusGuidance(statusBar(), m_idleMessage, this, QApplication::focusWidget());
  resultBar()->setScale(scale(m_activeScale));
  if (m_help != nullptr) {
    m_help->retranslate();
  }
}

void MainWindow::createBedsideCommands() {
  m_commands.setHandler(res::ID_NEW_PATIENT, [this] { newPatient(); });
  m_commands.setHandler(res::ID_COPY_REPORT, [this] { copyReport(); });
  m_commands.setHandler(res::ID_FILE_PRINT, [this] { printWithDialog(); });
  QAction* points = m_commands.action(res::ID_VIEW_POINTS);
  points->setCheckable(true);
  points->setChecked(true);
  m_commands.setHandler(res::ID_VIEW_POINTS, [this, points] {
    for (ScoreForm* form : scoreForms()) {
      form->setPointsVisible(points->isChecked());
    }
  });
  QAction* units = m_commands.action(res::ID_VIEW_UNITS);
  units->setCheckable(true);
  m_commands.setHandler(res::ID_VIEW_UNITS, [this, units] {
    setUnits(units->isChecked() ? UnitSystem::Conventional : UnitSystem::Si);
  });
}

void MainWindow::setUnits(UnitSystem units) {
  m_commands.action(res::ID_VIEW_UNITS)->setChecked(units == UnitSystem::Conventional);
  if (units == m_units) {
    return;
  }
  // A refusal's note names the limits in the units it was typed in: it goes before the switch.
  // One that what is being typed meets at the switch stays, as it was typed in those units.
  platform::TakeBackRefusal(this);
  commitTyping();
  m_units = units;
  for (ScoreForm* form : scoreForms()) {
    form->setUnits(units);
  }
  if (m_help != nullptr) {
    m_help->setUnits(units);
  }
  // The guidance of the finding in focus names its unit: the status bar shows it anew.
  ShowFocusGuidance(statusBar(), m_idleMessage, this, QApplication::focusWidget());
  emit unitsChanged(units);
}

void MainWindow::createHelpCommands() {
  m_commands.setHandler(res::ID_HELP, [this] { showContextHelp(); });
  for (const ScaleDescription& scale : m_scales) {
    m_commands.setHandler(scale.helpCommand,
                          [this, &scale] { showHelp(help::PageAnchor(scale.helpPage)); });
  }
}

void MainWindow::showHelp(const QString& anchor) {
  if (m_help == nullptr) {
    m_help = new HelpWindow(&m_patient, this);
    m_help->setUnits(m_units);
    // F1 in the help window too; there it leaves the page as it is.
    m_help->addAction(m_commands.action(res::ID_HELP));
  }
  m_help->showAt(anchor);
}

void MainWindow::showContextHelp() {
  const QWidget* focus = QApplication::focusWidget();
  if (m_help != nullptr && focus != nullptr && m_help->isAncestorOf(focus)) {
    return;
  }
  QString anchor =
      focus != nullptr && isAncestorOf(focus) ? platform::HelpAnchorOf(focus) : QString();
  if (anchor.isEmpty()) {
    const QWidget* hovered = QApplication::widgetAt(QCursor::pos());
    anchor =
        hovered != nullptr && isAncestorOf(hovered) ? platform::HelpAnchorOf(hovered) : QString();
  }
  if (anchor.isEmpty()) {
    anchor = help::PageAnchor(scale(m_activeScale).helpPage);
  }
  showHelp(anchor);
}

QList<ScoreForm*> MainWindow::scoreForms() const {
  QList<ScoreForm*> forms;
  for (QWidget* made : m_scaleForms) {
    if (auto* form = qobject_cast<ScoreForm*>(made)) {
      forms << form;
    }
  }
  return forms;
}

void MainWindow::commitTyping() {
  // An editable box keeps the focus itself and hands the keys to its line.
  QWidget* focus = QApplication::focusWidget();
  auto* combo = qobject_cast<QComboBox*>(focus);
  auto* edit = combo != nullptr ? combo->lineEdit() : qobject_cast<QLineEdit*>(focus);
  if (edit != nullptr && isAncestorOf(edit) && !edit->isReadOnly()) {
    emit edit->editingFinished();
  }
}

bool MainWindow::mayDropInputs(std::string_view question) {
  commitTyping();
  const QList<ScoreForm*> forms = scoreForms();
  if (m_patient == StartPatientRecord() &&
      std::all_of(forms.cbegin(), forms.cend(),
                  [](const ScoreForm* form) { return form->isAtStart(); })) {
    return true;
  }
  if (m_keptPatient == m_patient) {
    return true;
  }
  return AskYesNo(this, platform::Translated("Texts", question));
}

void MainWindow::newPatient() {
  if (!mayDropInputs(res::kNewPatientQuestion)) {
    return;
  }
  showPatient(StartPatientRecord());
}

void MainWindow::showPatient(const PatientRecord& record) {
  m_patient = record;
  m_patientStored = record != StartPatientRecord();
  for (ScoreForm* form : scoreForms()) {
    form->showPatient();
  }
  emit patientShown();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!mayDropInputs(res::kExitQuestion)) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

PatientReport MainWindow::buildReport() const {
  PatientReport report;
  report.time = m_clock();
  for (std::size_t scale = 0; scale < m_scales.size(); ++scale) {
    const ScaleDescription& description = m_scales[scale];
    ReportSection section;
    float total = 0;
    if (auto* form = qobject_cast<ScoreForm*>(m_scaleForms[scale])) {
      form->refreshIfStale();
      section = form->report();
      total = form->total();
    } else if (m_scaleForms[scale] == nullptr && m_patientStored &&
               description.recordReport != nullptr) {
      // A stored patient's part of a scale never shown: as it stands in the record.
      section = description.recordReport(m_patient, m_units);
      total = description.recordTotal(m_patient);
    }
    if (section.rows.isEmpty()) {
      continue;  // a scale with nothing to report
    }
    section.scale = platform::Translated("Texts", description.name);
    const int row = description.hasOutcomeTable() ? description.outcomeRowOf(total) : -1;
    if (row >= 0) {
      section.outcome = description.outcomeLines()[row].simplified();
      section.outcomeSource = platform::Translated("Help", description.outcomeSource);
    }
    report.sections << section;
  }
  return report;
}

void MainWindow::copyReport() {
  commitTyping();
  const PatientReport report = buildReport();
  auto* data = new QMimeData;
  data->setText(ReportText(report));
  data->setHtml(ReportHtml(report));
  QGuiApplication::clipboard()->setMimeData(data);
}

void MainWindow::printWithDialog() {
  commitTyping();
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  platform::PrepareModalWindow(&dialog);
  dialog.setWindowTitle(platform::Translated("Texts", res::kPrintTitle));
  if (dialog.exec() == QDialog::Accepted) {
    printReport(&printer);
  }
}

void MainWindow::printReport(QPrinter* printer) {
  QString reason;
  if (triagon::PrintReport(buildReport(), printer, &reason)) {
    return;
  }
  const bool toFile =
      printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty();
  ShowWarning(this, toFile ? platform::Translated("Texts", res::kPrintToFileFailed)
                                 .arg(QDir::toNativeSeparators(printer->outputFileName()), reason)
                           : platform::Translated("Texts", res::kPrintToPrinterFailed)
                                 .arg(printer->printerName(), reason));
}

ResultBar* MainWindow::resultBar() const {
  return qobject_cast<ResultBar*>(m_splitter->pane(0, 0));
}

int MainWindow::activePane() const {
  const QWidget* focus = QApplication::focusWidget();
  for (int row = 0; row < m_splitter->count(); ++row) {
    const QWidget* pane = m_splitter->pane(row);
    if (focus != nullptr && (focus == pane || pane->isAncestorOf(focus))) {
      return row;
    }
  }
  return -1;
}

void MainWindow::activatePane(int row) {
  QWidget* pane = m_splitter->pane(row);
  if (pane == nullptr) {
    return;
  }
  // The pane's first tab stop, or the pane itself. A form made later joins the window's
  // focus chain at its end, so the whole chain is searched.
  QWidget* target = pane;
  for (QWidget* w = pane->nextInFocusChain(); w != pane; w = w->nextInFocusChain()) {
    if (pane->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) != 0 && w->isVisibleTo(pane) &&
        w->isEnabled()) {
      target = w;
      break;
    }
  }
  target->setFocus(Qt::OtherFocusReason);
}

}  // namespace triagon
