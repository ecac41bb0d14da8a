// The application object: names the application, makes the main frame and shows it
// maximised, and answers the application's commands (About, Exit).
#pragma once

#include <functional>
#include <memory>

class QWidget;

namespace triagon {

class CMainFrame;

class CScoreApp {
 public:
  // `makeLowerPane` makes the form of the lower pane; without it the pane holds an empty form.
  explicit CScoreApp(std::function<QWidget*()> makeLowerPane = {});
  ~CScoreApp();
  CScoreApp(const CScoreApp&) = delete;
  CScoreApp& operator=(const CScoreApp&) = delete;

  // Makes and shows the main frame. Returns false when it could not be made.
  bool InitInstance();

  CMainFrame* mainFrame() const { return m_pMainWnd.get(); }

  void OnAppAbout();

 private:
  std::function<QWidget*()> m_makeLowerPane;
  std::unique_ptr<CMainFrame> m_pMainWnd;
};

}  // namespace triagon
