#include "store/assessment_store.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QVariant>
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string_view>

#include "model/acid_base_table.h"
#include "model/age_chronic_health.h"
#include "model/neuro_table.h"
#include "store/assessment_csv.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace triagon {
namespace {

// "Trg1" in the SQLite header: the file is a store of Triagon's.
constexpr int kApplicationId = 0x54726731;
constexpr int kBusyTimeoutMs = 2000;

// The findings' columns: "<scale>_<finding>_source", "_position" and "_typed".
constexpr std::array<const char*, kVariableCount> kApacheFindings{
    "heart_rate",  "mean_arterial_pressure",
    "temperature", "respiratory_rate",
    "pao2",        "aapo2",
    "haematocrit", "white_cells",
    "creatinine",  "urine_output",
    "urea",        "sodium",
    "protein",     "bilirubin",
    "glucose",
};
constexpr std::array<const char*, kModInputCount> kModFindings{
    "pao2",
    "fio2",
    "creatinine",
    "bilirubin",
    "heart_rate",
    "central_venous_pressure",
    "mean_arterial_pressure",
    "platelets",
};

void AddFindingColumns(QStringList& columns, const QString& scale, const char* finding) {
  const QString stem = scale + QLatin1Char('_') + QLatin1String(finding);
  columns << stem + QStringLiteral("_source") << stem + QStringLiteral("_position")
          << stem + QStringLiteral("_typed");
}

// The record's columns in the order BindRecord and ReadRecord use.
const QStringList& RecordColumns() {
  static const QStringList columns = [] {
    QStringList list;
    for (const char* finding : kApacheFindings) {
      AddFindingColumns(list, QStringLiteral("apache"), finding);
    }
    list << QStringLiteral("acid_base_cell") << QStringLiteral("neuro_cell")
         << QStringLiteral("age_band") << QStringLiteral("chronic_condition")
         << QStringLiteral("patient_group") << QStringLiteral("diagnosis");
    for (const char* finding : kModFindings) {
      AddFindingColumns(list, QStringLiteral("mod"), finding);
    }
    list << QStringLiteral("eye_opening") << QStringLiteral("verbal_response")
         << QStringLiteral("motor_response");
    return list;
  }();
  return columns;
}

// Label, day and time, then what the assessment scored (the APACHE III total weighted by the
// diagnosis, the MOD total, the APACHE III points sum), then the record.
const QStringList& RowColumns() {
  static const QStringList columns =
      QStringList{QStringLiteral("label"),        QStringLiteral("day"),
                  QStringLiteral("taken_at"),     QStringLiteral("revision"),
                  QStringLiteral("apache_total"), QStringLiteral("mod_total"),
                  QStringLiteral("apache_points")} +
      RecordColumns();
  return columns;
}
constexpr int kApachePointsColumn = 6;
constexpr int kFirstRecordColumn = 7;

// Each column of the assessment table with its type: as the first schema created it, or as the
// program's schema has it (with the points sum added later).
QList<std::pair<QString, QString>> ColumnTypes(bool firstSchema = false) {
  QList<std::pair<QString, QString>> columns{
      {QStringLiteral("label"), QStringLiteral("TEXT")},
      {QStringLiteral("day"), QStringLiteral("INTEGER")},
      {QStringLiteral("taken_at"), QStringLiteral("TEXT")},
      {QStringLiteral("revision"), QStringLiteral("BIGINT")},
      {QStringLiteral("apache_total"), QStringLiteral("DOUBLE PRECISION")},
      {QStringLiteral("mod_total"), QStringLiteral("INTEGER")}};
  if (!firstSchema) {
    columns.append({QStringLiteral("apache_points"), QStringLiteral("INTEGER")});
  }
  for (const QString& column : RecordColumns()) {
    columns.append({column, column.endsWith(QStringLiteral("_typed"))
                                ? QStringLiteral("DOUBLE PRECISION")
                                : QStringLiteral("INTEGER")});
  }
  return columns;
}

// The tables of the first schema; the steps bring them to the program's.
QStringList CreateStatements() {
  QStringList definitions;
  for (const auto& [column, type] : ColumnTypes(/*firstSchema=*/true)) {
    definitions << column + QLatin1Char(' ') + type + QStringLiteral(" NOT NULL");
  }
  definitions << QStringLiteral("PRIMARY KEY (label, day)");
  return {
      QStringLiteral("CREATE TABLE IF NOT EXISTS triagon_schema (id INTEGER PRIMARY KEY "
                     "CHECK (id = 1), version INTEGER NOT NULL)"),
      QStringLiteral("CREATE TABLE IF NOT EXISTS assessment (%1)")
          .arg(definitions.join(QStringLiteral(", "))),
      QStringLiteral("INSERT INTO triagon_schema (id, version) VALUES (1, 1) "
                     "ON CONFLICT (id) DO NOTHING"),
  };
}

QString Placeholders(qsizetype count) {
  QStringList marks;
  marks.fill(QStringLiteral("?"), count);
  return marks.join(QStringLiteral(", "));
}

const QString& InsertStatement() {
  static const QString statement =
      QStringLiteral("INSERT INTO assessment (%1) VALUES (%2) ON CONFLICT (label, day) DO NOTHING")
          .arg(RowColumns().join(QStringLiteral(", ")), Placeholders(RowColumns().size()));
  return statement;
}

const QString& UpdateStatement() {
  static const QString statement =
      QStringLiteral("UPDATE assessment SET %1 = ? WHERE label = ? AND day = ? AND revision = ?")
          .arg(RowColumns().mid(2).join(QStringLiteral(" = ?, ")));
  return statement;
}

QString SelectRows(const QString& where) {
  return QStringLiteral("SELECT %1 FROM assessment %2 ORDER BY label, day")
      .arg(RowColumns().join(QStringLiteral(", ")), where);
}

// Each patient's summary made anew from the patient's assessments, for the label bound twice:
// the old one deleted first, then, where the patient still has an assessment, the new one.
const QString& SummaryStatement() {
  static const QString statement = QStringLiteral(
      "INSERT INTO patient (label, assessments, last_day, last_taken_at, last_apache_total, "
      "last_mod_total, last_apache_points) SELECT a.label, g.n, a.day, a.taken_at, "
      "a.apache_total, a.mod_total, a.apache_points "
      "FROM assessment a JOIN (SELECT label, MAX(day) AS day, COUNT(*) AS n FROM assessment "
      "WHERE label = ? GROUP BY label) g ON a.label = g.label AND a.day = g.day");
  return statement;
}

// A table as this program makes it: its columns with their types, all NOT NULL, and its key.
struct TableShape {
  const char* name;
  QList<std::pair<QString, QString>> columns;
  QStringList key;
};

const QList<TableShape>& TableShapes() {
  static const QList<TableShape> shapes{
      {"assessment", ColumnTypes(), {QStringLiteral("label"), QStringLiteral("day")}},
      {"patient",
       {{QStringLiteral("label"), QStringLiteral("TEXT")},
        {QStringLiteral("assessments"), QStringLiteral("INTEGER")},
        {QStringLiteral("last_day"), QStringLiteral("INTEGER")},
        {QStringLiteral("last_taken_at"), QStringLiteral("TEXT")},
        {QStringLiteral("last_apache_total"), QStringLiteral("DOUBLE PRECISION")},
        {QStringLiteral("last_mod_total"), QStringLiteral("INTEGER")},
        {QStringLiteral("last_apache_points"), QStringLiteral("INTEGER")}},
       {QStringLiteral("label")}},
  };
  return shapes;
}

void BindFinding(QSqlQuery& query, const Finding& finding) {
  query.addBindValue(static_cast<int>(finding.source));
  query.addBindValue(static_cast<int>(finding.position));
  query.addBindValue(finding.typed);
}

void BindRecord(QSqlQuery& query, const PatientRecord& record) {
  const ApacheRecord& apache = record.apache;
  for (const Finding& finding : apache.physiology) {
    BindFinding(query, finding);
  }
  for (const int value :
       {apache.acidBaseCell, apache.neuroCell, apache.ageBand, apache.chronicCondition,
        static_cast<int>(apache.group), apache.diagnosis}) {
    query.addBindValue(value);
  }
  for (const Finding& finding : record.mod.values) {
    BindFinding(query, finding);
  }
  for (const int value :
       {record.mod.eyeOpening, record.mod.verbalResponse, record.mod.motorResponse}) {
    query.addBindValue(value);
  }
}

bool Within(qint64 value, qint64 low, qint64 high) {
  return value >= low && value <= high;
}

// A whole number as the database gave it: none for text, a fraction or nothing, which a
// column of whole numbers holds only where something other than a save wrote it.
std::optional<qint64> WholeOf(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
      return value.toLongLong();
    case QMetaType::ULong:
    case QMetaType::ULongLong:  // Qt's PostgreSQL driver gives a BIGINT so
      if (value.toULongLong() <= static_cast<qulonglong>(std::numeric_limits<qint64>::max())) {
        return value.toLongLong();
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// The same within int's range.
std::optional<int> IntOf(const QVariant& value) {
  const std::optional<qint64> whole = WholeOf(value);
  if (!whole || !Within(*whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) {
    return std::nullopt;
  }
  return static_cast<int>(*whole);
}

// A number as the database gave it: none for text (SQLite keeps "inf" or "abc" as text) or
// nothing.
std::optional<double> NumberOf(const QVariant& value) {
  if (value.typeId() == QMetaType::Double) {
    return value.toDouble();
  }
  const std::optional<qint64> whole = WholeOf(value);
  return whole ? std::optional(static_cast<double>(*whole)) : std::nullopt;
}

// Reads the record from the query's columns from `column` on; none where a value could not
// have been saved (IsSoundRecord).
std::optional<PatientRecord> ReadRecord(const QSqlQuery& query, int column) {
  bool valid = true;
  const auto integer = [&] {
    const std::optional<int> value = IntOf(query.value(column++));
    valid = valid && value.has_value();
    return value.value_or(0);
  };
  const auto finding = [&] {
    Finding f;
    const int source = integer();
    valid = valid && Within(source, static_cast<int>(FindingSource::Start),
                            static_cast<int>(FindingSource::NotMeasured));
    f.source = valid ? static_cast<FindingSource>(source) : FindingSource::Start;
    f.position = integer();
    const std::optional<double> typed = NumberOf(query.value(column++));
    valid = valid && typed.has_value();
    f.typed = typed.value_or(0);
    return f;
  };
  PatientRecord record = StartPatientRecord();
  for (Finding& f : record.apache.physiology) {
    f = finding();
  }
  ApacheRecord& apache = record.apache;
  apache.acidBaseCell = integer();
  apache.neuroCell = integer();
  apache.ageBand = integer();
  apache.chronicCondition = integer();
  const int group = integer();
  valid = valid && Within(group, 0, 1);
  apache.group = group == 1 ? PatientGroup::Operated : PatientGroup::NonOperated;
  apache.diagnosis = integer();
  for (Finding& f : record.mod.values) {
    f = finding();
  }
  record.mod.eyeOpening = integer();
  record.mod.verbalResponse = integer();
  record.mod.motorResponse = integer();
  return valid && IsSoundRecord(record) ? std::optional(record) : std::nullopt;
}

QString TimeText(const QDateTime& time) {
  return time.toUTC().toString(Qt::ISODateWithMs);
}

// The same as it is stored, in UTC: for a list of many, whose times are put into local time
// where they are shown (a conversion to local time costs more than reading the row).
QDateTime ReadUtcTime(const QVariant& value) {
  // As a save writes it, "2024-03-05T08:30:00.250Z", read by hand: QDateTime::fromString
  // costs a list of many patients a quarter of its time. Any other text goes to it.
  const QString text = value.toString();
  static constexpr char kShape[] = "0000-00-00T00:00:00.000Z";
  constexpr qsizetype kLength = sizeof(kShape) - 1;
  const auto number = [&text](qsizetype from, qsizetype digits) {
    int n = 0;
    for (qsizetype i = from; i < from + digits; ++i) {
      n = n * 10 + (text[i].unicode() - u'0');
    }
    return n;
  };
  bool shaped = text.size() == kLength;
  for (qsizetype i = 0; shaped && i < kLength; ++i) {
    const char16_t c = text[i].unicode();
    shaped = kShape[i] == '0' ? c >= u'0' && c <= u'9' : c == static_cast<char16_t>(kShape[i]);
  }
  if (!shaped) {
    return QDateTime::fromString(text, Qt::ISODateWithMs);
  }
  const QDate date(number(0, 4), number(5, 2), number(8, 2));
  const QTime time(number(11, 2), number(14, 2), number(17, 2), number(20, 3));
  return date.isValid() && time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime();
}

// The same in local time, as one assessment is shown.
QDateTime ReadTime(const QVariant& value) {
  return ReadUtcTime(value).toLocalTime();
}

// What a save writes of a row beside the record, read back as it was written: none where the
// row holds what no save writes (a label it refuses, a day that is not whole, a time that does
// not read).
std::optional<QString> LabelOf(const QVariant& value) {
  if (value.typeId() != QMetaType::QString) {
    return std::nullopt;
  }
  const QString label = value.toString();
  const StoreAnswer<QString> checked = CheckLabel(label);
  return checked.ok() && checked.value == label ? std::optional(label) : std::nullopt;
}

std::optional<int> DayOf(const QVariant& value) {
  const std::optional<int> day = IntOf(value);
  return day && Within(*day, 1, kMaxDay) ? day : std::nullopt;
}

std::optional<QDateTime> TimeOf(const QVariant& value) {
  const QDateTime time = ReadUtcTime(value);
  return value.typeId() == QMetaType::QString && time.isValid() ? std::optional(time)
                                                                : std::nullopt;
}

// The totals as saved. No record scores anywhere near kTotalCeiling on APACHE III.
constexpr double kTotalCeiling = 10000;
std::optional<float> ApacheTotalOf(const QVariant& value) {
  const std::optional<double> total = NumberOf(value);
  return total && std::isfinite(*total) && *total >= 0 && *total < kTotalCeiling
             ? std::optional(static_cast<float>(*total))
             : std::nullopt;
}

std::optional<int> ModTotalOf(const QVariant& value) {
  const std::optional<int> total = IntOf(value);
  return total && Within(*total, 0, kModMaxTotal) ? total : std::nullopt;
}

// The APACHE III points sum as saved; a migration that could not read the record left
// kPointsUnknown, which no save writes.
std::optional<int> ApachePointsOf(const QVariant& value) {
  const std::optional<int> points = IntOf(value);
  return points && Within(*points, 0, static_cast<qint64>(kTotalCeiling) - 1) ? points
                                                                              : std::nullopt;
}

// A damaged row, named by what of its label and day can be read.
StoreError DamagedRow(const QVariant& label, const QVariant& day) {
  StoreError error =
      ErrorOf(StoreError::Kind::DamagedRow, label.typeId() == QMetaType::QString
                                                ? label.toString().left(kMaxLabelLength + 1)
                                                : QString());
  error.number = IntOf(day).value_or(0);
  // As stored, so that whoever mends it finds it: "2.5", "abc".
  error.path = day.toString().left(kMaxLabelLength + 1);
  return error;
}

QAtomicInteger<int> connectionCount;

// The size the SQLite file at `file` has grown to: its own or its WAL's, the larger.
qint64 GrownTo(const QString& file) {
  return std::max(QFileInfo(file).size(), QFileInfo(file + QStringLiteral("-wal")).size());
}

// What went wrong in a system call, by its errno.
StoreError SystemError(int number) {
#ifdef Q_OS_UNIX
  if (number == ENOSPC || number == EDQUOT) {
    return ErrorOf(StoreError::Kind::DiskFull);
  }
#endif
  return ErrorOf(StoreError::Kind::Database, QString::fromLocal8Bit(std::strerror(number)));
}

// A file grown past the size limit set for the program (ulimit -f) would end it with SIGXFSZ,
// the findings on the forms lost: ignored, the write fails and is reported.
void IgnoreFileSizeSignal() {
#ifdef SIGXFSZ
  static const bool ignored = [] { return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR; }();
  Q_UNUSED(ignored);
#endif
}

#ifdef Q_OS_UNIX
// Whether users other than the owner (and the owner's own group) may write where `mode` is.
bool OthersMayWrite(const struct stat& status) {
  return (status.st_mode & S_IWOTH) != 0 ||
         ((status.st_mode & S_IWGRP) != 0 && status.st_gid != ::getegid());
}

// Makes the file at `path`, which must be a file of the user's, readable and writable by the
// user alone; absent is fine where `mayBeAbsent`. The file is opened without following a
// symbolic link, so that what is checked and changed is the file itself.
StoreError MakePrivate(const QByteArray& path, bool mayBeAbsent, bool* absent) {
  *absent = false;
  const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int number = errno;
    if (number == ENOENT && mayBeAbsent) {
      *absent = true;
      return {};
    }
    if (number == ELOOP) {
      StoreError why = ErrorOf(StoreError::Kind::Link);
      why.path = QDir::toNativeSeparators(QFile::decodeName(path));
      return why;
    }
    if (number == EACCES) {
      return ErrorOf(StoreError::Kind::Unreadable);
    }
    return SystemError(number);
  }
  const auto closing = qScopeGuard([fd] { ::close(fd); });
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    return SystemError(errno);
  }
  if (!S_ISREG(status.st_mode)) {
    return ErrorOf(StoreError::Kind::NotAFile);
  }
  if (status.st_uid != ::geteuid()) {
    // Another user's file: used only where nobody but its owner may write it.
    return OthersMayWrite(status) ? ErrorOf(StoreError::Kind::NotPrivate) : StoreError();
  }
  if ((status.st_mode & 077) != 0 && ::fchmod(fd, 0600) != 0) {
    StoreError why = ErrorOf(StoreError::Kind::NotPrivate);
    why.detail = QString::fromLocal8Bit(std::strerror(errno));
    return why;
  }
  return {};
}
#endif

// Makes the folder `path` and those above it that are missing, each the user's alone.
bool MakeFolders(const QString& path) {
#ifdef Q_OS_UNIX
  const QFileInfo folder(path);
  if (folder.isDir()) {
    return true;
  }
  if (folder.isRoot() || !MakeFolders(folder.absolutePath())) {
    return false;
  }
  return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0 || errno == EEXIST;
#else
  return QDir().mkpath(path);
#endif
}

// Findings about patients are the user's alone: the store's folder must be one others cannot
// write (where they could put a link or a file of their own in the store's place), and the
// file, with its WAL and shared memory beside it, is made private, or created so (0600).
// `created`: the file was made here.
StoreError TakePrivateFile(const QString& file, bool* created) {
  *created = false;
#ifdef Q_OS_UNIX
  const QString folder = QFileInfo(file).absolutePath();
  struct stat place {};
  if (::stat(QFile::encodeName(folder).constData(), &place) != 0) {
    return SystemError(errno);
  }
  if (OthersMayWrite(place)) {
    StoreError why = ErrorOf(StoreError::Kind::SharedFolder);
    why.path = QDir::toNativeSeparators(folder);
    return why;
  }
  bool absent = false;
  if (StoreError why = MakePrivate(QFile::encodeName(file), true, &absent)) {
    return why;
  }
  if (absent) {
    const int fd = ::open(QFile::encodeName(file).constData(),
                          O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      return SystemError(errno);
    }
    ::close(fd);
    *created = true;
    return {};
  }
  for (const char* beside : {"-wal", "-shm"}) {
    if (StoreError why =
            MakePrivate(QFile::encodeName(file + QLatin1String(beside)), true, &absent)) {
      return why;
    }
  }
  return {};
#else
  const QFileInfo info(file);
  if (info.exists() && !info.isFile()) {
    return ErrorOf(StoreError::Kind::NotAFile);
  }
  if (info.exists() && !info.isReadable()) {
    return ErrorOf(StoreError::Kind::Unreadable);
  }
  *created = !info.exists();
  return {};
#endif
}

}  // namespace

namespace {

// Schema 2: each patient's summary, as the patients' list shows it, kept by every save and
// delete in its own transaction, so that the list costs what it shows and not every
// assessment stored; in the list's order by an index.
constexpr const char* kPatientSummaries[] = {
    "CREATE TABLE patient (label TEXT NOT NULL PRIMARY KEY, assessments INTEGER NOT NULL, "
    "last_day INTEGER NOT NULL, last_taken_at TEXT NOT NULL, "
    "last_apache_total DOUBLE PRECISION NOT NULL, last_mod_total INTEGER NOT NULL)",
    "INSERT INTO patient (label, assessments, last_day, last_taken_at, last_apache_total, "
    "last_mod_total) SELECT a.label, g.n, a.day, a.taken_at, a.apache_total, a.mod_total "
    "FROM assessment a JOIN (SELECT label, MAX(day) AS day, COUNT(*) AS n FROM assessment "
    "GROUP BY label) g ON a.label = g.label AND a.day = g.day",
    "CREATE INDEX patient_recent ON patient (last_taken_at DESC, label)",
};

// Schema 3: the APACHE III points sum, which clinicians quote as the score, kept with each
// assessment beside the total weighted by the diagnosis, and in each patient's summary. The
// fill scores each stored record as a save scores it; a record it cannot read keeps -1, which a
// read refuses as it refuses the record.
constexpr const char* kApachePoints[] = {
    "ALTER TABLE assessment ADD COLUMN apache_points INTEGER NOT NULL DEFAULT -1",
    "ALTER TABLE patient ADD COLUMN last_apache_points INTEGER NOT NULL DEFAULT -1",
};

// Rows written back by a statement of this many at a time: few round trips to a server, and
// well within the bound values a statement may have.
constexpr int kFillBatch = 250;

bool FillApachePoints(QSqlDatabase& db, QSqlError* error) {
  const auto failed = [error](const QSqlQuery& query) {
    *error = query.lastError();
    return false;
  };
  struct Row {
    QVariant label;
    QVariant day;
    int points;
  };
  QList<Row> rows;
  {
    // Read whole before any is written: the table does not change under its own read.
    QSqlQuery read(db);
    read.setForwardOnly(true);
    if (!read.exec(QStringLiteral("SELECT label, day, %1 FROM assessment")
                       .arg(RecordColumns().join(QStringLiteral(", "))))) {
      return failed(read);
    }
    while (read.next()) {
      if (const std::optional<PatientRecord> record = ReadRecord(read, 2)) {
        rows.append({read.value(0), read.value(1),
                     static_cast<int>(ScoreApache(record->apache).points.Sum())});
      }
    }
    if (read.lastError().isValid()) {
      return failed(read);
    }
  }
  const auto statement = [](qsizetype count) {
    QStringList values;
    values.fill(QStringLiteral("(CAST(? AS TEXT), CAST(? AS INTEGER), CAST(? AS INTEGER))"), count);
    return QStringLiteral(
               "UPDATE assessment SET apache_points = v.column3 FROM (VALUES %1) AS v "
               "WHERE assessment.label = v.column1 AND assessment.day = v.column2")
        .arg(values.join(QStringLiteral(", ")));
  };
  QSqlQuery write(db);
  qsizetype prepared = 0;
  for (qsizetype first = 0; first < rows.size(); first += kFillBatch) {
    const qsizetype count = std::min<qsizetype>(kFillBatch, rows.size() - first);
    if (count != prepared) {
      if (!write.prepare(statement(count))) {
        return failed(write);
      }
      prepared = count;
    }
    for (qsizetype i = first; i < first + count; ++i) {
      write.addBindValue(rows[i].label);
      write.addBindValue(rows[i].day);
      write.addBindValue(rows[i].points);
    }
    if (!write.exec()) {
      return failed(write);
    }
  }
  QSqlQuery summaries(db);
  return summaries.exec(QStringLiteral(
             "UPDATE patient SET last_apache_points = (SELECT a.apache_points FROM assessment a "
             "WHERE a.label = patient.label AND a.day = patient.last_day)")) ||
         failed(summaries);
}

// The steps' statements are kept as written, beside SummaryStatement(), which the program may
// change later: a step brings a store of its time to the next schema, whatever comes after.
// (The fill reads the record's columns as the program names them: a later step that changes
// them keeps a copy of the names of its time for it.)
constexpr SchemaStep kProgramSteps[] = {{2, kPatientSummaries},
                                        {3, kApachePoints, &FillApachePoints}};

}  // namespace

std::span<const SchemaStep> ProgramSchemaSteps() {
  return kProgramSteps;
}

namespace {

// The characters a label is counted in: what the eye takes for one (QTextBoundaryFinder's
// graphemes). However a label is made up, it is held to kLabelCodeUnits code units as well.
constexpr qsizetype kLabelCodeUnits = 4 * kMaxLabelLength;

qsizetype SeenCharacters(const QString& text) {
  // Never more characters than code units: counted only where that could be too many.
  if (text.size() <= kMaxLabelLength) {
    return text.size();
  }
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  qsizetype count = 0;
  while (graphemes.toNextBoundary() > 0) {
    ++count;
  }
  return count;
}

// A character no label may hold: unseen, or one a database keeps as another (SQLite writes
// half a surrogate pair as U+FFFD, PostgreSQL as "?"), so that two labels would name one
// patient.
bool RefusedInLabel(char32_t c) {
  switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
      return true;
    default:
      return QChar::isNonCharacter(c);
  }
}

}  // namespace

