#include "platform/template_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <memory>

#include "platform/gesture_guard.h"
#include "platform/qt_text.h"
#include "platform/template_form.h"
#include "res/dialog_template.h"
#include "res/resource.h"

namespace triagon::platform {
namespace {

QPointer<QWidget> g_mainWindow;

}  // namespace

void SetMainWindow(QWidget* window) {
  g_mainWindow = window;
}
QWidget* MainWindow() {
  return g_mainWindow.data();
}

// The dialog's window: the template's controls on a fixed-size frame, with the keys, the
// close box and the buttons routed to the dialog object.
class TemplateDialog::Window : public QDialog {
 public:
  Window(TemplateDialog& dialog, const res::DialogTemplate& t, QWidget* owner)
      : QDialog(owner, WindowFlags(t)), m_dialog(dialog), m_form(new TemplateForm(t, this)) {
    setWindowTitle(ToQString(t.caption));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_form);
    setFixedSize(m_form->templateSize());
    m_form->installEventFilter(this);
    QObject::connect(m_form, &TemplateForm::clicked, this, [this](int id) {
      if (id == res::IDOK) {
        m_dialog.OnOK();
      } else if (id == res::IDCANCEL) {
        m_dialog.OnCancel();
      }
    });
  }

  TemplateForm* form() const { return m_form; }

  // Places a kept window, before it shows again, where a new one would stand: centred over
  // the owner as it stands now. QDialog centres a window by moving its frame, but a new
  // window's frame is not always known when it first shows (on X11 not before the window
  // manager has framed it), so a new window stands off that place by the frame known then;
  // and the kept window, visible while QDialog centres it, would itself count in QDialog's
  // guess of the frames' size. Either way it would open lower and further right than the
  // first opening.
  void PlaceAsNew() {
    adjustPosition(parentWidget());
    setGeometry(QRect(pos() + m_newClientOffset, size()));
  }

  void accept() override { m_dialog.OnOK(); }
  void reject() override { m_dialog.OnCancel(); }

 protected:
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    if (!event->spontaneous() && !m_shownBefore) {
      m_shownBefore = true;
      m_newClientOffset = geometry().topLeft() - pos();
    }
  }

  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        !HasButtonToPress()) {
      m_dialog.OnOK();
      return;
    }
    QDialog::keyPressEvent(event);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == m_form && event->type() == QEvent::MouseButtonDblClick) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) {
        m_dialog.OnLButtonDblClk(mouse->position().toPoint());
        return true;
      }
    }
    return QDialog::eventFilter(watched, event);
  }

 private:
  static Qt::WindowFlags WindowFlags(const res::DialogTemplate& t) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if ((t.style & res::kSysMenu) != 0) {
      flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    return flags;
  }

  // Enter presses the default button, or the focused push button; without either it
  // confirms the dialog.
  bool HasButtonToPress() const {
    for (const QPushButton* button : findChildren<QPushButton*>()) {
      if (button->isEnabled() && button->isVisible() &&
          (button->isDefault() || (button->autoDefault() && button->hasFocus()))) {
        return true;
      }
    }
    return false;
  }

  TemplateDialog& m_dialog;
  TemplateForm* m_form;
  bool m_shownBefore = false;
  QPoint m_newClientOffset;  // the first opening's client area from where QDialog put it
};

// The guard watches from the first dialog made on, so it also sees the click that opens one.
TemplateDialog::TemplateDialog(int templateId) : m_templateId(templateId) {
  GestureGuard::Install();
}

TemplateDialog::~TemplateDialog() {
  delete m_keptWindow.data();
}

int TemplateDialog::DoModal(QWidget* owner) {
  const res::DialogTemplate* t = res::FindDialogTemplate(m_templateId);
  if (t == nullptr || m_window != nullptr) {
    return -1;
  }
  if (owner == nullptr) {
    owner = MainWindow();
  }
  GestureGuard::Install();
  // A dialog that keeps its window makes it at the first opening and reuses it, hidden in
  // between, for the next ones over the same owner: a window made anew each time brings
  // fresh palettes, and with them fresh entries in the style's caches of painted buttons.
  const bool made =
      m_keptWindow == nullptr || m_keptWindow->parentWidget() != owner || !KeepsWindow();
  if (made) {
    delete m_keptWindow.data();
    m_keptWindow = new Window(*this, *t, owner);
  } else {
    ResetControls(m_keptWindow);
    static_cast<Window*>(m_keptWindow.data())->PlaceAsNew();
  }
  m_window = static_cast<Window*>(m_keptWindow.data());
  if (made) {
    OnCreateWindow();
  }
  OnInitDialog();
  const int result = m_window->exec();
  m_window = nullptr;
  return result;
}

// A kept window opens as a new one would: no button pressed, the focus on its first stop.
void TemplateDialog::ResetControls(QDialog* window) {
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (button->isCheckable() && button->isChecked()) {
      const bool exclusive = button->autoExclusive();
      button->setAutoExclusive(false);
      button->setChecked(false);
      button->setAutoExclusive(exclusive);
    }
    button->setDown(false);
  }
  if (QWidget* focus = window->focusWidget()) {
    focus->clearFocus();
  }
}

QDialog* TemplateDialog::window() const {
  return m_window;
}

QWidget* TemplateDialog::GetDlgItem(int id) const {
  return m_window != nullptr ? m_window->form()->control(id) : nullptr;
}

void TemplateDialog::EndDialog(int result) {
  if (m_window != nullptr) {
    m_window->done(result);
  }
}

void TemplateDialog::OnOK() {
  EndDialog(res::IDOK);
}

void TemplateDialog::OnCancel() {
  EndDialog(res::IDCANCEL);
}

}  // namespace triagon::platform
