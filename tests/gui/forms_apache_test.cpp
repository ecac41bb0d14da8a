// The APACHE III slider form in the main window: its start, the focus and the keys, the
// sliders, the value texts and their points, the lists and the total in the result bar.
#include "tests/gui/forms_fixture.h"

class ApacheFormTest : public FormsFixture {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(StartActiveApp()); }
  void cleanup() { StopApp(); }

  void startState() {
    const struct {
      int position;
      const char* text;
      int bandLow, bandHigh;
      const char* label;
    } rows[] = {
        {28, "69 уд./мин.", 21, 42, "Пульс"},     {45, "84 мм Hg", 41, 50, "САД"},
        {45, "36.5 oC", 40, 49, "T тела"},        {27, "18 дых./мин.", 20, 37, "ЧД"},
        {80, "80 мм рт. ст.", 80, 100, "PaO2"},   {0, "50 мм рт. ст.", -9, 9, "AaPO2"},
        {37, "44.8 %", 27, 47, "Гематокрит"},     {23, "7.3 тыс./мм3", 8, 65, "Лейкоциты"},
        {33, "70 мкмоль/л", 11, 55, "Креатинин"}, {47, "2456 мл/сут.", 37, 79, "Диурез"},
        {37, "7.4 ммоль/л", 0, 41, "Мочевина"},   {58, "144.8 ммоль/л", 41, 73, "Na"},
        {64, "74.8 г/л", 50, 78, "Белок"},        {6, "15.4 мкмоль/л", -8, 11, "Билирубин"},
        {13, "4.3 ммоль/л", 6, 50, "Глюкоза"},
    };
    for (int v = 1; v <= 15; ++v) {
      const auto& row = rows[v - 1];
      TrackBar* bar = slider(v);
      QCOMPARE(bar->minimum(), 0);
      QCOMPARE(bar->maximum(), 100);
      QCOMPARE(bar->singleStep(), 1);
      QCOMPARE(bar->pageStep(), 20);
      QCOMPARE(bar->tickPosition(), QSlider::NoTicks);
      QCOMPARE(bar->value(), row.position);
      QCOMPARE(valueText(v), QString::fromUtf8(row.text));
      QCOMPARE(bar->selectionStart(), row.bandLow);
      QCOMPARE(bar->selectionEnd(), row.bandHigh);
      QVERIFY(!bar->bandRect().isEmpty());
      // Screen readers: the slider by its label and its value text.
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bar);
      QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8(row.label));
      QCOMPARE(accessible->text(QAccessible::Value), QString::fromUtf8(row.text));
      QCOMPARE(accessible->role(), QAccessible::Slider);
    }
    // A band starting below the scale is drawn from its left end.
    QCOMPARE(slider(6)->bandRect().left(),
             slider(1)->bandRect().left() -
                 (slider(1)->bandRect().left() - slider(11)->bandRect().left()));
    QCOMPARE(total(), QStringLiteral("0"));
    QCOMPARE(QApplication::focusWidget(), slider(1));  // the first tab stop of the form
    QCOMPARE(caption(), QStringLiteral("APACHE III:"));
    QVERIFY(frame()->commands().action(res::ID_APACHE3)->isChecked());
    QVERIFY(!frame()->commands().action(res::ID_MOD)->isChecked());
    QVERIFY(modForm() == nullptr);  // made when first shown
    QVERIFY(control<QPushButton>(res::IDC_ACIDBASE)->text().isEmpty());
    QVERIFY(control<QPushButton>(res::IDC_NEURO)->text().isEmpty());
    for (const int id : {res::IDC_AGE, res::IDC_CHRONIC}) {
      auto* combo = control<QComboBox>(id);
      QCOMPARE(combo->currentIndex(), -1);
      QVERIFY(combo->currentText().isEmpty());
      QCOMPARE(combo->count(), 7);
    }
    for (int i = 0; i < 7; ++i) {
      QCOMPARE(control<QComboBox>(res::IDC_AGE)->itemData(i).toUInt(), AgeBands[i].points);
      QCOMPARE(control<QComboBox>(res::IDC_CHRONIC)->itemData(i).toUInt(),
               ChronicConditions[i].points);
    }
    QVERIFY(control<QRadioButton>(res::IDC_NONOPERATED)->isChecked());
    QVERIFY(!control<QRadioButton>(res::IDC_OPERATED)->isChecked());
    QCOMPARE(diagnoses()->count(), 55);
    QVERIFY(diagnoses()->selectedItems().isEmpty());
    QCOMPARE(diagnoses()->item(5)->data(Qt::UserRole).toUInt(), 156U);
  }

  void tabOrder() {
    QList<int> expected;
    for (const int id : res::kSliderIds) {
      expected << id;
    }
    expected << res::IDC_ACIDBASE << res::IDC_NEURO << res::IDC_AGE << res::IDC_CHRONIC
             << res::IDC_NONOPERATED << res::IDC_DIAGNOSIS;
    QList<int> actual;
    QWidget* start = control(res::kSliderIds[0]);
    QWidget* w = start;
    do {
      if ((w->focusPolicy() & Qt::TabFocus) && form()->isAncestorOf(w)) {
        const QString name = w->objectName();
        if (name.startsWith(QStringLiteral("control"))) {
          actual << name.mid(7).toInt();
        }
      }
      w = w->nextInFocusChain();
    } while (w != start);
    QCOMPARE(actual, expected);
  }

  // The patient group is one tab stop, its checked button; the arrows switch the group, so
  // the operated diagnoses are reached without a mouse.
  void groupByKeyboard() {
    auto* chronic = control(res::IDC_CHRONIC);
    auto* nonOperated = control<QRadioButton>(res::IDC_NONOPERATED);
    auto* operated = control<QRadioButton>(res::IDC_OPERATED);
    chronic->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(chronic->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(nonOperated->hasFocus());
    QTest::keyClick(nonOperated, Qt::Key_Right);
    QTRY_VERIFY(operated->hasFocus());
    QVERIFY(operated->isChecked());
    QCOMPARE(diagnoses()->count(), 39);
    QTest::keyClick(operated, Qt::Key_Tab);
    QTRY_VERIFY(diagnoses()->hasFocus());
    QTest::keyClick(diagnoses(), Qt::Key_Down);
    QTest::keyClick(diagnoses(), Qt::Key_Down);
    QCOMPARE(diagnoses()->selectedItems().size(), 1);
    const QString chosen = diagnoses()->selectedItems().first()->text();
    QTest::keyClick(diagnoses(), Qt::Key_Tab, Qt::ShiftModifier);
    QTRY_VERIFY(operated->hasFocus());  // back to the checked button
    QTest::keyClick(operated, Qt::Key_Tab, Qt::ShiftModifier);
    QTRY_VERIFY(chronic->hasFocus() || chronic->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(diagnoses()->selectedItems().first()->text(), chosen);
    QCOMPARE(total(), TotalOfScreen());
  }

  void scrollBarsWhenThePaneIsSmall() {
    QTRY_VERIFY2(!form()->horizontalScrollBar()->isVisible(),
                 qPrintable(QStringLiteral("pane %1 x %2, form %3 x %4")
                                .arg(form()->viewport()->width())
                                .arg(form()->viewport()->height())
                                .arg(form()->form()->minimumWidth())
                                .arg(form()->form()->minimumHeight())));
    frame()->showNormal();
    frame()->resize(500, 400);
    QTRY_VERIFY(form()->horizontalScrollBar()->isVisible());
    QTRY_VERIFY(form()->verticalScrollBar()->isVisible());
  }

  // Every entry reads whole in the open list; a chosen entry shows from its start, and where
  // it does not fit the box its tooltip holds the whole text.
  void entriesReadWhole_data() {
    QTest::addColumn<int>("box");
    QTest::newRow("age") << res::IDC_AGE;
    QTest::newRow("chronic health") << res::IDC_CHRONIC;
  }
  void entriesReadWhole() {
    QFETCH(int, box);
    auto* combo = control<QComboBox>(box);
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    QTRY_VERIFY(view->isVisible());
    bool someCut = false;
    for (int i = 0; i < combo->count(); ++i) {
      const QString text = combo->itemText(i);
      const int needed = view->fontMetrics().horizontalAdvance(text);
      QVERIFY2(needed <= view->visualRect(view->model()->index(i, 0)).width() - 4 &&
                   view->visualRect(view->model()->index(i, 0)).right() < view->viewport()->width(),
               qPrintable(text));
      combo->setCurrentIndex(i);
      QCOMPARE(combo->lineEdit()->cursorPosition(), 0);
      const bool cut = combo->fontMetrics().horizontalAdvance(text) >
                       combo->lineEdit()->contentsRect().width() - 4;
      // The whole entry above the box's guidance, or the guidance alone.
      const QString guidance = combo->statusTip();
      QVERIFY(guidance.startsWith(box == res::IDC_AGE ? QStringLiteral("Возраст — ")
                                                      : QStringLiteral("Хрон. патология — ")));
      QCOMPARE(combo->toolTip(), cut ? text + QLatin1Char('\n') + guidance : guidance);
      someCut |= cut;
    }
    combo->hidePopup();
    // The chronic-health box is narrower than its longest entries.
    QCOMPARE(someCut, box == res::IDC_CHRONIC);
  }

  // The control with the keyboard focus shows its mark however it got the focus: a slider
  // by a mouse click or F6, the result bar's button when the outcome table it opened closes.
  void focusMarkShows_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("mouse click") << 0;
    QTest::newRow("F6") << 1;
    QTest::newRow("back from the outcome table") << 2;
  }
  void focusMarkShows() {
    QFETCH(int, how);
    QWidget* target = slider(1);
    QWidget* elsewhere = control(res::IDC_NONOPERATED);
    elsewhere->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(!target->hasFocus());
    if (how == 0) {
      QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    } else if (how == 1) {
      QTest::keyClick(frame(), Qt::Key_F6);  // to the result bar
      QTest::keyClick(frame(), Qt::Key_F6);  // back to the form's first slider
    } else {
      target = frame()->resultBar()->form()->control(res::IDC_INTERPRETATION);
      const auto run = WithModal([target] { QTest::mouseClick(target, Qt::LeftButton); },
                                 [](QDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
      QVERIFY(run.seen && run.closedInTime);
      QVERIFY(triagon::testing::ActivateAfterDialog(frame()));
    }
    QTRY_VERIFY(target->hasFocus());
    const QImage focused = target->grab().toImage();
    elsewhere->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(!target->hasFocus());
    QVERIFY(focused != target->grab().toImage());
  }

  // A step repaints only round the thumb: after steps by the keys, the focused slider on
  // screen is the slider painted whole, its mark round the thumb and nowhere else.
  void focusMarkFollowsTheThumb() {
    TrackBar* bar = slider(1);
    bar->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(bar->hasFocus());
    const int start = bar->value();
    for (const auto& [key, presses] : {std::pair{Qt::Key_Right, 25}, std::pair{Qt::Key_Left, 7},
                                       std::pair{Qt::Key_PageDown, 1}}) {
      for (int i = 0; i < presses; ++i) {
        QTest::keyClick(bar, key);
        QCoreApplication::processEvents();
      }
    }
    QVERIFY(bar->value() != start);
    const QPoint origin = bar->mapTo(frame(), QPoint(0, 0));
    const QImage onScreen =
        frame()
            ->screen()
            ->grabWindow(frame()->winId(), origin.x(), origin.y(), bar->width(), bar->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(onScreen, bar->grab().toImage().convertToFormat(QImage::Format_RGB32));
  }

  // With the form larger than its pane, the wheel over a control without the keyboard focus
  // scrolls the form and changes nothing; over a focused control it changes the value.
  void wheelScrollsUnlessFocused_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("focused");
    QTest::newRow("slider") << res::kSliderIds[5] << false;
    QTest::newRow("age box") << res::IDC_AGE << false;
    QTest::newRow("chronic-health box") << res::IDC_CHRONIC << false;
    QTest::newRow("diagnosis list") << res::IDC_DIAGNOSIS << false;
    QTest::newRow("focused slider") << res::kSliderIds[5] << true;
    QTest::newRow("focused age box") << res::IDC_AGE << true;
  }
  void wheelScrollsUnlessFocused() {
    QFETCH(int, id);
    QFETCH(bool, focused);
    frame()->showNormal();
    frame()->resize(700, 450);
    QTRY_VERIFY(form()->verticalScrollBar()->maximum() > 0);
    control<QComboBox>(res::IDC_AGE)->setCurrentIndex(3);
    slider(6)->setValue(50);
    QWidget* target = control(id);
    form()->ensureWidgetVisible(target);
    QWidget* elsewhere = focused ? target : control(res::IDC_NONOPERATED);
    elsewhere->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(elsewhere->hasFocus());
    // Towards the end of the form that is not in view.
    const int scrolled = form()->verticalScrollBar()->value();
    const bool down = scrolled < form()->verticalScrollBar()->maximum();
    const QString inputs = Inputs();
    QWidget* receiver = id == res::IDC_DIAGNOSIS ? diagnoses()->viewport() : target;
    const QPoint at = receiver->rect().center();
    QWheelEvent wheel(at, receiver->mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(receiver, &wheel);
    if (focused) {
      QVERIFY(Inputs() != inputs);
      QCOMPARE(form()->verticalScrollBar()->value(), scrolled);
    } else {
      QCOMPARE(Inputs(), inputs);
      QVERIFY(form()->verticalScrollBar()->value() != scrolled);
    }
    QCOMPARE(total(), TotalOfScreen());
  }

  // A slider moved by keys, by a click on its channel and by dragging its thumb: its text and
  // the total follow at once.
  void sliderMoves_data() {
    QTest::addColumn<int>("variable");
    QTest::addColumn<Move>("how");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("total");
    QTest::newRow("pulse Right") << 1 << Move::KeyRight << 29 << "71 уд./мин."
                                 << "0";
    QTest::newRow("pulse Left") << 1 << Move::KeyLeft << 27 << "68 уд./мин."
                                << "0";
    QTest::newRow("pulse End") << 1 << Move::KeyEnd << 100 << "170 уд./мин."
                               << "17";
    QTest::newRow("pulse Home") << 1 << Move::KeyHome << 0 << "30 уд./мин."
                                << "8";
    QTest::newRow("PaO2 PageDown") << 5 << Move::KeyPageDown << 60 << "70 мм рт. ст."
                                   << "2";
    QTest::newRow("PaO2 Home") << 5 << Move::KeyHome << 0 << "40 мм рт. ст."
                               << "15";
    QTest::newRow("glucose click right of thumb")
        << 15 << Move::ClickRightOfThumb << 33 << "7.9 ммоль/л"
        << "0";
    QTest::newRow("urine click left of thumb")
        << 10 << Move::ClickLeftOfThumb << 27 << "1496 мл/сут."
        << "5";
    QTest::newRow("sodium drag to the right end")
        << 12 << Move::DragToRightEnd << 100 << "170.0 ммоль/л"
        << "4";
    QTest::newRow("AaPO2 drag to the right end")
        << 6 << Move::DragToRightEnd << 100 << "600 мм рт. ст."
        << "14";
  }
  void sliderMoves() {
    QFETCH(int, variable);
    QFETCH(Move, how);
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(QString, total);
    TrackBar* bar = slider(variable);
    bar->setFocus();
    switch (how) {
      case Move::KeyRight:
        QTest::keyClick(bar, Qt::Key_Right);
        break;
      case Move::KeyLeft:
        QTest::keyClick(bar, Qt::Key_Left);
        break;
      case Move::KeyEnd:
        QTest::keyClick(bar, Qt::Key_End);
        break;
      case Move::KeyHome:
        QTest::keyClick(bar, Qt::Key_Home);
        break;
      case Move::KeyPageDown:
        QTest::keyClick(bar, Qt::Key_PageDown);
        break;
      case Move::ClickRightOfThumb:
      case Move::ClickLeftOfThumb: {
        const QRect band = bar->rect();
        const int x = how == Move::ClickRightOfThumb ? band.right() - 5 : band.left() + 5;
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(x, band.center().y()));
        break;
      }
      case Move::DragToRightEnd: {
        // Drag the thumb to the far right; the text follows on the way.
        const int from = bar->value();
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->value();
        option.sliderValue = bar->value();
        option.orientation = Qt::Horizontal;
        const QRect thumb =
            bar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, bar);
        const QPoint start = thumb.center();
        using triagon::testing::SendMouse;
        SendMouse(bar, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        QVERIFY(bar->isSliderDown());
        const QPoint middle(bar->width() / 2 + thumb.width(), start.y());
        SendMouse(bar, QEvent::MouseMove, middle, Qt::NoButton, Qt::LeftButton);
        QVERIFY(bar->value() != from);  // the value and its text follow while dragging
        QCOMPARE(valueText(variable),
                 QString::fromStdString(FormatVariableValue(
                     static_cast<VariableId>(variable),
                     ValueFromPosition(static_cast<VariableId>(variable), bar->value()))));
        QCOMPARE(this->total(), TotalOfScreen());
        const QPoint end(bar->width() + 50, start.y());
        SendMouse(bar, QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
        SendMouse(bar, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
        break;
      }
    }
    QCOMPARE(bar->value(), position);
    QCOMPARE(valueText(variable), text);
    QCOMPARE(this->total(), total);
    QCOMPARE(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Value), text);
  }

  // Where the format's rounding would write a number of another band, the form and the report
  // show more decimals: the number read on screen scores the points beside it.
  void shownNumbersScoreTheirPoints_data() {
    QTest::addColumn<int>("variable");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("reported");
    QTest::newRow("pulse 154.6, not 155") << 1 << 89 << "154.6 уд./мин."
                                          << "+13"
                                          << "Пульс: 154.6 уд./мин. (13 баллов)";
    QTest::newRow("respiration 13.6, not 14") << 4 << 20 << "13.6 дых./мин."
                                              << "+7"
                                              << "ЧД: 13.6 дых./мин. (7 баллов)";
    QTest::newRow("PaO2 49.5, not 50") << 5 << 19 << "49.5 мм рт. ст."
                                       << "+15"
                                       << "PaO2: 49.5 мм рт. ст. (15 баллов)";
    QTest::newRow("white cells 24.98, not 25.0") << 8 << 83 << "24.98 тыс./мм3"
                                                 << "+1"
                                                 << "Лейкоциты: 24.98 тыс./мм3 (1 балл)";
    QTest::newRow("creatinine 35 µmol/l, 0.398 mg/dl") << 9 << 11 << "35 мкмоль/л"
                                                       << "+3"
                                                       << "Креатинин: 35 мкмоль/л (3 балла)";
    QTest::newRow("pulse 156 as the format writes it") << 1 << 90 << "156 уд./мин."
                                                       << "+17"
                                                       << "Пульс: 156 уд./мин. (17 баллов)";
  }
  void shownNumbersScoreTheirPoints() {
    QFETCH(int, variable);
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(QString, points);
    QFETCH(QString, reported);
    slider(variable)->setValue(position);
    QCOMPARE(valueText(variable), text);
    QCOMPARE(control<QLabel>(res::kPointsIds[variable - 1])->text(), points);
    QVERIFY2(ReportText(frame()->buildReport()).contains(reported + QLatin1Char('\n')),
             qPrintable(reported));
  }

  // 17 physiology points, "> 84 лет" (24) and "СПИД" (23) make 64; weight 120 gives 76.8.
  void workedExample() {
    slider(1)->setValue(100);
    QCOMPARE(total(), QStringLiteral("17"));
    control<QComboBox>(res::IDC_AGE)->setCurrentIndex(6);
    QCOMPARE(total(), QStringLiteral("41"));
    control<QComboBox>(res::IDC_CHRONIC)->setCurrentIndex(0);
    QCOMPARE(total(), QStringLiteral("64"));
    diagnoses()->setCurrentRow(1);  // Кардиогенный шок, 120
    QCOMPARE(total(), QStringLiteral("76.8"));
    diagnoses()->clearSelection();
    QCOMPARE(total(), QStringLiteral("64"));
  }

  void headingsWeigh100() {
    slider(1)->setValue(100);
    for (const int row : {0, 10, 22, 30, 39, 42, 45, 50}) {
      diagnoses()->setCurrentRow(row);
      QCOMPARE(total(), QStringLiteral("17"));
    }
    diagnoses()->setCurrentRow(53);  // ПОЧЕЧНЫЕ БОЛЕЗНИ, 118
    QCOMPARE(total(), QStringLiteral("20.06"));
  }

  // Switching the group refills the list with no row selected and recomputes at once: the
  // total never keeps the weight of a row that is no longer there. A click on the group
  // shown, or a key that leaves it checked, keeps the diagnosis.
  void groupSwitchRecomputes() {
    slider(1)->setValue(100);
    diagnoses()->setCurrentRow(1);  // Кардиогенный шок, 120
    QCOMPARE(total(), QStringLiteral("20.4"));
    QTest::mouseClick(control(res::IDC_NONOPERATED), Qt::LeftButton);  // the group shown
    QCOMPARE(total(), QStringLiteral("20.4"));
    QVERIFY(diagnoses()->item(1)->isSelected());
    QTest::mouseClick(control(res::IDC_OPERATED), Qt::LeftButton);
    QVERIFY(control<QRadioButton>(res::IDC_OPERATED)->isChecked());
    QCOMPARE(diagnoses()->count(), 39);
    QVERIFY(diagnoses()->selectedItems().isEmpty());
    QCOMPARE(total(), QStringLiteral("17"));

    diagnoses()->setCurrentRow(6);  // Каротидная эндартерэктомия, 178
    QCOMPARE(total(), QStringLiteral("30.26"));
    QTest::mouseClick(control(res::IDC_OPERATED), Qt::LeftButton);  // the group already shown
    QTest::keyClick(control(res::IDC_OPERATED), Qt::Key_Space);
    QCOMPARE(diagnoses()->count(), 39);
    QCOMPARE(diagnoses()->currentRow(), 6);
    QVERIFY(diagnoses()->item(6)->isSelected());
    QCOMPARE(total(), QStringLiteral("30.26"));

    diagnoses()->setCurrentRow(21);
    QCOMPARE(total(), QStringLiteral("27.88"));
    QTest::mouseClick(control(res::IDC_NONOPERATED), Qt::LeftButton);
    QCOMPARE(diagnoses()->count(), 55);
    QCOMPARE(total(), QStringLiteral("17"));
  }

  // Typed text ends as the entry it names or goes back: the box shows exactly the entry that
  // is scored, or nothing when none is. A whole age picks its band; a condition is found by
  // any of its words, "е" and "ё" alike. Text that names no entry is not taken, and the box's
  // tooltip and the status bar say so.
  void typingInACombo_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<TypingEnd>("end");
    QTest::addColumn<int>("scored");
    QTest::addColumn<bool>("rejected");
    const int age = res::IDC_AGE;
    const int chronic = res::IDC_CHRONIC;
    QTest::newRow("age, exact") << age << -1 << "65 - 69 лет" << TypingEnd::Enter << 3 << false;
    QTest::newRow("age, other case") << age << 0 << "60 - 64 ЛЕТ" << TypingEnd::Leave << 2 << false;
    QTest::newRow("age, a prefix") << age << 6 << "75" << TypingEnd::Enter << 5 << false;
    QTest::newRow("age, a prefix, leaving") << age << -1 << "7" << TypingEnd::Leave << 4 << false;
    QTest::newRow("age, a whole age") << age << 6 << "50" << TypingEnd::Leave << 1 << false;
    QTest::newRow("age, a whole age, Enter") << age << -1 << "66" << TypingEnd::Enter << 3 << false;
    QTest::newRow("age, a whole age over 84")
        << age << 1 << "101" << TypingEnd::Enter << 6 << false;
    QTest::newRow("age, no age") << age << 6 << "1000" << TypingEnd::Enter << 6 << true;
    QTest::newRow("age, no match, nothing selected")
        << age << -1 << "старик" << TypingEnd::Leave << -1 << true;
    QTest::newRow("chronic, other case")
        << chronic << -1 << "цирроз" << TypingEnd::Enter << 6 << false;
    QTest::newRow("chronic, a prefix") << chronic << 0 << "печ" << TypingEnd::Leave << 1 << false;
    QTest::newRow("chronic, е for ё")
        << chronic << 0 << "печеночная недостаточность" << TypingEnd::Leave << 1 << false;
    QTest::newRow("chronic, a later word")
        << chronic << -1 << "миелома" << TypingEnd::Enter << 4 << false;
    QTest::newRow("chronic, no match") << chronic << 1 << "диабет" << TypingEnd::Enter << 1 << true;
    QTest::newRow("chronic, emptied") << chronic << 3 << "" << TypingEnd::Leave << -1 << false;
    QTest::newRow("chronic, a prefix, a click beside the controls")
        << chronic << -1 << "ЛЕЙ" << TypingEnd::ClickOnTheForm << 4 << false;
    QTest::newRow("chronic, a prefix, the report copied")
        << chronic << -1 << "ЛЕЙ" << TypingEnd::CopyReport << 4 << false;
    QTest::newRow("age, no match, the report copied")
        << age << 2 << "сто" << TypingEnd::CopyReport << 2 << true;
  }
  void typingInACombo() {
    QFETCH(int, box);
    QFETCH(int, selected);
    QFETCH(QString, typed);
    QFETCH(TypingEnd, end);
    QFETCH(int, scored);
    QFETCH(bool, rejected);
    auto* combo = control<QComboBox>(box);
    combo->setCurrentIndex(selected);
    combo->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(combo->hasFocus());
    combo->lineEdit()->selectAll();
    if (typed.isEmpty()) {
      QTest::keyClick(combo->lineEdit(), Qt::Key_Delete);
    }
    for (const QChar ch : typed) {  // keys of any script, one by one as a keyboard sends them
      QTest::sendKeyEvent(QTest::Click, combo->lineEdit(), Qt::Key_unknown, QString(ch),
                          Qt::NoModifier);
    }
    switch (end) {
      case TypingEnd::Enter:
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        break;
      case TypingEnd::Leave:
        slider(1)->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(!combo->hasFocus());
        break;
      case TypingEnd::ClickOnTheForm: {
        // Left of the box, below its label: no control stands there.
        QWidget* controls = form()->form();
        const QPoint spot =
            controls->mapFromGlobal(combo->mapToGlobal(QPoint(-4, combo->height() + 4)));
        QCOMPARE(controls->childAt(spot), nullptr);
        QTest::mouseClick(controls, Qt::LeftButton, {}, spot);
        QTRY_VERIFY(!combo->hasFocus());
        break;
      }
      case TypingEnd::CopyReport:
        QVERIFY(triagon::testing::ActivateAfterDialog(frame()));
        QTest::keyClick(combo->lineEdit(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QGuiApplication::clipboard()->text().contains(
            scored < 0 ? QStringLiteral("не выбрано") : combo->itemText(scored)));
        break;
    }
    QCOMPARE(combo->currentIndex(), scored);
    QCOMPARE(combo->lineEdit()->text(), scored < 0 ? QString() : combo->itemText(scored));
    QCOMPARE(combo->count(), 7);  // typing adds no entry
    QCOMPARE(total(), TotalOfScreen());
    const QString kept = scored < 0 ? QStringLiteral("ничего не выбрано")
                                    : QStringLiteral("«%1»").arg(combo->itemText(scored));
    const QString note =
        rejected ? QStringLiteral("«%1» не принято: в списке нет такой строки. Оставлено: %2")
                       .arg(typed, kept)
                 : QString();
    QCOMPARE(combo->toolTip().contains(QStringLiteral("не принято")), rejected);
    if (rejected) {
      // The note stands above the box's guidance.
      QCOMPARE(combo->toolTip(), note + QLatin1Char('\n') + combo->statusTip());
    }
    QCOMPARE(frame()->statusBar()->currentMessage(), note);
    // The next entry taken clears the note.
    if (rejected) {
      combo->setFocus(Qt::MouseFocusReason);
      combo->lineEdit()->setText(box == res::IDC_AGE ? QStringLiteral("70")
                                                     : QStringLiteral("спид"));
      QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
      QVERIFY(!combo->toolTip().contains(QStringLiteral("не принято")));
      QCOMPARE(frame()->statusBar()->currentMessage(), QString());
    }
  }
};

QTEST_MAIN(ApacheFormTest)
#include "forms_apache_test.moc"