StoreAnswer<QString> CheckLabel(const QString& label) {
  const QString trimmed = label.trimmed();
  if (trimmed.isEmpty()) {
    return {{}, ErrorOf(StoreError::Kind::LabelMissing)};
  }
  if (trimmed.size() > kLabelCodeUnits || SeenCharacters(trimmed) > kMaxLabelLength) {
    StoreError error = ErrorOf(StoreError::Kind::LabelTooLong);
    error.limit = kMaxLabelLength;
    return {{}, error};
  }
  if (!trimmed.isValidUtf16()) {
    return {{}, ErrorOf(StoreError::Kind::LabelControl)};
  }
  // Letters, digits and the marks of ASCII and Cyrillic, which most labels are made of, are
  // none of those refused; the rest is looked at character by character.
  if (std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) {
        return (c.unicode() >= 0x20 && c.unicode() < 0x7F) ||
               (c.unicode() >= 0x400 && c.unicode() < 0x500);
      })) {
    return {trimmed, {}};
  }
  const QList<uint> characters = trimmed.toUcs4();
  for (qsizetype i = 0; i < characters.size(); ++i) {
    const auto c = static_cast<char32_t>(characters[i]);
    // The joiners inside an emoji or a script's letters ("👩‍⚕️") join what is seen; alone
    // they would not be seen.
    const bool joiner = (c == 0x200D || c == 0x200C) && i > 0 && i + 1 < characters.size() &&
                        !QChar::isSpace(static_cast<char32_t>(characters[i - 1])) &&
                        !QChar::isSpace(static_cast<char32_t>(characters[i + 1]));
    if (!joiner && RefusedInLabel(c)) {
      return {{}, ErrorOf(StoreError::Kind::LabelControl)};
    }
  }
  return {trimmed, {}};
}

