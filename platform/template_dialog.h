// Modal dialogs: the readying every modal window of the program gets, and a dialog made from
// a template.
#pragma once

#include <QDialog>
#include <QMargins>
#include <QPoint>

class QScrollArea;
class QWidget;

namespace triagon::res {
struct DialogTemplate;
}

namespace triagon::platform {

class TemplateForm;

// The window that modal dialogs belong to when no owner is given.
void SetMainWindow(QWidget* window);
QWidget* MainWindow();

// Readies `window`, a modal dialog made but not yet shown, as every modal window of the
// program is: a title bar with a close box and no minimise or maximise button, which window
// managers that read the hints honour. Where one minimises the window all the same (openbox
// offers it on every dialog, and takes the owner down with it), the window and its owner are
// brought back at once: a modal window stays in front of its owner until it is answered.
void PrepareModalWindow(QDialog* window);

// The window system's frame round `window`: as measured on it at an earlier showing, or as
// round `near`, a window that shows, and at least a thin border on each side (a maximised
// window may have none). A window fits its screen where its size, grown by these margins,
// fits the screen's available area.
QMargins WindowFrameMargins(const QWidget* window, const QWidget* near);

// The ids of a template's buttons that end the dialog: `accept` confirms it, `reject` cancels
// it. An id the template has no button for routes nothing.
struct DialogButtons {
  int accept = 0;
  int reject = 0;
};

// A modal dialog made from its template at construction: the template's controls on a
// fixed-size window, scrolling where the screen is too small for them. The object and its
// window serve every opening (exec() or open()): each one after the first starts as the first
// did, no button pressed and the focus on the first stop, unless prepareOpening() puts it
// elsewhere. Enter with no button to press confirms (accept()); Esc, the close box and the
// reject button cancel (reject()).
class TemplateDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TemplateDialog(const res::DialogTemplate& dialogTemplate, DialogButtons buttons = {},
                          QWidget* parent = nullptr);
  ~TemplateDialog() override;

  // The template's controls.
  TemplateForm* form() const { return m_form; }

  // Shows the dialog modally over its parent, the main window where it has none, centred over
  // it, and returns the result it ended with. -1 while the dialog is already open.
  int exec() override;
  void open() override;

 protected:
  // Runs before every opening, once the window has the template's size and before it shows.
  // Where it gives a control the focus, the window opens with the focus there; where it
  // resizes the window, that size is what the controls need.
  virtual void prepareOpening() {}

  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Readies an opening: over the owner, the controls as at the first opening, sized to fit.
  void prepare();
  void placeAsNew();
  void fitScreen(const QWidget* owner);
  void resetControls();
  void focusFirstStop();
  bool hasButtonToPress() const;

  TemplateForm* m_form;
  QScrollArea* m_pane;
  bool m_openedBefore = false;
  bool m_shownBefore = false;
  QPoint m_newClientOffset;  // the first opening's client area from where QDialog put it
};

}  // namespace triagon::platform
