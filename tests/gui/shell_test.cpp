// The application shell driven through its real widgets: main frame, menu, accelerators,
// toolbar, status bar, splitter, About box, result bar and interpretation dialog.
#include <QAccessible>
#include <QAction>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QSplitterHandle>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <clocale>
#include <memory>

#include "forms/form_templates.h"
#include "forms/score_form.h"
#include "res/resource.h"
#include "shell/main_window.h"
#include "shell/result_bar.h"
#include "shell/score_app.h"
#include "tests/gui/gui_test_support.h"

using triagon::MainWindow;
using triagon::ResultBar;
using triagon::ScaleIndexOf;
using triagon::ScoreApp;
using triagon::testing::Closing;
using triagon::testing::HasPixel;
using triagon::testing::WithModal;
namespace res = triagon::res;

namespace {

// A lower pane that announces a total at its first set-up and nothing after.
class FirstTotalForm : public triagon::ScoreForm {
 public:
  // The form takes the APACHE template, so the frame gets a ScoreForm with its usual controls;
  // only showPatient is replaced, and the total is therefore known to the test.
  FirstTotalForm() : ScoreForm(triagon::ApacheFormTemplate()) {}
  // Emits 41.5 on the first call and stays silent afterwards. A listener connected after that call
  // would miss the value for good, which is how firstTotalOfTheFormIsShown notices a connection
  // made too late.
  void showPatient() override {
    if (!m_announced) {
      m_announced = true;
      emit totalChanged(41.5f);
    }
  }

 private:
  // Set before the emit, so a slot that led back into showPatient would not announce the total a
  // second time.
  bool m_announced = false;
};

}  // namespace

// Each test function starts from a new application: init builds and starts it, cleanup destroys
// it. The helpers look everything up through m_app on each call and keep no pointers, so they stay
// right when a test puts another application in its place, as firstTotalOfTheFormIsShown does.
class ShellTest : public QObject {
  Q_OBJECT

 private:
  // Owns the application under test. The helpers below dereference it without a null check, so
  // they may be used only between init and cleanup.
  std::unique_ptr<ScoreApp> m_app;
  MainWindow* frame() const { return m_app->mainWindow(); }
  ResultBar* bar() const { return frame()->resultBar(); }
  // Pane 0 is the result bar and pane 1 the scale's form, the same numbers that activePane
  // returns.
  QWidget* lowerPane() const { return frame()->splitter()->pane(1); }
  QAction* command(int id) const { return frame()->commands().action(id); }
  // Null for a command that has no button in the toolbar: widgetForAction finds nothing then, and
  // the cast passes the null on.
  QToolButton* toolButton(int id) const {
    return qobject_cast<QToolButton*>(frame()->toolBar()->widgetForAction(command(id)));
  }
  // What a user reads in the status bar. A temporary message, such as a command's prompt, goes
  // before the permanent "Ready" label; a label that is not visible counts as no text. Prompts and
  // the idle state can thus be compared through one function.
  QString idleText() const {
    const QString message = frame()->statusBar()->currentMessage();
    if (!message.isEmpty()) {
      return message;
    }
    auto* idle = frame()->statusBar()->findChild<QLabel*>(QStringLiteral("idleMessage"));
    return idle != nullptr && idle->isVisible() ? idle->text() : QString();
  }

 private slots:
  // The order matters: warnings and settings are dealt with before the application exists, so its
  // construction and start are covered too. The wait for an active window is needed by the
  // keyboard tests, since QApplication::focusWidget is null while no window of the program is
  // active.
  void init() {
    triagon::testing::FailOnWarnings();
    triagon::testing::KeepSettingsApart();
    m_app = std::make_unique<ScoreApp>();
    QVERIFY(m_app->start());
    QVERIFY(QTest::qWaitForWindowActive(frame()));
  }
  // Destroys the application now, not in the next init: make_unique there would build the new one
  // while the old one was still alive.
  void cleanup() { m_app.reset(); }

