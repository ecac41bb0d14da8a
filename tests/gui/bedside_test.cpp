// The bedside commands through the real widgets: a new patient, the points beside each
// finding, the report on the clipboard and on paper, and the grids by keyboard.
#include <sys/resource.h>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QToolTip>

#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <optional>

#include "forms/acid_base_dialog.h"
#include "forms/apache_form.h"
#include "forms/mod_form.h"
#include "forms/neuro_dialog.h"
#include "model/acid_base_table.h"
#include "model/number_text.h"
#include "model/patient_record.h"
#include "model/score_sheet.h"
#include "platform/track_bar.h"
#include "res/resource.h"
#include "shell/interpretation_dialog.h"
#include "shell/main_window.h"
#include "shell/result_bar.h"
#include "shell/score_app.h"
#include "tests/gui/app_fixture.h"
#include "tests/gui/gui_test_support.h"

using namespace triagon;
using triagon::testing::WithModal;

namespace {

// How the question before a new patient is answered.
enum class Answer { NotAsked, Yes, No, Escape, Enter };

// How the user asks to quit.
enum class Exit { AltX, CloseBox, FileExit };

// The modal windows of the program.
enum class Modal {
  About,
  Interpretation,
  AcidBase,
  Neuro,
  NewPatientQuestion,
  ExitQuestion,
  PrintDialog,
  PrintFailure
};

// Holds the size a file of this process may grow to, as a full disk would, for its life.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &m_before);
    m_signal = std::signal(SIGXFSZ, SIG_IGN);  // a write past it fails instead of ending us
    rlimit limit = m_before;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_before);
    std::signal(SIGXFSZ, m_signal);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit m_before{};
  void (*m_signal)(int) = nullptr;
};

// Every file under `path`, hidden ones too, by its path from there.
QStringList FilesUnder(const QString& path) {
  QStringList files;
  QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    files << QDir(path).relativeFilePath(it.next());
  }
  return files;
}

// What a case fills in before asking for a new patient.
enum class Fill { Nothing, CancelledGrids, Everything, OneSlider, OperatedGroup, TypedAge };

// What the user does in a grid dialog before it opens again.
enum class GridUse {
  ChosenByKeys,
  ChosenThenNewPatient,
  MovedThenCancelClicked,
  PressedByKeysThenEsc,
  ClickedAndConfirmed
};

// What an opening of a grid dialog shows: the window, its look, the controls that have the
// focus at opening, after Shift+Tab and after each of three Tabs, the look after Shift+Tab,
// and where the window stands.
struct GridOpening {
  QDialog* window = nullptr;
  QImage look;
  QStringList focusOrder;
  QImage lookAfterBacktab;
  QPoint position;
};

}  // namespace

Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(Fill)
Q_DECLARE_METATYPE(GridUse)
Q_DECLARE_METATYPE(Exit)
Q_DECLARE_METATYPE(Modal)

class BedsideTest : public triagon::testing::AppFixture {
  Q_OBJECT

 private:
  QAction* command(int id) const { return frame()->commands().action(id); }

  // Opens the acid-base dialog from its button and double-clicks the centre of cell k.
  void ChooseAcidBase(int k) {
    const auto run = WithModal(
        [this] { QTest::mouseClick(control(res::IDC_ACIDBASE), Qt::LeftButton); },
        [this, k](QDialog* dialog) {
          const QRect cell =
              form()->acidBaseDialog().form()->control(res::IDC_CELL_FIRST + k)->geometry();
          QTest::mouseDClick(dialog->windowHandle(), Qt::LeftButton, {}, cell.center());
        });
    QVERIFY(run.seen && run.closedInTime);
  }

