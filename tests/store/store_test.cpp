// The store of assessments against a real engine: SQLite always, and PostgreSQL where the test
// fixture has started a server (TRIAGON_TEST_POSTGRESQL names the file with its connection
// string). Tests of a file's faults, its mode, migration and of a save killed midway run on
// SQLite only. Run with "--save-loop FILE LABEL", the program saves until it is killed.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <atomic>
#include <barrier>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <thread>

#include "model/patient_record.h"
#include "model/shared_measurements.h"
#include "shell/store_messages.h"
#include "store/assessment_csv.h"
#include "store/assessment_store.h"
#include "store/database_target.h"
#include "tests/store/server_signals.h"

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace triagon;
using triagon::testing::SignalServer;

Q_DECLARE_METATYPE(triagon::PatientRecord)
Q_DECLARE_METATYPE(triagon::DatabaseTarget)

namespace {

QString PostgresqlConnection() {
  QFile file(qEnvironmentVariable("TRIAGON_TEST_POSTGRESQL"));
  if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) {
    return {};
  }
  return QString::fromUtf8(file.readAll()).trimmed();
}

Finding Typed(double value, std::int32_t position = 50) {
  return {FindingSource::Typed, position, value};
}

Finding OnSlider(std::int32_t position) {
  return {FindingSource::Slider, position, 0};
}

constexpr Finding kNotMeasured{FindingSource::NotMeasured, 0, 0};

Finding& At(PatientRecord& record, VariableId id) {
  return record.apache.physiology[static_cast<std::size_t>(VariableIndex(id))];
}

Finding& At(PatientRecord& record, ModInput input) {
  return record.mod.values[static_cast<std::size_t>(input)];
}

SofaFinding& At(PatientRecord& record, SofaInput input) {
  return record.sofa.values[static_cast<std::size_t>(input)];
}

SofaFinding SofaTyped(double value) {
  return {FindingSource::Typed, value};
}

SofaFinding SofaSlider(double value) {
  return {FindingSource::Slider, value};
}

// A day's totals by scale, as the tests' expectations name them.
float ApacheTotal(const CourseDay& day) {
  return static_cast<float>(day.totals[static_cast<std::size_t>(KeptScaleId::Apache3)].total);
}
int ApachePoints(const CourseDay& day) {
  return day.totals[static_cast<std::size_t>(KeptScaleId::Apache3)].points;
}
int ModTotal(const CourseDay& day) {
  return day.totals[static_cast<std::size_t>(KeptScaleId::Mod)].points;
}
int SofaTotal(const CourseDay& day) {
  return day.totals[static_cast<std::size_t>(KeptScaleId::Sofa)].points;
}

// A record every field of which follows from (n, day): a save cut in half could not pass for
// one of these. Typed values lie on their sliders' scales, MOD ones whole.
PatientRecord Generated(int n, int day) {
  PatientRecord record = StartPatientRecord();
  for (std::size_t k = 0; k < record.apache.physiology.size(); ++k) {
    const PhysiologyVariable& v = GetPhysiologyVariable(kAllVariables[k]);
    const double share = ((day * 7 + n * 3 + static_cast<int>(k)) % 97) / 97.0 + n / 7000.0;
    record.apache.physiology[k] =
        Typed(v.minValue + (static_cast<double>(v.maxValue) - v.minValue) * share, day % 101);
  }
  for (std::size_t k = 0; k < record.mod.values.size(); ++k) {
    const ModInputScale& scale = kModInputScales[k];
    record.mod.values[k] = Typed(
        scale.minValue + (day + n + static_cast<int>(k)) % (scale.maxValue - scale.minValue + 1),
        scale.minValue + day % (scale.maxValue - scale.minValue + 1));
  }
  record.apache.acidBaseCell = (n + day) % 108;
  record.apache.neuroCell = day % 16;
  record.apache.ageBand = n % 7;
  record.apache.chronicCondition = day % 7;
  record.mod.eyeOpening = 1 + day % 4;
  record.mod.verbalResponse = 1 + n % 5;
  record.mod.motorResponse = 1 + (n + day) % 6;
  return record;
}

// `record` with each SOFA measurement left at its start said not measured instead: no value of
// another form is offered to it, so its SOFA scores what was set on SOFA alone.
PatientRecord SofaAlone(PatientRecord record) {
  for (SofaFinding& finding : record.sofa.values) {
    if (finding.source == FindingSource::Start) {
      finding.source = FindingSource::NotMeasured;
    }
  }
  return record;
}

Assessment Taken(const QString& label, int day, const PatientRecord& record,
                 const char* time = "2024-03-05T08:30:00.250Z") {
  return {label, day, QDateTime::fromString(QString::fromLatin1(time), Qt::ISODateWithMs), record};
}

// The record the export's tests write: a typed pulse, findings not measured, an acid-base
// cell, and SOFA by hand: norepinephrine 0.05 scores 3 (cardiovascular), 40 тыс./мкл platelets
// 3, the Glasgow coma score 3 + 4 + 5 = 12 scores 2; PaO2 not measured: the respiratory system
// is not assessed and scores 0. 8 in all.
PatientRecord ExportedRecord() {
  PatientRecord record = StartPatientRecord();
  At(record, VariableId::HeartRate) = Typed(154.6, 89);
  At(record, VariableId::PaO2) = kNotMeasured;
  At(record, ModInput::CentralVenousPressure) = kNotMeasured;
  record.apache.acidBaseCell = 1 * 9 + 1;  // pH 7,15 - 7,19, pCO2 25 - 29
  At(record, SofaInput::Norepinephrine) = SofaSlider(0.05);
  At(record, SofaInput::Platelets) = SofaTyped(40);
  At(record, SofaInput::PaO2) = {FindingSource::NotMeasured, 95};
  record.sofa.respiratorySupport = true;
  record.sofa.eyeOpening = 3;
  record.sofa.verbalResponse = 4;
  record.sofa.motorResponse = 5;
  return record;
}

// RFC 4180 fields of a CSV text, line by line.
QList<QStringList> ParseCsv(const QString& text) {
  QList<QStringList> lines;
  QStringList fields;
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += c;
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields << field;
      field.clear();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      fields << field;
      field.clear();
      lines << fields;
      fields.clear();
      ++i;
    } else {
      field += c;
    }
  }
  return lines;
}

int SaveLoop(const QString& file, const QString& label, int n) {
  AssessmentStore store;
  DatabaseTarget target;
  target.file = file;
  if (const StoreError error = store.open(target)) {
    std::fprintf(stderr, "%s\n", StoreErrorText(error).toUtf8().constData());
    return 1;
  }
  for (int day = 1; day <= kMaxDay; ++day) {
    const SaveResult saved = store.save(Taken(label, day, Generated(n, day)));
    if (saved.outcome != SaveResult::Outcome::Saved) {
      std::fprintf(stderr, "%s\n", StoreErrorText(saved.error).toUtf8().constData());
      return 1;
    }
  }
  return 0;
}

// The APACHE III points sum of `label`'s last assessment as the patients' list gives it; -2
// where the list cannot be read or holds no such patient.
int LastPoints(AssessmentStore& store, const QString& label) {
  const auto patients = store.patients();
  for (const PatientSummary& patient : patients.value) {
    if (patient.label == label) {
      return ApachePoints(patient.last);
    }
  }
  return -2;
}

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The store of schema 3 that the program of that schema wrote (tests/store/data/README.md).
QString SchemaThreeFile() {
  return qEnvironmentVariable("TRIAGON_STORE_TEST_DATA") + QStringLiteral("/schema3.sqlite");
}

// The number a statement on the store's connection gives, -1 where it fails.
qint64 Count(AssessmentStore& store, const QString& statement) {
  QSqlQuery query(QSqlDatabase::database(store.connectionName()));
  return query.exec(statement) && query.next() ? query.value(0).toLongLong() : -1;
}

}  // namespace

class StoreTest : public QObject {
  Q_OBJECT

 private:
  QString postgresql = PostgresqlConnection();
  std::unique_ptr<QTemporaryDir> folder;

  bool onPostgresql() const { return !postgresql.isEmpty(); }

  DatabaseTarget freshTarget() const {
    if (onPostgresql()) {
      return *ParseDatabase(postgresql).target;
    }
    DatabaseTarget target;
    target.file = folder->filePath(QStringLiteral("ward/assessments.sqlite"));
    return target;
  }

  void openFresh(AssessmentStore& store) const {
    const QString error = StoreErrorText(store.open(freshTarget()));
    QVERIFY2(error.isEmpty(), qPrintable(error));
  }

  // Runs `statements` on the fresh target with a connection of its own, none of the store's;
  // the first value the last one gives, or an invalid one.
  QVariant runOnTarget(const QStringList& statements) const {
    QVariant value;
    {
      const DatabaseTarget target = freshTarget();
      QSqlDatabase db = QSqlDatabase::addDatabase(onPostgresql() ? "QPSQL" : "QSQLITE", "raw");
      if (onPostgresql()) {
        db.setHostName(target.host);
        db.setPort(target.port);
        db.setUserName(target.user);
        db.setDatabaseName(target.database);
      } else {
        db.setDatabaseName(target.file);
      }
      if (db.open()) {
        QSqlQuery query(db);
        for (const QString& statement : statements) {
          if (!query.exec(statement)) {
            qWarning("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
            break;
          }
          if (query.next()) {
            value = query.value(0);
          }
        }
      }
    }
    QSqlDatabase::removeDatabase("raw");
    return value;
  }

  int schemaVersion() const { return runOnTarget({"SELECT version FROM triagon_schema"}).toInt(); }

  // Puts the store of schema 3 that the program of that schema wrote into the fresh target:
  // the file copied, or on a server its rows copied into tables made by the steps to 3.
  void putSchemaThree() const {
    const QString copy = folder->filePath("schema3-source.sqlite");
    QVERIFY2(QFile::copy(SchemaThreeFile(), copy), qPrintable(SchemaThreeFile()));
    QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner));
    const DatabaseTarget target = freshTarget();
    if (!onPostgresql()) {
      QVERIFY(QDir().mkpath(QFileInfo(target.file).absolutePath()));
      QVERIFY(QFile::copy(copy, target.file));
      return;
    }
    AssessmentStore store;
    QVERIFY(store.open(target, ProgramSchemaSteps().first(2)).ok());
    QSqlDatabase server = QSqlDatabase::database(store.connectionName());
    {
      QSqlDatabase file = QSqlDatabase::addDatabase("QSQLITE", "schema3");
      file.setDatabaseName(copy);
      QVERIFY(file.open());
      for (const char* table : {"assessment", "patient"}) {
        QSqlQuery rows(file);
        QVERIFY(rows.exec(QString("SELECT * FROM %1").arg(table)));
        while (rows.next()) {
          const QSqlRecord row = rows.record();
          QStringList columns;
          QSqlQuery insert(server);
          for (int i = 0; i < row.count(); ++i) {
            columns << row.fieldName(i);
          }
          QStringList marks;
          marks.fill("?", columns.size());
          QVERIFY(insert.prepare(QString("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(table, columns.join(", "), marks.join(", "))));
          for (int i = 0; i < row.count(); ++i) {
            insert.addBindValue(row.value(i));
          }
          QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
        }
      }
    }
    QSqlDatabase::removeDatabase("schema3");
  }

 private slots:
  void init() {
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    if (onPostgresql()) {
      const DatabaseTarget target = freshTarget();
      {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), "cleanup");
        db.setHostName(target.host);
        db.setPort(target.port);
        db.setDatabaseName(target.database);
        db.setUserName(target.user);
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QSqlQuery drop(db);
        QVERIFY(drop.exec("SET client_min_messages = warning"));
        QVERIFY(
            drop.exec("DROP TABLE IF EXISTS assessment, patient, scale_total, finding, "
                      "assessment_3, patient_3, triagon_schema"));
      }
      QSqlDatabase::removeDatabase("cleanup");
    }
  }