  // The menus by keyboard on a Latin layout: F10 and Alt alone open the menu bar; Alt with
  // the Latin letter on a Cyrillic mnemonic's key opens its menu, and in an open menu the
  // Latin letter (or, for a Latin mnemonic, the Cyrillic one) chooses the item.
  void menusOnAnyLayout_data() {
    QTest::addColumn<QStringList>("keys");  // "F10", "Alt", or "Alt+x" / "x": a key's text
    QTest::addColumn<QString>("menu");      // the menu open afterwards; empty for none
    QTest::addColumn<int>("command");       // the command triggered; 0 for none
    QTest::newRow("F10") << QStringList{"F10"} << "&Файл" << 0;
    QTest::newRow("Alt alone") << QStringList{"Alt"} << "&Файл" << 0;
    // The letter ф sits on the key of Latin a, and "&Файл" has Ф for its mnemonic, so Alt with
    // that key must open the File menu without a change of layout.
    QTest::newRow("Alt+A is Alt+Ф") << QStringList{"Alt+a"} << "&Файл" << 0;
    QTest::newRow("Alt+H is Alt+Р") << QStringList{"Alt+h"} << "&Редактирование" << 0;
    QTest::newRow("Alt+D is Alt+В") << QStringList{"Alt+d"} << "&Вид" << 0;
    QTest::newRow("Alt+G is Alt+П") << QStringList{"Alt+g"} << "&Помощь" << 0;
    // Two keys in turn: the first opens the File menu, then y, the key of н, chooses "&Новый
    // пациент". The menu column is empty because choosing an item closes the menu.
    QTest::newRow("Y is Н in the open menu")
        << QStringList{"Alt+a", "y"} << "" << res::ID_NEW_PATIENT;
    // The second key here is the Cyrillic е, not the Latin e. It shares its key with T, the
    // mnemonic of "&Toolbar", so this row tests the opposite direction.
    QTest::newRow("е is T in the open menu")
        << QStringList{"Alt+d", "е"} << "" << res::ID_VIEW_TOOLBAR;
    // The letter comes without Alt: after Alt alone the menu bar itself is waiting for a mnemonic.
    QTest::newRow("A in the bar after Alt") << QStringList{"Alt", "a"} << "&Файл" << 0;
  }
  void menusOnAnyLayout() {
    QFETCH(QStringList, keys);
    QFETCH(QString, menu);
    QFETCH(int, command);
    QAction* action = command != 0 ? frame()->commands().action(command) : nullptr;
    // The spy needs a real object even when the row names no command. A fresh action that nothing
    // triggers stands in, and its count stays 0 as the last check expects.
    QSignalSpy triggered(action != nullptr ? action : new QAction(this), &QAction::triggered);
    for (const QString& key : keys) {
      // Looked up anew for each key, because the key before may have opened a menu. An open popup
      // takes the keyboard, so in "Alt+a", "y" the first key goes to the focused widget and the
      // second to the File menu.
      QWidget* target = QApplication::activePopupWidget() != nullptr
                            ? QApplication::activePopupWidget()
                            : QApplication::focusWidget();
      QVERIFY(target != nullptr);
      if (key == QLatin1String("F10")) {
        QTest::keyClick(target, Qt::Key_F10);
      } else if (key == QLatin1String("Alt")) {
        // Press and release with no key between them, which is what separates Alt alone from Alt
        // used as a modifier. The release carries no modifier, since Alt is up by then.
        QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(target, Qt::Key_Alt, Qt::NoModifier);

      } else {
        const bool alt = key.startsWith(QLatin1String("Alt+"));
        const QChar ch = key.back();
        // Qt's codes for Latin letters are those of the capitals: "a" is 97, its capital 65, which
        // is Qt::Key_A. A Cyrillic letter such as е (1077) has no code of that kind, so it is sent
        // as Key_unknown and only the event's text tells which letter it is.
        const auto code = ch.unicode() < 128 ? Qt::Key(ch.toUpper().unicode()) : Qt::Key_unknown;
        // sendKeyEvent takes the text apart from the key code, which the Cyrillic letters need.
        QTest::sendKeyEvent(QTest::Click, target, code, QString(ch),
                            alt ? Qt::AltModifier : Qt::NoModifier);
      }
    }
    if (menu.isEmpty()) {
      // After a command is chosen its menu has to be gone; the wait allows for a menu that closes
      // through the event loop.
      QTRY_VERIFY(QApplication::activePopupWidget() == nullptr || command == 0);
    } else {
      QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
      auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(open != nullptr);
      // The title tells which menu opened, not merely that one did. It is closed afterwards so
      // that no popup outlives the test and takes the keys of the next.
      QCOMPARE(open->title(), menu);
      open->close();
    }
    // Exactly one trigger: a count of 2 would mean that the same key press was acted on twice.
    QCOMPARE(triggered.count(), command != 0 ? 1 : 0);
  }

  // Looks at the application as init leaves it, before input of any kind.
  void startState() {
    QCOMPARE(frame()->windowTitle(), QStringLiteral("Triagon"));
    QVERIFY(frame()->isMaximized());
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Triagon"));
    // A QSettings made without arguments finds its storage by the organization and application
    // names, so changing either text would part users from the settings they have saved.
    QCOMPARE(QApplication::organizationName(),
             QStringLiteral("Local AppWizard-Generated Applications"));
    QCOMPARE(frame()->toolBarArea(frame()->toolBar()), Qt::TopToolBarArea);
    QVERIFY(frame()->toolBar()->isVisible());
    QVERIFY(frame()->statusBar()->isVisible());
    QCOMPARE(idleText(), QStringLiteral("Ready"));
    // Controls made from a template carry the object name "control" followed by their id, so this
    // finds the same field as form()->control(res::IDC_SCORE). A zero total reads "0", with no
    // decimals.
    QCOMPARE(bar()->findChild<QLineEdit*>(QStringLiteral("control%1").arg(res::IDC_SCORE))->text(),
             QStringLiteral("0"));

    // The result bar is SM_CYFULLSCREEN / 15 high; the form below takes the rest.
    const QScreen* screen = frame()->screen();
    // The height a maximized window has left under its title bar. With 768 available pixels and a
    // title bar of 24, for example, it is 744, and 744 / 15 gives a bar of 49 pixels, the
    // remainder dropped.
    const int fullScreen = screen->availableGeometry().height() -
                           frame()->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    QCOMPARE(frame()->topPaneHeight(), fullScreen / 15);
    QCOMPARE(bar()->height(), fullScreen / 15);
    const QWidget* splitter = frame()->splitter();
    // Bar, handle and form together fill the splitter exactly, so no strip is left over and
    // neither pane is squeezed.
    QCOMPARE(bar()->height() + frame()->splitter()->handleWidth() + lowerPane()->height(),
             splitter->height());
    // The form is the active pane at start, so the first keys go to the inputs and not to the
    // result bar.
    QCOMPARE(frame()->activePane(), 1);
  }

