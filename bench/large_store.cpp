#include "bench/large_store.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "model/patient_record.h"

namespace triagon::bench {
namespace {

QTemporaryDir& Folder() {
  static QTemporaryDir folder;
  return folder;
}

// A record with typed and slider values, choices in both grids and a diagnosis, varied by
// patient and day.
PatientRecord Varied(int patient, int day) {
  PatientRecord record = StartPatientRecord();
  for (std::size_t k = 0; k < record.apache.physiology.size(); ++k) {
    Finding& finding = record.apache.physiology[k];
    if ((patient + day + static_cast<int>(k)) % 3 == 0) {
      // A typed value on the slider's scale, as a clinician types one.
      const PhysiologyVariable& v = GetPhysiologyVariable(kAllVariables[k]);
      const double share = ((day * 7 + patient + static_cast<int>(k)) % 97) / 97.0;
      finding = {FindingSource::Typed, 50,
                 v.minValue + (static_cast<double>(v.maxValue) - v.minValue) * share};
    } else {
      finding = {FindingSource::Slider, (patient * 7 + day * 3 + static_cast<int>(k)) % 101, 0};
    }
  }
  for (std::size_t k = 0; k < record.mod.values.size(); ++k) {
    const ModInputScale& scale = kModInputScales[k];
    record.mod.values[k].source = FindingSource::Slider;
    record.mod.values[k].position =
        std::min(scale.maxValue, record.mod.values[k].position + (day * 5 + patient) % 40);
  }
  record.apache.acidBaseCell = (patient + day) % 108;
  record.apache.neuroCell = day % 16;
  record.apache.ageBand = patient % 7;
  record.apache.diagnosis = patient % 20;
  record.mod.eyeOpening = 1 + day % 4;
  return record;
}

}  // namespace

DatabaseTarget TemporaryStore(const char* name) {
  DatabaseTarget target;
  target.file = Folder().filePath(QString::fromLatin1(name));
  return target;
}

Assessment LargeStoreAssessment(int patient, int day) {
  return {QStringLiteral("Койка %1").arg(patient), day,
          QDateTime(QDate(2024, 1, 1).addDays(day), QTime(8, patient % 60), Qt::UTC),
          Varied(patient, day)};
}

namespace {

// Fills the store at `file` by saves, not synced: what is measured on it does not depend on
// how its pages reached the disk.
void Fill(const DatabaseTarget& file, int patients) {
  AssessmentStore store;
  if (!store.open(file).ok()) {
    std::abort();
  }
  QSqlQuery(QSqlDatabase::database(store.connectionName()))
      .exec(QStringLiteral("PRAGMA synchronous = OFF"));
  for (int patient = 1; patient <= patients; ++patient) {
    for (int day = 1; day <= kDays; ++day) {
      if (store.save(LargeStoreAssessment(patient, day)).outcome != SaveResult::Outcome::Saved) {
        std::abort();
      }
    }
  }
  // Folded into the file, so that the file alone is the store.
  QSqlQuery(QSqlDatabase::database(store.connectionName()))
      .exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

}  // namespace

const DatabaseTarget& LargeStore(int patients) {
  static std::map<int, DatabaseTarget> made;
  const auto found = made.find(patients);
  if (found != made.end()) {
    return found->second;
  }
  const QString kept = qEnvironmentVariable("TRIAGON_BENCH_STORES");
  if (kept.isEmpty()) {
    const DatabaseTarget file =
        TemporaryStore(QStringLiteral("large-%1.sqlite").arg(patients).toLatin1().constData());
    Fill(file, patients);
    return made.emplace(patients, file).first->second;
  }
  // Kept between runs under the schema's version, so that a program of another schema makes
  // its own instead of migrating this one as it opens it; made under a passing name and renamed
  // once whole, so that a run stopped while making it leaves none to be taken for whole.
  DatabaseTarget file;
  file.file = QDir(kept).filePath(
      QStringLiteral("large-%1.v%2.sqlite").arg(patients).arg(1 + ProgramSchemaSteps().size()));
  if (!QFile::exists(file.file)) {
    DatabaseTarget making;
    making.file = file.file + QStringLiteral(".making");
    for (const QString& stale : {making.file, making.file + QStringLiteral("-wal"),
                                 making.file + QStringLiteral("-shm")}) {
      QFile::remove(stale);
    }
    Fill(making, patients);
    if (!QFile::rename(making.file, file.file)) {
      std::abort();
    }
  }
  return made.emplace(patients, file).first->second;
}

}  // namespace triagon::bench
