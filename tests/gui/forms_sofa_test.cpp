// The SOFA form on its own: its start, the published points of sliders and typed values, the
// respiratory support, not measured, the Glasgow lists, a whole sheet worked by hand, the
// report, the units and the names screen readers hear.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "forms/sofa_form.h"
#include "platform/template_form.h"
#include "platform/track_bar.h"
#include "shell/language.h"
#include "tests/gui/gui_test_support.h"

using namespace triagon;

// The data tables carry both enums as columns, through QTest::addColumn and QFETCH, which work on
// Qt's meta-types. The macro has to stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(SofaInput)
Q_DECLARE_METATYPE(SofaSystem)

class SofaFormTest : public QObject {
  Q_OBJECT

 private:
  // Made anew by init() and deleted by cleanup() around each test function and each data row, so
  // no test sees values another one set. The helpers below dereference it unchecked and so belong
  // between those two calls.
  SofaForm* m_form = nullptr;

  // Reads the text on the form, not a computed score, so a stale display fails the test too. The
  // enum's value is the index, which ties the order of ui().points to SofaSystem.
  QString points(SofaSystem system) const {
    return m_form->ui().points[static_cast<std::size_t>(system)]->text();
  }
  QString total() const { return m_form->ui().total->text(); }
  QLineEdit* field(SofaInput input) const {
    return m_form->ui().values[static_cast<std::size_t>(input)];
  }
  // The position counts slider steps, not always units: 49 is 49 for platelets, but 500 is 5.00
  // for dopamine and 11 is 0.11 for norepinephrine.
  void setSlider(SofaInput input, int position) { m_form->slider(input)->setValue(position); }
  // Types `text` into the finding's value field as a user does: a click opens it with the number
  // selected, the keys replace it, Enter takes it.
  void type(SofaInput input, const QString& text) {
    QLineEdit* f = field(input);
    QTest::mouseClick(f, Qt::LeftButton);
    // A failed check here leaves type() alone; by default the calling test runs on, with the
    // failure already recorded.
    QVERIFY(!f->isReadOnly());
    QTest::keyClicks(f, text);
    QTest::keyClick(f, Qt::Key_Return);
    // Read-only again means that Enter has closed the editing, so the caller may compare the text
    // shown.
    QVERIFY(f->isReadOnly());
  }
  // A click on the check box itself, at its left end.
  void clickSupport() {
    QCheckBox* box = m_form->ui().support;
    // Half the height in from the left lands on the box's indicator: at a height of 20 that is the
    // point (10, 10). The middle of the widget could lie past the end of the text, where a check
    // box ignores clicks.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
  }
  // Takes scores, not list positions: 3, 4 and 6 become the indexes 1, 1 and 0. Nothing checks the
  // range, so each score must lie between 1 and the best of its list.
  void setGlasgow(int eye, int verbal, int motor) {
    // The lists hold the scores best first, counting down from 4, 5 and 6.
    m_form->glasgowList(0)->setCurrentIndex(4 - eye);
    m_form->glasgowList(1)->setCurrentIndex(5 - verbal);
    m_form->glasgowList(2)->setCurrentIndex(6 - motor);
  }

 private slots:
  // Qt Test runs this once, ahead of the first init(), so the call is in force before any form
  // exists.
  void initTestCase() { triagon::testing::KeepSettingsApart(); }
  void init() {
    // Comes before the form is built, so that building and showing it are already under this call.
    triagon::testing::FailOnWarnings();
    m_form = new SofaForm;
    // A fixed size gives the controls the same room in each run; controlsStandApart() measures
    // widths and positions against it.
    m_form->resize(1366, 700);
    m_form->show();
    // The simulated clicks and keys need a window that is really on screen, so the test waits for
    // it and then asks for activation, which keyboard focus depends on.
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    m_form->activateWindow();
  }
  // Qt Test calls this after a failed test as well. The form has no parent, so nothing else would
  // delete it.
  void cleanup() {
    delete m_form;
    m_form = nullptr;
  }

  // A healthy patient: PaO2 95 at FiO2 21 % is 452, Glasgow 15, every system 0.
  void startsAtZero() {
    QCOMPARE(total(), QStringLiteral("0"));
    // The number behind the form is checked apart from the text, since the two could drift apart.
    QCOMPARE(m_form->total(), 0.0f);
    QCOMPARE(m_form->ui().pfRatio->text(), QStringLiteral("452"));
    QCOMPARE(m_form->ui().glasgow->text(), QStringLiteral("15"));
    for (QLineEdit* p : m_form->ui().points) {
      QCOMPARE(p->text(), QStringLiteral("0"));
    }
    QCOMPARE(field(SofaInput::Norepinephrine)->text(), QStringLiteral("0.00 мкг/кг/мин"));
    QCOMPARE(field(SofaInput::UrineOutput)->text(), QStringLiteral("1500 мл/сут."));
    QVERIFY(!m_form->ui().support->isChecked());
    QVERIFY(m_form->isAtStart());
  }

