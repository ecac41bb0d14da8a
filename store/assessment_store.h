// The store of assessments: each patient's records of every scale, one per day of stay, kept
// with the totals they scored when saved. A row per assessment, with a row per scale's total
// and per finding (model/scale_records.h), written in one transaction, so a save is whole or
// absent whatever happens to the program or the disk.
//
// The same store runs on a SQLite file (WAL mode, created 0600) and on a ward's PostgreSQL
// server. The schema carries its version: a store of a newer version is refused and left as it
// is; an older one is migrated in a transaction after a copy of the file is made. Labels are
// user text and only ever bound as values.
//
// A QSqlDatabase connection belongs to the thread that opened it: use a store from one thread
// (the window's store runs on a thread of its own, shell/store_link.h), except interrupt(),
// which any thread may call. What goes wrong is returned as a StoreError, which the shell puts
// into words.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "model/patient_record.h"
#include "model/scale_records.h"
#include "store/database_target.h"
#include "store/store_error.h"

class QIODevice;
class QSqlDatabase;
class QSqlError;

namespace triagon {

inline constexpr int kMaxLabelLength = 64;
inline constexpr int kMaxDay = 9999;

// A patient's record on one day of stay. No name: the label is a bed or case number.
struct Assessment {
  QString label;
  int day = 1;
  QDateTime takenAt;
  PatientRecord record;
};

// The APACHE III points sum of a patient's last assessment where a store brought to the schema
// that keeps it could not read that assessment's record to score it.
inline constexpr int kPointsUnknown = -1;

// One row of a patient's course: every scale's total as saved, in KeptScales() order (the
// APACHE III total is the points sum weighted by the diagnosis, the sum kept beside it; a
// points sum of kPointsUnknown in a summary whose record could not be scored), and the record.
struct CourseDay {
  int day = 0;
  QDateTime takenAt;
  qint64 revision = 0;  // the stored assessment's, which a delete names
  ScaleTotals totals{};
  // The day's record, as a course reads it (each day checked whole); at its start in a
  // summary.
  PatientRecord record = StartPatientRecord();
};

// A patient in the list: the number of assessments and the last day's, its time in UTC (put
// into local time where it is shown).
struct PatientSummary {
  QString label;
  int assessments = 0;
  CourseDay last;
};

}  // namespace triagon

