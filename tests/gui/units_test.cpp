// The switch between SI and conventional units with inputs set: every value text written anew,
// the points and the total as they were, back to the very same texts; values typed in
// conventional units, a value being typed at the switch, the open help window, and the choice
// remembered from one start to the next. Every expected text is worked out by hand from the
// factors (creatinine 88.4 µmol/l per mg/dl, bilirubin 17.1, glucose 0.0555 mmol/l per mg/dl,
// urea 2.8 mg/dl of nitrogen per mmol/l, protein 10 g/l per g/dl).
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>

#include "forms/apache_form.h"
#include "forms/help_content.h"
#include "forms/mod_form.h"
#include "platform/track_bar.h"
#include "report/patient_report.h"
#include "res/resource.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "tests/gui/app_fixture.h"
#include "tests/gui/gui_test_support.h"

using namespace triagon;

class UnitsTest : public triagon::testing::AppFixture {
  Q_OBJECT

  QAction* unitsCommand() const { return frame()->commands().action(res::ID_VIEW_UNITS); }
  void switchUnits() const { unitsCommand()->trigger(); }
  QLineEdit* apacheField(int variable) const {
    return control<QLineEdit>(res::kValueIds[variable - 1]);
  }
  QString apachePoints(int variable) const {
    return control<QLabel>(res::kPointsIds[variable - 1])->text();
  }
  QLineEdit* modField(ModInput input) const {
    return modForm()->ui().values[static_cast<std::size_t>(input)];
  }
  QString modPoints(ModSystem system) const {
    return modForm()->ui().points[static_cast<std::size_t>(system)]->text();
  }
  QString report() const { return ReportText(frame()->buildReport()); }
  // Types `text` into the APACHE III field of `variable` and ends with Enter, or leaves it open.
  void type(int variable, const QString& text, bool enter = true) const {
    QLineEdit* field = apacheField(variable);
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClicks(field, text);
    if (enter) {
      QTest::keyClick(field, Qt::Key_Return);
    }
  }

 private slots:
  void init() { QVERIFY(StartActiveAppAfresh()); }
  void cleanup() { StopApp(); }