  // One finding moved on its slider or typed, the rest at their start: the published points of
  // its system, which are then the total.
  void findingsScore_data() {
    // Each row moves one finding by one route: a position of 0 or more goes to the slider and
    // leaves "typed" empty, -1 sends the text through the value field. "shown" is the field's text
    // afterwards, with unit and decimals.
    QTest::addColumn<SofaInput>("input");
    QTest::addColumn<int>("position");  // on the slider; -1: typed
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<SofaSystem>("system");
    QTest::addColumn<int>("points");
    using I = SofaInput;
    using S = SofaSystem;
    QTest::newRow("platelets 49") << I::Platelets << 49 << ""
                                  << "49 тыс./мкл" << S::Coagulation << 3;
    QTest::newRow("platelets 150") << I::Platelets << 150 << ""
                                   << "150 тыс./мкл" << S::Coagulation << 0;
    QTest::newRow("platelets 19 typed") << I::Platelets << -1 << "19"
                                        << "19 тыс./мкл" << S::Coagulation << 4;
    QTest::newRow("bilirubin 205") << I::Bilirubin << 205 << ""
                                   << "205 мкмоль/л" << S::Liver << 4;
    // One step below the row above: 205 scores 4 and 204 still 3, which pins the limit between
    // them.
    QTest::newRow("bilirubin 204") << I::Bilirubin << 204 << ""
                                   << "204 мкмоль/л" << S::Liver << 3;
    QTest::newRow("bilirubin 20 typed") << I::Bilirubin << -1 << "20"
                                        << "20 мкмоль/л" << S::Liver << 1;
    QTest::newRow("map 69") << I::MeanArterialPressure << 69 << ""
                            << "69 мм рт. ст." << S::Cardiovascular << 1;
    // 500 steps of 0.01 make 5.00, the highest dose that still scores 2; the limit itself belongs
    // to the lower band.
    QTest::newRow("dopamine 5.00") << I::Dopamine << 500 << ""
                                   << "5.00 мкг/кг/мин" << S::Cardiovascular << 2;
    QTest::newRow("dopamine 15.01 typed") << I::Dopamine << -1 << "15.01"
                                          << "15.01 мкг/кг/мин" << S::Cardiovascular << 4;
    QTest::newRow("dobutamine 0.01") << I::Dobutamine << 1 << ""
                                     << "0.01 мкг/кг/мин" << S::Cardiovascular << 2;
    // 0.10 is still in the 3-point band; the norepinephrine rows go one step further, to 0.11, and
    // reach 4.
    QTest::newRow("epinephrine 0.10") << I::Epinephrine << 10 << ""
                                      << "0.10 мкг/кг/мин" << S::Cardiovascular << 3;
    QTest::newRow("norepinephrine 0.11") << I::Norepinephrine << 11 << ""
                                         << "0.11 мкг/кг/мин" << S::Cardiovascular << 4;
    QTest::newRow("norepinephrine 0.11 typed") << I::Norepinephrine << -1 << "0.11"
                                               << "0.11 мкг/кг/мин" << S::Cardiovascular << 4;
    // The slider ends at position 200, which is 2.00, so this dose can be reached by typing alone.
    // The field pads the typed 3.5 to two decimals.
    QTest::newRow("norepinephrine 3.5 typed beyond the slider")
        << I::Norepinephrine << -1 << "3.5"
        << "3.50 мкг/кг/мин" << S::Cardiovascular << 4;
    QTest::newRow("creatinine 171") << I::Creatinine << 171 << ""
                                    << "171 мкмоль/л" << S::Renal << 2;
    QTest::newRow("creatinine 441 typed") << I::Creatinine << -1 << "441"
                                          << "441 мкмоль/л" << S::Renal << 4;
    QTest::newRow("urine 499") << I::UrineOutput << 499 << ""
                               << "499 мл/сут." << S::Renal << 3;
    QTest::newRow("urine 150 typed") << I::UrineOutput << -1 << "150"
                                     << "150 мл/сут." << S::Renal << 4;
  }
  void findingsScore() {
    QFETCH(SofaInput, input);
    QFETCH(int, position);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(SofaSystem, system);
    QFETCH(int, points);
    // The spy has to be listening before the value changes, or the announcement would be missed.
    QSignalSpy announced(m_form, &ScoreForm::totalChanged);
    if (position >= 0) {
      setSlider(input, position);
    } else {
      type(input, typed);
    }
    QCOMPARE(field(input)->text(), shown);
    // The fetched variable "points" hides the method of that name, hence the this->.
    QCOMPARE(this->points(system), QString::number(points));
    QCOMPARE(total(), QString::number(points));
    // Guards the last() below, which must not be called on an empty list. How often the total is
    // announced is left open; the final announcement has to carry the right number.
    QVERIFY(!announced.isEmpty());
    QCOMPARE(announced.last().at(0).toFloat(), static_cast<float>(points));
  }

