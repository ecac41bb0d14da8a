#include "platform/template_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "platform/gesture_guard.h"
#include "platform/qt_text.h"
#include "platform/template_form.h"
#include "res/dialog_template.h"

namespace triagon::platform {
namespace {

QPointer<QWidget> g_mainWindow;

// Undoes the minimising of the modal window it watches, and of that window's owner.
class KeepUp : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::WindowStateChange && window != nullptr && window->isMinimized()) {
      // After the window system has finished minimising, which may reach the owner later.
      QTimer::singleShot(0, window, [window] { BringBack(window); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  static void BringBack(QWidget* window) {
    if (!window->isVisible() || !window->isModal()) {
      return;
    }
    for (QWidget* w = window->parentWidget(); w != nullptr; w = w->parentWidget()) {
      QWidget* owner = w->window();
      if (owner->isMinimized()) {
        owner->setWindowState(owner->windowState() & ~Qt::WindowMinimized);
      }
      w = owner;
    }
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
  }
};

// Shows that the pane has the focus: a dashed frame round its visible part, in the colour of
// the dialog's text. The pane takes the focus by Tab only where its controls scroll, and then
// its arrow keys scroll them.
class PaneFocusMark : public QWidget {
 public:
  explicit PaneFocusMark(QScrollArea* pane) : QWidget(pane), m_pane(pane) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    pane->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::FocusIn:
      case QEvent::FocusOut:
      case QEvent::Resize:
      case QEvent::LayoutRequest:
        Follow();
        break;
      default:
        break;
    }
    return QWidget::eventFilter(watched, event);
  }

  void paintEvent(QPaintEvent*) override {
    constexpr int kWidth = 2;
    QPainter painter(this);
    QPen pen(palette().color(QPalette::WindowText), kWidth, Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(
        QRectF(rect()).adjusted(kWidth / 2.0, kWidth / 2.0, -kWidth / 2.0, -kWidth / 2.0));
  }

 private:
  void Follow() {
    if (m_pane->hasFocus()) {
      setGeometry(m_pane->viewport()->geometry());
      raise();
      show();
    } else {
      hide();
    }
  }

  QScrollArea* m_pane;
};

}  // namespace

void SetMainWindow(QWidget* window) {
  g_mainWindow = window;
}
QWidget* MainWindow() {
  return g_mainWindow.data();
}

void PrepareModalWindow(QDialog* window) {
  window->setWindowFlags((window->windowFlags() & Qt::MSWindowsFixedSizeDialogHint) | Qt::Dialog |
                         Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint);
  window->installEventFilter(new KeepUp(window));
}

QMargins WindowFrameMargins(const QWidget* window, const QWidget* near) {
  const auto measured = [](const QWidget* w) {
    const QRect outer = w->frameGeometry();
    const QRect inner = w->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
  };
  constexpr int kBorder = 2;
  QMargins frame(kBorder, kBorder, kBorder, kBorder);
  for (const QWidget* w : {window, near}) {
    const QMargins m = measured(w);
    frame = QMargins(std::max(frame.left(), m.left()), std::max(frame.top(), m.top()),
                     std::max(frame.right(), m.right()), std::max(frame.bottom(), m.bottom()));
  }
  return frame;
}

// The controls stand on a pane that scrolls where the screen is too small for them; the keys,
// the close box and the template's buttons end the dialog.
// The guard watches from the first dialog made on, so it also sees the click that opens one.
TemplateDialog::TemplateDialog(const res::DialogTemplate& dialogTemplate, DialogButtons buttons,
                               QWidget* parent)
    : QDialog(parent), m_form(new TemplateForm(dialogTemplate, this)) {
  GestureGuard::install();
  PrepareModalWindow(this);
  setWindowTitle(Translated("Templates", dialogTemplate.caption));
  m_pane = new QScrollArea(this);
  m_pane->setFrameShape(QFrame::NoFrame);
  m_pane->setWidgetResizable(true);  // the form fills the pane; its minimum is the template
  m_pane->setWidget(m_form);
  new PaneFocusMark(m_pane);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_pane);
  setFixedSize(m_form->templateSize());
  // A control that takes the focus is scrolled into view, whether by Tab, arrows or program.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (isVisible() && now != nullptr && m_form->isAncestorOf(now)) {
      m_pane->ensureWidgetVisible(now, 0, 0);
    }
  });
  connect(m_form, &TemplateForm::clicked, this, [this, buttons](int id) {
    if (id == buttons.accept) {
      accept();
    } else if (id == buttons.reject) {
      reject();
    }
  });
}

TemplateDialog::~TemplateDialog() = default;

int TemplateDialog::exec() {
  if (isVisible()) {
    return -1;
  }
  prepare();
  return QDialog::exec();
}