  void roundTrip_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<PatientRecord>("record");

    QTest::newRow("every finding at its start") << "Койка 1" << StartPatientRecord();

    PatientRecord typed = StartPatientRecord();
    At(typed, VariableId::Creatinine) = Typed(150.3 / 88.4);
    At(typed, VariableId::WhiteCells) = Typed(0.1);
    At(typed, VariableId::Temperature) = Typed(std::nextafter(37.0, 38.0));
    At(typed, VariableId::Glucose) = Typed(10.0 / 3.0);
    At(typed, VariableId::HeartRate) = Typed(154.6, 89);
    At(typed, VariableId::Bilirubin) = Typed(10.0000001);
    At(typed, VariableId::UrineOutput) = Typed(9000, 100);  // beyond the slider's end
    At(typed, ModInput::FiO2) = Typed(35, 35);
    At(typed, ModInput::Platelets) = Typed(1500, 500);  // beyond the slider's end
    QTest::newRow("typed values, bit for bit") << "ИБ 2024/117" << typed;

    PatientRecord mixed = StartPatientRecord();
    At(mixed, VariableId::MeanArterialPressure) = OnSlider(0);
    At(mixed, VariableId::Sodium) = OnSlider(100);
    At(mixed, VariableId::PaO2) = kNotMeasured;
    At(mixed, VariableId::AaPO2) = kNotMeasured;
    At(mixed, ModInput::CentralVenousPressure) = kNotMeasured;
    At(mixed, ModInput::PaO2) = OnSlider(31);
    // A slider moved after a value was typed keeps that value in the record.
    At(mixed, VariableId::Urea) = {FindingSource::Slider, 40, 12.5};
    QTest::newRow("sliders and not measured") << "12" << mixed;

    PatientRecord grids = StartPatientRecord();
    grids.apache.acidBaseCell = 107;
    grids.apache.neuroCell = 15;
    grids.apache.ageBand = 6;
    grids.apache.chronicCondition = 0;
    grids.apache.group = PatientGroup::NonOperated;
    grids.apache.diagnosis =
        static_cast<int>(GetDiagnosisList(PatientGroup::NonOperated).size()) - 1;
    grids.mod.eyeOpening = 1;
    grids.mod.verbalResponse = 1;
    grids.mod.motorResponse = 1;
    QTest::newRow("both grids, last choices, non-operated diagnosis") << "Реанимация-3" << grids;

    PatientRecord operated = grids;
    operated.apache.acidBaseCell = 0;
    operated.apache.neuroCell = 0;
    operated.apache.ageBand = 0;
    operated.apache.chronicCondition = 6;
    operated.apache.group = PatientGroup::Operated;
    operated.apache.diagnosis = 0;
    QTest::newRow("operated diagnosis") << "B'7\"; DROP TABLE assessment; --" << operated;

    PatientRecord operatedNone = operated;
    operatedNone.apache.diagnosis = -1;
    operatedNone.apache.group = PatientGroup::Operated;
    QTest::newRow("operated, no diagnosis") << "  койка 9  " << operatedNone;

    // SOFA: typed beyond the sliders' ends, not measured, drug doses in hundredths on the
    // slider and typed, the respiratory support on, the Glasgow components of its own.
    PatientRecord sofa = StartPatientRecord();
    At(sofa, SofaInput::PaO2) = SofaTyped(700);            // the slider ends at 600
    At(sofa, SofaInput::Platelets) = SofaTyped(1500);      // and at 500
    At(sofa, SofaInput::UrineOutput) = SofaTyped(12000);   // and at 9000
    At(sofa, SofaInput::Norepinephrine) = SofaTyped(3.5);  // and at 2.00
    At(sofa, SofaInput::Bilirubin) = {FindingSource::NotMeasured, 10};
    At(sofa, SofaInput::Creatinine) = {FindingSource::NotMeasured, 150};
    At(sofa, SofaInput::Dopamine) = SofaSlider(0.05);
    At(sofa, SofaInput::Epinephrine) = SofaTyped(0.05);
    At(sofa, SofaInput::FiO2) = SofaSlider(45);
    At(sofa, SofaInput::MeanArterialPressure) = {FindingSource::Start, 85};
    sofa.sofa.respiratorySupport = true;
    sofa.sofa.eyeOpening = 2;
    sofa.sofa.verbalResponse = 1;
    sofa.sofa.motorResponse = 4;
    QTest::newRow("SOFA typed, not measured, doses, support") << "Койка 5" << sofa;

