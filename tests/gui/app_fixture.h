// The whole program for a GUI test: the application with both scale forms, and the ways in
// to what the tests drive and read.
#pragma once

#include <QListWidget>
#include <QObject>
#include <QString>
#include <memory>

#include "forms/mod_view.h"
#include "forms/scale_view.h"
#include "res/resource.h"
#include "shell/main_frame.h"
#include "shell/result_view.h"
#include "shell/score_app.h"

namespace triagon::testing {

class AppFixture : public QObject {
 protected:
  // Makes the application anew with both forms; false where it does not start.
  bool StartApp() {
    m_app = std::make_unique<CScoreApp>([] { return new CScaleView; }, [] { return new ModView; });
    return m_app->InitInstance();
  }
  void StopApp() { m_app.reset(); }

  CScoreApp& app() const { return *m_app; }
  CMainFrame* frame() const { return m_app->mainFrame(); }
  CScaleView* form() const {
    return qobject_cast<CScaleView*>(frame()->scaleForm(CMainFrame::kApache3));
  }
  ModView* modForm() const { return qobject_cast<ModView*>(frame()->scaleForm(CMainFrame::kMod)); }
  // A control of the APACHE III form by its resource number.
  template <class T = QWidget>
  T* control(int id) const {
    return form()->form()->control<T>(id);
  }
  // The total as the result bar shows it.
  QString total() const {
    return frame()->resultView()->GetDlgItem(res::IDC_SCORE)->property("text").toString();
  }
  QListWidget* diagnoses() const { return control<QListWidget>(res::IDC_DIAGNOSIS); }

 private:
  std::unique_ptr<CScoreApp> m_app;
};

}  // namespace triagon::testing