  // Opens a grid dialog from its button and closes it with Esc.
  void CancelGrid(int button) {
    const auto run =
        WithModal([this, button] { QTest::mouseClick(control(button), Qt::LeftButton); },
                  [](QDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    QVERIFY(run.seen && run.closedInTime);
  }

  // Opens the neurological dialog, presses cell `id` and confirms.
  void ChooseNeuro(int id) {
    const auto run = WithModal(
        [this] { QTest::mouseClick(control(res::IDC_NEURO), Qt::LeftButton); },
        [this, id](QDialog*) {
          QTest::mouseClick(form()->neuroDialog().form()->control(id), Qt::LeftButton);
          QTest::mouseClick(form()->neuroDialog().form()->control(res::IDOK), Qt::LeftButton);
        });
    QVERIFY(run.seen && run.closedInTime);
  }

  // A patient with every input set: pulse 170 (17), Na 170 (4), acid-base pH 7,20 - 7,24 x
  // pCO2 40 - 44 (3), neurological 29, "> 84 лет" (24), "СПИД" (23), operated, "Каротидная
  // эндартерэктомия" (178).
  void FillEverything() {
    form()->slider(VariableId::HeartRate)->setValue(100);
    form()->slider(VariableId::Sodium)->setValue(100);
    ChooseAcidBase(2 * 9 + 4);
    ChooseNeuro(res::IDC_NEURO_CELL_FIRST + 5 * 3 + 2);
    control<QComboBox>(res::IDC_AGE)->setCurrentIndex(6);
    control<QComboBox>(res::IDC_CHRONIC)->setCurrentIndex(0);
    QTest::mouseClick(control(res::IDC_OPERATED), Qt::LeftButton);
    diagnoses()->setCurrentRow(6);
  }

  void FillCase(Fill fill) {
    switch (fill) {
      case Fill::Nothing:
        break;
      case Fill::CancelledGrids:
        CancelGrid(res::IDC_ACIDBASE);
        CancelGrid(res::IDC_NEURO);
        break;
      case Fill::Everything:
        FillEverything();
        break;
      case Fill::OneSlider:
        form()->slider(VariableId::Glucose)->setValue(14);
        break;
      case Fill::OperatedGroup:
        QTest::mouseClick(control(res::IDC_OPERATED), Qt::LeftButton);
        break;
      case Fill::TypedAge:
        QTest::keyClicks(control<QComboBox>(res::IDC_AGE)->lineEdit(), QStringLiteral("7"));
        break;
    }
    // The shortcut for a new patient goes to the active window.
    QVERIFY(triagon::testing::ActivateAfterDialog(frame()));
  }

  // Presses "Да" in the question before a new patient.
  static void AnswerYes(QDialog* dialog) {
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
      if (button->text() == QStringLiteral("Да")) {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
      }
    }
  }

  // Answers the question before the inputs are dropped, whose buttons are Да and Нет, the
  // default.
  static void Reply(QMessageBox* box, Answer answer) {
    QCOMPARE(box->defaultButton()->text(), QStringLiteral("Нет"));
    QPushButton* yes = nullptr;
    for (QAbstractButton* button : box->buttons()) {
      if (button->text() == QStringLiteral("Да")) {
        yes = qobject_cast<QPushButton*>(button);
      }
    }
    QVERIFY(yes != nullptr);
    switch (answer) {
      case Answer::Yes:
        QTest::mouseClick(yes, Qt::LeftButton);
        break;
      case Answer::No:
        QTest::mouseClick(box->defaultButton(), Qt::LeftButton);
        break;
      case Answer::Escape:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
      case Answer::Enter:
        QTest::keyClick(box, Qt::Key_Return);
        break;
      case Answer::NotAsked:
        box->reject();
        break;
    }
  }

  // Every input as at start, and the grid dialogs hold no choice.
  void VerifyStartState() {
    static constexpr const char* kStartTexts[kVariableCount] = {
        "69 уд./мин.",   "84 мм Hg",      "36.5 oC",      "18 дых./мин.",  "80 мм рт. ст.",
        "50 мм рт. ст.", "44.8 %",        "7.3 тыс./мм3", "70 мкмоль/л",   "2456 мл/сут.",
        "7.4 ммоль/л",   "144.8 ммоль/л", "74.8 г/л",     "15.4 мкмоль/л", "4.3 ммоль/л",
    };
    const ScoreSheet start = StartScoreSheet();
    for (VariableId id : kAllVariables) {
      const int i = VariableIndex(id);
      QCOMPARE(form()->slider(id)->value(), start.sliderPositions[i]);
      QCOMPARE(control<QLineEdit>(res::kValueIds[i])->text(), QString::fromUtf8(kStartTexts[i]));
      QCOMPARE(control<QLabel>(res::kPointsIds[i])->text(), QStringLiteral("+0"));
    }
    for (const int id : {res::IDC_ACIDBASE, res::IDC_NEURO}) {
      QVERIFY(control<QPushButton>(id)->text().isEmpty());
    }
    QCOMPARE(form()->acidBaseDialog().chosen().points, 0);
    QCOMPARE(form()->acidBaseDialog().chosen().cell, -1);
    QCOMPARE(form()->neuroDialog().chosen().points, 0);
    QCOMPARE(form()->neuroDialog().chosen().cell, -1);
    for (const int id : {res::IDC_AGE, res::IDC_CHRONIC}) {
      QCOMPARE(control<QComboBox>(id)->currentIndex(), -1);
      QVERIFY(control<QComboBox>(id)->currentText().isEmpty());
    }
    for (const int id : {res::IDC_AGE_POINTS, res::IDC_CHRONIC_POINTS, res::IDC_DIAGNOSIS_WEIGHT}) {
      QVERIFY(control<QLabel>(id)->text().isEmpty());
    }
    QVERIFY(control<QRadioButton>(res::IDC_NONOPERATED)->isChecked());
    QVERIFY(!control<QRadioButton>(res::IDC_OPERATED)->isChecked());
    QCOMPARE(diagnoses()->count(), 55);
    QVERIFY(diagnoses()->selectedItems().isEmpty());
    QCOMPARE(total(), QStringLiteral("0"));
    QVERIFY(form()->isAtStart());
    // Reopened, the neurological dialog shows no button pressed in, and confirming it
    // without a choice stores none.
    const auto run =
        WithModal([this] { QTest::mouseClick(control(res::IDC_NEURO), Qt::LeftButton); },
                  [](QDialog* dialog) {
                    for (const auto* cell : dialog->findChildren<QPushButton*>()) {
                      QVERIFY(!cell->isChecked());
                    }
                    QTest::keyClick(dialog, Qt::Key_Escape);
                  });
    QVERIFY(run.seen && run.closedInTime);
  }

 private slots:
  void init() {
    QVERIFY(StartApp());
    QVERIFY(QTest::qWaitForWindowActive(frame()));
  }
  void cleanup() { StopApp(); }

  void newPatient_data() {
    QTest::addColumn<Fill>("fill");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("unchanged form") << Fill::Nothing << Answer::NotAsked;
    QTest::newRow("grids opened and cancelled") << Fill::CancelledGrids << Answer::NotAsked;
    QTest::newRow("everything, Yes") << Fill::Everything << Answer::Yes;
    QTest::newRow("everything, No") << Fill::Everything << Answer::No;
    QTest::newRow("everything, Esc") << Fill::Everything << Answer::Escape;
    QTest::newRow("one slider, Enter takes the default No") << Fill::OneSlider << Answer::Enter;
    QTest::newRow("operated group, Yes") << Fill::OperatedGroup << Answer::Yes;
    QTest::newRow("typed age, Yes") << Fill::TypedAge << Answer::Yes;
  }
  void newPatient() {
    QFETCH(Fill, fill);
    QFETCH(Answer, answer);
    FillCase(fill);
    const QString before = total();
    const PatientRecord recordBefore = frame()->patient();
    bool asked = false;
    const auto run = WithModal(
        [this] { QTest::keyClick(frame(), Qt::Key_N, Qt::ControlModifier); },
        [&](QDialog* dialog) {
          asked = true;
          auto* box = qobject_cast<QMessageBox*>(dialog);
          QVERIFY(box != nullptr);
          QCOMPARE(box->text(),
                   QStringLiteral("Начать нового пациента? Введённые данные будут потеряны."));
          Reply(box, answer);
        });
    QVERIFY(run.closedInTime);
    QCOMPARE(asked, answer != Answer::NotAsked);
    if (answer == Answer::No || answer == Answer::Escape || answer == Answer::Enter) {
      QCOMPARE(total(), before);
      QVERIFY(frame()->patient() == recordBefore);
      QVERIFY(!form()->isAtStart());
    } else {
      VerifyStartState();
    }
  }

  // The toolbar's third button is the same command, and after a reset the form works as
  // from the start: a choice in a grid counts again.
  void newPatientFromTheToolbarThenAgain() {
    FillEverything();
    QCOMPARE(total(), QStringLiteral("178"));  // 100 points weighted 178
    WithModal([this] { command(res::ID_NEW_PATIENT)->trigger(); }, AnswerYes);
    VerifyStartState();
    ChooseAcidBase(0);
    QCOMPARE(total(), QStringLiteral("12"));
    QCOMPARE(control<QPushButton>(res::IDC_ACIDBASE)->text(), QStringLiteral("12 баллов"));
  }

  // Exit, the close box and Alt+X ask as a new patient does, in their own words, where an
  // input differs from the start: Да quits; Нет, the default, Esc and Enter keep the window
  // and what it holds.
  void exitAsksWhenAnInputDiffers_data() {
    QTest::addColumn<Fill>("fill");
    QTest::addColumn<Exit>("way");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("unchanged form, Alt+X") << Fill::Nothing << Exit::AltX << Answer::NotAsked;
    QTest::newRow("grids opened and cancelled, close box")
        << Fill::CancelledGrids << Exit::CloseBox << Answer::NotAsked;
    QTest::newRow("everything, Alt+X, Yes") << Fill::Everything << Exit::AltX << Answer::Yes;
    QTest::newRow("everything, close box, No") << Fill::Everything << Exit::CloseBox << Answer::No;
    QTest::newRow("one slider, File > Exit, Esc")
        << Fill::OneSlider << Exit::FileExit << Answer::Escape;
    QTest::newRow("operated group, Alt+X, Enter takes the default No")
        << Fill::OperatedGroup << Exit::AltX << Answer::Enter;
    QTest::newRow("typed age, close box, Yes") << Fill::TypedAge << Exit::CloseBox << Answer::Yes;
  }
  void exitAsksWhenAnInputDiffers() {
    QFETCH(Fill, fill);
    QFETCH(Exit, way);
    QFETCH(Answer, answer);
    FillCase(fill);
    const QString before = total();
    bool asked = false;
    const auto run = WithModal(
        [this, way] {
          switch (way) {
            case Exit::AltX:
              QTest::keyClick(frame(), Qt::Key_X, Qt::AltModifier);
              break;
            case Exit::CloseBox:
              frame()->close();
              break;
            case Exit::FileExit:
              command(res::ID_APP_EXIT)->trigger();
              break;
          }
        },
        [&](QDialog* dialog) {
          asked = true;
          auto* box = qobject_cast<QMessageBox*>(dialog);
          QVERIFY(box != nullptr);
          QCOMPARE(box->text(),
                   QStringLiteral("Выйти из программы? Введённые данные будут потеряны."));
          Reply(box, answer);
        });
    QVERIFY(run.closedInTime);
    QCOMPARE(asked, answer != Answer::NotAsked);
    const bool quits = answer == Answer::Yes || answer == Answer::NotAsked;
    QCOMPARE(frame()->isVisible(), !quits);
    if (!quits) {
      QCOMPARE(total(), before);
      QVERIFY(!form()->isAtStart());
    }
  }

  // Every modal window has a title bar with a close box and no minimise or maximise button;
  // minimised all the same, as openbox does to it and its owner, both come back at once.
  void modalWindowsStayUp_data() {
    QTest::addColumn<Modal>("modal");
    QTest::newRow("About") << Modal::About;
    QTest::newRow("interpretation") << Modal::Interpretation;
    QTest::newRow("acid-base") << Modal::AcidBase;
    QTest::newRow("neurological") << Modal::Neuro;
    QTest::newRow("new patient question") << Modal::NewPatientQuestion;
    QTest::newRow("exit question") << Modal::ExitQuestion;
    QTest::newRow("print dialog") << Modal::PrintDialog;
    QTest::newRow("print failure") << Modal::PrintFailure;
  }
  void modalWindowsStayUp() {
    QFETCH(Modal, modal);
    form()->slider(VariableId::Glucose)->setValue(14);
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("absent/report.pdf")));
    const auto open = [&] {
      switch (modal) {
        case Modal::About:
          command(res::ID_APP_ABOUT)->trigger();
          break;
        case Modal::Interpretation:
          frame()->resultBar()->showOutcomeTable();
          break;
        case Modal::AcidBase:
          form()->acidBaseDialog().exec();
          break;
        case Modal::Neuro:
          form()->neuroDialog().exec();
          break;
        case Modal::NewPatientQuestion:
          command(res::ID_NEW_PATIENT)->trigger();
          break;
        case Modal::ExitQuestion:
          frame()->close();
          break;
        case Modal::PrintDialog:
          command(res::ID_FILE_PRINT)->trigger();
          break;
        case Modal::PrintFailure:
          frame()->printReport(&printer);
          break;
      }
    };
    const auto run = WithModal(open, [this](QDialog* dialog) {
      const Qt::WindowFlags flags = dialog->windowFlags();
      QVERIFY(flags.testFlag(Qt::WindowTitleHint));
      QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
      QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
      QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
      frame()->setWindowState(frame()->windowState() | Qt::WindowMinimized);
      dialog->setWindowState(dialog->windowState() | Qt::WindowMinimized);
      QTRY_VERIFY(!dialog->isMinimized() && !frame()->isMinimized());
      QVERIFY(frame()->isMaximized());
      QVERIFY(dialog->isVisible());
      QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QVERIFY(run.seen && run.closedInTime);
    QVERIFY(frame()->isVisible());
  }

  // Every slider swept over all its positions, with the age band, the condition and the
  // diagnosis changing on the way: the points beside each finding are the model's, and the
  // bar shows their sum weighted as the model weighs it.
  void pointsBesideEveryFinding() {
    const auto shown = [this](int id) -> std::optional<std::int64_t> {
      const QString text = control<QLabel>(id)->text();
      if (text.isEmpty()) {
        return std::nullopt;
      }
      bool ok = false;
      const std::int64_t n = text.startsWith('+') ? text.mid(1).toLongLong(&ok) : -1;
      if (!ok) {
        QTest::qFail(qPrintable("not a number of points: " + text), __FILE__, __LINE__);
      }
      return n;
    };
    int step = 0;
    for (VariableId id : kAllVariables) {
      for (int position = 0; position <= 100; ++position, ++step) {
        form()->slider(id)->setValue(position);
        if (step % 7 == 0) {
          control<QComboBox>(res::IDC_AGE)->setCurrentIndex(step / 7 % 8 - 1);
        }
        if (step % 11 == 0) {
          control<QComboBox>(res::IDC_CHRONIC)->setCurrentIndex(step / 11 % 8 - 1);
        }
        if (step % 13 == 0) {
          diagnoses()->setCurrentRow(step / 13 % diagnoses()->count());
        }
        const ApacheRecord& record = form()->patient().apache;
        const ApacheScore score = ScoreApache(record);
        const ScorePoints& model = score.points;
        std::int64_t sum = 0;
        for (VariableId v : kAllVariables) {
          const auto points = shown(res::kPointsIds[VariableIndex(v)]);
          QVERIFY(points.has_value());
          QCOMPARE(*points, model.physiology[VariableIndex(v)]);
          sum += *points;
        }
        QCOMPARE(shown(res::IDC_AGE_POINTS),
                 record.ageBand >= 0 ? std::optional<std::int64_t>(model.age) : std::nullopt);
        QCOMPARE(shown(res::IDC_CHRONIC_POINTS),
                 record.chronicCondition >= 0 ? std::optional<std::int64_t>(model.chronicHealth)
                                              : std::nullopt);
        sum += shown(res::IDC_AGE_POINTS).value_or(0) + shown(res::IDC_CHRONIC_POINTS).value_or(0);
        std::optional<std::uint32_t> weight;
        if (const QString text = control<QLabel>(res::IDC_DIAGNOSIS_WEIGHT)->text();
            !text.isEmpty()) {
          QVERIFY(text.endsWith('%'));
          weight = text.chopped(1).toUInt();
        }
        QCOMPARE(weight, score.diagnosisWeightPercent);
        QCOMPARE(total(), QString::fromStdString(FormatScore(WeightedTotal(sum, weight))));
      }
    }
    // Screen readers: each points label by its finding and the points in words.
    form()->slider(VariableId::HeartRate)->setValue(100);
    QCOMPARE(
        QAccessible::queryAccessibleInterface(control(res::kPointsIds[0]))->text(QAccessible::Name),
        QStringLiteral("Пульс: 17 баллов"));
    control<QComboBox>(res::IDC_AGE)->setCurrentIndex(-1);
    QCOMPARE(QAccessible::queryAccessibleInterface(control(res::IDC_AGE_POINTS))
                 ->text(QAccessible::Name),
             QStringLiteral("Возраст: не выбрано"));
    diagnoses()->setCurrentRow(1);
    QCOMPARE(QAccessible::queryAccessibleInterface(control(res::IDC_DIAGNOSIS_WEIGHT))
                 ->text(QAccessible::Name),
             QStringLiteral("Вес диагноза: 120%"));
  }
  // The points toggle reaches the MOD form's points column, also when the form is made after
  // the toggle; the total stays.
  void pointsToggleCoversMod() {
    command(res::ID_VIEW_POINTS)->trigger();  // off, before the MOD form exists
    QTest::keyClick(frame(), Qt::Key_2, Qt::ControlModifier);
    auto* mod = qobject_cast<ModForm*>(frame()->scaleForm(ScaleIndexOf(res::ID_MOD)));
    const auto shown = [mod] {
      int visible = 0;
      for (const int id : res::kModPointsIds) {
        visible += mod->form()->control(id)->isVisible();
      }
      return visible + mod->form()->control(res::IDC_MOD_POINTS_HEADING)->isVisible();
    };
    QCOMPARE(shown(), 0);
    QVERIFY(mod->form()->control(res::IDC_MOD_TOTAL)->isVisible());
    command(res::ID_VIEW_POINTS)->trigger();
    QCOMPARE(shown(), 7);
  }

  void viewMenuShowsAndHidesThePoints() {
    QAction* toggle = command(res::ID_VIEW_POINTS);
    QVERIFY(toggle->isCheckable());
    QVERIFY(toggle->isChecked());
    const QList<int> ids{res::kPointsIds[0], res::kPointsIds[14], res::IDC_AGE_POINTS,
                         res::IDC_CHRONIC_POINTS, res::IDC_DIAGNOSIS_WEIGHT};
    for (const int id : ids) {
      QVERIFY(control(id)->isVisible());
    }
    toggle->trigger();
    QVERIFY(!toggle->isChecked());
    for (const int id : ids) {
      QVERIFY(!control(id)->isVisible());
    }
    form()->slider(VariableId::HeartRate)->setValue(100);  // the total goes on without them
    QCOMPARE(total(), QStringLiteral("17"));
    toggle->trigger();
    QVERIFY(toggle->isChecked());
    for (const int id : ids) {
      QVERIFY(control(id)->isVisible());
    }
    QCOMPARE(control<QLabel>(res::kPointsIds[0])->text(), QStringLiteral("+17"));
  }

  // The report of a fixed patient, and of an empty form, on the clipboard as text and as an
  // HTML table.
  void reportOnTheClipboard_data() {
    QTest::addColumn<Fill>("fill");
    QTest::addColumn<QString>("expected");
    const QString physiologyAtStart = QStringLiteral(
        "САД: 84 мм Hg (исходное значение, не введено) (0 баллов)\n"
        "T тела: 36.5 oC (исходное значение, не введено) (0 баллов)\n"
        "ЧД: 18 дых./мин. (исходное значение, не введено) (0 баллов)\n"
        "PaO2: 80 мм рт. ст. (исходное значение, не введено) (0 баллов)\n"
        "AaPO2: 50 мм рт. ст. (исходное значение, не введено) (0 баллов)\n"
        "Гематокрит: 44.8 % (исходное значение, не введено) (0 баллов)\n"
        "Лейкоциты: 7.3 тыс./мм3 (исходное значение, не введено) (0 баллов)\n"
        "Креатинин: 70 мкмоль/л (исходное значение, не введено) (0 баллов)\n"
        "Диурез: 2456 мл/сут. (исходное значение, не введено) (0 баллов)\n"
        "Мочевина: 7.4 ммоль/л (исходное значение, не введено) (0 баллов)\n");
    // Under the outcome line, what it rests on.
    const QString outcomeSource = QStringLiteral(
        "Таблица исходов — собственная таблица программы: ожидаемая летальность и длительность "
        "пребывания в отделении по итогу. Её читают по взвешенному итогу (сумма баллов, "
        "умноженная на вес диагноза), а не по опубликованному уравнению риска APACHE III.\n");
    QTest::newRow("filled")
        << Fill::Everything
        << QStringLiteral(
               "Triagon: отчёт о пациенте\n"
               "Дата и время: 16.12.2026 08:05\n"
               "\n"
               "Шкала: Apache III\n"
               "Пульс: 170 уд./мин. (17 баллов)\n") +
               physiologyAtStart +
               QStringLiteral(
                   "Na: 170.0 ммоль/л (4 балла)\n"
                   "Белок: 74.8 г/л (исходное значение, не введено) (0 баллов)\n"
                   "Билирубин: 15.4 мкмоль/л (исходное значение, не введено) (0 баллов)\n"
                   "Глюкоза: 4.3 ммоль/л (исходное значение, не введено) (0 баллов)\n"
                   "КЩР: pH 7,20 - 7,24, pCO2 40 - 44 (3 балла)\n"
                   "Неврология: Децеребрационная ригидность / нет реакции; "
                   "Бессмысленные слова и звуки (29 баллов)\n"
                   "Возраст: > 84 лет (24 балла)\n"
                   "Хрон. патология: СПИД (23 балла)\n"
                   "Группа: Оперированные больные\n"
                   "Диагноз: Каротидная эндартерэктомия (вес 178%)\n"
                   "Сумма баллов: 100\n"
                   "Итого (Apache III): 178\n"
                   "Прогноз: 120,0 балла - летальность 90,0% - "
                   "продолжительность в РАО 5,9 дня\n") +
               outcomeSource;
    QTest::newRow("empty")
        << Fill::Nothing
        << QStringLiteral(
               "Triagon: отчёт о пациенте\n"
               "Дата и время: 16.12.2026 08:05\n"
               "\n"
               "Шкала: Apache III\n"
               "Пульс: 69 уд./мин. (исходное значение, не введено) (0 баллов)\n") +
               physiologyAtStart +
               QStringLiteral(
                   "Na: 144.8 ммоль/л (исходное значение, не введено) (0 баллов)\n"
                   "Белок: 74.8 г/л (исходное значение, не введено) (0 баллов)\n"
                   "Билирубин: 15.4 мкмоль/л (исходное значение, не введено) (0 баллов)\n"
                   "Глюкоза: 4.3 ммоль/л (исходное значение, не введено) (0 баллов)\n"
                   "КЩР: не выбрано (0 баллов)\n"
                   "Неврология: не выбрано (0 баллов)\n"
                   "Возраст: не выбрано (0 баллов)\n"
                   "Хрон. патология: не выбрано (0 баллов)\n"
                   "Группа: Неоперированные больные\n"
                   "Диагноз: не выбрано\n"
                   "Сумма баллов: 0\n"
                   "Итого (Apache III): 0\n"
                   "Прогноз: 0,0 балла - летальность 1,4% - "
                   "продолжительность в РАО 3,2 дня\n") +
               outcomeSource;
  }
  void reportOnTheClipboard() {
    QFETCH(Fill, fill);
    QFETCH(QString, expected);
    frame()->setClock([] { return QDateTime(QDate(2026, 12, 16), QTime(8, 5, 42)); });
    FillCase(fill);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(frame(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);
    QCOMPARE(data->text(), expected);
    // The HTML table holds the same rows: read back as a document, each row of the text is
    // there with its value and points in the table's cells.
    QVERIFY(data->hasHtml());
    QTextDocument html;
    html.setHtml(data->html());
    const QTextTable* table = nullptr;
    for (QTextFrame* child : html.rootFrame()->childFrames()) {
      table = table != nullptr ? table : qobject_cast<QTextTable*>(child);
    }
    QVERIFY(table != nullptr);
    QCOMPARE(table->columns(), 3);
    QCOMPARE(table->rows(), 1 + 21 + 2);  // heading, the findings, the sum and the total
    const auto cell = [table](int row, int column) {
      const QTextTableCell c = table->cellAt(row, column);
      QTextCursor cursor = c.firstCursorPosition();
      cursor.setPosition(c.lastCursorPosition().position(), QTextCursor::KeepAnchor);
      return cursor.selectedText();
    };
    QCOMPARE(cell(0, 0), QStringLiteral("Показатель"));
    const QStringList lines = expected.split('\n');
    for (int row = 1; row <= 21; ++row) {
      const QString line = lines[3 + row];
      QVERIFY2(line.startsWith(cell(row, 0) + ": " + cell(row, 1)), qPrintable(line));
    }
    QCOMPARE(cell(1, 2), fill == Fill::Everything ? QStringLiteral("17") : QStringLiteral("0"));
    QCOMPARE(cell(23, 2), total());
  }

  // Printed to a PDF file (the choice the print dialog offers), the report reads back with
  // every finding, the total and the outcome.
  void reportPrintedToPdf() {
    frame()->setClock([] { return QDateTime(QDate(2026, 12, 16), QTime(8, 5)); });
    FillEverything();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    frame()->printReport(&printer);
    QCOMPARE(FilesUnder(dir.path()), QStringList{QStringLiteral("report.pdf")});
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY2(pdftotext.waitForFinished(30000), "pdftotext (poppler-utils) did not run");
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    for (const char* expected :
         {"Triagon: отчёт о пациенте", "Дата и время: 16.12.2026 08:05", "Шкала: Apache III",
          "Пульс 170 уд./мин. 17", "Na 170.0 ммоль/л 4", "КЩР pH 7,20 - 7,24, pCO2 40 - 44 3",
          "Возраст > 84 лет 24", "Хрон. патология СПИД 23", "Группа Оперированные больные",
          "Диагноз Каротидная эндартерэктомия вес 178%", "Сумма баллов 100",
          "Итого (Apache III) 178",
          "Прогноз: 120,0 балла - летальность 90,0% - продолжительность в РАО 5,9 дня",
          "Таблица исходов — собственная таблица программы"}) {
      QVERIFY2(text.contains(QString::fromUtf8(expected)),
               qPrintable(expected + QString(" in: ") + text));
    }
  }

  // A report that cannot be written is said to be lost, in a message that names the file and
  // the reason, and leaves no part of it behind: an earlier file of that name stays as it was.
  void failedPrintIsReported_data() {
    QTest::addColumn<bool>("folderMissing");
    QTest::addColumn<bool>("earlierReport");
    QTest::addColumn<QString>("reason");
    // Qt says what it knows in Russian; the system's own reasons come as the system gives them.
    QTest::newRow("folder missing")
        << true << false << QStringLiteral("Файл или каталог не существует");
    // The disk takes part of a write and then none: said so, never taken as a whole file.
    QTest::newRow("disk full") << false << false << QStringLiteral("диск принял лишь часть файла");
    QTest::newRow("disk full, an earlier report of that name")
        << false << true << QStringLiteral("диск принял лишь часть файла");
  }
  void failedPrintIsReported() {
    QFETCH(bool, folderMissing);
    QFETCH(bool, earlierReport);
    QFETCH(QString, reason);
    FillEverything();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(folderMissing ? QStringLiteral("absent/report.pdf")
                                                   : QStringLiteral("report.pdf"));
    const QByteArray earlier("%PDF-1.4 earlier report");
    if (earlierReport) {
      QFile file(pdf);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QCOMPARE(file.write(earlier), earlier.size());
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QString said;
    {
      // Room for a kilobyte: the report takes more.
      FileSizeLimit disk(folderMissing ? RLIM_INFINITY : 1024);
      const auto run = WithModal([&] { frame()->printReport(&printer); },
                                 [&](QDialog* dialog) {
                                   auto* box = qobject_cast<QMessageBox*>(dialog);
                                   QVERIFY(box != nullptr);
                                   said = box->text();
                                   QTest::keyClick(box, Qt::Key_Return);
                                 });
      QVERIFY(run.seen && run.closedInTime);
    }
    QVERIFY2(said.contains(pdf) && said.contains(reason), qPrintable(said));
    if (earlierReport) {
      QCOMPARE(FilesUnder(dir.path()), QStringList{QStringLiteral("report.pdf")});
      QFile file(pdf);
      QVERIFY(file.open(QIODevice::ReadOnly));
      QCOMPARE(file.readAll(), earlier);
    } else {
      QCOMPARE(FilesUnder(dir.path()), QStringList());
    }
  }

  // Moves the keyboard focus by arrow keys from grid cell `from` to `to`.
  static void ArrowsTo(int from, int to, int columns) {
    for (int r = from / columns; r != to / columns; r += r < to / columns ? 1 : -1) {
      QTest::keyClick(QApplication::focusWidget(), r < to / columns ? Qt::Key_Down : Qt::Key_Up);
    }
    for (int c = from % columns; c != to % columns; c += c < to % columns ? 1 : -1) {
      QTest::keyClick(QApplication::focusWidget(), c < to % columns ? Qt::Key_Right : Qt::Key_Left);
    }
  }

  // Every cell of the acid-base grid reached by keys alone and chosen with Enter or Space
  // gives the points a double-click there gives. Each opening starts with the focus on
  // Cancel; Tab goes to the cell chosen last, which is marked.
  void acidBaseByKeys() {
    AcidBaseDialog& dialog = form()->acidBaseDialog();
    for (int k = 0; k < kAcidBaseCells; ++k) {
      const int last = dialog.chosen().cell;
      const auto run = WithModal(
          [this] { QTest::mouseClick(control(res::IDC_ACIDBASE), Qt::LeftButton); },
          [&](QDialog* window) {
            // Under load the window system may activate the dialog a moment after it shows.
            QVERIFY(triagon::testing::WaitForActivation(window));
            QTRY_COMPARE(QApplication::focusWidget(), dialog.form()->control(res::IDCANCEL));
            const auto* marks = window->findChild<QWidget*>(QStringLiteral("cellMarks"));
            QVERIFY(marks != nullptr);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const int start = last < 0 ? 0 : last;
            QCOMPARE(QApplication::focusWidget(),
                     dialog.form()->control(res::IDC_CELL_FIRST + start));
            QCOMPARE(QToolTip::text(), AcidBaseDialog::cellName(start));
            ArrowsTo(start, k, kAcidBaseColumns);
            QCOMPARE(QApplication::focusWidget(), dialog.form()->control(res::IDC_CELL_FIRST + k));
            QTest::keyClick(QApplication::focusWidget(),
                            k % 2 == 0 ? Qt::Key_Return : Qt::Key_Space);
          });
      QVERIFY(run.seen && run.closedInTime);
      QCOMPARE(dialog.chosen().cell, k);
      const std::int16_t byKeys = dialog.chosen().points;
      QCOMPARE(byKeys, GetAcidBasePoints(k));
      QCOMPARE(control<QPushButton>(res::IDC_ACIDBASE)->text().section(' ', 0, 0),
               QString::number(byKeys));
      QCOMPARE(total(), QString::number(byKeys));
      if (k % 9 == 4) {  // and a double-click in the same cell agrees
        ChooseAcidBase(k == 0 ? 1 : 0);
        ChooseAcidBase(k);
        QCOMPARE(dialog.chosen().points, byKeys);
      }
    }
  }

  // Reopened, the grid marks the cell chosen last; Enter on Cancel, where the focus is at
  // opening, still cancels; the cells say their bands and points to screen readers.
  void acidBaseReopenedMarksTheLastChoice() {
    ChooseAcidBase(2 * 9 + 4);
    const auto run =
        WithModal([this] { QTest::mouseClick(control(res::IDC_ACIDBASE), Qt::LeftButton); },
                  [this](QDialog* window) {
                    QVERIFY(triagon::testing::WaitForActivation(window));
                    AcidBaseDialog& dialog = form()->acidBaseDialog();
                    QWidget* cell = dialog.form()->control(res::IDC_CELL_FIRST + 2 * 9 + 4);
                    QCOMPARE(QAccessible::queryAccessibleInterface(cell)->text(QAccessible::Name),
                             QStringLiteral("pH 7,20 - 7,24, pCO2 40 - 44: 3 балла"));
                    QCOMPARE(QAccessible::queryAccessibleInterface(
                                 dialog.form()->control(res::IDC_CELL_FIRST + 4 * 9 + 3))
                                 ->text(QAccessible::Name),
                             QStringLiteral("pH 7,30 - 7,34, pCO2 35 - 39: 0 баллов"));
                    // The mark: the chosen cell's inside is filled in the text colour, another's
                    // not.
                    const QImage image = window->grab().toImage();
                    const auto inside = [&](int k) {
                      const QRect r = dialog.form()->control(res::IDC_CELL_FIRST + k)->geometry();
                      return image.pixelColor(r.topLeft() + QPoint(5, 5));
                    };
                    QCOMPARE(inside(0), QColor(100, 100, 100));
                    QVERIFY(inside(2 * 9 + 4) != QColor(100, 100, 100));
                    QVERIFY(cell->focusPolicy() & Qt::TabFocus);
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                  });
    QVERIFY(run.seen && run.closedInTime);
    QCOMPARE(form()->acidBaseDialog().chosen().points, 3);
    QCOMPARE(form()->acidBaseDialog().chosen().cell, 2 * 9 + 4);
  }

  // The neurological grid: Tab reaches it as one stop, the arrows move over it, Space
  // presses a cell in and Enter confirms.
  void neuroByKeys() {
    const auto run = WithModal(
        [this] { QTest::mouseClick(control(res::IDC_NEURO), Qt::LeftButton); },
        [this](QDialog* window) {
          QVERIFY(triagon::testing::WaitForActivation(window));
          NeuroDialog& dialog = form()->neuroDialog();
          for (int tabs = 0;
               tabs < 3 && !dialog.form()->control(res::IDC_NEURO_CELL_FIRST)->hasFocus(); ++tabs) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
          }
          QVERIFY(dialog.form()->control(res::IDC_NEURO_CELL_FIRST)->hasFocus());
          ArrowsTo(0, 3 * 4 + 2, 4);
          QWidget* cell = dialog.form()->control(res::IDC_NEURO_CELL_FIRST + 5 * 3 + 2);
          QVERIFY(cell->hasFocus());
          QTest::keyClick(cell, Qt::Key_Space);
          QVERIFY(qobject_cast<QPushButton*>(cell)->isChecked());
          QTest::keyClick(QApplication::focusWidget(),
                          Qt::Key_Up);  // focus moves, the choice stays
          QVERIFY(dialog.form()->control(res::IDC_NEURO_CELL_FIRST + 5 * 2 + 2)->hasFocus());
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
    QVERIFY(run.seen && run.closedInTime);
    QCOMPARE(form()->neuroDialog().chosen().points, 29);
    QCOMPARE(total(), QStringLiteral("29"));
  }

  // Opens a grid dialog with `open`, records what it shows and closes it with Esc.
  static void LookAtGrid(const std::function<void()>& open, GridOpening& seen) {
    const auto run = WithModal(open, [&seen](QDialog* window) {
      // Under load the window system may activate the dialog a moment after it shows.
      QVERIFY(triagon::testing::WaitForActivation(window));
      QTRY_VERIFY(window->isAncestorOf(QApplication::focusWidget()));
      seen.window = window;
      seen.position = window->pos();
      seen.look = window->grab().toImage();
      const auto focus = [] {
        const QWidget* w = QApplication::focusWidget();
        return w != nullptr ? w->objectName() : QString();
      };
      seen.focusOrder << focus();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
      seen.focusOrder << focus();
      seen.lookAfterBacktab = window->grab().toImage();
      for (int tab = 0; tab < 3; ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen.focusOrder << focus();
      }
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    QVERIFY(run.seen && run.closedInTime);
  }

  // A grid dialog keeps its window: whatever was done in it, it opens again as a fresh
  // window of a new dialog with the same last choice does: the acid-base cell chosen last
  // marked, the neurological cell confirmed last pressed in, nothing else pressed in, no cell
  // framed, the same focus at opening and the same tab stops,
  // centred over the main window where that now stands.
  void gridReopensAsANewWindow_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<GridUse>("use");
    QTest::newRow("acid-base, a cell chosen by keys")
        << int{res::IDC_ACIDBASE} << GridUse::ChosenByKeys;
    QTest::newRow("acid-base, a cell chosen by keys, then a new patient")
        << int{res::IDC_ACIDBASE} << GridUse::ChosenThenNewPatient;
    QTest::newRow("acid-base, focus moved, then Отмена clicked")
        << int{res::IDC_ACIDBASE} << GridUse::MovedThenCancelClicked;
    QTest::newRow("neurological, a cell pressed in by keys, then Esc")
        << int{res::IDC_NEURO} << GridUse::PressedByKeysThenEsc;
    QTest::newRow("neurological, a cell clicked and confirmed")
        << int{res::IDC_NEURO} << GridUse::ClickedAndConfirmed;
  }
  void gridReopensAsANewWindow() {
    QFETCH(int, button);
    QFETCH(GridUse, use);
    const bool acidBase = button == res::IDC_ACIDBASE;
    platform::TemplateDialog& dialog =
        acidBase ? static_cast<platform::TemplateDialog&>(form()->acidBaseDialog())
                 : form()->neuroDialog();
    if (use == GridUse::ChosenThenNewPatient) {
      ChooseAcidBase(5);  // so that the next opening shows a marked cell
    }
    QPointer<QDialog> first;
    const auto run = WithModal(
        [this, button] { QTest::mouseClick(control(button), Qt::LeftButton); },
        [&](QDialog* window) {
          QVERIFY(triagon::testing::WaitForActivation(window));
          QTRY_VERIFY(window->isAncestorOf(QApplication::focusWidget()));
          first = window;
          const int cellFirst = acidBase ? res::IDC_CELL_FIRST : res::IDC_NEURO_CELL_FIRST;
          if (use == GridUse::ClickedAndConfirmed) {
            QTest::mouseClick(dialog.form()->control(cellFirst + 5 + 1), Qt::LeftButton);
            QTest::mouseClick(dialog.form()->control(res::IDOK), Qt::LeftButton);
            return;
          }
          // Tab reaches the acid-base cell chosen last, or the first cell.
          const int start = acidBase ? std::max(form()->acidBaseDialog().chosen().cell, 0) : 0;
          QWidget* startCell = dialog.form()->control(cellFirst + start);
          for (int tabs = 0; tabs < 3 && !startCell->hasFocus(); ++tabs) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
          }
          QVERIFY(startCell->hasFocus());
          ArrowsTo(start, acidBase ? 2 * 9 + 3 : 2 * 4 + 3, acidBase ? kAcidBaseColumns : 4);
          switch (use) {
            case GridUse::ChosenByKeys:
            case GridUse::ChosenThenNewPatient:
              QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
              break;
            case GridUse::MovedThenCancelClicked:
              QTest::mouseClick(dialog.form()->control(res::IDCANCEL), Qt::LeftButton);
              break;
            default:
              QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
              QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
              break;
          }
        });
    QVERIFY(run.seen && run.closedInTime);
    if (use == GridUse::ChosenThenNewPatient) {
      QVERIFY(form()->acidBaseDialog().chosen().cell >= 0);
      WithModal([this] { command(res::ID_NEW_PATIENT)->trigger(); }, AnswerYes);
      QCOMPARE(form()->acidBaseDialog().chosen().cell, -1);
    }
    frame()->move(frame()->pos() + QPoint(40, 30));

    GridOpening again;
    LookAtGrid([this, button] { QTest::mouseClick(control(button), Qt::LeftButton); }, again);
    QVERIFY(first != nullptr);
    QCOMPARE(again.window, first.data());
    AcidBaseDialog freshAcidBase;
    freshAcidBase.setChosen(form()->acidBaseDialog().chosen().cell);
    NeuroDialog freshNeuro;
    freshNeuro.setChosen(form()->neuroDialog().chosen().cell);
    GridOpening fresh;
    LookAtGrid(
        [&] {
          if (acidBase) {
            freshAcidBase.exec();
          } else {
            freshNeuro.exec();
          }
        },
        fresh);
    QVERIFY(fresh.window != first.data());
    QCOMPARE(again.position, fresh.position);
    QCOMPARE(again.focusOrder, fresh.focusOrder);
    QVERIFY(again.look == fresh.look);
    QVERIFY(again.lookAfterBacktab == fresh.lookAfterBacktab);
  }

  // With the MOD form made, a new patient clears both scales and the report holds both.
  void bothScales() {
    frame()->setClock([] { return QDateTime(QDate(2026, 12, 16), QTime(8, 5)); });
    form()->slider(VariableId::HeartRate)->setValue(100);
    command(res::ID_MOD)->trigger();
    auto* mod = qobject_cast<ModForm*>(frame()->scaleForm(ScaleIndexOf(res::ID_MOD)));
    QVERIFY(mod != nullptr);
    QVERIFY(mod->isAtStart());
    mod->slider(ModInput::Platelets)->setValue(15);  // 4 points
    mod->glasgowList(2)->setCurrentIndex(5);         // motor "1 - нет"
    QVERIFY(!mod->isAtStart());
    const QString modTotal = total();
    command(res::ID_COPY_REPORT)->trigger();
    const QString text = QGuiApplication::clipboard()->text();
    QVERIFY2(text.contains("Итого (Apache III): 17\n"), qPrintable(text));
    QVERIFY2(text.contains("\nШкала: MOD\n"), qPrintable(text));
    QVERIFY2(text.contains("Тромбоциты: 15 тыс./мкл (4 балла)\n"), qPrintable(text));
    QVERIFY2(text.contains("Итого (MOD): " + modTotal + "\n"), qPrintable(text));

    WithModal([this] { command(res::ID_NEW_PATIENT)->trigger(); }, AnswerYes);
    QVERIFY(mod->isAtStart());
    QVERIFY(form()->isAtStart());
    QCOMPARE(total(), QStringLiteral("0"));  // MOD, a healthy patient
    command(res::ID_APACHE3)->trigger();
    QCOMPARE(total(), QStringLiteral("0"));
  }

  // The interpretation dialog marks the line of the band that holds the total in the bar,
  // for the active scale.
  void interpretationMarksTheBand_data() {
    QTest::addColumn<bool>("mod");
    QTest::addColumn<int>("pulse");      // APACHE III: pulse slider position
    QTest::addColumn<int>("age");        // and age band, -1 none
    QTest::addColumn<int>("diagnosis");  // and diagnosis row, -1 none
    QTest::addColumn<int>("platelets");  // MOD: platelets
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("line");
    QTest::newRow("0") << false << 28 << -1 << -1 << 0 << "0" << 0;
    QTest::newRow("17") << false << 100 << -1 << -1 << 0 << "17" << 1;
    QTest::newRow("41 weighted to 49.2") << false << 100 << 6 << 1 << 0 << "49.2" << 4;
    QTest::newRow("41 weighted to 56.58") << false << 100 << 6 << 7 << 0 << "56.58" << 5;
    QTest::newRow("MOD 0") << true << 28 << -1 << -1 << 250 << "0" << 0;
    QTest::newRow("MOD 4") << true << 28 << -1 << -1 << 15 << "4" << 1;
  }
  void interpretationMarksTheBand() {
    QFETCH(bool, mod);
    QFETCH(int, pulse);
    QFETCH(int, age);
    QFETCH(int, diagnosis);
    QFETCH(int, platelets);
    QFETCH(QString, shown);
    QFETCH(int, line);
    form()->slider(VariableId::HeartRate)->setValue(pulse);
    control<QComboBox>(res::IDC_AGE)->setCurrentIndex(age);
    if (diagnosis >= 0) {
      diagnoses()->setCurrentRow(diagnosis);
    }
    if (mod) {
      command(res::ID_MOD)->trigger();
      qobject_cast<ModForm*>(frame()->scaleForm(ScaleIndexOf(res::ID_MOD)))
          ->slider(ModInput::Platelets)
          ->setValue(platelets);
    }
    QCOMPARE(total(), shown);
    ResultBar* bar = frame()->resultBar();
    const auto run = WithModal(
        [bar] { QTest::mouseClick(bar->form()->control(res::IDC_INTERPRETATION), Qt::LeftButton); },
        [&](QDialog* dialog) {
          const QImage image = dialog->grab().toImage();
          for (int n = 0; n < InterpretationDialog::kMaxLines; ++n) {
            QWidget* label = bar->interpretationDialog()->line(n);
            if (!label->isVisible()) {
              continue;
            }
            const bool marked = n == line;
            QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Description),
                     marked ? QStringLiteral("Текущий результат") : QString());
            const QPoint inside = label->mapTo(dialog, QPoint(label->width() - 3, 3));
            QCOMPARE(image.pixelColor(inside), marked ? QColor(84, 255, 0) : QColor(100, 100, 100));
          }
          QTest::keyClick(dialog, Qt::Key_Escape);
        });
    QVERIFY(run.seen && run.closedInTime);
  }
};

QTEST_MAIN(BedsideTest)
#include "bedside_test.moc"
