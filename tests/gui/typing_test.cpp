// Values typed on both forms: how a field opens for typing, what a typed value shows and
// scores, what is refused and how it is said, not measured, and the report after each; where
// keys go once a field is left; what the status bar says after a refusal; and the patient
// record through a change of scale and a new patient.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "forms/apache_form.h"
#include "forms/mod_form.h"
#include "platform/track_bar.h"
#include "platform/value_editor.h"
#include "report/patient_report.h"
#include "res/resource.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "tests/gui/app_fixture.h"
#include "tests/gui/gui_test_support.h"

using namespace triagon;

namespace {

// How the field is opened for typing.
enum class Open { Click, F2OnSlider, EnterOnSlider, DigitOnSlider };
// How typing ends.
enum class End { Enter, Tab, Esc };
// How a field open for typing, or its slider, is left for a while.
enum class Away { HelpWindow, ContextMenu };

}  // namespace

Q_DECLARE_METATYPE(Open)
Q_DECLARE_METATYPE(End)
Q_DECLARE_METATYPE(Away)

class TypingTest : public triagon::testing::AppFixture {
  Q_OBJECT

  QLineEdit* apacheField(int variable) const {
    return control<QLineEdit>(res::kValueIds[variable - 1]);
  }
  QString apachePoints(int variable) const {
    return control<QLabel>(res::kPointsIds[variable - 1])->text();
  }
  QString report() const { return ReportText(frame()->buildReport()); }

