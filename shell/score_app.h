// The application object: names the application, has Qt's own windows and buttons (print
// dialog, standard buttons) speak Russian, makes the main frame and shows it maximised, and
// answers the application's commands (About, Exit).
#pragma once

#include <functional>
#include <memory>

class QTranslator;
class QWidget;

namespace triagon {

class CMainFrame;

class CScoreApp {
 public:
  // The makers of the scales' forms, APACHE III and MOD; without one, a scale's pane holds
  // its template's controls with nothing behind them.
  explicit CScoreApp(std::function<QWidget*()> makeApacheForm = {},
                     std::function<QWidget*()> makeModForm = {});
  ~CScoreApp();
  CScoreApp(const CScoreApp&) = delete;
  CScoreApp& operator=(const CScoreApp&) = delete;

  // Makes and shows the main frame. Returns false when it could not be made.
  bool InitInstance();

  CMainFrame* mainFrame() const { return m_pMainWnd.get(); }

  void OnAppAbout();

 private:
  std::function<QWidget*()> m_makeApacheForm;
  std::function<QWidget*()> m_makeModForm;
  std::unique_ptr<QTranslator> m_qtTranslator;
  std::unique_ptr<CMainFrame> m_pMainWnd;
};

}  // namespace triagon
