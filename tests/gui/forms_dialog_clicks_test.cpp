// Double-clicks whose first click opens or closes a dialog (the grids, the interpretation, the
// About box): the rest of the double-click stays out of the window it did not start in.
#include "tests/gui/forms_fixture.h"

class DialogClicksTest : public FormsFixture {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(StartActiveApp()); }
  void cleanup() { StopApp(); }

  // The rest of a double-click whose first click closed a dialog stays out of the main
  // window below, while a later click there works as always.
  void closingClicksStayInTheDialog_data() {
    QTest::addColumn<Dialog>("dialog");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("closedAfter");
    QTest::newRow("Посчитать") << Dialog::Neuro << res::IDOK << "PRPDR" << 2;
    QTest::newRow("Посчитать, double-click as one message")
        << Dialog::Neuro << res::IDOK << "PRDR" << 2;
    QTest::newRow("Отмена of the neurological grid")
        << Dialog::Neuro << res::IDCANCEL << "PRPDR" << 2;
    QTest::newRow("Отмена of the acid-base grid")
        << Dialog::AcidBase << res::IDCANCEL << "PRPDR" << 2;
    QTest::newRow("OK of the About box") << Dialog::About << res::IDOK << "PRPDR" << 2;
    QTest::newRow("acid-base cell, double-click")
        << Dialog::AcidBase << res::IDC_CELL_FIRST + 40 << "PRPDR" << 4;
    QTest::newRow("acid-base cell, triple-click")
        << Dialog::AcidBase << res::IDC_CELL_FIRST + 40 << "PRPDRPR" << 4;
  }
  void closingClicksStayInTheDialog() {
    QFETCH(Dialog, dialog);
    QFETCH(int, id);
    QFETCH(QString, events);
    QFETCH(int, closedAfter);
    // A point on the groove of a slider, away from its thumb: a click there moves it a page.
    TrackBar* bar = slider(3);
    const int x = bar->value() > 50 ? bar->width() / 10 : bar->width() * 9 / 10;
    QPoint global = bar->mapToGlobal(QPoint(x, bar->height() / 2));
    const std::function<void()> open = [&] {
      switch (dialog) {
        case Dialog::Neuro:
          QTest::mouseClick(control(res::IDC_NEURO), Qt::LeftButton);
          break;
        case Dialog::AcidBase:
          QTest::mouseClick(control(res::IDC_ACIDBASE), Qt::LeftButton);
          break;
        case Dialog::About:
          app().showAbout();
          break;
      }
    };
    QCOMPARE(ClickThroughDialog(open, id, global, events), closedAfter);
    QCOMPARE(frame()->childAt(frame()->mapFromGlobal(global)), bar);
    const QString closed = Inputs();
    for (int k = closedAfter; k < events.size(); ++k) {
      SendButtonEvent(frame(), global, events[k]);
    }
    QCOMPARE(Inputs(), closed);
    QVERIFY2(frame()->focusWidget() != bar,
             "the rest of the gesture gave the slider below the focus");
    QCOMPARE(total(), TotalOfScreen());
    // A click of its own, after the double-click time, moves the slider.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    const int before = bar->value();
    for (const QChar kind : {QChar('P'), QChar('R')}) {
      SendButtonEvent(frame(), global, kind);
    }
    QVERIFY(bar->value() != before);
    QCOMPARE(total(), TotalOfScreen());
  }

  // The rest of a double-click whose first click opened a dialog stays out of that dialog,
  // also where the dialog comes up under the pointer: it chooses, presses and closes nothing
  // there, while a click of its own after the double-click time works as always.
  void openingClicksStayOutOfTheDialog_data() {
    QTest::addColumn<Opener>("opener");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("deliberate");
    QTest::addColumn<bool>("closes");
    QTest::newRow("КЩР onto a cell")
        << Opener::AcidBase << res::IDC_CELL_FIRST + 8 * 9 << "PRPDR" << true;
    QTest::newRow("КЩР onto Отмена") << Opener::AcidBase << res::IDCANCEL << "PR" << true;
    QTest::newRow("neurological button onto a cell")
        << Opener::Neuro << NeuroCell(1, 1) << "PR" << false;
    QTest::newRow("neurological button onto Посчитать")
        << Opener::Neuro << res::IDOK << "PR" << true;
    QTest::newRow("Интерпретация onto a line")
        << Opener::Interpretation << res::IDC_LINE_FIRST + 6 << "PRPDR" << false;
    QTest::newRow("About on the toolbar onto OK")
        << Opener::AboutOnTheToolbar << res::IDOK << "PR" << true;
  }
  void openingClicksStayOutOfTheDialog() {
    QFETCH(Opener, opener);
    QFETCH(int, id);
    QFETCH(QString, deliberate);
    QFETCH(bool, closes);
    QWidget* button = nullptr;
    switch (opener) {
      case Opener::AcidBase:
        button = control(res::IDC_ACIDBASE);
        break;
      case Opener::Neuro:
        button = control(res::IDC_NEURO);
        break;
      case Opener::Interpretation:
        button = frame()->resultBar()->form()->control(res::IDC_INTERPRETATION);
        break;
      case Opener::AboutOnTheToolbar:
        button = frame()->toolBar()->widgetForAction(frame()->commands().action(res::ID_APP_ABOUT));
        break;
    }
    QVERIFY(button != nullptr);
    QPoint global = button->mapToGlobal(button->rect().center());
    const QString before = Inputs();
    // A gesture of its own: the clicks of the case before may have gone to this very spot.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    // The first click opens the dialog; the rest of the double-click goes where the pointer
    // is, into the dialog, moved there.
    const std::function<void()> open = [&] {
      SendButtonEvent(frame(), global, 'P');
      SendButtonEvent(frame(), global, 'R');
    };
    bool stayedOpen = false;
    bool closedByDeliberateClick = false;
    const int sent =
        ClickThroughDialog(open, id, global, "PDR", [&](QDialog* dialog, QWidget* target) {
          stayedOpen = true;
          auto* checkable = qobject_cast<QAbstractButton*>(target);
          QVERIFY(checkable == nullptr || !checkable->isChecked());
          QCOMPARE(Inputs(), before);
          QCOMPARE(QApplication::focusWidget(), m_focusAtOpening.data());
          QTest::qWait(QApplication::doubleClickInterval() + 100);
          for (const QChar kind : deliberate) {
            SendButtonEvent(dialog, global, kind);
          }
          closedByDeliberateClick = !dialog->isVisible();
          if (checkable != nullptr && checkable->isCheckable()) {
            QVERIFY(checkable->isChecked());
          }
        });
    QCOMPARE(sent, 3);
    QVERIFY2(stayedOpen, "the rest of the double-click closed the dialog");
    QCOMPARE(closedByDeliberateClick, closes);
    if (opener == Opener::AcidBase && id != res::IDCANCEL) {
      const int points = GetAcidBasePoints(id - res::IDC_CELL_FIRST);
      QCOMPARE(form()->acidBaseDialog().chosen().points, points);
      QCOMPARE(total(), QString::number(points));
    } else {
      QCOMPARE(total(), before.section(QLatin1Char(' '), -1));
    }
    QCOMPARE(total(), TotalOfScreen());
  }
};

QTEST_MAIN(DialogClicksTest)
#include "forms_dialog_clicks_test.moc"
