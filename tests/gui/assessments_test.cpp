// The store of assessments through the real widgets, on a SQLite store in a temporary folder:
// saving (the dialog's proposals, a label refused, replacing asked), the patients window
// (opening an assessment back into the forms, deleting an assessment and a patient, the CSV
// export, the plot), the database setting, a store that cannot be opened, and that the store is
// opened only when first needed. Times are written in the local time of TZ=MSK-3 (UTC+3, set by
// ctest).
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDateTimeEdit>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QValueAxis>
#include <csignal>
#include <functional>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

#include "forms/apache_form.h"
#include "forms/mod_form.h"
#include "model/patient_record.h"
#include "platform/track_bar.h"
#include "res/resource.h"
#include "shell/assessment_commands.h"
#include "shell/main_window.h"
#include "shell/patients_window.h"
#include "shell/save_assessment_dialog.h"
#include "shell/store_link.h"
#include "store/assessment_store.h"
#include "store/database_target.h"
#include "tests/gui/app_fixture.h"
#include "tests/gui/gui_test_support.h"
#include "tests/store/server_signals.h"

using namespace triagon;

namespace {

using Act = std::function<void(QDialog*)>;

// What became of the modal windows that came up while a command ran.
struct ModalsRun {
  int acted = 0;             // windows handed to an act
  bool closedInTime = true;  // no window was left open ten seconds after the last act
  QStringList unexpected;    // windows that came up after the last act, closed at once
};

// Hands each modal window that comes up while `open` runs, once it shows, to the next of
// `acts`. An act must close its window, or have it closed; the windows it brings up on the way
// (a question over the window) go to the acts that follow, and so does the same window shown
// again once it was hidden. Where no window has been acted on for ten seconds, the window on
// top is rejected; one that comes up when no act is left is rejected at once and named in
// `unexpected`.
ModalsRun WithModals(const std::function<void()>& open, const QList<Act>& acts) {
  ModalsRun run;
  QList<QPointer<QDialog>> busy;  // acted on and not hidden since
  QElapsedTimer clock;
  clock.start();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    busy.removeIf([](const QPointer<QDialog>& d) { return d.isNull() || !d->isVisible(); });
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // The store's wait (shell/store_link.h) comes and goes by itself: a test that means it
    // meets it with WhileWaiting.
    if (dialog == nullptr || !dialog->isVisible() ||
        dialog->objectName() == QLatin1String("storeWait")) {
      return;
    }
    if (busy.contains(dialog)) {
      if (clock.elapsed() > 10000) {
        run.closedInTime = false;
        dialog->done(QDialog::Rejected);
      }
      return;
    }
    if (run.acted >= acts.size()) {
      const auto* box = qobject_cast<QMessageBox*>(dialog);
      run.unexpected << (box != nullptr ? box->text() : dialog->windowTitle());
      dialog->done(QDialog::Rejected);
      return;
    }
    busy << dialog;
    clock.restart();
    // Not from inside this timer's own event: a window the act brings up must find it free.
    QTimer::singleShot(0, dialog, [act = acts[run.acted++], dialog] { act(dialog); });
  });
  poll.start(10);
  open();
  poll.stop();
  return run;
}

// Counts the window's timer ticks while a command runs, and hands the store's wait dialog,
// once it shows, to `act` (none: left alone): a window that waits on the store keeps ticking.
struct WaitSeen {
  int ticks = 0;         // 20 ms ticks of the window's event loop in all
  int ticksAtWait = -1;  // when the wait dialog first showed
  QString text;          // what it said
};
class WhileWaiting {
 public:
  explicit WhileWaiting(std::function<void(QProgressDialog*)> act = {}) : m_act(std::move(act)) {
    QObject::connect(&m_tick, &QTimer::timeout, [this] {
      ++m_seen.ticks;
      auto* wait = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
      if (wait == nullptr || wait->objectName() != QLatin1String("storeWait") ||
          !wait->isVisible() || m_acted == wait) {
        return;
      }
      if (m_seen.ticksAtWait < 0) {
        m_seen.ticksAtWait = m_seen.ticks;
        m_seen.text = wait->labelText();
      }
      // Acted on once the window has ticked on a while beside it.
      if (m_seen.ticks >= m_seen.ticksAtWait + 5) {
        m_acted = wait;
        if (m_act) {
          QTimer::singleShot(0, wait, [this, wait] { m_act(wait); });
        }
      }
    });
    m_tick.start(20);
  }
  const WaitSeen& seen() const { return m_seen; }

 private:
  std::function<void(QProgressDialog*)> m_act;
  QTimer m_tick;
  WaitSeen m_seen;
  QPointer<QProgressDialog> m_acted;
};

// Types `text` into `widget` key by key, Cyrillic letters too (QTest::keyClicks takes ASCII
// only).
void Type(QWidget* widget, const QString& text) {
  for (const QChar ch : text) {
    const auto key = ch.unicode() < 128 ? Qt::Key(ch.toUpper().unicode()) : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, widget, key, QString(ch), Qt::NoModifier);
  }
}

// The push button of `window` whose text, without its underlined letter's mark, is `text`.
QAbstractButton* Button(QWidget* window, const QString& text) {
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (button->text().remove(QLatin1Char('&')) == text) {
      return button;
    }
  }
  return nullptr;
}

// Clicks the button `text` of `window`. The click is the button's own: a mouse click soon
// after another at the same place, where a window has just opened or closed, is the rest of a
// double-click and is held back (platform/gesture_guard.h).
void Click(QWidget* window, const QString& text) {
  QAbstractButton* button = Button(window, text);
  QVERIFY2(button != nullptr, qPrintable(text));
  QVERIFY2(button->isEnabled(), qPrintable(text));
  button->click();
}

// Answers a question of the program: its text is `question` and its default Нет.
Act Answer(const QString& question, bool yes) {
  return [question, yes](QDialog* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    QVERIFY(box != nullptr);
    QCOMPARE(box->text(), question);
    QCOMPARE(box->defaultButton()->text(), QStringLiteral("Нет"));
    Click(box, yes ? QStringLiteral("Да") : QStringLiteral("Нет"));
  };
}

// Takes note of a warning's text and closes it.
Act Warning(QString* text) {
  return [text](QDialog* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    QVERIFY(box != nullptr);
    QCOMPARE(box->icon(), QMessageBox::Warning);
    *text = box->text();
    box->accept();
  };
}

// In the save dialog: the label typed over what was proposed, the day where one is given, and
// "Сохранить".
Act SaveAs(const QString& label, int day = 0) {
  return [label, day](QDialog* dialog) {
    auto* save = qobject_cast<SaveAssessmentDialog*>(dialog);
    QVERIFY(save != nullptr);
    save->labelField()->selectAll();
    Type(save->labelField(), label);
    if (day > 0) {
      save->dayField()->setValue(day);
    }
    Click(save, QStringLiteral("Сохранить"));
  };
}

// Puts a file that is not a store of assessments at `path`.
bool WriteOtherFile(const QString& path) {
  QFile other(path);
  return other.open(QIODevice::WriteOnly) &&
         other.write(
             "not a store of assessments, and long enough to look like a file of some "
             "kind") > 0;
}

// The time of an assessment, in local time.
QDateTime At(int date, int hour, int minute) {
  return QDateTime(QDate(2026, 12, date), QTime(hour, minute));
}