// Moved as bytes where a list of them grows (QString and QDateTime are): a list of 10,000
// patients spent a third of its time copying them one by one.
Q_DECLARE_TYPEINFO(triagon::CourseDay, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(triagon::PatientSummary, Q_RELOCATABLE_TYPE);

namespace triagon {

// A patient's label and the day of the last assessment: what a save needs to propose the next
// day.
struct PatientLastDay {
  QString label;
  int day = 0;
};

struct SaveResult {
  enum class Outcome {
    Saved,
    Exists,    // that patient and day are stored: ask, then save again replacing `revision`
    LostRace,  // another workstation saved or changed that patient and day in the meantime
    Failed,
  };
  Outcome outcome = Outcome::Failed;
  qint64 revision = 0;      // Saved: the new one; Exists: the stored one
  QDateTime storedTakenAt;  // Exists: when the stored assessment was taken
  StoreError error;         // Failed: what went wrong
};

// An answer that may have failed: `error` says what went wrong.
template <typename T>
struct StoreAnswer {
  T value{};
  StoreError error;
  bool ok() const { return error.ok(); }
};

// A step from one schema version to the next: statements run in one transaction, then, where
// given, `fill`: what SQL alone cannot do, such as a figure the program scores from each stored
// record. It says what failed in `error` and returns false on failure.
struct SchemaStep {
  int toVersion;
  std::span<const char* const> statements;
  bool (*fill)(QSqlDatabase& db, QSqlError* error) = nullptr;
};

// The steps this program knows; its schema version is 1 plus their number.
std::span<const SchemaStep> ProgramSchemaSteps();

// The label as stored (trimmed), or why it cannot be one: empty, longer than kMaxLabelLength
// characters as seen (an emoji or a letter with its accents is one), or holding a character
// that no database keeps as it is or that is not seen: a control or format character, a line
// or paragraph separator, half of a surrogate pair, a noncharacter (U+FFFF).
StoreAnswer<QString> CheckLabel(const QString& label);

// Why a write of the file at `file`, grown to `written` bytes, failed where the system refused
// it: its disk (nearly) full, or the file-size limit set for the program (ulimit -f) reached;
// `otherwise` where neither.
StoreError WhyWriteFailed(const QString& file, qint64 written, StoreError otherwise);

class AssessmentStore {
 public:
  AssessmentStore();
  ~AssessmentStore();
  AssessmentStore(const AssessmentStore&) = delete;
  AssessmentStore& operator=(const AssessmentStore&) = delete;

  // Opens the store, creating a new SQLite file or the tables on an empty server database.
  // Returns what went wrong when it cannot be used; the file is then left untouched. A server
  // that does not answer is given up after its connect_timeout, 5 s unless the connection text
  // says otherwise.
  StoreError open(const DatabaseTarget& target,
                  std::span<const SchemaStep> steps = ProgramSchemaSteps());
  // Ends the connection; the store is then as before open().
  void close();
  // Where the store is not open: the next call opens `target`, and says so where that fails.
  void openWhenNeeded(const DatabaseTarget& target,
                      std::span<const SchemaStep> steps = ProgramSchemaSteps());
  bool isOpen() const;
  // Stops the statement under way, from any thread: it fails at once (a server's connection is
  // cut, and opened again by the next call). Nothing where none runs.
  void interrupt();
  // Whether the server's connection has broken (found by the last statement).
  bool lost() const;
  // The same, where no interrupt() broke it; forgets an interrupt.
  bool lostOnItsOwn();
  const DatabaseTarget& target() const;
  // The Qt SQL connection's name, for QSqlDatabase::database().
  QString connectionName() const;

  // Saves a new assessment, or with `replacing` the stored one of that revision.
  SaveResult save(const Assessment& assessment, std::optional<qint64> replacing = std::nullopt);

  // Every patient with the last assessment, the most recently taken first; with `count`, only
  // that many from the place `first` in that order (a page of the list).
  StoreAnswer<QList<PatientSummary>> patients(qsizetype first = 0,
                                              std::optional<qsizetype> count = std::nullopt);
  // Every patient's label and last day, in no order: less to read than patients().
  StoreAnswer<QList<PatientLastDay>> lastDays();
  // One patient's assessments by day.
  StoreAnswer<QList<CourseDay>> course(const QString& label);
  // The assessment of that patient and day, none where it is not stored.
  StoreAnswer<std::optional<Assessment>> load(const QString& label, int day);

  // Deletes the assessment of that patient and day of `revision`, as it was shown. Where it was
  // replaced or deleted since (on another workstation), nothing is deleted: kind Changed.
  StoreError remove(const QString& label, int day, qint64 revision);
  // Deletes the patient's assessments, which must be those of `revisions`, the ones shown: where
  // one was added, replaced or deleted since, nothing is deleted (kind Changed).
  StoreError removePatient(const QString& label, QList<qint64> revisions);

  // Writes the assessments of `label`, or of every patient, as CSV, calling `onRow` after each
  // row written with the rows written so far and the number to write (as the patients'
  // summaries count them). Returns what went wrong on failure.
  StoreError exportCsv(QIODevice& device, const std::optional<QString>& label = std::nullopt,
                       const std::function<void(qint64 written, qint64 rows)>& onRow = {});

 private:
  struct Connection;
  // Opens the target again where the last statement found the server's connection broken;
  // what went wrong where that fails.
  StoreError restore();
  SaveResult saveOnce(const Assessment& assessment, std::optional<qint64> replacing);
  // The reads as done once; the public ones do them again where the connection had broken.
  StoreAnswer<QList<PatientSummary>> patientsOnce(qsizetype first, std::optional<qsizetype> count);
  StoreAnswer<QList<PatientLastDay>> lastDaysOnce();
  StoreAnswer<QList<CourseDay>> courseOnce(const QString& label);
  StoreAnswer<std::optional<Assessment>> loadOnce(const QString& label, int day);
  void closeConnection();
  std::unique_ptr<Connection> connection;
  // The target last opened and the steps it was opened with, to open it again.
  std::optional<DatabaseTarget> m_opened;
  std::span<const SchemaStep> m_steps;
  // Guards `connection`'s replacement against interrupt() from another thread.
  struct Interrupts;
  std::unique_ptr<Interrupts> interrupts;
};

}  // namespace triagon