    PatientRecord all = typed;
    all.sofa = sofa.sofa;
    all.apache.acidBaseCell = 42;
    all.mod.motorResponse = 2;
    QTest::newRow("every scale changed") << "ИБ 2024/118" << all;
  }

  void roundTrip() {
    QFETCH(QString, label);
    QFETCH(PatientRecord, record);
    AssessmentStore store;
    openFresh(store);
    const Assessment saved = Taken(label, 3, record);
    QCOMPARE(store.save(saved).outcome, SaveResult::Outcome::Saved);

    // A fresh connection reads it back: nothing comes from a cache.
    AssessmentStore again;
    openFresh(again);
    const auto loaded = again.load(label, 3);
    QVERIFY2(loaded.ok(), qPrintable(StoreErrorText(loaded.error)));
    QVERIFY(loaded.value.has_value());
    QCOMPARE(loaded.value->label, label.trimmed());
    QCOMPARE(loaded.value->day, 3);
    QCOMPARE(loaded.value->takenAt, saved.takenAt);
    QVERIFY(loaded.value->record == record);
    for (std::size_t k = 0; k < record.apache.physiology.size(); ++k) {
      QCOMPARE(std::bit_cast<std::uint64_t>(loaded.value->record.apache.physiology[k].typed),
               std::bit_cast<std::uint64_t>(record.apache.physiology[k].typed));
    }
    // The totals kept are those the record scored when saved, as its forms show it: with the
    // values one form offers another.
    const auto course = again.course(label);
    QVERIFY2(course.ok(), qPrintable(StoreErrorText(course.error)));
    QCOMPARE(course.value.size(), 1);
    const PatientRecord shown = WithOffers(record);
    QCOMPARE(ApacheTotal(course.value[0]), ScoreApache(shown.apache).total);
    QCOMPARE(ModTotal(course.value[0]), ScoreMod(shown.mod).total);
    QCOMPARE(SofaTotal(course.value[0]), ScoreSofa(shown.sofa).total);
  }

  // MOD totals by the Glasgow coma score alone, the other systems healthy: 15 scores 0,
  // 12 scores 2, 3 scores 4.
  void courseAndPatients() {
    AssessmentStore store;
    openFresh(store);
    PatientRecord gcs15 = StartPatientRecord();
    PatientRecord gcs12 = gcs15;
    gcs12.mod.eyeOpening = 3;
    gcs12.mod.verbalResponse = 4;
    gcs12.mod.motorResponse = 5;
    PatientRecord gcs3 = gcs15;
    gcs3.mod.eyeOpening = 1;
    gcs3.mod.verbalResponse = 1;
    gcs3.mod.motorResponse = 1;
    const struct {
      const char* label;
      int day;
      const PatientRecord& record;
      const char* time;
    } saves[] = {
        {"A", 2, gcs12, "2024-03-02T09:00:00Z"}, {"A", 1, gcs15, "2024-03-01T09:00:00Z"},
        {"A", 4, gcs3, "2024-03-04T09:00:00Z"},  {"A", 5, gcs15, "2024-03-05T09:00:00Z"},
        {"B", 1, gcs3, "2024-03-06T10:00:00Z"},  {"C", 7, gcs12, "2024-02-01T10:00:00Z"},
    };
    for (const auto& s : saves) {
      QCOMPARE(store.save(Taken(s.label, s.day, s.record, s.time)).outcome,
               SaveResult::Outcome::Saved);
    }

    const auto course = store.course("A");
    QVERIFY2(course.ok(), qPrintable(StoreErrorText(course.error)));
    const struct {
      int day;
      int mod;
    } expected[] = {{1, 0}, {2, 2}, {4, 4}, {5, 0}};
    QCOMPARE(course.value.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
      const CourseDay& day = course.value[static_cast<qsizetype>(i)];
      QCOMPARE(day.day, expected[i].day);
      QCOMPARE(ModTotal(day), expected[i].mod);
    }
    QVERIFY(store.course("nobody").value.isEmpty());

    const auto patients = store.patients();
    QVERIFY2(patients.ok(), qPrintable(StoreErrorText(patients.error)));
    QCOMPARE(patients.value.size(), 3);
    // The most recently taken first.
    QCOMPARE(patients.value[0].label, "B");
    QCOMPARE(patients.value[1].label, "A");
    QCOMPARE(patients.value[1].assessments, 4);
    QCOMPARE(patients.value[1].last.day, 5);
    QCOMPARE(patients.value[1].last.takenAt,
             QDateTime::fromString("2024-03-05T09:00:00Z", Qt::ISODate));
    QCOMPARE(patients.value[2].label, "C");
    QCOMPARE(ModTotal(patients.value[2].last), 2);
    // A page of the list: its rows from a place in the same order, fewer at its end.
    const struct {
      qsizetype first;
      qsizetype count;
      QStringList labels;
    } pages[] = {{0, 2, {"B", "A"}}, {1, 1, {"A"}}, {2, 5, {"C"}}, {3, 1, {}}};
    for (const auto& page : pages) {
      const auto read = store.patients(page.first, page.count);
      QVERIFY2(read.ok(), qPrintable(StoreErrorText(read.error)));
      QStringList labels;
      for (const PatientSummary& patient : read.value) {
        labels << patient.label;
      }
      QCOMPARE(labels, page.labels);
    }

    QVERIFY(store.remove("A", 5, course.value[3].revision).ok());
    QCOMPARE(store.course("A").value.size(), 3);
    // The summary is of day 4 now, with that day's totals.
    const PatientSummary fallen = store.patients().value.at(1);
    QCOMPARE(fallen.label, "A");
    QCOMPARE(fallen.assessments, 3);
    QCOMPARE(fallen.last.day, 4);
    QCOMPARE(ModTotal(fallen.last), 4);
    QVERIFY(!store.load("A", 5).value.has_value());
    // A deleted day leaves none of its totals or findings behind, nor takes another day's.
    const auto rows = [&store](const char* where) {
      return std::pair{
          Count(store, QString("SELECT COUNT(*) FROM scale_total WHERE %1").arg(where)),
          Count(store, QString("SELECT COUNT(*) FROM finding WHERE %1").arg(where))};
    };
    QCOMPARE(rows("label = 'A' AND day = 5"), std::pair(qint64{0}, qint64{0}));
    // 3 scales; 21 APACHE III findings, 11 MOD, 15 SOFA.
    QCOMPARE(rows("label = 'A'"), std::pair(qint64{3 * 3}, qint64{3 * 47}));
    QList<qint64> shown;
    for (const CourseDay& day : store.course("A").value) {
      shown << day.revision;
    }
    QVERIFY(store.removePatient("A", shown).ok());
    QVERIFY(store.course("A").value.isEmpty());
    QCOMPARE(store.patients().value.size(), 2);
    QCOMPARE(rows("label = 'A'"), std::pair(qint64{0}, qint64{0}));
    QCOMPARE(rows("label = 'B'"), std::pair(qint64{3}, qint64{47}));
  }

  // By hand, the SOFA of `second`: norepinephrine 0.05 scores 3, the Glasgow coma score 3 + 4 +
  // 5 = 12 scores 2; 5 in all.
  void existsAndReplace() {
    AssessmentStore store;
    openFresh(store);
    const PatientRecord first = Generated(1, 1);
    PatientRecord second = SofaAlone(Generated(2, 1));
    At(second, SofaInput::Norepinephrine) = SofaSlider(0.05);
    second.sofa.eyeOpening = 3;
    second.sofa.verbalResponse = 4;
    second.sofa.motorResponse = 5;
    const SaveResult saved = store.save(Taken("7", 1, first));
    QCOMPARE(saved.outcome, SaveResult::Outcome::Saved);

    const SaveResult again = store.save(Taken("7", 1, second, "2024-03-05T10:00:00Z"));
    QCOMPARE(again.outcome, SaveResult::Outcome::Exists);
    QCOMPARE(again.revision, saved.revision);
    QCOMPARE(again.storedTakenAt, Taken("7", 1, first).takenAt);
    QVERIFY(store.load("7", 1).value->record == first);

    QCOMPARE(store.save(Taken("7", 1, second), saved.revision + 1).outcome,
             SaveResult::Outcome::LostRace);
    const SaveResult replaced = store.save(Taken("7", 1, second), again.revision);
    QCOMPARE(replaced.outcome, SaveResult::Outcome::Saved);
    QVERIFY(replaced.revision != saved.revision);
    QVERIFY(store.load("7", 1).value->record == second);
    // The day's rows are the replacing record's, none of the replaced one's left beside them.
    QCOMPARE(SofaTotal(store.course("7").value[0]), 5);
    QCOMPARE(SofaTotal(store.patients().value[0].last), 5);
    QCOMPARE(Count(store, "SELECT COUNT(*) FROM finding WHERE label = '7'"), 47);
    QCOMPARE(Count(store, "SELECT COUNT(*) FROM scale_total WHERE label = '7'"), 3);
    QCOMPARE(Count(store,
                   "SELECT COUNT(*) FROM finding WHERE label = '7' AND scale = 'sofa' "
                   "AND name = 'norepinephrine' AND value = 0.05"),
             1);
    // The revision the user was asked about is gone: replacing it again is refused.
    QCOMPARE(store.save(Taken("7", 1, first), saved.revision).outcome,
             SaveResult::Outcome::LostRace);
    QVERIFY(store.load("7", 1).value->record == second);
    // Replacing a day that was removed meanwhile is refused too.
    QVERIFY(store.remove("7", 1, replaced.revision).ok());
    QCOMPARE(store.save(Taken("7", 1, first), replaced.revision).outcome,
             SaveResult::Outcome::LostRace);
    QVERIFY(!store.load("7", 1).value.has_value());
  }

  void refusedInput_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("time");
    QTest::newRow("empty label") << "   " << 1 << "2024-03-05T08:30:00Z";
    QTest::newRow("label too long") << QString(65, 'x') << 1 << "2024-03-05T08:30:00Z";
    QTest::newRow("control character") << "4\nb" << 1 << "2024-03-05T08:30:00Z";
    // Characters as seen: 65 beds are too many, 64 are not (below).
    QString beds;
    for (int i = 0; i < 65; ++i) {
      beds += QString::fromUtf8("🛏");
    }
    QTest::newRow("65 emoji") << beds << 1 << "2024-03-05T08:30:00Z";
    // Stored as another character (U+FFFD, "?"), they would put two labels on one patient.
    QTest::newRow("lone high surrogate")
        << QStringView(u"Койка \xD83D").toString() << 1 << "2024-03-05T08:30:00Z";
    QTest::newRow("lone low surrogate")
        << QStringView(u"\xDECF 2").toString() << 1 << "2024-03-05T08:30:00Z";
    QTest::newRow("noncharacter U+FFFF")
        << QStringView(u"Койка\xFFFF").toString() << 1 << "2024-03-05T08:30:00Z";
    QTest::newRow("line separator") << QStringView(
                                           u"4\u2028"
                                           u"b")
                                           .toString()
                                    << 1 << "2024-03-05T08:30:00Z";
    QTest::newRow("paragraph separator") << QStringView(
                                                u"4\u2029"
                                                u"b")
                                                .toString()
                                         << 1 << "2024-03-05T08:30:00Z";
    QTest::newRow("a joiner alone") << QStringView(
                                           u"4 \u200D"
                                           u" b")
                                           .toString()
                                    << 1 << "2024-03-05T08:30:00Z";
    QTest::newRow("zero-width space") << QStringView(
                                             u"4\u200B"
                                             u"b")
                                             .toString()
                                      << 1 << "2024-03-05T08:30:00Z";
    QTest::newRow("day 0") << "4" << 0 << "2024-03-05T08:30:00Z";
    QTest::newRow("no time") << "4" << 1 << "";
  }

  void refusedInput() {
    QFETCH(QString, label);
    QFETCH(int, day);
    QFETCH(QString, time);
    AssessmentStore store;
    openFresh(store);
    const SaveResult result =
        store.save({label, day, QDateTime::fromString(time, Qt::ISODate), StartPatientRecord()});
    QCOMPARE(result.outcome, SaveResult::Outcome::Failed);
    QVERIFY(!result.error.ok());
    QVERIFY(store.patients().value.isEmpty());
  }

  // Labels counted as they are seen, and kept exactly: 64 emoji, accents, a flag.
  void labelsKeptAsTyped() {
    AssessmentStore store;
    openFresh(store);
    QString beds;
    for (int i = 0; i < 64; ++i) {
      beds += QString::fromUtf8("🛏");
    }
    const QString labels[] = {beds, QString::fromUtf8("Койка 🇷🇺 ё́"), QStringLiteral("ＩＢ 12"),
                              QString::fromUtf8("👩‍⚕️ 3")};
    for (const QString& label : labels) {
      const SaveResult saved = store.save(Taken(label, 1, StartPatientRecord()));
      QVERIFY2(saved.outcome == SaveResult::Outcome::Saved,
               qPrintable(StoreErrorText(saved.error)));
      QCOMPARE(store.load(label, 1).value->label, label);
    }
    QCOMPARE(store.patients().value.size(), std::size(labels));
  }

  // A save writes no record that a read would refuse: not a number, a value no patient shows,
  // a slider off its scale, a MOD value that is not whole.
  void saveRefusesWhatNoFormGives_data() {
    QTest::addColumn<PatientRecord>("record");
    const auto with = [](auto where, Finding finding) {
      PatientRecord record = StartPatientRecord();
      At(record, where) = finding;
      return record;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("NaN pulse") << with(VariableId::HeartRate, Typed(nan));
    QTest::newRow("infinite glucose")
        << with(VariableId::Glucose, Typed(std::numeric_limits<double>::infinity()));
    QTest::newRow("pulse 1e308") << with(VariableId::HeartRate, Typed(1e308, 100));
    QTest::newRow("-40 °C") << with(VariableId::Temperature, Typed(-40, 0));
    QTest::newRow("slider at 5000") << with(VariableId::HeartRate, OnSlider(5000));
    QTest::newRow("MOD FiO2 20.5") << with(ModInput::FiO2, Typed(20.5, 21));
    QTest::newRow("MOD slider below its scale") << with(ModInput::Platelets, OnSlider(4));
    QTest::newRow("source 7") << with(VariableId::Sodium, {static_cast<FindingSource>(7), 50, 0});
    PatientRecord grid = StartPatientRecord();
    grid.apache.acidBaseCell = 108;
    QTest::newRow("acid-base cell 108") << grid;
    PatientRecord glasgow = StartPatientRecord();
    glasgow.mod.motorResponse = 7;
    QTest::newRow("motor response 7") << glasgow;
  }

  void saveRefusesWhatNoFormGives() {
    QFETCH(PatientRecord, record);
    AssessmentStore store;
    openFresh(store);
    const SaveResult result = store.save(Taken("P", 1, record));
    QCOMPARE(result.outcome, SaveResult::Outcome::Failed);
    QCOMPARE(result.error.kind, StoreError::Kind::RecordInvalid);
    QVERIFY(store.patients().value.isEmpty());
  }

  // Two workstations on one store: A shows a patient, B changes it, A's delete of what it
  // showed deletes nothing and says so; shown anew, it deletes.
  void deletesByWhatWasShown() {
    AssessmentStore a;
    AssessmentStore b;
    openFresh(a);
    openFresh(b);
    QCOMPARE(a.save(Taken("P", 1, Generated(1, 1), "2024-03-05T08:00:00Z")).outcome,
             SaveResult::Outcome::Saved);
    const QList<CourseDay> shownByA = a.course("P").value;
    QCOMPARE(shownByA.size(), 1);

    const SaveResult replacedByB =
        b.save(Taken("P", 1, Generated(2, 1), "2024-03-05T09:00:00Z"), shownByA[0].revision);
    QCOMPARE(replacedByB.outcome, SaveResult::Outcome::Saved);
    const StoreError removed = a.remove("P", 1, shownByA[0].revision);
    QCOMPARE(removed.kind, StoreError::Kind::Changed);
    QCOMPARE(removed.action, StoreError::Action::Change);
    QVERIFY(a.load("P", 1).value->record == Generated(2, 1));

    // The patient as A shows it now, then B adds a day: deleting the patient deletes nothing.
    const QList<qint64> patientShown{a.course("P").value[0].revision};
    QCOMPARE(b.save(Taken("P", 2, Generated(2, 2))).outcome, SaveResult::Outcome::Saved);
    QCOMPARE(a.removePatient("P", patientShown).kind, StoreError::Kind::Changed);
    QCOMPARE(a.course("P").value.size(), 2);
    // One day fewer than stored, or one deleted by B meanwhile, is no match either.
    const QList<CourseDay> both = a.course("P").value;
    QVERIFY(b.remove("P", 2, both[1].revision).ok());
    QCOMPARE(a.removePatient("P", {both[0].revision, both[1].revision}).kind,
             StoreError::Kind::Changed);
    QCOMPARE(a.course("P").value.size(), 1);

    QVERIFY(a.removePatient("P", {both[0].revision}).ok());
    QVERIFY(b.course("P").value.isEmpty());
    QCOMPARE(StoreErrorText(removed).contains("ничего не удалено"), true);
  }

  // Two workstations save the same patient and day at once, then both replace it having been
  // asked about the same revision: each time exactly one wins and the other is told.
  void concurrentSaves() {
    const DatabaseTarget target = freshTarget();
    {
      AssessmentStore create;
      QVERIFY(create.open(target).ok());
    }
    constexpr int kRounds = 15;
    std::array<std::array<SaveResult, 2>, kRounds> inserts;
    std::array<std::array<SaveResult, 2>, kRounds> replaces;
    std::array<qint64, kRounds> revisions{};
    std::array<QString, 2> errors;
    // Each round both start together.
    std::barrier together(2);
    const auto workstation = [&](int w, bool replace) {
      AssessmentStore store;
      errors[w] = StoreErrorText(store.open(target));
      together.arrive_and_wait();
      for (int r = 0; r < kRounds; ++r) {
        together.arrive_and_wait();
        if (!errors[w].isEmpty()) {
          continue;
        }
        if (replace) {
          replaces[r][w] = store.save(Taken("race", r + 1, Generated(10 + w, r + 1)), revisions[r]);
        } else {
          inserts[r][w] = store.save(Taken("race", r + 1, Generated(w, r + 1)));
          if (inserts[r][w].outcome == SaveResult::Outcome::Saved) {
            revisions[r] = inserts[r][w].revision;
          }
        }
      }
    };
    for (const bool replace : {false, true}) {
      std::thread a(workstation, 0, replace);
      std::thread b(workstation, 1, replace);
      a.join();
      b.join();
      QVERIFY2(errors[0].isEmpty() && errors[1].isEmpty(), qPrintable(errors[0] + errors[1]));
    }

    AssessmentStore store;
    QVERIFY(store.open(target).ok());
    for (int round = 0; round < kRounds; ++round) {
      const auto winner = [](const std::array<SaveResult, 2>& results) {
        int saved = 0;
        int told = 0;
        int index = -1;
        for (int w = 0; w < 2; ++w) {
          if (results[w].outcome == SaveResult::Outcome::Saved) {
            ++saved;
            index = w;
          } else if (results[w].outcome == SaveResult::Outcome::Exists ||
                     results[w].outcome == SaveResult::Outcome::LostRace) {
            ++told;
          }
        }
        return saved == 1 && told == 1 ? index : -1;
      };
      const int inserted = winner(inserts[round]);
      QVERIFY2(inserted >= 0, qPrintable(QString("insert round %1").arg(round)));
      const int replaced = winner(replaces[round]);
      QVERIFY2(replaced >= 0, qPrintable(QString("replace round %1").arg(round)));
      QCOMPARE(replaces[round][1 - replaced].outcome, SaveResult::Outcome::LostRace);
      QVERIFY(store.load("race", round + 1).value->record == Generated(10 + replaced, round + 1));
    }
  }

  void csvExport() {
    AssessmentStore store;
    openFresh(store);
    const PatientRecord record = ExportedRecord();
    QCOMPARE(store.save(Taken("=HYPERLINK(\"x\")", 1, record)).outcome, SaveResult::Outcome::Saved);
    QCOMPARE(store.save(Taken("=HYPERLINK(\"x\")", 2, StartPatientRecord(), "2024-03-06T08:30:00Z"))
                 .outcome,
             SaveResult::Outcome::Saved);
    QCOMPARE(store.save(Taken("Койка 4, слева", 1, StartPatientRecord())).outcome,
             SaveResult::Outcome::Saved);
    // A full-width equals sign starts a formula too.
    QCOMPARE(store.save(Taken("＝СУММ(1)", 1, StartPatientRecord())).outcome,
             SaveResult::Outcome::Saved);

    // Each row written is told with the rows to write, which the wait's bar shows.
    QList<std::pair<qint64, qint64>> progress;
    const auto told = [&progress](qint64 written, qint64 rows) {
      progress.append({written, rows});
    };
    QBuffer all;
    all.open(QIODevice::WriteOnly);
    QVERIFY(store.exportCsv(all, std::nullopt, told).ok());
    QCOMPARE(progress, (QList<std::pair<qint64, qint64>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    QVERIFY(all.data().startsWith("\xEF\xBB\xBF"));
    const QList<QStringList> lines = ParseCsv(QString::fromUtf8(all.data().mid(3)));
    QCOMPARE(lines.size(), 5);
    QVERIFY(std::any_of(lines.begin(), lines.end(), [](const QStringList& line) {
      return line.value(0) == QStringLiteral("'＝СУММ(1)");
    }));
    const QStringList& header = lines[0];
    for (const QStringList& line : lines) {
      QCOMPARE(line.size(), header.size());
    }
    const auto cell = [&](int line, const char* heading) {
      const qsizetype column = header.indexOf(QString::fromUtf8(heading));
      return column < 0 ? QStringLiteral("no column %1").arg(QString::fromUtf8(heading))
                        : lines[line][column];
    };
    // Ordered by label: "=" sorts before "К".
    QCOMPARE(cell(1, "Пациент"), "'=HYPERLINK(\"x\")");
    QCOMPARE(cell(1, "День"), "1");
    QCOMPARE(cell(1, "Дата и время"), "2024-03-05T08:30:00Z");
    QCOMPARE(cell(1, "Apache III: Пульс"), "154.6 уд./мин.");
    QCOMPARE(cell(1, "Apache III: Пульс, баллы"), "13");
    QCOMPARE(cell(1, "Apache III: PaO2"), "не измерено");
    QCOMPARE(cell(1, "Apache III: PaO2, баллы"), "0");
    QCOMPARE(cell(1, "Apache III: КЩР"), "pH 7,15 - 7,19, pCO2 25 - 29");
    QCOMPARE(cell(1, "Apache III: Возраст"), "не выбрано");
    QCOMPARE(cell(1, "Apache III: Группа"), "Неоперированные больные");
    QCOMPARE(cell(1, "MOD: ЦВД"), "не измерено");
    QCOMPARE(cell(1, "MOD: PaO2"), "95 мм рт. ст.");
    QCOMPARE(cell(1, "MOD: Неврологическая, баллы"), "0");
    // SOFA's platelets of 40 are offered to MOD's, left at its start, and score 3 there: the
    // export holds the values and totals as the forms show them.
    QCOMPARE(cell(1, "MOD: Тромбоциты"), "40 тыс./мкл");
    QCOMPARE(cell(1, "MOD"), "3");
    // SOFA's columns follow MOD's total, its own total last.
    QCOMPARE(header.indexOf("SOFA: PaO2"), header.indexOf("MOD") + 1);
    QCOMPARE(header.constLast(), "SOFA: Итог");
    const struct {
      const char* heading;
      const char* expected;
    } sofaCells[] = {
        {"SOFA: PaO2", "не измерено"},
        {"SOFA: FiO2", "21 %"},
        {"SOFA: Тромбоциты", "40 тыс./мкл"},
        {"SOFA: Норадреналин", "0.05 мкг/кг/мин"},
        {"SOFA: Дофамин", "0.00 мкг/кг/мин"},
        {"SOFA: Респираторная поддержка (ИВЛ, НИВЛ)", "Да"},
        {"SOFA: Открывание глаз", "3"},
        {"SOFA: Двигательная реакция", "5"},
        {"SOFA: PaO2/FiO2", "не измерено"},
        {"SOFA: Шкала комы Глазго", "12"},
        {"SOFA: Дыхательная, баллы", "0"},
        {"SOFA: Свёртывающая, баллы", "3"},
        {"SOFA: Сердечно-сосудистая, баллы", "3"},
        {"SOFA: ЦНС, баллы", "2"},
        {"SOFA: Итог", "8"},
    };
    for (const auto& [heading, expected] : sofaCells) {
      QCOMPARE(cell(1, heading), QString::fromUtf8(expected));
    }
    // A record with SOFA at its start: a healthy patient, 452 by the ratio, total 0.
    QCOMPARE(cell(2, "SOFA: PaO2/FiO2"), "452");
    QCOMPARE(cell(2, "SOFA: Респираторная поддержка (ИВЛ, НИВЛ)"), "Нет");
    QCOMPARE(cell(2, "SOFA: Итог"), "0");
    QCOMPARE(cell(2, "День"), "2");
    QCOMPARE(cell(3, "Пациент"), "Койка 4, слева");
    QVERIFY(all.data().contains("\"Койка 4, слева\""));
    QVERIFY(all.data().contains("\r\n"));
    QVERIFY(!all.data().contains("Пульс\n"));

    QBuffer one;
    one.open(QIODevice::WriteOnly);
    progress.clear();
    QVERIFY(store.exportCsv(one, QStringLiteral("Койка 4, слева"), told).ok());
    QCOMPARE(ParseCsv(QString::fromUtf8(one.data().mid(3))).size(), 2);
    QCOMPARE(progress, (QList<std::pair<qint64, qint64>>{{1, 1}}));
  }

  // A whole line as exported, byte for byte, cell by cell as worked out from the record:
  // the label made inert and quoted, typed and slider values in their units, a finding not
  // measured, both grids, the points and totals of every scale.
  void csvLineWhole() {
    AssessmentStore store;
    openFresh(store);
    QCOMPARE(store.save(Taken("=HYPERLINK(\"x\")", 1, ExportedRecord())).outcome,
             SaveResult::Outcome::Saved);
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    QVERIFY(store.exportCsv(csv).ok());
    const QList<QByteArray> lines = csv.data().split('\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[2], QByteArray());
    const QByteArray expected =
        // the label, made inert and quoted; the day; the time
        "\"'=HYPERLINK(\"\"x\"\")\",1,2024-03-05T08:30:00Z,"
        // APACHE III: each physiological value and its points
        "154.6 уд./мин.,13,84 мм Hg,0,36.5 oC,0,18 дых./мин.,0,"
        "не измерено,0,50 мм рт. ст.,0,44.8 %,0,7.3 тыс./мм3,0,"
        "70 мкмоль/л,0,2456 мл/сут.,0,7.4 ммоль/л,0,144.8 ммоль/л,0,"
        "74.8 г/л,0,15.4 мкмоль/л,0,4.3 ммоль/л,0,"
        // the acid-base and neurological grids, age and chronic health, each with its points
        "\"pH 7,15 - 7,19, pCO2 25 - 29\",12,не выбрано,0,не выбрано,0,"
        "не выбрано,0,"
        // the group, no diagnosis and so no weight, the points sum and the total
        "Неоперированные больные,не выбрано,,25,25,"
        // MOD: its findings, the Glasgow components, PaO2/FiO2, the pressure-adjusted rate (CVP not
        // measured) and the Glasgow score; its heart rate and platelets, left at their start,
        // are APACHE III's 154.6 (whole: 155) and SOFA's 40, offered
        "95 мм рт. ст.,21 %,80 мкмоль/л,10 мкмоль/л,155 уд./мин.,"
        "не измерено,85 мм рт. ст.,40 тыс./мкл,4,5,6,452,"
        "не измерено,15,"
        // MOD: each system's points and the total: platelets of 40 score 3
        "0,0,0,0,3,0,3,"
        // SOFA: its findings, respiratory support, the Glasgow components, PaO2/FiO2 and the
        // Glasgow score
        "не измерено,21 %,40 тыс./мкл,10 мкмоль/л,85 мм рт. ст.,"
        "0.00 мкг/кг/мин,0.00 мкг/кг/мин,0.00 мкг/кг/мин,"
        "0.05 мкг/кг/мин,80 мкмоль/л,1500 мл/сут.,Да,3,4,5,"
        "не измерено,12,"
        // SOFA: each system's points and the total (see csvExport)
        "0,3,0,3,2,0,8"
        "\r";
    QCOMPARE(lines[1], expected);
  }

  // A zero kept with its sign (a "-0" typed before it was taken as 0) is written as 0 in its
  // cell: never "-0" or "-0.0".
  void csvWritesNoNegativeZero() {
    PatientRecord record = StartPatientRecord();
    At(record, VariableId::UrineOutput) = Typed(-0.0, 0);
    At(record, VariableId::Urea) = Typed(-0.0, 0);
    At(record, ModInput::CentralVenousPressure) = Typed(-0.0, 0);
    const QList<QStringList> lines = ParseCsv(
        QString::fromUtf8(CsvHeaderLine() + CsvLine(Taken(QStringLiteral("Койка 1"), 1, record))));
    QCOMPARE(lines.size(), 2);
    const auto cell = [&](const char* heading) {
      return lines[1].value(lines[0].indexOf(QString::fromUtf8(heading)));
    };
    QCOMPARE(cell("Apache III: Диурез"), QStringLiteral("0 мл/сут."));
    QCOMPARE(cell("Apache III: Мочевина"), QStringLiteral("0.0 ммоль/л"));
    QCOMPARE(cell("MOD: ЦВД"), QStringLiteral("0 мм рт. ст."));
  }

  void databaseOption_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<DatabaseTarget>("expected");
    const auto server = [](QString host, int port, QString database, QString user,
                           QString options) {
      DatabaseTarget target;
      target.engine = DatabaseTarget::Engine::Postgresql;
      target.host = host;
      target.port = port;
      target.database = database;
      target.user = user;
      target.options = options;
      return target;
    };
    DatabaseTarget file;
    file.file = "/var/lib/ward/a.sqlite";
    QTest::newRow("a file") << "/var/lib/ward/a.sqlite" << true << file;
    QTest::newRow("host and database")
        << "postgresql://ward-db/triagon" << true << server("ward-db", -1, "triagon", "", "");
    QTest::newRow("user, port and TLS")
        << "postgres://nurse@ward-db:5433/triagon?sslmode=verify-full&connect_timeout=5" << true
        << server("ward-db", 5433, "triagon", "nurse", "sslmode=verify-full;connect_timeout=5");
    QTest::newRow("socket folder")
        << "postgresql:///triagon?host=/run/postgresql&port=5499&user=nurse" << true
        << server("/run/postgresql", 5499, "triagon", "nurse", "");
    QTest::newRow("password in the user part")
        << "postgresql://nurse:secret@ward-db/triagon" << false << DatabaseTarget{};
    QTest::newRow("empty password")
        << "postgresql://nurse:@ward-db/triagon" << false << DatabaseTarget{};
    QTest::newRow("password parameter")
        << "postgresql://ward-db/triagon?password=secret" << false << DatabaseTarget{};
    QTest::newRow("a parameter smuggled in a value")
        << "postgresql://ward-db/triagon?sslmode=disable%20password%3Dsecret" << false
        << DatabaseTarget{};
    QTest::newRow("unknown parameter")
        << "postgresql://ward-db/triagon?krbsrvname=x" << false << DatabaseTarget{};
    QTest::newRow("no database") << "postgresql://ward-db/" << false << DatabaseTarget{};
    QTest::newRow("bad port") << "postgresql://ward-db/triagon?port=0" << false << DatabaseTarget{};
    QTest::newRow("password after an encoded colon")
        << "postgresql://nurse%3Asecret@ward-db/triagon" << false << DatabaseTarget{};
    QTest::newRow("encoded NUL") << "postgresql://ward-db/tri%00agon" << false << DatabaseTarget{};
    QTest::newRow("NUL in a file name")
        << QString("/var/lib/ward/a.sqlite") + QChar(0) + "x" << false << DatabaseTarget{};
    // Addresses mistyped, which would have become files in the working folder.
    for (const char* mistyped :
         {"postgresq://ward-db/triagon", "postgresql:/ward-db/triagon", "pgsql://ward-db/triagon",
          "ward-db:5432/triagon", "host=ward-db dbname=triagon", "dbname = triagon"}) {
      QTest::newRow(mistyped) << mistyped << false << DatabaseTarget{};
    }
    DatabaseTarget dotted;
    dotted.file = QDir::current().absoluteFilePath("host=x.sqlite");
    QTest::newRow("a file named like a parameter, after ./") << "./host=x.sqlite" << true << dotted;
  }

  void databaseOption() {
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(DatabaseTarget, expected);
    const DatabaseChoice choice = ParseDatabase(text);
    QCOMPARE(choice.target.has_value(), accepted);
    if (accepted) {
      QCOMPARE(choice.target->engine, expected.engine);
      QCOMPARE(choice.target->file, expected.file);
      QCOMPARE(choice.target->host, expected.host);
      QCOMPARE(choice.target->port, expected.port);
      QCOMPARE(choice.target->database, expected.database);
      QCOMPARE(choice.target->user, expected.user);
      QCOMPARE(choice.target->options, expected.options);
    } else {
      QVERIFY(!choice.error.ok());
      QVERIFY(!StoreErrorText(choice.error).contains("secret"));
    }
  }

  // Whatever repeats a given text leaves out a password in it, wherever it was written.
  void passwordsLeftOut_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("user part") << "postgresql://nurse:secret@ward-db/triagon"
                               << "postgresql://nurse:***@ward-db/triagon";
    QTest::newRow("encoded colon") << "postgres://nurse%3Asecret@ward-db/triagon"
                                   << "postgres://nurse%3A***@ward-db/triagon";
    QTest::newRow("slash and @ in the password") << "pgsql://nurse:se/c@ret@ward-db/t"
                                                 << "pgsql://nurse:***@ward-db/t";
    QTest::newRow("parameter") << "postgresql://ward-db/t?sslmode=require&password=secret&x=1"
                               << "postgresql://ward-db/t?sslmode=require&password=***&x=1";
    QTest::newRow("key=value, quoted") << "host=ward-db password='sec ret' dbname=t"
                                       << "host=ward-db password=*** dbname=t";
    QTest::newRow("key=value, spaced") << "PASSWORD = secret dbname=t"
                                       << "PASSWORD = *** dbname=t";
    QTest::newRow("no password") << "postgresql://nurse@ward-db:5433/triagon"
                                 << "postgresql://nurse@ward-db:5433/triagon";
  }

  void passwordsLeftOut() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(WithoutPasswords(text), shown);
  }

  void databaseChoice() {
    QVERIFY(ParseDatabase("").target->file.endsWith("/assessments.sqlite"));
    QCOMPARE(ChooseDatabase(std::nullopt, "/a.sqlite").target->file, "/a.sqlite");
    QCOMPARE(ChooseDatabase(QString("/b.sqlite"), "/a.sqlite").target->file, "/b.sqlite");
    QCOMPARE(ParseDatabase("postgresql://ward-db:5433/triagon").target->name(),
             "PostgreSQL ward-db:5433/triagon");
  }

  void serverUnreachable() {
    if (!onPostgresql()) {
      QSKIP("needs the test server");
    }
    DatabaseTarget target = freshTarget();
    target.database = "no_such_database";
    AssessmentStore store;
    const QString error = StoreErrorText(store.open(target));
    QVERIFY(error.contains("/no_such_database"));
    QVERIFY(!store.isOpen());
  }

  // -- SQLite files ---------------------------------------------------------------------

  // On a server the store keeps its one connection from call to call; a save that waits on a
  // server that stopped answering is ended at once by interrupt() from another thread, and the
  // next call, once the server answers again, opens a new connection and works.
  void serverConnectionKeptAndInterrupted() {
    if (!onPostgresql()) {
      QSKIP("needs the test server");
    }
    const QString state = QFileInfo(qEnvironmentVariable("TRIAGON_TEST_POSTGRESQL")).path();
    AssessmentStore store;
    openFresh(store);
    const auto backend = [&store] {
      QSqlQuery query(QSqlDatabase::database(store.connectionName(), false));
      return query.exec("SELECT pg_backend_pid()") && query.next() ? query.value(0).toLongLong()
                                                                   : -1;
    };
    const qint64 first = backend();
    QVERIFY(first > 0);
    QVERIFY(store.patients().ok());
    QCOMPARE(store.save(Taken("A", 1, Generated(0, 1))).outcome, SaveResult::Outcome::Saved);
    QCOMPARE(backend(), first);

    QVERIFY(SignalServer(state, SIGSTOP));
    auto resume = qScopeGuard([&state] { SignalServer(state, SIGCONT); });
    std::atomic<bool> done{false};
    SaveResult result;
    std::thread saver([&] {
      result = store.save(Taken("A", 2, Generated(0, 2)));
      done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    QVERIFY(!done);
    store.interrupt();
    for (int waited = 0; !done && waited < 3000; waited += 10) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const bool ended = done;
    SignalServer(state, SIGCONT);
    saver.join();
    QVERIFY(ended);
    QCOMPARE(result.outcome, SaveResult::Outcome::Failed);
    QCOMPARE(result.error.action, StoreError::Action::Save);

    QVERIFY(store.patients().ok());
    QVERIFY(backend() != first);
    QCOMPARE(store.course("A").value.size(), 1);
  }

  // The server ends the store's connection while it is idle (as a restart or an administrator
  // does): the next read, and the next save, open a new connection and succeed, once each.
  void serverEndedTheConnection() {
    if (!onPostgresql()) {
      QSKIP("needs the test server");
    }
    AssessmentStore store;
    openFresh(store);
    const auto backend = [&store] {
      QSqlQuery query(QSqlDatabase::database(store.connectionName(), false));
      return query.exec("SELECT pg_backend_pid()") && query.next() ? query.value(0).toLongLong()
                                                                   : -1;
    };
    const DatabaseTarget target = freshTarget();
    QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), "admin");
    admin.setHostName(target.host);
    admin.setPort(target.port);
    admin.setDatabaseName(target.database);
    admin.setUserName(target.user);
    QVERIFY2(admin.open(), qPrintable(admin.lastError().text()));
    const auto endConnection = [&] {
      const qint64 pid = backend();
      QSqlQuery end(admin);
      QVERIFY(end.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid)));
      // The backend is gone once the server no longer lists it.
      for (int tries = 0; tries < 100; ++tries) {
        QSqlQuery left(admin);
        QVERIFY(
            left.exec(
                QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1").arg(pid)) &&
            left.next());
        if (left.value(0).toInt() == 0) {
          return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      QFAIL("the backend did not end");
    };
    endConnection();
    const auto patients = store.patients();
    QVERIFY2(patients.ok(), qPrintable(StoreErrorText(patients.error)));
    endConnection();
    const SaveResult saved = store.save(Taken("A", 1, Generated(0, 1)));
    QVERIFY2(saved.outcome == SaveResult::Outcome::Saved, qPrintable(StoreErrorText(saved.error)));
    QCOMPARE(store.course("A").value.size(), 1);
    admin.close();
    admin = QSqlDatabase();
    QSqlDatabase::removeDatabase("admin");
  }

  void newFileIsPrivateAndInWalMode() {
    if (onPostgresql()) {
      QSKIP("SQLite only");
    }
    AssessmentStore store;
    openFresh(store);
    QCOMPARE(store.save(Taken("1", 1, StartPatientRecord())).outcome, SaveResult::Outcome::Saved);
    const QString file = store.target().file;
#ifdef Q_OS_UNIX
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, 0600u);
    QCOMPARE(::stat(QFile::encodeName(file + "-wal").constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, 0600u);
#endif
    QSqlQuery mode(QSqlDatabase::database(store.connectionName()));
    QVERIFY(mode.exec("PRAGMA journal_mode") && mode.next());
    QCOMPARE(mode.value(0).toString(), "wal");
  }

#ifdef Q_OS_UNIX
  // The store is the user's alone whatever stood there before: an empty file others may write
  // is made private, as is a copy put back with its WAL; a symbolic link, or a folder others
  // may write (where they could put one), is refused and what it leads to left alone.
  void filesOthersMayWrite() {
    if (onPostgresql()) {
      QSKIP("SQLite only");
    }
    const auto mode = [](const QString& path) {
      struct stat status {};
      return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777
                                                                        : 01000u;
    };
    const auto make = [](const QString& path, const QByteArray& bytes, mode_t mode) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes);
      file.close();
      QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
    };
    DatabaseTarget target;

    // An empty file others may write, taken over as a new store.
    target.file = folder->filePath("empty.sqlite");
    make(target.file, {}, 0666);
    {
      AssessmentStore store;
      QVERIFY(store.open(target).ok());
      QCOMPARE(store.save(Taken("1", 1, StartPatientRecord())).outcome, SaveResult::Outcome::Saved);
      QCOMPARE(mode(target.file), 0600u);
    }

    // A copy restored as a backup is, 0644 with its WAL and shared memory.
    const QString restored = folder->filePath("restored.sqlite");
    QVERIFY(QFile::copy(target.file, restored));
    QCOMPARE(::chmod(QFile::encodeName(restored).constData(), 0644), 0);
    make(restored + "-wal", {}, 0644);
    make(restored + "-shm", {}, 0644);
    target.file = restored;
    {
      AssessmentStore store;
      QVERIFY(store.open(target).ok());
      QVERIFY(store.load("1", 1).value.has_value());
      QCOMPARE(mode(restored), 0600u);
      QCOMPARE(mode(restored + "-wal"), 0600u);
      QCOMPARE(mode(restored + "-shm"), 0600u);
    }

    // A link in the store's place to an empty file others may write.
    const QString planted = folder->filePath("planted.sqlite");
    make(planted, {}, 0666);
    target.file = folder->filePath("link.sqlite");
    QVERIFY(QFile::link(planted, target.file));
    {
      AssessmentStore store;
      const QString said = StoreErrorText(store.open(target));
      QVERIFY2(said.contains("символическая ссылка"), qPrintable(said));
      QVERIFY(!store.isOpen());
    }
    QCOMPARE(QFileInfo(planted).size(), 0);
    QCOMPARE(mode(planted), 0666u);

    // A folder every user may write.
    const QString shared = folder->filePath("shared");
    QVERIFY(QDir().mkpath(shared));
    QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    target.file = shared + "/assessments.sqlite";
    {
      AssessmentStore store;
      const QString said = StoreErrorText(store.open(target));
      QVERIFY2(said.contains(shared) && said.contains("другие пользователи"), qPrintable(said));
    }
    QVERIFY(!QFileInfo::exists(target.file));
  }
