/*
 * Builds the main window: a splitter holding the result bar above the input form, with a toolbar,
 * a status bar and a menu around it. Toolbar, menu and shortcuts draw their actions from
 * m_commands by command number, so each creation step adds its part (icon, text, keys) to what the
 * table holds. A total goes from the form's signal straight to the result bar. Which pane is
 * active is not stored but read from the keyboard focus.
 */
#include "shell/main_frame.h"

#include <QApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <cstdint>

#include "platform/form_view.h"
#include "platform/qt_text.h"
#include "res/frame_resources.h"
#include "res/images.h"
#include "res/resource.h"
#include "res/string_table.h"
#include "shell/result_view.h"
#include "shell/score_form.h"

namespace triagon {
namespace {

// Swallows the mouse events with which QSplitterHandle would drag the bar, and replaces its resize
// cursor with the arrow. Painting is left to the base class, so the bar still shows.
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

}  // namespace

CFixedSplitterWnd::CFixedSplitterWnd(QWidget* parent) : QSplitter(Qt::Vertical, parent) {
  setChildrenCollapsible(false);
}

// Null for a row or column that does not exist; ActivatePane relies on this to ignore a bad row.
QWidget* CFixedSplitterWnd::GetPane(int row, int column) const {
  return column == 0 && row >= 0 && row < count() ? widget(row) : nullptr;
}

// QSplitter calls this as widgets are added, so the panes must be added after construction for the
// override to be the one used.
QSplitterHandle* CFixedSplitterWnd::createHandle() {
  return new FixedSplitterHandle(orientation(), this);
}

int ResultBarHeight(const QWidget* widget) {
  const QScreen* screen = widget->screen();
  if (screen == nullptr) {
    screen = QGuiApplication::primaryScreen();
  }
  const int available = screen != nullptr ? screen->availableGeometry().height() : 0;
  const int fullScreen = available - widget->style()->pixelMetric(QStyle::PM_TitleBarHeight);
  // The screen value taken as a 16-bit number, times the double nearest 1/15, truncated:
  // the integer quotient by 15 for every value from 0 to 32767.
  const auto cy = static_cast<std::int16_t>(fullScreen);
  // For example, 1040 available pixels less a title bar of 30 give 1010, and 1010 / 15 = 67.33 is
  // cut to 67.
  return static_cast<int>(cy * (1.0 / 15));
}

CMainFrame::CMainFrame(QWidget* lowerPane, QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("mainFrame"));
  setWindowTitle(platform::ToQString(res::LoadString(res::IDR_MAINFRAME)));
  setContextMenuPolicy(Qt::NoContextMenu);

  // Commands the frame answers; the application adds its own (About, Exit).
  m_commands.setHandler(res::ID_APACHE3, [] {});
  // An empty handler, as for the command above, still counts as a handler: the command stays
  // enabled, though choosing it does nothing here.
  m_commands.setHandler(res::ID_MOD, [] {});
  // With two panes, next and previous are the same switch. When neither holds the focus,
  // activePane() is -1 and the upper pane is chosen.
  m_commands.setHandler(res::ID_NEXT_PANE, [this] { ActivatePane(activePane() == 0 ? 1 : 0); });
  m_commands.setHandler(res::ID_PREV_PANE, [this] { ActivatePane(activePane() == 0 ? 1 : 0); });

  // The panes come first: SendInitialUpdate at the end walks m_wndSplitter, which is created here.
  OnCreateClient(lowerPane);
  CreateToolBar();
  CreateStatusBar();
  CreateMenuAndAccelerators();
  SendInitialUpdate();  // the second: the frame is complete
}

// Reaches the panes that are FormViews. The lower one has already had its first call in
// OnCreateClient, so its OnInitialUpdate must bear being run twice.
void CMainFrame::SendInitialUpdate() {
  for (int row = 0; row < m_wndSplitter->count(); ++row) {
    if (auto* view = qobject_cast<platform::FormView*>(m_wndSplitter->GetPane(row))) {
      view->OnInitialUpdate();
    }
  }
}

void CMainFrame::OnCreateClient(QWidget* lowerPane) {
  m_wndSplitter = new CFixedSplitterWnd(this);
  m_wndSplitter->setObjectName(QStringLiteral("splitter"));
  auto* result = new CResultView;
  m_topPaneHeight = ResultBarHeight(this);
  result->setFixedHeight(m_topPaneHeight);
  m_wndSplitter->addWidget(result);
  result->OnInitialUpdate();
  if (lowerPane == nullptr) {
    auto* empty = new platform::FormView(res::GetDialogTemplate(res::IDD_SCALE_FORM));
    empty->setFocusPolicy(Qt::StrongFocus);
    lowerPane = empty;
  }
  m_wndSplitter->addWidget(lowerPane);
  // The form announces its totals; the result bar shows them, from the form's first one on.
  if (auto* form = qobject_cast<CScoreForm*>(lowerPane)) {
    connect(form, &CScoreForm::totalChanged, result, &CResultView::SetScore);
  }
  // Must follow the connection above: a total announced during this update would otherwise not
  // reach the result bar.
  if (auto* view = qobject_cast<platform::FormView*>(lowerPane)) {
    view->OnInitialUpdate();
  }
  // Extra height goes to the form, while the result bar keeps its fixed height.
  m_wndSplitter->setStretchFactor(0, 0);
  m_wndSplitter->setStretchFactor(1, 1);
  setCentralWidget(m_wndSplitter);
  ActivatePane(1);  // the form below is the active view and holds the focus
}