struct AssessmentStore::Connection {
  DatabaseTarget target;
  QString name;
  QSqlDatabase db;
  bool sqlite = true;

  ~Connection() {
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
  }

  // Why the last statement failed.
  StoreError cause(const QSqlError& error) const {
    const QString code = error.nativeErrorCode();
    if (sqlite) {
      switch (code.toInt() & 0xff) {
        case 5:  // SQLITE_BUSY
        case 6:  // SQLITE_LOCKED
          return ErrorOf(StoreError::Kind::Locked);
        case 11:  // SQLITE_CORRUPT
        case 26:  // SQLITE_NOTADB
          return ErrorOf(StoreError::Kind::Corrupt);
        case 13:  // SQLITE_FULL
          return WhyWriteFailed(target.file, GrownTo(target.file),
                                ErrorOf(StoreError::Kind::DiskFull));
        case 10:  // SQLITE_IOERR: a write the system refused, "disk I/O error"
        case 14:  // SQLITE_CANTOPEN: the WAL could not be made
          return WhyWriteFailed(target.file, GrownTo(target.file), DatabaseWords(error));
        default:
          break;
      }
    } else if (code == QLatin1String("53100")) {  // disk_full
      return ErrorOf(StoreError::Kind::DiskFull);
    }
    return DatabaseWords(error);
  }