  // A typed value beyond the slider stands at the slider's end and keeps its own value.
  void typedBeyondTheSlider() {
    type(SofaInput::Norepinephrine, QStringLiteral("3.5"));
    // 200 is the slider's end and stands for 2.00, while the record below still holds 3.5. The
    // slider's position therefore can't be read back as the value.
    QCOMPARE(m_form->slider(SofaInput::Norepinephrine)->value(), 200);
    QCOMPARE(m_form->sofaRecord().values[static_cast<std::size_t>(SofaInput::Norepinephrine)].value,
             3.5);
  }

  // PaO2 90 at FiO2 50 % is 180: 2 points without respiratory support, 3 with it; 60 at 100 %
  // is 60: 2 without, 4 with.
  void respiratorySupport() {
    setSlider(SofaInput::PaO2, 90);
    setSlider(SofaInput::FiO2, 50);
    QCOMPARE(m_form->ui().pfRatio->text(), QStringLiteral("180"));
    QCOMPARE(points(SofaSystem::Respiratory), QStringLiteral("2"));
    clickSupport();
    QVERIFY(m_form->ui().support->isChecked());
    QCOMPARE(points(SofaSystem::Respiratory), QStringLiteral("3"));
    QCOMPARE(total(), QStringLiteral("3"));
    setSlider(SofaInput::PaO2, 60);
    setSlider(SofaInput::FiO2, 100);
    QCOMPARE(m_form->ui().pfRatio->text(), QStringLiteral("60"));
    QCOMPARE(points(SofaSystem::Respiratory), QStringLiteral("4"));
    // The second click takes the support away while the ratio stays at 60, so the fall from 4 to 2
    // comes from the check box alone.
    clickSupport();
    QCOMPARE(points(SofaSystem::Respiratory), QStringLiteral("2"));
  }

  // Not measured scores 0, by Delete in the value field; the ratio of a missing PaO2 is not
  // measured too.
  void notMeasuredScoresZero() {
    // Starts from 4 points so that the drop to 0 after Delete shows.
    setSlider(SofaInput::Platelets, 10);
    QCOMPARE(total(), QStringLiteral("4"));
    QLineEdit* platelets = field(SofaInput::Platelets);
    QTest::mouseClick(platelets, Qt::LeftButton);
    // No Enter follows: Delete in the opened field is enough to mark the finding as not measured.
    QTest::keyClick(platelets, Qt::Key_Delete);
    QCOMPARE(platelets->text(), QStringLiteral("не измерено"));
    QCOMPARE(points(SofaSystem::Coagulation), QStringLiteral("0"));
    QCOMPARE(total(), QStringLiteral("0"));

    m_form->ui().support->setChecked(true);
    // Both conditions are needed for 4 points: a ratio of 95 without support would give 2, and
    // deleting PaO2 would show a smaller drop.
    setSlider(SofaInput::FiO2, 100);  // 95 / 1.0: 4 points
    QCOMPARE(total(), QStringLiteral("4"));
    QLineEdit* pao2 = field(SofaInput::PaO2);
    QTest::mouseClick(pao2, Qt::LeftButton);
    QTest::keyClick(pao2, Qt::Key_Delete);
    // FiO2 is still set to 100, yet one missing part is enough to leave the ratio without a value.
    QCOMPARE(m_form->ui().pfRatio->text(), QStringLiteral("не измерено"));
    QCOMPARE(total(), QStringLiteral("0"));
  }

