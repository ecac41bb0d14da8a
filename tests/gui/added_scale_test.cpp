// A scale added to the program by its two lists alone: a small scale of this test's own, two
// findings of 0 to 4 points each, registered with the model's list of kept scales and put
// after the program's scales in the window's list. With no other change the window gives it
// a toolbar button and its shortcut, the result bar its caption and total, the report its
// section; the store keeps its total and findings and reads them back, a day stored without it
// reads with its part at the start and no total.
#include <QBuffer>
#include <QSlider>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <array>
#include <memory>

#include "forms/form_templates.h"
#include "forms/score_form.h"
#include "model/scale_records.h"
#include "platform/form_view.h"
#include "res/dialog_template.h"
#include "shell/main_window.h"
#include "shell/result_bar.h"
#include "shell/scales.h"
#include "shell/score_app.h"
#include "store/assessment_store.h"
#include "store/database_target.h"
#include "tests/gui/gui_test_support.h"

namespace triagon {
namespace {

constexpr std::string_view kKey = "twofold";
constexpr int kHighest = 4;  // each finding's points, 0 to 4

// The model's entry: the two findings kept as choices under their names, the total their sum.
constexpr std::array<std::string_view, 2> kFindingNames{"first", "second"};

int Value(const PatientRecord& record, std::size_t k) {
  const std::vector<double>* values = record.addedPart(kKey);
  return values != nullptr && values->size() == 2 ? static_cast<int>((*values)[k]) : 0;
}

void Write(const PatientRecord& record, std::span<KeptFinding> kept) {
  for (std::size_t k = 0; k < kept.size(); ++k) {
    kept[k] = {0, Value(record, k), 0};
  }
}

bool Read(std::span<const KeptFinding> kept, PatientRecord& record) {
  std::vector<double>& values = record.addedPart(kKey);
  values.clear();
  bool sound = true;
  for (const KeptFinding& one : kept) {
    sound =
        sound && one.source == 0 && one.value == 0 && one.position >= 0 && one.position <= kHighest;
    values.push_back(one.position);
  }
  return sound;
}

ScaleTotal Score(const PatientRecord& record) {
  const int total = Value(record, 0) + Value(record, 1);
  return {static_cast<double>(total), total};
}

const KeptScaleId kTwofold =
    RegisterKeptScale({KeptScaleId::Apache3, kKey, "Двойная", kFindingNames, &Write, &Read, &Score,
                       2 * kHighest, 2 * kHighest});

// The form: a slider per finding.
constexpr int kFirst = 9101;
constexpr int kSecond = 9102;
constexpr std::array<res::ControlTemplate, 4> kControls{{
    {res::ControlKind::Static, res::kNoControlId, "Первая", 7, 7, 60, 10, res::kNoStyle},
    {res::ControlKind::Slider, kFirst, "", 70, 5, 100, 14, res::kTabStop},
    {res::ControlKind::Static, res::kNoControlId, "Вторая", 7, 27, 60, 10, res::kNoStyle},
    {res::ControlKind::Slider, kSecond, "", 70, 25, 100, 14, res::kTabStop},
}};
constexpr res::DialogTemplate kTemplate{9100, 180, 45, "Arial", 9, res::kChild, "", kControls};

class TwofoldForm : public ScoreForm {
  Q_OBJECT

