// The input forms end to end through the real widgets: the APACHE III slider form in the main
// window, the acid-base and neurological dialogs, the MOD form, switching between the two
// scales, and the total in the result bar.
#include <QtTest/qtestspontaneevent.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "forms/acid_base_dlg.h"
#include "forms/mod_view.h"
#include "forms/neuro_status_dlg.h"
#include "forms/scale_view.h"
#include "model/age_chronic_health.h"
#include "model/diagnosis_catalogue.h"
#include "model/mod_outcome_table.h"
#include "model/mod_score.h"
#include "model/neuro_table.h"
#include "model/number_text.h"
#include "platform/dialog_units.h"
#include "platform/track_bar.h"
#include "res/resource.h"
#include "shell/main_frame.h"
#include "shell/patient_report.h"
#include "shell/result_view.h"
#include "shell/score_app.h"
#include "tests/gui/app_fixture.h"
#include "tests/gui/gui_test_support.h"

using namespace triagon;
using triagon::platform::TrackBar;
using triagon::testing::Closing;
using triagon::testing::WithModal;

namespace {

// How a slider is moved.
enum class Move {
  KeyRight,
  KeyLeft,
  KeyEnd,
  KeyHome,
  KeyPageDown,
  ClickRightOfThumb,
  ClickLeftOfThumb,
  DragToRightEnd
};

// Where in an acid-base cell's frame a double-click goes.
enum class Spot { Centre, LowerStrip, RightStrip, RightEdge, BottomEdge, TopLeft };

// Which dialog a test opens.
enum class Dialog { Neuro, AcidBase, About };

// A button that opens a modal dialog.
enum class Opener { AcidBase, Neuro, Interpretation, AboutOnTheToolbar };

// How typing into a box ends: Enter, the focus taken to another control, a click on the
// form between its controls, or a command that reads the inputs without leaving the box.
enum class TypingEnd { Enter, Leave, ClickOnTheForm, CopyReport };

// The neurological cell of motor row `row` and verbal column `column`.
int NeuroCell(int row, int column) {
  // Rows lie five ids apart although the grid has four columns, so row 3, column 2 is the first id
  // plus 17. The dialog's own cell number runs 0 to 15 without gaps; UseNeuro turns such a number
  // k into an id with row k / 4 and column k % 4.
  return res::IDC_NEURO_CELL_FIRST + 5 * row + column;
}

}  // namespace

// The test tables keep these values by meta type, through addColumn and QFETCH. The macro
// specialises a template of the global namespace, so these lines have to stand after the unnamed
// namespace is closed.
Q_DECLARE_METATYPE(Move)
Q_DECLARE_METATYPE(Spot)
Q_DECLARE_METATYPE(Dialog)
Q_DECLARE_METATYPE(Opener)
Q_DECLARE_METATYPE(TypingEnd)
Q_DECLARE_METATYPE(std::optional<Closing>)

class FormsTest : public triagon::testing::AppFixture {
  Q_OBJECT

 private:
  // The MOD form is made when it is first shown, so modForm() is null until the test has switched
  // to that scale; call this only after the switch.
  QString modText(int id) const { return modForm()->field(id)->text(); }
  QString caption() const { return frame()->resultView()->caption(); }
  // Variables are numbered from 1 to 15 here, as the VariableId cast expects. The arrays of
  // control ids start at 0, which is why valueText and the points lookups subtract 1.
  TrackBar* slider(int variable) const { return form()->slider(static_cast<VariableId>(variable)); }
  QString valueText(int variable) const {
    return control<QLineEdit>(res::kValueIds[variable - 1])->text();
  }

  // The total of what the screen shows, read from the controls of the active scale's form as
  // a user sees them and scored by the model: the expected text of the result bar.
  QString TotalOfScreen() const {
    // The two scales have separate models, so the active one decides which form is read. The
    // hidden form keeps its inputs and must not take part.
    if (frame()->activeScale() == CMainFrame::kMod) {
      ModSheet sheet;
      for (int i = 0; i < kModInputCount; ++i) {
        // A MOD slider's position is the measured value itself, so it goes into the sheet as it
        // is; the index i is the same in ModInput and in the sheet's values.
        sheet.values[i] = modForm()->slider(static_cast<ModInput>(i))->value();
      }
      // The choice lists hold the scores best first, counting down.
      sheet.eyeOpening = 4 - modForm()->glasgowList(0)->currentIndex();
      // Index 0 gives 5 and the last of the five entries, index 4, gives 1.
      sheet.verbalResponse = 5 - modForm()->glasgowList(1)->currentIndex();
      // Six entries here: index 0 gives 6, index 5 gives 1. With the eye list at 4 to 1, the three
      // first entries add up to the full 15.
      sheet.motorResponse = 6 - modForm()->glasgowList(2)->currentIndex();
      return QString::number(ComputeModScore(sheet).total);
    }
    ScoreSheet sheet;
    for (VariableId id : kAllVariables) {
      // The APACHE sheet takes slider positions from 0 to 100, not the values in units that stand
      // beside the sliders.
      sheet.sliderPositions[VariableIndex(id)] = form()->slider(id)->value();
    }
    // The button shows its points as a caption such as "12 баллов"; the part before the first
    // space, "12", is the number. The caption is empty until the dialog has been opened once, and
    // that counts as 0.
    const auto points = [this](int button) -> std::int16_t {
      const QString caption = control<QPushButton>(button)->text();
      return caption.isEmpty() ? 0 : static_cast<std::int16_t>(caption.section(' ', 0, 0).toInt());
    };
    sheet.acidBasePoints = points(res::IDC_ACIDBASE);
    sheet.neuroPoints = points(res::IDC_NEURO);
    // Index -1 means that nothing is chosen. The sheet then keeps its starting points for age, and
    // AgeBands is not indexed with a negative number.
    const int age = control<QComboBox>(res::IDC_AGE)->currentIndex();
    if (age >= 0) {
      sheet.agePoints = AgeBands[age].points;
    }
    const int chronic = control<QComboBox>(res::IDC_CHRONIC)->currentIndex();
    if (chronic >= 0) {
      sheet.chronicHealthPoints = ChronicConditions[chronic].points;
    }
    // The selection decides, not the current row: after clearSelection a list can still have a
    // current row, though no diagnosis is chosen and no weight may be applied.
    const auto selected = diagnoses()->selectedItems();
    if (!selected.isEmpty()) {
      const PatientGroup group = control<QRadioButton>(res::IDC_OPERATED)->isChecked()
                                     ? PatientGroup::Operated
                                     : PatientGroup::NonOperated;
      const auto list = GetDiagnosisList(group);
      // The row number means something only in the list of the checked group. When the counts
      // differ, the answer is a sentence that can equal no total, so the caller's comparison fails
      // and prints the reason instead of a wrong weight.
      if (diagnoses()->count() != static_cast<int>(list.size())) {
        return QStringLiteral("the list does not hold the checked group's entries");
      }
      // The weight is a percentage: 64 points with a weight of 120 become 76.8.
      sheet.diagnosisWeightPercent = list[diagnoses()->row(selected.first())].weightPercent;
    }
    // The model's own formatter writes the number, so the comparison covers the decimals as well:
    // "76.8" but "64".
    return QString::fromStdString(FormatScore(ComputeTotalScore(sheet)));
  }

  // Every input on screen and the total, as one text to compare.
  QString Inputs() const {
    // The order matters in one place: the total goes in last, and openingClicksStayOutOfTheDialog
    // takes the text after the last space as the total. The button captions contain spaces
    // themselves, so the other parts cannot be found by counting.
    QStringList parts;
    for (int variable = 1; variable <= 15; ++variable) {
      parts << QString::number(slider(variable)->value());
    }
    // An index of -1, nothing chosen, goes in as "-1", so taking a choice back changes the text
    // just as making one does.
    parts << QString::number(control<QComboBox>(res::IDC_AGE)->currentIndex())
          << QString::number(control<QComboBox>(res::IDC_CHRONIC)->currentIndex())
          << QString::number(diagnoses()->currentRow())
          << control<QPushButton>(res::IDC_ACIDBASE)->text()
          << control<QPushButton>(res::IDC_NEURO)->text() << total();
    return parts.join(QLatin1Char(' '));
  }