// A record with findings typed, set on sliders and not measured on both scales, both grids
// chosen, age, condition, the operated group and a diagnosis; the points by hand:
// APACHE III pulse typed 39.9 (8), mean pressure not measured (0), temperature typed 38.5 (2),
// creatinine typed 1.7 mg/dl, shown 150.3 µmol/l (7), sodium slider 100 = 170.0 (4), acid-base pH
// 7,20 - 7,24 x pCO2 40 - 44 (3), neurological decerebrate / no speech (29), over 84 (24), AIDS
// (23), and its PaO2, left at its start, MOD's 70 offered (2): 102, carotid endarterectomy weight
// 178: 181.56. MOD: PaO2 typed 70 over FiO2 slider 50 %, P/F
// 140 (3); creatinine typed 180 (1); bilirubin not measured (0); pulse 120 x CVP 12 / MAP 65 on
// sliders, PAR 22.2 (3); platelets typed 60 (2); Glasgow 3 + 4 + 6 = 13 (1): 10.
PatientRecord Mixed() {
  PatientRecord record = StartPatientRecord();
  const auto apache = [&record](VariableId id) -> Finding& {
    return record.apache.physiology[static_cast<std::size_t>(VariableIndex(id))];
  };
  const auto typed = [](auto id, double value) {
    return Finding{FindingSource::Typed, NearestPosition(id, value), value};
  };
  apache(VariableId::HeartRate) = typed(VariableId::HeartRate, 39.9);
  apache(VariableId::MeanArterialPressure).source = FindingSource::NotMeasured;
  apache(VariableId::Temperature) = typed(VariableId::Temperature, 38.5);
  apache(VariableId::Creatinine) = typed(VariableId::Creatinine, 1.7);  // mg/dl, its band
  apache(VariableId::Sodium) = {FindingSource::Slider, 100, 0};
  record.apache.acidBaseCell = 2 * 9 + 4;
  record.apache.neuroCell = 3 * 4 + 2;
  record.apache.ageBand = 6;
  record.apache.chronicCondition = 0;
  record.apache.group = PatientGroup::Operated;
  record.apache.diagnosis = 6;
  const auto mod = [&record](ModInput input) -> Finding& {
    return record.mod.values[static_cast<std::size_t>(input)];
  };
  mod(ModInput::PaO2) = typed(ModInput::PaO2, 70);
  mod(ModInput::FiO2) = {FindingSource::Slider, 50, 0};
  mod(ModInput::Creatinine) = typed(ModInput::Creatinine, 180);
  mod(ModInput::Bilirubin) = {FindingSource::NotMeasured, mod(ModInput::Bilirubin).position, 0};
  mod(ModInput::HeartRate) = {FindingSource::Slider, 120, 0};
  mod(ModInput::CentralVenousPressure) = {FindingSource::Slider, 12, 0};
  mod(ModInput::MeanArterialPressure) = {FindingSource::Slider, 65, 0};
  mod(ModInput::Platelets) = typed(ModInput::Platelets, 60);
  record.mod.eyeOpening = 3;
  record.mod.verbalResponse = 4;
  record.mod.motorResponse = 6;
  return record;
}

// A record whose totals are `apache` points of a typed pulse (39.9: 8, 40: 5, 69: 0) and the
// MOD points of a typed creatinine (180: 1, 80: 0) and platelets (60: 2, 250: 0). The other
// forms' findings of the same measurements are said not measured, so that no form is offered
// another's value: each scale scores its own findings alone.
PatientRecord Totals(double pulse, double creatinine, double platelets) {
  PatientRecord record = StartPatientRecord();
  record.apache.physiology[static_cast<std::size_t>(VariableIndex(VariableId::Creatinine))].source =
      FindingSource::NotMeasured;
  record.mod.values[static_cast<std::size_t>(ModInput::HeartRate)].source =
      FindingSource::NotMeasured;
  for (const SofaInput input : {SofaInput::Creatinine, SofaInput::Platelets}) {
    record.sofa.values[static_cast<std::size_t>(input)].source = FindingSource::NotMeasured;
  }
  record.apache.physiology[0] = {FindingSource::Typed,
                                 NearestPosition(VariableId::HeartRate, pulse), pulse};
  record.mod.values[static_cast<std::size_t>(ModInput::Creatinine)] = {
      FindingSource::Typed, NearestPosition(ModInput::Creatinine, creatinine), creatinine};
  record.mod.values[static_cast<std::size_t>(ModInput::Platelets)] = {
      FindingSource::Typed, NearestPosition(ModInput::Platelets, platelets), platelets};
  return record;
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The texts of a table's cells, row by row, columns joined by " | ".
QStringList Rows(const QAbstractItemModel* model) {
  QStringList rows;
  for (int row = 0; row < model->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column) {
      cells << model->index(row, column).data().toString();
    }
    rows << cells.join(QStringLiteral(" | "));
  }
  return rows;
}

QList<QPointF> Points(const QChartView* plot, int series) {
  return static_cast<QLineSeries*>(plot->chart()->series().at(series))->points();
}

}  // namespace

Q_DECLARE_METATYPE(triagon::PatientRecord)

class AssessmentsTest : public triagon::testing::AppFixture {
  Q_OBJECT

  QAction* command(int id) const { return frame()->commands().action(id); }
  void press(int command) { this->command(command)->trigger(); }
  QString status() const { return frame()->statusBar()->currentMessage(); }

  // A store of the test's own on the program's file, to put assessments in and read them back.
  std::unique_ptr<AssessmentStore> openStore() const {
    auto store = std::make_unique<AssessmentStore>();
    DatabaseTarget target;
    target.file = storeFile();
    return store->open(target).ok() ? std::move(store) : nullptr;
  }

  // Runs `act` on the patients window that Ctrl+O opens, then closes it where it is still
  // open; `more` answers the windows the act brings up.
  void InPatientsWindow(const std::function<void(PatientsWindow*)>& act,
                        const QList<Act>& more = {}) {
    QList<Act> acts{[&act](QDialog* dialog) {
      auto* window = qobject_cast<PatientsWindow*>(dialog);
      QVERIFY(window != nullptr);
      act(window);
      if (window->isVisible()) {
        window->reject();
      }
    }};
    const ModalsRun run = WithModals([this] { press(res::ID_PATIENTS); }, acts + more);
    QCOMPARE(run.acted, 1 + more.size());
    QVERIFY(run.closedInTime);
    QVERIFY2(run.unexpected.isEmpty(), qPrintable(run.unexpected.join('|')));
  }

 private slots:
  void init() {
    triagon::testing::FailOnWarnings();
    QVERIFY(StartApp());
    QVERIFY(QTest::qWaitForWindowActive(frame()));
    frame()->setClock([] { return At(15, 8, 30).addSecs(42); });
  }
  void cleanup() { StopApp(); }

  // The start opens no store; the first command that needs it makes the file.
  void storeOpenedWhenFirstNeeded() {
    QVERIFY(!QFileInfo::exists(storeFile()));
    const ModalsRun run = WithModals([this] { press(res::ID_SAVE_ASSESSMENT); },
                                     {[](QDialog* dialog) { dialog->reject(); }});
    QCOMPARE(run.acted, 1);
    QVERIFY(QFileInfo::exists(storeFile()));
  }

  // The dialog proposes now to the minute and the day after the patient's last; the label on
  // screen once saved; a typed label moves the day until the day is set by hand.
  void saveProposesNowAndTheNextDay() {
    form()->slider(VariableId::Sodium)->setValue(100);  // Na 170.0: 4 points
    ModalsRun run = WithModals(
        [this] { QTest::keyClick(frame(), Qt::Key_S, Qt::ControlModifier); }, {[](QDialog* dialog) {
          auto* save = qobject_cast<SaveAssessmentDialog*>(dialog);
          QVERIFY(save != nullptr);
          QCOMPARE(save->windowTitle(), QStringLiteral("Сохранить оценку"));
          QVERIFY(save->labelField()->text().isEmpty());
          QCOMPARE(save->dayField()->value(), 1);
          QCOMPARE(save->timeField()->text(), QStringLiteral("15.12.2026 08:30"));
          QCOMPARE(QApplication::focusWidget(), save->labelField());
          Type(save->labelField(), QStringLiteral("Койка 5"));
          QCOMPARE(save->dayField()->value(), 1);
          QTest::keyClick(save->labelField(), Qt::Key_Return);  // "Сохранить" is the default
        }});
    QCOMPARE(run.acted, 1);
    QVERIFY2(run.unexpected.isEmpty(), qPrintable(run.unexpected.join('|')));
    QCOMPARE(status(), QStringLiteral("Оценка сохранена: «Койка 5», день 1"));

    frame()->setClock([] { return At(16, 9, 5); });
    QVERIFY(triagon::testing::ActivateAfterDialog(frame()));
    run = WithModals([this] { QTest::keyClick(frame(), Qt::Key_S, Qt::ControlModifier); },
                     {[](QDialog* dialog) {
                       auto* save = qobject_cast<SaveAssessmentDialog*>(dialog);
                       QVERIFY(save != nullptr);
                       QCOMPARE(save->labelField()->text(), QStringLiteral("Койка 5"));
                       QCOMPARE(save->dayField()->value(), 2);
                       QCOMPARE(save->timeField()->text(), QStringLiteral("16.12.2026 09:05"));
                       save->labelField()->setText(QStringLiteral("Койка 6"));
                       QCOMPARE(save->dayField()->value(), 1);
                       save->labelField()->setText(QStringLiteral(" Койка 5 "));
                       QCOMPARE(save->dayField()->value(), 2);
                       save->dayField()->setValue(7);
                       save->labelField()->setText(QStringLiteral("Койка 6"));
                       QCOMPARE(save->dayField()->value(), 7);
                       QTest::keyClick(save, Qt::Key_Escape);
                     }});
    QCOMPARE(run.acted, 1);

    // Stored: one assessment, at the minute proposed, with its totals.
    const auto store = openStore();
    QVERIFY(store != nullptr);
    const auto course = store->course(QStringLiteral("Койка 5"));
    QVERIFY(course.ok());
    QCOMPARE(course.value.size(), 1);
    QCOMPARE(course.value[0].day, 1);
    QCOMPARE(course.value[0].takenAt, At(15, 8, 30));
    QCOMPARE(course.value[0].totals[0].total, 4.0);
    QCOMPARE(course.value[0].totals[1].total, 0.0);
    QCOMPARE(store->patients().value.size(), 1);
  }

