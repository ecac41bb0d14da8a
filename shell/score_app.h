// The application object: names the application, makes the main frame and shows it
// maximised, and answers the application's commands (About, Exit).
#pragma once

#include <memory>

namespace triagon {

class CMainFrame;

class CScoreApp {
 public:
  CScoreApp();
  ~CScoreApp();
  CScoreApp(const CScoreApp&) = delete;
  CScoreApp& operator=(const CScoreApp&) = delete;

  // Makes and shows the main frame. Returns false when it could not be made.
  bool InitInstance();

  CMainFrame* mainFrame() const { return m_pMainWnd.get(); }

  void OnAppAbout();

 private:
  std::unique_ptr<CMainFrame> m_pMainWnd;
};

}  // namespace triagon