  // A finding set in SI, by its slider or typed: the switch writes it in conventional units
  // beside the same points and total, in the report too; the switch back gives the very texts
  // shown before. Pulse reads the same in both.
  void apacheSwitch_data() {
    QTest::addColumn<int>("variable");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("conventionalLabel");  // in the report
    QTest::addColumn<int>("position");               // -1: typed
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("si");
    QTest::addColumn<QString>("conventional");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("pointsInWords");
    // 0.2 + 1.8 x 0.80 = 1.64 mg/dl = 144.98 µmol/l; band 1.2 to 1.7.
    QTest::newRow("creatinine slider") << 9 << "Креатинин"
                                       << "Креатинин" << 80 << QString() << "145 мкмоль/л"
                                       << "1.64 мг/дл"
                                       << "+4"
                                       << "4 балла";
    // 200 µmol/l = 2.262 mg/dl; band 1.7 and above.
    QTest::newRow("creatinine typed") << 9 << "Креатинин"
                                      << "Креатинин" << -1 << "200"
                                      << "200 мкмоль/л"
                                      << "2.26 мг/дл"
                                      << "+7"
                                      << "7 баллов";
    // 10 mmol/l of urea = 28 mg/dl of nitrogen; band 8 to 12.
    QTest::newRow("urea slider") << 11 << "Мочевина"
                                 << "АМК (азот мочевины крови)" << 50 << QString() << "10.0 ммоль/л"
                                 << "28 мг/дл"
                                 << "+2"
                                 << "2 балла";
    // 30 + 70 x 0.40 = 58 g/l = 5.8 g/dl; band 40 to 65.
    QTest::newRow("protein slider") << 13 << "Белок"
                                    << "Белок" << 40 << QString() << "58.0 г/л"
                                    << "5.8 г/дл"
                                    << "+6"
                                    << "6 баллов";
    // 10 + 90 x 0.50 = 55 µmol/l = 3.216 mg/dl; band 50 to 80.
    QTest::newRow("bilirubin slider") << 14 << "Билирубин"
                                      << "Билирубин" << 50 << QString() << "55.0 мкмоль/л"
                                      << "3.2 мг/дл"
                                      << "+8"
                                      << "8 баллов";
    // 2 + 18 x 0.60 = 12.8 mmol/l = 230.6 mg/dl; band 11.1 to 19.4.
    QTest::newRow("glucose slider") << 15 << "Глюкоза"
                                    << "Глюкоза" << 60 << QString() << "12.8 ммоль/л"
                                    << "231 мг/дл"
                                    << "+3"
                                    << "3 балла";
  }
  void apacheSwitch() {
    QFETCH(int, variable);
    QFETCH(QString, label);
    QFETCH(QString, conventionalLabel);
    QFETCH(int, position);
    QFETCH(QString, typed);
    QFETCH(QString, si);
    QFETCH(QString, conventional);
    QFETCH(QString, points);
    QFETCH(QString, pointsInWords);
    auto* bar = form()->slider(static_cast<VariableId>(variable));
    if (position >= 0) {
      bar->setValue(position);
    } else {
      type(variable, typed);
    }
    QLineEdit* field = apacheField(variable);
    const QString total = points.mid(1);
    const QString pulse = QStringLiteral("69 уд./мин.");
    for (const auto& [units, shown] :
         {std::pair{UnitSystem::Si, si}, std::pair{UnitSystem::Conventional, conventional},
          std::pair{UnitSystem::Si, si}}) {
      if (units != frame()->units()) {
        switchUnits();
      }
      QCOMPARE(unitsCommand()->isChecked(), units == UnitSystem::Conventional);
      QCOMPARE(field->text(), shown);
      QCOMPARE(bar->valueText(), shown);
      QCOMPARE(apachePoints(variable), points);
      QCOMPARE(this->total(), total);
      QCOMPARE(apacheField(1)->text(), pulse);
      const QString line =
          QStringLiteral("%1: %2 (%3)\n")
              .arg(units == UnitSystem::Si ? label : conventionalLabel, shown, pointsInWords);
      QVERIFY2(report().contains(line), qPrintable(line + report()));
    }
  }

  // The MOD values in µmol/l become mg/dl, to the decimals that read back into the same band:
  // 300 / 88.4 = 3.394 (3.39 x 88.4 = 299.7, band 201 to 350), 100 / 17.1 = 5.848 (5.8 x 17.1
  // = 99.2, band 61 to 120). The platelets read the same.
  void modSwitch() {
    frame()->selectScale(ScaleIndexOf(res::ID_MOD));
    modForm()->slider(ModInput::Creatinine)->setValue(300);
    modForm()->slider(ModInput::Bilirubin)->setValue(100);
    const QString total = modForm()->ui().total->text();
    const QString platelets = modField(ModInput::Platelets)->text();
    const QString siTexts[] = {QStringLiteral("300 мкмоль/л"), QStringLiteral("100 мкмоль/л")};
    const QString conventionalTexts[] = {QStringLiteral("3.39 мг/дл"), QStringLiteral("5.8 мг/дл")};
    for (const QString* texts : {conventionalTexts, siTexts}) {
      switchUnits();
      QCOMPARE(modField(ModInput::Creatinine)->text(), texts[0]);
      QCOMPARE(modField(ModInput::Bilirubin)->text(), texts[1]);
      QCOMPARE(modPoints(ModSystem::Renal), QStringLiteral("2"));
      QCOMPARE(modPoints(ModSystem::Hepatic), QStringLiteral("2"));
      QCOMPARE(modForm()->ui().total->text(), total);
      QCOMPARE(this->total(), total);
      QCOMPARE(modField(ModInput::Platelets)->text(), platelets);
      QVERIFY2(report().contains(QStringLiteral("Креатинин: %1 (2 балла)\n").arg(texts[0])),
               qPrintable(report()));
    }
  }