  // The frame connects the form's announcement before the form first computes: the first
  // total is on screen at first show.
  void firstTotalOfTheFormIsShown() {
    triagon::testing::KeepSettingsApart();
    // Replaces the application that init started. The assignment destroys the old one before
    // start() runs, so only the new one opens its window. The factory makes FirstTotalForm the
    // lower pane.
    m_app = std::make_unique<ScoreApp>(
        std::vector<std::function<QWidget*()>>{[] { return new FirstTotalForm; }});
    QVERIFY(m_app->start());
    // The kept number and the text in the field are checked separately, since one could be updated
    // without the other.
    QCOMPARE(bar()->score(), 41.5f);
    QCOMPARE(qobject_cast<QLineEdit*>(bar()->form()->control(res::IDC_SCORE))->text(),
             QStringLiteral("41.5"));
    // A later total must arrive too. This shows that the bar follows the signal, and did not
    // merely read the form once while the frame was being set up.
    emit qobject_cast<triagon::ScoreForm*>(frame()->scaleForm(ScaleIndexOf(res::ID_APACHE3)))
        ->totalChanged(7.0f);
    QCOMPARE(bar()->score(), 7.0f);
  }

  // The full-screen height times the double nearest 1/15, truncated, is the integer quotient:
  // also for the multiples of 15, where the product falls a hair below the whole number.
  void resultBarHeight_data() {
    QTest::addColumn<int>("fullScreen");
    QTest::addColumn<int>("height");
    // The rows sit on and beside the steps of the division: 14 gives 0 and 15 gives 1; 1000 / 15
    // is 66.67 and gives 66; 1049 / 15 is 69.93 and gives 69, so the result is cut off and not
    // rounded.
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("14") << 14 << 0;
    QTest::newRow("15") << 15 << 1;
    QTest::newRow("720") << 720 << 48;
    QTest::newRow("1000") << 1000 << 66;
    QTest::newRow("1049") << 1049 << 69;
    QTest::newRow("32760") << 32760 << 2184;
    QTest::newRow("32767") << 32767 << 2184;
  }
  void resultBarHeight() {
    QFETCH(int, fullScreen);
    QFETCH(int, height);
    // This overload takes the full-screen height as a number, so sizes no test screen has can be
    // tried.
    QCOMPARE(triagon::ResultBarHeight(fullScreen), height);
  }

  // popup and item are positions among the actions, separators included: in the second menu Undo
  // is 0, the separator 1 and Cut 2. A new entry therefore shifts the numbers of the rows after
  // it. The text holds the mnemonic's "&" and, after the tab, the key shown at the right of the
  // item.
  void menu_data() {
    QTest::addColumn<int>("popup");
    QTest::addColumn<QString>("popupText");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("new patient") << 0 << "&Файл" << 0 << "&Новый пациент\tCtrl+N" << true;
    QTest::newRow("patients") << 0 << "&Файл" << 1 << "П&ациенты...\tCtrl+O" << true;
    QTest::newRow("save") << 0 << "&Файл" << 2 << "&Сохранить оценку...\tCtrl+S" << true;
    QTest::newRow("copy report") << 0 << "&Файл" << 4 << "&Копировать отчёт\tCtrl+Shift+C" << true;
    QTest::newRow("print") << 0 << "&Файл" << 5 << "&Печать...\tCtrl+P" << true;
    QTest::newRow("exit") << 0 << "&Файл" << 7 << "В&ыход" << true;
    // The four editing commands are listed but disabled; disabledAcceleratorsDoNothing checks that
    // their keys are dead as well.
    QTest::newRow("undo") << 1 << "&Редактирование" << 0 << "&Undo\tCtrl+Z" << false;
    QTest::newRow("cut") << 1 << "&Редактирование" << 2 << "Cu&t\tCtrl+X" << false;
    QTest::newRow("copy") << 1 << "&Редактирование" << 3 << "&Copy\tCtrl+C" << false;
    QTest::newRow("paste") << 1 << "&Редактирование" << 4 << "&Paste\tCtrl+V" << false;
    QTest::newRow("toolbar") << 2 << "&Вид" << 0 << "&Toolbar" << true;
    QTest::newRow("status bar") << 2 << "&Вид" << 1 << "&Status Bar" << true;
    QTest::newRow("points") << 2 << "&Вид" << 2 << "&Баллы по показателям" << true;
    QTest::newRow("help") << 3 << "&Помощь" << 0 << "&Справка\tF1" << true;
    QTest::newRow("about APACHE III") << 3 << "&Помощь" << 1 << "О шкале APACHE &III" << true;
    QTest::newRow("about MOD") << 3 << "&Помощь" << 2 << "О шкале &MOD" << true;
    QTest::newRow("about SOFA") << 3 << "&Помощь" << 3 << "О шкале &SOFA" << true;
    QTest::newRow("about") << 3 << "&Помощь" << 5 << "&О программе..." << true;
  }
  void menu() {
    QFETCH(int, popup);
    QFETCH(QString, popupText);
    QFETCH(int, item);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    const QList<QAction*> popups = frame()->menuBar()->actions();
    // Checked before the list is indexed, so a missing menu fails the test instead of reading past
    // the end.
    QCOMPARE(popups.size(), 4);
    QCOMPARE(popups[popup]->text(), popupText);
    const QList<QAction*> items = popups[popup]->menu()->actions();
    QCOMPARE(items[item]->text(), text);
    QCOMPARE(items[item]->isEnabled(), enabled);
    if (popup == 1) {
      QVERIFY(items[1]->isSeparator());
    }
  }