void CMainFrame::CreateToolBar() {
  m_wndToolBar = new QToolBar(this);
  m_wndToolBar->setObjectName(QStringLiteral("toolBar"));
  m_wndToolBar->setMovable(true);
  m_wndToolBar->setFloatable(true);
  m_wndToolBar->setAllowedAreas(Qt::AllToolBarAreas);
  m_wndToolBar->setIconSize(QSize(res::kToolbarImageWidth, res::kToolbarImageHeight));
  const QPixmap strip(res::ToolbarBitmap());
  for (const res::ToolbarItem& item : res::MainToolbar()) {
    if (item.command == 0) {
      m_wndToolBar->addSeparator();
      continue;
    }
    QAction* action = m_commands.action(item.command);
    // The strip holds the images side by side: image 2 starts at x = 2 * kToolbarImageWidth.
    action->setIcon(QIcon(strip.copy(item.image * res::kToolbarImageWidth, 0,
                                     res::kToolbarImageWidth, res::kToolbarImageHeight)));
    m_wndToolBar->addAction(action);
  }
  addToolBar(Qt::TopToolBarArea, m_wndToolBar);

  QAction* toggle = m_commands.action(res::ID_VIEW_TOOLBAR);
  toggle->setCheckable(true);
  m_commands.setHandler(res::ID_VIEW_TOOLBAR,
                        [this] { m_wndToolBar->setVisible(m_wndToolBar->isHidden()); });
  // The check mark follows the bar's own signal, so it stays right however the bar is shown or
  // closed. isHidden() tells a bar switched off from one that is merely not visible because its
  // window is not.
  connect(m_wndToolBar, &QToolBar::visibilityChanged, toggle,
          [this, toggle] { toggle->setChecked(!m_wndToolBar->isHidden()); });
  toggle->setChecked(true);
}

void CMainFrame::CreateStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("statusBar"));
  // The message pane: the idle text, covered by a command's prompt while one is shown.
  m_wndIdleMessage = new QLabel(platform::ToQString(res::LoadString(res::AFX_IDS_IDLEMESSAGE)));
  m_wndIdleMessage->setObjectName(QStringLiteral("idleMessage"));
  bar->addWidget(m_wndIdleMessage, 1);
  for (const int indicator :
       {res::ID_INDICATOR_CAPS, res::ID_INDICATOR_NUM, res::ID_INDICATOR_SCRL}) {
    auto* pane = new QLabel(platform::ToQString(res::LoadString(indicator)));
    pane->setObjectName(QStringLiteral("indicator%1").arg(indicator));
    pane->setFrameShape(QFrame::Panel);
    pane->setFrameShadow(QFrame::Sunken);
    // Qt does not report the lock keys' state, so the indicators stay greyed.
    pane->setEnabled(false);
    // Permanent widgets stay in view while a temporary message covers the idle text.
    bar->addPermanentWidget(pane);
  }

  QAction* toggle = m_commands.action(res::ID_VIEW_STATUS_BAR);
  toggle->setCheckable(true);
  toggle->setChecked(true);
  // QStatusBar has no signal for its visibility, so the handler sets the check mark itself after
  // the switch.
  m_commands.setHandler(res::ID_VIEW_STATUS_BAR, [this, toggle] {
    statusBar()->setVisible(statusBar()->isHidden());
    toggle->setChecked(!statusBar()->isHidden());
  });
}

void CMainFrame::CreateMenuAndAccelerators() {
  for (const res::MenuPopup& popup : res::MainMenu()) {
    QMenu* menu = menuBar()->addMenu(platform::ToQString(popup.text));
    for (const res::MenuItem& item : popup.items) {
      if (item.command == 0) {
        menu->addSeparator();
        continue;
      }
      QAction* action = m_commands.action(item.command);
      action->setText(platform::ToQString(item.text));
      menu->addAction(action);
    }
  }
  // Keys are gathered by command first because setShortcuts replaces the whole list: set one by
  // one, a command with two accelerators would keep just the last.
  QHash<int, QList<QKeySequence>> keys;
  for (const res::Accelerator& accelerator : res::MainAccelerators()) {
    keys[accelerator.command].append(QKeySequence::fromString(platform::ToQString(accelerator.keys),
                                                              QKeySequence::PortableText));
  }
  for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
    QAction* action = m_commands.action(it.key());
    action->setShortcuts(it.value());
    // A shortcut works only while its action belongs to a widget; adding it to the frame covers
    // commands that are in neither menu nor toolbar.
    addAction(action);
  }
}

CResultView* CMainFrame::resultView() const {
  return qobject_cast<CResultView*>(m_wndSplitter->GetPane(0, 0));
}

// A pane counts as active when it or a widget inside it has the focus. The result is -1 when the
// focus is elsewhere, such as in another window, or nowhere.
int CMainFrame::activePane() const {
  const QWidget* focus = QApplication::focusWidget();
  for (int row = 0; row < m_wndSplitter->count(); ++row) {
    const QWidget* pane = m_wndSplitter->GetPane(row);
    if (focus != nullptr && (focus == pane || pane->isAncestorOf(focus))) {
      return row;
    }
  }
  return -1;
}

void CMainFrame::ActivatePane(int row) {
  QWidget* pane = m_wndSplitter->GetPane(row);
  if (pane == nullptr) {
    return;
  }
  // The pane's first tab stop, or the pane itself.
  QWidget* target = pane;
  // The focus chain is a ring, so the walk ends on coming back to the pane or on leaving its
  // descendants.
  for (QWidget* w = pane->nextInFocusChain(); w != pane && pane->isAncestorOf(w);
       w = w->nextInFocusChain()) {
    // isVisibleTo(pane) rather than isVisible(): the first call comes from the constructor, before
    // the frame is shown, when isVisible() would reject every control.
    if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isVisibleTo(pane) && w->isEnabled()) {
      target = w;
      break;
    }
  }
  target->setFocus(Qt::OtherFocusReason);
}

}  // namespace triagon