  // The rows reach each scoring band below 15: 13 and 14 give 1 point, 12 gives 2, 9 gives 3 and 5
  // gives 4. The full 15 with 0 points is covered by startsAtZero().
  void glasgowLists_data() {
    QTest::addColumn<int>("eye");
    QTest::addColumn<int>("verbal");
    QTest::addColumn<int>("motor");
    QTest::addColumn<int>("points");
    QTest::newRow("3+4+6=13") << 3 << 4 << 6 << 1;
    QTest::newRow("4+5+5=14") << 4 << 5 << 5 << 1;
    QTest::newRow("3+3+6=12") << 3 << 3 << 6 << 2;
    QTest::newRow("2+2+5=9") << 2 << 2 << 5 << 3;
    QTest::newRow("1+1+3=5") << 1 << 1 << 3 << 4;
  }
  void glasgowLists() {
    QFETCH(int, eye);
    QFETCH(int, verbal);
    QFETCH(int, motor);
    QFETCH(int, points);
    setGlasgow(eye, verbal, motor);
    QCOMPARE(m_form->ui().glasgow->text(), QString::number(eye + verbal + motor));
    QCOMPARE(this->points(SofaSystem::CentralNervous), QString::number(points));
    QCOMPARE(total(), QString::number(points));
  }

  // A whole sheet by hand. PaO2 90 / FiO2 50 % with support: 180, 3. Platelets 49: 3.
  // Bilirubin 205: 4. MAP 65 (1), dopamine 6 (3), norepinephrine 0.11 (4): 4. Glasgow 13: 1.
  // Creatinine 150 (1), urine 450 (3): 3. Total 18; the report says the same.
  void wholeSheet() {
    setSlider(SofaInput::PaO2, 90);
    setSlider(SofaInput::FiO2, 50);
    m_form->ui().support->setChecked(true);
    type(SofaInput::Platelets, QStringLiteral("49"));
    setSlider(SofaInput::Bilirubin, 205);
    setSlider(SofaInput::MeanArterialPressure, 65);
    type(SofaInput::Dopamine, QStringLiteral("6"));
    // Within one system the findings don't add up, the worst one counts: 1, 3 and 4 make 4 here,
    // not 8. The renal pair below works alike, 1 and 3 making 3.
    type(SofaInput::Norepinephrine, QStringLiteral("0.11"));
    setGlasgow(3, 4, 6);
    setSlider(SofaInput::Creatinine, 150);
    type(SofaInput::UrineOutput, QStringLiteral("450"));
    // In the order of SofaSystem, because the loop casts its index to that enum; 3 + 3 + 4 + 4 + 1
    // + 3 = 18.
    const QStringList expected{"3", "3", "4", "4", "1", "3"};
    for (int s = 0; s < kSofaSystemCount; ++s) {
      QCOMPARE(points(static_cast<SofaSystem>(s)), expected[s]);
    }
    QCOMPARE(total(), QStringLiteral("18"));
    QCOMPARE(m_form->total(), 18.0f);
    QVERIFY(!m_form->isAtStart());

    const ReportSection report = m_form->report();
    QCOMPARE(report.total, QStringLiteral("18"));
    // Returns a copy of the first row with that finding. Without a match it returns a default row,
    // so a missing finding shows up as a failed comparison.
    const auto row = [&report](const QString& finding) {
      for (const ReportRow& r : report.rows) {
        if (r.finding == finding) {
          return r;
        }
      }
      return ReportRow{};
    };
    QCOMPARE(row(QStringLiteral("Тромбоциты")).value, QStringLiteral("49 тыс./мкл"));
    // Dobutamine is left untouched in this test, so the report marks its value as the starting
    // one, unlike the typed platelets above.
    QCOMPARE(row(QStringLiteral("Добутамин")).value,
             QStringLiteral("0.00 мкг/кг/мин (исходное значение, не введено)"));
    QCOMPARE(row(QStringLiteral("Респираторная поддержка (ИВЛ, НИВЛ)")).value,
             QStringLiteral("Да"));
    QCOMPARE(row(QStringLiteral("PaO2/FiO2")).value, QStringLiteral("180"));
    QCOMPARE(row(QStringLiteral("Шкала комы Глазго")).value, QStringLiteral("13"));
    const struct {
      const char* system;
      long long points;
    } systems[] = {{"Дыхательная", 3},         {"Свёртывающая", 3}, {"Печёночная", 4},
                   {"Сердечно-сосудистая", 4}, {"ЦНС", 1},          {"Почечная", 3}};
    for (const auto& s : systems) {
      // QCOMPARE wants the same type on both sides, so the expected number is wrapped too. A row
      // without points then differs from a row with 0.
      QCOMPARE(row(QString::fromUtf8(s.system)).points, std::optional<long long>(s.points));
    }
  }