void TemplateDialog::open() {
  if (isVisible()) {
    return;
  }
  prepare();
  QDialog::open();
}

void TemplateDialog::prepare() {
  GestureGuard::install();
  QWidget* owner = parentWidget();
  if (owner == nullptr && MainWindow() != nullptr) {
    owner = MainWindow();
    setParent(owner, windowFlags());
  }
  const bool again = m_openedBefore;
  m_openedBefore = true;
  if (again) {
    resetControls();
  }
  setFixedSize(m_form->templateSize());
  prepareOpening();
  fitScreen(owner);
  if (again) {
    placeAsNew();
    if (focusWidget() == nullptr) {  // prepareOpening may have put it elsewhere
      focusFirstStop();
    }
  }
}

// Places the window, before it shows again, where a new one would stand: centred over the
// owner as it stands now. QDialog centres a window by moving its frame, but a new window's
// frame is not always known when it first shows (on X11 not before the window manager has
// framed it), so a new window stands off that place by the frame known then; and the window,
// shown before, would itself count in QDialog's guess of the frames' size. Either way it
// would open lower and further right than the first opening.
void TemplateDialog::placeAsNew() {
  adjustPosition(parentWidget());
  setGeometry(QRect(pos() + m_newClientOffset, size()));
}

// The size the window has now, the template's or the one prepareOpening gave it, is what its
// controls need. The window keeps it where the screen has room for it together with the
// window's frame; otherwise it takes as much as the screen has, and the controls scroll
// inside. Qt places the window within the screen's available area as it shows.
void TemplateDialog::fitScreen(const QWidget* owner) {
  QSize size = this->size();
  m_form->setMinimumSize(size);
  const QWidget* near = owner != nullptr ? owner->window() : this;
  const QScreen* screen = near->screen();
  if (screen == nullptr) {
    return;
  }
  const QSize room = screen->availableGeometry().size().shrunkBy(WindowFrameMargins(this, near));
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_pane);
  bool vertical = false;
  bool horizontal = false;
  for (int pass = 0; pass < 2; ++pass) {  // a scroll bar takes room from the other side
    if (!vertical && size.height() > room.height()) {
      vertical = true;
      size.rwidth() += bar;
    }
    if (!horizontal && size.width() > room.width()) {
      horizontal = true;
      size.rheight() += bar;
    }
  }
  setFixedSize(size.boundedTo(room));
  // Scroll bars only on a side that scrolls: left to decide by themselves, they can stay
  // from a moment when the window was not yet its size.
  m_pane->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  m_pane->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  // The pane is a tab stop (its arrow keys scroll) only where something scrolls; elsewhere
  // Tab would stop on it with nothing to show.
  m_pane->setFocusPolicy(vertical || horizontal ? Qt::StrongFocus : Qt::NoFocus);
}

// Every opening shows the top left of the controls, and the focused one.
void TemplateDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  m_pane->horizontalScrollBar()->setValue(0);
  m_pane->verticalScrollBar()->setValue(0);
  if (QWidget* focus = focusWidget(); focus != nullptr && m_form->isAncestorOf(focus)) {
    m_pane->ensureWidgetVisible(focus, 0, 0);
  }
  if (!event->spontaneous() && !m_shownBefore) {
    m_shownBefore = true;
    m_newClientOffset = geometry().topLeft() - pos();
  }
}

void TemplateDialog::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
      !hasButtonToPress()) {
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Enter presses the default button, or the focused push button; without either it confirms
// the dialog.
bool TemplateDialog::hasButtonToPress() const {
  for (const QPushButton* button : findChildren<QPushButton*>()) {
    if (button->isEnabled() && button->isVisible() &&
        (button->isDefault() || (button->autoDefault() && button->hasFocus()))) {
      return true;
    }
  }
  return false;
}

// An opening after the first starts as a new window would: no button pressed, the focus on
// its first stop.
void TemplateDialog::resetControls() {
  for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
    if (button->isCheckable() && button->isChecked()) {
      const bool exclusive = button->autoExclusive();
      button->setAutoExclusive(false);
      button->setChecked(false);
      button->setAutoExclusive(exclusive);
    }
    button->setDown(false);
  }
  if (QWidget* focus = focusWidget()) {
    focus->clearFocus();
  }
}

// The focus goes where the window system's activation puts it in a new window: on the first
// control in the tab order that takes the focus by Tab. It is given before the window shows,
// so that it does not depend on when the activation comes.
void TemplateDialog::focusFirstStop() {
  for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
    if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->focusProxy() == nullptr &&
        w->isEnabled() && w->isVisibleTo(this)) {
      w->setFocus(Qt::ActiveWindowFocusReason);
      return;
    }
  }
}

}  // namespace triagon::platform