  // The database's own reason: its first line, which says what went wrong. What follows on a
  // server (the statement, with the row's values, and where in it) is neither for the user
  // nor for a message that may be copied elsewhere.
  static StoreError DatabaseWords(const QSqlError& error) {
    QString text = error.databaseText().trimmed();
    if (text.isEmpty()) {
      text = error.driverText().trimmed();
    }
    return ErrorOf(StoreError::Kind::Database, text.section(QLatin1Char('\n'), 0, 0).trimmed());
  }

  bool exec(QSqlQuery& query, StoreError* why) {
    if (query.exec()) {
      return true;
    }
    *why = cause(query.lastError());
    return false;
  }

  bool exec(const QString& statement, StoreError* why) {
    QSqlQuery query(db);
    if (query.exec(statement)) {
      return true;
    }
    *why = cause(query.lastError());
    return false;
  }

  // A write transaction: SQLite takes the write lock at once, so what is read inside it is
  // what the write sees.
  bool begin(StoreError* why) {
    return exec(sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"), why);
  }
  void rollback() { QSqlQuery(db).exec(QStringLiteral("ROLLBACK")); }
  bool commit(StoreError* why) {
    if (exec(QStringLiteral("COMMIT"), why)) {
      return true;
    }
    rollback();
    return false;
  }

  // Runs `work` in a write transaction: committed where it says nothing went wrong, else
  // rolled back. What went wrong, or nothing.
  StoreError inTransaction(const std::function<StoreError()>& work) {
    StoreError why;
    if (!begin(&why)) {
      return why;
    }
    if ((why = work())) {
      rollback();
      return why;
    }
    commit(&why);
    return why;
  }

  std::optional<int> schemaVersion(StoreError* why) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT version FROM triagon_schema WHERE id = 1")) ||
        !query.next()) {
      *why = query.lastError().isValid() ? cause(query.lastError())
                                         : ErrorOf(StoreError::Kind::Corrupt);
      return std::nullopt;
    }
    const int version = query.value(0).toInt();
    query.finish();
    return version;
  }

  // Whether the assessment table is as this program makes it: every column of its type and NOT
  // NULL, none missing and none more, the key label and day, and the statements of a save and
  // a read compile on it. A store changed by other hands would otherwise fail every save with
  // words of the database's. `why` is set where a query itself failed.
  bool tablesMatch(StoreError* why) {
    for (const TableShape& table : TableShapes()) {
      if (!tableMatches(table, why)) {
        return false;
      }
    }
    for (const QString& statement :
         {InsertStatement(), UpdateStatement(), SelectRows({}), SummaryStatement()}) {
      QSqlQuery probe(db);
      if (!probe.prepare(statement)) {
        return false;
      }
    }
    return true;
  }

  bool tableMatches(const TableShape& table, StoreError* why) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(
        sqlite ? QStringLiteral("SELECT name, type, \"notnull\", pk FROM pragma_table_info(?)")
               : QStringLiteral(
                     "SELECT c.column_name, c.data_type, "
                     "CASE c.is_nullable WHEN 'NO' THEN 1 ELSE 0 END, "
                     "COALESCE((SELECT k.ordinal_position "
                     "FROM information_schema.key_column_usage k "
                     "JOIN information_schema.table_constraints t "
                     "ON t.constraint_name = k.constraint_name "
                     "AND t.table_schema = k.table_schema "
                     "WHERE t.constraint_type = 'PRIMARY KEY' AND k.table_name = c.table_name "
                     "AND k.table_schema = c.table_schema AND k.column_name = c.column_name), 0) "
                     "FROM information_schema.columns c "
                     "WHERE c.table_name = ? AND c.table_schema = current_schema()"));
    query.addBindValue(QLatin1String(table.name));
    if (!query.exec()) {
      *why = cause(query.lastError());
      return false;
    }
    struct Column {
      QString type;
      int notNull;
      int key;
    };
    QHash<QString, Column> found;
    while (query.next()) {
      found.insert(
          query.value(0).toString().toLower(),
          {query.value(1).toString().toUpper(), query.value(2).toInt(), query.value(3).toInt()});
    }
    if (query.lastError().isValid()) {
      *why = cause(query.lastError());
      return false;
    }
    if (found.size() != table.columns.size()) {
      return false;
    }
    for (const auto& [name, type] : table.columns) {
      const auto column = found.constFind(name);
      const int key = static_cast<int>(table.key.indexOf(name)) + 1;
      if (column == found.cend() || column->type != type || column->notNull != 1 ||
          column->key != key) {
        return false;
      }
    }
    return true;
  }

  // The summary of the patient `label` made anew from the patient's assessments, in the
  // transaction under way.
  bool summarise(const QString& label, StoreError* why) {
    // On a server, two workstations saving one patient at once take turns here, each made
    // after the other's commit, and each statement after the lock sees the other's rows, so no
    // summary is made from a view without the other's assessment. (SQLite writes one at a
    // time already.)
    if (!sqlite) {
      QSqlQuery turn(db);
      turn.prepare(QStringLiteral("SELECT pg_advisory_xact_lock(hashtextextended(?, 0))"));
      turn.addBindValue(label);
      if (!exec(turn, why)) {
        return false;
      }
    }
    QSqlQuery remove(db);
    remove.prepare(QStringLiteral("DELETE FROM patient WHERE label = ?"));
    remove.addBindValue(label);
    if (!exec(remove, why)) {
      return false;
    }
    QSqlQuery insert(db);
    insert.prepare(SummaryStatement());
    insert.addBindValue(label);
    return exec(insert, why);
  }

  // Folds SQLite's journal into the file and cuts it to nothing; false where another
  // connection kept it from finishing.
  bool truncateJournal() {
    QSqlQuery query(db);
    return query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) && query.next() &&
           query.value(0).toInt() == 0;
  }

  // A consistent copy of the SQLite file beside it, made before the schema changes.
  bool copyBeforeMigrating(int version, QString* copy, StoreError* why) {
    QString path;
    for (int n = 0; path.isEmpty() || QFileInfo::exists(path); ++n) {
      path = target.file + QStringLiteral(".v%1").arg(version) +
             (n > 0 ? QStringLiteral("-%1").arg(n) : QString()) + QStringLiteral(".bak");
    }
    *copy = QDir::toNativeSeparators(path);
#ifdef Q_OS_UNIX
    // VACUUM INTO writes into an empty file: made here, readable by the user alone.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
      *why = ErrorOf(StoreError::Kind::Database, QString::fromLocal8Bit(std::strerror(errno)));
      return false;
    }
    ::close(fd);