 public:
  TwofoldForm() : ScoreForm(kTemplate) {
    for (const int id : {kFirst, kSecond}) {
      slider(id)->setRange(0, kHighest);
      connect(slider(id), &QSlider::valueChanged, this, [this] {
        std::vector<double>& values = patient().addedPart(kKey);
        values = {static_cast<double>(slider(kFirst)->value()),
                  static_cast<double>(slider(kSecond)->value())};
        announceTotal(static_cast<float>(Score(patient()).total));
      });
    }
  }
  QSlider* slider(int id) const { return form()->control<QSlider>(id); }
  void showPatient() override {
    for (const auto& [id, k] : {std::pair{kFirst, 0}, std::pair{kSecond, 1}}) {
      const QSignalBlocker quiet(slider(id));
      slider(id)->setValue(Value(patient(), static_cast<std::size_t>(k)));
    }
    announceTotal(static_cast<float>(Score(patient()).total));
  }
  ReportSection report() const override {
    ReportSection section;
    section.rows << ReportRow{QStringLiteral("Первая"),
                              QString::number(Value(patient(), 0)),
                              Value(patient(), 0),
                              {}}
                 << ReportRow{QStringLiteral("Вторая"),
                              QString::number(Value(patient(), 1)),
                              Value(patient(), 1),
                              {}};
    section.total = QString::number(total());
    return section;
  }
};

constexpr int kTwofoldCommand = 9110;
constexpr int kTwofoldHelpCommand = 9111;

// The window's list: the program's scales, then this one.
std::vector<ScaleDescription> Scales() {
  std::vector<ScaleDescription> scales(ProgramScales().begin(), ProgramScales().end());
  ScaleDescription twofold = scales.back();
  twofold.name = "Двойная";
  twofold.caption = "Двойная:";
  twofold.outcomeLines = nullptr;
  twofold.outcomeRowOf = nullptr;
  twofold.command = kTwofoldCommand;
  twofold.commandText = "Расчёт по двойной шкале\nДвойная";
  twofold.shortcut = "Ctrl+9";
  twofold.toolbarImage = 0;
  twofold.helpCommand = kTwofoldHelpCommand;
  twofold.helpMenuText = "О двойной шкале";
  twofold.helpCommandText = "Справка о двойной шкале\nО двойной шкале";
  twofold.makeForm = []() -> ScoreForm* { return new TwofoldForm; };
  twofold.formTemplate = []() -> const res::DialogTemplate& { return kTemplate; };
  twofold.recordReport = nullptr;
  twofold.recordTotal = nullptr;
  twofold.kept = kTwofold;
  twofold.column = "Двойная";
  twofold.change = CourseChange::None;
  twofold.markedRise = 0;
  twofold.stayFigures = nullptr;
  scales.push_back(twofold);
  return scales;
}

class AddedScaleTest : public QObject {
  Q_OBJECT

 private:
  std::vector<ScaleDescription> m_scales = Scales();
  std::unique_ptr<QTemporaryDir> m_folder;
  std::unique_ptr<ScoreApp> m_app;

  MainWindow* frame() const { return m_app->mainWindow(); }
  QString total() const {
    return frame()->resultBar()->form()->control(res::IDC_SCORE)->property("text").toString();
  }
  DatabaseTarget target() const {
    DatabaseTarget target;
    target.file = m_folder->filePath(QStringLiteral("store.sqlite"));
    return target;
  }

 private slots:
  void init() {
    testing::KeepSettingsApart();
    m_folder = std::make_unique<QTemporaryDir>();
    m_app = std::make_unique<ScoreApp>(ScaleFormMakers(m_scales), m_scales);
    m_app->setDatabase(target().file);
    QVERIFY(m_app->start());
    QVERIFY(QTest::qWaitForWindowActive(frame()));
  }
  void cleanup() {
    m_app.reset();
    m_folder.reset();
  }