#endif

  // Tables changed by other hands are refused on opening, said without SQL or data, and left as
  // they are.
  void changedTables_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("serverOnly");
    QTest::newRow("a column dropped") << "ALTER TABLE scale_total DROP COLUMN points" << false;
    QTest::newRow("the summaries dropped") << "DROP TABLE patient" << false;
    QTest::newRow("the findings dropped") << "DROP TABLE finding" << false;
    QTest::newRow("a column added") << "ALTER TABLE assessment ADD COLUMN note TEXT" << false;
    QTest::newRow("a column renamed")
        << "ALTER TABLE finding RENAME COLUMN name TO finding" << false;
    QTest::newRow("a column of another type")
        << "ALTER TABLE finding ALTER COLUMN value TYPE TEXT" << true;
    QTest::newRow("the key dropped")
        << "ALTER TABLE assessment DROP CONSTRAINT assessment_rows_key" << true;
    QTest::newRow("NULL let in") << "ALTER TABLE assessment ALTER COLUMN taken_at DROP NOT NULL"
                                 << true;
  }

  void changedTables() {
    QFETCH(QString, change);
    QFETCH(bool, serverOnly);
    if (serverOnly && !onPostgresql()) {
      QSKIP("SQLite changes no type, key or NOT NULL in place");
    }
    const DatabaseTarget target = freshTarget();
    {
      AssessmentStore store;
      openFresh(store);
      QCOMPARE(store.save(Taken("P", 1, Generated(1, 1))).outcome, SaveResult::Outcome::Saved);
      QSqlQuery alter(QSqlDatabase::database(store.connectionName()));
      QVERIFY2(alter.exec(change), qPrintable(alter.lastError().text()));
    }
    AssessmentStore store;
    const StoreError error = store.open(target);
    QCOMPARE(error.kind, StoreError::Kind::SchemaMismatch);
    const QString said = StoreErrorText(error);
    QVERIFY2(said.contains(target.name()) && said.contains("схеме 4"), qPrintable(said));
    QVERIFY(!store.isOpen());
  }

  void faultyFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    QByteArray garbage(8192, '\0');
    for (qsizetype i = 0; i < garbage.size(); ++i) {
      garbage[i] = static_cast<char>(i * 37 % 251);
    }
    QTest::newRow("garbage") << garbage << "повреждён";
    QTest::newRow("text file") << QByteArray("Койка 1; 2024-03-05\n") << "повреждён";
    QByteArray header("SQLite format 3\0", 16);
    QTest::newRow("cut after the header") << header + QByteArray(84, '\x01') << "повреждён";
  }

  void faultyFile() {
    if (onPostgresql()) {
      QSKIP("SQLite only");
    }
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    const QString path = folder->filePath("damaged.sqlite");
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    }
    DatabaseTarget target;
    target.file = path;
    AssessmentStore store;
    const QString error = StoreErrorText(store.open(target));
    QVERIFY2(error.contains(path) && error.contains(why), qPrintable(error));
    QVERIFY(!store.isOpen());
    QCOMPARE(Bytes(path), bytes);
  }

  void notOurFile() {
    if (onPostgresql()) {
      QSKIP("SQLite only");
    }
    const QString path = folder->filePath("other.sqlite");
    {
      QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other");
      db.setDatabaseName(path);
      QVERIFY(db.open());
      QVERIFY(QSqlQuery(db).exec("CREATE TABLE notes (text TEXT)"));
    }
    QSqlDatabase::removeDatabase("other");
    const QByteArray before = Bytes(path);
    DatabaseTarget target;
    target.file = path;
    AssessmentStore store;
    QVERIFY(StoreErrorText(store.open(target)).contains(path));
    QCOMPARE(Bytes(path), before);

    DatabaseTarget folderTarget;
    folderTarget.file = folder->path();
    QVERIFY(StoreErrorText(store.open(folderTarget)).contains(folder->path()));
  }

  // A table page damaged in the middle of the file, its header intact: a list, a course or an
  // export that stops on it is a failure, never a shorter answer reported whole.
  void damagedPageFailsTheRead() {
    if (onPostgresql()) {
      QSKIP("SQLite only");
    }
    DatabaseTarget target = freshTarget();
    {
      AssessmentStore store;
      openFresh(store);
      for (int patient = 0; patient < 50; ++patient) {
        for (int day = 1; day <= 10; ++day) {
          QCOMPARE(store.save(Taken(QString("Койка %1").arg(patient), day, Generated(patient, day)))
                       .outcome,
                   SaveResult::Outcome::Saved);
        }
      }
    }
    QFile file(target.file);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const qint64 pages = file.size() / 4096;
    QVERIFY(pages > 20);
    // A leaf page halfway through the assessments, past its page header.
    QVERIFY(file.seek((pages / 2) * 4096 + 8));
    QVERIFY(file.write(QByteArray(4000, '\xff')) == 4000);
    file.close();

    AssessmentStore store;
    QVERIFY(store.open(target).ok());
    // The list reads the patients' summaries, which lie elsewhere in the file.
    const auto patients = store.patients();
    QVERIFY(patients.ok() ? patients.value.size() == 50 : patients.value.isEmpty());
    QBuffer csv;
    QVERIFY(csv.open(QIODevice::WriteOnly));
    const StoreError exported = store.exportCsv(csv);
    QCOMPARE(exported.kind, StoreError::Kind::Corrupt);
    QCOMPARE(exported.action, StoreError::Action::Read);
    // Every course either whole or said to be damaged.
    for (int patient = 0; patient < 50; ++patient) {
      const auto course = store.course(QString("Койка %1").arg(patient));
      QVERIFY(course.ok() ? course.value.size() == 10 : course.value.isEmpty());
    }
  }

  // Rows that no save could have written, as another program or a hand might leave them: each
  // is named as damaged by every read that meets it, and nothing of it is shown or scored.
  void rowsNoSaveMakes_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("change");
    // Which of patient P's rows: "" for every one of the table.
    QTest::addColumn<QString>("which");
    // Which read of patient P meets the damage beside the export: "course" (its days and
    // totals), "load" (its record), "patients" (the list's summary), "" (the label itself
    // changed: no read by label finds it).
    QTest::addColumn<QString>("read");
    const struct {
      const char* name;
      const char* table;
      const char* change;
      const char* which;
      const char* read;
    } rows[] = {
        {"day 2.5", "assessment", "day = 2.5", "", "course"},
        {"day as text", "assessment", "day = 'abc'", "", "course"},
        {"day 0", "assessment", "day = 0", "", "course"},
        {"time that does not read", "assessment", "taken_at = 'yesterday'", "", "course"},
        {"a label of 100,000 characters", "assessment",
         "label = 'P' || replace(hex(zeroblob(50000)), '0', 'x')", "", ""},
        {"a label with a line break", "assessment", "label = 'P' || char(10) || '2'", "", ""},
        {"an APACHE III total of 1e300", "scale_total", "total = 1e300", "scale = 'apache3'",
         "course"},
        {"a MOD total of 25", "scale_total", "total = 25, points = 25", "scale = 'mod'", "course"},
        {"a SOFA total of -1", "scale_total", "total = -1, points = -1", "scale = 'sofa'",
         "course"},
        {"a scale no program keeps", "scale_total", "scale = 'saps'", "scale = 'sofa'", "course"},
        {"typed pulse 1e308", "finding", "source = 2, value = 1e308",
         "scale = 'apache3' AND name = 'heart_rate'", "load"},
        {"typed temperature -40", "finding", "source = 2, value = -40",
         "scale = 'apache3' AND name = 'temperature'", "load"},
        {"typed glucose as text", "finding", "source = 2, value = 'inf'",
         "scale = 'apache3' AND name = 'glucose'", "load"},
        {"slider at 5000", "finding", "position = 5000",
         "scale = 'apache3' AND name = 'heart_rate'", "load"},
        {"a diagnosis with a value", "finding", "value = 0.5",
         "scale = 'apache3' AND name = 'diagnosis'", "load"},
        {"MOD value not whole", "finding", "source = 2, value = 30.5",
         "scale = 'mod' AND name = 'fio2'", "load"},
        {"source 9", "finding", "source = 9", "scale = 'mod' AND name = 'platelets'", "load"},
        {"Glasgow motor 0", "finding", "position = 0", "scale = 'mod' AND name = 'motor_response'",
         "load"},
        {"a SOFA dose below 0", "finding", "source = 2, value = -0.05",
         "scale = 'sofa' AND name = 'dopamine'", "load"},
        {"a SOFA finding with a position", "finding", "position = 3",
         "scale = 'sofa' AND name = 'pao2'", "load"},
        {"respiratory support 2", "finding", "position = 2",
         "scale = 'sofa' AND name = 'respiratory_support'", "load"},
        {"a finding no scale has", "finding", "name = 'lactate'",
         "scale = 'sofa' AND name = 'pao2'", "load"},
        {"findings of a scale no program keeps", "finding", "scale = 'saps'", "scale = 'sofa'",
         "load"},
        {"summary: last day 2.5", "patient", "last_day = 2.5", "", "patients"},
        {"summary: a label of 100,000 characters", "patient",
         "label = 'P' || replace(hex(zeroblob(50000)), '0', 'x')", "", "patients"},
        {"summary: no assessments", "patient", "assessments = 0", "", "patients"},
        {"summary: time as a number", "patient", "last_taken_at = 5", "", "patients"},
        {"summary: a scale no program keeps", "patient",
         "last_totals = replace(last_totals, 'sofa', 'saps')", "", "patients"},
        {"summary: a MOD total of 25", "patient", "last_totals = 'apache3 1 1;mod 25 25;sofa 0 0'",
         "", "patients"},
        {"summary: no totals", "patient", "last_totals = ''", "", "patients"},
    };
    for (const auto& row : rows) {
      QTest::newRow(row.name) << row.table << row.change << row.which << row.read;
    }
  }

  void rowsNoSaveMakes() {
    if (onPostgresql()) {
      QSKIP("SQLite only: the server's column types keep text and fractions out");
    }
    QFETCH(QString, table);
    QFETCH(QString, change);
    QFETCH(QString, which);
    QFETCH(QString, read);
    AssessmentStore store;
    openFresh(store);
    PatientRecord record = Generated(1, 1);
    At(record, SofaInput::Dopamine) = SofaTyped(5);
    QCOMPARE(store.save(Taken("P", 1, record)).outcome, SaveResult::Outcome::Saved);
    QCOMPARE(store.save(Taken("Q", 1, Generated(2, 1))).outcome, SaveResult::Outcome::Saved);
    {
      QSqlQuery damage(QSqlDatabase::database(store.connectionName()));
      const QString where = which.isEmpty() ? QString() : " AND " + which;
      QVERIFY2(damage.exec("UPDATE " + table + " SET " + change + " WHERE label = 'P'" + where),
               qPrintable(damage.lastError().text()));
      QVERIFY(damage.numRowsAffected() >= 1);
    }
    if (table != "patient") {
      QBuffer csv;
      QVERIFY(csv.open(QIODevice::WriteOnly));
      const StoreError exported = store.exportCsv(csv);
      QCOMPARE(exported.kind, StoreError::Kind::DamagedRow);
      QCOMPARE(exported.action, StoreError::Action::Read);
      // The message names the row in a few characters, whatever its label holds.
      const QString said = StoreErrorText(exported);
      QVERIFY2(said.size() < 300 && said.contains("повреждена"), qPrintable(said));
    }
    StoreError met;
    if (read == "course") {
      const auto course = store.course("P");
      QVERIFY(course.value.isEmpty());
      met = course.error;
    } else if (read == "load") {
      const auto loaded = store.load("P", 1);
      QVERIFY(!loaded.value.has_value());
      met = loaded.error;
      // Nor is the day shown in the course by its totals.
      const auto course = store.course("P");
      QVERIFY(course.value.isEmpty());
      QCOMPARE(course.error.kind, StoreError::Kind::DamagedRow);
    } else if (read == "patients") {
      const auto patients = store.patients();
      QVERIFY(patients.value.isEmpty());
      met = patients.error;
      QVERIFY2(StoreErrorText(met).size() < 300, qPrintable(StoreErrorText(met)));
    }
    if (!read.isEmpty()) {
      QCOMPARE(met.kind, StoreError::Kind::DamagedRow);
    }
    // The day as stored, so that whoever mends the row finds it.
    if (change == "day = 2.5") {
      QVERIFY2(StoreErrorText(met).contains("за день 2.5"), qPrintable(StoreErrorText(met)));
    }
    QVERIFY(store.load("Q", 1).value->record == Generated(2, 1));
  }

  void lockedFile() {
    if (onPostgresql()) {
      QSKIP("SQLite only");
    }
    const DatabaseTarget target = freshTarget();
    {
      AssessmentStore store;
      QVERIFY(store.open(target).ok());
    }
    {
      QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "holder");
      other.setDatabaseName(target.file);
      QVERIFY(other.open());
      QSqlQuery hold(other);
      QVERIFY(hold.exec("PRAGMA locking_mode = EXCLUSIVE"));
      QVERIFY(hold.exec("BEGIN EXCLUSIVE"));
      AssessmentStore store;
      const QString error = StoreErrorText(store.open(target));
      QVERIFY2(error.contains(target.file) && error.contains("занята"), qPrintable(error));
      QVERIFY(hold.exec("ROLLBACK"));
    }
    QSqlDatabase::removeDatabase("holder");
  }

  // The store of schema 3 as its program wrote it, brought back to schema 1 as the first
  // version made it. A broken step fails whole and leaves it at 1 after a copy; the program's
  // own steps copy it, keep every record and make the patients' summaries; a synthetic next
  // version, which adds a column, is refused afterwards by this program, and the file left as
  // it is.
  void migrationAndNewerSchema() {
    if (onPostgresql()) {
      QSKIP("SQLite only");
    }
    const DatabaseTarget target = freshTarget();
    putSchemaThree();
    runOnTarget({"DROP TABLE patient", "ALTER TABLE assessment DROP COLUMN apache_points",
                 "UPDATE triagon_schema SET version = 1"});
    static constexpr const char* kBroken[] = {"ALTER TABLE assessment ADD COLUMN note TEXT",
                                              "ALTER TABLE no_such_table ADD COLUMN x TEXT"};
    static constexpr const char* kAddNote[] = {"ALTER TABLE assessment ADD COLUMN note TEXT"};
    const SchemaStep broken[] = {{2, kBroken}};
    const std::span<const SchemaStep> program = ProgramSchemaSteps();
    const SchemaStep addNote[] = {program[0], program[1], program[2], {5, kAddNote}};
    QCOMPARE(schemaVersion(), 1);

    {
      AssessmentStore store;
      const QString error = StoreErrorText(store.open(target, broken));
      QVERIFY2(error.contains(target.file + ".v1.bak"), qPrintable(error));
    }
    QCOMPARE(schemaVersion(), 1);

    {
      AssessmentStore store;
      const QString error = StoreErrorText(store.open(target));
      QVERIFY2(error.isEmpty(), qPrintable(error));
      for (int day = 1; day <= 3; ++day) {
        QVERIFY(store.load("5", day).value->record == Generated(5, day));
      }
      const auto patients = store.patients();
      QVERIFY2(patients.ok(), qPrintable(StoreErrorText(patients.error)));
      QCOMPARE(patients.value.size(), 6);
      QCOMPARE(patients.value[1].label, "5");  // after the one of 2024-03-07
      QCOMPARE(patients.value[1].assessments, 3);
      QCOMPARE(patients.value[1].last.day, 3);
      QCOMPARE(ModTotal(patients.value[1].last), 10);
      QCOMPARE(ApachePoints(patients.value[1].last), 94);
      QCOMPARE(patients.value[4].label, "6");
      QCOMPARE(patients.value[4].last.day, 2);
    }
    QCOMPARE(schemaVersion(), 4);
    const QString copy = target.file + ".v1-1.bak";
    {
      QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "copy");
      db.setDatabaseName(copy);
      QVERIFY(db.open());
      QSqlQuery query(db);
      QVERIFY(query.exec("SELECT version FROM triagon_schema") && query.next());
      QCOMPARE(query.value(0).toInt(), 1);
    }
    QSqlDatabase::removeDatabase("copy");
