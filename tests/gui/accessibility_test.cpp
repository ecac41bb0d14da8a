// What a screen reader meets, through Qt's accessibility interfaces as the accessibility bus
// hands them on: the name of every control, what its actions do and that they return to the
// caller before any window they open; and Qt's own windows and buttons speaking Russian.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "forms/apache_form.h"
#include "forms/mod_form.h"
#include "platform/track_bar.h"
#include "res/resource.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "shell/result_bar.h"
#include "tests/gui/app_fixture.h"
#include "tests/gui/gui_test_support.h"

using namespace triagon;
using triagon::testing::WithModal;

namespace {

// Where a control is reached: a toolbar button or a menu item by its command, a control of a
// form or of the result bar by its resource number.
enum class Place { Toolbar, ToolbarMore, Menu, ApacheForm, ModForm, ResultBar };

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

}  // namespace

Q_DECLARE_METATYPE(Place)

class AccessibilityTest : public triagon::testing::AppFixture {
  Q_OBJECT

  QAction* command(int id) const { return frame()->commands().action(id); }

  // The interface a screen reader reaches the control by.
  QAccessibleInterface* Find(Place place, int id) {
    switch (place) {
      case Place::Toolbar:
        return Accessible(frame()->toolBar()->widgetForAction(command(id)));
      case Place::ToolbarMore:
        return Accessible(
            frame()->toolBar()->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")));
      case Place::Menu:
        for (const QAction* popup : frame()->menuBar()->actions()) {
          QMenu* items = popup->menu();
          const int index = static_cast<int>(items->actions().indexOf(command(id)));
          if (index >= 0) {
            return Accessible(items)->child(index);
          }
        }
        return nullptr;
      case Place::ApacheForm:
        return Accessible(control(id));
      case Place::ModForm:
        frame()->selectScale(ScaleIndexOf(res::ID_MOD));
        return Accessible(modForm()->form()->control(id));
      case Place::ResultBar:
        return Accessible(frame()->resultBar()->form()->control(id));
    }
    return nullptr;
  }

 private slots:
  void init() { QVERIFY(StartActiveApp()); }
  void cleanup() { StopApp(); }

  // Each control is named by what a sighted user reads on it or beside it, and a toolbar
  // button is described by its command's prompt.
  void everyControlHasAName_data() {
    QTest::addColumn<Place>("place");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("APACHE III button") << Place::Toolbar << res::ID_APACHE3 << "ApacheIII"
                                       << "Расчёт по шкале Apache III";
    QTest::newRow("MOD button") << Place::Toolbar << res::ID_MOD << "MOD"
                                << "Расчёт по шкале MOD";
    QTest::newRow("new patient button") << Place::Toolbar << res::ID_NEW_PATIENT << "Новый пациент"
                                        << "Начать расчёт для нового пациента";
    QTest::newRow("print button") << Place::Toolbar << res::ID_FILE_PRINT << "Печать"
                                  << "Напечатать отчёт о пациенте";
    QTest::newRow("About button") << Place::Toolbar << res::ID_APP_ABOUT << "About"
                                  << "Display program information, version number and copyright";
    // A menu item by its text alone; its keys are its accelerator.
    QTest::newRow("new patient menu item")
        << Place::Menu << res::ID_NEW_PATIENT << "Новый пациент" << QString();
    QTest::newRow("copy report menu item")
        << Place::Menu << res::ID_COPY_REPORT << "Копировать отчёт" << QString();
    QTest::newRow("save menu item")
        << Place::Menu << res::ID_SAVE_ASSESSMENT << "Сохранить оценку..." << QString();
    QTest::newRow("patients menu item")
        << Place::Menu << res::ID_PATIENTS << "Пациенты..." << QString();
    QTest::newRow("About menu item")
        << Place::Menu << res::ID_APP_ABOUT << "О программе..." << QString();
    QTest::newRow("toolbar's hidden buttons")
        << Place::ToolbarMore << 0 << "Другие кнопки панели" << QString();
    QTest::newRow("acid-base grid")
        << Place::ApacheForm << res::IDC_ACIDBASE << "КЩР: не выбрано" << QString();
    QTest::newRow("neurological grid")
        << Place::ApacheForm << res::IDC_NEURO << "Неврология: не выбрано" << QString();
    QTest::newRow("age") << Place::ApacheForm << res::IDC_AGE << "Возраст:" << QString();
    QTest::newRow("chronic health")
        << Place::ApacheForm << res::IDC_CHRONIC << "Хрон. патология:" << QString();
    QTest::newRow("diagnosis list")
        << Place::ApacheForm << res::IDC_DIAGNOSIS << "Диагноз" << QString();
    QTest::newRow("eye opening") << Place::ModForm << res::kGlasgowListIds[0] << "Открывание глаз"
                                 << QString();
    QTest::newRow("verbal response")
        << Place::ModForm << res::kGlasgowListIds[1] << "Речевая реакция" << QString();
    QTest::newRow("motor response")
        << Place::ModForm << res::kGlasgowListIds[2] << "Двигательная реакция" << QString();
  }
  void everyControlHasAName() {
    QFETCH(Place, place);
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QAccessibleInterface* accessible = Find(place, id);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    if (!description.isEmpty()) {
      QCOMPARE(accessible->text(QAccessible::Description), description);
    }
  }

  // A list keeps its name whatever is chosen in it, and gives the choice as its value.
  void listsNameTheirLabelAndGiveTheirChoice() {
    frame()->selectScale(ScaleIndexOf(res::ID_MOD));
    QComboBox* eyes = modForm()->glasgowList(0);
    eyes->setCurrentIndex(2);
    QAccessibleInterface* accessible = Accessible(eyes);
    QCOMPARE(accessible->role(), QAccessible::ComboBox);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Открывание глаз"));
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("2 - на боль"));

    auto* age = control<QComboBox>(res::IDC_AGE);
    age->setCurrentIndex(1);
    accessible = Accessible(age);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Возраст:"));
    QCOMPARE(accessible->text(QAccessible::Value), age->itemText(1));
    QVERIFY(accessible->state().editable);
  }