  // Every item of every menu has an underlined letter, and no two items of a menu (nor two menus
  // of the bar) share its key, in either language. A Cyrillic letter and the Latin one on the
  // same key of the ЙЦУКЕН and QWERTY layouts are one key: either chooses (platform/menu_keys.h).
  void everyMenuItemHasAKeyOfItsOwn_data() {
    QTest::addColumn<bool>("english");
    QTest::newRow("Russian") << false;
    QTest::newRow("English") << true;
  }
  void everyMenuItemHasAKeyOfItsOwn() {
    QFETCH(bool, english);
    // A failed QVERIFY2 returns from the function at once; the guard switches back to Russian on
    // that path as well. It runs before cleanup, while m_app still exists.
    const auto russianAgain =
        qScopeGuard([this] { m_app->switchLanguage(triagon::Language::Russian); });
    m_app->switchLanguage(english ? triagon::Language::English : triagon::Language::Russian);
    // The key of the text's underlined letter, named by its Latin letter; null for none.
    const auto keyOf = [](const QAction* action) {
      // The two strings run in parallel: the letters at one index share a key. The ф at index 12
      // stands over the a at index 12. A letter added to one string needs its partner at the same
      // place in the other.
      static const QString cyrillic = QStringLiteral("йцукенгшщзхъфывапролджэячсмитьбю");
      static const QString latin = QStringLiteral("qwertyuiop[]asdfghjkl;'zxcvbnm,.");
      // Drops the tab and the key text after it, leaving the part that carries the mnemonic:
      // "&Новый пациент\tCtrl+N" becomes "&Новый пациент".
      const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
      const qsizetype at = text.indexOf(QLatin1Char('&'));
      // No "&", one with no letter after it, or more than one: in each case the item has no single
      // underlined letter, and the null result is reported as a fault.
      if (at < 0 || at + 1 >= text.size() || text.indexOf(QLatin1Char('&'), at + 1) >= 0) {
        return QChar();
      }
      const QChar letter = text[at + 1].toLower();
      const qsizetype onKey = cyrillic.indexOf(letter);
      // "&Новый пациент" gives н, index 5, hence y. A Latin mnemonic is not in the Cyrillic string
      // and stands for itself, so "&Toolbar" gives t, and an item underlined at е in the same menu
      // would collide with it.
      return onKey >= 0 ? latin[onKey] : letter;
    };
    const auto check = [&keyOf](const QList<QAction*>& actions) {
      QStringList faults;
      // Maps each key to the text of the item that took it first, so a clash can name both items.
      // It is made anew for each list, because a key need be unique only within one menu.
      QHash<QChar, QString> taken;
      for (const QAction* action : actions) {
        if (action->isSeparator()) {
          continue;
        }
        const QChar key = keyOf(action);
        if (key.isNull()) {
          faults << QStringLiteral("no underlined letter: ") + action->text();
        } else if (taken.contains(key)) {
          faults << QStringLiteral("one key for %1 and %2").arg(taken[key], action->text());
        } else {
          taken.insert(key, action->text());
        }
      }
      return faults;
    };
    // The bar is checked like a menu of its own, then the contents of each menu. Faults are
    // gathered and reported together, so one run shows every clash.
    QStringList faults = check(frame()->menuBar()->actions());
    for (const QAction* popup : frame()->menuBar()->actions()) {
      faults << check(popup->menu()->actions());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
  }

  // Keys whose command has no handler reach nothing; the others act.
  void disabledAcceleratorsDoNothing_data() {
    QTest::addColumn<QKeyCombination>("key");
    QTest::newRow("Ctrl+C") << QKeyCombination(Qt::ControlModifier, Qt::Key_C);
    QTest::newRow("Ctrl+V") << QKeyCombination(Qt::ControlModifier, Qt::Key_V);
    QTest::newRow("Ctrl+X") << QKeyCombination(Qt::ControlModifier, Qt::Key_X);
    QTest::newRow("Ctrl+Z") << QKeyCombination(Qt::ControlModifier, Qt::Key_Z);
    QTest::newRow("Ctrl+Insert") << QKeyCombination(Qt::ControlModifier, Qt::Key_Insert);
    QTest::newRow("Shift+Insert") << QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert);
    QTest::newRow("Shift+Delete") << QKeyCombination(Qt::ShiftModifier, Qt::Key_Delete);
    QTest::newRow("Alt+Backspace") << QKeyCombination(Qt::AltModifier, Qt::Key_Backspace);
  }
  void disabledAcceleratorsDoNothing() {
    QFETCH(QKeyCombination, key);
    // QSignalSpy can be neither copied nor moved, so the vector holds pointers to the spies.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    // All four commands are watched for each key, so a key that reaches the wrong one of them is
    // caught too.
    for (int id : {res::ID_EDIT_COPY, res::ID_EDIT_PASTE, res::ID_EDIT_CUT, res::ID_EDIT_UNDO}) {
      QVERIFY(!command(id)->isEnabled());
      // Without this check the test would also pass if the keys had never been bound to the
      // command.
      QVERIFY(!command(id)->shortcuts().isEmpty());
      spies.push_back(std::make_unique<QSignalSpy>(command(id), &QAction::triggered));
    }
    QTest::keyClick(frame(), key.key(), key.keyboardModifiers());
    for (const auto& spy : spies) {
      QCOMPARE(spy->count(), 0);
    }
    // Nor may the key have had some other effect, such as closing the window or moving to the
    // other pane.
    QVERIFY(frame()->isVisible());
    QCOMPARE(frame()->activePane(), 1);
  }