  // One event of the left button at `global`, sent as the window system sends it: to the
  // native window of `top`, which gives the focus as a click does and passes the event on to
  // the widget under the pointer. 'P' press, 'R' release, 'D' double-click.
  static void SendButtonEvent(QWidget* top, QPoint global, QChar kind) {
    // The event goes to the top-level window even when `top` is a child widget, since only a
    // top-level window is sure to have the native window handle used below.
    QWidget* window = top->window();
    // QVERIFY leaves just this function. The calling test goes on, but it is already marked as
    // failed.
    QVERIFY(window->windowHandle() != nullptr);
    QEvent::Type type = QEvent::MouseButtonRelease;
    if (kind == 'P') {
      type = QEvent::MouseButtonPress;
    } else if (kind == 'D') {
      // A second press can come in two forms, and the tests send both: "PRPDR" has a press
      // followed by the double-click, "PRDR" has the double-click in place of the second press.
      type = QEvent::MouseButtonDblClick;
    } else if (kind != 'R') {
      QFAIL(qPrintable(QStringLiteral("no button event '%1'").arg(kind)));
    }
    // The local position is worked out from the global one, so both name the same pixel. The last
    // but one argument is the state after the event: the left button is still held after a press
    // or double-click, and nothing is held after a release.
    QMouseEvent event(type, window->mapFromGlobal(QPointF(global)), QPointF(global), Qt::LeftButton,
                      kind == 'R' ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // An event built in code does not carry the mark of one that came from the window system. The
    // helper class from Qt Test sets it, so code that asks spontaneous() sees a real click.
    QSpontaneKeyEvent::setSpontaneous(&event);
    // notify is called directly because QCoreApplication::sendEvent would clear the spontaneous
    // mark again before delivering the event.
    qApp->notify(window->windowHandle(), &event);
  }

  // The focus in the dialog that ClickThroughDialog opened, before any event went into it.
  QPointer<QWidget> m_focusAtOpening;

  // Opens a dialog with `open`, moves it so that the middle of its control `id` lies on
  // `global` (or as near as the screen lets it: `global` then says where), and sends the
  // left-button `events` there: into the dialog while it is open. Then `afterwards` runs with
  // the dialog if it is still open. Returns how many events went.
  int ClickThroughDialog(const std::function<void()>& open, int id, QPoint& global,
                         const QString& events,
                         const std::function<void(QDialog*, QWidget*)>& afterwards = {}) {
    // Counts the events that went into the dialog. It lives outside the lambda because the caller
    // needs it to send the rest of the gesture elsewhere.
    int sent = 0;
    const auto run = WithModal(open, [&](QDialog* dialog) {
      // Dialog controls carry the object name "control" followed by their id, which is how they
      // are found throughout these tests.
      auto* target = dialog->findChild<QWidget*>(QStringLiteral("control%1").arg(id));
      QVERIFY(target != nullptr);
      const QPoint middle = target->rect().center();
      // Shifts the dialog by the distance between the wanted point and the control's middle. With
      // the dialog at (100, 100), the middle at (150, 180) and `global` at (400, 300), the dialog
      // goes to (350, 220) and the middle lands on (400, 300).
      dialog->move(dialog->pos() + global - target->mapToGlobal(middle));
      // Gives the window system a moment to carry out the move; the position is read again only
      // after it.
      QTest::qWait(20);
      // Written back for the caller: the window system may have kept the dialog on the screen, and
      // later events to the main window must hit the very same spot.
      global = target->mapToGlobal(middle);
      // The focus is recorded after the activation, because before it the application may have no
      // focus widget in this dialog.
      QVERIFY(triagon::testing::WaitForActivation(dialog));
      m_focusAtOpening = QApplication::focusWidget();
      // Stops at the event that closes the dialog. For "PRPDR" on a button that closes on the
      // first release, P and R go in and `sent` ends at 2.
      for (; sent < events.size() && dialog->isVisible(); ++sent) {
        SendButtonEvent(dialog, global, events[sent]);
      }
      if (afterwards && dialog->isVisible()) {
        afterwards(dialog, target);
      }
      // Ends the modal loop in any case; a dialog left open here would keep `open` from returning.
      if (dialog->isVisible()) {
        dialog->reject();
      }
    });
    // QVERIFY contains a plain return and cannot be used in a function that returns a value. qFail
    // records the failure and lets the function go on to its return.
    if (!run.seen || !run.closedInTime) {
      QTest::qFail("the dialog did not open and close", __FILE__, __LINE__);
    }
    return sent;
  }

  // Opens the acid-base dialog from its button and double-clicks `point` in it; when the
  // point hits no cell the dialog stays open and is then cancelled. Returns whether the
  // double-click closed it.
  bool DoubleClickInAcidBase(QPoint point) {
    // Read after the modal run has ended, so it must outlive the lambda. It stays false as well
    // when no dialog came up, and that case is reported separately below.
    bool closedByClick = false;
    const auto run =
        WithModal([this] { QTest::mouseClick(control(res::IDC_ACIDBASE), Qt::LeftButton); },
                  [&](QDialog* dialog) {
                    // The point counts from the top-left corner of the dialog's window, and the
                    // events enter through the native window, so Qt finds the widget under the
                    // point as it would for a user.
                    QTest::mouseDClick(dialog->windowHandle(), Qt::LeftButton, {}, point);
                    closedByClick = !dialog->isVisible();
                    if (!closedByClick) {
                      // After a miss the dialog is still open; Escape closes it so that the modal
                      // call can return.
                      QTest::keyClick(dialog, Qt::Key_Escape);
                    }
                  });
    if (!run.seen || !run.closedInTime) {
      QTest::qFail("the acid-base dialog did not open and close", __FILE__, __LINE__);
    }
    return closedByClick;
  }

  // The rectangle of acid-base cell k in the dialog, as a live dialog places it.
  QRect AcidBaseCell(int k) {
    // Stays a null rectangle if the dialog does not come up.
    QRect cell;
    WithModal([this] { form()->acidBaseDialog().DoModal(); },
              [&](QDialog* dialog) {
                // The geometry is copied while the dialog is open, because the cells are placed by
                // the live dialog. It is relative to the cell's parent widget.
                cell = form()->acidBaseDialog().GetDlgItem(res::IDC_CELL_FIRST + k)->geometry();
                QTest::keyClick(dialog, Qt::Key_Escape);
              });
    return cell;
  }

  // Opens the neurological dialog, presses the cells `press` in turn, then closes it by
  // `way`: OkButton is "Посчитать", CancelButton "Отмена".
  void UseNeuro(const QList<int>& press, Closing way) {
    const auto run =
        WithModal([this] { QTest::mouseClick(control(res::IDC_NEURO), Qt::LeftButton); },
                  [&](QDialog* dialog) {
                    // Every opening shows the cell confirmed last pressed in, or none.
                    const int last = form()->neuroStatusDialog().m_nCell;
                    // m_nCell counts the cells row by row, so it is compared with k and not with a
                    // control id; a value outside 0 to 15 leaves all sixteen expectations at "not
                    // pressed".
                    for (int k = 0; k < 16; ++k) {
                      const auto* cell = dialog->findChild<QPushButton*>(
                          QStringLiteral("control%1").arg(NeuroCell(k / 4, k % 4)));
                      QCOMPARE(cell->isChecked(), k == last);
                    }
                    // The cells form one exclusive group, so with several in the list the last one
                    // stays pressed when the dialog is closed.
                    for (const int id : press) {
                      QTest::mouseClick(form()->neuroStatusDialog().GetDlgItem(id), Qt::LeftButton);
                    }
                    triagon::testing::Close(dialog, way);
                  });
    // This leaves the helper alone. A test that calls it runs on to its own comparisons and is
    // reported as failed.
    QVERIFY2(run.seen && run.closedInTime, "the neurological dialog did not open and close");
  }

 private slots:
  void init() {
    // Qt Test calls init before each test function and also before each row of its table, so every
    // row starts with a fresh application and a form in its start state. The warnings rule is set
    // first so that it also covers the start.
    triagon::testing::FailOnWarnings();
    QVERIFY(StartApp());
    // Keys and shortcuts depend on an active window, so no test may begin before the main window
    // is active.
    QVERIFY(QTest::qWaitForWindowActive(frame()));
  }
  // Runs after each test function and row, also after a failed one, so nothing entered by one row
  // reaches the next.
  void cleanup() { StopApp(); }

  void startState() {
    // One row per variable in the order of the variable numbers, starting with 1. The band is
    // given in slider positions and may reach below 0, as for the sixth row with -9 to 9.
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
    // Positions run from 0 to 100 for all fifteen variables, and the text gives the value they
    // stand for. For the pulse, 0 is 30 and 100 is 170, so a step is 1.4: position 28 is 69.2,
    // shown as "69".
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
    // The values shown at the start lie where no variable scores, and no age, condition or
    // diagnosis is chosen yet.
    QCOMPARE(total(), QStringLiteral("0"));
    QCOMPARE(QApplication::focusWidget(), slider(1));  // the first tab stop of the form
    QCOMPARE(caption(), QStringLiteral("Apache III:"));
    QVERIFY(frame()->commands().action(res::ID_APACHE3)->isChecked());
    QVERIFY(!frame()->commands().action(res::ID_MOD)->isChecked());
    QVERIFY(modForm() == nullptr);  // made when first shown
    QVERIFY(control<QPushButton>(res::IDC_ACIDBASE)->text().isEmpty());
    QVERIFY(control<QPushButton>(res::IDC_NEURO)->text().isEmpty());
    for (const int id : {res::IDC_AGE, res::IDC_CHRONIC}) {
      auto* combo = control<QComboBox>(id);
      // An index of -1 with an empty text shows that nothing is preselected. Age and chronic
      // health both score points, so a silent first entry would falsify the total.
      QCOMPARE(combo->currentIndex(), -1);
      QVERIFY(combo->currentText().isEmpty());
      QCOMPARE(combo->count(), 7);
    }
    for (int i = 0; i < 7; ++i) {
      // Each entry carries its points as item data. Comparing them with the model's tables by
      // index ties the order of the list to the order of the table, on which TotalOfScreen relies
      // as well.
      QCOMPARE(control<QComboBox>(res::IDC_AGE)->itemData(i).toUInt(), AgeBands[i].points);
      QCOMPARE(control<QComboBox>(res::IDC_CHRONIC)->itemData(i).toUInt(),
               ChronicConditions[i].points);
    }
    QVERIFY(control<QRadioButton>(res::IDC_NONOPERATED)->isChecked());
    QVERIFY(!control<QRadioButton>(res::IDC_OPERATED)->isChecked());
    // The count of the non-operated group, which is the one checked at the start. The operated
    // group has 39, so the number also tells which list is loaded.
    QCOMPARE(diagnoses()->count(), 55);
    QVERIFY(diagnoses()->selectedItems().isEmpty());
    QCOMPARE(diagnoses()->item(5)->data(Qt::UserRole).toUInt(), 156U);
  }

  void tabOrder() {
    QList<int> expected;
    for (const int id : res::kSliderIds) {
      expected << id;
    }
    // IDC_OPERATED is missing on purpose: the two radio buttons are a single tab stop, held by the
    // checked one.
    expected << res::IDC_ACIDBASE << res::IDC_NEURO << res::IDC_AGE << res::IDC_CHRONIC
             << res::IDC_NONOPERATED << res::IDC_DIAGNOSIS;
    QList<int> actual;
    QWidget* start = control(res::kSliderIds[0]);
    QWidget* w = start;
    // The focus chain is a ring, so the walk ends when it is back at the first slider. The test
    // comes at the end of the loop because `start` itself belongs to the list.
    do {
      // The chain covers the whole window. Widgets outside the form are left out, and so are those
      // that Tab does not reach.
      if ((w->focusPolicy() & Qt::TabFocus) && form()->isAncestorOf(w)) {
        const QString name = w->objectName();
        // Inner widgets, such as the line edit of a box, have no such name and are skipped; from
        // "control1234" mid(7) leaves "1234".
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
    // Starts one stop before the group, so that Tab has to find the checked button by itself.
    chronic->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(chronic->hasFocus());
    // The key goes to whatever holds the focus. The box is editable, so that can be its line edit
    // instead of the box itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(nonOperated->hasFocus());
    QTest::keyClick(nonOperated, Qt::Key_Right);
    QTRY_VERIFY(operated->hasFocus());
    QVERIFY(operated->isChecked());
    QCOMPARE(diagnoses()->count(), 39);
    QTest::keyClick(operated, Qt::Key_Tab);
    QTRY_VERIFY(diagnoses()->hasFocus());
    // How far two presses go is left open; the test needs one selected diagnosis whose text it can
    // compare after leaving the list.
    QTest::keyClick(diagnoses(), Qt::Key_Down);
    QTest::keyClick(diagnoses(), Qt::Key_Down);
    QCOMPARE(diagnoses()->selectedItems().size(), 1);
    const QString chosen = diagnoses()->selectedItems().first()->text();
    QTest::keyClick(diagnoses(), Qt::Key_Tab, Qt::ShiftModifier);
    QTRY_VERIFY(operated->hasFocus());  // back to the checked button
    QTest::keyClick(operated, Qt::Key_Tab, Qt::ShiftModifier);
    // Accepts the box or its inner line edit, since either can be the widget that receives the
    // focus in an editable box.
    QTRY_VERIFY(chronic->hasFocus() || chronic->isAncestorOf(QApplication::focusWidget()));
    // Moving back through the radio group must not refill the list, because a refill would drop
    // the selection.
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
    // Leaves a maximised state first, in which a new size would not take hold.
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
    // The rows have their real rectangles only once the popup is laid out and visible.
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    QTRY_VERIFY(view->isVisible());
    bool someCut = false;
    for (int i = 0; i < combo->count(); ++i) {
      const QString text = combo->itemText(i);
      const int needed = view->fontMetrics().horizontalAdvance(text);
      // Two conditions: the row is wide enough for the text with 4 pixels to spare, and its right
      // end lies inside the viewport, so that no sideways scrolling is needed to read it.
      QVERIFY2(needed <= view->visualRect(view->model()->index(i, 0)).width() - 4 &&
                   view->visualRect(view->model()->index(i, 0)).right() < view->viewport()->width(),
               qPrintable(text));
      combo->setCurrentIndex(i);
      // A cursor at the end would scroll a long text to its end inside the narrow line edit, and
      // the user would see the tail instead of the beginning.
      QCOMPARE(combo->lineEdit()->cursorPosition(), 0);
      // Measured with the box's own font against the inside of its line edit, less 4 pixels. The
      // expected tooltip below depends on this result.
      const bool cut = combo->fontMetrics().horizontalAdvance(text) >
                       combo->lineEdit()->contentsRect().width() - 4;
      // The whole entry above the box's guidance, or the guidance alone.
      const QString guidance = combo->statusTip();
      QVERIFY(guidance.startsWith(box == res::IDC_AGE ? QStringLiteral("Возраст — ")
                                                      : QStringLiteral("Хрон. патология — ")));
      // A text 300 pixels wide in a line edit of 200 gives a tooltip of two lines, the entry and
      // then the guidance. A text that fits gives the guidance alone.
      QCOMPARE(combo->toolTip(), cut ? text + QLatin1Char('\n') + guidance : guidance);
      // Collected over all entries, so that the comparison after the loop proves that the case
      // with a cut text really occurred for one box and did not for the other.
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
    // The first slider has the focus when the application starts. It is taken away first so that
    // the slider has to gain it again in the way under test.
    elsewhere->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(!target->hasFocus());
    if (how == 0) {
      // The click may move the slider, but it comes before the first picture. Both pictures show
      // the same position and differ through the focus alone.
      QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    } else if (how == 1) {
      QTest::keyClick(frame(), Qt::Key_F6);  // to the result bar
      QTest::keyClick(frame(), Qt::Key_F6);  // back to the form's first slider
    } else {
      target = frame()->resultView()->GetDlgItem(res::IDC_INTERPRETATION);
      const auto run = WithModal([target] { QTest::mouseClick(target, Qt::LeftButton); },
                                 [](QDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
      QVERIFY(run.seen && run.closedInTime);
      // Closing a dialog does not make the main window active at once, and without an active
      // window no widget has the focus.
      QVERIFY(triagon::testing::ActivateAfterDialog(frame()));
    }
    QTRY_VERIFY(target->hasFocus());
    // Taken while the widget has the focus; the comparison below is with a second picture of the
    // same widget after the focus has left it.
    const QImage focused = target->grab().toImage();
    elsewhere->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(!target->hasFocus());
    QVERIFY(focused != target->grab().toImage());
  }

  // With the form larger than its pane, the wheel over a control without the keyboard focus
  // scrolls the form and changes nothing; over a focused control it changes the value.
  void wheelScrollsUnlessFocused_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("focused");
    // The rows marked false give the focus to the radio button, so the wheel meets an unfocused
    // control. Those marked true focus the target itself.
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
    // Small enough that the form does not fit and the vertical bar gets a range; without a range
    // there would be nothing to scroll.
    frame()->resize(700, 450);
    QTRY_VERIFY(form()->verticalScrollBar()->maximum() > 0);
    // Puts the box and the slider in the middle of their ranges, so that a wheel step in either
    // direction can change them. The sixth slider starts at 0, where a step down would go
    // unnoticed.
    control<QComboBox>(res::IDC_AGE)->setCurrentIndex(3);
    slider(6)->setValue(50);
    QWidget* target = control(id);
    // Scrolls the target into view before the position is noted, so that this scrolling is not
    // taken for the effect of the wheel.
    form()->ensureWidgetVisible(target);
    QWidget* elsewhere = focused ? target : control(res::IDC_NONOPERATED);
    elsewhere->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(elsewhere->hasFocus());
    // Towards the end of the form that is not in view.
    const int scrolled = form()->verticalScrollBar()->value();
    // At the very bottom the wheel has to turn the other way, otherwise the form could not move
    // and the last comparison would fail for the wrong reason.
    const bool down = scrolled < form()->verticalScrollBar()->maximum();
    const QString inputs = Inputs();
    // In a list the pointer stands over the viewport, and that is the widget a real wheel event
    // reaches.
    QWidget* receiver = id == res::IDC_DIAGNOSIS ? diagnoses()->viewport() : target;
    const QPoint at = receiver->rect().center();
    // An angle of 120 is one notch of a usual wheel, and a negative number turns it towards the
    // user, which scrolls down. The pixel delta is left empty, as with a plain mouse.
    QWheelEvent wheel(at, receiver->mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // A wheel event that the receiver ignores is passed on to its parents, which is how it can get
    // from an unfocused control to the scrolling form.
    QApplication::sendEvent(receiver, &wheel);
    // The two effects exclude each other: either the inputs change and the form stands still, or
    // the form moves and the inputs stay.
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
    // The position column follows from the start state and the kind of move. PaO2 starts at 80, so
    // PageDown by 20 gives 60; at half a unit per position from 40 on, that reads 70.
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
    // A click on the channel moves one page towards the pointer, not to the pointer: 13 + 20 = 33.
    QTest::newRow("glucose click right of thumb")
        << 15 << Move::ClickRightOfThumb << 33 << "7.9 ммоль/л"
        << "0";
    // The same to the left: 47 - 20 = 27. At 48 ml per position from 200 on, that is 27 x 48 + 200
    // = 1496.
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
    // This local name hides the fixture's total() in the rest of the function, hence the calls
    // written this->total().
    QFETCH(QString, total);
    TrackBar* bar = slider(variable);
    // The keys are sent straight to the slider, but it takes the focus first, as it would for a
    // user.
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
        // The whole widget, not the healthy band. The click goes 5 pixels inside its left or right
        // end, well away from the thumb in the rows that use it.
        const QRect band = bar->rect();
        const int x = how == Move::ClickRightOfThumb ? band.right() - 5 : band.left() + 5;
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(x, band.center().y()));
        break;
      }
      case Move::DragToRightEnd: {
        // Drag the thumb to the far right; the text follows on the way.
        const int from = bar->value();
        // The style decides where the thumb is drawn, so it is asked with the same range and
        // position as the slider has; a fixed point would miss the thumb under another style or
        // size.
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
        // Shows that the press caught the thumb. On the channel it would have moved a page, and
        // the drag below would test something else.
        QVERIFY(bar->isSliderDown());
        // A halfway point, so that a change during the drag can be seen while the button is still
        // held.
        const QPoint middle(bar->width() / 2 + thumb.width(), start.y());
        SendMouse(bar, QEvent::MouseMove, middle, Qt::NoButton, Qt::LeftButton);
        QVERIFY(bar->value() != from);  // the value and its text follow while dragging
        // The expected text is worked out by the model from the position reached, because the
        // exact position depends on the widget's width in pixels.
        QCOMPARE(valueText(variable),
                 QString::fromStdString(FormatVariableValue(
                     static_cast<VariableId>(variable),
                     ValueFromPosition(static_cast<VariableId>(variable), bar->value()))));
        QCOMPARE(this->total(), TotalOfScreen());
        // 50 pixels beyond the widget. The slider keeps following the held button there and stops
        // at its maximum of 100.
        const QPoint end(bar->width() + 50, start.y());
        // A move event names no button of its own; the last argument says that the left one is
        // still held.
        SendMouse(bar, QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
        SendMouse(bar, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
        break;
      }
    }
    QCOMPARE(bar->value(), position);
    QCOMPARE(valueText(variable), text);
    QCOMPARE(this->total(), total);
    // The text read out by a screen reader must follow each move too, not only be right at the
    // start.
    QCOMPARE(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Value), text);
  }

  // Where the format's rounding would write a number of another band, the form and the report
  // show more decimals: the number read on screen scores the points beside it.
  void shownNumbersScoreTheirPoints_data() {
    // The positions are chosen next to a limit between two bands. Pulse 89 is 30 + 89 x 1.4 =
    // 154.6 with 13 points, while the next position, 90, is 156 with 17; a rounded "155" beside 13
    // points would contradict the score.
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
    // 40 + 19 x 0.5 = 49.5. Written without decimals it would read 50, a number that does not
    // score the 15 points beside it.
    QTest::newRow("PaO2 49.5, not 50") << 5 << 19 << "49.5 мм рт. ст."
                                       << "+15"
                                       << "PaO2: 49.5 мм рт. ст. (15 баллов)";
    QTest::newRow("white cells 24.98, not 25.0") << 8 << 83 << "24.98 тыс./мм3"
                                                 << "+1"
                                                 << "Лейкоциты: 24.98 тыс./мм3 (1 балл)";
    QTest::newRow("creatinine 35 µmol/l, 0.398 mg/dl") << 9 << 11 << "35 мкмоль/л"
                                                       << "+3"
                                                       << "Креатинин: 35 мкмоль/л (3 балла)";
    // The opposite case: the value is a whole number and stays in its band, so no extra decimal
    // may appear.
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
    // The line break is part of the text looked for, so the line has to end right after the points
    // and nothing may follow them in the report.
    QVERIFY2(ReportText(frame()->BuildReport()).contains(reported + QLatin1Char('\n')),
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
    // Without a selected diagnosis the sum counts unweighted, so the total goes back to 64 at
    // once.
    diagnoses()->clearSelection();
    QCOMPARE(total(), QStringLiteral("64"));
  }

  void headingsWeigh100() {
    slider(1)->setValue(100);
    // These rows are group headings in the list of the non-operated. They can be selected like a
    // diagnosis, and 17 points must stay 17.
    for (const int row : {0, 10, 22, 30, 39, 42, 45, 50}) {
      diagnoses()->setCurrentRow(row);
      QCOMPARE(total(), QStringLiteral("17"));
    }
    // This row has a weight of its own: 17 x 1.18 = 20.06.
    diagnoses()->setCurrentRow(53);  // ПОЧЕЧНЫЕ БОЛЕЗНИ, 118
    QCOMPARE(total(), QStringLiteral("20.06"));
  }

  // Switching the group refills the list with no row selected and recomputes at once: the
  // total never keeps the weight of a row that is no longer there. A click on the group
  // shown, or a key that leaves it checked, keeps the diagnosis.
  void groupSwitchRecomputes() {
    slider(1)->setValue(100);
    // 17 x 1.20 = 20.4.
    diagnoses()->setCurrentRow(1);  // Кардиогенный шок, 120
    QCOMPARE(total(), QStringLiteral("20.4"));
    QTest::mouseClick(control(res::IDC_NONOPERATED), Qt::LeftButton);  // the group shown
    QCOMPARE(total(), QStringLiteral("20.4"));
    // A refilled list would have no selection, so a row that is still selected proves that the
    // click on the checked button did not refill it.
    QVERIFY(diagnoses()->item(1)->isSelected());
    QTest::mouseClick(control(res::IDC_OPERATED), Qt::LeftButton);
    QVERIFY(control<QRadioButton>(res::IDC_OPERATED)->isChecked());
    QCOMPARE(diagnoses()->count(), 39);
    QVERIFY(diagnoses()->selectedItems().isEmpty());
    // The unweighted 17 appears without any further input: the switch itself has to trigger the
    // calculation.
    QCOMPARE(total(), QStringLiteral("17"));

    // 17 x 1.78 = 30.26.
    diagnoses()->setCurrentRow(6);  // Каротидная эндартерэктомия, 178
    QCOMPARE(total(), QStringLiteral("30.26"));
    QTest::mouseClick(control(res::IDC_OPERATED), Qt::LeftButton);  // the group already shown
    // Space on a radio button that is already checked is another way to "choose" it again and must
    // not refill the list either.
    QTest::keyClick(control(res::IDC_OPERATED), Qt::Key_Space);
    QCOMPARE(diagnoses()->count(), 39);
    QCOMPARE(diagnoses()->currentRow(), 6);
    QVERIFY(diagnoses()->item(6)->isSelected());
    QCOMPARE(total(), QStringLiteral("30.26"));

    // 27.88 is 17 x 1.64.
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
    // `selected` is the entry chosen before the typing and `scored` the one expected after it,
    // both -1 for none. `rejected` tells whether the text is refused; then `scored` equals
    // `selected`, since the old choice is kept.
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
    // A bare "7" is the beginning of more than one band, 70 and 75. The earlier entry, number 4,
    // is taken.
    QTest::newRow("age, a prefix, leaving") << age << -1 << "7" << TypingEnd::Leave << 4 << false;
    QTest::newRow("age, a whole age") << age << 6 << "50" << TypingEnd::Leave << 1 << false;
    // No entry begins with "66"; it is read as an age and falls into 65 - 69, entry 3.
    QTest::newRow("age, a whole age, Enter") << age << -1 << "66" << TypingEnd::Enter << 3 << false;
    QTest::newRow("age, a whole age over 84")
        << age << 1 << "101" << TypingEnd::Enter << 6 << false;
    // Refused as an age although "101" is accepted; entry 6 stays chosen and the note is shown.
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
    // An emptied box is a valid way to take the choice back: index -1 and no note.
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
    // Sets the starting choice without typing, so the box first shows a complete entry or, for -1,
    // nothing.
    combo->setCurrentIndex(selected);
    combo->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(combo->hasFocus());
    // The first key typed replaces the selected text; otherwise the new characters would be added
    // to the old entry.
    combo->lineEdit()->selectAll();
    // With nothing to type, the loop below sends no key at all, so the text has to be deleted by a
    // key of its own.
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
        // Any other control would do here; what counts is that the box loses the focus.
        slider(1)->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(!combo->hasFocus());
        break;
      case TypingEnd::ClickOnTheForm: {
        // Left of the box, below its label: no control stands there.
        QWidget* controls = form()->form();
        // Four pixels to the left of the box and four below its lower edge, turned into the form's
        // own coordinates.
        const QPoint spot =
            controls->mapFromGlobal(combo->mapToGlobal(QPoint(-4, combo->height() + 4)));
        // Makes sure that the click goes to the bare form. If a control stood there, this would be
        // the same case as Leave.
        QCOMPARE(controls->childAt(spot), nullptr);
        QTest::mouseClick(controls, Qt::LeftButton, {}, spot);
        QTRY_VERIFY(!combo->hasFocus());
        break;
      }
      case TypingEnd::CopyReport:
        // The shortcut is handled by the window, which has to be active for that.
        QVERIFY(triagon::testing::ActivateAfterDialog(frame()));
        // The focus stays in the box while the command runs, so the typed text must be settled by
        // the command itself before it reads the inputs.
        QTest::keyClick(combo->lineEdit(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        // The report has to name the entry that ends up scored, not the characters typed. For the
        // refused "сто" that is the entry kept, number 2.
        QVERIFY(QGuiApplication::clipboard()->text().contains(
            scored < 0 ? QStringLiteral("не выбрано") : combo->itemText(scored)));
        break;
    }
    QCOMPARE(combo->currentIndex(), scored);
    // No half-typed text may stay: the box shows the complete entry, or nothing when none is
    // chosen.
    QCOMPARE(combo->lineEdit()->text(), scored < 0 ? QString() : combo->itemText(scored));
    QCOMPARE(combo->count(), 7);  // typing adds no entry
    QCOMPARE(total(), TotalOfScreen());
    // Second half of the note: the entry kept in quotation marks, or a phrase of its own when
    // there was no choice before.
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
    // Without a refusal the note is empty, and the status bar has to be empty too.
    QCOMPARE(frame()->statusBar()->currentMessage(), note);
    // The next entry taken clears the note.
    if (rejected) {
      combo->setFocus(Qt::MouseFocusReason);
      // Texts that the boxes accept: "70" is the beginning of an age entry and "спид" names a
      // condition in lower case.
      combo->lineEdit()->setText(box == res::IDC_AGE ? QStringLiteral("70")
                                                     : QStringLiteral("спид"));
      QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
      QVERIFY(!combo->toolTip().contains(QStringLiteral("не принято")));
      QCOMPARE(frame()->statusBar()->currentMessage(), QString());
    }
  }

  // A grid button's caption for the points these tests choose, in the number's own form.
  static QString GridCaption(int points) {
    // Russian has different forms for the number words: "балла" after 2, 3 and 24, "баллов" after
    // 0, 8, 12, 13 and 29. The captions are written out here so that the test does not repeat the
    // program's own rule.
    static const QMap<int, QString> captions{
        {0, QStringLiteral("0 баллов")},   {2, QStringLiteral("2 балла")},
        {3, QStringLiteral("3 балла")},    {8, QStringLiteral("8 баллов")},
        {12, QStringLiteral("12 баллов")}, {13, QStringLiteral("13 баллов")},
        {24, QStringLiteral("24 балла")},  {29, QStringLiteral("29 баллов")}};
    // For a number that is not in the table the result equals no real caption, so the comparison
    // fails and says which entry to add.
    return captions.value(points, QStringLiteral("no caption written for %1").arg(points));
  }

  void acidBaseDoubleClicks_data() {
    // The cell number is 9 x row + column, with rows 0 to 11 and columns 0 to 8, so the last cell
    // is 11 x 9 + 8 = 107.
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
    // The last column and the last row have no neighbour behind them, so the outermost edge can
    // belong to no other cell.
    QTest::newRow("right edge of the last column") << 8 * 9 + 8 << Spot::RightEdge << 12;
    QTest::newRow("bottom edge of the last row") << 11 * 9 + 1 << Spot::BottomEdge << 3;
    // The top-left corner of (7,60 - 7,65) x (< 25), 0 points, lies in the frame above, 3.
    QTest::newRow("top-left corner, inside the frame above") << 10 * 9 + 0 << Spot::TopLeft << 3;
  }
  void acidBaseDoubleClicks() {
    QFETCH(int, cell);
    QFETCH(Spot, where);
    QFETCH(int, points);
    const QRect r = AcidBaseCell(cell);
    // One more than QRect::right(), which gives x + width - 1. This is the first pixel after the
    // rectangle, and the edge tests expect it to count as part of the cell.
    const int right = r.x() + r.width();
    const int bottom = r.y() + r.height();
    QPoint point;
    switch (where) {
      case Spot::Centre:
        point = r.center();
        break;
      case Spot::LowerStrip:
        // The last pixel row inside the frame. The frame below begins before it, so the point lies
        // in both and the upper cell must win.
        point = QPoint(r.center().x(), bottom - 1);
        break;
      case Spot::RightStrip:
        point = QPoint(right - 1, r.center().y());
        break;
      case Spot::RightEdge:
        point = QPoint(right, r.center().y());
        break;
      case Spot::BottomEdge:
        point = QPoint(r.center().x(), bottom);
        break;
      case Spot::TopLeft:
        // The mirror image of the strips: this corner lies in the frame above as well, and that
        // one wins, so the points are those of the neighbour.
        point = r.topLeft();
        break;
    }
    // Expected to close the dialog at all these points, since each lies in some cell, even if not
    // always the one aimed at.
    QVERIFY(DoubleClickInAcidBase(point));
    QCOMPARE(form()->acidBaseDialog().m_nPoints, points);
    QCOMPARE(control<QPushButton>(res::IDC_ACIDBASE)->text(), GridCaption(points));
    QCOMPARE(total(), QString::number(points));
  }

  // The rest of a double-click whose first click closed a dialog stays out of the main
  // window below, while a later click there works as always.
  void closingClicksStayInTheDialog_data() {
    QTest::addColumn<Dialog>("dialog");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("events");
    // The number of events that go in until the dialog closes. A button closes it with the first
    // release, after "PR"; a cell needs the double-click, which makes 4 of "PRPDR" and leaves one
    // release over.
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
    // Here three events are left after closing, R, P and R. Together they hold a complete click,
    // which still belongs to the same gesture.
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
    // Picks the end farther from the thumb. The slider starts at 45, which puts the point at nine
    // tenths of its width.
    const int x = bar->value() > 50 ? bar->width() / 10 : bar->width() * 9 / 10;
    // The global point stays tied to the slider while the dialog is moved over it;
    // ClickThroughDialog may correct it.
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
          app().OnAppAbout();
          break;
      }
    };
    // Both a dialog that closes too early and one that does not close at this event show as a
    // wrong count.
    QCOMPARE(ClickThroughDialog(open, id, global, events), closedAfter);
    // If the screen kept the dialog from its place, the point could have slipped off the slider,
    // and the remaining events would prove nothing.
    QCOMPARE(frame()->childAt(frame()->mapFromGlobal(global)), bar);
    // Taken after the closing, because the dialog may rightly change the inputs, for instance a
    // button's caption or the points of a chosen cell.
    const QString closed = Inputs();
    // The remaining events go to the main window at the same global point, as they would once the
    // dialog is gone from under the pointer.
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
    // Proves that the clicks are held back for the rest of the gesture only and that the slider
    // works again afterwards.
    QVERIFY(bar->value() != before);
    QCOMPARE(total(), TotalOfScreen());
  }

  // The rest of a double-click whose first click opened a dialog stays out of that dialog,
  // also where the dialog comes up under the pointer: it chooses, presses and closes nothing
  // there, while a click of its own after the double-click time works as always.
  void openingClicksStayOutOfTheDialog_data() {
    QTest::addColumn<Opener>("opener");
    QTest::addColumn<int>("id");
    // `deliberate` is a second, separate gesture on the same spot, and `closes` says whether that
    // one closes the dialog. A neurological cell is only pressed by a click, while an acid-base
    // cell closes on a double-click.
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
      // This button belongs to the result bar and not to the form, so it is fetched from there.
      case Opener::Interpretation:
        button = frame()->resultView()->GetDlgItem(res::IDC_INTERPRETATION);
        break;
      case Opener::AboutOnTheToolbar:
        // A toolbar action has no position on screen; the widget that the toolbar made for it has
        // one.
        button = frame()->toolBar()->widgetForAction(frame()->commands().action(res::ID_APP_ABOUT));
        break;
    }
    QVERIFY(button != nullptr);
    QPoint global = button->mapToGlobal(button->rect().center());
    // All inputs and the total before the gesture, to be compared while the dialog is still open
    // and, for the total, after it has closed.
    const QString before = Inputs();
    // A gesture of its own: the clicks of the case before may have gone to this very spot.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    // The first click opens the dialog; the rest of the double-click goes where the pointer
    // is, into the dialog, moved there.
    const std::function<void()> open = [&] {
      // Press and release go through the main window, so the program sees the start of the gesture
      // there and its rest in the dialog. The release completes the click that opens the dialog.
      SendButtonEvent(frame(), global, 'P');
      SendButtonEvent(frame(), global, 'R');
    };
    bool stayedOpen = false;
    bool closedByDeliberateClick = false;
    // "PDR" is the remainder of "PRPDR". In a dialog without protection, the press and release
    // would press a button under the pointer, and the double-click would choose a cell.
    const int sent =
        ClickThroughDialog(open, id, global, "PDR", [&](QDialog* dialog, QWidget* target) {
          // Set here because ClickThroughDialog calls this function only if the dialog is still
          // open after the three events.
          stayedOpen = true;
          // Null for targets that are no buttons, such as a line of the outcome table; the checks
          // on the pressed state are then left out.
          auto* checkable = qobject_cast<QAbstractButton*>(target);
          QVERIFY(checkable == nullptr || !checkable->isChecked());
          QCOMPARE(Inputs(), before);
          // A click that does nothing but move the focus is unwanted as well: Enter would then act
          // on another control.
          QCOMPARE(QApplication::focusWidget(), m_focusAtOpening.data());
          // Long enough for the following events to count as a new click.
          QTest::qWait(QApplication::doubleClickInterval() + 100);
          for (const QChar kind : deliberate) {
            SendButtonEvent(dialog, global, kind);
          }
          closedByDeliberateClick = !dialog->isVisible();
          // A neurological cell must take the deliberate click, which shows that the dialog did
          // not stay deaf to the mouse. "Посчитать" is a button too, but not a checkable one.
          if (checkable != nullptr && checkable->isCheckable()) {
            QVERIFY(checkable->isChecked());
          }
        });
    // Fewer than three would mean that the dialog closed in the middle of the gesture.
    QCOMPARE(sent, 3);
    QVERIFY2(stayedOpen, "the rest of the double-click closed the dialog");
    QCOMPARE(closedByDeliberateClick, closes);
    // In this case alone the deliberate gesture chooses points. All other inputs are at their
    // start and score 0, so the total equals the points of the cell.
    if (opener == Opener::AcidBase && id != res::IDCANCEL) {
      const int points = GetAcidBasePoints(id - res::IDC_CELL_FIRST);
      QCOMPARE(form()->acidBaseDialog().m_nPoints, points);
      QCOMPARE(total(), QString::number(points));
    } else {
      // The last word of Inputs() is the total. The other cases confirm no points: they press
      // without confirming, confirm nothing, or cancel.
      QCOMPARE(total(), before.section(QLatin1Char(' '), -1));
    }
    QCOMPARE(total(), TotalOfScreen());
  }

  void acidBaseOverlapsGoUpAndLeft() {
    // Where frames overlap, the point lies in both; the upper row, then the left column, wins.
    std::array<QRect, kAcidBaseCells> cells{};
    for (int k = 0; k < kAcidBaseCells; ++k) {
      // The frames are 24 x 18 but stand 23 and 13 apart, so neighbours overlap. Cell 0 reaches
      // from (100, 50) to the edges at 124 and 68, cell 1 begins at x = 123 and cell 9 at y = 63.
      cells[k] = QRect(100 + 23 * (k % 9), 50 + 13 * (k / 9), 24, 18);
    }
    // y = 66 lies between 63, where row 1 begins, and 68, where row 0 ends.
    QCOMPARE(CAcidBaseDlg::CellAt(cells, QPoint(110, 66)), 0);  // in rows 0 and 1: row 0
    QCOMPARE(CAcidBaseDlg::CellAt(cells, QPoint(110, 68)), 0);  // row 0's bottom edge
    QCOMPARE(CAcidBaseDlg::CellAt(cells, QPoint(110, 69)), 9);  // row 1 only
    QCOMPARE(CAcidBaseDlg::CellAt(cells, QPoint(123, 55)), 0);  // right strip: left column
    QCOMPARE(CAcidBaseDlg::CellAt(cells, QPoint(124, 55)), 0);  // the right edge itself
    QCOMPARE(CAcidBaseDlg::CellAt(cells, QPoint(125, 55)), 1);
    QCOMPARE(CAcidBaseDlg::CellAt(cells, QPoint(99, 55)), -1);                  // left of the grid
    // The last row begins at 50 + 143 = 193 and its bottom edge is at 211; y = 212 is the first
    // line outside, and -1 means that no cell was hit.
    QCOMPARE(CAcidBaseDlg::CellAt(cells, QPoint(110, 50 + 13 * 11 + 19)), -1);  // below it
  }

  void acidBaseMissAndCancel() {
    // First opening closed with Cancel: "0 баллов", total unchanged.
    const auto cancel = WithModal(
        [this] { QTest::mouseClick(control(res::IDC_ACIDBASE), Qt::LeftButton); },
        [](QDialog* dialog) {
          QCOMPARE(dialog->windowTitle(), QStringLiteral("Кислотно-щелочное равновесие"));
          const QImage image = dialog->grab().toImage();
          // A pixel near the corner, where no control stands, shows the dialog's background
          // colour.
          QCOMPARE(QColor(image.pixel(2, 2)), QColor(100, 100, 100));
          QVERIFY(triagon::testing::HasPixel(image, image.rect(), qRgb(221, 255, 103)));
          auto* button =
              dialog->findChild<QPushButton*>(QStringLiteral("control%1").arg(res::IDCANCEL));
          QCOMPARE(button->text(), QStringLiteral("Отмена"));
          QTest::mouseClick(button, Qt::LeftButton);
        });
    QVERIFY(cancel.seen && cancel.closedInTime);
    // The caption was empty before. Having opened the dialog once is enough for the button to show
    // its points, even if nothing was chosen.
    QCOMPARE(control<QPushButton>(res::IDC_ACIDBASE)->text(), QStringLiteral("0 баллов"));
    QCOMPARE(total(), QStringLiteral("0"));

    // Choose 12, then a miss (the margin, a label): the dialog stays open, the points stay.
    QVERIFY(DoubleClickInAcidBase(AcidBaseCell(0).center()));
    QCOMPARE(total(), QStringLiteral("12"));
    // The helper returns false when the dialog is still open after the double-click, and cancels
    // it then. The points compared below have therefore survived two cancelled openings.
    QVERIFY(!DoubleClickInAcidBase(QPoint(3, 3)));
    QVERIFY(!DoubleClickInAcidBase(QPoint(20, 40)));  // on a row label
    QCOMPARE(form()->acidBaseDialog().m_nPoints, 12);
    QCOMPARE(control<QPushButton>(res::IDC_ACIDBASE)->text(), QStringLiteral("12 баллов"));
    // A later 3-point cell replaces it; Enter and Esc keep it.
    QVERIFY(DoubleClickInAcidBase(AcidBaseCell(8 * 9).center()));
    // The new choice replaces the old one: 3, not 12 + 3.
    QCOMPARE(total(), QStringLiteral("3"));
    // Enter and Escape both close the dialog without choosing, because a choice needs a
    // double-click on a cell.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
      const auto run =
          WithModal([this] { QTest::mouseClick(control(res::IDC_ACIDBASE), Qt::LeftButton); },
                    [key](QDialog* dialog) { QTest::keyClick(dialog, key); });
      QVERIFY(run.seen && run.closedInTime);
      QCOMPARE(form()->acidBaseDialog().m_nPoints, 3);
      QCOMPARE(total(), QStringLiteral("3"));
    }
  }

  void neuroCases_data() {
    using Cells = QList<int>;
    // An empty optional: the row opens the dialog only once.
    const std::optional<Closing> once;
    QTest::addColumn<Cells>("first");
    QTest::addColumn<Closing>("firstWay");
    QTest::addColumn<Cells>("second");
    QTest::addColumn<std::optional<Closing>>("secondWay");
    QTest::addColumn<int>("points");
    // Confirming without a pressed cell is allowed and gives 0 points.
    QTest::newRow("nothing, confirmed") << Cells{} << Closing::OkButton << Cells{} << once << 0;
    QTest::newRow("29") << Cells{NeuroCell(3, 2)} << Closing::OkButton << Cells{} << once << 29;
    // Two cells in one opening: the second press releases the first, so 8 counts and neither 15
    // nor the sum.
    QTest::newRow("15 then 8") << Cells{NeuroCell(0, 3), NeuroCell(1, 1)} << Closing::OkButton
                               << Cells{} << once << 8;
    QTest::newRow("Enter confirms")
        << Cells{NeuroCell(2, 3)} << Closing::Enter << Cells{} << once << 24;
    QTest::newRow("13 then the close box") << Cells{NeuroCell(2, 1)} << Closing::OkButton << Cells{}
                                           << std::optional(Closing::CloseBox) << 13;
    // A cell pressed in the second opening is dropped with Cancel, and the 13 points confirmed
    // before remain.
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
    // Cancelling the very first opening leaves no choice behind, yet the button shows "0 баллов",
    // as the comparison of the caption expects.
    QTest::newRow("first cancelled")
        << Cells{NeuroCell(3, 2)} << Closing::CancelButton << Cells{} << once << 0;
  }
  void neuroCases() {
    QFETCH(QList<int>, first);
    QFETCH(Closing, firstWay);
    QFETCH(QList<int>, second);
    QFETCH(std::optional<Closing>, secondWay);
    QFETCH(int, points);
    // UseNeuro also checks on opening which cell is pressed, so the second call tests that the
    // first choice was kept.
    UseNeuro(first, firstWay);
    if (secondWay) {
      UseNeuro(second, *secondWay);
    }
    QCOMPARE(form()->neuroStatusDialog().m_nPoints, points);
    QCOMPARE(control<QPushButton>(res::IDC_NEURO)->text(), GridCaption(points));
    QCOMPARE(total(), QString::number(points));
  }

  // The grid opens again with the cell confirmed last pressed in and focused, unmistakable
  // among the others (a contrast of 3:1 at least against each neighbour); Enter, Space or
  // "Посчитать" keep its points.
  void neuroReopensWithTheChoice_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("confirm");
    QTest::newRow("8, Enter") << 1 << 1 << "Enter";
    QTest::newRow("8, Space then Enter") << 1 << 1 << "Space";
    QTest::newRow("13, Посчитать") << 2 << 1 << "Посчитать";
    QTest::newRow("15, a corner, Enter") << 0 << 3 << "Enter";
  }
  void neuroReopensWithTheChoice() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, confirm);
    const int points = GetNeuroPoints(row, column);
    UseNeuro({NeuroCell(row, column)}, Closing::OkButton);
    QCOMPARE(total(), QString::number(points));
    // Starts above the greatest possible contrast, which is 21 for black on white, so the first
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
          QTRY_VERIFY(chosen->hasFocus());
          // The face of a cell: the colour most of its inner pixels have.
          const QImage image = dialog->grab().toImage();
          const auto face = [&image, dialog](const QWidget* w) {
            // The cell's number and the edges of its letters have other colours than the face, but
            // they cover fewer pixels; counting the colours finds the face without knowing which
            // colour is used.
            QHash<QRgb, int> counts;
            const QRect r(w->mapTo(dialog, QPoint(0, 0)), w->size());
            // Three pixels are left out on each side, so that the frame and the focus mark do not
            // count.
            for (int y = r.top() + 3; y < r.bottom() - 3; ++y) {
              for (int x = r.left() + 3; x < r.right() - 3; ++x) {
                ++counts[image.pixel(x, y)];
              }
            }
            // If this colour does not occur, its count reads as 0 and the first colour met
            // replaces it.
            QRgb best = 0;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
              if (it.value() > counts.value(best)) {
                best = it.key();
              }
            }
            return best;
          };
          const auto luminance = [](QRgb rgb) {  // relative luminance of sRGB
            const auto channel = [](int c) {
              const double v = c / 255.0;
              // Undoes the gamma curve of sRGB, with its straight piece near black. The weights
              // below then add up the linear channels, so black gives 0 and white gives 1.
              return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
                   0.0722 * channel(qBlue(rgb));
          };
          const double lit = luminance(face(chosen));
          // Above, below, left and right. A corner cell has two of these neighbours and the others
          // are skipped.
          for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            if (row + dr < 0 || row + dr > 3 || column + dc < 0 || column + dc > 3) {
              continue;
            }
            const double other = luminance(face(cell(row + dr, column + dc)));
            // The usual contrast ratio, the lighter over the darker with 0.05 added to both: white
            // on black is 1.05 / 0.05 = 21. The smallest value over all neighbours is kept.
            weakest =
                std::min(weakest, (std::max(lit, other) + 0.05) / (std::min(lit, other) + 0.05));
          }
          if (confirm == QLatin1String("Посчитать")) {
            QTest::mouseClick(
                dialog->findChild<QPushButton*>(QStringLiteral("control%1").arg(res::IDOK)),
                Qt::LeftButton);
          } else {
            // In an exclusive group, Space on the pressed cell must not release it, otherwise the
            // Enter that follows would confirm an empty choice.
            if (confirm == QLatin1String("Space")) {
              QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
              QVERIFY(chosen->isChecked());
            }
            // Sent to the focused widget and not to the dialog, because a user's Enter arrives at
            // the cell that has the focus.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
          }
        });
    QVERIFY(run.seen && run.closedInTime);
    // Checked after the dialog has closed; the measured ratio is the message, so a failure tells
    // how far the colours fall short.
    QVERIFY2(weakest >= 3.0, qPrintable(QString::number(weakest)));
    QCOMPARE(form()->neuroStatusDialog().m_nPoints, points);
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
    // The three dialogs are opened in different ways, two by their own DoModal and the About box
    // by its command, since the form holds no object for it.
    const auto open = [this, dialog] {
      if (dialog == res::IDD_NEUROSTATUS) {
        form()->neuroStatusDialog().DoModal();
      } else if (dialog == res::IDD_ACIDBASE) {
        form()->acidBaseDialog().DoModal();
      } else {
        frame()->commands().action(res::ID_APP_ABOUT)->trigger();
      }
    };
    QStringList stops;
    const auto run = WithModal(open, [&](QDialog* window) {
      // Walks the ring once, from the widget after the window back to the window.
      for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        // Keeps the widgets where Tab would really stop, visible and enabled, that do not have a
        // control's name. Nothing of this kind should be found.
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisibleTo(window) &&
            w->isEnabled() && !w->objectName().startsWith(QStringLiteral("control"))) {
          // Collects class names, so that a failed comparison says what kind of widget takes the
          // focus.
          stops << QString::fromLatin1(w->metaObject()->className());
        }
      }
      QTest::keyClick(window, Qt::Key_Escape);
    });
    QVERIFY(run.seen && run.closedInTime);
    QCOMPARE(stops, QStringList());
  }

  void neuroDialogLooks() {
    const auto run = WithModal(
        [this] { QTest::mouseClick(control(res::IDC_NEURO), Qt::LeftButton); },
        [this](QDialog* dialog) {
          QCOMPARE(dialog->windowTitle(), QStringLiteral("Неврологический статус"));
          QVERIFY(dialog->windowFlags() & Qt::WindowCloseButtonHint);
          for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
              auto* cell = qobject_cast<QPushButton*>(
                  form()->neuroStatusDialog().GetDlgItem(NeuroCell(row, column)));
              QVERIFY(cell->isCheckable());
              // The grid is one tab stop, at its first cell when nothing is pressed.
              QCOMPARE((cell->focusPolicy() & Qt::TabFocus) != 0, row == 0 && column == 0);
              QCOMPARE(cell->text(), QString::number(GetNeuroPoints(row, column)));
              // Read out by the motor and verbal responses and the points in words.
              const QString name =
                  QAccessible::queryAccessibleInterface(cell)->text(QAccessible::Name);
              // Ending the text at "балл" lets it match the three forms "балл", "балла" and
              // "баллов".
              QVERIFY2(name.contains(": " + cell->text() + " балл"), qPrintable(name));
            }
          }
          QCOMPARE(QAccessible::queryAccessibleInterface(
                       form()->neuroStatusDialog().GetDlgItem(1092 + 5 * 3 + 2))
                       ->text(QAccessible::Name),
                   QStringLiteral("Децеребрационная ригидность / нет реакции; "
                                  "Бессмысленные слова и звуки: 29 баллов"));
          QCOMPARE(QAccessible::queryAccessibleInterface(
                       form()->neuroStatusDialog().GetDlgItem(1092 + 5 * 2 + 2))
                       ->text(QAccessible::Name),
                   QStringLiteral("Сопротивление сгибанию, декортикационная ригидность; "
                                  "Бессмысленные слова и звуки: 24 балла"));
          // One exclusive group: pressing one releases the other.
          auto* a = form()->neuroStatusDialog().GetDlgItem(NeuroCell(0, 0));
          auto* b = form()->neuroStatusDialog().GetDlgItem(NeuroCell(3, 3));
          // Two clicks in opposite corners show that the group spans the whole grid and not just
          // one row or column.
          QTest::mouseClick(a, Qt::LeftButton);
          QTest::mouseClick(b, Qt::LeftButton);
          QVERIFY(!qobject_cast<QPushButton*>(a)->isChecked());
          QVERIFY(qobject_cast<QPushButton*>(b)->isChecked());
          const QImage image = dialog->grab().toImage();
          QCOMPARE(QColor(image.pixel(2, 2)), QColor(100, 100, 100));
          QVERIFY(triagon::testing::HasPixel(image, image.rect(), qRgb(221, 255, 103)));
          QTest::keyClick(dialog, Qt::Key_Escape);
        });
    QVERIFY(run.seen && run.closedInTime);
  }

  // The first switch to MOD shows a healthy patient: every slider at its start with its text
  // and band, the best Glasgow responses, every system at 0 points; total 0.
  void modStartState() {
    // The form does not exist before this key press; the switch creates it, shows it and gives it
    // the focus.
    QTest::keyClick(frame(), Qt::Key_2, Qt::ControlModifier);
    QVERIFY(modForm() != nullptr);
    QVERIFY(modForm()->isVisible());
    QVERIFY(!form()->isVisible());
    QCOMPARE(caption(), QStringLiteral("MOD:"));
    QCOMPARE(total(), QStringLiteral("0"));
    QVERIFY(frame()->commands().action(res::ID_MOD)->isChecked());
    QVERIFY(!frame()->commands().action(res::ID_APACHE3)->isChecked());
    QCOMPARE(QApplication::focusWidget(), modForm()->slider(ModInput::PaO2));

    // Unlike the APACHE sliders, these run over the measured values themselves, so the range, the
    // value and the band are all in the unit of the text. The rows follow the order of ModInput.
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
      QCOMPARE(QAccessible::queryAccessibleInterface(modForm()->field(res::kModValueIds[i]))
                   ->text(QAccessible::Name),
               QString::fromUtf8(row.label));
    }
    // PaO2 over FiO2 as a fraction: 95 / 0.21 = 452.4, shown without decimals.
    QCOMPARE(modText(res::IDC_PF_RATIO), QStringLiteral("452"));
    // Heart rate times central venous pressure over mean pressure: 70 x 5 / 85 = 4.12, shown with
    // one decimal.
    QCOMPARE(modText(res::IDC_PAR), QStringLiteral("4.1"));
    QCOMPARE(modText(res::IDC_GLASGOW), QStringLiteral("15"));
    QCOMPARE(modText(res::IDC_MOD_TOTAL), QStringLiteral("0"));
    for (int s = 0; s < kModSystemCount; ++s) {
      QCOMPARE(modText(res::kModPointsIds[s]), QStringLiteral("0"));
    }
    // Eye opening, verbal and motor response, with as many entries as the highest score of each: 4
    // + 5 + 6 = 15.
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
    // Runs parallel to `names`: the two lists are read with the same index, so an entry added to
    // one needs its partner at the same place in the other.
    const QList<int> ids = {res::IDC_PF_RATIO,       res::IDC_PAR,
                            res::IDC_GLASGOW,        res::IDC_MOD_TOTAL,
                            res::kGlasgowListIds[0], res::kGlasgowListIds[1],
                            res::kGlasgowListIds[2], res::kModPointsIds[0],
                            res::kModPointsIds[5]};
    for (int n = 0; n < ids.size(); ++n) {
      QWidget* control = modForm()->form()->control(ids[n]);
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
      // A choice list is checked in two ways: by the name set on the widget and by the label that
      // the accessibility interface reports as related to it.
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
    // The list above compares exact names for a few controls; this loop asks of all the others at
    // least that the name is not empty.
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
    // The id of the field with the derived value, or 0 for inputs such as creatinine that feed
    // none; the test then skips that comparison.
    QTest::addColumn<int>("derived");
    QTest::addColumn<QString>("derivedText");
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("total");
    const int pf = res::IDC_PF_RATIO;
    const int par = res::IDC_PAR;
    // 30 / 0.21 = 142.9, shown as 143.
    QTest::newRow("PaO2 Home") << 0 << "Home"
                               << "30 мм рт. ст." << pf << "143" << 0 << "3"
                               << "3";
    QTest::newRow("PaO2 Left") << 0 << "Left"
                               << "94 мм рт. ст." << pf << "448" << 0 << "0"
                               << "0";
    QTest::newRow("FiO2 End") << 1 << "End"
                              << "100 %" << pf << "95" << 0 << "3"
                              << "3";
    // A page is 10 here: 21 becomes 31, and 95 / 0.31 = 306.5 still scores 0 points.
    QTest::newRow("FiO2 PageUp") << 1 << "PageUp"
                                 << "31 %" << pf << "306" << 0 << "0"
                                 << "0";
    // One step further than the page: 95 / 0.32 = 296.9, and the first point appears. The two rows
    // enclose the limit of the band.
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
    // The click moves a page of 50, from 10 to 60, as on the other form's sliders and not to the
    // place clicked.
    QTest::newRow("bilirubin click right") << 3 << "click right"
                                           << "60 мкмоль/л" << 0 << "" << 2 << "1"
                                           << "1";
    // 220 x 5 / 85 = 12.94.
    QTest::newRow("heart rate End") << 4 << "End"
                                    << "220 уд./мин." << par << "12.9" << 3 << "1"
                                    << "1";
    // 70 x 30 / 85 = 24.7.
    QTest::newRow("CVP End") << 5 << "End"
                             << "30 мм рт. ст." << par << "24.7" << 3 << "3"
                             << "3";
    // With a pressure of 0 the product is 0, and the field still shows a number, "0.0".
    QTest::newRow("CVP Home") << 5 << "Home"
                              << "0 мм рт. ст." << par << "0.0" << 3 << "0"
                              << "0";
    // The mean pressure is the divisor, so its lowest value raises the result: 70 x 5 / 30 = 11.7.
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
    // Creates the form if needed, so the slider pointer can be taken only after this line.
    frame()->selectScale(CMainFrame::kMod);
    TrackBar* bar = modForm()->slider(static_cast<ModInput>(input));
    bar->setFocus();
    // The words of the `how` column that stand for a single key; the branches below read the words
    // with a number or a place.
    const std::map<QString, Qt::Key> keys{{"Left", Qt::Key_Left},
                                          {"End", Qt::Key_End},
                                          {"Home", Qt::Key_Home},
                                          {"PageUp", Qt::Key_PageUp}};
    if (keys.count(how) != 0) {
      QTest::keyClick(bar, keys.at(how));
    } else if (how.startsWith("Right ")) {
      bool number = false;
      // mid(6) cuts off "Right " and leaves the count, 11 in the table. A text that is no number
      // stops the test instead of quietly pressing nothing.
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
      // A misspelt entry in the table fails here; without this branch the slider would stay still
      // and the message would point to the wrong cause.
      QFAIL(qPrintable(QStringLiteral("no way to move a slider called '%1'").arg(how)));
    }
    QCOMPARE(modText(res::kModValueIds[input]), text);
    QCOMPARE(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Value), text);
    if (derived != 0) {
      QCOMPARE(modText(derived), derivedText);
    }
    QCOMPARE(modText(res::kModPointsIds[system]), points);
    QCOMPARE(modText(res::IDC_MOD_TOTAL), total);
    // All other inputs are at their healthy start, so the total equals the points of the one
    // system that was moved.
    QCOMPARE(this->total(), total);
  }

  // The Glasgow lists by keyboard and by choice: the sum, the neurological points, the total.
  void glasgowLists_data() {
    // The three columns are steps down from the best answer, so the sum is 15 minus all of them:
    // 3, 4 and 1 give 15 - 8 = 7.
    QTest::addColumn<int>("eye");
    QTest::addColumn<int>("verbal");
    QTest::addColumn<int>("motor");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("points");
    QTest::newRow("15") << 0 << 0 << 0 << "15"
                        << "0";
    QTest::newRow("13") << 1 << 1 << 0 << "13"
                        << "1";
    // Together with the following rows this marks the limits: 12 and 10 score 2, 9 and 7 score 3,
    // 6 and 3 score 4.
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
        // In a closed list each Down chooses the next entry, so the number of presses is the index
        // reached.
        QTest::keyClick(list, Qt::Key_Down);
      }
      QCOMPARE(list->currentIndex(), choices[k]);
    }
    QCOMPARE(modText(res::IDC_GLASGOW), sum);
    QCOMPARE(modText(res::kModPointsIds[5]), points);
    // The other five systems are at 0, so the neurological points are the whole total.
    QCOMPARE(total(), points);
  }

  // Switching, by the toolbar's buttons and by Ctrl+1 / Ctrl+2, keeps each form's inputs and
  // shows each scale's own total and name; the buttons show the active scale.
  void switchingKeepsBothForms_data() {
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("toolbar") << false;
    QTest::newRow("Ctrl+1, Ctrl+2") << true;
  }
  void switchingKeepsBothForms() {
    QFETCH(bool, byKeys);
    // Does the switch and checks what has to hold after any switch: the active scale, both
    // buttons, the caption, the total and the focus. The test below adds the numbers.
    const auto select = [&](int scale) {
      if (byKeys) {
        // Sent to the focused widget, so the shortcut has to work from inside the form and not
        // just from the main window.
        QTest::keyClick(QApplication::focusWidget(),
                        scale == CMainFrame::kMod ? Qt::Key_2 : Qt::Key_1, Qt::ControlModifier);
      } else {
        QAction* action =
            frame()->commands().action(scale == CMainFrame::kMod ? res::ID_MOD : res::ID_APACHE3);
        QTest::mouseClick(frame()->toolBar()->widgetForAction(action), Qt::LeftButton);
      }
      QCOMPARE(frame()->activeScale(), scale);
      QVERIFY(frame()->commands().action(res::ID_MOD)->isChecked() == (scale == CMainFrame::kMod));
      QVERIFY(frame()->commands().action(res::ID_APACHE3)->isChecked() ==
              (scale == CMainFrame::kApache3));
      QCOMPARE(caption(),
               scale == CMainFrame::kMod ? QStringLiteral("MOD:") : QStringLiteral("Apache III:"));
      QCOMPARE(total(), TotalOfScreen());
      QVERIFY(frame()->activePane() == 1);  // the shown form holds the focus
    };
    slider(1)->setValue(100);
    control<QComboBox>(res::IDC_AGE)->setCurrentIndex(6);
    // 17 for the pulse and 24 for the highest age band.
    QCOMPARE(total(), QStringLiteral("41"));
    select(CMainFrame::kMod);
    QCOMPARE(total(), QStringLiteral("0"));
    // 501 scores 4 points. The lowest motor answer makes the Glasgow sum 4 + 5 + 1 = 10, worth 2,
    // and together they give 6.
    modForm()->slider(ModInput::Creatinine)->setValue(501);
    modForm()->glasgowList(2)->setCurrentIndex(5);
    QCOMPARE(total(), QStringLiteral("6"));  // creatinine 4, Glasgow 10: 2... and the sum
    select(CMainFrame::kApache3);
    QCOMPARE(total(), QStringLiteral("41"));
    QCOMPARE(slider(1)->value(), 100);
    select(CMainFrame::kApache3);  // the active one again: nothing changes
    QCOMPARE(total(), QStringLiteral("41"));
    slider(1)->setValue(0);
    // The lowest pulse scores 8, and 8 + 24 = 32. The form that was hidden in between computes
    // again from its own inputs.
    QCOMPARE(total(), QStringLiteral("32"));
    select(CMainFrame::kMod);
    QCOMPARE(total(), QStringLiteral("6"));
    QCOMPARE(modText(res::kModValueIds[2]), QStringLiteral("501 мкмоль/л"));
    QCOMPARE(modForm()->glasgowList(2)->currentIndex(), 5);
    // The hidden form's changes do not reach the bar.
    slider(1)->setValue(100);
    QCOMPARE(total(), QStringLiteral("6"));
    select(CMainFrame::kApache3);
    QCOMPARE(total(), QStringLiteral("41"));
  }

  // "Интерпретация" shows the outcome table of the active scale.
  void interpretationFollowsTheScale() {
    // MOD comes twice, so the table is also checked after coming back from the other scale.
    for (const int scale : {CMainFrame::kMod, CMainFrame::kApache3, CMainFrame::kMod}) {
      frame()->selectScale(scale);
      QString title;
      QStringList shown;
      const auto run = WithModal(
          [this] {
            QTest::mouseClick(frame()->resultView()->GetDlgItem(res::IDC_INTERPRETATION),
                              Qt::LeftButton);
          },
          [&](QDialog* dialog) {
            title = dialog->windowTitle();
            // The dialog has thirteen lines, and those that a shorter table does not need are
            // hidden; that is why the visible ones are counted.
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
      if (scale == CMainFrame::kMod) {
        QCOMPARE(title, QStringLiteral("Шкала <MOD>"));
        QCOMPARE(shown.size(), static_cast<qsizetype>(ModOutcomeTable.size()));
        // The line is passed with its length, because the table's text need not end with a null
        // character.
        QCOMPARE(shown.last(), QString::fromUtf8(ModOutcomeTable.back().lineText.data(),
                                                 ModOutcomeTable.back().lineText.size()));
      } else {
        QCOMPARE(title, QStringLiteral("Шкала <Apache III>"));
        QCOMPARE(shown.size(), 13);
      }
    }
  }

  // Every total shown equals the model's total of the inputs on screen, after every step of
  // a long random sequence of user actions.
  void randomSequenceKeepsTheTotalTrue() {
    // A fixed seed gives the same sequence in each run, so a failure at some step can be repeated.
    QRandomGenerator random(20261215);
    for (int step = 0; step < 400; ++step) {
      // The chances are drawn one after the other: one step in eight switches the scale, and of
      // the remaining steps one in sixteen starts a new patient, and so on down the chain. Most
      // steps end in an action on the form.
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
                    // The question is answered through its "Да" button. Whether a dialog came up
                    // is not checked, since an untouched form may need no question.
                    for (auto* button : dialog->findChildren<QAbstractButton*>()) {
                      if (button->text() == QStringLiteral("Да")) {
                        button->click();
                      }
                    }
                  });
        QVERIFY(form()->IsStartState());
      } else if (random.bounded(16) == 0) {
        // The report copied tells the total the bar shows.
        frame()->commands().action(res::ID_COPY_REPORT)->trigger();
        // The colon before and the line break after make sure that the whole number is found: a
        // total of 4 must not be found inside 41.
        QVERIFY(QGuiApplication::clipboard()->text().contains(": " + total() + "\n"));
      } else if (random.bounded(16) == 0) {
        // Showing or hiding the points is a matter of display; the checks after each step prove
        // that it leaves the total alone.
        frame()->commands().action(res::ID_VIEW_POINTS)->trigger();
      } else if (frame()->activeScale() == CMainFrame::kMod) {
        RandomModAction(random);
      } else {
        RandomApacheAction(random);
      }
      QCOMPARE(caption(), frame()->activeScale() == CMainFrame::kMod
                              ? QStringLiteral("MOD:")
                              : QStringLiteral("Apache III:"));
      // The invariant of the whole test, checked after each step, so a wrong total is noticed at
      // the action that caused it.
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
    // The named font is used where it is installed, otherwise its substitute, so the test fits
    // machines with and without the original fonts.
    const QString expected = QFontDatabase::hasFamily(named) ? named : substitute;
    QCOMPARE(font.families(), QStringList{expected});
    // QFontInfo tells which family was really matched, while families() above only tells what was
    // asked for.
    QCOMPARE(QFontInfo(font).family(), expected);
    // With this strategy Qt does not take missing characters from other fonts, so the family has
    // to draw them itself.
    QCOMPARE(font.styleStrategy(), QFont::NoFontMerging);
    QCOMPARE(font.pointSize(), 9);
  }

 private:
  // Stands in a plain private section and not among the slots, so Qt Test does not run it as a
  // test; the same goes for RandomApacheAction.
  void RandomModAction(QRandomGenerator& random) {
    const int action = random.bounded(3);
    if (action == 2) {
      QComboBox* list = modForm()->glasgowList(random.bounded(kGlasgowComponentCount));
      list->setCurrentIndex(random.bounded(list->count()));
      return;
    }
    TrackBar* bar = modForm()->slider(static_cast<ModInput>(random.bounded(kModInputCount)));
    if (action == 0) {
      // bounded() leaves out its upper limit, and the + 1 brings the maximum back in: for PaO2, 30
      // + bounded(571) runs from 30 to 600.
      bar->setValue(bar->minimum() + random.bounded(bar->maximum() - bar->minimum() + 1));
    } else {
      const Qt::Key keys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                              Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
      // Keys also hit the ends of the range, where a further step must change nothing and still
      // leave the total right.
      QTest::keyClick(bar, keys[random.bounded(6)]);
    }
  }

  void RandomApacheAction(QRandomGenerator& random) {
    // Twelve equally likely actions. Setting a slider has three of them, 0, 1 and the default,
    // because sliders are the bulk of the form.
    const int action = random.bounded(12);
    switch (action) {
      case 0:
      case 1:
        slider(1 + random.bounded(15))->setValue(random.bounded(101));
        break;
      case 2: {
        TrackBar* bar = slider(1 + random.bounded(15));
        const Qt::Key keys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                                Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
        QTest::keyClick(bar, keys[random.bounded(6)]);
        break;
      }
      case 3:
        // bounded(8) - 1 runs from -1 to 6, so the choice is sometimes taken back.
        control<QComboBox>(random.bounded(2) == 0 ? res::IDC_AGE : res::IDC_CHRONIC)
            ->setCurrentIndex(random.bounded(8) - 1);
        break;
      case 4: {
        // From -1 to the last row, where -1 stands for clearing the selection. The count is read
        // anew each time because it differs between the groups.
        const int row = random.bounded(diagnoses()->count() + 1) - 1;
        if (row < 0) {
          diagnoses()->clearSelection();
        } else {
          diagnoses()->setCurrentRow(row);
        }
        break;
      }
      case 5:
        QTest::mouseClick(
            control(random.bounded(2) == 0 ? res::IDC_NONOPERATED : res::IDC_OPERATED),
            Qt::LeftButton);
        break;
      case 6: {
        const int k = random.bounded(kAcidBaseCells);
        // This opens and closes the dialog once just to learn where the cell is; the choice
        // follows in a second opening.
        const QRect r = AcidBaseCell(k);
        DoubleClickInAcidBase(r.center());
        // The middle of a cell lies outside the overlaps with its neighbours, so the points must
        // be those of cell k itself.
        QCOMPARE(form()->acidBaseDialog().m_nPoints, GetAcidBasePoints(k));
        break;
      }
      case 7: {
        // From -1 to 15; with -1 nothing is pressed, and closing with OK then confirms whatever
        // was chosen before.
        const int cell = random.bounded(17) - 1;
        const QList<int> press =
            cell < 0 ? QList<int>{} : QList<int>{NeuroCell(cell / 4, cell % 4)};
        // One opening in four is left with Escape, so dropped choices are mixed with confirmed
        // ones.
        UseNeuro(press, random.bounded(4) == 0 ? Closing::Esc : Closing::OkButton);
        break;
      }
      case 8: {
        // The wheel over a slider, a box or the list, focused or not.
        const int ids[] = {res::kSliderIds[random.bounded(15)], res::IDC_AGE, res::IDC_CHRONIC,
                           res::IDC_DIAGNOSIS};
        // The four kinds of control are equally likely; which slider it is was drawn while the
        // array was filled.
        QWidget* target = control(ids[random.bounded(4)]);
        // Whether the focus comes first decides if the wheel changes a value or scrolls, and the
        // total must hold in both cases.
        if (random.bounded(2) == 0) {
          target->setFocus(Qt::MouseFocusReason);
        }
        QWidget* receiver = target == diagnoses() ? diagnoses()->viewport() : target;
        const QPoint at = receiver->rect().center();
        QWheelEvent wheel(at, receiver->mapToGlobal(at), QPoint(),
                          QPoint(0, random.bounded(2) == 0 ? -120 : 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(receiver, &wheel);
        break;
      }
      case 9: {
        // A double-click on a button that closes a dialog, over a slider.
        TrackBar* bar = slider(1 + random.bounded(15));
        // Any place along the slider, the thumb included: stray events must not move it by a page
        // and must not catch the thumb.
        QPoint global = bar->mapToGlobal(QPoint(random.bounded(bar->width()), bar->height() / 2));
        const bool neuro = random.bounded(2) == 0;
        // The acid-base dialog is always closed with its Cancel button here; the neurological one
        // with either of its two.
        const int closing = neuro && random.bounded(2) == 0 ? res::IDOK : res::IDCANCEL;
        const int sent = ClickThroughDialog(
            [&] {
              QTest::mouseClick(control(neuro ? res::IDC_NEURO : res::IDC_ACIDBASE),
                                Qt::LeftButton);
            },
            closing, global, QStringLiteral("PRPDR"));
        const QString closed = Inputs();
        // mid(sent) is the part of the gesture that the dialog did not receive any more.
        for (const QChar kind : QStringLiteral("PRPDR").mid(sent)) {
          SendButtonEvent(frame(), global, kind);
        }
        QCOMPARE(Inputs(), closed);
        break;
      }
      case 10: {
        // A double-click on a button that opens a grid, which comes up under the pointer.
        const bool neuro = random.bounded(2) == 0;
        const int id = neuro ? NeuroCell(random.bounded(4), random.bounded(4))
                             : res::IDC_CELL_FIRST + random.bounded(kAcidBaseCells);
        QWidget* button = control(neuro ? res::IDC_NEURO : res::IDC_ACIDBASE);
        QPoint global = button->mapToGlobal(button->rect().center());
        // Read before the dialog opens. The points need not be 0, because earlier steps may have
        // chosen a cell.
        const std::int16_t points =
            neuro ? form()->neuroStatusDialog().m_nPoints : form()->acidBaseDialog().m_nPoints;
        // Compared by the total and not by Inputs(), because a first opening turns the button's
        // empty caption into "0 баллов" without changing a number.
        const QString before = total();
        // No deliberate click follows, so ClickThroughDialog itself rejects the dialog, and
        // nothing may be taken over from it.
        ClickThroughDialog(
            [&] {
              SendButtonEvent(frame(), global, 'P');
              SendButtonEvent(frame(), global, 'R');
            },
            id, global, QStringLiteral("PDR"),
            [](QDialog*, QWidget* target) {
              const auto* cell = qobject_cast<QAbstractButton*>(target);
              QVERIFY(cell == nullptr || !cell->isChecked());
            });
        // Cancelled: the points as they were (a first opening shows them as "0 баллов").
        QCOMPARE(neuro ? form()->neuroStatusDialog().m_nPoints : form()->acidBaseDialog().m_nPoints,
                 points);
        QCOMPARE(total(), before);
        break;
      }
      default:
        slider(1 + random.bounded(15))->setValue(random.bounded(101));
        break;
    }
  }
};

// Makes the main function, which creates the application object and runs the private slots that
// take no arguments. The class is declared in a .cpp file, so the output of moc has to be included
// below it.
QTEST_MAIN(FormsTest)
#include "forms_test.moc"