#ifdef Q_OS_UNIX
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(copy).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, 0600u);
#endif

    {
      AssessmentStore store;
      const QString error = StoreErrorText(store.open(target, addNote));
      QVERIFY2(error.isEmpty(), qPrintable(error));
      QVERIFY(store.load("5", 1).value->record == Generated(5, 1));
    }
    QCOMPARE(schemaVersion(), 5);
    const QByteArray before = Bytes(target.file);
    AssessmentStore older;
    const QString error = StoreErrorText(older.open(target));
    QVERIFY2(error.contains(target.file) && error.contains("схема 5"), qPrintable(error));
    QCOMPARE(Bytes(target.file), before);
  }

  // The store of schema 3 as its program wrote it (tests/store/data/README.md), opened by this
  // program: copied first, then moved to a row per scale's total and per finding in one
  // transaction. Every patient, day, time, total, points sum and finding is as that program
  // saved it, by the figures it wrote; SOFA, which it did not keep, is at its start, total 0.
  void schemaThreeStoreMigrates() {
    putSchemaThree();
    const DatabaseTarget target = freshTarget();
    // A later step that fails takes the move with it: the store stays as it was.
    static constexpr const char* kBroken[] = {"ALTER TABLE no_such_table ADD COLUMN x TEXT"};
    const std::span<const SchemaStep> program = ProgramSchemaSteps();
    const SchemaStep brokenAfter[] = {program[0], program[1], program[2], {5, kBroken}};
    {
      AssessmentStore store;
      QCOMPARE(store.open(target, brokenAfter).kind, StoreError::Kind::MigrationFailed);
    }
    QCOMPARE(schemaVersion(), 3);
    QCOMPARE(runOnTarget({"SELECT SUM(apache_points) FROM assessment"}).toInt(),
             32 + 17 + 93 + 81 + 94 + 89 + 115);

    AssessmentStore store;
    const QString error = StoreErrorText(store.open(target));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(schemaVersion(), 4);
    if (!onPostgresql()) {
      // The copy made before the first attempt, and the one before this.
      for (const char* made : {".v3.bak", ".v3-1.bak"}) {
        QVERIFY2(QFileInfo::exists(target.file + made), made);
      }
    }

    const struct {
      const char* label;
      int assessments;
      int day;
      const char* time;
      float apacheTotal;
      int apachePoints;
      int modTotal;
    } patients[] = {
        {"ИБ 2024/117, слева", 1, 4, "2024-03-07T21:15:00.000Z", 115, 115, 3},
        {"5", 3, 3, "2024-03-05T08:30:00.250Z", 94, 94, 10},
        {"P", 2, 2, "2024-03-05T08:30:00.250Z", 17, 17, 0},
        {"R", 1, 1, "2024-03-02T08:00:00.000Z", 0, 0, 0},
        {"6", 1, 2, "2024-03-01T08:00:00.000Z", 89, 89, 10},
        {"Q", 1, 1, "2024-03-01T08:00:00.000Z", 0, 0, 0},
    };
    const auto listed = store.patients();
    QVERIFY2(listed.ok(), qPrintable(StoreErrorText(listed.error)));
    QCOMPARE(listed.value.size(), std::size(patients));
    for (std::size_t i = 0; i < std::size(patients); ++i) {
      const PatientSummary& patient = listed.value[static_cast<qsizetype>(i)];
      QCOMPARE(patient.label, QString::fromUtf8(patients[i].label));
      QCOMPARE(patient.assessments, patients[i].assessments);
      QCOMPARE(patient.last.day, patients[i].day);
      QCOMPARE(patient.last.takenAt, QDateTime::fromString(patients[i].time, Qt::ISODateWithMs));
      QCOMPARE(ApacheTotal(patient.last), patients[i].apacheTotal);
      QCOMPARE(ApachePoints(patient.last), patients[i].apachePoints);
      QCOMPARE(ModTotal(patient.last), patients[i].modTotal);
      // Schema 3 kept no SOFA: no total, rather than one of a form never seen.
      QVERIFY(!patient.last.totals[static_cast<std::size_t>(KeptScaleId::Sofa)].kept);
    }

    // By day: a heart rate of 160 and a PaO2 of 45 under Кардиогенный шок, then 190 alone.
    const struct {
      const char* label;
      int day;
      float apacheTotal;
      int apachePoints;
      int modTotal;
    } days[] = {
        {"P", 1, 38.4f, 32, 0}, {"P", 2, 17, 17, 0},  {"5", 1, 93, 93, 11},
        {"5", 2, 81, 81, 11},   {"5", 3, 94, 94, 10},
    };
    QList<CourseDay> courses = store.course("P").value + store.course("5").value;
    QCOMPARE(courses.size(), std::size(days));
    for (std::size_t i = 0; i < std::size(days); ++i) {
      const CourseDay& day = courses[static_cast<qsizetype>(i)];
      QCOMPARE(day.day, days[i].day);
      QCOMPARE(ApacheTotal(day), days[i].apacheTotal);
      QCOMPARE(ApachePoints(day), days[i].apachePoints);
      QCOMPARE(ModTotal(day), days[i].modTotal);
      QVERIFY(!day.totals[static_cast<std::size_t>(KeptScaleId::Sofa)].kept);
    }

    // The findings as that program was given them.
    PatientRecord typed = StartPatientRecord();
    At(typed, VariableId::HeartRate) = Typed(154.6, 89);
    At(typed, VariableId::UrineOutput) = Typed(9000, 100);
    At(typed, VariableId::Creatinine) = Typed(150.3 / 88.4);
    At(typed, VariableId::PaO2) = kNotMeasured;
    At(typed, VariableId::Sodium) = OnSlider(100);
    At(typed, VariableId::Urea) = {FindingSource::Slider, 40, 12.5};
    At(typed, ModInput::FiO2) = Typed(35, 35);
    At(typed, ModInput::Platelets) = Typed(1500, 500);
    At(typed, ModInput::CentralVenousPressure) = kNotMeasured;
    typed.apache.acidBaseCell = 107;
    typed.apache.neuroCell = 15;
    typed.apache.ageBand = 6;
    typed.apache.chronicCondition = 0;
    typed.apache.group = PatientGroup::Operated;
    typed.apache.diagnosis = 0;
    typed.mod.eyeOpening = 3;
    typed.mod.verbalResponse = 4;
    typed.mod.motorResponse = 5;
    const auto loaded = store.load("ИБ 2024/117, слева", 4);
    QVERIFY2(loaded.ok(), qPrintable(StoreErrorText(loaded.error)));
    QVERIFY(loaded.value->record == typed);
    QCOMPARE(loaded.value->takenAt, QDateTime::fromString("2024-03-07T21:15:00Z", Qt::ISODate));
    for (int day = 1; day <= 3; ++day) {
      QVERIFY(store.load("5", day).value->record == Generated(5, day));
    }
    QVERIFY(store.load("6", 2).value->record == Generated(6, 2));
    QVERIFY(store.load("Q", 1).value->record == StartPatientRecord());

    // A migrated day is exported, and replaced with a SOFA part, like any other.
    QBuffer csv;
    QVERIFY(csv.open(QIODevice::WriteOnly));
    QVERIFY(store.exportCsv(csv).ok());
    QCOMPARE(ParseCsv(QString::fromUtf8(csv.data().mid(3))).size(), 1 + 9);
    PatientRecord withSofa = SofaAlone(Generated(6, 2));
    At(withSofa, SofaInput::Dobutamine) = SofaTyped(2.5);  // 2 points
    QCOMPARE(store.save(Taken("6", 2, withSofa), store.course("6").value[0].revision).outcome,
             SaveResult::Outcome::Saved);
    QVERIFY(store.load("6", 2).value->record == withSofa);
    QCOMPARE(SofaTotal(store.course("6").value[0]), 2);
  }

  // The APACHE III points sum is kept beside the total weighted by the diagnosis, by a save and,
  // for a store of the schema before it, by the migration, which scores each stored record;
  // the patient's summary holds the last day's. By hand: a heart rate of 160 scores 17, a PaO2
  // of 45 scores 15, so 32, and Кардиогенный шок weighs 120 %: 38.4; a heart rate of 190
  // alone, no diagnosis: 17 and 17. The store of schema 3 holds these as P; brought back to
  // schema 2, with R's record damaged, its sums are scored anew.
  void pointsSumBesideTheWeightedTotal() {
    PatientRecord weighted = StartPatientRecord();
    At(weighted, VariableId::Temperature) = kNotMeasured;
    At(weighted, VariableId::HeartRate) = Typed(160);
    At(weighted, VariableId::PaO2) = Typed(45);
    weighted.apache.diagnosis = 1;
    PatientRecord unweighted = StartPatientRecord();
    At(unweighted, VariableId::HeartRate) = Typed(190);
    const auto check = [](AssessmentStore& store) {
      const auto course = store.course("P");
      QVERIFY2(course.ok(), qPrintable(StoreErrorText(course.error)));
      QCOMPARE(course.value.size(), 2);
      QCOMPARE(ApachePoints(course.value[0]), 32);
      QCOMPARE(ApacheTotal(course.value[0]), 38.4f);
      QCOMPARE(ApachePoints(course.value[1]), 17);
      QCOMPARE(ApacheTotal(course.value[1]), 17.0f);
      QCOMPARE(LastPoints(store, "P"), 17);
      QCOMPARE(LastPoints(store, "Q"), 0);  // every finding at its start
    };
    {
      AssessmentStore store;
      openFresh(store);
      QCOMPARE(store.save(Taken("P", 1, weighted)).outcome, SaveResult::Outcome::Saved);
      QCOMPARE(store.save(Taken("P", 2, unweighted)).outcome, SaveResult::Outcome::Saved);
      QCOMPARE(store.save(Taken("Q", 1, StartPatientRecord(), "2024-03-01T08:00:00Z")).outcome,
               SaveResult::Outcome::Saved);
      check(store);
    }
    init();
    putSchemaThree();
    // Back to the schema before: no sums, and a record that something other than a save
    // damaged, which cannot be scored.
    runOnTarget({"UPDATE assessment SET apache_heart_rate_source = 99 WHERE label = 'R'",
                 "ALTER TABLE assessment DROP COLUMN apache_points",
                 "ALTER TABLE patient DROP COLUMN last_apache_points",
                 "UPDATE triagon_schema SET version = 2"});
    AssessmentStore store;
    const QString error = StoreErrorText(store.open(freshTarget()));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    check(store);
    QVERIFY(store.load("P", 1).value->record == weighted);
    // The damaged one is listed, its sum unknown, and refused where its record is read.
    QCOMPARE(LastPoints(store, "R"), kPointsUnknown);
    QCOMPARE(store.course("R").error.kind, StoreError::Kind::DamagedRow);
    // A save after the migration keeps the sum as before it.
    QCOMPARE(store.save(Taken("P", 3, weighted, "2024-03-06T08:00:00Z")).outcome,
             SaveResult::Outcome::Saved);
    QCOMPARE(LastPoints(store, "P"), 32);
  }

  // The database grows no further (as on a full disk): the save that does not fit is reported
  // and every earlier one is still there.
  void fullDisk() {
    if (onPostgresql()) {
      QSKIP("SQLite only");
    }
    AssessmentStore store;
    openFresh(store);
    for (int day = 1; day <= 5; ++day) {
      QCOMPARE(store.save(Taken("full", day, Generated(0, day))).outcome,
               SaveResult::Outcome::Saved);
    }
    QSqlQuery pragma(QSqlDatabase::database(store.connectionName()));
    QVERIFY(pragma.exec("PRAGMA page_count") && pragma.next());
    const int pages = pragma.value(0).toInt();
    QVERIFY(pragma.exec(QString("PRAGMA max_page_count = %1").arg(pages)));
    pragma.finish();
    int day = 6;
    SaveResult result;
    for (; day < 500; ++day) {
      result = store.save(Taken("full", day, Generated(0, day)));
      if (result.outcome != SaveResult::Outcome::Saved) {
        break;
      }
    }
    QCOMPARE(result.outcome, SaveResult::Outcome::Failed);
    const QString said = StoreErrorText(result.error);
    QVERIFY2(said.contains("нет места") && said.contains(store.target().file), qPrintable(said));
    for (int earlier = 1; earlier < day; ++earlier) {
      QVERIFY(store.load("full", earlier).value->record == Generated(0, earlier));
    }
    QVERIFY(!store.load("full", day).value.has_value());
    QVERIFY(pragma.exec("PRAGMA max_page_count = 1000000"));
    pragma.finish();
    QCOMPARE(store.save(Taken("full", day, Generated(0, day))).outcome, SaveResult::Outcome::Saved);
  }