#endif
    QSqlQuery query(db);
    query.prepare(QStringLiteral("VACUUM INTO ?"));
    query.addBindValue(path);
    return exec(query, why);
  }

  // Brings the schema from `version` to the last the steps know, in one transaction.
  StoreError migrate(int version, std::span<const SchemaStep> steps) {
    QString copy;
    StoreError why;
    const auto failed = [&] {
      StoreError error = ErrorOf(StoreError::Kind::MigrationFailed, why.detail);
      error.cause = why.kind;
      error.path = copy;
      return error;
    };
    if (sqlite && !copyBeforeMigrating(version, &copy, &why)) {
      return failed();
    }
    if ((why = inTransaction([&] { return takeSteps(version, steps); }))) {
      return failed();
    }
    return {};
  }

  // Within a transaction: `first` statements, then the steps beyond `version`, each with its
  // fill, and the schema's version set to the last.
  StoreError takeSteps(int version, std::span<const SchemaStep> steps,
                       const QStringList& first = {}) {
    StoreError why;
    for (const QString& statement : first) {
      if (!exec(statement, &why)) {
        return why;
      }
    }
    for (const SchemaStep& step : steps) {
      if (step.toVersion <= version) {
        continue;
      }
      for (const char* statement : step.statements) {
        if (!exec(QString::fromUtf8(statement), &why)) {
          return why;
        }
      }
      if (QSqlError error; step.fill != nullptr && !step.fill(db, &error)) {
        return cause(error);
      }
    }
    exec(QStringLiteral("UPDATE triagon_schema SET version = %1 WHERE id = 1")
             .arg(1 + static_cast<int>(steps.size())),
         &why);
    return why;
  }
};

struct AssessmentStore::Interrupts {
  QMutex mutex;
  // Set by interrupt(): a statement that failed since was stopped, not broken, and is not
  // done again.
  std::atomic<bool> interrupted{false};
  sqlite3* sqlite = nullptr;  // the open SQLite connection's handle
  int socket = -1;            // the open server connection's socket
};

namespace {

// The handle under a driver's handle(), or null: Qt names its type as the driver declared it,
// "sqlite3*" for SQLite and "pg_conn*" (the struct behind libpq's PGconn) for PostgreSQL.
template <typename Handle>
Handle* DriverHandle(const QSqlDatabase& db, const char* typeName) {
  const QVariant handle = db.driver() != nullptr ? db.driver()->handle() : QVariant();
  if (!handle.isValid() || qstrcmp(handle.typeName(), typeName) != 0) {
    return nullptr;
  }
  return *static_cast<Handle* const*>(handle.constData());
}

const PGconn* ServerHandle(const QSqlDatabase& db) {
  return DriverHandle<PGconn>(db, "pg_conn*");
}

// A function of a client library under Qt's drivers (libpq, SQLite), found in the library the
// driver has loaded. The program does not link them, so that its start loads neither library
// nor theirs; null where the library is not there.
template <typename Function>
Function* ClientFunction(const char* library, int version, const char* name) {
  return reinterpret_cast<Function*>(
      QLibrary::resolve(QString::fromLatin1(library), version, name));
}

// Whether `db` is a server connection that has broken (a restart, a cut, a backend ended).
bool ServerLost(const QSqlDatabase& db) {
  static auto* const status = ClientFunction<decltype(PQstatus)>("pq", 5, "PQstatus");
  const PGconn* server = ServerHandle(db);
  return server != nullptr && status != nullptr && status(server) != CONNECTION_OK;
}

// Seconds a server may take to accept a connection, where the connection text names none.
constexpr int kConnectTimeoutSeconds = 5;

}  // namespace

AssessmentStore::AssessmentStore() : interrupts(std::make_unique<Interrupts>()) {}
AssessmentStore::~AssessmentStore() {
  close();
}

bool AssessmentStore::isOpen() const {
  return connection != nullptr;
}

const DatabaseTarget& AssessmentStore::target() const {
  static const DatabaseTarget kNone;
  return connection ? connection->target : m_opened ? *m_opened : kNone;
}

QString AssessmentStore::connectionName() const {
  return connection ? connection->name : QString();
}

void AssessmentStore::close() {
  m_opened.reset();
  closeConnection();
}

void AssessmentStore::closeConnection() {
  {
    const QMutexLocker lock(&interrupts->mutex);
    interrupts->sqlite = nullptr;
    interrupts->socket = -1;
  }
  connection.reset();
}

void AssessmentStore::interrupt() {
  const QMutexLocker lock(&interrupts->mutex);
  interrupts->interrupted = true;
  if (interrupts->sqlite != nullptr) {
    static auto* const stop =
        ClientFunction<decltype(sqlite3_interrupt)>("sqlite3", 0, "sqlite3_interrupt");
    if (stop != nullptr) {
      stop(interrupts->sqlite);
    }
  }
#ifdef Q_OS_UNIX
  // A server that does not answer leaves libpq waiting on its socket: shut, the wait ends with
  // a broken connection, which the next call opens again. The socket stays libpq's to close.
  if (interrupts->socket >= 0) {
    ::shutdown(interrupts->socket, SHUT_RDWR);
  }
#endif
}