  // A grid button is named by its finding and the points it holds, and back to none after a
  // new patient.
  void gridButtonsNameTheirPoints() {
    QAccessibleInterface* acidBase = Accessible(control(res::IDC_ACIDBASE));
    const auto run =
        WithModal([this] { QTest::mouseClick(control(res::IDC_ACIDBASE), Qt::LeftButton); },
                  [](QDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    QVERIFY(run.seen && run.closedInTime);
    QCOMPARE(qobject_cast<QPushButton*>(control(res::IDC_ACIDBASE))->text(),
             QStringLiteral("0 баллов"));
    QCOMPARE(acidBase->text(QAccessible::Name), QStringLiteral("КЩР: 0 баллов"));
    // Nothing chosen yet: a new patient puts the button back without asking.
    const auto ask = WithModal([this] { command(res::ID_NEW_PATIENT)->trigger(); },
                               [](QDialog* question) { question->done(QDialog::Rejected); });
    QVERIFY(!ask.seen);
    QCOMPARE(acidBase->text(QAccessible::Name), QStringLiteral("КЩР: не выбрано"));
  }

  // A scale button toggled as a screen reader toggles it switches the scale as a click does;
  // toggling the active scale's button again keeps that scale.
  void scaleButtonsToggleTheScale() {
    const auto toggle = [this](int id) {
      QAccessibleInterface* button = Find(Place::Toolbar, id);
      QVERIFY(button->actionInterface()->actionNames().contains(
          QAccessibleActionInterface::toggleAction()));
      button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    const auto shows = [this](int scale) {
      QTRY_COMPARE(frame()->activeScale(), scale);
      QCOMPARE(frame()->findChild<QStackedWidget*>(QStringLiteral("scaleForms"))->currentWidget(),
               frame()->scaleForm(scale));
      QCOMPARE(frame()->resultBar()->caption(), scale == ScaleIndexOf(res::ID_MOD)
                                                    ? QStringLiteral("MOD:")
                                                    : QStringLiteral("Apache III:"));
      const bool mod = scale == ScaleIndexOf(res::ID_MOD);
      QCOMPARE(Find(Place::Toolbar, res::ID_MOD)->state().checked, mod);
      QCOMPARE(Find(Place::Toolbar, res::ID_APACHE3)->state().checked, !mod);
      QCOMPARE(command(res::ID_MOD)->isChecked(), mod);
      QCOMPARE(command(res::ID_APACHE3)->isChecked(), !mod);
    };
    toggle(res::ID_MOD);
    shows(ScaleIndexOf(res::ID_MOD));
    toggle(res::ID_MOD);
    QTest::qWait(50);
    shows(ScaleIndexOf(res::ID_MOD));
    toggle(res::ID_APACHE3);
    shows(ScaleIndexOf(res::ID_APACHE3));
  }

  // Activating a command that opens a modal window answers the caller first, then opens the
  // window: the bus's caller is not held until the window closes.
  void commandsReturnBeforeTheirWindow_data() {
    QTest::addColumn<Place>("place");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("title");
    QTest::newRow("new patient button")
        << Place::Toolbar << res::ID_NEW_PATIENT << QStringLiteral("Triagon");
    QTest::newRow("print button") << Place::Toolbar << res::ID_FILE_PRINT
                                  << QStringLiteral("Печать отчёта");
    QTest::newRow("About button") << Place::Toolbar << res::ID_APP_ABOUT
                                  << QStringLiteral("О программе \"Triagon\"");
    QTest::newRow("new patient menu item")
        << Place::Menu << res::ID_NEW_PATIENT << QStringLiteral("Triagon");
    QTest::newRow("print menu item")
        << Place::Menu << res::ID_FILE_PRINT << QStringLiteral("Печать отчёта");
    QTest::newRow("exit menu item") << Place::Menu << res::ID_APP_EXIT << QStringLiteral("Triagon");
    QTest::newRow("save menu item")
        << Place::Menu << res::ID_SAVE_ASSESSMENT << QStringLiteral("Сохранить оценку");
    QTest::newRow("patients menu item")
        << Place::Menu << res::ID_PATIENTS << QStringLiteral("Пациенты");
    QTest::newRow("About menu item")
        << Place::Menu << res::ID_APP_ABOUT << QStringLiteral("О программе \"Triagon\"");
    QTest::newRow("Интерпретация")
        << Place::ResultBar << res::IDC_INTERPRETATION << QStringLiteral("Шкала <Apache III>");
  }
  void commandsReturnBeforeTheirWindow() {
    QFETCH(Place, place);
    QFETCH(int, id);
    QFETCH(QString, title);
    form()->slider(VariableId{1})->setValue(60);  // something entered: a new patient asks
    QAccessibleInterface* accessible = Find(place, id);
    QVERIFY(accessible != nullptr);
    const auto during = WithModal(
        [accessible] {
          accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        },
        [](QDialog* window) { window->done(QDialog::Rejected); });
    QVERIFY2(!during.seen, "the window opened before the caller was answered");
    QString shown;
    const auto after = WithModal(
        [&shown] { QVERIFY(QTest::qWaitFor([&shown] { return !shown.isEmpty(); }, 5000)); },
        [&shown](QDialog* window) {
          shown = window->windowTitle();
          window->done(QDialog::Rejected);
        });
    QVERIFY(after.seen && after.closedInTime);
    QCOMPARE(shown, title);
  }

  // Every top-level window reaches a screen reader as a window or a dialog (a frame or a dialog
  // on the accessibility bus), named by its title.
  void windowsAreAnnouncedAsWindows_data() {
    QTest::addColumn<int>("command");  // the command that opens the window; 0: the main window
    QTest::addColumn<QString>("title");
    QTest::newRow("main window") << 0 << "Triagon";
    QTest::newRow("help window") << res::ID_HELP_APACHE << "Справка Triagon";
    QTest::newRow("patients window") << res::ID_PATIENTS << "Пациенты";
    QTest::newRow("save dialog") << res::ID_SAVE_ASSESSMENT << "Сохранить оценку";
    QTest::newRow("About box") << res::ID_APP_ABOUT << "О программе \"Triagon\"";
  }
  void windowsAreAnnouncedAsWindows() {
    QFETCH(int, command);
    QFETCH(QString, title);
    int checked = 0;
    const auto check = [&](QWidget* window) {
      QVERIFY(window != nullptr && window->isWindow());
      QAccessibleInterface* accessible = Accessible(window);
      QVERIFY(accessible != nullptr);
      QVERIFY2(
          accessible->role() == QAccessible::Window || accessible->role() == QAccessible::Dialog,
          qPrintable(QStringLiteral("role 0x%1").arg(accessible->role(), 0, 16)));
      QCOMPARE(accessible->text(QAccessible::Name), title);
      ++checked;
    };
    if (command == 0) {
      check(frame());
    } else if (command == res::ID_HELP_APACHE) {
      this->command(command)->trigger();
      check(frame()->helpWindow());
      frame()->helpWindow()->close();
    } else {
      const auto run = WithModal([this, command] { this->command(command)->trigger(); },
                                 [&check](QDialog* dialog) {
                                   check(dialog);
                                   dialog->done(QDialog::Rejected);
                                 });
      QVERIFY(run.seen && run.closedInTime);
    }
    QCOMPARE(checked, 1);
  }

  // Qt's own buttons and the print dialog speak Russian, as the program does.
  void qtTextsInRussian_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("Yes") << int{QMessageBox::Yes} << "&Да";
    QTest::newRow("No") << int{QMessageBox::No} << "&Нет";
    QTest::newRow("Cancel") << int{QMessageBox::Cancel} << "Отмена";
    QTest::newRow("Close") << int{QMessageBox::Close} << "Закрыть";
  }
  void qtTextsInRussian() {
    QFETCH(int, button);
    QFETCH(QString, text);
    QMessageBox box(frame());
    box.setStandardButtons(static_cast<QMessageBox::StandardButton>(button));
    QCOMPARE(box.button(static_cast<QMessageBox::StandardButton>(button))->text(), text);
  }
  void printDialogInRussian() {
    QStringList buttons;
    const auto run = WithModal([this] { command(res::ID_FILE_PRINT)->trigger(); },
                               [&buttons](QDialog* dialog) {
                                 for (const QPushButton* b : dialog->findChildren<QPushButton*>()) {
                                   buttons << b->text();
                                 }
                                 dialog->done(QDialog::Rejected);
                               });
    QVERIFY(run.seen && run.closedInTime);
    QVERIFY2(buttons.contains(QStringLiteral("&Печать")), qPrintable(buttons.join('|')));
    QVERIFY2(buttons.contains(QStringLiteral("Отмена")), qPrintable(buttons.join('|')));
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