#ifdef Q_OS_UNIX
  // Under a file-size limit (ulimit -f) the save that would pass it is said, and the program
  // goes on: it is not ended by SIGXFSZ.
  void fileSizeLimit() {
    if (onPostgresql()) {
      QSKIP("SQLite only");
    }
    const DatabaseTarget target = freshTarget();
    {
      AssessmentStore store;
      QVERIFY(store.open(target).ok());
    }
    QProcess child;
    child.setChildProcessModifier([] {
      const struct rlimit limit { 256 * 1024, 256 * 1024 };
      ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    child.start(QCoreApplication::applicationFilePath(), {"--save-loop", target.file, "limited 1"});
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
    const QString said = QString::fromUtf8(child.readAllStandardError());
    QVERIFY2(said.contains("ulimit -f") && said.contains("262144") && said.contains(target.file),
             qPrintable(said));
    // The data filled the limit, not the journal: it is folded back when it reaches it.
    QVERIFY2(QFileInfo(target.file).size() > 128 * 1024,
             qPrintable(QString::number(QFileInfo(target.file).size())));
    // What was saved before it is whole.
    AssessmentStore store;
    QVERIFY(store.open(target).ok());
    const auto course = store.course("limited 1");
    QVERIFY(course.ok() && !course.value.isEmpty());
    QVERIFY(store.load("limited 1", course.value.constLast().day).value->record ==
            Generated(1, course.value.constLast().day));
  }
#endif

  // A program killed at random moments while it saves leaves the store as before or after
  // each save: the file passes SQLite's integrity check and every assessment is whole.
  void killedWhileSaving() {
    if (onPostgresql()) {
      QSKIP("SQLite only");
    }
    const DatabaseTarget target = freshTarget();
    {
      AssessmentStore store;
      QVERIFY(store.open(target).ok());
    }
    constexpr int kKills = 6;
    for (int n = 0; n < kKills; ++n) {
      QProcess child;
      child.start(QCoreApplication::applicationFilePath(),
                  {"--save-loop", target.file, QString("killed %1").arg(n)});
      QVERIFY(child.waitForStarted());
      QTest::qWait(150 + QRandomGenerator::global()->bounded(250));
      QCOMPARE(child.state(), QProcess::Running);
      child.kill();
      QVERIFY(child.waitForFinished());
    }
    {
      QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
      db.setDatabaseName(target.file);
      QVERIFY(db.open());
      QSqlQuery check(db);
      QVERIFY(check.exec("PRAGMA integrity_check") && check.next());
      QCOMPARE(check.value(0).toString(), "ok");
    }
    QSqlDatabase::removeDatabase("check");

    AssessmentStore store;
    QVERIFY(store.open(target).ok());
    int assessments = 0;
    for (int n = 0; n < kKills; ++n) {
      const QString label = QString("killed %1").arg(n);
      const auto course = store.course(label);
      for (qsizetype i = 0; i < course.value.size(); ++i) {
        // Days saved one after the other, none missing before the last.
        QCOMPARE(course.value[i].day, static_cast<int>(i) + 1);
        QVERIFY(store.load(label, course.value[i].day).value->record ==
                Generated(n, course.value[i].day));
        ++assessments;
      }
    }
    QVERIFY2(assessments > 0, "the children saved nothing before they were killed");
  }
};

int main(int argc, char** argv) {
  if (argc == 4 && QByteArray(argv[1]) == "--save-loop") {
    QCoreApplication application(argc, argv);
    const QString label = QString::fromLocal8Bit(argv[3]);
    return SaveLoop(QString::fromLocal8Bit(argv[2]), label, label.section(' ', 1).toInt());
  }
  QCoreApplication application(argc, argv);
  StoreTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "store_test.moc"