void AssessmentStore::openWhenNeeded(const DatabaseTarget& target,
                                     std::span<const SchemaStep> steps) {
  if (!connection) {
    m_opened = target;
    m_steps = steps;
  }
}

bool AssessmentStore::lost() const {
  return connection != nullptr && !connection->sqlite && ServerLost(connection->db);
}

bool AssessmentStore::lostOnItsOwn() {
  return !interrupts->interrupted.exchange(false) && lost();
}

StoreError AssessmentStore::restore() {
  if (connection && connection->sqlite) {
    return {};
  }
  if (connection && !ServerLost(connection->db)) {
    return {};
  }
  if (!m_opened) {
    return Failed(StoreError::Action::Open, QString(), ErrorOf(StoreError::Kind::Unreadable));
  }
  // The server's connection broke (a restart, a cut): opened again once, as at first.
  const DatabaseTarget target = *m_opened;
  return open(target, m_steps);
}

StoreError AssessmentStore::open(const DatabaseTarget& target, std::span<const SchemaStep> steps) {
  closeConnection();
  m_steps = steps;
  const auto failed = [&](StoreError why) {
    return Failed(StoreError::Action::Open, target.name(), std::move(why));
  };
  const bool sqlite = target.engine == DatabaseTarget::Engine::Sqlite;
  const QString driver = sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL");
  if (!QSqlDatabase::isDriverAvailable(driver)) {
    StoreError why = ErrorOf(StoreError::Kind::DriverMissing, driver);
    why.path = sqlite ? QStringLiteral("libqt6sql6-sqlite") : QStringLiteral("libqt6sql6-psql");
    return failed(why);
  }

  bool created = false;
  if (sqlite) {
    IgnoreFileSizeSignal();
    const QFileInfo file(target.file);
    if (!file.exists() && !MakeFolders(file.absolutePath())) {
      return failed(ErrorOf(StoreError::Kind::Unreadable));
    }
    if (StoreError why = TakePrivateFile(target.file, &created)) {
      return failed(why);
    }
  }

  auto opened = std::make_unique<Connection>();
  opened->target = target;
  opened->sqlite = sqlite;
  opened->name = QStringLiteral("triagon-store-%1").arg(connectionCount.fetchAndAddOrdered(1));
  opened->db = QSqlDatabase::addDatabase(driver, opened->name);
  QSqlDatabase& db = opened->db;
  if (sqlite) {
    db.setDatabaseName(target.file);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
  } else {
    db.setHostName(target.host);
    if (target.port > 0) {
      db.setPort(target.port);
    }
    db.setDatabaseName(target.database);
    db.setUserName(target.user);
    QStringList options;
    if (!target.options.isEmpty()) {
      options << target.options;
    }
    if (!target.options.contains(QLatin1String("connect_timeout="))) {
      options << QStringLiteral("connect_timeout=%1").arg(kConnectTimeoutSeconds);
    }
    db.setConnectOptions(options.join(QLatin1Char(';')));
  }
  if (!db.open()) {
    return failed(opened->cause(db.lastError()));
  }
  {
    // From here on another thread may stop a statement.
    const QMutexLocker lock(&interrupts->mutex);
    if (sqlite) {
      interrupts->sqlite = DriverHandle<sqlite3>(db, "sqlite3*");
    } else if (const PGconn* server = ServerHandle(db)) {
      static auto* const socket = ClientFunction<decltype(PQsocket)>("pq", 5, "PQsocket");
      interrupts->socket = socket != nullptr ? socket(server) : -1;
    }
  }
  // Until the store is open the handles are those of `opened`: forgotten if it is not.
  const auto forget = [&](StoreError why) {
    closeConnection();
    return failed(std::move(why));
  };

  StoreError why;
  if (sqlite) {
    // Read before anything is written: a file that is not ours, or is newer, stays as it is.
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("PRAGMA application_id")) || !probe.next()) {
      return forget(opened->cause(probe.lastError()));
    }
    const int applicationId = probe.value(0).toInt();
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !probe.next()) {
      return forget(opened->cause(probe.lastError()));
    }
    const bool empty = probe.value(0).toInt() == 0;
    probe.finish();
    if (applicationId != kApplicationId && !(empty && applicationId == 0)) {
      return forget(ErrorOf(StoreError::Kind::Corrupt));
    }
    created = created || empty;
    if (created) {
      if (!opened->exec(QStringLiteral("PRAGMA journal_mode = WAL"), &why) ||
          !opened->exec(QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId), &why)) {
        return forget(why);
      }
    }
  } else {
    // The exact text of every double, so a typed value comes back bit for bit.
    if (!opened->exec(QStringLiteral("SET extra_float_digits = 3"), &why)) {
      return forget(why);
    }
    created = !db.tables().contains(QStringLiteral("triagon_schema"));
  }
  // A new store is made at the last schema at once, in one transaction: nothing to migrate.
  if (created) {
    if ((why = opened->inTransaction(
             [&] { return opened->takeSteps(1, steps, CreateStatements()); }))) {
      return forget(why);
    }
  }

  const std::optional<int> version = opened->schemaVersion(&why);
  if (!version) {
    return forget(why);
  }
  const int known = 1 + static_cast<int>(steps.size());
  if (*version > known) {
    StoreError newer = ErrorOf(StoreError::Kind::Newer);
    newer.number = *version;
    newer.limit = known;
    return forget(newer);
  }
  if (sqlite && (!opened->exec(QStringLiteral("PRAGMA journal_mode = WAL"), &why) ||
                 !opened->exec(QStringLiteral("PRAGMA synchronous = FULL"), &why))) {
    return forget(why);
  }
  if (*version < known) {
    if (StoreError migration = opened->migrate(*version, steps)) {
      return forget(migration);
    }
  }
  // Checked against the program's own schema; a store opened with other steps (a test's) is
  // taken as they make it.
  const bool ownSchema =
      steps.data() == ProgramSchemaSteps().data() && steps.size() == ProgramSchemaSteps().size();
  if (ownSchema && !opened->tablesMatch(&why)) {
    if (why.ok()) {
      why = ErrorOf(StoreError::Kind::SchemaMismatch);
      why.number = known;
    }
    return forget(why);
  }
  connection = std::move(opened);
  m_opened = target;
  return {};
}

SaveResult AssessmentStore::save(const Assessment& assessment, std::optional<qint64> replacing) {
  SaveResult result = saveOnce(assessment, replacing);
  // SQLite's journal (the WAL) grows until a checkpoint folds it into the file, and may fill a
  // small disk or reach the file-size limit long before the data would. Folded back and cut to
  // nothing, the save is done again: the failed one wrote nothing.
  const StoreError::Kind why = result.error.kind;
  if (result.outcome == SaveResult::Outcome::Failed &&
      (why == StoreError::Kind::DiskFull || why == StoreError::Kind::FileSizeLimit) && connection &&
      connection->sqlite && connection->truncateJournal()) {
    result = saveOnce(assessment, replacing);
  }
  return result;
}