  // Typed in conventional units: read in them, scored, shown in SI after the switch; a value
  // beyond what a living patient shows in mg/dl is refused in mg/dl.
  void typedConventional_data() {
    QTest::addColumn<int>("variable");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("conventional");
    QTest::addColumn<QString>("si");
    QTest::addColumn<QString>("points");
    QTest::addColumn<bool>("refused");
    // 2.5 mg/dl = 221 µmol/l; band 1.7 and above.
    QTest::newRow("creatinine 2.5 mg/dl") << 9 << "2,5"
                                          << "2.50 мг/дл"
                                          << "221 мкмоль/л"
                                          << "+7" << false;
    // 50 mg/dl of nitrogen = 17.86 mmol/l of urea; band 16 to 20.
    QTest::newRow("blood urea nitrogen 50 mg/dl") << 11 << "50"
                                                  << "50 мг/дл"
                                                  << "17.9 ммоль/л"
                                                  << "+11" << false;
    // 400 mg/dl = 22.2 mmol/l; band 19.4 and above.
    QTest::newRow("glucose 400 mg/dl") << 15 << "400"
                                       << "400 мг/дл"
                                       << "22.2 ммоль/л"
                                       << "+5" << false;
    // 40 mg/dl is beyond 33.9: the start value stays, at slider position 33: 0.2 + 1.8 x 0.33
    // = 0.794 mg/dl = 70.19 µmol/l.
    QTest::newRow("creatinine 40 mg/dl refused") << 9 << "40"
                                                 << "0.79 мг/дл"
                                                 << "70 мкмоль/л"
                                                 << "+0" << true;
    // Shown as typed, though fewer digits would do but for the band: 40.0 °C scores 4, 39.999
    // (the same in both systems) 2; glucose 200 mg/dl is 11.1 mmol/l (3 points), 199.99 is
    // 11.0994 (0); bilirubin 1.17 mg/dl is 20.007 µmol/l (5), 1.169 is 19.99 (0).
    QTest::newRow("temperature 39.999 °C") << 3 << "39,999"
                                           << "39.999 oC"
                                           << "39.999 oC"
                                           << "+2" << false;
    QTest::newRow("glucose 199.99 mg/dl") << 15 << "199,99"
                                          << "199.99 мг/дл"
                                          << "11.099 ммоль/л"
                                          << "+0" << false;
    QTest::newRow("bilirubin 1.169 mg/dl") << 14 << "1,169"
                                           << "1.169 мг/дл"
                                           << "19.99 мкмоль/л"
                                           << "+0" << false;
  }
  void typedConventional() {
    QFETCH(int, variable);
    QFETCH(QString, typed);
    QFETCH(QString, conventional);
    QFETCH(QString, si);
    QFETCH(QString, points);
    QFETCH(bool, refused);
    switchUnits();
    type(variable, typed);
    QLineEdit* field = apacheField(variable);
    QCOMPARE(field->text(), conventional);
    QCOMPARE(apachePoints(variable), points);
    QCOMPARE(total(), points.mid(1));
    QVERIFY2(report().contains(conventional + QStringLiteral(" (")), qPrintable(report()));
    QCOMPARE(field->toolTip().startsWith(
                 QStringLiteral("«%1» не принято: Креатинин вводится числом от 0.1 до 33.9 мг/дл")
                     .arg(typed)),
             refused);
    switchUnits();
    QCOMPARE(field->text(), si);
    QCOMPARE(apachePoints(variable), points);
  }

  // A value being typed when the units switch counts in the units it was typed in: 200
  // µmol/l, not 200 mg/dl (which would be refused).
  void typingAtTheSwitch() {
    type(9, QStringLiteral("200"), false);
    switchUnits();
    QCOMPARE(apacheField(9)->text(), QStringLiteral("2.26 мг/дл"));
    QVERIFY(apacheField(9)->isReadOnly());
    QCOMPARE(apachePoints(9), QStringLiteral("+7"));
  }

