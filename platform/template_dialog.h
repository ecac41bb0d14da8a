// A modal dialog on a template. The object lives long and keeps its data; its window is
// made from the template at every opening, or, for a dialog that keeps its window, at the
// first one and reused hidden; either way it is reachable (window(), GetDlgItem) only while
// DoModal runs.
#pragma once

#include <QDialog>
#include <QMargins>
#include <QPoint>
#include <QPointer>

class QDialog;
class QWidget;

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

class TemplateDialog {
 public:
  explicit TemplateDialog(int templateId);
  virtual ~TemplateDialog();
  TemplateDialog(const TemplateDialog&) = delete;
  TemplateDialog& operator=(const TemplateDialog&) = delete;

  // Shows the dialog modally over `owner` (the main window when null), centred over it, and
  // returns the result it ended with: IDOK, IDCANCEL or another. -1 when the template is
  // missing or the dialog is already open.
  int DoModal(QWidget* owner = nullptr);

  // While open: the window and its controls by resource number; otherwise null.
  QDialog* window() const;
  QWidget* GetDlgItem(int id) const;

  // Ends the open dialog with `result`.
  void EndDialog(int result);

  // Enter with no button to press, the button IDOK: confirm. Esc, the close box, the button
  // IDCANCEL: cancel.
  virtual void OnOK();
  virtual void OnCancel();

 protected:
  // Whether the window is kept between openings and reused, its checked buttons released
  // and its focus on the first stop again; OnInitDialog runs at every opening either way.
  virtual bool KeepsWindow() const { return false; }
  // Runs once for each window made, before its first OnInitDialog: what belongs to the
  // window for its whole life (colours, key handling, marks drawn over it) is set up here.
  virtual void OnCreateWindow() {}
  // Runs at every opening, after the window is made or reused and before it shows. Where it
  // gives a control the focus, the window opens with the focus there.
  virtual void OnInitDialog() {}
  // A double-click of the left button, in the dialog's client coordinates.
  virtual void OnLButtonDblClk(QPoint /*point*/) {}

 private:
  class Window;
  static void ResetControls(QDialog* window);
  static void FocusFirstStop(QDialog* window);
  int m_templateId;
  Window* m_window = nullptr;  // while open
  QPointer<QDialog> m_keptWindow;
};

}  // namespace triagon::platform