  // The keys are compared as ordered lists, so their order in the command counts: Undo has
  // Alt+Backspace first although its menu text names Ctrl+Z.
  void acceleratorTable() {
    const struct {
      int command;
      QStringList keys;
    } table[] = {
        {res::ID_EDIT_COPY, {"Ctrl+C", "Ctrl+Ins"}},
        {res::ID_EDIT_PASTE, {"Ctrl+V", "Shift+Ins"}},
        {res::ID_EDIT_UNDO, {"Alt+Backspace", "Ctrl+Z"}},
        {res::ID_EDIT_CUT, {"Shift+Del", "Ctrl+X"}},
        {res::ID_NEXT_PANE, {"F6"}},
        {res::ID_PREV_PANE, {"Shift+F6"}},
        {res::ID_APP_EXIT, {"Alt+X"}},
        {res::ID_APACHE3, {"Ctrl+1"}},
        {res::ID_MOD, {"Ctrl+2"}},
        {res::ID_NEW_PATIENT, {"Ctrl+N"}},
        {res::ID_COPY_REPORT, {"Ctrl+Shift+C"}},
        {res::ID_FILE_PRINT, {"Ctrl+P"}},
        {res::ID_PATIENTS, {"Ctrl+O"}},
        {res::ID_SAVE_ASSESSMENT, {"Ctrl+S"}},
    };
    for (const auto& row : table) {
      QStringList actual;
      for (const QKeySequence& k : command(row.command)->shortcuts()) {
        // PortableText gives the same key names whatever the system's language, so the table can
        // hold them as plain strings.
        actual << k.toString(QKeySequence::PortableText);
      }
      QCOMPARE(actual, row.keys);
    }
  }

  // With two panes, a step in either direction leads to the other one: F6 goes from 1 to 0 and
  // round to 1, and Shift+F6 does the same.
  void nextAndPreviousPane() {
    QCOMPARE(frame()->activePane(), 1);
    QTest::keyClick(frame(), Qt::Key_F6);
    QCOMPARE(frame()->activePane(), 0);
    // Changing the pane moves the keyboard focus as well; in the result bar it lands on the
    // button, since the total is read-only.
    QCOMPARE(QApplication::focusWidget(), bar()->form()->control(res::IDC_INTERPRETATION));
    // From here the keys go to the focused control, not to the frame, to show that the pane keys
    // work from inside either pane.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QCOMPARE(frame()->activePane(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(frame()->activePane(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(frame()->activePane(), 1);
  }

  // Closing hides the frame but does not destroy it, so it can still be asked whether it is
  // visible; it goes with the application in cleanup.
  void altXCloses() {
    QTest::keyClick(frame(), Qt::Key_X, Qt::AltModifier);
    QVERIFY(!frame()->isVisible());
  }

  // The same end reached through the command itself, which is what the menu item triggers, without
  // a key.
  void fileExitCloses() {
    command(res::ID_APP_EXIT)->trigger();
    QVERIFY(!frame()->isVisible());
  }

  void toolbar() {
    QToolBar* toolBar = frame()->toolBar();
    QVERIFY(toolBar->isMovable());
    QVERIFY(toolBar->isFloatable());
    QCOMPARE(toolBar->allowedAreas(), Qt::AllToolBarAreas);
    QCOMPARE(toolBar->iconSize(), QSize(16, 15));
    const QList<QAction*> items = toolBar->actions();
    // Six buttons and two separators. The separators at 4 and 6 divide the buttons into groups of
    // four, one and one.
    QCOMPARE(items.size(), 8);
    QVERIFY(items[4]->isSeparator());
    QVERIFY(items[6]->isSeparator());

    const struct {
      int command;
      bool enabled;
      const char* tooltip;
    } buttons[] = {
        {res::ID_APACHE3, true, "ApacheIII"}, {res::ID_MOD, true, "MOD"},
        {res::ID_SOFA, true, "SOFA"},         {res::ID_NEW_PATIENT, true, "Новый пациент"},
        {res::ID_FILE_PRINT, true, "Печать"}, {res::ID_APP_ABOUT, true, "About"},
    };
    for (const auto& b : buttons) {
      QToolButton* button = toolButton(b.command);
      QVERIFY(button != nullptr);
      QCOMPARE(button->isEnabled(), b.enabled);
      // The table's tooltips are UTF-8 bytes, some of them Cyrillic; fromLatin1 would garble
      // those.
      QCOMPARE(button->toolTip(), QString::fromUtf8(b.tooltip));
      QVERIFY(!button->icon().isNull());
    }
    // The first three switch scales and show which one is active, also when clicked again.
    const QHash<int, QString> captions{{res::ID_APACHE3, QStringLiteral("Apache III:")},
                                       {res::ID_MOD, QStringLiteral("MOD:")},
                                       {res::ID_SOFA, QStringLiteral("SOFA:")}};
    QVERIFY(toolButton(res::ID_APACHE3)->isChecked());
    QVERIFY(!toolButton(res::ID_MOD)->isChecked());
    // MOD comes twice in a row because a second click on a checked button would normally release
    // it; the active scale's button has to stay down. The later steps leave each scale and return
    // to APACHE III, where the test began.
    for (const int id :
         {res::ID_MOD, res::ID_MOD, res::ID_SOFA, res::ID_APACHE3, res::ID_SOFA, res::ID_APACHE3}) {
      QTest::mouseClick(toolButton(id), Qt::LeftButton);
      for (auto it = captions.cbegin(); it != captions.cend(); ++it) {
        // Exactly the clicked button is down: the two others are checked to be up after each
        // click.
        QCOMPARE(toolButton(it.key())->isChecked(), it.key() == id);
      }
      QCOMPARE(bar()->caption(), captions[id]);
      // Screen readers name the total by the scale.
      QCOMPARE(QAccessible::queryAccessibleInterface(bar()->form()->control(res::IDC_SCORE))
                   ->text(QAccessible::Name),
               bar()->caption());
    }
    // The six clicks changed the scale only: they opened no dialog, and with no input touched the
    // total is still zero.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(bar()->score(), 0.0f);
  }