  // The open help window follows the switch: the table's unit and the current value.
  void helpFollows() {
    form()->slider(VariableId::Creatinine)->setValue(80);
    frame()->showHelp(help::Anchor(VariableId::Creatinine));
    for (const auto& [unit, value] :
         {std::pair{QStringLiteral("Креатинин, мг/дл"), QStringLiteral("1.64 мг/дл")},
          std::pair{QStringLiteral("Креатинин, мкмоль/л"), QStringLiteral("145 мкмоль/л")}}) {
      switchUnits();
      const QString page = frame()->helpWindow()->browser()->toPlainText();
      QVERIFY2(page.contains(unit), qPrintable(unit));
      QVERIFY2(page.contains(value), qPrintable(value));
    }
  }

  // In conventional units the urea finding shows blood urea nitrogen and is named so wherever
  // its figure stands: the form's label (and the slider's name for screen readers), its note,
  // the help's heading and table, the report (apacheSwitch); SI names urea, before and after.
  void bloodUreaNitrogenNamed() {
    QLabel* label = form()->form()->labelBefore(res::kSliderIds[10]);
    QWidget* slider = form()->slider(VariableId::Urea);
    frame()->showHelp(help::Anchor(VariableId::Urea));
    const QString urea = QStringLiteral("Мочевина");
    const QString ureaNote = QStringLiteral("Мочевина — мочевина сыворотки, ммоль/л: ");
    const QString bun = QStringLiteral("АМК");
    const QString bunNote =
        QStringLiteral("АМК — азот мочевины крови (мочевина сыворотки в ммоль/л × 2.8), мг/дл: ");
    struct Shown {
      UnitSystem units;
      QString name, note, table, absent;
    };
    for (const Shown& shown :
         {Shown{UnitSystem::Si, urea, ureaNote, QStringLiteral("Мочевина, ммоль/л"), bunNote},
          Shown{UnitSystem::Conventional, bun, bunNote, QStringLiteral("АМК, мг/дл"),
                QStringLiteral("Мочевина, мг/дл")},
          Shown{UnitSystem::Si, urea, ureaNote, QStringLiteral("Мочевина, ммоль/л"), bunNote}}) {
      if (shown.units != frame()->units()) {
        switchUnits();
      }
      QCOMPARE(label->text(), shown.name);
      QCOMPARE(slider->accessibleName(), shown.name);
      QVERIFY2(slider->toolTip().startsWith(shown.note), qPrintable(slider->toolTip()));
      QVERIFY2(label->toolTip().startsWith(shown.note), qPrintable(label->toolTip()));
      const QString page = frame()->helpWindow()->browser()->toPlainText();
      QVERIFY2(page.contains(shown.note), qPrintable(shown.note));
      QVERIFY2(page.contains(shown.table), qPrintable(shown.table));
      QVERIFY2(!page.contains(shown.absent), qPrintable(shown.absent));
    }
  }

  // The choice is remembered: the next start shows conventional units, on the form made with
  // the frame and on the one made later (APACHE III creatinine 0.794 mg/dl at its start position,
  // MOD creatinine 80 µmol/l = 0.905 mg/dl); after the switch back, SI again (70.19 µmol/l).
  void choiceRemembered() {
    QVERIFY(!unitsCommand()->isChecked());
    switchUnits();
    StopApp();
    QVERIFY(StartActiveApp());
    QVERIFY(unitsCommand()->isChecked());
    QCOMPARE(apacheField(9)->text(), QStringLiteral("0.79 мг/дл"));
    frame()->selectScale(ScaleIndexOf(res::ID_MOD));
    QCOMPARE(modField(ModInput::Creatinine)->text(), QStringLiteral("0.90 мг/дл"));
    switchUnits();
    StopApp();
    QVERIFY(StartActiveApp());
    QVERIFY(!unitsCommand()->isChecked());
    QCOMPARE(apacheField(9)->text(), QStringLiteral("70 мкмоль/л"));
  }
};

QTEST_MAIN(UnitsTest)
#include "units_test.moc"