  // Conventional units: creatinine and bilirubin in mg/dl (80 / 88.4 = 0.905, 10 / 17.1 =
  // 0.585), a typed 2.0 mg/dl of creatinine is 177 мкмоль/л, 2 points; the rest as in SI.
  void conventionalUnits() {
    // Switching converts what the fields show without a new entry; PaO2 keeps its unit in both
    // systems.
    m_form->setUnits(UnitSystem::Conventional);
    QCOMPARE(field(SofaInput::Creatinine)->text(), QStringLiteral("0.90 мг/дл"));
    QCOMPARE(field(SofaInput::Bilirubin)->text(), QStringLiteral("0.6 мг/дл"));
    QCOMPARE(field(SofaInput::PaO2)->text(), QStringLiteral("95 мм рт. ст."));
    // The typed number is taken in the unit on display: 2.0 * 88.4 = 176.8, shown as 177 after the
    // switch back and past the 171 that scores 2.
    type(SofaInput::Creatinine, QStringLiteral("2.0"));
    QCOMPARE(points(SofaSystem::Renal), QStringLiteral("2"));
    m_form->setUnits(UnitSystem::Si);
    QCOMPARE(field(SofaInput::Creatinine)->text(), QStringLiteral("177 мкмоль/л"));
  }

  // Each value field and slider is named by its finding; each system's points by the system.
  void screenReaderNames() {
    // The order must follow SofaInput, since the loop turns the index into the enum. Too many
    // names would not compile; too few would leave null entries, which compare as empty names.
    const char* names[kSofaInputCount] = {"PaO2",         "FiO2",      "Тромбоциты", "Билирубин",
                                          "САД",          "Дофамин",   "Добутамин",  "Адреналин",
                                          "Норадреналин", "Креатинин", "Диурез"};
    for (int i = 0; i < kSofaInputCount; ++i) {
      const auto input = static_cast<SofaInput>(i);
      // Asks the accessibility interface, the way a screen reader does, so a name that Qt derives
      // by itself counts as well as one set on the widget.
      QCOMPARE(QAccessible::queryAccessibleInterface(field(input))->text(QAccessible::Name),
               QString::fromUtf8(names[i]));
      QCOMPARE(
          QAccessible::queryAccessibleInterface(m_form->slider(input))->text(QAccessible::Name),
          QString::fromUtf8(names[i]));
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(m_form->ui().support)->text(QAccessible::Name),
             QStringLiteral("Респираторная поддержка (ИВЛ, НИВЛ)"));
    QCOMPARE(m_form->ui().points[static_cast<std::size_t>(SofaSystem::Renal)]->accessibleName(),
             QStringLiteral("Почечная: баллы"));
  }

  // No two controls of the form overlap, and every text fits its control, in both languages.
  void controlsStandApart_data() {
    QTest::addColumn<bool>("english");
    QTest::newRow("ru") << false;
    QTest::newRow("en") << true;
  }
  void controlsStandApart() {
    QFETCH(bool, english);
    LanguageCatalogues catalogues;
    if (english) {
      catalogues.install(Language::English);
      // The contexts are static, shared beyond this form, and are set before retranslate() so that
      // it already works with them. The end of the test puts them back to empty for the next one.
      platform::TemplateForm::setTextContexts({"Templates", "Texts", "Mod", "Sofa", "Units"});
      m_form->retranslate();
      QCOMPARE(m_form->ui().support->text(),
               QStringLiteral("Respiratory support (invasive or non-invasive ventilation)"));
      QCOMPARE(field(SofaInput::Norepinephrine)->text(), QStringLiteral("0.00 µg/kg/min"));
      QCOMPARE(field(SofaInput::UrineOutput)->text(), QStringLiteral("1500 mL/day"));
    }
    // Direct children share one parent and so one coordinate system, which makes their geometries
    // comparable. Deeper widgets lie inside their own parents and would count as overlaps.
    const QList<QWidget*> controls =
        m_form->form()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (qsizetype a = 0; a < controls.size(); ++a) {
      const QWidget* one = controls[a];
      if (!one->isVisible()) {
        continue;
      }
      // The size hint is the width the whole text needs; a hint wider than the control means the
      // text is cut off.
      if (const auto* label = qobject_cast<const QLabel*>(one)) {
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
      }
      if (const auto* box = qobject_cast<const QCheckBox*>(one)) {
        QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(box->text()));
      }
      // Starting at a + 1 takes each pair once and never compares a control with itself.
      // Neighbours whose edges merely touch pass, as their rectangles share no pixel.
      for (qsizetype b = a + 1; b < controls.size(); ++b) {
        const QWidget* other = controls[b];
        QVERIFY2(!other->isVisible() || !one->geometry().intersects(other->geometry()),
                 qPrintable(QStringLiteral("%1 and %2 overlap")
                                .arg(one->accessibleName(), other->accessibleName())));
      }
    }
    platform::TemplateForm::setTextContexts({});
  }
};

// Supplies main() with a QApplication, which widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(SofaFormTest)
#include "forms_sofa_test.moc"