  // A label the store would refuse is said under the field and nothing is saved.
  void saveRefusesAnEmptyLabel_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty") << ""
                           << "Укажите метку пациента: номер койки или истории болезни";
    QTest::newRow("blanks") << "   "
                            << "Укажите метку пациента: номер койки или истории болезни";
    QTest::newRow("65 characters")
        << QString(65, QLatin1Char('7')) << "Метка пациента длиннее 64 знаков";
  }
  void saveRefusesAnEmptyLabel() {
    QFETCH(QString, label);
    QFETCH(QString, reason);
    const ModalsRun run =
        WithModals([this] { press(res::ID_SAVE_ASSESSMENT); }, {[&](QDialog* dialog) {
                     auto* save = qobject_cast<SaveAssessmentDialog*>(dialog);
                     QVERIFY(save != nullptr);
                     QVERIFY(!save->refusal()->isVisible());
                     save->labelField()->setText(label);
                     Click(save, QStringLiteral("Сохранить"));
                     QVERIFY(save->isVisible());
                     QVERIFY(save->refusal()->isVisible());
                     QCOMPARE(save->refusal()->text(), reason);
                     QCOMPARE(QApplication::focusWidget(), save->labelField());
                     Click(save, QStringLiteral("Отмена"));
                   }});
    QCOMPARE(run.acted, 1);
    QVERIFY2(run.unexpected.isEmpty(), qPrintable(run.unexpected.join('|')));
    QVERIFY(status().isEmpty());
    const auto store = openStore();
    QVERIFY(store != nullptr);
    QVERIFY(store->patients().value.isEmpty());
  }

  // The same patient and day again asks first, naming when the stored one was taken: Нет, the
  // default, keeps it and goes back to the dialog; Да replaces it.
  void replaceAsks_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("Нет keeps") << false;
    QTest::newRow("Да replaces") << true;
  }
  void replaceAsks() {
    QFETCH(bool, yes);
    form()->slider(VariableId::Sodium)->setValue(100);  // 4 points
    ModalsRun run =
        WithModals([this] { press(res::ID_SAVE_ASSESSMENT); }, {SaveAs(QStringLiteral("Койка 5"))});
    QCOMPARE(run.acted, 1);
    form()->slider(VariableId::HeartRate)->setValue(100);  // pulse 170: 17 more, 21
    QCOMPARE(total(), QStringLiteral("21"));
    frame()->setClock([] { return At(15, 20, 0); });
    QList<Act> acts{SaveAs(QStringLiteral("Койка 5"), 1),
                    Answer(QStringLiteral("Оценка пациента «Койка 5» за день 1 уже сохранена "
                                          "(15.12.2026 08:30). Заменить её?"),
                           yes)};
    if (!yes) {
      // Back to the dialog as it was left.
      acts << [](QDialog* dialog) {
        auto* save = qobject_cast<SaveAssessmentDialog*>(dialog);
        QVERIFY(save != nullptr);
        QCOMPARE(save->labelField()->text(), QStringLiteral("Койка 5"));
        QCOMPARE(save->dayField()->value(), 1);
        Click(save, QStringLiteral("Отмена"));
      };
    }
    run = WithModals([this] { press(res::ID_SAVE_ASSESSMENT); }, acts);
    QCOMPARE(run.acted, acts.size());
    QVERIFY2(run.unexpected.isEmpty(), qPrintable(run.unexpected.join('|')));

    const auto store = openStore();
    QVERIFY(store != nullptr);
    const auto course = store->course(QStringLiteral("Койка 5"));
    QCOMPARE(course.value.size(), 1);
    QCOMPARE(course.value[0].totals[0].total, yes ? 21.0 : 4.0);
    QCOMPARE(course.value[0].takenAt, yes ? At(15, 20, 0) : At(15, 8, 30));
  }

  // Saved and opened again, the forms show exactly what was saved: typed values as typed,
  // slider values, findings not measured, both grids, the lists and both totals; the result
  // bar the total. A new patient after the save asks nothing: nothing is lost.
  void openShowsExactlyWhatWasSaved() {
    frame()->selectScale(ScaleIndexOf(res::ID_MOD));
    frame()->selectScale(ScaleIndexOf(res::ID_APACHE3));
    frame()->showPatient(Mixed());
    QCOMPARE(total(), QStringLiteral("181.56"));
    ModalsRun run =
        WithModals([this] { press(res::ID_SAVE_ASSESSMENT); }, {SaveAs(QStringLiteral("Койка 9"))});
    QCOMPARE(run.acted, 1);
    run = WithModals([this] { press(res::ID_NEW_PATIENT); }, {});
    QVERIFY2(run.unexpected.isEmpty(), qPrintable(run.unexpected.join('|')));
    QCOMPARE(total(), QStringLiteral("0"));
    QVERIFY(frame()->patient() == StartPatientRecord());

    // Enter in the list of patients opens the day chosen, the last.
    InPatientsWindow([](PatientsWindow* window) {
      QCOMPARE(window->chosenPatient().value_or(QString()), QStringLiteral("Койка 9"));
      QCOMPARE(window->chosenDay().value_or(0), 1);
      QTest::keyClick(window->patientsView(), Qt::Key_Return);
      QVERIFY(!window->isVisible());
    });
    QCOMPARE(status(), QStringLiteral("Открыта оценка: «Койка 9», день 1 (15.12.2026 08:30)"));
    QVERIFY(frame()->patient() == Mixed());

    static constexpr const char* kApacheTexts[kVariableCount][2] = {
        {"39.9 уд./мин.", "+8"}, {"не измерено", "+0"},   {"38.5 oC", "+2"},
        {"18 дых./мин.", "+0"},  {"70 мм рт. ст.", "+2"}, {"50 мм рт. ст.", "+0"},
        {"44.8 %", "+0"},        {"7.3 тыс./мм3", "+0"},  {"150.3 мкмоль/л", "+7"},
        {"2456 мл/сут.", "+0"},  {"7.4 ммоль/л", "+0"},   {"170.0 ммоль/л", "+4"},
        {"74.8 г/л", "+0"},      {"15.4 мкмоль/л", "+0"}, {"4.3 ммоль/л", "+0"},
    };
    for (int i = 0; i < kVariableCount; ++i) {
      QCOMPARE(control<QLineEdit>(res::kValueIds[i])->text(),
               QString::fromUtf8(kApacheTexts[i][0]));
      QCOMPARE(control<QLabel>(res::kPointsIds[i])->text(), QString::fromUtf8(kApacheTexts[i][1]));
    }
    // PaO2, left at its start, shows MOD's 70 as MOD's, in a look of its own and with a note
    // saying so; a value of its own (the pulse) does not.
    const auto* pao2 = control<QLineEdit>(res::kValueIds[VariableIndex(VariableId::PaO2)]);
    QVERIFY(pao2->font().italic());
    QVERIFY(pao2->accessibleDescription().startsWith(
        QStringLiteral("Значение из формы MOD: введите своё значение, чтобы заменить его")));
    QVERIFY(pao2->toolTip().startsWith(QStringLiteral("Значение из формы MOD")));
    const auto* pulse = control<QLineEdit>(res::kValueIds[VariableIndex(VariableId::HeartRate)]);
    QVERIFY(!pulse->font().italic());
    QVERIFY(!pulse->toolTip().contains(QStringLiteral("из формы")));
    QCOMPARE(form()->slider(VariableId::Sodium)->value(), 100);
    QCOMPARE(control<QPushButton>(res::IDC_ACIDBASE)->text(), QStringLiteral("3 балла"));
    QCOMPARE(control<QPushButton>(res::IDC_NEURO)->text(), QStringLiteral("29 баллов"));
    QCOMPARE(control<QComboBox>(res::IDC_AGE)->currentIndex(), 6);
    QCOMPARE(control<QLabel>(res::IDC_AGE_POINTS)->text(), QStringLiteral("+24"));
    QCOMPARE(control<QComboBox>(res::IDC_CHRONIC)->currentIndex(), 0);
    QCOMPARE(control<QLabel>(res::IDC_CHRONIC_POINTS)->text(), QStringLiteral("+23"));
    QVERIFY(control<QRadioButton>(res::IDC_OPERATED)->isChecked());
    QCOMPARE(diagnoses()->currentRow(), 6);
    QCOMPARE(control<QLabel>(res::IDC_DIAGNOSIS_WEIGHT)->text(), QStringLiteral("178%"));
    QCOMPARE(total(), QStringLiteral("181.56"));

    frame()->selectScale(ScaleIndexOf(res::ID_MOD));
    static constexpr const char* kModTexts[kModInputCount] = {
        "70 мм рт. ст.", "50 %",          "180 мкмоль/л",  "не измерено",
        "120 уд./мин.",  "12 мм рт. ст.", "65 мм рт. ст.", "60 тыс./мкл",
    };
    for (int i = 0; i < kModInputCount; ++i) {
      QCOMPARE(modForm()->ui().values[i]->text(), QString::fromUtf8(kModTexts[i]));
    }
    QCOMPARE(modForm()->ui().pfRatio->text(), QStringLiteral("140"));
    QCOMPARE(modForm()->ui().par->text(), QStringLiteral("22.2"));
    QCOMPARE(modForm()->ui().glasgow->text(), QStringLiteral("13"));
    const char* const modPoints[] = {"3", "1", "0", "3", "2", "1"};
    for (int s = 0; s < 6; ++s) {
      QCOMPARE(modForm()->ui().points[s]->text(), QString::fromUtf8(modPoints[s]));
    }
    QCOMPARE(modForm()->glasgowList(0)->currentData().toInt(), 3);
    QCOMPARE(modForm()->glasgowList(1)->currentData().toInt(), 4);
    QCOMPARE(modForm()->glasgowList(2)->currentData().toInt(), 6);
    QCOMPARE(modForm()->ui().total->text(), QStringLiteral("10"));
    QCOMPARE(total(), QStringLiteral("10"));
  }

  // The report of an opened assessment covers both scales as they were stored, also where the
  // MOD form was never shown and where its findings were left at their start; the MOD form is
  // not made for it. A new patient afterwards reports as a fresh start does: APACHE III alone.
  void reportOfAnOpenedAssessmentHoldsBothScales_data() {
    QTest::addColumn<PatientRecord>("record");
    QTest::addColumn<QString>("modSection");
    // Under the outcome line, what it rests on: one day's score read against the stay's.
    const QString modOutcomeSource = QStringLiteral(
        "Опубликованные цифры (Marshall et al., Crit Care Med 1995;23:1638-52) описывают "
        "суммарную оценку за всё пребывание в отделении — сумму худших за пребывание баллов "
        "каждой системы, — а не оценку одного дня. Оценку одного дня по ним читают лишь как "
        "ориентир.\n");
    QTest::newRow("MOD entered")
        << Mixed()
        << QStringLiteral(
               "Шкала: MOD\n"
               "PaO2: 70 мм рт. ст.\n"
               "FiO2: 50 %\n"
               "Креатинин: 180 мкмоль/л (1 балл)\n"
               "Билирубин: не измерено (0 баллов)\n"
               "ЧСС: 120 уд./мин.\n"
               "ЦВД: 12 мм рт. ст.\n"
               "САД: 65 мм рт. ст.\n"
               "Тромбоциты: 60 тыс./мкл (2 балла)\n"
               "PaO2/FiO2: 140 (3 балла)\n"
               "ЧСС x ЦВД / САД: 22.2 (3 балла)\n"
               "Шкала комы Глазго: 13 (1 балл)\n"
               "Итого (MOD): 10\n"
               "Прогноз: 9 - 12 баллов - летальность в РАО 25%, в стационаре 50% - в РАО 10 "
               "дней\n") +
               modOutcomeSource;
    PatientRecord apacheOnly = StartPatientRecord();
    apacheOnly.apache.physiology[0] = {FindingSource::Typed,
                                       NearestPosition(VariableId::HeartRate, 40), 40};
    QTest::newRow("MOD at its start")
        << apacheOnly
        << QStringLiteral(
               "Шкала: MOD\n"
               "PaO2: 95 мм рт. ст. (исходное значение, не введено)\n"
               "FiO2: 21 % (исходное значение, не введено)\n"
               "Креатинин: 80 мкмоль/л (исходное значение, не введено) (0 баллов)\n"
               "Билирубин: 10 мкмоль/л (исходное значение, не введено) (0 баллов)\n"
               "ЧСС: 40 уд./мин. (из формы Apache III)\n"
               "ЦВД: 5 мм рт. ст. (исходное значение, не введено)\n"
               "САД: 85 мм рт. ст. (исходное значение, не введено)\n"
               "Тромбоциты: 250 тыс./мкл (исходное значение, не введено) (0 баллов)\n"
               "PaO2/FiO2: 452 (0 баллов)\n"
               "ЧСС x ЦВД / САД: 2.4 (0 баллов)\n"
               "Шкала комы Глазго: 15 (0 баллов)\n"
               "Итого (MOD): 0\n"
               "Прогноз: 0 баллов - летальность в РАО 0%, в стационаре 0% - в РАО 2 дня\n") +
               modOutcomeSource;
  }
  void reportOfAnOpenedAssessmentHoldsBothScales() {
    QFETCH(PatientRecord, record);
    QFETCH(QString, modSection);
    {
      const auto store = openStore();
      QVERIFY(store != nullptr);
      QCOMPARE(store->save({QStringLiteral("Койка 4"), 1, At(14, 8, 0), record}).outcome,
               SaveResult::Outcome::Saved);
    }
    const auto report = [this] {
      press(res::ID_COPY_REPORT);
      return QGuiApplication::clipboard()->text();
    };
    const auto open = [this] {
      InPatientsWindow([](PatientsWindow* window) { Click(window, QStringLiteral("Открыть")); });
    };
    const auto modPart = [](const QString& text) {
      const qsizetype start = text.indexOf(QStringLiteral("Шкала: MOD\n"));
      // Up to the blank line before the next scale's.
      return text.mid(start, text.indexOf(QStringLiteral("\nШкала: SOFA\n"), start) - start);
    };
    open();
    QVERIFY(frame()->patient() == record);
    QString text = report();
    QVERIFY2(text.contains(QStringLiteral("\nШкала: Apache III\n")), qPrintable(text));
    QCOMPARE(modPart(text), modSection);
    QVERIFY(modForm() == nullptr);

    const ModalsRun run = WithModals([this] { press(res::ID_NEW_PATIENT); }, {});
    QVERIFY2(run.unexpected.isEmpty(), qPrintable(run.unexpected.join('|')));
    text = report();
    QVERIFY2(text.contains(QStringLiteral("\nШкала: Apache III\n")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("MOD")), qPrintable(text));

    // Shown, the form reports the same.
    open();
    frame()->selectScale(ScaleIndexOf(res::ID_MOD));
    QCOMPARE(modPart(report()), modSection);
  }

  // Opening over inputs that are not saved asks first: Нет keeps them and the window.
  void openAsksBeforeInputsAreLost() {
    const auto store = openStore();
    QVERIFY(store != nullptr);
    QCOMPARE(store->save({QStringLiteral("Койка 1"), 1, At(14, 8, 0), Mixed()}).outcome,
             SaveResult::Outcome::Saved);
    form()->slider(VariableId::Glucose)->setValue(14);
    const PatientRecord entered = frame()->patient();
    const QString question =
        QStringLiteral("Открыть сохранённую оценку? Введённые данные будут потеряны.");
    InPatientsWindow(
        [](PatientsWindow* window) {
          Click(window, QStringLiteral("Открыть"));
          QVERIFY(window->isVisible());
        },
        {Answer(question, false)});
    QVERIFY(frame()->patient() == entered);
    InPatientsWindow([](PatientsWindow* window) { Click(window, QStringLiteral("Открыть")); },
                     {Answer(question, true)});
    QVERIFY(frame()->patient() == Mixed());
  }

  // An assessment and a patient are deleted after a question whose default keeps them; the
  // Delete key asks as the buttons do.
  void deleteAnAssessmentAndAPatient() {
    {
      const auto store = openStore();
      QVERIFY(store != nullptr);
      for (const Assessment& assessment : {
               Assessment{QStringLiteral("Койка 1"), 1, At(13, 8, 0), Totals(39.9, 180, 60)},
               Assessment{QStringLiteral("Койка 1"), 2, At(14, 8, 0), Totals(40, 180, 250)},
               Assessment{QStringLiteral("Койка 1"), 3, At(15, 8, 0), Totals(69, 80, 250)},
               Assessment{QStringLiteral("Койка 2"), 1, At(12, 9, 15), Totals(69, 80, 250)},
           }) {
        QCOMPARE(store->save(assessment).outcome, SaveResult::Outcome::Saved);
      }
    }
    const QString dayQuestion = QStringLiteral(
        "Удалить оценку пациента «Койка 1» за день 1 (13.12.2026 08:00)? Удалённую оценку не "
        "вернуть.");
    InPatientsWindow(
        [](PatientsWindow* window) {
          // The most recent first, the last day chosen.
          QCOMPARE(Rows(window->patientsView()->model()),
                   QStringList({"Койка 1 | 3 | 15.12.2026 08:00 | 0 | 0 | 0 | 0",
                                "Койка 2 | 1 | 12.12.2026 09:15 | 0 | 0 | 0 | 0"}));
          QCOMPARE(window->chosenDay().value_or(0), 3);
          window->chooseDay(1);
          Click(window, QStringLiteral("Удалить оценку"));  // Нет
          QCOMPARE(window->courseView()->model()->rowCount(), 3);
          Click(window, QStringLiteral("Удалить оценку"));  // Да
          QCOMPARE(Rows(window->courseView()->model()),
                   QStringList({"2 | 14.12.2026 08:00 | 5 | 5 | 1 | — | 0 | —",
                                "3 | 15.12.2026 08:00 | 0 | 0 | 0 | -1 | 0 | 0"}));
          QCOMPARE(window->chosenDay().value_or(0), 2);
          window->courseView()->setFocus();
          QTest::keyClick(window->courseView(), Qt::Key_Delete);  // Нет
          QCOMPARE(window->courseView()->model()->rowCount(), 2);
          Click(window, QStringLiteral("Удалить пациента"));  // Нет
          QCOMPARE(window->patientsView()->model()->rowCount(), 2);
          window->patientsView()->setFocus();
          QTest::keyClick(window->patientsView(), Qt::Key_Delete);  // Да
          QCOMPARE(Rows(window->patientsView()->model()),
                   QStringList({"Койка 2 | 1 | 12.12.2026 09:15 | 0 | 0 | 0 | 0"}));
          QCOMPARE(window->chosenPatient().value_or(QString()), QStringLiteral("Койка 2"));
        },
        {Answer(dayQuestion, false), Answer(dayQuestion, true),
         Answer(QStringLiteral("Удалить оценку пациента «Койка 1» за день 2 (14.12.2026 08:00)? "
                               "Удалённую оценку не вернуть."),
                false),
         Answer(QStringLiteral("Удалить пациента «Койка 1» и все его оценки (2)? Удалённые "
                               "оценки не вернуть."),
                false),
         Answer(QStringLiteral("Удалить пациента «Койка 1» и все его оценки (2)? Удалённые "
                               "оценки не вернуть."),
                true)});
    const auto store = openStore();
    QVERIFY(store != nullptr);
    const auto patients = store->patients();
    QCOMPARE(patients.value.size(), 1);
    QCOMPARE(patients.value[0].label, QStringLiteral("Койка 2"));
  }

  // Another workstation changes what the window shows: a delete of it deletes nothing, says
  // so, and the window shows what is stored now.
  void deleteOfWhatChangedMeanwhile() {
    {
      const auto store = openStore();
      QVERIFY(store != nullptr);
      QCOMPARE(
          store->save({QStringLiteral("Койка 1"), 1, At(13, 8, 0), Totals(69, 80, 250)}).outcome,
          SaveResult::Outcome::Saved);
    }
    QString dayRefused;
    QString patientRefused;
    InPatientsWindow(
        [this](PatientsWindow* window) {
          QCOMPARE(Rows(window->courseView()->model()),
                   QStringList({"1 | 13.12.2026 08:00 | 0 | 0 | 0 | — | 0 | —"}));
          {
            const auto other = openStore();
            const qint64 shown = other->course(QStringLiteral("Койка 1")).value[0].revision;
            QCOMPARE(other
                         ->save({QStringLiteral("Койка 1"), 1, At(13, 9, 0), Totals(40, 180, 250)},
                                shown)
                         .outcome,
                     SaveResult::Outcome::Saved);
          }
          Click(window, QStringLiteral("Удалить оценку"));  // Да, then the warning
          QCOMPARE(Rows(window->courseView()->model()),
                   QStringList({"1 | 13.12.2026 09:00 | 5 | 5 | 1 | — | 0 | —"}));
          QCOMPARE(openStore()
                       ->save({QStringLiteral("Койка 1"), 2, At(14, 8, 0), Totals(69, 80, 250)})
                       .outcome,
                   SaveResult::Outcome::Saved);
          Click(window, QStringLiteral("Удалить пациента"));  // Да (1), then the warning
          QCOMPARE(window->courseView()->model()->rowCount(), 2);
        },
        {Answer(QStringLiteral("Удалить оценку пациента «Койка 1» за день 1 (13.12.2026 08:00)? "
                               "Удалённую оценку не вернуть."),
                true),
         Warning(&dayRefused),
         Answer(QStringLiteral("Удалить пациента «Койка 1» и все его оценки (1)? Удалённые "
                               "оценки не вернуть."),
                true),
         Warning(&patientRefused)});
    for (const QString& said : {dayRefused, patientRefused}) {
      QVERIFY2(said.contains(QStringLiteral("на другой рабочей станции, ничего не удалено")),
               qPrintable(said));
    }
    QCOMPARE(openStore()->course(QStringLiteral("Койка 1")).value.size(), 2);
  }

  // One patient's course, or everything, goes to a CSV file: a byte order mark, the header
  // line, a line per assessment. A file that cannot be written is said, naming it.
  void exportWritesTheCourse() {
    {
      const auto store = openStore();
      QVERIFY(store != nullptr);
      PatientRecord sodium = StartPatientRecord();
      sodium.apache.physiology[11] = {FindingSource::Slider, 100, 0};  // Na 170.0: 4 points
      QCOMPARE(store->save({QStringLiteral("Койка 5"), 1, At(15, 8, 30), sodium}).outcome,
               SaveResult::Outcome::Saved);
      QCOMPARE(store->save({QStringLiteral("Койка 6"), 2, At(14, 8, 30), Mixed()}).outcome,
               SaveResult::Outcome::Saved);
    }
    QTemporaryDir folder;
    const QString one = folder.filePath(QStringLiteral("one.csv"));
    const QString all = folder.filePath(QStringLiteral("all.csv"));
    const QString absent = folder.filePath(QStringLiteral("absent/x.csv"));
    QString failure;
    QString limited;
    InPatientsWindow(
        [&](PatientsWindow* window) {
          QVERIFY(window->exportCsv(one, QStringLiteral("Койка 5")));
          QVERIFY(window->exportCsv(all, std::nullopt));
          QCOMPARE(window->findChild<QLabel*>(QStringLiteral("note"))->text(),
                   QStringLiteral("Записан файл ") + QDir::toNativeSeparators(all));
          QVERIFY(!window->exportCsv(absent, std::nullopt));
#ifdef Q_OS_UNIX
          // Under a file-size limit smaller than the file, as on a disk that fills: the file
          // written before stays byte for byte, and no part of the new one is left.
          const QByteArray before = ReadAll(all);
          struct rlimit limit {};
          QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
          const struct rlimit small { 512, limit.rlim_max };
          QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
          const bool written = window->exportCsv(all, std::nullopt);
          QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
          QVERIFY(!written);
          QCOMPARE(ReadAll(all), before);
          QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({"all.csv", "one.csv"}));
#endif
        },
        {Warning(&failure), Warning(&limited)});
    QVERIFY2(failure.startsWith(QStringLiteral("Файл %1 не записан: ").arg(absent)),
             qPrintable(failure));
    QVERIFY(!QFileInfo::exists(absent));
    // Clinical findings: read by the user alone.
    for (const QString& written : {one, all}) {
      QCOMPARE(QFile::permissions(written) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
               QFileDevice::Permissions());
    }
