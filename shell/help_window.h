// The help window: one page for each scale (help_content.h), shown in a browser that follows
// only the pages' own links and fetches nothing. One window, kept by the main frame and made
// when first asked for; it is not modal, and its place and size are remembered between runs.
// Whenever it is shown, and while it is open whenever the system of units or the language
// changes, the page is made anew, so its marks stand on the current patient's bands; changes
// of the patient are followed once they settle.
#pragma once

#include <QWidget>

#include "forms/help_content.h"
#include "model/lab_units.h"
#include "model/patient_record.h"

class QTextBrowser;
class QTimer;

namespace triagon {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  // `patient` is the record on screen; it outlives the window.
  explicit HelpWindow(const PatientRecord* patient, QWidget* parent = nullptr);
  ~HelpWindow() override;

  // Shows the window, raised and active, with the page that holds `anchor` scrolled to it.
  void showAt(const QString& anchor);
  // The page made anew for the patient as it is now, where the window is shown.
  void refresh();
  // The patient changed: the page is made anew once the changes settle (kSettleMs without
  // another), so that a slider dragged with the window open stays as quick as without it.
  void follow();
  static constexpr int kSettleMs = 150;
  // The laboratory findings' units and values in `units`, the page made anew.
  void setUnits(UnitSystem units);
  UnitSystem units() const { return m_units; }
  // The title and the page in the language now shown.
  void retranslate();

  help::Page page() const { return m_page; }
  QTextBrowser* browser() const { return m_browser; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  const PatientRecord* m_patient;
  QTextBrowser* m_browser;
  help::Page m_page = help::Page::Apache;
  UnitSystem m_units = UnitSystem::Si;
  bool m_placed = false;
  QTimer* m_settle;
};

}  // namespace triagon