  void toolbarPromptsInTheStatusBar_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("APACHE III") << res::ID_APACHE3 << "Расчёт по шкале Apache III";
    QTest::newRow("MOD") << res::ID_MOD << "Расчёт по шкале MOD";
    QTest::newRow("About") << res::ID_APP_ABOUT
                           << "Display program information, version number and copyright";
    QTest::newRow("arch") << res::ID_NEW_PATIENT << "Начать расчёт для нового пациента";
    QTest::newRow("printer") << res::ID_FILE_PRINT << "Напечатать отчёт о пациенте";
  }
  void toolbarPromptsInTheStatusBar() {
    QFETCH(int, command);
    QFETCH(QString, prompt);
    QToolButton* button = toolButton(command);
    // The prompt appears through hover events, so its text is awaited and not read at once.
    QTest::mouseMove(button);
    QTRY_COMPARE(idleText(), prompt);
    // Moving over the form takes the pointer off the button, and the prompt must give way to the
    // idle text again.
    QTest::mouseMove(lowerPane(), QPoint(200, 200));
    QTRY_COMPARE(idleText(), QStringLiteral("Ready"));
  }

  void splitterBarCannotBeDragged() {
    // Handle 1 lies between panes 0 and 1; QSplitter keeps handle 0, before the first pane,
    // hidden.
    QSplitterHandle* handle = frame()->splitter()->handle(1);
    // A plain arrow in place of the resize cursor tells the user that the bar does not move.
    QCOMPARE(handle->cursor().shape(), Qt::ArrowCursor);
    const QList<int> before = frame()->splitter()->sizes();
    const QPoint middle = handle->rect().center();
    // Drags 120 pixels down, which would make the result bar much higher if the handle followed
    // the mouse.
    triagon::testing::Drag(handle, middle, middle + QPoint(0, 120));
    QCOMPARE(frame()->splitter()->sizes(), before);
    QCOMPARE(bar()->height(), frame()->topPaneHeight());
  }

  void viewToggles() {
    QAction* toolbarToggle = command(res::ID_VIEW_TOOLBAR);
    QAction* statusToggle = command(res::ID_VIEW_STATUS_BAR);
    QVERIFY(toolbarToggle->isChecked());
    QVERIFY(statusToggle->isChecked());
    // Taken while both bars are shown, as the measure for the growth below and for the exact
    // return at the end.
    const int lowerBefore = lowerPane()->height();

    toolbarToggle->trigger();
    QVERIFY(frame()->toolBar()->isHidden());
    QVERIFY(!toolbarToggle->isChecked());
    statusToggle->trigger();
    QVERIFY(frame()->statusBar()->isHidden());
    QVERIFY(!statusToggle->isChecked());
    // The layout is redone through the event loop, hence the wait. The height set free goes to the
    // form alone; the result bar keeps its own.
    QTRY_VERIFY(lowerPane()->height() > lowerBefore);
    QCOMPARE(bar()->height(), frame()->topPaneHeight());

    toolbarToggle->trigger();
    statusToggle->trigger();
    QVERIFY(frame()->toolBar()->isVisible());
    QVERIFY(toolbarToggle->isChecked());
    QVERIFY(frame()->statusBar()->isVisible());
    QVERIFY(statusToggle->isChecked());
    QTRY_COMPARE(lowerPane()->height(), lowerBefore);
  }

  // The four ways a user can leave the box; Close performs the one the row names.
  void aboutBox_data() {
    QTest::addColumn<Closing>("way");
    QTest::newRow("Enter") << Closing::Enter;
    QTest::newRow("Esc") << Closing::Esc;
    QTest::newRow("OK") << Closing::OkButton;
    QTest::newRow("close box") << Closing::CloseBox;
  }
  void aboutBox() {
    QFETCH(Closing, way);
    // The first function opens the dialog, the second is handed the open dialog and has to close
    // it. A failed check inside the second returns from that lambda only, before Close is reached.
    const auto run = WithModal(
        [this] { command(res::ID_APP_ABOUT)->trigger(); },
        [&](QDialog* dialog) {
          QCOMPARE(dialog->windowTitle(), QStringLiteral("О программе \"Triagon\""));
          QVERIFY(dialog->windowFlags() & Qt::WindowCloseButtonHint);
          QCOMPARE(dialog->parentWidget(), frame());
          // Collected over every label, so the test does not depend on the order in which the
          // dialog creates them.
          bool hasIcon = false;
          bool hasVersion = false;
          for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            hasIcon |= !label->pixmap().isNull() && label->pixmap().size() == QSize(32, 32);
            hasVersion |= label->text() == QStringLiteral("Triagon Версия 1.0");
          }
          QVERIFY(hasIcon);
          QVERIFY(hasVersion);
          const auto buttons = dialog->findChildren<QPushButton*>();
          QCOMPARE(buttons.size(), 1);
          QCOMPARE(buttons[0]->text(), QStringLiteral("OK"));
          triagon::testing::Close(dialog, way);
        });
    // If the dialog never opened, none of the checks above ran; without this line the test would
    // pass unnoticed.
    QVERIFY(run.seen);
    QVERIFY(run.closedInTime);
  }

  void resultBarTexts_data() {
    QTest::addColumn<float>("score");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("russian");
    // The long numbers are the exact values of the floats nearest to the two-decimal totals. They
    // have to read as 68.4 or 209.33, without the stray digits, and whole totals without a decimal
    // point.
    const struct {
      float score;
      const char* text;
    } cases[] = {{0.0f, "0"},
                 {57.0f, "57"},
                 {68.40000152587890625f, "68.4"},
                 {75.80999755859375f, "75.81"},
                 {209.3300018310546875f, "209.33"},
                 {517.97998046875f, "517.98"},
                 {390.0f, "390"}};
    // Each total is tried under the default locale and under the Russian one, whose decimal
    // separator is a comma; the expected text has a point in both. The suffix keeps the row names
    // apart.
    for (const bool russian : {false, true}) {
      for (const auto& c : cases) {
        QTest::addRow("%s%s", c.text, russian ? " ru_RU" : "") << c.score << c.text << russian;
      }
    }
  }
  void resultBarTexts() {
    QFETCH(float, score);
    QFETCH(QString, text);
    QFETCH(bool, russian);
    const QLocale savedLocale;
    if (russian) {
      // The C library and Qt each have a locale of their own, so both are switched. The check
      // fails on a machine where ru_RU.UTF-8 is not installed.
      QVERIFY(std::setlocale(LC_ALL, "ru_RU.UTF-8") != nullptr);
      QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    }
    // The text is compared after the locale is put back, so it has to be made here, inside
    // setScore.
    bar()->setScore(score);
    // Restored before the first comparison: a failed QCOMPARE leaves the function at once and
    // would hand the Russian locale on to the tests after it.
    if (russian) {
      std::setlocale(LC_ALL, "C");
      QLocale::setDefault(savedLocale);
    }
    auto* edit = qobject_cast<QLineEdit*>(bar()->form()->control(res::IDC_SCORE));
    QCOMPARE(edit->text(), text);
    // Only the text is shortened; the bar keeps the number it was given.
    QCOMPARE(bar()->score(), score);
    QVERIFY(edit->isReadOnly());
    // A screen reader reads the field by the label before it and its text.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name) + " " + accessible->text(QAccessible::Value),
             "Apache III: " + text);
  }

  void resultBarColours() {
    // A total of three digits, so that there is text in the field to find the colour in.
    bar()->setScore(888.0f);
    const QImage image = bar()->grab().toImage();
    auto* edit = bar()->form()->control(res::IDC_SCORE);
    auto* button = bar()->form()->control(res::IDC_INTERPRETATION);
    // Two points near opposite corners, a few pixels in from the edge: the black background covers
    // the bar from end to end.
    QCOMPARE(QColor(image.pixel(2, 2)), QColor(0, 0, 0));
    QCOMPARE(QColor(image.pixel(image.width() - 3, image.height() - 3)), QColor(0, 0, 0));
    QVERIFY(HasPixel(image, edit->geometry(), qRgb(255, 255, 0)));
    QVERIFY(HasPixel(image, bar()->findChild<QLabel*>()->geometry(), qRgb(255, 255, 0)));
    // The button keeps the system's face.
    QVERIFY(!HasPixel(image, button->geometry().adjusted(4, 4, -4, -4), qRgb(255, 255, 0)));
    QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
             QStringLiteral("Интерпретация"));
  }

  // The result bar's button keeps the face of the default button whatever has had the
  // focus: after the scale is switched there and back, and after the focus has passed
  // through the bar.
  void interpretationButtonKeepsItsFace_data() {
    QTest::addColumn<QKeySequence>("keys");
    // Each sequence holds two steps, one away from the starting state and one back to it, so the
    // picture at the end can be compared with the one at the beginning.
    QTest::newRow("Ctrl+2, Ctrl+1") << QKeySequence(Qt::CTRL | Qt::Key_2, Qt::CTRL | Qt::Key_1);
    QTest::newRow("F6 to the bar and back") << QKeySequence(Qt::Key_F6, Qt::Key_F6);
  }
  void interpretationButtonKeepsItsFace() {
    QFETCH(QKeySequence, keys);
    auto* button = qobject_cast<QPushButton*>(bar()->form()->control(res::IDC_INTERPRETATION));
    // The starting state has to be known: the button without the focus but drawn as the default. A
    // focus mark in the first picture would make the comparison meaningless.
    QVERIFY(!button->hasFocus());
    QVERIFY(button->isDefault());
    const QImage before = button->grab().toImage();
    for (int k = 0; k < keys.count(); ++k) {
      QTest::keySequence(frame(), QKeySequence(keys[k]));
    }
    QVERIFY(!button->hasFocus());
    QVERIFY(button->isDefault());
    // Compares the pictures pixel by pixel, which also catches a change of face that isDefault
    // does not report.
    QVERIFY(button->grab().toImage() == before);
  }

  // There is no row for an OK button, because this dialog has no buttons. For the keyboard rows
  // the way of closing also decides the key that opens the dialog: Return for Enter, Space
  // otherwise.
  void interpretationDialog_data() {
    QTest::addColumn<Closing>("way");
    QTest::addColumn<bool>("fromKeyboard");
    QTest::addColumn<int>("scale");
    QTest::newRow("Enter, opened by click")
        << Closing::Enter << false << int(ScaleIndexOf(res::ID_APACHE3));
    QTest::newRow("Esc, opened by click")
        << Closing::Esc << false << int(ScaleIndexOf(res::ID_APACHE3));
    QTest::newRow("close box, opened by click")
        << Closing::CloseBox << false << int(ScaleIndexOf(res::ID_APACHE3));
    QTest::newRow("Enter, opened by Enter in the bar")
        << Closing::Enter << true << int(ScaleIndexOf(res::ID_APACHE3));
    QTest::newRow("Esc, opened by Space in the bar")
        << Closing::Esc << true << int(ScaleIndexOf(res::ID_APACHE3));
    QTest::newRow("MOD, Enter, opened by click")
        << Closing::Enter << false << int(ScaleIndexOf(res::ID_MOD));
    QTest::newRow("MOD, Esc, opened by Space in the bar")
        << Closing::Esc << true << int(ScaleIndexOf(res::ID_MOD));
  }
  void interpretationDialog() {
    QFETCH(Closing, way);
    QFETCH(bool, fromKeyboard);
    QFETCH(int, scale);
    // Comes first, because the title and the lines of the table belong to the active scale.
    frame()->selectScale(scale);
    // The table's lines: how many, and the first and last (each line's text is checked where
    // the lines are built).
    const bool mod = scale == ScaleIndexOf(res::ID_MOD);
    const int lineCount = mod ? 7 : 13;
    const QString first =
        mod ? QStringLiteral(
                  "       0 баллов   -   летальность в РАО 0%, в стационаре 0%   -   в РАО 2 дня")
            : QStringLiteral(
                  "  0,0 балла   -   летальность  1,4%   -   продолжительность в РАО 3,2 дня");
    const QString last =
        mod ? QStringLiteral(
                  "21 - 24 балла   -   летальность в РАО 100%, в стационаре 100%   -   в РАО н/д")
            : QStringLiteral(
                  "120,0 балла   -   летальность 90,0%   -   продолжительность в РАО 5,9 дня");
    // Set so that the end of the test can tell whether showing the table has changed the total.
    bar()->setScore(75.80999755859375f);
    auto* button = qobject_cast<QPushButton*>(bar()->form()->control(res::IDC_INTERPRETATION));
    const auto open = [&] {
      if (!fromKeyboard) {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
      }
      QTest::keyClick(frame(), Qt::Key_F6);  // focus to the bar
      QTest::keyClick(QApplication::focusWidget(),
                      way == Closing::Enter ? Qt::Key_Return : Qt::Key_Space);
    };
    const auto run = WithModal(open, [&](QDialog* dialog) {
      QCOMPARE(dialog->windowTitle(), scale == ScaleIndexOf(res::ID_MOD)
                                          ? QStringLiteral("Шкала <MOD>")
                                          : QStringLiteral("Шкала <Apache III>"));
      QVERIFY(dialog->findChildren<QPushButton*>().isEmpty());
      QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
      QCOMPARE(dialog->parentWidget(), frame());
      const auto lineLabel = [dialog](int n) {
        return dialog->findChild<QLabel*>(
            QStringLiteral("control%1").arg(res::IDC_LINE_FIRST + n - 1));
      };
      // The dialog has 13 labels whichever scale is active. MOD fills 7 of them, so 8 to 13 must
      // exist but be hidden.
      for (int n = 1; n <= 13; ++n) {
        auto* line = lineLabel(n);
        QVERIFY(line != nullptr);
        if (n > lineCount) {  // a shorter table: the lines below it are left out
          QVERIFY(line->isHidden());
          continue;
        }
        QVERIFY(!line->text().isEmpty());
        if (n == 1 || n == lineCount) {
          QCOMPARE(line->text(), n == 1 ? first : last);
        }
        QVERIFY(line->geometry().bottom() < dialog->height());
        // Each line fits its box on one line.
        QVERIFY(QFontMetrics(line->font()).horizontalAdvance(line->text()) <=
                line->contentsRect().width());
        if (n > 1) {  // the lines touch without a gap
          auto* above = lineLabel(n - 1);
          // QRect's bottom is the last row inside the rectangle: a line at top 20 with height 18
          // has its bottom at 37, so the next one starts at 38.
          QCOMPARE(line->geometry().top(), above->geometry().bottom() + 1);
        }
      }
      const QImage image = dialog->grab().toImage();
      // A point near the corner shows the grey background; the green of the text only has to occur
      // somewhere in the picture.
      QCOMPARE(QColor(image.pixel(3, 3)), QColor(100, 100, 100));
      QVERIFY(HasPixel(image, image.rect(), qRgb(84, 255, 0)));
      triagon::testing::Close(dialog, way);
    });
    QVERIFY(run.seen);
    QVERIFY(run.closedInTime);
    QCOMPARE(bar()->score(), 75.80999755859375f);
    QCOMPARE(qobject_cast<QLineEdit*>(bar()->form()->control(res::IDC_SCORE))->text(),
             QStringLiteral("75.81"));
  }

  // Opens both dialogs 25 times in turn, the table closed by Esc and the About box by Return, to
  // show that repetition leaves nothing behind that blocks or alters a later opening.
  void dialogsOpenAndCloseManyTimes() {
    for (int i = 0; i < 25; ++i) {
      auto run = WithModal([this] { bar()->showOutcomeTable(); },
                           [](QDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
      QVERIFY(run.seen && run.closedInTime);
      run = WithModal([this] { m_app->showAbout(); },
                      [](QDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
      QVERIFY(run.seen && run.closedInTime);
    }
    // The table's text is still the one it had at the start, and the bar no longer points to a
    // dialog once the last has closed.
    QCOMPARE(bar()->tableLines()[0],
             QStringLiteral(
                 "  0,0 балла   -   летальность  1,4%   -   продолжительность в РАО 3,2 дня"));
    QVERIFY(bar()->interpretationDialog() == nullptr);
  }
};

// Makes the one QApplication that serves the whole run; each test's ScoreApp is built and
// destroyed inside it.
QTEST_MAIN(ShellTest)
#include "shell_test.moc"
