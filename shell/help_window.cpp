#include "shell/help_window.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QAction>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "forms/help_texts.h"
#include "platform/qt_text.h"

namespace triagon {
namespace {

constexpr char kGeometryKey[] = "help/geometry";

// A plain widget reaches screen readers as a pane inside a window ("filler" on the
// accessibility bus); the help window is a window of its own, announced as one with its title.
QAccessibleInterface* HelpWindowFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(HelpWindow::staticMetaObject.className())) {
    if (auto* window = qobject_cast<HelpWindow*>(object)) {
      return new QAccessibleWidget(window, QAccessible::Window);
    }
  }
  return nullptr;
}

}  // namespace

HelpWindow::HelpWindow(const PatientRecord* patient, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_patient(patient),
      m_browser(new QTextBrowser(this)),
      m_settle(new QTimer(this)) {
  m_settle->setSingleShot(true);
  m_settle->setInterval(kSettleMs);
  connect(m_settle, &QTimer::timeout, this, &HelpWindow::refresh);
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(HelpWindowFactory);
    return true;
  }();
  Q_UNUSED(factoryInstalled);
  setObjectName(QStringLiteral("helpWindow"));
  setWindowTitle(platform::Translated("Help", help::kHelpTitle));
  m_browser->setObjectName(QStringLiteral("helpBrowser"));
  // The pages are longer than the window: with its scroll bar always there, the page's width
  // does not change as a remade page shows it, and a page is laid out once, not again at the
  // narrower width.
  m_browser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_browser->setAccessibleName(platform::Translated("Help", help::kHelpTitle));
  // Links move within the pages; nothing is opened or fetched.
  m_browser->setOpenLinks(false);
  m_browser->setOpenExternalLinks(false);
  connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    if (url.scheme().isEmpty() && url.path().isEmpty()) {
      showAt(url.fragment());
    }
  });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_browser);
  // The keys reach the page at once: the arrows and Page keys scroll, Tab goes to the links.
  setFocusProxy(m_browser);
  auto* close = new QAction(this);
  close->setShortcut(QKeySequence(Qt::Key_Escape));
  connect(close, &QAction::triggered, this, &QWidget::close);
  addAction(close);
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::showAt(const QString& anchor) {
  m_page = help::PageOf(anchor).value_or(m_page);
  if (isVisible()) {
    refresh();
  } else {
    if (!m_placed) {
      m_placed = true;
      // Where the user left it, or two thirds of the screen; within the screen either way.
      if (!restoreGeometry(QSettings().value(kGeometryKey).toByteArray())) {
        const QScreen* screen =
            parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 800, 600);
        resize(area.width() * 2 / 3, area.height() * 2 / 3);
        move(area.center() - rect().center());
      }
    }
    show();  // makes the page
  }
  m_browser->scrollToAnchor(anchor);
  raise();
  activateWindow();
  m_browser->setFocus(Qt::OtherFocusReason);
}

void HelpWindow::follow() {
  if (isVisible()) {
    m_settle->start();
  }
}

void HelpWindow::refresh() {
  // Made now, for the patient as it is: a remake waiting for the changes to settle is not
  // needed any more.
  m_settle->stop();
  if (!isVisible()) {
    return;
  }
  QScrollBar* scroll = m_browser->verticalScrollBar();
  const int kept = scroll->value();
  m_browser->setHtml(help::PageHtml(m_page, *m_patient, m_units));
  // Laid out whole at once, not in steps while idle, so the scroll bar has its full range for
  // the place kept and an anchor near the end.
  QTextDocument* document = m_browser->document();
  document->documentLayout()->blockBoundingRect(document->lastBlock());
  scroll->setValue(kept);
}

void HelpWindow::setUnits(UnitSystem units) {
  if (units != m_units) {
    m_units = units;
    refresh();
  }
}

void HelpWindow::retranslate() {
  setWindowTitle(platform::Translated("Help", help::kHelpTitle));
  m_browser->setAccessibleName(platform::Translated("Help", help::kHelpTitle));
  refresh();
}

void HelpWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  refresh();
}

void HelpWindow::hideEvent(QHideEvent* event) {
  QSettings().setValue(kGeometryKey, saveGeometry());
  QWidget::hideEvent(event);
}

}  // namespace triagon