  // Its toolbar button and shortcut show its form; the result bar names it with its total, and
  // its outcome button is greyed, as it has no table; the report has its section.
  void windowTakesItUp() {
    QAction* command = frame()->commands().action(kTwofoldCommand);
    QVERIFY(command != nullptr);
    auto* button = qobject_cast<QToolButton*>(frame()->toolBar()->widgetForAction(command));
    QVERIFY(button != nullptr && button->isVisible());
    QCOMPARE(command->shortcut(), QKeySequence(QStringLiteral("Ctrl+9")));
    QTest::keyClick(frame(), Qt::Key_9, Qt::ControlModifier);
    auto* form = qobject_cast<TwofoldForm*>(frame()->scaleForm(3));
    QVERIFY(form != nullptr && form->isVisible());
    QVERIFY(command->isChecked());

    form->slider(kFirst)->setValue(3);
    form->slider(kSecond)->setValue(2);
    QCOMPARE(
        frame()->resultBar()->form()->control(res::IDC_SCALE_CAPTION)->property("text").toString(),
        QStringLiteral("Двойная:"));
    QCOMPARE(total(), QStringLiteral("5"));  // 3 + 2

    const PatientReport report = frame()->buildReport();
    const auto section = std::find_if(report.sections.begin(), report.sections.end(),
                                      [](const ReportSection& s) { return s.scale == "Двойная"; });
    QVERIFY(section != report.sections.end());
    QCOMPARE(section->rows.size(), 2);
    QCOMPARE(section->rows[0].value, QStringLiteral("3"));
    QCOMPARE(section->total, QStringLiteral("5"));

    // Back on APACHE III by its button, then here again: the form kept its findings.
    QTest::mouseClick(
        frame()->toolBar()->widgetForAction(frame()->commands().action(res::ID_APACHE3)),
        Qt::LeftButton);
    QVERIFY(!form->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(total(), QStringLiteral("5"));
  }

  // The store keeps its total and findings as rows under its key and reads them back; a day
  // kept without it reads with its part at the start and no total.
  void storeKeepsIt() {
    AssessmentStore store;
    QVERIFY(store.open(target()).ok());
    Assessment saved{QStringLiteral("Bed 4"), 1, QDateTime::currentDateTime(),
                     StartPatientRecord()};
    saved.record.addedPart(kKey) = {4, 1};
    QCOMPARE(store.save(saved).outcome, SaveResult::Outcome::Saved);
    saved.day = 2;
    saved.record.addedPart(kKey) = {0, 2};
    QCOMPARE(store.save(saved).outcome, SaveResult::Outcome::Saved);

    const auto loaded = store.load(QStringLiteral("Bed 4"), 1);
    QVERIFY(loaded.ok() && loaded.value.has_value());
    QCOMPARE(*loaded.value->record.addedPart(kKey), (std::vector<double>{4, 1}));

    QSqlQuery rows(QSqlDatabase::database(store.connectionName()));
    QVERIFY(
        rows.exec("SELECT name, position FROM finding WHERE scale = 'twofold' AND day = 1 "
                  "ORDER BY name"));
    QStringList kept;
    while (rows.next()) {
      kept << rows.value(0).toString() + '=' + rows.value(1).toString();
    }
    QCOMPARE(kept, (QStringList{"first=4", "second=1"}));

    // Day 1 as a program without this scale would have kept it.
    QVERIFY(rows.exec("DELETE FROM finding WHERE scale = 'twofold' AND day = 1"));
    QVERIFY(rows.exec("DELETE FROM scale_total WHERE scale = 'twofold' AND day = 1"));
    const auto course = store.course(QStringLiteral("Bed 4"));
    QVERIFY(course.ok());
    QCOMPARE(course.value.size(), 2);
    const auto twofold = static_cast<std::size_t>(kTwofold);
    QVERIFY(!course.value[0].totals[twofold].kept);
    QVERIFY(course.value[0].record.addedPart(kKey) == nullptr);
    QCOMPARE(course.value[0].totals[static_cast<std::size_t>(KeptScaleId::Mod)].kept, true);
    QCOMPARE(course.value[1].totals[twofold], (ScaleTotal{2, 2}));

    const auto patients = store.patients();
    QVERIFY(patients.ok());
    QCOMPARE(patients.value.size(), 1);
    QCOMPARE(patients.value[0].last.totals[twofold], (ScaleTotal{2, 2}));
  }
};

}  // namespace
}  // namespace triagon

QTEST_MAIN(triagon::AddedScaleTest)
#include "added_scale_test.moc"
