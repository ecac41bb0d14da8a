// The acid-base and neurological dialogs opened from the APACHE III form: cells chosen by
// click and by key, and their points in the total.
#include "tests/gui/forms_fixture.h"

// Opens the grid dialogs from the main form, works them with mouse and keys, and checks how a
// choice reaches the dialog's chosen points, the caption of the opening button and the total. An
// open dialog blocks its opener, so WithModal takes one function that opens it and another that
// acts while it is up, and its result tells whether the dialog was seen and closed in time. A
// choice outlives the closing of its dialog, which the cancel and reopening tests rely on. The
// total is compared with the points of one grid alone, so nothing else may be scored when a test
// starts.
class GridDialogsTest : public FormsFixture {
  Q_OBJECT

 private slots:
  // Qt Test runs init and cleanup around every data row, not once per function, so the app is
  // started and stopped for each row.
  void init() { QVERIFY(StartActiveApp()); }
  void cleanup() { StopApp(); }

  // A cell is an index, row * 9 + column. The numbers in the first names are 1201 plus that index:
  // 1258 is index 57, row 6, column 3. The later rows aim at strips and edges where two frames
  // compete or where a frame ends.
  void acidBaseDoubleClicks_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<Spot>("where");
    QTest::addColumn<int>("points");
    QTest::newRow("1201 centre") << 0 << Spot::Centre << 12;
    QTest::newRow("1308 centre") << 107 << Spot::Centre << 12;
    QTest::newRow("1258 centre") << 57 << Spot::Centre << 0;
    QTest::newRow("1259 centre") << 58 << Spot::Centre << 0;
    // (7,45 - 7,49) x (35 - 39): 2; the frame below, (7,50 - 7,54) x (35 - 39), is 3.
    QTest::newRow("overlap with the frame below") << 7 * 9 + 3 << Spot::LowerStrip << 2;
    // (7,45 - 7,49) x (30 - 34): 0; its right neighbour x (35 - 39) is 2.
    QTest::newRow("overlap with the right neighbour") << 7 * 9 + 2 << Spot::RightStrip << 0;
    QTest::newRow("right edge of the last column") << 8 * 9 + 8 << Spot::RightEdge << 12;
    QTest::newRow("bottom edge of the last row") << 11 * 9 + 1 << Spot::BottomEdge << 3;
    // The top-left corner of (7,60 - 7,65) x (< 25), 0 points, lies in the frame above, 3.
    QTest::newRow("top-left corner, inside the frame above") << 10 * 9 + 0 << Spot::TopLeft << 3;
  }
  // Turns the named spot into a point of the cell's frame, double-clicks there and follows the
  // points from the dialog to the button caption and the total.
  void acidBaseDoubleClicks() {
    QFETCH(int, cell);
    QFETCH(Spot, where);
    QFETCH(int, points);
    const QRect r = AcidBaseCell(cell);
    // One past the last pixel, unlike QRect::right(), which is x + width - 1. A frame at x = 100
    // with width 24 gives 124 here, while its last pixel is 123.
    const int right = r.x() + r.width();
    const int bottom = r.y() + r.height();
    QPoint point;
    switch (where) {
      case Spot::Centre:
        point = r.center();
        break;
      // The last pixel row inside the frame, which the frame of the row below covers too; the
      // upper cell has to win.
      case Spot::LowerStrip:
        point = QPoint(r.center().x(), bottom - 1);
        break;
      case Spot::RightStrip:
        point = QPoint(right - 1, r.center().y());
        break;
      // This point is already outside the QRect, and QRect::contains would refuse it. The expected
      // points show that the edge itself still belongs to the cell.
      case Spot::RightEdge:
        point = QPoint(right, r.center().y());
        break;
      case Spot::BottomEdge:
        point = QPoint(r.center().x(), bottom);
        break;
      // The first pixel of the frame also lies in the frame above, so the points expected for cell
      // 90 are those of cell 81.
      case Spot::TopLeft:
        point = r.topLeft();
        break;
    }
    QVERIFY(DoubleClickInAcidBase(point));
    QCOMPARE(form()->acidBaseDialog().chosen().points, points);
    QCOMPARE(control<QPushButton>(res::IDC_ACIDBASE)->text(), GridCaption(points));
    QCOMPARE(total(), QString::number(points));
  }

  // Checks the hit test by itself on made-up frames, with no dialog open, so that each expected
  // index can be worked out by hand.
  void acidBaseOverlapsGoUpAndLeft() {
    // Where frames overlap, the point lies in both; the upper row, then the left column, wins.
    std::array<QRect, kAcidBaseCells> cells{};
    for (int k = 0; k < kAcidBaseCells; ++k) {
      // Frames are 24 x 18 but stand only 23 x 13 apart, so neighbours overlap. Cell 0 covers x
      // 100 to 123 and y 50 to 67, cell 1 starts at x = 123 and cell 9 at y = 63. With the edges
      // counted in, cell 0 reaches x = 124 and y = 68.
      cells[k] = QRect(100 + 23 * (k % 9), 50 + 13 * (k / 9), 24, 18);
    }
    QCOMPARE(AcidBaseDialog::cellAt(cells, QPoint(110, 66)), 0);  // in rows 0 and 1: row 0
    QCOMPARE(AcidBaseDialog::cellAt(cells, QPoint(110, 68)), 0);  // row 0's bottom edge
    QCOMPARE(AcidBaseDialog::cellAt(cells, QPoint(110, 69)), 9);  // row 1 only
    QCOMPARE(AcidBaseDialog::cellAt(cells, QPoint(123, 55)), 0);  // right strip: left column
    QCOMPARE(AcidBaseDialog::cellAt(cells, QPoint(124, 55)), 0);  // the right edge itself
    // One pixel beyond the inclusive edge of cell 0 at 124, so cell 1 is the only frame left that
    // holds the point.
    QCOMPARE(AcidBaseDialog::cellAt(cells, QPoint(125, 55)), 1);
    QCOMPARE(AcidBaseDialog::cellAt(cells, QPoint(99, 55)), -1);  // left of the grid
    // The last row starts at y = 50 + 13 * 11 = 193 and its inclusive bottom edge is 211, so y =
    // 212 misses by a single pixel.
    QCOMPARE(AcidBaseDialog::cellAt(cells, QPoint(110, 50 + 13 * 11 + 19)), -1);  // below it
  }

  // One sequence on the same form: cancel, choose 12, miss twice, replace with 3, then close by
  // key. Each step starts from the points the step before left, so the order matters.
  void acidBaseMissAndCancel() {
    // First opening closed with Cancel: "0 баллов", total unchanged.
    const auto cancel = WithModal(
        [this] { QTest::mouseClick(control(res::IDC_ACIDBASE), Qt::LeftButton); },
        [](QDialog* dialog) {
          QCOMPARE(dialog->windowTitle(), QStringLiteral("Кислотно-щелочное равновесие"));
          const QImage image = dialog->grab().toImage();
          QCOMPARE(QColor(image.pixel(2, 2)), QColor(100, 100, 100));
          QVERIFY(triagon::testing::HasPixel(image, image.rect(), qRgb(221, 255, 103)));
          // Controls carry the object name "control" followed by their resource id, which is how a
          // test finds them from the dialog alone.
          auto* button =
              dialog->findChild<QPushButton*>(QStringLiteral("control%1").arg(res::IDCANCEL));
          QCOMPARE(button->text(), QStringLiteral("Отмена"));
          QTest::mouseClick(button, Qt::LeftButton);
        });
    // A failed check inside the callback returns from the callback only, not from this test, so
    // the outcome of the run is checked here as well.
    QVERIFY(cancel.seen && cancel.closedInTime);
    QCOMPARE(control<QPushButton>(res::IDC_ACIDBASE)->text(), QStringLiteral("0 баллов"));
    QCOMPARE(total(), QStringLiteral("0"));

    // Choose 12, then a miss (the margin, a label): the dialog stays open, the points stay.
    QVERIFY(DoubleClickInAcidBase(AcidBaseCell(0).center()));
    QCOMPARE(total(), QStringLiteral("12"));
    QVERIFY(!DoubleClickInAcidBase(QPoint(3, 3)));
    QVERIFY(!DoubleClickInAcidBase(QPoint(20, 40)));  // on a row label
    // Both misses must leave the earlier choice in the dialog and on the button, not reset it to
    // 0.
    QCOMPARE(form()->acidBaseDialog().chosen().points, 12);
    QCOMPARE(control<QPushButton>(res::IDC_ACIDBASE)->text(), QStringLiteral("12 баллов"));
    // A later 3-point cell replaces it; Enter and Esc keep it.
    QVERIFY(DoubleClickInAcidBase(AcidBaseCell(8 * 9).center()));
    QCOMPARE(total(), QStringLiteral("3"));
    // Neither key follows a click on a cell, so confirming and dismissing must both leave the 3
    // points as they were.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
      const auto run =
          WithModal([this] { QTest::mouseClick(control(res::IDC_ACIDBASE), Qt::LeftButton); },
                    [key](QDialog* dialog) { QTest::keyClick(dialog, key); });
      QVERIFY(run.seen && run.closedInTime);
      QCOMPARE(form()->acidBaseDialog().chosen().points, 3);
      QCOMPARE(total(), QStringLiteral("3"));
    }
  }

  // Each row is one or two openings: the cells clicked in order and the way the dialog is closed.
  // Rows with a second opening show whether it keeps the confirmed choice or replaces it.
  void neuroCases_data() {
    using Cells = QList<int>;
    // An empty optional means there is no second opening. That differs from a second opening with
    // an empty cell list, where the dialog is opened and closed with nothing clicked.
    const std::optional<Closing> once;
    QTest::addColumn<Cells>("first");
    QTest::addColumn<Closing>("firstWay");
    QTest::addColumn<Cells>("second");
    QTest::addColumn<std::optional<Closing>>("secondWay");
    QTest::addColumn<int>("points");
    QTest::newRow("nothing, confirmed") << Cells{} << Closing::OkButton << Cells{} << once << 0;
    QTest::newRow("29") << Cells{NeuroCell(3, 2)} << Closing::OkButton << Cells{} << once << 29;
    // Two cells in one opening: the later click wins, so the total is 8 and not 15 or 23.
    QTest::newRow("15 then 8") << Cells{NeuroCell(0, 3), NeuroCell(1, 1)} << Closing::OkButton
                               << Cells{} << once << 8;
    QTest::newRow("Enter confirms")
        << Cells{NeuroCell(2, 3)} << Closing::Enter << Cells{} << once << 24;
    QTest::newRow("13 then the close box") << Cells{NeuroCell(2, 1)} << Closing::OkButton << Cells{}
                                           << std::optional(Closing::CloseBox) << 13;
    // The cell clicked in the second opening is worth 15, but Cancel drops it and the confirmed 13
    // stays.
    QTest::newRow("13 then Cancel")
        << Cells{NeuroCell(3, 1)} << Closing::OkButton << Cells{NeuroCell(0, 3)}
        << std::optional(Closing::CancelButton) << 13;
    QTest::newRow("13 then Esc") << Cells{NeuroCell(1, 2)} << Closing::OkButton
                                 << Cells{NeuroCell(1, 3)} << std::optional(Closing::Esc) << 13;
    QTest::newRow("24 then confirmed again") << Cells{NeuroCell(2, 2)} << Closing::OkButton
                                             << Cells{} << std::optional(Closing::OkButton) << 24;
    QTest::newRow("29 then Enter") << Cells{NeuroCell(3, 3)} << Closing::OkButton << Cells{}
                                   << std::optional(Closing::Enter) << 29;
    QTest::newRow("29 then 3") << Cells{NeuroCell(3, 3)} << Closing::OkButton
                               << Cells{NeuroCell(1, 0)} << std::optional(Closing::OkButton) << 3;
    QTest::newRow("first cancelled")
        << Cells{NeuroCell(3, 2)} << Closing::CancelButton << Cells{} << once << 0;
  }
  // The points are read only after the last opening, so a choice that Cancel, Esc or the close box
  // should have dropped would show up in all three comparisons.
  void neuroCases() {
    QFETCH(QList<int>, first);
    QFETCH(Closing, firstWay);
    QFETCH(QList<int>, second);
    QFETCH(std::optional<Closing>, secondWay);
    QFETCH(int, points);
    UseNeuro(first, firstWay);
    if (secondWay) {
      UseNeuro(second, *secondWay);
    }
    QCOMPARE(form()->neuroDialog().chosen().points, points);
    QCOMPARE(control<QPushButton>(res::IDC_NEURO)->text(), GridCaption(points));
    QCOMPARE(total(), QString::number(points));
  }

  // The grid opens again with the cell confirmed last pressed in and focused, unmistakable
  // among the others (a contrast of 3:1 at least against each neighbour); Enter, Space or
  // "Посчитать" keep its points.
  void neuroReopensWithTheChoice_data() {
    // Row and column are kept apart, not folded into a control id, because the test also has to
    // find the neighbours of the cell.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("confirm");
    QTest::newRow("8, Enter") << 1 << 1 << "Enter";
    QTest::newRow("8, Space then Enter") << 1 << 1 << "Space";
    QTest::newRow("13, Посчитать") << 2 << 1 << "Посчитать";
    QTest::newRow("15, a corner, Enter") << 0 << 3 << "Enter";
  }
  // Confirms a cell, opens the grid again and checks the pressed cell, its focus and its contrast,
  // then confirms without choosing anew. The points must come out the same.
  void neuroReopensWithTheChoice() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, confirm);
    // The expected value comes from GetNeuroPoints, so this test is about keeping the choice; the
    // number in the row name is not compared with anything.
    const int points = GetNeuroPoints(row, column);
    UseNeuro({NeuroCell(row, column)}, Closing::OkButton);
    QCOMPARE(total(), QString::number(points));
    // Starts above any possible contrast, which is at most 1.05 / 0.05 = 21, so the first
    // neighbour measured replaces it.
    double weakest = 100;
    const auto run = WithModal(
        [this] { QTest::mouseClick(control(res::IDC_NEURO), Qt::LeftButton); },
        [&](QDialog* dialog) {
          const auto cell = [dialog](int r, int c) {
            return dialog->findChild<QPushButton*>(
                QStringLiteral("control%1").arg(NeuroCell(r, c)));
          };
          QPushButton* chosen = cell(row, column);
          QVERIFY(chosen->isChecked());
          // Focus may arrive through events after the dialog is shown, so this waits for it where
          // a plain check could fail too early.
          QTRY_VERIFY(chosen->hasFocus());
          // The face of a cell: the colour most of its inner pixels have.
          const QImage image = dialog->grab().toImage();
          // Counts the colours inside the cell and returns the commonest, so the digits do not
          // matter. The margin, 3 pixels at the top and left and 4 at the bottom and right, keeps
          // the border out. Widget positions are used as image positions, which holds at a device
          // pixel ratio of 1.
          const auto face = [&image, dialog](const QWidget* w) {
            QHash<QRgb, int> counts;
            const QRect r(w->mapTo(dialog, QPoint(0, 0)), w->size());
            for (int y = r.top() + 3; y < r.bottom() - 3; ++y) {
              for (int x = r.left() + 3; x < r.right() - 3; ++x) {
                ++counts[image.pixel(x, y)];
              }
            }
            QRgb best = 0;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
              // value() gives 0 for a colour not counted, so the first entry always beats the
              // starting value, and unlike operator[] it does not insert into the hash being
              // walked.
              if (it.value() > counts.value(best)) {
                best = it.key();
              }
            }
            return best;
          };
          const auto luminance = [](QRgb rgb) {  // relative luminance of sRGB
            // Undoes the sRGB gamma, since the weights below apply to linear light: a straight
            // line for dark values, a power curve above.
            const auto channel = [](int c) {
              const double v = c / 255.0;
              return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
                   0.0722 * channel(qBlue(rgb));
          };
          const double lit = luminance(face(chosen));
          // Looks above, below, left and right, and skips positions outside the 4 x 4 grid. The
          // corner (0, 3) is compared with (1, 3) and (0, 2) only.
          for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            if (row + dr < 0 || row + dr > 3 || column + dc < 0 || column + dc > 3) {
              continue;
            }
            const double other = luminance(face(cell(row + dr, column + dc)));
            // Contrast is the lighter luminance over the darker, each raised by 0.05: 0.5 against
            // 0.1 gives 0.55 / 0.15, about 3.67, which passes the limit of 3.
            weakest =
                std::min(weakest, (std::max(lit, other) + 0.05) / (std::min(lit, other) + 0.05));
          }
          if (confirm == QLatin1String("Посчитать")) {
            QTest::mouseClick(
                dialog->findChild<QPushButton*>(QStringLiteral("control%1").arg(res::IDOK)),
                Qt::LeftButton);
          } else {
            // Space on a pressed checkable button would normally release it; here the cell must
            // stay pressed, or Enter would confirm an empty grid.
            if (confirm == QLatin1String("Space")) {
              QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
              QVERIFY(chosen->isChecked());
            }
            // The key goes to the widget that has the focus, as a real key press would, so this
            // also shows that Enter on a cell reaches the dialog.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
          }
        });
    QVERIFY(run.seen && run.closedInTime);
    // Checked after the dialog has closed, with the measured contrast as the failure message.
    QVERIFY2(weakest >= 3.0, qPrintable(QString::number(weakest)));
    QCOMPARE(form()->neuroDialog().chosen().points, points);
    QCOMPARE(total(), QString::number(points));
  }

  // Where nothing scrolls, Tab in a dialog stops only on its controls, never on the pane
  // that holds them, which shows no focus mark.
  void dialogTabStopsAreControls_data() {
    QTest::addColumn<int>("dialog");
    QTest::newRow("neurological") << res::IDD_NEUROSTATUS;
    QTest::newRow("acid-base") << res::IDD_ACIDBASE;
    QTest::newRow("about") << res::IDD_ABOUTBOX;
  }
  void dialogTabStopsAreControls() {
    QFETCH(int, dialog);
    // The two grids are run directly and the About box through its action; the test concerns only
    // what is inside the window, not the way it is opened.
    const auto open = [this, dialog] {
      if (dialog == res::IDD_NEUROSTATUS) {
        form()->neuroDialog().exec();
      } else if (dialog == res::IDD_ACIDBASE) {
        form()->acidBaseDialog().exec();
      } else {
        frame()->commands().action(res::ID_APP_ABOUT)->trigger();
      }
    };
    QStringList stops;
    const auto run = WithModal(open, [&](QDialog* window) {
      // The focus chain is a ring, so the walk ends when it comes back to the window itself.
      for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        // Counts a widget only if Tab could really stop there: its policy includes Tab, and it is
        // visible and enabled. Names starting with "control" are the expected stops and are passed
        // over.
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisibleTo(window) &&
            w->isEnabled() && !w->objectName().startsWith(QStringLiteral("control"))) {
          // Collecting class names instead of a count makes a failure name the kind of widget that
          // took the stop.
          stops << QString::fromLatin1(w->metaObject()->className());
        }
      }
      QTest::keyClick(window, Qt::Key_Escape);
    });
    QVERIFY(run.seen && run.closedInTime);
    QCOMPARE(stops, QStringList());
  }

  // Checks the look, the names read out and the exclusive choice in one opening. It expects a grid
  // with nothing chosen yet, since only then is the first cell the tab stop.
  void neuroDialogLooks() {
    const auto run = WithModal(
        [this] { QTest::mouseClick(control(res::IDC_NEURO), Qt::LeftButton); },
        [this](QDialog* dialog) {
          QCOMPARE(dialog->windowTitle(), QStringLiteral("Неврологический статус"));
          QVERIFY(dialog->windowFlags() & Qt::WindowCloseButtonHint);
          for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
              auto* cell = qobject_cast<QPushButton*>(
                  form()->neuroDialog().form()->control(NeuroCell(row, column)));
              QVERIFY(cell->isCheckable());
              // The grid is one tab stop, at its first cell when nothing is pressed.
              QCOMPARE((cell->focusPolicy() & Qt::TabFocus) != 0, row == 0 && column == 0);
              QCOMPARE(cell->text(), QString::number(GetNeuroPoints(row, column)));
              // Read out by the motor and verbal responses and the points in words.
              const QString name =
                  QAccessible::queryAccessibleInterface(cell)->text(QAccessible::Name);
              // Only the stem of the word is matched, because its ending changes with the number.
              QVERIFY2(name.contains(": " + cell->text() + " балл"), qPrintable(name));
            }
          }
          // The id is written out as 1092 + 5 * row + column, so ids step by five for four
          // columns. This is row 3, column 2, worth 29; the next check is row 2, column 2, worth
          // 24, and takes the other plural ending.
          QCOMPARE(QAccessible::queryAccessibleInterface(
                       form()->neuroDialog().form()->control(1092 + 5 * 3 + 2))
                       ->text(QAccessible::Name),
                   QStringLiteral("Децеребрационная ригидность / нет реакции; "
                                  "Бессмысленные слова и звуки: 29 баллов"));
          QCOMPARE(QAccessible::queryAccessibleInterface(
                       form()->neuroDialog().form()->control(1092 + 5 * 2 + 2))
                       ->text(QAccessible::Name),
                   QStringLiteral("Сопротивление сгибанию, декортикационная ригидность; "
                                  "Бессмысленные слова и звуки: 24 балла"));
          // One exclusive group: pressing one releases the other.
          auto* a = form()->neuroDialog().form()->control(NeuroCell(0, 0));
          auto* b = form()->neuroDialog().form()->control(NeuroCell(3, 3));
          // The order matters: the second click has to release the first cell, and with the clicks
          // swapped the two checks below would fail.
          QTest::mouseClick(a, Qt::LeftButton);
          QTest::mouseClick(b, Qt::LeftButton);
          QVERIFY(!qobject_cast<QPushButton*>(a)->isChecked());
          QVERIFY(qobject_cast<QPushButton*>(b)->isChecked());
          const QImage image = dialog->grab().toImage();
          QCOMPARE(QColor(image.pixel(2, 2)), QColor(100, 100, 100));
          QVERIFY(triagon::testing::HasPixel(image, image.rect(), qRgb(221, 255, 103)));
          // Closes the dialog so that the blocked opener returns; otherwise the run could not end
          // in time.
          QTest::keyClick(dialog, Qt::Key_Escape);
        });
    QVERIFY(run.seen && run.closedInTime);
  }
};

// Supplies main() with a QApplication and runs the private slots as tests. The moc output has to
// be included here because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(GridDialogsTest)
#include "forms_dialogs_test.moc"
