// The MOD form, switching between the scales, the interpretation of the active one, a
// long random sequence on both forms, and the template fonts.
#include "tests/gui/forms_fixture.h"

class ModFormTest : public FormsFixture {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(StartActiveApp()); }
  void cleanup() { StopApp(); }

  // The first switch to MOD shows a healthy patient: every slider at its start with its text
  // and band, the best Glasgow responses, every system at 0 points; total 0.
  void modStartState() {
    QTest::keyClick(frame(), Qt::Key_2, Qt::ControlModifier);
    QVERIFY(modForm() != nullptr);
    QVERIFY(modForm()->isVisible());
    QVERIFY(!form()->isVisible());
    QCOMPARE(caption(), QStringLiteral("MOD:"));
    QCOMPARE(total(), QStringLiteral("0"));
    QVERIFY(frame()->commands().action(res::ID_MOD)->isChecked());
    QVERIFY(!frame()->commands().action(res::ID_APACHE3)->isChecked());
    QCOMPARE(QApplication::focusWidget(), modForm()->slider(ModInput::PaO2));

    const struct {
      int min, max, value, bandLow, bandHigh;
      const char* text;
      const char* label;
    } rows[] = {
        {30, 600, 95, 80, 100, "95 мм рт. ст.", "PaO2"},
        {21, 100, 21, 21, 21, "21 %", "FiO2"},
        {20, 1000, 80, 53, 97, "80 мкмоль/л", "Креатинин"},
        {2, 500, 10, 3, 20, "10 мкмоль/л", "Билирубин"},
        {20, 220, 70, 60, 90, "70 уд./мин.", "ЧСС"},
        {0, 30, 5, 2, 8, "5 мм рт. ст.", "ЦВД"},
        {30, 180, 85, 70, 105, "85 мм рт. ст.", "САД"},
        {5, 500, 250, 150, 400, "250 тыс./мкл", "Тромбоциты"},
    };
    for (int i = 0; i < kModInputCount; ++i) {
      const auto& row = rows[i];
      TrackBar* bar = modForm()->slider(static_cast<ModInput>(i));
      QCOMPARE(bar->minimum(), row.min);
      QCOMPARE(bar->maximum(), row.max);
      QCOMPARE(bar->singleStep(), 1);
      QCOMPARE(bar->value(), row.value);
      QCOMPARE(bar->selectionStart(), row.bandLow);
      QCOMPARE(bar->selectionEnd(), row.bandHigh);
      QVERIFY(!bar->bandRect().isEmpty());
      QCOMPARE(modText(res::kModValueIds[i]), QString::fromUtf8(row.text));
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bar);
      QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8(row.label));
      QCOMPARE(accessible->text(QAccessible::Value), QString::fromUtf8(row.text));
      QCOMPARE(
          QAccessible::queryAccessibleInterface(modForm()->ui().values[i])->text(QAccessible::Name),
          QString::fromUtf8(row.label));
    }
    QCOMPARE(modText(res::IDC_PF_RATIO), QStringLiteral("452"));
    QCOMPARE(modText(res::IDC_PAR), QStringLiteral("4.1"));
    QCOMPARE(modText(res::IDC_GLASGOW), QStringLiteral("15"));
    QCOMPARE(modText(res::IDC_MOD_TOTAL), QStringLiteral("0"));
    for (int s = 0; s < kModSystemCount; ++s) {
      QCOMPARE(modText(res::kModPointsIds[s]), QStringLiteral("0"));
    }
    const int counts[] = {4, 5, 6};
    for (int k = 0; k < kGlasgowComponentCount; ++k) {
      QComboBox* list = modForm()->glasgowList(k);
      QCOMPARE(list->count(), counts[k]);
      QCOMPARE(list->currentIndex(), 0);
      QVERIFY(!list->isEditable());
    }

    // Every control a screen reader reaches has a name.
    const QStringList names = {"PaO2/FiO2",
                               "ЧСС x ЦВД / САД",
                               "Шкала комы Глазго",
                               "Сумма баллов:",
                               "Открывание глаз",
                               "Речевая реакция",
                               "Двигательная реакция",
                               "Дыхательная: баллы",
                               "Неврологическая: баллы"};
    const QList<int> ids = {res::IDC_PF_RATIO,       res::IDC_PAR,
                            res::IDC_GLASGOW,        res::IDC_MOD_TOTAL,
                            res::kGlasgowListIds[0], res::kGlasgowListIds[1],
                            res::kGlasgowListIds[2], res::kModPointsIds[0],
                            res::kModPointsIds[5]};
    for (int n = 0; n < ids.size(); ++n) {
      QWidget* control = modForm()->form()->control(ids[n]);
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
      if (qobject_cast<QComboBox*>(control) != nullptr) {
        // A list says its choice as its text; its label is named as a relation.
        QCOMPARE(control->accessibleName(), names[n]);
        const auto labels = accessible->relations(QAccessible::Label);
        QVERIFY(!labels.isEmpty());
        QCOMPARE(labels.first().first->text(QAccessible::Name), names[n]);
      } else {
        QCOMPARE(accessible->text(QAccessible::Name), names[n]);
      }
    }
    for (QWidget* w : modForm()->form()->findChildren<QWidget*>()) {
      if (w->objectName().startsWith(QStringLiteral("control"))) {
        QVERIFY2(!QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty(),
                 qPrintable(w->objectName()));
      }
    }
  }

  // Each MOD slider moved by keys, a click or a value: its text, the derived value it feeds,
  // its system's points and the total follow at once.
  void modSliderMoves_data() {
    QTest::addColumn<int>("input");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("derived");
    QTest::addColumn<QString>("derivedText");
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("total");
    const int pf = res::IDC_PF_RATIO;
    const int par = res::IDC_PAR;
    QTest::newRow("PaO2 Home") << 0 << "Home"
                               << "30 мм рт. ст." << pf << "143" << 0 << "3"
                               << "3";
    QTest::newRow("PaO2 Left") << 0 << "Left"
                               << "94 мм рт. ст." << pf << "448" << 0 << "0"
                               << "0";
    QTest::newRow("FiO2 End") << 1 << "End"
                              << "100 %" << pf << "95" << 0 << "3"
                              << "3";
    QTest::newRow("FiO2 PageUp") << 1 << "PageUp"
                                 << "31 %" << pf << "306" << 0 << "0"
                                 << "0";
    QTest::newRow("FiO2 Right x11") << 1 << "Right 11"
                                    << "32 %" << pf << "297" << 0 << "1"
                                    << "1";
    QTest::newRow("creatinine 101") << 2 << "set 101"
                                    << "101 мкмоль/л" << 0 << "" << 1 << "1"
                                    << "1";
    QTest::newRow("creatinine End") << 2 << "End"
                                    << "1000 мкмоль/л" << 0 << "" << 1 << "4"
                                    << "4";
    QTest::newRow("bilirubin 21") << 3 << "set 21"
                                  << "21 мкмоль/л" << 0 << "" << 2 << "1"
                                  << "1";
    QTest::newRow("bilirubin click right") << 3 << "click right"
                                           << "60 мкмоль/л" << 0 << "" << 2 << "1"
                                           << "1";
    QTest::newRow("heart rate End") << 4 << "End"
                                    << "220 уд./мин." << par << "12.9" << 3 << "1"
                                    << "1";
    QTest::newRow("CVP End") << 5 << "End"
                             << "30 мм рт. ст." << par << "24.7" << 3 << "3"
                             << "3";
    QTest::newRow("CVP Home") << 5 << "Home"
                              << "0 мм рт. ст." << par << "0.0" << 3 << "0"
                              << "0";
    QTest::newRow("MAP Home") << 6 << "Home"
                              << "30 мм рт. ст." << par << "11.7" << 3 << "1"
                              << "1";
    QTest::newRow("platelets Home") << 7 << "Home"
                                    << "5 тыс./мкл" << 0 << "" << 4 << "4"
                                    << "4";
    QTest::newRow("platelets 120") << 7 << "set 120"
                                   << "120 тыс./мкл" << 0 << "" << 4 << "1"
                                   << "1";
  }
  void modSliderMoves() {
    QFETCH(int, input);
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(int, derived);
    QFETCH(QString, derivedText);
    QFETCH(int, system);
    QFETCH(QString, points);
    QFETCH(QString, total);
    frame()->selectScale(ScaleIndexOf(res::ID_MOD));
    TrackBar* bar = modForm()->slider(static_cast<ModInput>(input));
    bar->setFocus();
    const std::map<QString, Qt::Key> keys{{"Left", Qt::Key_Left},
                                          {"End", Qt::Key_End},
                                          {"Home", Qt::Key_Home},
                                          {"PageUp", Qt::Key_PageUp}};
    if (keys.count(how) != 0) {
      QTest::keyClick(bar, keys.at(how));
    } else if (how.startsWith("Right ")) {
      bool number = false;
      const int times = how.mid(6).toInt(&number);
      QVERIFY2(number, qPrintable(how));
      for (int n = times; n > 0; --n) {
        QTest::keyClick(bar, Qt::Key_Right);
      }
    } else if (how == "click right") {
      QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 5, bar->height() / 2));
    } else if (how.startsWith("set ")) {
      bool number = false;
      const int value = how.mid(4).toInt(&number);
      QVERIFY2(number, qPrintable(how));
      bar->setValue(value);
    } else {
      QFAIL(qPrintable(QStringLiteral("no way to move a slider called '%1'").arg(how)));
    }
    QCOMPARE(modText(res::kModValueIds[input]), text);
    QCOMPARE(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Value), text);
    if (derived != 0) {
      QCOMPARE(modText(derived), derivedText);
    }
    QCOMPARE(modText(res::kModPointsIds[system]), points);
    QCOMPARE(modText(res::IDC_MOD_TOTAL), total);
    QCOMPARE(this->total(), total);
  }

  // The Glasgow lists by keyboard and by choice: the sum, the neurological points, the total.
  void glasgowLists_data() {
    QTest::addColumn<int>("eye");
    QTest::addColumn<int>("verbal");
    QTest::addColumn<int>("motor");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("points");
    QTest::newRow("15") << 0 << 0 << 0 << "15"
                        << "0";
    QTest::newRow("13") << 1 << 1 << 0 << "13"
                        << "1";
    QTest::newRow("12") << 3 << 0 << 0 << "12"
                        << "2";
    QTest::newRow("10") << 3 << 2 << 0 << "10"
                        << "2";
    QTest::newRow("9") << 3 << 3 << 0 << "9"
                       << "3";
    QTest::newRow("7") << 3 << 4 << 1 << "7"
                       << "3";
    QTest::newRow("6") << 3 << 4 << 2 << "6"
                       << "4";
    QTest::newRow("3") << 3 << 4 << 5 << "3"
                       << "4";
  }
  void glasgowLists() {
    QFETCH(int, eye);
    QFETCH(int, verbal);
    QFETCH(int, motor);
    QFETCH(QString, sum);
    QFETCH(QString, points);
    QTest::keyClick(frame(), Qt::Key_2, Qt::ControlModifier);
    const int choices[] = {eye, verbal, motor};
    for (int k = 0; k < kGlasgowComponentCount; ++k) {
      QComboBox* list = modForm()->glasgowList(k);
      list->setFocus();
      for (int n = 0; n < choices[k]; ++n) {
        QTest::keyClick(list, Qt::Key_Down);
      }
      QCOMPARE(list->currentIndex(), choices[k]);
    }
    QCOMPARE(modText(res::IDC_GLASGOW), sum);
    QCOMPARE(modText(res::kModPointsIds[5]), points);
    QCOMPARE(total(), points);
  }

  // Switching, by the toolbar's buttons and by Ctrl+1 / Ctrl+2 / Ctrl+3, keeps each form's
  // inputs and shows each scale's own total and name; the buttons show the active scale.
  void switchingKeepsBothForms_data() {
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("toolbar") << false;
    QTest::newRow("Ctrl+1, Ctrl+2, Ctrl+3") << true;
  }
  void switchingKeepsBothForms() {
    QFETCH(bool, byKeys);
    const struct {
      int command;
      Qt::Key key;
      const char* caption;
    } scales[] = {{res::ID_APACHE3, Qt::Key_1, "Apache III:"},
                  {res::ID_MOD, Qt::Key_2, "MOD:"},
                  {res::ID_SOFA, Qt::Key_3, "SOFA:"}};
    const auto select = [&](int scale) {
      const auto& chosen = scales[scale];
      if (byKeys) {
        QTest::keyClick(QApplication::focusWidget(), chosen.key, Qt::ControlModifier);
      } else {
        QAction* action = frame()->commands().action(chosen.command);
        QTest::mouseClick(frame()->toolBar()->widgetForAction(action), Qt::LeftButton);
      }
      QCOMPARE(frame()->activeScale(), scale);
      for (const auto& each : scales) {
        QCOMPARE(frame()->commands().action(each.command)->isChecked(), &each == &chosen);
      }
      QCOMPARE(caption(), QString::fromUtf8(chosen.caption));
      QCOMPARE(total(), TotalOfScreen());
      QVERIFY(frame()->activePane() == 1);  // the shown form holds the focus
    };
    slider(1)->setValue(100);
    control<QComboBox>(res::IDC_AGE)->setCurrentIndex(6);
    QCOMPARE(total(), QStringLiteral("41"));
    select(ScaleIndexOf(res::ID_MOD));
    QCOMPARE(total(), QStringLiteral("0"));
    modForm()->slider(ModInput::Creatinine)->setValue(501);
    modForm()->glasgowList(2)->setCurrentIndex(5);
    QCOMPARE(total(), QStringLiteral("6"));  // creatinine 4, Glasgow 10: 2... and the sum
    // MOD's creatinine of 501 мкмоль/л (5.7 mg/dl) is offered to APACHE III's, left at its
    // start, where it scores 7: 48.
    select(ScaleIndexOf(res::ID_APACHE3));
    QCOMPARE(total(), QStringLiteral("48"));
    QCOMPARE(slider(1)->value(), 100);
    select(ScaleIndexOf(res::ID_APACHE3));  // the active one again: nothing changes
    QCOMPARE(total(), QStringLiteral("48"));
    slider(1)->setValue(0);  // a pulse of 30 scores 8: 24 + 8 + 7
    QCOMPARE(total(), QStringLiteral("39"));
    select(ScaleIndexOf(res::ID_MOD));
    QCOMPARE(total(), QStringLiteral("6"));
    QCOMPARE(modText(res::kModValueIds[2]), QStringLiteral("501 мкмоль/л"));
    QCOMPARE(modForm()->glasgowList(2)->currentIndex(), 5);
    // The hidden form's changes do not reach the bar.
    slider(1)->setValue(100);
    QCOMPARE(total(), QStringLiteral("6"));
    select(ScaleIndexOf(res::ID_APACHE3));
    QCOMPARE(total(), QStringLiteral("48"));
    // The third scale, made at its first showing, keeps its own inputs too. MOD's creatinine
    // of 501 is offered to it and scores 4 (more than 440); platelets of 49 score 3.
    select(ScaleIndexOf(res::ID_SOFA));
    QCOMPARE(total(), QStringLiteral("4"));
    sofaForm()->slider(SofaInput::Platelets)->setValue(49);
    QCOMPARE(total(), QStringLiteral("7"));
    // Those platelets are offered to MOD's, where 49 scores 3 more: 9.
    select(ScaleIndexOf(res::ID_MOD));
    QCOMPARE(total(), QStringLiteral("9"));
    select(ScaleIndexOf(res::ID_SOFA));
    QCOMPARE(total(), QStringLiteral("7"));
  }

  // Creatinine is one value on APACHE III and SOFA, the worst of 24 hours on both: typed on
  // either, it is the other's own. MOD takes the first value of the day: it is offered
  // APACHE III's, shown as such and scored until MOD's own is typed; SOFA's platelets are
  // offered MOD's the same way. By hand: SOFA creatinine 171 scores 2, 300 scores 3; on
  // APACHE III 171 мкмоль/л (1.93 mg/dl) scores 7; MOD creatinine 300 scores 2, platelets 45
  // score 3; SOFA platelets 45 score 3, 120 score 1.
  void oneValueAndOffersBetweenForms() {
    const auto typeInto = [](QLineEdit* field, const QString& text) {
      QTest::mouseClick(field, Qt::LeftButton);
      QVERIFY(!field->isReadOnly());
      QTest::keyClicks(field, text);
      QTest::keyClick(field, Qt::Key_Return);
    };
    const auto sofaField = [this](SofaInput input) {
      return sofaForm()->form()->control<QLineEdit>(res::kSofaValueIds[static_cast<int>(input)]);
    };
    const auto modField = [this](ModInput input) {
      return modForm()->form()->control<QLineEdit>(res::kModValueIds[static_cast<int>(input)]);
    };
    const auto offeredFrom = [](const QLineEdit* field, const QString& form) {
      return field->font().italic() &&
             field->toolTip().startsWith(QStringLiteral("Значение из формы %1").arg(form));
    };
    auto* apacheCreatinine =
        control<QLineEdit>(res::kValueIds[VariableIndex(VariableId::Creatinine)]);

    QTest::keyClick(frame(), Qt::Key_3, Qt::ControlModifier);
    typeInto(sofaField(SofaInput::Creatinine), QStringLiteral("171"));
    QCOMPARE(total(), QStringLiteral("2"));
    QTest::keyClick(frame(), Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(apacheCreatinine->text(), QStringLiteral("171 мкмоль/л"));
    QVERIFY(!apacheCreatinine->font().italic());
    QCOMPARE(control<QLabel>(res::kPointsIds[VariableIndex(VariableId::Creatinine)])->text(),
             QStringLiteral("+7"));
    typeInto(apacheCreatinine, QStringLiteral("300"));
    QTest::keyClick(frame(), Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(sofaField(SofaInput::Creatinine)->text(), QStringLiteral("300 мкмоль/л"));
    QCOMPARE(total(), QStringLiteral("3"));

    QTest::keyClick(frame(), Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(modField(ModInput::Creatinine)->text(), QStringLiteral("300 мкмоль/л"));
    // Typed on APACHE III, the value is SOFA's too: both forms are named.
    QVERIFY(modField(ModInput::Creatinine)->font().italic());
    QVERIFY(modField(ModInput::Creatinine)
                ->toolTip()
                .startsWith(QStringLiteral("Значение из форм Apache III, SOFA: ")));
    QCOMPARE(total(), QStringLiteral("2"));
    typeInto(modField(ModInput::Platelets), QStringLiteral("45"));
    QVERIFY(!modField(ModInput::Platelets)->font().italic());
    QCOMPARE(total(), QStringLiteral("5"));

    QTest::keyClick(frame(), Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(sofaField(SofaInput::Platelets)->text(), QStringLiteral("45 тыс./мкл"));
    QVERIFY(offeredFrom(sofaField(SofaInput::Platelets), QStringLiteral("MOD")));
    QCOMPARE(total(), QStringLiteral("6"));
    frame()->commands().action(res::ID_COPY_REPORT)->trigger();
    QVERIFY(QGuiApplication::clipboard()->text().contains(
        QStringLiteral("\nТромбоциты: 45 тыс./мкл (из формы MOD)\n")));
    // Typed over, the value is SOFA's own: the field looks as the others do again (the editor
    // puts back the palette it found when typing began), and the status bar, which gave the
    // offer's note while the field held the focus, gives the finding's guidance alone.
    auto* platelets = sofaField(SofaInput::Platelets);
    const auto* statusPane = frame()->findChild<QLabel*>(QStringLiteral("idleMessage"));
    QTest::mouseClick(platelets, Qt::LeftButton);
    QVERIFY(statusPane->text().startsWith(QStringLiteral("Значение из формы MOD: ")));
    QTest::keyClicks(platelets, QStringLiteral("120"));
    QTest::keyClick(platelets, Qt::Key_Return);
    QVERIFY(!offeredFrom(platelets, QStringLiteral("MOD")));
    QVERIFY(!platelets->font().italic());
    QCOMPARE(platelets->palette().color(QPalette::Text),
             QApplication::palette(platelets).color(QPalette::Text));
    QVERIFY(!statusPane->text().contains(QStringLiteral("из формы")));
    QCOMPARE(total(), QStringLiteral("4"));
    QTest::keyClick(frame(), Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(modField(ModInput::Platelets)->text(), QStringLiteral("45 тыс./мкл"));
    QCOMPARE(total(), QStringLiteral("5"));
  }

  // SOFA in the window: its total on the bar, no outcome table to open, its section in the
  // report after the other two, and a new patient takes it back to its start.
  void sofaInTheWindow() {
    QTest::keyClick(frame(), Qt::Key_3, Qt::ControlModifier);
    QVERIFY(sofaForm() != nullptr && sofaForm()->isVisible());
    QCOMPARE(caption(), QStringLiteral("SOFA:"));
    auto* outcome = frame()->resultBar()->form()->control<QPushButton>(res::IDC_INTERPRETATION);
    QVERIFY(!outcome->isEnabled());
    // Platelets 49: 3; norepinephrine 0.11: 4; Glasgow 4 + 4 + 5 = 13: 1. Total 8.
    sofaForm()->slider(SofaInput::Platelets)->setValue(49);
    sofaForm()->slider(SofaInput::Norepinephrine)->setValue(11);
    sofaForm()->glasgowList(1)->setCurrentIndex(1);
    sofaForm()->glasgowList(2)->setCurrentIndex(1);
    QCOMPARE(total(), QStringLiteral("8"));
    QCOMPARE(frame()->patient().sofa.values[static_cast<std::size_t>(SofaInput::Platelets)].value,
             49.0);

    frame()->commands().action(res::ID_COPY_REPORT)->trigger();
    const QString text = QGuiApplication::clipboard()->text();
    const qsizetype apache = text.indexOf(QStringLiteral("Шкала: Apache III\n"));
    const qsizetype sofa = text.indexOf(QStringLiteral("Шкала: SOFA\n"));
    QVERIFY2(apache >= 0 && sofa > apache, qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Итого (SOFA): 8\n")), qPrintable(text));
    // Each system's points stand as the row's value.
    QVERIFY2(text.contains(QStringLiteral("\nСвёртывающая: 3 балла\n")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("\nСердечно-сосудистая: 4 балла\n")), qPrintable(text));
    QVERIFY2(text.indexOf(QStringLiteral("Прогноз: "), sofa) < 0, qPrintable(text));

    // Back on APACHE III the button opens its table again.
    QTest::keyClick(frame(), Qt::Key_1, Qt::ControlModifier);
    QVERIFY(outcome->isEnabled());
    QTest::keyClick(frame(), Qt::Key_3, Qt::ControlModifier);
    const triagon::testing::ModalRun run =
        WithModal([this] { frame()->commands().action(res::ID_NEW_PATIENT)->trigger(); },
                  [](QDialog* dialog) {
                    for (auto* button : dialog->findChildren<QAbstractButton*>()) {
                      if (button->text() == QStringLiteral("Да")) {
                        button->click();
                      }
                    }
                  });
    QVERIFY(run.seen);
    QVERIFY(sofaForm()->isAtStart());
    QCOMPARE(total(), QStringLiteral("0"));
  }

  // "Интерпретация" shows the outcome table of the active scale.
  void interpretationFollowsTheScale() {
    for (const int scale :
         {ScaleIndexOf(res::ID_MOD), ScaleIndexOf(res::ID_APACHE3), ScaleIndexOf(res::ID_MOD)}) {
      frame()->selectScale(scale);
      QString title;
      QStringList shown;
      const auto run = WithModal(
          [this] {
            QTest::mouseClick(frame()->resultBar()->form()->control(res::IDC_INTERPRETATION),
                              Qt::LeftButton);
          },
          [&](QDialog* dialog) {
            title = dialog->windowTitle();
            for (int n = 1; n <= 13; ++n) {
              auto* line = dialog->findChild<QLabel*>(
                  QStringLiteral("control%1").arg(res::IDC_LINE_FIRST + n - 1));
              if (line->isVisible()) {
                shown << line->text();
              }
            }
            QTest::keyClick(dialog, Qt::Key_Escape);
          });
      QVERIFY(run.seen && run.closedInTime);
      if (scale == ScaleIndexOf(res::ID_MOD)) {
        QCOMPARE(title, QStringLiteral("Шкала <MOD>"));
        QCOMPARE(shown.size(), 7);
        QCOMPARE(
            shown.last(),
            QStringLiteral(
                "21 - 24 балла   -   летальность в РАО 100%, в стационаре 100%   -   в РАО н/д"));
      } else {
        QCOMPARE(title, QStringLiteral("Шкала <Apache III>"));
        QCOMPARE(shown.size(), 13);
      }
    }
  }

  // Every total shown equals the model's total of the inputs on screen, after every step of
  // a long random sequence of user actions.
  void randomSequenceKeepsTheTotalTrue() {
    QRandomGenerator random(20261215);
    for (int step = 0; step < 400; ++step) {
      if (random.bounded(8) == 0) {
        // Switch scales, by key or by toolbar button; sometimes to the one shown.
        const int scale = random.bounded(2);
        if (random.bounded(2) == 0) {
          // Shortcuts reach the active window; a closed dialog may have left none active.
          QVERIFY(triagon::testing::ActivateAfterDialog(frame()));
          QTest::keyClick(frame(), scale == 0 ? Qt::Key_1 : Qt::Key_2, Qt::ControlModifier);
        } else {
          QAction* action = frame()->commands().action(scale == 0 ? res::ID_APACHE3 : res::ID_MOD);
          QTest::mouseClick(frame()->toolBar()->widgetForAction(action), Qt::LeftButton);
        }
        QCOMPARE(frame()->activeScale(), scale);
      } else if (random.bounded(16) == 0) {
        // New patient, confirmed when asked.
        WithModal([this] { frame()->commands().action(res::ID_NEW_PATIENT)->trigger(); },
                  [](QDialog* dialog) {
                    for (auto* button : dialog->findChildren<QAbstractButton*>()) {
                      if (button->text() == QStringLiteral("Да")) {
                        button->click();
                      }
                    }
                  });
        QVERIFY(form()->isAtStart());
      } else if (random.bounded(16) == 0) {
        // The report copied tells the total the bar shows.
        frame()->commands().action(res::ID_COPY_REPORT)->trigger();
        QVERIFY(QGuiApplication::clipboard()->text().contains(": " + total() + "\n"));
      } else if (random.bounded(16) == 0) {
        frame()->commands().action(res::ID_VIEW_POINTS)->trigger();
      } else if (frame()->activeScale() == ScaleIndexOf(res::ID_MOD)) {
        RandomModAction(random);
      } else {
        RandomApacheAction(random);
      }
      QCOMPARE(caption(), frame()->activeScale() == ScaleIndexOf(res::ID_MOD)
                              ? QStringLiteral("MOD:")
                              : QStringLiteral("Apache III:"));
      QCOMPARE(total(), TotalOfScreen());
    }
  }

  // Each template font names one family, an installed one, which draws alone: a missing family
  // named first would make the matcher sort every font on the system for it.
  void templateFontsNameOneInstalledFamily_data() {
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("substitute");
    QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                   << "Liberation Sans";
    QTest::newRow("Arial") << "Arial"
                           << "Liberation Sans";
    QTest::newRow("Times New Roman") << "Times New Roman"
                                     << "Liberation Serif";
  }
  void templateFontsNameOneInstalledFamily() {
    QFETCH(QString, named);
    QFETCH(QString, substitute);
    const QFont font = platform::TemplateFont(named.toStdString(), 9);
    const QString expected = QFontDatabase::hasFamily(named) ? named : substitute;
    QCOMPARE(font.families(), QStringList{expected});
    QCOMPARE(QFontInfo(font).family(), expected);
    QCOMPARE(font.styleStrategy(), QFont::NoFontMerging);
    QCOMPARE(font.pointSize(), 9);
  }
};

QTEST_MAIN(ModFormTest)
#include "forms_mod_test.moc"