#ifdef Q_OS_UNIX
    QCOMPARE(limited, QStringLiteral("Файл %1 не записан: файл дорос до предела размера файлов, "
                                     "заданного программе (512 байт, ulimit -f)")
                          .arg(all));
#endif

    const auto lines = [](const QString& path) {
      QFile file(path);
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray bytes = lines(one);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList rows =
        QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 2);
    QVERIFY2(rows[0].startsWith(QStringLiteral(
                 "Пациент,День,Дата и время,Apache III: Пульс,\"Apache III: Пульс, баллы\",")),
             qPrintable(rows[0]));
    // MOD's total, then SOFA's 24 columns, its total last.
    QVERIFY2(rows[0].contains(QStringLiteral(",MOD,SOFA: PaO2,")), qPrintable(rows[0]));
    QVERIFY2(rows[0].endsWith(QStringLiteral(",SOFA: Итог")), qPrintable(rows[0]));
    QVERIFY2(rows[0].contains(QStringLiteral(",Apache III: Сумма баллов,Apache III,")),
             qPrintable(rows[0]));
    const QStringList cells = rows[1].split(QLatin1Char(','));
    QCOMPARE(cells.size(), 67 + 24);
    QCOMPARE(cells.mid(0, 5),
             QStringList({"Койка 5", "1", "2026-12-15T08:30:00+03:00", "69 уд./мин.", "0"}));
    QCOMPARE(cells.mid(25, 2), QStringList({"170.0 ммоль/л", "4"}));
    QCOMPARE(cells.mid(43, 3), QStringList({"", "4", "4"}));  // no weight; the sum, the total
    QCOMPARE(cells.mid(46, 2), QStringList({"95 мм рт. ст.", "21 %"}));
    QCOMPARE(cells[66], QStringLiteral("0"));     // the MOD total
    QCOMPARE(cells.last(), QStringLiteral("0"));  // the SOFA total

    const QStringList everything =
        QString::fromUtf8(lines(all).mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(everything.size(), 3);
    QCOMPARE(everything[1], rows[1]);
    QVERIFY2(everything[2].startsWith(QStringLiteral("Койка 6,2,2026-12-14T08:30:00+03:00,39.9 "
                                                     "уд./мин.,8,не измерено,0,")),
             qPrintable(everything[2]));
    // The weight 178 %, the points sum 8 + 2 + 7 + 4 + 3 + 29 + 24 + 23 + 2 (the PaO2 MOD
    // offers) = 102, the total 181.56; SOFA's PaO2 is MOD's 70 too.
    QVERIFY2(everything[2].contains(QStringLiteral(",Каротидная эндартерэктомия,178,102,181.56,"
                                                   "70 мм рт. ст.,50 %,180 мкмоль/л,"
                                                   "не измерено,120 уд./мин.,12 мм рт. ст.,"
                                                   "65 мм рт. ст.,60 тыс./мкл,3,4,6,140,22.2,13,"
                                                   "3,1,0,3,2,1,10,70 мм рт. ст.,")),
             qPrintable(everything[2]));
  }

  // The export's file dialog opens in the documents folder, or in the home folder where there
  // is none; never in the folder the program was started from.
  void exportStartsInTheDocumentsFolder_data() {
    QTest::addColumn<bool>("documents");
    QTest::newRow("a documents folder") << true;
    QTest::newRow("none") << false;
  }
  void exportStartsInTheDocumentsFolder() {
    QFETCH(bool, documents);
    {
      const auto store = openStore();
      QVERIFY(store != nullptr);
      QCOMPARE(store->save({QStringLiteral("Койка 5"), 1, At(15, 8, 30), Mixed()}).outcome,
               SaveResult::Outcome::Saved);
    }
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Documents")));
    if (!documents) {
      QVERIFY(QDir(home.path()).rmdir(QStringLiteral("Documents")));
    }
    const QByteArray userHome = qgetenv("HOME");
    const auto homeBack = qScopeGuard([&userHome] { qputenv("HOME", userHome); });
    qputenv("HOME", home.path().toLocal8Bit());
    QString folder;
    InPatientsWindow(
        [](PatientsWindow* window) { Click(window, QStringLiteral("Экспорт всех в CSV...")); },
        {[&folder](QDialog* dialog) {
          auto* files = qobject_cast<QFileDialog*>(dialog);
          QVERIFY(files != nullptr);
          folder = files->directory().absolutePath();
          files->reject();
        }});
    QCOMPARE(folder, documents ? QDir(home.path()).filePath(QStringLiteral("Documents"))
                               : QDir(home.path()).absolutePath());
  }

  // The plot holds each stored day with its totals, APACHE III on the left scale, MOD and SOFA
  // on the right; the course gives the change of MOD where the day before is stored and the
  // rise of SOFA from the first day, a rise of 2 or more marked. The APACHE
  // III points sum stands beside the total weighted by the diagnosis, in the tables and in the
  // tooltip of a day's point: day 1's 8 points x 120 % (Кардиогенный шок) are 9.6.
  void plotHoldsTheDaysAndTotals() {
    PatientRecord weighted = Totals(39.9, 180, 60);
    weighted.apache.diagnosis = 1;
    // SOFA by its platelets: 140 (1 point) on day 2, 40 (3 points) on day 4; a rise of 2 or
    // more from day 1 is marked.
    PatientRecord day2 = Totals(40, 180, 250);
    day2.sofa.values[static_cast<std::size_t>(SofaInput::Platelets)] = {FindingSource::Typed, 140};
    PatientRecord day4 = Totals(69, 80, 250);
    day4.sofa.values[static_cast<std::size_t>(SofaInput::Platelets)] = {FindingSource::Typed, 40};
    {
      const auto store = openStore();
      QVERIFY(store != nullptr);
      for (const Assessment& assessment : {
               Assessment{QStringLiteral("Койка 3"), 1, At(10, 8, 0), weighted},
               Assessment{QStringLiteral("Койка 3"), 2, At(11, 8, 0), day2},
               Assessment{QStringLiteral("Койка 3"), 4, At(13, 8, 0), day4},
               Assessment{QStringLiteral("Койка 4"), 1, At(9, 8, 0), Totals(40, 80, 60)},
           }) {
        QCOMPARE(store->save(assessment).outcome, SaveResult::Outcome::Saved);
      }
    }
    InPatientsWindow([](PatientsWindow* window) {
      QVERIFY(triagon::testing::WaitForActivation(window));
      QCOMPARE(QApplication::focusWidget(), window->patientsView());
      QCOMPARE(window->chosenPatient().value_or(QString()), QStringLiteral("Койка 3"));
      QCOMPARE(Rows(window->patientsView()->model()),
               QStringList({"Койка 3 | 4 | 13.12.2026 08:00 | 0 | 0 | 0 | 3",
                            "Койка 4 | 1 | 09.12.2026 08:00 | 5 | 5 | 2 | 0"}));
      QCOMPARE(Rows(window->courseView()->model()),
               QStringList({"1 | 10.12.2026 08:00 | 8 | 9.6 | 3 | — | 0 | —",
                            "2 | 11.12.2026 08:00 | 5 | 5 | 1 | -2 | 1 | +1",
                            "4 | 13.12.2026 08:00 | 0 | 0 | 0 | — | 3 | +3 ▲"}));
      // The marked rise says what its mark means, and stands out.
      const QModelIndex marked = window->courseView()->model()->index(2, 7);
      QCOMPARE(marked.data(Qt::ToolTipRole).toString(),
               QStringLiteral("+3 от первого дня: подъём на 2 балла и более, органная "
                              "дисфункция (Sepsis-3)"));
      QVERIFY(marked.data(Qt::FontRole).value<QFont>().bold());
      QVERIFY(!window->courseView()->model()->index(1, 7).data(Qt::FontRole).isValid());
      // The stay's figures, by hand. MOD: renal 1 (creatinine 180, days 1 and 2) and
      // haematological 2 (platelets 60, day 1) are the worst, aggregate 3, day 1's score 3, so
      // delta 0; aggregate 3 reads the row of 1 to 4. SOFA: 0, 1, 3: maximum 3, delta +3, and
      // day 4 has risen by 2 or more.
      QCOMPARE(window->stayFigures()->text(),
               QStringLiteral("MOD за пребывание: агрегат 3 (сумма худших баллов каждой системы), "
                              "дельта 0; по агрегату: 1 - 4 балла - летальность в РАО 1-2%, в "
                              "стационаре 7% - в РАО 3 дня\n"
                              "SOFA за пребывание: максимум 3, дельта +3 (максимум минус первый "
                              "день); подъём на 2 балла и более от первого дня (органная "
                              "дисфункция): день 4"));
      const QAbstractItemModel* course = window->courseView()->model();
      QCOMPARE(course->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Сумма"));
      QCOMPARE(course->headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString(),
               QStringLiteral("Сумма баллов APACHE III, без веса диагноза"));
      QCOMPARE(course->headerData(3, Qt::Horizontal, Qt::ToolTipRole).toString(),
               QStringLiteral("Итог APACHE III: сумма баллов × вес диагноза"));
      const auto* plot = qobject_cast<QChartView*>(window->plot());
      QVERIFY(plot != nullptr);
      QCOMPARE(plot->accessibleName(), QStringLiteral("График итогов по дням"));
      QCOMPARE(plot->chart()->series().size(), 3);
      QCOMPARE(plot->chart()->series()[0]->name(), QStringLiteral("APACHE III"));
      QCOMPARE(plot->chart()->series()[1]->name(), QStringLiteral("MOD"));
      QCOMPARE(plot->chart()->series()[2]->name(), QStringLiteral("SOFA"));
      QCOMPARE(Points(plot, 0), QList<QPointF>({{1, static_cast<double>(9.6f)}, {2, 5}, {4, 0}}));
      QCOMPARE(Points(plot, 1), QList<QPointF>({{1, 3}, {2, 1}, {4, 0}}));
      QCOMPARE(Points(plot, 2), QList<QPointF>({{1, 0}, {2, 1}, {4, 3}}));
      // Over either line, the tooltip of the nearest day.
      auto* apacheLine = qobject_cast<QXYSeries*>(plot->chart()->series()[0]);
      emit apacheLine->hovered(QPointF(1.2, 9), true);
      QCOMPARE(QToolTip::text(),
               QStringLiteral("День 1: APACHE III 9.6 (сумма баллов 8), MOD 3, SOFA 0"));
      auto* modLine = qobject_cast<QXYSeries*>(plot->chart()->series()[1]);
      emit modLine->hovered(QPointF(3.7, 0.5), true);
      QCOMPARE(QToolTip::text(),
               QStringLiteral("День 4: APACHE III 0 (сумма баллов 0), MOD 0, SOFA 3"));
      // The view's own tooltip event, once the pointer has rested, keeps it.
      const QPoint rested = plot->viewport()->rect().center();
      QHelpEvent help(QEvent::ToolTip, rested, plot->viewport()->mapToGlobal(rested));
      QApplication::sendEvent(plot->viewport(), &help);
      QTest::qWait(600);  // a tooltip told to hide goes after a moment
      QVERIFY(QToolTip::isVisible());
      QCOMPARE(QToolTip::text(),
               QStringLiteral("День 4: APACHE III 0 (сумма баллов 0), MOD 0, SOFA 3"));
      emit modLine->hovered(QPointF(3.7, 0.5), false);
      QTRY_VERIFY(!QToolTip::isVisible());
      const auto* days = qobject_cast<QValueAxis*>(plot->chart()->axes(Qt::Horizontal).at(0));
      QCOMPARE(days->min(), 1.0);
      QCOMPARE(days->max(), 4.0);

      window->choosePatient(QStringLiteral("Койка 4"));
      QCOMPARE(Points(plot, 0), QList<QPointF>({{1, 5}}));
      QCOMPARE(Points(plot, 1), QList<QPointF>({{1, 2}}));
    });
  }

  // The label field offers the labels stored without regard to case, ASCII and Cyrillic
  // alike ("ё" after "я", as Unicode numbers them), labels folded alike by their own order.
  void labelsOfferedWithoutRegardToCase() {
    QList<PatientLastDay> stored;
    for (const char* label :
         {"койка 2", "Bed 10", "КОЙКА 1", "bed 2", "Bed 2", "ёж", "Ёж 1", "Я"}) {
      stored.append({QString::fromUtf8(label), 1});
    }
    SaveAssessmentDialog dialog(stored, QString(), At(15, 8, 30), frame());
    const QAbstractItemModel* offered = dialog.labelField()->completer()->model();
    QStringList labels;
    for (int row = 0; row < offered->rowCount(); ++row) {
      labels << offered->index(row, 0).data().toString();
    }
    QCOMPARE(labels,
             QStringList({"Bed 10", "Bed 2", "bed 2", "КОЙКА 1", "койка 2", "Я", "ёж", "Ёж 1"}));
  }

  // The list is read a page at a time: the window opens on the first page, the list's end
  // reads the next, and a patient asked for far down is read on to.
  void patientsReadAPageAtATime() {
    constexpr int kPatients = 230;
    {
      const auto store = openStore();
      QVERIFY(store != nullptr);
      // Patient n taken n minutes after the first: the last saved is listed first.
      for (int n = 1; n <= kPatients; ++n) {
        const Assessment assessment{QStringLiteral("П %1").arg(n), 1, At(1, 8, 0).addSecs(60 * n),
                                    StartPatientRecord()};
        QCOMPARE(store->save(assessment).outcome, SaveResult::Outcome::Saved);
      }
    }
    InPatientsWindow([](PatientsWindow* window) {
      const QAbstractItemModel* list = window->patientsView()->model();
      QCOMPARE(list->rowCount(), 200);
      QCOMPARE(list->index(0, 0).data().toString(), QStringLiteral("П 230"));
      window->patientsView()->setFocus();
      QTest::keyClick(window->patientsView(), Qt::Key_End, Qt::ControlModifier);
      QTRY_COMPARE(list->rowCount(), kPatients);
      QCOMPARE(list->index(kPatients - 1, 0).data().toString(), QStringLiteral("П 1"));
      QVERIFY(window->reload(QStringLiteral("П 230")).isEmpty());
      QCOMPARE(list->rowCount(), 200);
      QVERIFY(window->reload(QStringLiteral("П 2")).isEmpty());
      QCOMPARE(window->chosenPatient().value_or(QString()), QStringLiteral("П 2"));
      QCOMPARE(list->rowCount(), kPatients);
    });
  }

  // Without --database, the database setting names the store; one with a password in it is
  // refused, naming the settings file. (ctest gives the test a settings folder of its own.)
  void databaseSettingNamesTheStore() {
    QVERIFY(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
    QTemporaryDir folder;
    const QString ward = folder.filePath(QStringLiteral("ward.sqlite"));
    QSettings settings;
    const auto removeSettings = qScopeGuard([&settings] {
      settings.clear();
      settings.sync();
      QFile::remove(settings.fileName());
    });
    QCOMPARE(settings.fileName(),
             qEnvironmentVariable("XDG_CONFIG_HOME") +
                 QStringLiteral("/Local AppWizard-Generated Applications/Triagon.conf"));
    settings.setValue(QStringLiteral("database"), ward);
    settings.sync();
    frame()->assessments()->setDatabase(std::nullopt);
    InPatientsWindow([&ward](PatientsWindow* window) {
      QCOMPARE(window->findChild<QLabel*>(QStringLiteral("storeName"))->text(),
               QStringLiteral("База оценок: ") + ward);
    });
    QVERIFY(QFileInfo::exists(ward));

    settings.setValue(QStringLiteral("database"),
                      QStringLiteral("postgresql://nurse:secret@ward-db/triagon"));
    settings.sync();
    frame()->assessments()->setDatabase(std::nullopt);
    QString said;
    const ModalsRun run = WithModals([this] { press(res::ID_PATIENTS); }, {Warning(&said)});
    QCOMPARE(run.acted, 1);
    QCOMPARE(said, QStringLiteral("Настройка database в файле %1 не принята: пароль не "
                                  "указывают в строке подключения: libpq берёт его из ~/.pgpass "
                                  "или PGPASSWORD")
                       .arg(settings.fileName()));
  }

  // A store that cannot be opened is said, naming the file; the program goes on scoring.
  void storeThatCannotBeOpenedIsSaid_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("save") << res::ID_SAVE_ASSESSMENT;
    QTest::newRow("patients") << res::ID_PATIENTS;
  }
  void storeThatCannotBeOpenedIsSaid() {
    QFETCH(int, command);
    QVERIFY(WriteOtherFile(storeFile()));
    form()->slider(VariableId::Glucose)->setValue(14);
    const QString before = total();
    QString said;
    const ModalsRun run = WithModals([&] { press(command); }, {Warning(&said)});
    QCOMPARE(run.acted, 1);
    QCOMPARE(said, QStringLiteral("Не удалось открыть базу оценок %1: файл повреждён или не "
                                  "является базой оценок Triagon; он оставлен как есть")
                       .arg(storeFile()));
    QVERIFY(frame()->isVisible());
    QCOMPARE(total(), before);
  }

  // A server that accepts the connection and never answers: the window goes on answering
  // while it waits, says what it waits for after a moment, and a cancel or the server's
  // connect_timeout ends the wait with a message; the findings stay on the forms.
  void serverThatNeverAnswers_data() {
    QTest::addColumn<bool>("cancel");
    QTest::newRow("cancelled") << true;
    QTest::newRow("connect_timeout") << false;
  }
  void serverThatNeverAnswers() {
    QFETCH(bool, cancel);
    QTcpServer silent;  // the kernel takes the connection; nothing ever answers on it
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    const QString server =
        QStringLiteral("PostgreSQL 127.0.0.1:%1/triagon").arg(silent.serverPort());
    frame()->assessments()->setDatabase(
        QStringLiteral("postgresql://127.0.0.1:%1/triagon?connect_timeout=%2")
            .arg(silent.serverPort())
            .arg(cancel ? 4 : 2));
    form()->slider(VariableId::Glucose)->setValue(14);
    const QString before = total();
    QElapsedTimer clock;
    clock.start();
    WhileWaiting waiting(cancel ? std::function<void(QProgressDialog*)>(
                                      [](QProgressDialog* wait) { Click(wait, "Отмена"); })
                                : nullptr);
    QString said;
    const ModalsRun run = WithModals([this] { press(res::ID_SAVE_ASSESSMENT); }, {Warning(&said)});
    QCOMPARE(run.acted, 1);
    QCOMPARE(waiting.seen().text,
             QStringLiteral("Открывается база оценок %1…\nВведённые данные остаются на формах; "
                            "«Отмена» прекращает ожидание.")
                 .arg(server));
    // The window's loop ran all along: ticks before the wait showed (300 ms of 20 ms ticks)
    // and after.
    QVERIFY2(waiting.seen().ticksAtWait >= 10,
             qPrintable(QString::number(waiting.seen().ticksAtWait)));
    QVERIFY(waiting.seen().ticks > waiting.seen().ticksAtWait);
    const QString opening = QStringLiteral("Не удалось открыть базу оценок %1: ").arg(server);
    if (cancel) {
      QCOMPARE(said, opening + QStringLiteral("ожидание прервано"));
      QVERIFY(clock.elapsed() < 5000);
    } else {
      QVERIFY2(said.startsWith(opening) && said.contains(QStringLiteral("timeout")),
               qPrintable(said));
      QVERIFY(clock.elapsed() < 10000);
    }
    QCOMPARE(total(), before);
    QVERIFY(frame()->isVisible());
  }

  // A real server stopped (SIGSTOP) while an assessment is saved: the wait is cancelled, the
  // message says the save may or may not have been written, the findings stay; once the server
  // goes on, the next save opens the connection again and saves.
  void serverStoppedMidSave() {
#ifdef Q_OS_UNIX
    const QString state = qEnvironmentVariable("TRIAGON_TEST_POSTGRESQL_STATE");
    if (state.isEmpty()) {
      QSKIP("no PostgreSQL server for the test (TRIAGON_TEST_POSTGRESQL_STATE)");
    }
    QFile connection(state + QStringLiteral("/connection"));
    QVERIFY(connection.open(QIODevice::ReadOnly));
    const auto signalServer = [&state](int signal) {
      QVERIFY(triagon::testing::SignalServer(state, signal));
    };
    auto resume = qScopeGuard([&state] { triagon::testing::SignalServer(state, SIGCONT); });
    frame()->assessments()->setDatabase(QString::fromUtf8(connection.readAll().trimmed()));
    const QString label =
        QStringLiteral("Койка %1").arg(QRandomGenerator::global()->bounded(1 << 30));
    ModalsRun run = WithModals([this] { press(res::ID_SAVE_ASSESSMENT); }, {SaveAs(label, 1)});
    QCOMPARE(run.acted, 1);
    QVERIFY2(status().startsWith(QStringLiteral("Оценка сохранена")), qPrintable(status()));

    form()->slider(VariableId::Glucose)->setValue(14);
    const QString before = total();
    {
      // This save's wait alone is cancelled: the next one, on a slow machine, may show its
      // wait too, and is let run.
      WhileWaiting waiting([](QProgressDialog* wait) { Click(wait, "Отмена"); });
      QString said;
      run = WithModals([this] { press(res::ID_SAVE_ASSESSMENT); }, {[&](QDialog* dialog) {
                                                                      signalServer(SIGSTOP);
                                                                      SaveAs(label, 2)(dialog);
                                                                    },
                                                                    Warning(&said)});
      QCOMPARE(run.acted, 2);
      QVERIFY(waiting.seen().ticksAtWait >= 0);
      QVERIFY(waiting.seen().ticks > waiting.seen().ticksAtWait);
      QVERIFY2(said.startsWith(QStringLiteral("Ожидание прервано: неизвестно, успела ли оценка "
                                              "сохраниться в PostgreSQL")),
               qPrintable(said));
    }
    // The first save's word is gone from the status bar.
    QVERIFY2(status().isEmpty(), qPrintable(status()));
    QCOMPARE(total(), before);

    signalServer(SIGCONT);
    run = WithModals([this] { press(res::ID_SAVE_ASSESSMENT); }, {SaveAs(label, 3)});
    QCOMPARE(run.acted, 1);
    QCOMPARE(status(), QStringLiteral("Оценка сохранена: «%1», день 3").arg(label));
#else
    QSKIP("the server is stopped with POSIX signals");
#endif
  }

  // A label is the user's text, never a pattern: "%2" in it stays "%2" in every message that
  // names the patient (saved, replace, open, delete), in both languages.
  void labelsAreNeverPatterns_data() {
    QTest::addColumn<QString>("label");
    for (const char* label : {"Койка %1", "Койка %2", "%L1 и %3", "100%%", "Койка 5 %"}) {
      QTest::newRow(label) << QString::fromUtf8(label);
    }
  }
  void labelsAreNeverPatterns() {
    QFETCH(QString, label);
    ModalsRun run = WithModals([this] { press(res::ID_SAVE_ASSESSMENT); }, {SaveAs(label)});
    QCOMPARE(run.acted, 1);
    QCOMPARE(status(), QStringLiteral("Оценка сохранена: «") + label + QStringLiteral("», день 1"));
    run = WithModals([this] { press(res::ID_SAVE_ASSESSMENT); },
                     {SaveAs(label, 1),
                      Answer(QStringLiteral("Оценка пациента «") + label +
                                 QStringLiteral("» за день 1 уже сохранена (15.12.2026 08:30). "
                                                "Заменить её?"),
                             false),
                      [](QDialog* dialog) { Click(dialog, QStringLiteral("Отмена")); }});
    QCOMPARE(run.acted, 3);
    InPatientsWindow([](PatientsWindow* window) { Click(window, QStringLiteral("Открыть")); });
    QCOMPARE(status(), QStringLiteral("Открыта оценка: «") + label +
                           QStringLiteral("», день 1 (15.12.2026 08:30)"));
    QString asked;
    InPatientsWindow([](PatientsWindow* window) { window->deleteChosenPatient(); },
                     {[&asked](QDialog* dialog) {
                       auto* box = qobject_cast<QMessageBox*>(dialog);
                       QVERIFY(box != nullptr);
                       asked = box->text();
                       Click(box, QStringLiteral("Нет"));
                     }});
    QCOMPARE(asked, QStringLiteral("Удалить пациента «") + label +
                        QStringLiteral("» и все его оценки (1)? Удалённые оценки не вернуть."));

    // In English, the same.
    app().switchLanguage(Language::English);
    InPatientsWindow([](PatientsWindow* window) { window->deleteChosenDay(); },
                     {[&asked](QDialog* dialog) {
                       auto* box = qobject_cast<QMessageBox*>(dialog);
                       QVERIFY(box != nullptr);
                       asked = box->text();
                       box->reject();
                     }});
    QCOMPARE(asked, QStringLiteral("Delete the assessment of patient \u201C") + label +
                        QStringLiteral("\u201D for day 1 (2026-12-15 08:30)? A deleted assessment "
                                       "cannot be restored."));
    app().switchLanguage(Language::Russian);
  }

  // In English the store speaks English: the refusal of a label, shown whole in a dialog that
  // grows for it, and a store that cannot be opened.
  void storeSpeaksTheLanguageShown() {
    app().switchLanguage(Language::English);
    const auto back = qScopeGuard([this] { app().switchLanguage(Language::Russian); });
    QVERIFY(WriteOtherFile(storeFile()));
    QString said;
    ModalsRun run = WithModals([this] { press(res::ID_PATIENTS); }, {Warning(&said)});
    QCOMPARE(run.acted, 1);
    QCOMPARE(said, QStringLiteral("Could not open the assessment database %1: the file is "
                                  "damaged or is not a Triagon assessment database; it has been "
                                  "left as it is")
                       .arg(storeFile()));

    QVERIFY(QFile::remove(storeFile()));
    run = WithModals([this] { press(res::ID_SAVE_ASSESSMENT); }, {[&](QDialog* dialog) {
                       auto* save = qobject_cast<SaveAssessmentDialog*>(dialog);
                       QVERIFY(save != nullptr);
                       save->labelField()->clear();
                       save->accept();
                       QCOMPARE(save->refusal()->text(),
                                QStringLiteral("Enter a patient label: bed number or medical "
                                               "record number"));
                       QCoreApplication::processEvents();
                       // Every line of the reason in the window.
                       QLabel* refusal = save->refusal();
                       QVERIFY(refusal->height() >= refusal->heightForWidth(refusal->width()));
                       QVERIFY(save->rect().contains(
                           QRect(refusal->mapTo(save, QPoint(0, 0)), refusal->size())));
                       save->reject();
                     }});
    QCOMPARE(run.acted, 1);
  }

  // A wait stopped while a connection is under way (which no interrupt reaches) leaves that
  // connection to end on its own: the next piece of work does not wait behind it.
  void workAfterAStoppedConnectionIsNotHeldUp() {
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    const DatabaseTarget target =
        *ParseDatabase(QStringLiteral("postgresql://127.0.0.1:%1/triagon?connect_timeout=3")
                           .arg(silent.serverPort()))
             .target;
    StoreLink link;
    link.setTarget(target);
    {
      WhileWaiting waiting([](QProgressDialog* wait) { Click(wait, "Отмена"); });
      const StoreError opened =
          link.call<StoreError>(frame(), StoreError::Action::Open,
                                [target](AssessmentStore& store) { return store.open(target); });
      QCOMPARE(opened.kind, StoreError::Kind::Cancelled);
      QCOMPARE(opened.action, StoreError::Action::Open);
    }
    WhileWaiting waiting;
    const StoreError next = link.call<StoreError>(frame(), StoreError::Action::Read,
                                                  [](AssessmentStore&) { return StoreError(); });
    QVERIFY(next.ok());
    QCOMPARE(waiting.seen().ticksAtWait, -1);  // answered before the wait would show
  }
};

QTEST_MAIN(AssessmentsTest)
#include "assessments_test.moc"