SaveResult AssessmentStore::saveOnce(const Assessment& assessment,
                                     std::optional<qint64> replacing) {
  SaveResult result;
  const auto fail = [&](StoreError why) {
    result.outcome = SaveResult::Outcome::Failed;
    result.error = Failed(StoreError::Action::Save, target().name(), std::move(why));
    return result;
  };
  const StoreAnswer<QString> label = CheckLabel(assessment.label);
  if (!label.ok()) {
    result.error = label.error;
    return result;
  }
  if (!Within(assessment.day, 1, kMaxDay)) {
    result.error = ErrorOf(StoreError::Kind::DayInvalid);
    result.error.limit = kMaxDay;
    return result;
  }
  if (!assessment.takenAt.isValid()) {
    result.error = ErrorOf(StoreError::Kind::TimeInvalid);
    return result;
  }
  // What a read would refuse as damaged is not written.
  if (!IsSoundRecord(assessment.record)) {
    result.error = ErrorOf(StoreError::Kind::RecordInvalid);
    return result;
  }
  if (StoreError lost = restore()) {
    result.error = lost;
    return result;
  }
  StoreError why;
  // A connection that broke while idle (a server restarted) is found at the transaction's
  // start, before anything of the save was sent: opened again once, it is begun again.
  if (!connection->begin(&why) && (!lostOnItsOwn() || restore() || !connection->begin(&why))) {
    return fail(why);
  }
  Connection& c = *connection;
  if (!replacing) {
    QSqlQuery existing(c.db);
    existing.prepare(
        QStringLiteral("SELECT revision, taken_at FROM assessment WHERE label = ? AND day = ?"));
    existing.addBindValue(label.value);
    existing.addBindValue(assessment.day);
    if (!c.exec(existing, &why)) {
      c.rollback();
      return fail(why);
    }
    if (existing.next()) {
      result.outcome = SaveResult::Outcome::Exists;
      result.revision = existing.value(0).toLongLong();
      result.storedTakenAt = ReadTime(existing.value(1));
      existing.finish();
      c.rollback();
      return result;
    }
    if (existing.lastError().isValid()) {
      const StoreError error = c.cause(existing.lastError());
      c.rollback();
      return fail(error);
    }
  }

  const qint64 revision =
      static_cast<qint64>(QRandomGenerator::global()->bounded(Q_UINT64_C(1) << 62)) + 1;
  const ApacheScore apacheScore = ScoreApache(assessment.record.apache);
  const ModScore modScore = ScoreMod(assessment.record.mod);
  QSqlQuery write(c.db);
  write.prepare(replacing ? UpdateStatement() : InsertStatement());
  if (!replacing) {
    write.addBindValue(label.value);
    write.addBindValue(assessment.day);
  }
  write.addBindValue(TimeText(assessment.takenAt));
  write.addBindValue(revision);
  write.addBindValue(static_cast<double>(apacheScore.total));
  write.addBindValue(modScore.total);
  write.addBindValue(static_cast<int>(apacheScore.points.Sum()));
  BindRecord(write, assessment.record);
  if (replacing) {
    write.addBindValue(label.value);
    write.addBindValue(assessment.day);
    write.addBindValue(*replacing);
  }
  if (!c.exec(write, &why)) {
    c.rollback();
    return fail(why);
  }
  if (write.numRowsAffected() != 1) {
    c.rollback();
    result.outcome = SaveResult::Outcome::LostRace;
    return result;
  }
  if (!c.summarise(label.value, &why)) {
    c.rollback();
    return fail(why);
  }
  if (!c.commit(&why)) {
    return fail(why);
  }
  result.outcome = SaveResult::Outcome::Saved;
  result.revision = revision;
  return result;
}

namespace {

std::optional<Assessment> ReadAssessment(const QSqlQuery& query) {
  const std::optional<QString> label = LabelOf(query.value(0));
  const std::optional<int> day = DayOf(query.value(1));
  const std::optional<QDateTime> takenAt = TimeOf(query.value(2));
  const std::optional<PatientRecord> record = ReadRecord(query, kFirstRecordColumn);
  // The totals as saved are not read, the record is scored anew; but a row with totals no
  // save writes was not written by a save.
  if (!label || !day || !takenAt || !record || !ApacheTotalOf(query.value(4)) ||
      !ModTotalOf(query.value(5)) || !ApachePointsOf(query.value(kApachePointsColumn))) {
    return std::nullopt;
  }
  return Assessment{*label, *day, takenAt->toLocalTime(), *record};
}

}  // namespace

namespace {

// Runs `read` and, where it failed because the server's connection had broken, once more: a
// read changes nothing, and the store opens the connection again before it.
template <typename Read>
auto Reread(AssessmentStore& store, const Read& read) {
  auto answer = read();
  if (!answer.ok() && store.lostOnItsOwn()) {
    answer = read();
  }
  return answer;
}

}  // namespace

StoreAnswer<QList<PatientSummary>> AssessmentStore::patients() {
  return Reread(*this, [&] { return patientsOnce(); });
}

StoreAnswer<QList<PatientSummary>> AssessmentStore::patientsOnce() {
  StoreAnswer<QList<PatientSummary>> answer;
  if (StoreError lost = restore()) {
    answer.error = lost;
    return answer;
  }
  const auto failed = [&](const QSqlQuery& query) {
    answer.value.clear();
    answer.error =
        Failed(StoreError::Action::Read, target().name(), connection->cause(query.lastError()));
    return answer;
  };
  QSqlQuery query(connection->db);
  query.setForwardOnly(true);
  // The summaries the saves keep, most recently taken first (the times are UTC texts of one
  // length, which sort as the times do), in the order of their index.
  if (!query.prepare(QStringLiteral(
          "SELECT label, last_day, last_taken_at, last_apache_total, last_mod_total, "
          "assessments, last_apache_points FROM patient ORDER BY last_taken_at DESC, label")) ||
      !query.exec()) {
    return failed(query);
  }
  while (query.next()) {
    PatientSummary patient;
    const std::optional<QString> label = LabelOf(query.value(0));
    const std::optional<int> day = DayOf(query.value(1));
    const std::optional<QDateTime> takenAt = TimeOf(query.value(2));
    const std::optional<float> apacheTotal = ApacheTotalOf(query.value(3));
    const std::optional<int> modTotal = ModTotalOf(query.value(4));
    const std::optional<int> count = DayOf(query.value(5));
    // A summary whose last record a migration could not read keeps -1: the patient is listed,
    // the sum unknown; that day's record is refused where it is read.
    const std::optional<int> apachePoints =
        IntOf(query.value(6)) == kPointsUnknown ? kPointsUnknown : ApachePointsOf(query.value(6));
    if (!label || !day || !takenAt || !apacheTotal || !modTotal || !count || !apachePoints) {
      answer.value.clear();
      answer.error = Failed(StoreError::Action::Read, target().name(),
                            DamagedRow(query.value(0), query.value(1)));
      return answer;
    }
    patient.label = *label;
    patient.last.day = *day;
    patient.last.takenAt = *takenAt;
    patient.last.apacheTotal = *apacheTotal;
    patient.last.modTotal = *modTotal;
    patient.last.apachePoints = *apachePoints;
    patient.assessments = *count;
    answer.value.append(std::move(patient));
  }
  // A read that stopped on an error is no list of every patient.
  if (query.lastError().isValid()) {
    return failed(query);
  }
  return answer;
}

StoreAnswer<QList<PatientLastDay>> AssessmentStore::lastDays() {
  return Reread(*this, [&] { return lastDaysOnce(); });
}

StoreAnswer<QList<PatientLastDay>> AssessmentStore::lastDaysOnce() {
  StoreAnswer<QList<PatientLastDay>> answer;
  if (StoreError lost = restore()) {
    answer.error = lost;
    return answer;
  }
  QSqlQuery query(connection->db);
  query.setForwardOnly(true);
  const auto failed = [&](StoreError why) {
    answer.value.clear();
    answer.error = Failed(StoreError::Action::Read, target().name(), std::move(why));
    return answer;
  };
  if (!query.exec(QStringLiteral("SELECT label, last_day FROM patient"))) {
    return failed(connection->cause(query.lastError()));
  }
  while (query.next()) {
    const std::optional<QString> label = LabelOf(query.value(0));
    const std::optional<int> day = DayOf(query.value(1));
    if (!label || !day) {
      return failed(DamagedRow(query.value(0), query.value(1)));
    }
    answer.value.append({*label, *day});
  }
  if (query.lastError().isValid()) {
    return failed(connection->cause(query.lastError()));
  }
  return answer;
}

StoreAnswer<QList<CourseDay>> AssessmentStore::course(const QString& label) {
  return Reread(*this, [&] { return courseOnce(label); });
}