  // Opens `field` of `slider` for typing as `how` says, types `text` (after the first key where
  // a digit opened it) and ends as `end` says.
  static void Type(QSlider* slider, QLineEdit* field, const QString& text, Open how = Open::Click,
                   End end = End::Enter) {
    QString rest = text;
    switch (how) {
      case Open::Click:
        QTest::mouseClick(field, Qt::LeftButton);
        break;
      case Open::F2OnSlider:
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_F2);
        break;
      case Open::EnterOnSlider:
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Return);
        break;
      case Open::DigitOnSlider:
        slider->setFocus();
        QTest::keyClicks(slider, text.left(1));
        rest = text.mid(1);
        break;
    }
    QVERIFY(!field->isReadOnly());
    QVERIFY(field->hasFocus());
    if (text.isEmpty()) {
      QTest::keyClick(field, Qt::Key_Backspace);  // the number shown, selected, goes
    }
    QTest::keyClicks(field, rest);
    switch (end) {
      case End::Enter:
        QTest::keyClick(field, Qt::Key_Return);
        break;
      case End::Tab:
        QTest::keyClick(field, Qt::Key_Tab);
        break;
      case End::Esc:
        QTest::keyClick(field, Qt::Key_Escape);
        break;
    }
    QVERIFY(field->isReadOnly());
  }

  // The slider and the value field of a finding: `index` is the APACHE III variable's number
  // (1 pulse) on scale 0, the MOD input's on scale 1.
  std::pair<QSlider*, QLineEdit*> finding(int scale, int index) const {
    if (scale == ScaleIndexOf(res::ID_APACHE3)) {
      return {form()->slider(static_cast<VariableId>(index)), apacheField(index)};
    }
    const auto input = static_cast<ModInput>(index);
    return {modForm()->slider(input), modForm()->ui().values[static_cast<std::size_t>(index)]};
  }

  // Types `keys` where the keyboard focus is, key by key, as the focus moves.
  static void TypeWhereFocused(const QString& keys) {
    for (const QChar key : keys) {
      QTest::keyClicks(QApplication::focusWidget(), QString(key));
    }
  }

  // A right click on `field`, as a window system gives it (the press takes the focus, then
  // the context menu shows), and its menu closed with Esc, nothing chosen.
  void ContextMenuClosed(QLineEdit* field) {
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [poll] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu != nullptr && menu->isVisible()) {
        poll->stop();
        QTest::keyClick(menu, Qt::Key_Escape);
      }
    });
    poll->start(10);
    QTest::mousePress(field, Qt::RightButton);
    QContextMenuEvent event(QContextMenuEvent::Mouse, field->rect().center(),
                            field->mapToGlobal(field->rect().center()));
    QApplication::sendEvent(field, &event);
    QTest::mouseRelease(field, Qt::RightButton);
    QVERIFY(!poll->isActive());
  }

  // What the status bar shows: its message, or else the pane beneath it.
  QString statusShown() const {
    const QString message = frame()->statusBar()->currentMessage();
    if (!message.isEmpty()) {
      return message;
    }
    auto* pane = frame()->statusBar()->findChild<QLabel*>(QStringLiteral("idleMessage"));
    return pane != nullptr && pane->isVisible() ? pane->text() : QString();
  }
  // What a screen reader reads as the status bar.
  QString statusRead() const {
    return QAccessible::queryAccessibleInterface(frame()->statusBar())->text(QAccessible::Name);
  }

 private slots:
  // The units chosen are kept from one start to the next: every test starts in SI.
  void init() { QVERIFY(StartActiveAppAfresh()); }
  void cleanup() { StopApp(); }

  // Typed on the APACHE III form: the text shown, the points beside it, where the slider
  // rests, the total and the report's line; a refused text leaves everything as it was (pulse
  // 69, slider 28, total 0) and says why.
  void apacheTyping_data() {
    QTest::addColumn<int>("variable");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Open>("how");
    QTest::addColumn<End>("end");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("points");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("reported");
    QTest::addColumn<bool>("refused");
    const QString start = QStringLiteral("69 уд./мин.");
    const QString startLine =
        QStringLiteral("Пульс: 69 уд./мин. (исходное значение, не введено) (0 баллов)");
    QTest::newRow("pulse 40, a band edge")
        << 1 << "40" << Open::Click << End::Enter << "40 уд./мин."
        << "+5" << 7 << "5"
        << "Пульс: 40 уд./мин. (5 баллов)" << false;
    QTest::newRow("pulse 39.9 just below")
        << 1 << "39,9" << Open::F2OnSlider << End::Enter << "39.9 уд./мин."
        << "+8" << 7 << "8"
        << "Пульс: 39.9 уд./мин. (8 баллов)" << false;
    QTest::newRow("pulse 190, beyond the slider")
        << 1 << "190" << Open::DigitOnSlider << End::Enter << "190 уд./мин."
        << "+17" << 100 << "17"
        << "Пульс: 190 уд./мин. (17 баллов)" << false;
    QTest::newRow("pulse 155.4, left by Tab")
        << 1 << "155.4" << Open::EnterOnSlider << End::Tab << "155 уд./мин."
        << "+17" << 90 << "17"
        << "Пульс: 155 уд./мин. (17 баллов)" << false;
    QTest::newRow("temperature 38,5") << 3 << "38,5" << Open::Click << End::Enter << "38.5 oC"
                                      << "+2" << 65 << "2"
                                      << "T тела: 38.5 oC (2 балла)" << false;
    QTest::newRow("creatinine 150.3 µmol/l, 1.7 mg/dl")
        << 9 << "150.3" << Open::Click << End::Enter << "150.3 мкмоль/л"
        << "+7" << 83 << "7"
        << "Креатинин: 150.3 мкмоль/л (7 баллов)" << false;
    QTest::newRow("creatinine 35.36 µmol/l, 0.4 mg/dl")
        << 9 << "35,36" << Open::Click << End::Enter << "35.4 мкмоль/л"
        << "+0" << 11 << "0"
        << "Креатинин: 35.4 мкмоль/л (0 баллов)" << false;
    QTest::newRow("creatinine 400 µmol/l")
        << 9 << "400" << Open::Click << End::Enter << "400 мкмоль/л"
        << "+7" << 100 << "7"
        << "Креатинин: 400 мкмоль/л (7 баллов)" << false;
    QTest::newRow("urine 9000 ml") << 10 << "9000" << Open::Click << End::Enter << "9000 мл/сут."
                                   << "+1" << 100 << "1"
                                   << "Диурез: 9000 мл/сут. (1 балл)" << false;
    // "-0" is 0: shown, scored and reported as 0 is, never as a negative zero.
    QTest::newRow("respiratory rate -0") << 4 << "-0" << Open::Click << End::Enter << "0 дых./мин."
                                         << "+17" << 0 << "17"
                                         << "ЧД: 0 дых./мин. (17 баллов)" << false;
    QTest::newRow("urine -0") << 10 << "-0" << Open::DigitOnSlider << End::Enter << "0 мл/сут."
                              << "+15" << 0 << "15"
                              << "Диурез: 0 мл/сут. (15 баллов)" << false;
    QTest::newRow("urea -0,0") << 11 << "-0,0" << Open::Click << End::Tab << "0.0 ммоль/л"
                               << "+0" << 0 << "0"
                               << "Мочевина: 0.0 ммоль/л (0 баллов)" << false;
    for (const char* bad : {"400", "5", "abc", "", "1e308", "nan", "inf", "1,2,3", "7..0", "-"}) {
      QTest::newRow(qPrintable(QStringLiteral("pulse refused: \"%1\"").arg(bad)))
          << 1 << bad << Open::Click << End::Enter << start << "+0" << 28 << "0" << startLine
          << true;
    }
    // The number shown typed again: nothing changes, the start value stays not entered.
    QTest::newRow("pulse opened and left as it was")
        << 1 << "69" << Open::F2OnSlider << End::Tab << start << "+0" << 28 << "0" << startLine
        << false;
    QTest::newRow("pulse typed and Esc")
        << 1 << "40" << Open::Click << End::Esc << start << "+0" << 28 << "0" << startLine << false;
  }
  void apacheTyping() {
    QFETCH(int, variable);
    QFETCH(QString, typed);
    QFETCH(Open, how);
    QFETCH(End, end);
    QFETCH(QString, shown);
    QFETCH(QString, points);
    QFETCH(int, position);
    QFETCH(QString, total);
    QFETCH(QString, reported);
    QFETCH(bool, refused);
    QLineEdit* field = apacheField(variable);
    auto* bar = form()->slider(static_cast<VariableId>(variable));
    Type(bar, field, typed, how, end);
    QCOMPARE(field->text(), shown);
    QCOMPARE(bar->valueText(), shown);
    QCOMPARE(apachePoints(variable), points);
    QCOMPARE(bar->value(), position);
    QCOMPARE(this->total(), total);
    QVERIFY2(report().contains(reported + QLatin1Char('\n')), qPrintable(report()));
    if (refused) {
      const QString note =
          QStringLiteral("«%1» не принято: Пульс вводится числом от 10 до 300 уд./мин.").arg(typed);
      // The note above the field's guidance, which stays.
      QCOMPARE(field->toolTip(), note + QLatin1Char('\n') + field->statusTip());
      QVERIFY(field->statusTip().startsWith(QStringLiteral("Пульс — ")));
      QCOMPARE(frame()->statusBar()->currentMessage(), note);
    } else {
      QCOMPARE(field->toolTip(), field->statusTip());
      QVERIFY(!field->toolTip().contains(QStringLiteral("не принято")));
    }
  }

  // A typed value stays while the slider rests at its nearest position; a later slider move
  // takes the slider's value again. An accepted value takes away an earlier refusal's note,
  // in the tooltip and in the status bar.
  void sliderAfterTyping() {
    QLineEdit* field = apacheField(1);
    auto* bar = form()->slider(VariableId::HeartRate);
    Type(bar, field, QStringLiteral("x"));
    QVERIFY(field->toolTip().contains(QStringLiteral("не принято")));
    QVERIFY(!frame()->statusBar()->currentMessage().isEmpty());
    Type(bar, field, QStringLiteral("40"));
    QCOMPARE(field->toolTip(), field->statusTip());  // the guidance alone again
    QCOMPARE(frame()->statusBar()->currentMessage(), QString());
    QCOMPARE(bar->value(), 7);
    QCOMPARE(field->text(), QStringLiteral("40 уд./мин."));
    QVERIFY(bar->hasFocus());  // typing ends where it began
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->value(), 8);
    QCOMPARE(field->text(), QStringLiteral("41 уд./мин."));  // 41.2
    QCOMPARE(total(), QStringLiteral("5"));
  }

  // Not measured: by Delete while typing, or by the field's context menu. It shows and is read
  // "не измерено", scores 0 and is reported so; typing a value measures it again.
  void notMeasured_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Delete") << false;
    QTest::newRow("context menu") << true;
  }
  void notMeasured() {
    QFETCH(bool, byMenu);
    QLineEdit* field = apacheField(5);  // PaO2
    auto* bar = form()->slider(VariableId::PaO2);
    bar->setValue(0);  // 40 mm Hg, 15 points
    QCOMPARE(total(), QStringLiteral("15"));
    if (byMenu) {
      // The menu is chosen from with a click, once it shows.
      auto* poll = new QTimer(this);
      connect(poll, &QTimer::timeout, this, [poll] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || !menu->isVisible()) {
          return;
        }
        poll->stop();
        if (menu->actions().size() == 2 &&
            menu->actions().at(1)->text() == QStringLiteral("Не измерено\tDel")) {
          QTest::mouseClick(menu, Qt::LeftButton, {},
                            menu->actionGeometry(menu->actions().at(1)).center());
        } else {
          menu->close();
        }
      });
      poll->start(10);
      QContextMenuEvent event(QContextMenuEvent::Mouse, field->rect().center(),
                              field->mapToGlobal(field->rect().center()));
      QApplication::sendEvent(field, &event);
    } else {
      QTest::mouseClick(field, Qt::LeftButton);
      QTest::keyClick(field, Qt::Key_Delete);
    }
    QVERIFY(field->isReadOnly());
    QCOMPARE(field->text(), QStringLiteral("не измерено"));
    QCOMPARE(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Value),
             QStringLiteral("не измерено"));
    QCOMPARE(apachePoints(5), QStringLiteral("+0"));
    QCOMPARE(total(), QStringLiteral("0"));
    QVERIFY(report().contains(QStringLiteral("PaO2: не измерено (0 баллов)\n")));
    Type(bar, field, QStringLiteral("45"));
    QCOMPARE(field->text(), QStringLiteral("45 мм рт. ст."));
    QCOMPARE(total(), QStringLiteral("15"));
  }

  // The MOD form: a heart rate typed beyond its slider counts as typed (260 x 10 / 85 = 30.6,
  // 4 points, where the slider's end would give 25.9 and 3); PaO2 not measured leaves P/F
  // unassessed; FiO2 below room air is refused.
  void modTyping() {
    frame()->selectScale(ScaleIndexOf(res::ID_MOD));
    ModForm* mod = modForm();
    const auto type = [mod](ModInput input, const QString& text) {
      Type(mod->slider(input), mod->ui().values[static_cast<int>(input)], text);
    };
    mod->slider(ModInput::CentralVenousPressure)->setValue(10);
    type(ModInput::HeartRate, QStringLiteral("260"));
    QCOMPARE(mod->ui().values[4]->text(), QStringLiteral("260 уд./мин."));
    QCOMPARE(mod->slider(ModInput::HeartRate)->value(), 220);
    QCOMPARE(mod->ui().par->text(), QStringLiteral("30.6"));
    QCOMPARE(total(), QStringLiteral("4"));

    mod->slider(ModInput::FiO2)->setValue(100);  // P/F 95: 3 points
    QCOMPARE(total(), QStringLiteral("7"));
    QLineEdit* pao2 = mod->ui().values[0];
    QTest::mouseClick(pao2, Qt::LeftButton);
    QTest::keyClick(pao2, Qt::Key_Delete);
    QCOMPARE(pao2->text(), QStringLiteral("не измерено"));
    QCOMPARE(mod->ui().pfRatio->text(), QStringLiteral("не измерено"));
    QCOMPARE(total(), QStringLiteral("4"));

    type(ModInput::FiO2, QStringLiteral("20"));
    QCOMPARE(mod->ui().values[1]->text(), QStringLiteral("100 %"));
    QCOMPARE(frame()->statusBar()->currentMessage(),
             QStringLiteral("«20» не принято: FiO2 вводится числом от 21 до 100 %"));
    const QString text = report();
    for (const char* line :
         {"PaO2: не измерено\n", "ЧСС: 260 уд./мин.\n", "PaO2/FiO2: не измерено (0 баллов)\n",
          "ЧСС x ЦВД / САД: 30.6 (4 балла)\n", "Итого (MOD): 4\n"}) {
      QVERIFY2(text.contains(QString::fromUtf8(line)), qPrintable(line + QString(" in ") + text));
    }
  }

  // Typed values live in the patient record: they stay through a change of scale, and a new
  // patient takes every form back to its start.
  void recordThroughScalesAndNewPatient() {
    Type(form()->slider(VariableId::HeartRate), apacheField(1), QStringLiteral("190"));
    frame()->selectScale(ScaleIndexOf(res::ID_MOD));
    Type(modForm()->slider(ModInput::HeartRate), modForm()->ui().values[4], QStringLiteral("150"));
    frame()->selectScale(ScaleIndexOf(res::ID_APACHE3));
    QCOMPARE(apacheField(1)->text(), QStringLiteral("190 уд./мин."));
    QCOMPARE(total(), QStringLiteral("17"));
    frame()->selectScale(ScaleIndexOf(res::ID_MOD));
    QCOMPARE(modForm()->ui().values[4]->text(), QStringLiteral("150 уд./мин."));
    frame()->showPatient(StartPatientRecord());
    QCOMPARE(modForm()->ui().values[4]->text(), QStringLiteral("70 уд./мин."));
    QCOMPARE(total(), QStringLiteral("0"));
    frame()->selectScale(ScaleIndexOf(res::ID_APACHE3));
    QCOMPARE(apacheField(1)->text(), QStringLiteral("69 уд./мин."));
    QCOMPARE(form()->slider(VariableId::HeartRate)->value(), 28);
    QVERIFY(form()->isAtStart());
  }

  // Keys typed once the window is back go where they are seen or open the field: after F1 while
  // typing (the help window takes the activation, which takes what was typed) and a click back
  // into the window, and after the field's context menu closed without a choice.
  void keysAfterLeaving_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<Away>("away");
    QTest::newRow("APACHE III, help window") << 0 << Away::HelpWindow;
    QTest::newRow("APACHE III, context menu") << 0 << Away::ContextMenu;
    QTest::newRow("MOD, help window") << 1 << Away::HelpWindow;
    QTest::newRow("MOD, context menu") << 1 << Away::ContextMenu;
  }
  void keysAfterLeaving() {
    QFETCH(int, scale);
    QFETCH(Away, away);
    frame()->selectScale(scale);
    const auto [slider, field] = finding(scale, scale == 0 ? 1 : 4);  // the heart rate
    switch (away) {
      case Away::HelpWindow:
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, QStringLiteral("45"));
        QTest::keyClick(field, Qt::Key_F1);
        QVERIFY(frame()->helpWindow() != nullptr);
        QVERIFY(triagon::testing::WaitForActivation(frame()->helpWindow()));
        QCOMPARE(field->text(), QStringLiteral("45 уд./мин."));
        QVERIFY(field->isReadOnly());
        // A click back into the window.
        QVERIFY(triagon::testing::ActivateAfterDialog(frame()));
        // The focus is seen where it stands.
        QCOMPARE(QApplication::focusWidget(), slider);
        break;
      case Away::ContextMenu:
        ContextMenuClosed(field);
        QVERIFY(field->isReadOnly());
        QCOMPARE(QApplication::focusWidget(), field);  // the right click gave it the focus
        break;
    }
    TypeWhereFocused(QStringLiteral("50"));
    QVERIFY(!field->isReadOnly());
    QCOMPARE(field->text(), QStringLiteral("50"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(field->text(), QStringLiteral("50 уд./мин."));
    QCOMPARE(QApplication::focusWidget(), slider);
  }

  // A click on the bare ground of a form (between its controls) takes the focus off a box
  // being typed in, and the digits typed next go back to the control the focus left: they open
  // the focused finding's value, not an unseen widget.
  void clickOnTheGroundKeepsTheKeys_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("typedAtOnce");
    QTest::newRow("APACHE III, typed at once") << 0 << true;
    QTest::newRow("APACHE III, typed later") << 0 << false;
    QTest::newRow("MOD, typed at once") << 1 << true;
    QTest::newRow("MOD, typed later") << 1 << false;
  }
  void clickOnTheGroundKeepsTheKeys() {
    QFETCH(int, scale);
    QFETCH(bool, typedAtOnce);
    frame()->selectScale(scale);
    const auto [slider, field] = finding(scale, scale == 0 ? 1 : 4);
    slider->setFocus();
    // A point of the form where no control stands, beside its last row.
    auto* form = qobject_cast<ScoreForm*>(frame()->scaleForm(scale))->form();
    QPoint ground(form->width() - 2, 2);
    while (ground.y() < form->height() && form->childAt(ground) != nullptr) {
      ground.ry() += 4;
    }
    QVERIFY(form->childAt(ground) == nullptr);
    QTest::mouseClick(form, Qt::LeftButton, {}, ground);
    if (!typedAtOnce) {
      // The focus, and its mark, back on the slider.
      QTRY_COMPARE(QApplication::focusWidget(), slider);
    }
    TypeWhereFocused(QStringLiteral("50"));
    QVERIFY(!field->isReadOnly());
    QCOMPARE(field->text(), QStringLiteral("50"));
  }

  // Delete on a focused slider, or on its value holding the focus, sets the finding to not
  // measured, as the value's context menu says ("Не измерено  Del"): the heart rate at a
  // position that scores, then not measured and 0 points.
  void deleteSetsNotMeasured_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("onTheValue");
    QTest::newRow("APACHE III slider") << 0 << false;
    QTest::newRow("APACHE III value") << 0 << true;
    QTest::newRow("MOD slider") << 1 << false;
    QTest::newRow("MOD value") << 1 << true;
  }
  void deleteSetsNotMeasured() {
    QFETCH(int, scale);
    QFETCH(bool, onTheValue);
    frame()->selectScale(scale);
    const auto [slider, field] = finding(scale, scale == 0 ? 1 : 4);
    slider->setValue(slider->maximum());  // APACHE III 17 points, MOD PAR 12.9: 1 point
    QVERIFY(total() != QStringLiteral("0"));
    if (onTheValue) {
      ContextMenuClosed(field);
    } else {
      slider->setFocus();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QCOMPARE(field->text(), QStringLiteral("не измерено"));
    QVERIFY(field->isReadOnly());
    QCOMPARE(total(), QStringLiteral("0"));
  }

  // A refusal quotes what was typed in at most 20 characters, so that its reason shows: a
  // pasted text of 100,001 digits, and texts of 20 and 21 characters, in a value field of each
  // form and in the age box.
  void longTextQuotedShort_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("note");
    const QString pulse = QStringLiteral("не принято: Пульс вводится числом от 10 до 300 уд./мин.");
    QTest::newRow("APACHE III pulse, 100,001 digits")
        << 0 << QString(100001, QLatin1Char('9')) << "«9999999999999999999…» " + pulse;
    QTest::newRow("APACHE III pulse, 20 characters") << 0 << "12345678901234567890"
                                                     << "«12345678901234567890» " + pulse;
    QTest::newRow("APACHE III pulse, 21 characters") << 0 << "  123456789012345678901 "
                                                     << "«1234567890123456789…» " + pulse;
    QTest::newRow("MOD heart rate, 100,001 digits")
        << 1 << QString(100001, QLatin1Char('9'))
        << "«9999999999999999999…» не принято: ЧСС вводится числом от 10 до 300 уд./мин.";
    QTest::newRow("age box, 100,001 digits")
        << -1 << QString(100001, QLatin1Char('7'))
        << "«7777777777777777777…» не принято: в списке нет такой строки. Оставлено: ничего не "
           "выбрано";
  }
  void longTextQuotedShort() {
    QFETCH(int, scale);
    QFETCH(QString, pasted);
    QFETCH(QString, note);
    QGuiApplication::clipboard()->setText(pasted);
    QWidget* noted = nullptr;
    if (scale < 0) {
      auto* age = control<QComboBox>(res::IDC_AGE);
      age->setFocus(Qt::MouseFocusReason);
      QTest::keyClick(age->lineEdit(), Qt::Key_V, Qt::ControlModifier);
      QTest::keyClick(age->lineEdit(), Qt::Key_Return);
      noted = age;
    } else {
      frame()->selectScale(scale);
      QLineEdit* field = finding(scale, scale == 0 ? 1 : 4).second;
      QTest::mouseClick(field, Qt::LeftButton);
      QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
      QTest::keyClick(field, Qt::Key_Return);
      noted = field;
    }
    QCOMPARE(frame()->statusBar()->currentMessage(), note);
    QCOMPARE(noted->toolTip(), note + QLatin1Char('\n') + noted->statusTip());
  }

  // A refusal's note gives way to the guidance of the finding in focus once a value is taken,
  // on that finding or another, and at a switch of units; a switch alone shows the guidance in
  // the units now shown. The status bar shows it, and a screen reader reads it there.
  void statusAfterRefusal_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("refused");  // the finding a refused text is typed on, or -1
    QTest::addColumn<int>("taken");    // the finding a value is then taken on, or -1
    QTest::addColumn<bool>("switchUnits");
    QTest::addColumn<int>("focused");  // the finding whose slider has the focus at the end
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("unit");
    QTest::newRow("APACHE III, taken on the same finding")
        << 0 << 1 << 1 << false << 1 << "Пульс — "
        << "уд./мин.";
    QTest::newRow("APACHE III, taken on another finding") << 0 << 1 << 2 << false << 2 << "САД — "
                                                          << "мм Hg";
    QTest::newRow("APACHE III, units switched") << 0 << 1 << -1 << true << 1 << "Пульс — "
                                                << "уд./мин.";
    QTest::newRow("APACHE III, units switched alone")
        << 0 << -1 << -1 << true << 9 << "Креатинин — "
        << "мг/дл";
    QTest::newRow("MOD, taken on another finding") << 1 << 1 << 4 << false << 4 << "ЧСС — "
                                                   << "уд./мин.";
  }
  void statusAfterRefusal() {
    QFETCH(int, scale);
    QFETCH(int, refused);
    QFETCH(int, taken);
    QFETCH(bool, switchUnits);
    QFETCH(int, focused);
    QFETCH(QString, start);
    QFETCH(QString, unit);
    frame()->selectScale(scale);
    if (refused >= 0) {
      const auto [slider, field] = finding(scale, refused);
      Type(slider, field, QStringLiteral("5"));  // below the living limits
      QVERIFY(frame()->statusBar()->currentMessage().contains(QStringLiteral("не принято")));
    }
    if (taken >= 0) {
      const auto [slider, field] = finding(scale, taken);
      Type(slider, field, QStringLiteral("80"), Open::DigitOnSlider);
    }
    QSlider* slider = finding(scale, focused).first;
    slider->setFocus();
    if (switchUnits) {
      frame()->commands().action(res::ID_VIEW_UNITS)->trigger();
    }
    QCOMPARE(QApplication::focusWidget(), slider);
    const QString shown = statusShown();
    QVERIFY2(shown.startsWith(start) && shown.contains(unit), qPrintable(shown));
    QCOMPARE(shown, slider->statusTip());
    QCOMPARE(statusRead(), shown);
  }

  // Screen readers: the field is named by its finding and described by its unit and keys, the
  // unit's own full stop not doubled.
  void fieldsForScreenReaders_data() {
    QTest::addColumn<int>("variable");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("creatinine") << 9 << "Креатинин"
                                << "мкмоль/л. Enter или F2: ввести значение, Delete: не измерено";
    QTest::newRow("pulse") << 1 << "Пульс"
                           << "уд./мин. Enter или F2: ввести значение, Delete: не измерено";
  }
  void fieldsForScreenReaders() {
    QFETCH(int, variable);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(apacheField(variable));
    QCOMPARE(field->text(QAccessible::Name), name);
    QCOMPARE(field->text(QAccessible::Description), description);
  }
};

QTEST_MAIN(TypingTest)
#include "typing_test.moc"
