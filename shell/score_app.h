// The application object: names the application, has Qt's own windows and buttons (print
// dialog, standard buttons) speak Russian, makes the main frame and shows it maximised, hands
// it the store of assessments to use, and answers the application's commands (About, Exit).
// It restores the system of units of the laboratory findings chosen last, and remembers each
// switch.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QTranslator;
class QWidget;

namespace triagon {

class MainWindow;

class ScoreApp {
 public:
  // The makers of the scales' forms, APACHE III and MOD: the program's are in the scales'
  // table (scales.h). Without one, a scale's pane holds its template's controls with nothing
  // behind them.
  explicit ScoreApp(std::function<QWidget*()> makeApacheForm = {},
                    std::function<QWidget*()> makeModForm = {});
  ~ScoreApp();
  ScoreApp(const ScoreApp&) = delete;
  ScoreApp& operator=(const ScoreApp&) = delete;

  // The store of assessments the frame is to use: --database's text, or none for the
  // database setting's choice. Set before start; the store is opened when first needed.
  void setDatabase(std::optional<QString> database) { m_database = std::move(database); }

  // Makes and shows the main frame. Returns false when it could not be made.
  bool start();

  MainWindow* mainWindow() const { return m_mainWindow.get(); }

  void showAbout();

 private:
  std::function<QWidget*()> m_makeApacheForm;
  std::function<QWidget*()> m_makeModForm;
  std::optional<QString> m_database;
  std::unique_ptr<QTranslator> m_qtTranslator;
  std::unique_ptr<MainWindow> m_mainWindow;
};

}  // namespace triagon