StoreAnswer<QList<CourseDay>> AssessmentStore::courseOnce(const QString& label) {
  StoreAnswer<QList<CourseDay>> answer;
  if (StoreError lost = restore()) {
    answer.error = lost;
    return answer;
  }
  const auto failed = [&](const QSqlQuery& query) {
    answer.value.clear();
    answer.error =
        Failed(StoreError::Action::Read, target().name(), connection->cause(query.lastError()));
    return answer;
  };
  QSqlQuery query(connection->db);
  query.setForwardOnly(true);
  // Whole rows, each checked as a load checks it: a day whose record is damaged is not shown,
  // even by its totals.
  query.prepare(SelectRows(QStringLiteral("WHERE label = ?")));
  query.addBindValue(label.trimmed());
  if (!query.exec()) {
    return failed(query);
  }
  while (query.next()) {
    const std::optional<Assessment> row = ReadAssessment(query);
    const std::optional<qint64> revision = WholeOf(query.value(3));
    if (!row || !revision) {
      answer.value.clear();
      answer.error = Failed(StoreError::Action::Read, target().name(),
                            DamagedRow(label.trimmed(), query.value(1)));
      return answer;
    }
    CourseDay day;
    day.day = row->day;
    day.takenAt = row->takenAt;
    day.apacheTotal = *ApacheTotalOf(query.value(4));
    day.modTotal = *ModTotalOf(query.value(5));
    day.apachePoints = *ApachePointsOf(query.value(kApachePointsColumn));
    day.revision = *revision;
    if (!answer.value.isEmpty() && answer.value.constLast().day == day.day - 1) {
      day.modChange = day.modTotal - answer.value.constLast().modTotal;
    }
    answer.value.append(day);
  }
  if (query.lastError().isValid()) {
    return failed(query);
  }
  return answer;
}

StoreAnswer<std::optional<Assessment>> AssessmentStore::load(const QString& label, int day) {
  return Reread(*this, [&] { return loadOnce(label, day); });
}

StoreAnswer<std::optional<Assessment>> AssessmentStore::loadOnce(const QString& label, int day) {
  StoreAnswer<std::optional<Assessment>> answer;
  if (StoreError lost = restore()) {
    answer.error = lost;
    return answer;
  }
  QSqlQuery query(connection->db);
  query.setForwardOnly(true);
  query.prepare(SelectRows(QStringLiteral("WHERE label = ? AND day = ?")));
  query.addBindValue(label.trimmed());
  query.addBindValue(day);
  const auto failed = [&](StoreError why) {
    answer.value.reset();
    answer.error = Failed(StoreError::Action::Read, target().name(), std::move(why));
    return answer;
  };
  if (!query.exec()) {
    return failed(connection->cause(query.lastError()));
  }
  if (query.next()) {
    answer.value = ReadAssessment(query);
    if (!answer.value) {
      return failed(DamagedRow(label.trimmed(), day));
    }
  } else if (query.lastError().isValid()) {
    return failed(connection->cause(query.lastError()));
  }
  return answer;
}

StoreError AssessmentStore::remove(const QString& label, int day, qint64 revision) {
  if (StoreError lost = restore()) {
    return lost;
  }
  Connection& c = *connection;
  const StoreError why = c.inTransaction([&]() -> StoreError {
    QSqlQuery query(c.db);
    query.prepare(
        QStringLiteral("DELETE FROM assessment WHERE label = ? AND day = ? AND revision = ?"));
    query.addBindValue(label.trimmed());
    query.addBindValue(day);
    query.addBindValue(revision);
    StoreError failed;
    if (!c.exec(query, &failed)) {
      return failed;
    }
    // Replaced or deleted on another workstation since it was shown: that one's stays.
    if (query.numRowsAffected() != 1) {
      return ErrorOf(StoreError::Kind::Changed);
    }
    c.summarise(label.trimmed(), &failed);
    return failed;
  });
  return why ? Failed(StoreError::Action::Change, target().name(), why) : StoreError();
}

StoreError AssessmentStore::removePatient(const QString& label, QList<qint64> revisions) {
  if (StoreError lost = restore()) {
    return lost;
  }
  Connection& c = *connection;
  const StoreError why = c.inTransaction([&]() -> StoreError {
    // Within the transaction, what is stored is what the delete removes: it must be what was
    // shown, no day added, replaced or deleted since.
    QSqlQuery stored(c.db);
    stored.setForwardOnly(true);
    stored.prepare(QStringLiteral("SELECT revision FROM assessment WHERE label = ?"));
    stored.addBindValue(label.trimmed());
    StoreError failed;
    if (!c.exec(stored, &failed)) {
      return failed;
    }
    QList<qint64> found;
    while (stored.next()) {
      found << stored.value(0).toLongLong();
    }
    if (stored.lastError().isValid()) {
      return c.cause(stored.lastError());
    }
    std::sort(found.begin(), found.end());
    std::sort(revisions.begin(), revisions.end());
    if (found != revisions) {
      return ErrorOf(StoreError::Kind::Changed);
    }
    QSqlQuery remove(c.db);
    remove.prepare(QStringLiteral("DELETE FROM assessment WHERE label = ?"));
    remove.addBindValue(label.trimmed());
    if (c.exec(remove, &failed)) {
      c.summarise(label.trimmed(), &failed);
    }
    return failed;
  });
  return why ? Failed(StoreError::Action::Change, target().name(), why) : StoreError();
}

StoreError AssessmentStore::exportCsv(QIODevice& device, const std::optional<QString>& label,
                                      const std::function<void(qint64, qint64)>& onRow) {
  if (StoreError lost = restore()) {
    return lost;
  }
  // The rows to write, from the summaries: what the progress is measured against.
  qint64 rows = 0;
  {
    QSqlQuery count(connection->db);
    count.setForwardOnly(true);
    count.prepare(QStringLiteral("SELECT COALESCE(SUM(assessments), 0) FROM patient") +
                  (label ? QStringLiteral(" WHERE label = ?") : QString()));
    if (label) {
      count.addBindValue(label->trimmed());
    }
    if (!count.exec()) {
      return Failed(StoreError::Action::Read, target().name(),
                    connection->cause(count.lastError()));
    }
    if (count.next()) {
      rows = WholeOf(count.value(0)).value_or(0);
    }
  }
  qint64 written = 0;
  QSqlQuery query(connection->db);
  query.setForwardOnly(true);
  query.prepare(SelectRows(label ? QStringLiteral("WHERE label = ?") : QString()));
  if (label) {
    query.addBindValue(label->trimmed());
  }
  const auto readFailed = [&](StoreError why) {
    return Failed(StoreError::Action::Read, target().name(), std::move(why));
  };
  const auto writeFailed = [&] {
    return Failed(StoreError::Action::Export, QString(),
                  ErrorOf(StoreError::Kind::Database, device.errorString()));
  };
  if (!query.exec()) {
    return readFailed(connection->cause(query.lastError()));
  }
  const auto write = [&](const QByteArray& bytes) { return device.write(bytes) == bytes.size(); };
  // The byte order mark tells spreadsheets the text is UTF-8.
  if (!write(QByteArrayLiteral("\xEF\xBB\xBF") + CsvHeaderLine())) {
    return writeFailed();
  }
  while (query.next()) {
    const std::optional<Assessment> assessment = ReadAssessment(query);
    if (!assessment) {
      return readFailed(DamagedRow(query.value(0), query.value(1)));
    }
    if (!write(CsvLine(*assessment))) {
      return writeFailed();
    }
    if (onRow) {
      onRow(++written, rows);
    }
  }
  // An export that stopped on an error is not every row.
  if (query.lastError().isValid()) {
    return readFailed(connection->cause(query.lastError()));
  }
  return {};
}

StoreError WhyWriteFailed(const QString& file, qint64 written, StoreError otherwise) {
  constexpr qint64 kNearlyFull = 1 << 20;
  const QStorageInfo storage(QFileInfo(file).absolutePath());
  if (storage.isValid() && storage.bytesAvailable() < kNearlyFull) {
    return ErrorOf(StoreError::Kind::DiskFull);
  }
#ifdef Q_OS_UNIX
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    // Within a few pages of the limit: the next page was beyond it.
    constexpr qint64 kPages = 1 << 16;
    if (written + kPages >= static_cast<qint64>(limit.rlim_cur)) {
      StoreError why = ErrorOf(StoreError::Kind::FileSizeLimit);
      why.limit = static_cast<long long>(limit.rlim_cur);
      return why;
    }
  }
#endif
  return otherwise;
}

}  // namespace triagon
