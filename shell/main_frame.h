// The main window.
//
// The frame carries the menu, a dockable toolbar and a status bar, and splits its client
// area into two fixed rows: the result bar (CResultView) on top, a strip of
// SM_CYFULLSCREEN / 15 pixels, and the input form below. Every menu item, toolbar button
// and shortcut is a command of one CommandTable: a command with a handler is enabled, one
// without is greyed and its keys do nothing. Data flows one way: the form below announces
// each total it computes (CScoreForm::totalChanged) and the frame connects that to the
// result bar's SetScore; the frame itself keeps no state of the score.
//
// Names: the old framework's names (C-prefixed classes, m_ members, DoModal, OnInitDialog,
// UpdateData, GetDlgItem, On... handlers) stay only where the same thing exists here; what
// Qt or this code adds is named in Qt's style (TemplateForm, CommandTable, totalChanged).
#pragma once

#include <QMainWindow>
#include <QSplitter>
#include <QSplitterHandle>

#include "platform/command_table.h"

class QLabel;
class QToolBar;

namespace triagon {

class CResultView;

// A two-row splitter whose bar is drawn but cannot be dragged and shows no resize cursor.
class CFixedSplitterWnd : public QSplitter {
  Q_OBJECT

 public:
  explicit CFixedSplitterWnd(QWidget* parent = nullptr);

  // The pane in `row` (0 or 1); there is one column.
  QWidget* GetPane(int row, int column = 0) const;

 protected:
  QSplitterHandle* createHandle() override;
};

class CMainFrame : public QMainWindow {
  Q_OBJECT

 public:
  // `lowerPane` fills the lower row; the frame takes it over. With none, an empty form.
  explicit CMainFrame(QWidget* lowerPane = nullptr, QWidget* parent = nullptr);

  platform::CommandTable& commands() { return m_commands; }
  CFixedSplitterWnd* splitter() const { return m_wndSplitter; }
  QToolBar* toolBar() const { return m_wndToolBar; }
  CResultView* resultView() const;

  // Height of the result bar's row, fixed at creation.
  int topPaneHeight() const { return m_topPaneHeight; }

  // The pane that holds the keyboard focus, or -1.
  int activePane() const;

 private:
  void OnCreateClient(QWidget* lowerPane);
  void CreateToolBar();
  void CreateStatusBar();
  void CreateMenuAndAccelerators();
  void ActivatePane(int row);
  void SendInitialUpdate();

  platform::CommandTable m_commands;
  CFixedSplitterWnd* m_wndSplitter = nullptr;
  QToolBar* m_wndToolBar = nullptr;
  QLabel* m_wndIdleMessage = nullptr;
  int m_topPaneHeight = 0;
};

// SM_CYFULLSCREEN / 15 for the screen of `widget`: the available height less a title bar,
// divided by 15 and truncated.
int ResultBarHeight(const QWidget* widget);

}  // namespace triagon
