// The application object: names the application, makes the main frame and shows it maximised,
// hands it the store of assessments to use, and answers the application's commands (About,
// Exit, the language). It shows the program, Qt's own windows and buttons (print dialog,
// standard buttons) included, in the language asked for (shell/language.h), and restores the
// system of units of the laboratory findings and the language chosen last, and remembers each
// switch.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QSettings;

#include "shell/language.h"
#include "shell/scales.h"

class QWidget;

namespace triagon {

class MainWindow;

// The application's names, which name its settings: set before a setting is read.
void SetApplicationNames();
// The language to start in: `asked` (--lang) where given, else the one chosen last in
// `settings`, else the system's.
Language StartLanguage(std::optional<Language> asked, Language system, const QSettings& settings);

class ScoreApp {
 public:
  // The makers of the forms of `scales`, in their order: the program's are each scale's own
  // (ScaleFormMakers, scales.h). Without one, a scale's pane holds its template's controls with
  // nothing behind them. `scales` outlive the application.
  explicit ScoreApp(std::vector<std::function<QWidget*()>> makeForms = {},
                    std::span<const ScaleDescription> scales = ProgramScales());
  ~ScoreApp();
  ScoreApp(const ScoreApp&) = delete;
  ScoreApp& operator=(const ScoreApp&) = delete;

  // The store of assessments the frame is to use: --database's text, or none for the
  // database setting's choice. Set before start; the store is opened when first needed.
  void setDatabase(std::optional<QString> database) { m_database = std::move(database); }

  // The language to start in whatever was chosen before: --lang's. Set before start.
  void setLanguage(std::optional<Language> language) { m_askedLanguage = language; }
  // The system's language, for a start where neither --lang nor the setting names one;
  // Russian unless set. Set before start.
  void setSystemLanguage(Language language) { m_systemLanguage = language; }
  // The language shown.
  Language language() const { return m_catalogues.language(); }
  // Shows every window in `language` at once and remembers it for the next start.
  void switchLanguage(Language language);

  // Makes and shows the main frame. Returns false when it could not be made.
  bool start();

  MainWindow* mainWindow() const { return m_mainWindow.get(); }

  void showAbout();

 private:
  // The texts the application hands the template forms, in the language shown.
  void showLanguageTexts();

  std::vector<std::function<QWidget*()>> m_makeForms;
  std::span<const ScaleDescription> m_scales;
  std::optional<QString> m_database;
  std::optional<Language> m_askedLanguage;
  Language m_systemLanguage = Language::Russian;
  LanguageCatalogues m_catalogues;
  std::unique_ptr<MainWindow> m_mainWindow;
};

}  // namespace triagon
