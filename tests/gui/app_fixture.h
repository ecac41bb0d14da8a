// The whole program for a GUI test: the application with both scale forms, and the ways in
// to what the tests drive and read. Each start keeps its assessments in a store of its own, a
// SQLite file in a fresh temporary folder, never in the user's; the settings the program reads
// and writes are the test program's own too.
#pragma once

#include <QListWidget>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

#include "forms/apache_form.h"
#include "forms/mod_form.h"
#include "forms/sofa_form.h"
#include "res/resource.h"
#include "shell/main_window.h"
#include "shell/result_bar.h"
#include "shell/score_app.h"
#include "tests/gui/gui_test_support.h"

namespace triagon::testing {

class AppFixture : public QObject {
 protected:
  // Makes the application anew with both forms, in `language` where one is asked for as --lang
  // asks; false where it does not start.
  bool StartApp(std::optional<Language> language = std::nullopt) {
    testing::KeepSettingsApart();
    m_storeFolder = std::make_unique<QTemporaryDir>();
    m_app = std::make_unique<ScoreApp>(triagon::ScaleFormMakers());
    m_app->setDatabase(storeFile());
    m_app->setLanguage(language);
    return m_storeFolder->isValid() && m_app->start();
  }
  // A test's start: any warning fails it, and the application is made anew with its main
  // window active; false where it does not start or does not become active.
  bool StartActiveApp() {
    FailOnWarnings();
    return StartApp() && QTest::qWaitForWindowActive(frame());
  }
  // The same with no setting left from an earlier start (units, language, the help's place).
  bool StartActiveAppAfresh() {
    testing::KeepSettingsApart();
    QSettings().clear();
    return StartActiveApp();
  }
  void StopApp() {
    m_app.reset();
    m_storeFolder.reset();
  }
  // The SQLite file of this start's store, made when the program first needs it.
  QString storeFile() const {
    return m_storeFolder->filePath(QStringLiteral("assessments.sqlite"));
  }

  ScoreApp& app() const { return *m_app; }
  MainWindow* frame() const { return m_app->mainWindow(); }
  ApacheForm* form() const {
    return qobject_cast<ApacheForm*>(frame()->scaleForm(ScaleIndexOf(res::ID_APACHE3)));
  }
  ModForm* modForm() const {
    return qobject_cast<ModForm*>(frame()->scaleForm(ScaleIndexOf(res::ID_MOD)));
  }
  SofaForm* sofaForm() const {
    return qobject_cast<SofaForm*>(frame()->scaleForm(ScaleIndexOf(res::ID_SOFA)));
  }
  // A control of the APACHE III form by its resource number.
  template <class T = QWidget>
  T* control(int id) const {
    return form()->form()->control<T>(id);
  }
  // The total as the result bar shows it.
  QString total() const {
    return frame()->resultBar()->form()->control(res::IDC_SCORE)->property("text").toString();
  }
  QListWidget* diagnoses() const { return control<QListWidget>(res::IDC_DIAGNOSIS); }

 private:
  std::unique_ptr<QTemporaryDir> m_storeFolder;
  std::unique_ptr<ScoreApp> m_app;
};

}  // namespace triagon::testing
