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
#include <cmath>
#include <csignal>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/acid_base_table.h"
#include "model/age_chronic_health.h"
#include "model/neuro_table.h"
#include "model/scale_records.h"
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

// The layout of schemas 1 to 3, kept as it was for the steps that bring such a store to the
// present schema: one row per assessment with three columns per finding,
// "<scale>_<finding>_source", "_position" and "_typed", and a column per choice. Its names
// must not follow later changes of the scales' names (model/scale_records.cpp): a store of
// that time holds these.
constexpr std::array<const char*, kVariableCount> kLayout3ApacheFindings{
    "heart_rate",  "mean_arterial_pressure",
    "temperature", "respiratory_rate",
    "pao2",        "aapo2",
    "haematocrit", "white_cells",
    "creatinine",  "urine_output",
    "urea",        "sodium",
    "protein",     "bilirubin",
    "glucose",
};
constexpr std::array<const char*, 6> kLayout3ApacheChoices{
    "acid_base_cell", "neuro_cell", "age_band", "chronic_condition", "patient_group", "diagnosis",
};
constexpr std::array<const char*, kModInputCount> kLayout3ModFindings{
    "pao2",
    "fio2",
    "creatinine",
    "bilirubin",
    "heart_rate",
    "central_venous_pressure",
    "mean_arterial_pressure",
    "platelets",
};
constexpr std::array<const char*, 3> kLayout3ModChoices{
    "eye_opening",
    "verbal_response",
    "motor_response",
};

QString Layout3Stem(const char* scale, const char* finding) {
  return QLatin1String(scale) + QLatin1Char('_') + QLatin1String(finding);
}

// The record's columns of that layout, in the order ReadLayout3Record reads them.
const QStringList& Layout3RecordColumns() {
  static const QStringList columns = [] {
    QStringList list;
    const auto findings = [&list](const char* scale, const auto& names) {
      for (const char* finding : names) {
        const QString stem = Layout3Stem(scale, finding);
        list << stem + QStringLiteral("_source") << stem + QStringLiteral("_position")
             << stem + QStringLiteral("_typed");
      }
    };
    findings("apache", kLayout3ApacheFindings);
    for (const char* choice : kLayout3ApacheChoices) {
      list << QLatin1String(choice);
    }
    findings("mod", kLayout3ModFindings);
    for (const char* choice : kLayout3ModChoices) {
      list << QLatin1String(choice);
    }
    return list;
  }();
  return columns;
}

// The tables of the first schema; the steps bring them to the program's.
QStringList CreateStatements() {
  QStringList definitions{QStringLiteral("label TEXT NOT NULL"),
                          QStringLiteral("day INTEGER NOT NULL"),
                          QStringLiteral("taken_at TEXT NOT NULL"),
                          QStringLiteral("revision BIGINT NOT NULL"),
                          QStringLiteral("apache_total DOUBLE PRECISION NOT NULL"),
                          QStringLiteral("mod_total INTEGER NOT NULL")};
  for (const QString& column : Layout3RecordColumns()) {
    definitions << column + (column.endsWith(QStringLiteral("_typed"))
                                 ? QStringLiteral(" DOUBLE PRECISION NOT NULL")
                                 : QStringLiteral(" INTEGER NOT NULL"));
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

// The present schema: an assessment row holds the patient, the day, the time and the revision;
// each scale's total and points sum of the day is a row of scale_total, each finding a row of
// finding under the scale's name and its own. A row's columns are those of its table in
// ColumnsOf's order.
const QStringList kAssessmentColumns{QStringLiteral("label"), QStringLiteral("day"),
                                     QStringLiteral("taken_at"), QStringLiteral("revision")};
const QStringList kTotalColumns{QStringLiteral("label"), QStringLiteral("day"),
                                QStringLiteral("scale"), QStringLiteral("total"),
                                QStringLiteral("points")};
const QStringList kFindingColumns{QStringLiteral("label"),  QStringLiteral("day"),
                                  QStringLiteral("scale"),  QStringLiteral("name"),
                                  QStringLiteral("source"), QStringLiteral("position"),
                                  QStringLiteral("value")};

// Where a save writes a new assessment: its row, then its totals and findings.
const QString& InsertStatement() {
  static const QString statement =
      QStringLiteral("INSERT INTO assessment (%1) VALUES (%2) ON CONFLICT (label, day) DO NOTHING")
          .arg(kAssessmentColumns.join(QStringLiteral(", ")),
               Placeholders(kAssessmentColumns.size()));
  return statement;
}

const QString& UpdateStatement() {
  static const QString statement = QStringLiteral(
      "UPDATE assessment SET taken_at = ?, revision = ? WHERE label = ? AND day = ? AND "
      "revision = ?");
  return statement;
}

// One row per scale, and one row per finding of every scale: a statement each.
QString RowsStatement(const char* table, const QStringList& columns, qsizetype rows) {
  QStringList values;
  values.fill(QLatin1Char('(') + Placeholders(columns.size()) + QLatin1Char(')'), rows);
  return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
      .arg(QLatin1String(table), columns.join(QStringLiteral(", ")),
           values.join(QStringLiteral(", ")));
}

qsizetype KeptFindingCount() {
  qsizetype count = 0;
  for (const KeptScale& scale : KeptScales()) {
    count += static_cast<qsizetype>(scale.findings.size());
  }
  return count;
}

const QString& InsertTotalsStatement() {
  static const QString statement =
      RowsStatement("scale_total", kTotalColumns, static_cast<qsizetype>(KeptScales().size()));
  return statement;
}

const QString& InsertFindingsStatement() {
  static const QString statement = RowsStatement("finding", kFindingColumns, KeptFindingCount());
  return statement;
}

// The rows of the assessments `where` selects, of each table, in the same order: the reads
// walk the three side by side.
QString SelectRows(const char* table, const QStringList& columns, const QString& where) {
  return QStringLiteral("SELECT %1 FROM %2 %3 ORDER BY label, day")
      .arg(columns.join(QStringLiteral(", ")), QLatin1String(table), where);
}

// What a patient's summary is made of, for the label bound twice: the number of assessments,
// the last day and its time, and that day's totals, a row per scale (none where they are
// missing); no row where the patient has no assessment.
const QString& LastDayStatement() {
  static const QString statement = QStringLiteral(
      "SELECT g.n, a.day, a.taken_at, t.scale, t.total, t.points "
      "FROM (SELECT MAX(day) AS day, COUNT(*) AS n FROM assessment WHERE label = ?) g "
      "JOIN assessment a ON a.label = ? AND a.day = g.day "
      "LEFT JOIN scale_total t ON t.label = a.label AND t.day = a.day");
  return statement;
}

// A patient's summary written anew, or made where there was none.
const QString& SummaryStatement() {
  static const QString statement = QStringLiteral(
      "INSERT INTO patient (label, assessments, last_day, last_taken_at, last_totals) "
      "VALUES (?, ?, ?, ?, ?) ON CONFLICT (label) DO UPDATE SET "
      "assessments = excluded.assessments, last_day = excluded.last_day, "
      "last_taken_at = excluded.last_taken_at, last_totals = excluded.last_totals");
  return statement;
}

// The patients' list: the summaries, the most recently taken first (the times are UTC texts
// of one length, which sort as the times do), each with its last day's totals as one text
// (WriteTotalsText).
const QString& PatientsStatement() {
  static const QString statement = QStringLiteral(
      "SELECT label, last_day, last_taken_at, assessments, last_totals FROM patient "
      "ORDER BY last_taken_at DESC, label");
  return statement;
}

// A table as this program makes it: its columns with their types, all NOT NULL, and its key.
struct TableShape {
  const char* name;
  QList<std::pair<QString, QString>> columns;
  QStringList key;
};

const QList<TableShape>& TableShapes() {
  const QString text = QStringLiteral("TEXT");
  const QString integer = QStringLiteral("INTEGER");
  const QString number = QStringLiteral("DOUBLE PRECISION");
  static const QList<TableShape> shapes{
      {"assessment",
       {{QStringLiteral("label"), text},
        {QStringLiteral("day"), integer},
        {QStringLiteral("taken_at"), text},
        {QStringLiteral("revision"), QStringLiteral("BIGINT")}},
       {QStringLiteral("label"), QStringLiteral("day")}},
      {"scale_total",
       {{QStringLiteral("label"), text},
        {QStringLiteral("day"), integer},
        {QStringLiteral("scale"), text},
        {QStringLiteral("total"), number},
        {QStringLiteral("points"), integer}},
       {QStringLiteral("label"), QStringLiteral("day"), QStringLiteral("scale")}},
      {"finding",
       {{QStringLiteral("label"), text},
        {QStringLiteral("day"), integer},
        {QStringLiteral("scale"), text},
        {QStringLiteral("name"), text},
        {QStringLiteral("source"), integer},
        {QStringLiteral("position"), integer},
        {QStringLiteral("value"), number}},
       {QStringLiteral("label"), QStringLiteral("day"), QStringLiteral("scale"),
        QStringLiteral("name")}},
      {"patient",
       {{QStringLiteral("label"), text},
        {QStringLiteral("assessments"), integer},
        {QStringLiteral("last_day"), integer},
        {QStringLiteral("last_taken_at"), text},
        {QStringLiteral("last_totals"), text}},
       {QStringLiteral("label")}},
  };
  return shapes;
}

// The statements that make the present tables, empty: the scales' and findings' rows are
// kept in the order of their key on SQLite (WITHOUT ROWID), where a table of rows with a
// rowid would hold every key twice, in the table and in its index.
QStringList CreateTablesStatements(bool sqlite) {
  QStringList statements;
  for (const TableShape& table : TableShapes()) {
    QStringList definitions;
    for (const auto& [column, type] : table.columns) {
      definitions << column + QLatin1Char(' ') + type + QStringLiteral(" NOT NULL");
    }
    // Named, so that the key of the table of schema 3 it replaces, still there on a server
    // while the rows move, does not stand in the way of its name.
    definitions << QStringLiteral("CONSTRAINT %1_rows_key PRIMARY KEY (%2)")
                       .arg(QLatin1String(table.name), table.key.join(QStringLiteral(", ")));
    const bool clustered = sqlite && table.key.size() > 2;
    statements << QStringLiteral("CREATE TABLE %1 (%2)%3")
                      .arg(QLatin1String(table.name), definitions.join(QStringLiteral(", ")),
                           clustered ? QStringLiteral(" WITHOUT ROWID") : QString());
  }
  // The patients' list in its order by an index.
  statements << QStringLiteral(
      "CREATE INDEX patient_recent ON patient (last_taken_at DESC, label)");
  return statements;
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

// Reads the record of the layout of schemas 1 to 3 from the query's columns from `column` on
// (Layout3RecordColumns); none where a value could not have been saved (IsSoundRecord). For
// the steps from those schemas only.
std::optional<PatientRecord> ReadLayout3Record(const QSqlQuery& query, int column) {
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
std::optional<QString> LabelOf(const QString& label) {
  const StoreAnswer<QString> checked = CheckLabel(label);
  return checked.ok() && checked.value == label ? std::optional(label) : std::nullopt;
}

std::optional<QString> LabelOf(const QVariant& value) {
  return value.typeId() == QMetaType::QString ? LabelOf(value.toString()) : std::nullopt;
}

std::optional<int> DayOf(std::optional<int> day) {
  return day && Within(*day, 1, kMaxDay) ? day : std::nullopt;
}

std::optional<int> DayOf(const QVariant& value) {
  return DayOf(IntOf(value));
}

std::optional<QDateTime> TimeOf(const QVariant& value) {
  const QDateTime time = ReadUtcTime(value);
  return value.typeId() == QMetaType::QString && time.isValid() ? std::optional(time)
                                                                : std::nullopt;
}

// A scale's total and points sum as saved: within what the scale gives; where `unknownPoints`,
// the points sum may be kPointsUnknown, which a migration that could not read the record
// left and no save writes.
bool TotalWithin(const KeptScale& scale, const ScaleTotal& total, bool unknownPoints = false) {
  return std::isfinite(total.total) && total.total >= 0 && total.total <= scale.highestTotal &&
         (Within(total.points, 0, scale.highestPoints) ||
          (unknownPoints && total.points == kPointsUnknown));
}

std::optional<ScaleTotal> TotalOf(const KeptScale& scale, const QVariant& total,
                                  const QVariant& points, bool unknownPoints = false) {
  const std::optional<double> number = NumberOf(total);
  const std::optional<int> sum = IntOf(points);
  if (!number || !sum || !TotalWithin(scale, {*number, *sum}, unknownPoints)) {
    return std::nullopt;
  }
  return ScaleTotal{*number, *sum};
}

// A day's totals from its scale_total rows, as a summary keeps them (WriteTotalsText): empty,
// which no list reads, where a row holds what no save writes, a scale is given twice or one
// is missing. A points sum of kPointsUnknown, which a migration may have left, is kept.
class LastTotals {
 public:
  void add(const QVariant& key, const QVariant& total, const QVariant& points) {
    const std::span<const KeptScale> scales = KeptScales();
    const QString name = key.typeId() == QMetaType::QString ? key.toString() : QString();
    std::size_t s = 0;
    while (s < scales.size() &&
           name !=
               QLatin1String(scales[s].key.data(), static_cast<qsizetype>(scales[s].key.size()))) {
      ++s;
    }
    const std::optional<ScaleTotal> read =
        s < scales.size() ? TotalOf(scales[s], total, points, /*unknownPoints=*/true)
                          : std::nullopt;
    if (!read || m_read[s]) {
      m_sound = false;
      return;
    }
    m_read[s] = true;
    m_totals[s] = *read;
  }
  QString text() const {
    if (!m_sound || std::none_of(m_read.begin(), m_read.end(), [](bool r) { return r; })) {
      return {};
    }
    // A scale the day was kept without (saved before the program kept it) is left out.
    ScaleTotals totals = m_totals;
    for (std::size_t s = 0; s < totals.size(); ++s) {
      totals[s].kept = m_read[s];
    }
    return QString::fromStdString(WriteTotalsText(totals));
  }

 private:
  ScaleTotals m_totals{};
  std::array<bool, kMostKeptScales> m_read{};
  bool m_sound = true;
};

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

// Writes `rows` back kFillBatch at a time: `update` is the table's UPDATE of the values of
// `types` (a row of them per row, named column1, column2...: "UPDATE t SET x = v.column2 FROM
// (VALUES %1) AS v WHERE ..."), `bind` binds a row's values in that order.
template <typename Row, typename Bind>
bool WriteBack(QSqlDatabase& db, const QList<Row>& rows, const char* update,
               const QStringList& types, const Bind& bind, QSqlError* error) {
  QStringList casts;
  for (const QString& type : types) {
    casts << QStringLiteral("CAST(? AS %1)").arg(type);
  }
  const QString row = QLatin1Char('(') + casts.join(QStringLiteral(", ")) + QLatin1Char(')');
  QSqlQuery write(db);
  qsizetype prepared = 0;
  for (qsizetype first = 0; first < rows.size(); first += kFillBatch) {
    const qsizetype count = std::min<qsizetype>(kFillBatch, rows.size() - first);
    if (count != prepared) {
      QStringList values;
      values.fill(row, count);
      if (!write.prepare(QLatin1String(update).arg(values.join(QStringLiteral(", "))))) {
        *error = write.lastError();
        return false;
      }
      prepared = count;
    }
    for (qsizetype i = first; i < first + count; ++i) {
      bind(write, rows[i]);
    }
    if (!write.exec()) {
      *error = write.lastError();
      return false;
    }
  }
  return true;
}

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
                       .arg(Layout3RecordColumns().join(QStringLiteral(", "))))) {
      return failed(read);
    }
    while (read.next()) {
      if (const std::optional<PatientRecord> record = ReadLayout3Record(read, 2)) {
        rows.append({read.value(0), read.value(1),
                     static_cast<int>(ScoreApache(record->apache).points.Sum())});
      }
    }
    if (read.lastError().isValid()) {
      return failed(read);
    }
  }
  const QString text = QStringLiteral("TEXT");
  const QString integer = QStringLiteral("INTEGER");
  if (!WriteBack(
          db, rows,
          "UPDATE assessment SET apache_points = v.column3 FROM (VALUES %1) AS v "
          "WHERE assessment.label = v.column1 AND assessment.day = v.column2",
          {text, integer, integer},
          [](QSqlQuery& write, const Row& row) {
            write.addBindValue(row.label);
            write.addBindValue(row.day);
            write.addBindValue(row.points);
          },
          error)) {
    return false;
  }
  QSqlQuery summaries(db);
  return summaries.exec(QStringLiteral(
             "UPDATE patient SET last_apache_points = (SELECT a.apache_points FROM assessment a "
             "WHERE a.label = patient.label AND a.day = patient.last_day)")) ||
         failed(summaries);
}

// Schema 4: each scale's total of a day, and each finding, a row of its own under the scale's
// and the finding's names (scale_total, finding), so that a scale added later is kept without
// a column of its own; a patient's summary keeps the last day's totals as one text
// (WriteTotalsText), a copy of that day's rows made in the save's and the deletes' transaction
// so that the list reads a row per patient and no column names a scale.
// The tables of schema 3 are moved aside, the present ones made, the rows moved by SQL alone,
// and the old tables dropped. SOFA, which schema 3 did not keep, has no rows: such a day is
// read with SOFA at its start and no SOFA total, as a day kept before the program kept SOFA.
constexpr const char* kRowsPerScale[] = {
    "ALTER TABLE assessment RENAME TO assessment_3",
    "ALTER TABLE patient RENAME TO patient_3",
    "DROP INDEX patient_recent",
};

// The statements that move the rows of schema 3 into the tables of schema 4, with the scales'
// and findings' names of schema 4.
QStringList MoveToRowsStatements() {
  QStringList totals{
      QStringLiteral("SELECT label, day, 'apache3', apache_total, apache_points FROM assessment_3"),
      QStringLiteral("SELECT label, day, 'mod', mod_total, mod_total FROM assessment_3")};
  QStringList findings;
  const auto measured = [&findings](const char* scale, const char* stored, const auto& names) {
    for (const char* name : names) {
      const QString stem = Layout3Stem(stored, name);
      findings << QStringLiteral(
                      "SELECT label, day, '%1', '%2', %3_source, %3_position, %3_typed "
                      "FROM assessment_3")
                      .arg(QLatin1String(scale), QLatin1String(name), stem);
    }
  };
  const auto chosen = [&findings](const char* scale, const auto& names) {
    for (const char* name : names) {
      findings << QStringLiteral("SELECT label, day, '%1', '%2', 0, %2, 0 FROM assessment_3")
                      .arg(QLatin1String(scale), QLatin1String(name));
    }
  };
  measured("apache3", "apache", kLayout3ApacheFindings);
  chosen("apache3", kLayout3ApacheChoices);
  measured("mod", "mod", kLayout3ModFindings);
  chosen("mod", kLayout3ModChoices);
  const QString all = QStringLiteral(" UNION ALL ");
  // In the order of the key, which SQLite keeps the rows in: written in order, not scattered.
  return {
      QStringLiteral("INSERT INTO assessment (label, day, taken_at, revision) "
                     "SELECT label, day, taken_at, revision FROM assessment_3"),
      QStringLiteral("INSERT INTO scale_total (label, day, scale, total, points) %1 "
                     "ORDER BY 1, 2, 3")
          .arg(totals.join(all)),
      QStringLiteral("INSERT INTO finding (label, day, scale, name, source, position, value) %1 "
                     "ORDER BY 1, 2, 3, 4")
          .arg(findings.join(all)),
      QStringLiteral("INSERT INTO patient (label, assessments, last_day, last_taken_at, "
                     "last_totals) "
                     "SELECT label, assessments, last_day, last_taken_at, '' FROM patient_3"),
      QStringLiteral("DROP TABLE assessment_3"),
      QStringLiteral("DROP TABLE patient_3"),
  };
}

// Each summary's last day's totals, from the rows moved, as a save keeps them.
bool FillLastTotals(QSqlDatabase& db, QSqlError* error) {
  const auto failed = [error](const QSqlQuery& query) {
    *error = query.lastError();
    return false;
  };
  QList<std::pair<QVariant, QString>> rows;
  {
    QSqlQuery read(db);
    read.setForwardOnly(true);
    if (!read.exec(
            QStringLiteral("SELECT p.label, t.scale, t.total, t.points FROM patient p "
                           "LEFT JOIN scale_total t ON t.label = p.label AND t.day = p.last_day "
                           "ORDER BY p.label"))) {
      return failed(read);
    }
    QVariant label;
    LastTotals totals;
    while (read.next()) {
      if (read.value(0) != label) {
        if (label.isValid()) {
          rows.append({label, totals.text()});
        }
        label = read.value(0);
        totals = LastTotals();
      }
      totals.add(read.value(1), read.value(2), read.value(3));
    }
    if (read.lastError().isValid()) {
      return failed(read);
    }
    if (label.isValid()) {
      rows.append({label, totals.text()});
    }
  }
  return WriteBack(
      db, rows,
      "UPDATE patient SET last_totals = v.column2 FROM (VALUES %1) AS v "
      "WHERE patient.label = v.column1",
      {QStringLiteral("TEXT"), QStringLiteral("TEXT")},
      [](QSqlQuery& write, const std::pair<QVariant, QString>& row) {
        write.addBindValue(row.first);
        write.addBindValue(row.second);
      },
      error);
}

bool MoveToRowsPerScale(QSqlDatabase& db, QSqlError* error) {
  const bool sqlite = db.driverName() == QLatin1String("QSQLITE");
  for (const QString& statement : CreateTablesStatements(sqlite) + MoveToRowsStatements()) {
    QSqlQuery query(db);
    if (!query.exec(statement)) {
      *error = query.lastError();
      return false;
    }
  }
  return FillLastTotals(db, error);
}

// The steps' statements are kept as written, beside SummaryStatement(), which the program may
// change later: a step brings a store of its time to the next schema, whatever comes after.
// (The fills of steps 3 and 4 read the layout of schemas 1 to 3 by its names as they were;
// step 4 makes the tables as CreateTablesStatements makes them now: a later change of those
// comes with a step of its own.)
constexpr SchemaStep kProgramSteps[] = {{2, kPatientSummaries},
                                        {3, kApachePoints, &FillApachePoints},
                                        {4, kRowsPerScale, &MoveToRowsPerScale}};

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
  // A statement compiled once and kept for the connection's life, on SQLite (a server's
  // prepared statement is freed on the server as its query goes, which a connection cut turns
  // into warnings); `once` where it did not compile, made anew at the next use.
  struct Compiled {
    std::unique_ptr<QSqlQuery> kept;
    std::unique_ptr<QSqlQuery> once;
  };
  // The statements of a save's totals and findings on SQLite: compiling the one of 47 rows of
  // 7 values took most of a save.
  Compiled insertTotals;
  Compiled insertFindings;

  ~Connection() {
    insertTotals = {};
    insertFindings = {};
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
    // The rows of a save's totals and findings are probed one row each: the same columns, and
    // the statement of 47 rows of 7 values took a third of a store's opening to compile.
    for (const QString& statement :
         {InsertStatement(), UpdateStatement(), RowsStatement("scale_total", kTotalColumns, 1),
          RowsStatement("finding", kFindingColumns, 1),
          SelectRows("assessment", kAssessmentColumns, {}),
          SelectRows("scale_total", kTotalColumns, {}), SelectRows("finding", kFindingColumns, {}),
          LastDayStatement(), SummaryStatement(), PatientsStatement()}) {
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

  // Writes the totals and findings of every scale of `record` for that patient and day, in
  // the transaction under way.
  bool writeRows(const QString& label, int day, const PatientRecord& record, StoreError* why) {
    // On a server, each save's own.
    QSqlQuery serverTotals(db);
    QSqlQuery serverFindings(db);
    if (!sqlite) {
      serverTotals.prepare(InsertTotalsStatement());
      serverFindings.prepare(InsertFindingsStatement());
    }
    QSqlQuery& totals = sqlite ? compile(insertTotals, InsertTotalsStatement()) : serverTotals;
    QSqlQuery& findings =
        sqlite ? compile(insertFindings, InsertFindingsStatement()) : serverFindings;
    // Bound by place, each value anew over the last save's.
    int total = 0;
    int finding = 0;
    std::vector<KeptFinding> kept;
    for (const KeptScale& scale : KeptScales()) {
      const QString key =
          QString::fromLatin1(scale.key.data(), static_cast<qsizetype>(scale.key.size()));
      const ScaleTotal scored = scale.score(record);
      for (const QVariant& value : {QVariant(label), QVariant(day), QVariant(key),
                                    QVariant(scored.total), QVariant(scored.points)}) {
        totals.bindValue(total++, value);
      }
      kept.assign(scale.findings.size(), KeptFinding{});
      scale.write(record, kept);
      for (std::size_t k = 0; k < kept.size(); ++k) {
        const std::string_view name = scale.findings[k];
        for (const QVariant& value :
             {QVariant(label), QVariant(day), QVariant(key),
              QVariant(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))),
              QVariant(kept[k].source), QVariant(kept[k].position), QVariant(kept[k].value)}) {
          findings.bindValue(finding++, value);
        }
      }
    }
    const bool written = exec(totals, why) && exec(findings, why);
    totals.finish();
    findings.finish();
    return written;
  }

  // `statement` compiled, kept in `compiled` where it may be.
  QSqlQuery& compile(Compiled& compiled, const QString& statement) {
    if (compiled.kept) {
      return *compiled.kept;
    }
    auto made = std::make_unique<QSqlQuery>(db);
    if (made->prepare(statement)) {
      compiled.kept = std::move(made);
      return *compiled.kept;
    }
    compiled.once = std::move(made);
    return *compiled.once;
  }

  // Deletes the totals and findings of that patient's day, or of every day where none is
  // given, in the transaction under way.
  bool removeRows(const QString& label, std::optional<int> day, StoreError* why) {
    for (const char* table : {"scale_total", "finding"}) {
      QSqlQuery remove(db);
      remove.prepare(
          QStringLiteral("DELETE FROM %1 WHERE label = ?%2")
              .arg(QLatin1String(table), day ? QStringLiteral(" AND day = ?") : QString()));
      remove.addBindValue(label);
      if (day) {
        remove.addBindValue(*day);
      }
      if (!exec(remove, why)) {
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
    // The last day's totals are read back from their rows, as a delete that leaves an earlier
    // day last needs them.
    QSqlQuery last(db);
    last.setForwardOnly(sqlite);
    last.prepare(LastDayStatement());
    last.addBindValue(label);
    last.addBindValue(label);
    if (!exec(last, why)) {
      return false;
    }
    QVariantList summary;
    LastTotals totals;
    while (last.next()) {
      if (summary.isEmpty()) {
        summary = {label, last.value(0), last.value(1), last.value(2)};
      }
      totals.add(last.value(3), last.value(4), last.value(5));
    }
    if (last.lastError().isValid()) {
      *why = cause(last.lastError());
      return false;
    }
    last.finish();
    QSqlQuery write(db);
    if (summary.isEmpty()) {
      write.prepare(QStringLiteral("DELETE FROM patient WHERE label = ?"));
      write.addBindValue(label);
    } else {
      write.prepare(SummaryStatement());
      for (const QVariant& value : summary) {
        write.addBindValue(value);
      }
      write.addBindValue(totals.text());
    }
    return exec(write, why);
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
  QSqlQuery write(c.db);
  write.prepare(replacing ? UpdateStatement() : InsertStatement());
  if (!replacing) {
    write.addBindValue(label.value);
    write.addBindValue(assessment.day);
  }
  write.addBindValue(TimeText(assessment.takenAt));
  write.addBindValue(revision);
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
  // The rows of the day replaced go with it.
  if ((replacing && !c.removeRows(label.value, assessment.day, &why)) ||
      !c.writeRows(label.value, assessment.day, assessment.record, &why)) {
    c.rollback();
    return fail(why);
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

// A day as stored: the assessment as a save wrote it, with its revision and each scale's
// totals (in KeptScales() order); no assessment where its rows hold what no save writes.
struct StoredDay {
  QVariant label;  // as stored, to name a damaged day
  QVariant day;
  std::optional<Assessment> assessment;
  qint64 revision = 0;
  ScaleTotals totals{};
};

// Where each scale's finding of a name goes among the findings of a day: the scale's place in
// KeptScales(), the finding's among the scale's names.
class FindingPlaces {
 public:
  FindingPlaces() {
    for (const KeptScale& scale : KeptScales()) {
      QHash<QString, int> names;
      for (std::size_t k = 0; k < scale.findings.size(); ++k) {
        names.insert(Text(scale.findings[k]), static_cast<int>(k));
      }
      m_names.append(names);
      m_keys.append(Text(scale.key));
    }
  }

  // The scale of that name, -1 for none.
  int scale(const QString& key) const { return static_cast<int>(m_keys.indexOf(key)); }
  // The finding of that name in scale `scale`, -1 for none.
  int finding(int scale, const QString& name) const { return m_names[scale].value(name, -1); }

 private:
  static QString Text(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  }
  QStringList m_keys;
  QList<QHash<QString, int>> m_names;
};

const FindingPlaces& Places() {
  static const FindingPlaces places;
  return places;
}

// The client library's calls that read a statement's rows, resolved once; null where one is
// missing.
struct SqliteCalls {
  decltype(sqlite3_prepare_v2)* prepare =
      ClientFunction<decltype(sqlite3_prepare_v2)>("sqlite3", 0, "sqlite3_prepare_v2");
  decltype(sqlite3_bind_text)* bindText =
      ClientFunction<decltype(sqlite3_bind_text)>("sqlite3", 0, "sqlite3_bind_text");
  decltype(sqlite3_bind_int64)* bindInt =
      ClientFunction<decltype(sqlite3_bind_int64)>("sqlite3", 0, "sqlite3_bind_int64");
  decltype(sqlite3_step)* step =
      ClientFunction<decltype(sqlite3_step)>("sqlite3", 0, "sqlite3_step");
  decltype(sqlite3_column_type)* type =
      ClientFunction<decltype(sqlite3_column_type)>("sqlite3", 0, "sqlite3_column_type");
  decltype(sqlite3_column_text)* text =
      ClientFunction<decltype(sqlite3_column_text)>("sqlite3", 0, "sqlite3_column_text");
  decltype(sqlite3_column_bytes)* bytes =
      ClientFunction<decltype(sqlite3_column_bytes)>("sqlite3", 0, "sqlite3_column_bytes");
  decltype(sqlite3_column_int64)* whole =
      ClientFunction<decltype(sqlite3_column_int64)>("sqlite3", 0, "sqlite3_column_int64");
  decltype(sqlite3_column_double)* number =
      ClientFunction<decltype(sqlite3_column_double)>("sqlite3", 0, "sqlite3_column_double");
  decltype(sqlite3_column_blob)* blob =
      ClientFunction<decltype(sqlite3_column_blob)>("sqlite3", 0, "sqlite3_column_blob");
  decltype(sqlite3_column_value)* value =
      ClientFunction<decltype(sqlite3_column_value)>("sqlite3", 0, "sqlite3_column_value");
  decltype(sqlite3_bind_value)* bindValue =
      ClientFunction<decltype(sqlite3_bind_value)>("sqlite3", 0, "sqlite3_bind_value");
  decltype(sqlite3_reset)* reset =
      ClientFunction<decltype(sqlite3_reset)>("sqlite3", 0, "sqlite3_reset");
  decltype(sqlite3_finalize)* finalize =
      ClientFunction<decltype(sqlite3_finalize)>("sqlite3", 0, "sqlite3_finalize");
  decltype(sqlite3_errmsg)* message =
      ClientFunction<decltype(sqlite3_errmsg)>("sqlite3", 0, "sqlite3_errmsg");
  decltype(sqlite3_extended_errcode)* code =
      ClientFunction<decltype(sqlite3_extended_errcode)>("sqlite3", 0, "sqlite3_extended_errcode");

  bool all() const {
    return prepare && bindText && bindInt && step && type && text && bytes && whole && number &&
           blob && value && bindValue && reset && finalize && message && code;
  }
};

const SqliteCalls* Sqlite() {
  static const SqliteCalls calls;
  return calls.all() ? &calls : nullptr;
}

bool Sqlite(const QSqlDriver* driver) {
  return driver != nullptr && driver->dbmsType() == QSqlDriver::SQLite;
}

bool Sqlite(const QSqlDatabase& db) {
  return Sqlite(db.driver());
}

// One finding row as read: its scale's place in KeptScales() and its own among the scale's
// names (-1 for a name none has), and its values where they are of the column's kind.
struct FindingRow {
  int scale = -1;
  int finding = -1;
  std::optional<int> source;
  std::optional<int> position;
  std::optional<double> value;
};

// Each scale's finding names in the order of their bytes, as the rows of a day come on SQLite
// (by their key), each with its place among the scale's names.
using SortedNames = std::vector<std::pair<std::string_view, int>>;

const std::vector<SortedNames>& NamesInOrder() {
  static const std::vector<SortedNames> sorted = [] {
    std::vector<SortedNames> scales;
    for (const KeptScale& scale : KeptScales()) {
      SortedNames names;
      for (std::size_t k = 0; k < scale.findings.size(); ++k) {
        names.emplace_back(scale.findings[k], static_cast<int>(k));
      }
      std::sort(names.begin(), names.end());
      scales.push_back(std::move(names));
    }
    return scales;
  }();
  return sorted;
}

// The finding rows of the days DriverDays reads, one at a time, with each row's label and day,
// through Qt's driver.
class FindingRows {
 public:
  explicit FindingRows(const QSqlDatabase& db) : m_query(db) {}

  void finish() { m_query.finish(); }

  bool exec(const QString& statement, const QVariantList& bound) {
    // Qt's driver for a server loses a result streamed row by row (forward only) once
    // another statement has run in the transaction: a server's rows come whole.
    m_query.setForwardOnly(Sqlite(m_query.driver()));
    m_query.prepare(statement);
    for (const QVariant& value : bound) {
      m_query.addBindValue(value);
    }
    if (!m_query.exec()) {
      m_error = m_query.lastError();
      return false;
    }
    return true;
  }

  // The next row; false after the last or on an error (error()).
  bool next() {
    if (m_query.next()) {
      return true;
    }
    if (m_query.lastError().isValid()) {
      m_error = m_query.lastError();
    }
    return false;
  }

  // Whether the row is of the day of `label` and `day` as read from their table.
  bool isOf(const QVariant& label, const QVariant& day) const {
    return m_query.value(0) == label && m_query.value(1) == day;
  }

  QVariant label() const { return m_query.value(0); }
  QVariant day() const { return m_query.value(1); }

  FindingRow row() const {
    FindingRow row;
    row.scale = Places().scale(m_query.value(2).toString());
    row.finding = row.scale < 0 ? -1 : Places().finding(row.scale, m_query.value(3).toString());
    row.source = IntOf(m_query.value(4));
    row.position = IntOf(m_query.value(5));
    row.value = NumberOf(m_query.value(6));
    return row;
  }

  QSqlError error() const { return m_error; }

 private:
  QSqlQuery m_query;
  QSqlError m_error;
};

// A day's findings as they are read, and whether they are what a save writes: each finding of
// a scale once, the scale's findings whole or, where the day was saved before the program kept
// that scale, none.
class DayFindings {
 public:
  void clear() {
    for (std::vector<KeptFinding>& findings : m_kept) {
      findings.clear();
    }
    for (std::vector<bool>& seen : m_seen) {
      seen.clear();
    }
    m_sound = true;
  }

  // A row of the day holds what no save writes.
  void damage() { m_sound = false; }

  void add(const FindingRow& row) {
    if (row.finding < 0 || !row.source || !row.position || !row.value) {
      m_sound = false;
      return;
    }
    const auto scale = static_cast<std::size_t>(row.scale);
    const auto k = static_cast<std::size_t>(row.finding);
    std::vector<KeptFinding>& findings = m_kept[scale];
    std::vector<bool>& seen = m_seen[scale];
    if (findings.empty()) {
      findings.resize(KeptScales()[scale].findings.size());
      seen.assign(findings.size(), false);
    }
    m_sound = m_sound && !seen[k];
    seen[k] = true;
    findings[k] = {*row.source, *row.position, *row.value};
  }

  // The day's record, none where its findings, or its totals (`totalKept` says which scales'
  // were read), are not what a save writes. A scale's total and findings are kept whole, or
  // not at all where the day was saved before the program kept that scale: its part then
  // reads at its start. `totals` learn which scales the day was kept with.
  std::optional<PatientRecord> record(const std::array<bool, kMostKeptScales>& totalKept,
                                      ScaleTotals& totals) const {
    bool sound = m_sound;
    KeptFindings kept;
    for (std::size_t s = 0; s < KeptScales().size(); ++s) {
      kept[s] = m_kept[s];
      sound = sound && (totalKept[s] || m_kept[s].empty()) &&
              std::all_of(m_seen[s].begin(), m_seen[s].end(), [](bool seen) { return seen; });
      totals[s].kept = totalKept[s];
    }
    return sound ? ReadKeptRecord(kept) : std::nullopt;
  }

 private:
  std::array<std::vector<KeptFinding>, kMostKeptScales> m_kept;
  std::array<std::vector<bool>, kMostKeptScales> m_seen;
  bool m_sound = true;
};

// The stored day of an assessment row's values, with its record, none where any of them is
// not what a save writes.
// The time is put into local time unless `utc`.
void Conclude(StoredDay& stored, const QVariant& label, const QVariant& day,
              const QVariant& takenAt, const QVariant& revision,
              const std::optional<PatientRecord>& record, bool utc) {
  stored.label = label;
  stored.day = day;
  stored.assessment.reset();
  if (!record) {
    return;
  }
  const std::optional<QString> labelRead = LabelOf(label);
  const std::optional<int> number = DayOf(day);
  const std::optional<QDateTime> time = TimeOf(takenAt);
  const std::optional<qint64> revisionRead = WholeOf(revision);
  if (labelRead && number && time && revisionRead) {
    stored.assessment = Assessment{*labelRead, *number, utc ? *time : time->toLocalTime(), *record};
    stored.revision = *revisionRead;
  }
}

// The assessments a selection names (every one, a patient's, one day of a patient's), day
// after day in the order of label and day, each with its totals and findings from their own
// tables. The three are read in one snapshot (a read transaction), so that a save on another
// connection meanwhile is seen by all or none of them.
class DayReader {
 public:
  virtual ~DayReader() = default;
  // Runs the reads; false on failure, said by error().
  virtual bool exec() = 0;
  // The next day; false after the last or where a read stopped on an error (error()).
  virtual bool next(StoredDay& stored) = 0;
  virtual QSqlError error() const = 0;
  // The assessments' times are given in UTC, not put into local time (an export writes them
  // with their offset, which it works out itself).
  void giveTimesInUtc() { m_utc = true; }

 protected:
  bool m_utc = false;
};

// The selection's condition on a table's rows, and its values to bind.
QString Where(const std::optional<QString>& label, std::optional<int> day) {
  return !label ? QString()
         : day  ? QStringLiteral("WHERE label = ? AND day = ?")
                : QStringLiteral("WHERE label = ?");
}

QVariantList Bound(const std::optional<QString>& label, std::optional<int> day) {
  QVariantList bound;
  if (label) {
    bound << *label;
  }
  if (label && day) {
    bound << *day;
  }
  return bound;
}

// Through Qt's driver, as on a server, where a connection holds one result at a time: the days
// and their totals are read whole first and the findings, the many, as they come, in the same
// order.
class DriverDays : public DayReader {
 public:
  DriverDays(const QSqlDatabase& db, const std::optional<QString>& label, std::optional<int> day)
      : m_db(db), m_where(Where(label, day)), m_bound(Bound(label, day)), m_findings(db) {}

  ~DriverDays() override {
    m_findings.finish();
    if (m_begun) {
      QSqlQuery(m_db).exec(QStringLiteral("COMMIT"));
    }
  }

  bool exec() override {
    QSqlQuery begin(m_db);
    if (!begin.exec(Sqlite(m_db)
                        ? QStringLiteral("BEGIN")
                        : QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"))) {
      m_error = begin.lastError();
      return false;
    }
    m_begun = true;
    QSqlQuery days(m_db);
    if (!run(days, "assessment", kAssessmentColumns)) {
      return false;
    }
    while (days.next()) {
      m_days.append({days.value(0), days.value(1), days.value(2), days.value(3)});
    }
    if (days.lastError().isValid()) {
      m_error = days.lastError();
      return false;
    }
    days.finish();
    QSqlQuery totals(m_db);
    if (!run(totals, "scale_total", kTotalColumns)) {
      return false;
    }
    int at = -1;
    while (totals.next()) {
      at = place(totals.value(0), totals.value(1), at);
      if (at < 0) {
        continue;
      }
      Day& day = m_days[at];
      const int scale = Places().scale(totals.value(2).toString());
      const auto s = static_cast<std::size_t>(scale);
      const std::optional<ScaleTotal> total =
          scale < 0 ? std::nullopt : TotalOf(KeptScales()[s], totals.value(3), totals.value(4));
      day.sound = day.sound && total && !day.totalKept[s];
      if (total) {
        day.totalKept[s] = true;
        day.totals[s] = *total;
      }
    }
    if (totals.lastError().isValid()) {
      m_error = totals.lastError();
      return false;
    }
    totals.finish();
    return m_findings.exec(SelectRows("finding", kFindingColumns, m_where), m_bound) ||
           (m_error = m_findings.error(), false);
  }

  bool next(StoredDay& stored) override {
    if (++m_current >= m_days.size()) {
      return false;
    }
    const Day& day = m_days[m_current];
    m_dayFindings.clear();
    if (!day.sound) {
      m_dayFindings.damage();
    }
    while (findingOfThisDay()) {
      m_findingAhead = false;
      m_dayFindings.add(m_findings.row());
    }
    if (m_error.isValid()) {
      return false;
    }
    stored.totals = day.totals;
    const std::optional<PatientRecord> record = m_dayFindings.record(day.totalKept, stored.totals);
    Conclude(stored, day.label, day.day, day.takenAt, day.revision, record, m_utc);
    return true;
  }

  QSqlError error() const override { return m_error; }

 private:
  struct Day {
    QVariant label;
    QVariant day;
    QVariant takenAt;
    QVariant revision;
    ScaleTotals totals{};
    std::array<bool, kMostKeptScales> totalKept{};
    bool sound = true;
  };

  // A day's key as stored: its label and day, whatever they hold.
  static QString Key(const QVariant& label, const QVariant& day) {
    return label.toString() + QChar(0) + day.toString();
  }

  bool run(QSqlQuery& query, const char* table, const QStringList& columns) {
    // Qt's driver for a server loses a result streamed row by row (forward only) once another
    // statement has run in the transaction: a server's rows come whole.
    query.setForwardOnly(Sqlite(m_db));
    query.prepare(SelectRows(table, columns, m_where));
    for (const QVariant& value : m_bound) {
      query.addBindValue(value);
    }
    if (!query.exec()) {
      m_error = query.lastError();
      return false;
    }
    return true;
  }

  // The day of a row of `label` and `day`: `at`, the day of the row before, or the next, where
  // it is that day, else found by its key; -1 for a row of no day read, which no save leaves
  // (a delete takes a day's rows with it) and which is passed over.
  int place(const QVariant& label, const QVariant& day, int at) const {
    for (const int near : {at, at + 1}) {
      if (near >= 0 && near < m_days.size() && label == m_days[near].label &&
          day == m_days[near].day) {
        return near;
      }
    }
    if (m_index.isEmpty()) {
      for (qsizetype d = 0; d < m_days.size(); ++d) {
        m_index.insert(Key(m_days[d].label, m_days[d].day), static_cast<int>(d));
      }
    }
    return m_index.value(Key(label, day), -1);
  }

  // Whether the next finding, read now or kept from before, is of the current day; findings
  // of no day read are passed over.
  bool findingOfThisDay() {
    while (true) {
      if (!m_findingAhead) {
        m_findingAhead = m_findings.next();
        if (!m_findingAhead) {
          if (m_findings.error().isValid()) {
            m_error = m_findings.error();
          }
          return false;
        }
        m_findingAt = place(m_findings.label(), m_findings.day(), m_findingAt);
      }
      if (m_findingAt >= 0 && m_findingAt >= m_current) {
        return m_findingAt == m_current;
      }
      m_findingAhead = false;
    }
  }

  QSqlDatabase m_db;
  QString m_where;
  QVariantList m_bound;
  bool m_begun = false;
  QList<Day> m_days;
  // The days by their keys, made when a row is not of a day next to the last row's.
  mutable QHash<QString, int> m_index;
  qsizetype m_current = -1;
  FindingRows m_findings;
  bool m_findingAhead = false;
  int m_findingAt = -1;  // the day of the finding ahead
  DayFindings m_dayFindings;
  QSqlError m_error;
};

// A statement on SQLite's own handle, its rows stepped through one at a time, its values read
// as they are held: Qt's driver makes a QVariant of every value and a QString of every text,
// which cost a course or an export most of its time (47 finding rows a day).
class HandleStatement {
 public:
  HandleStatement(sqlite3* handle, const SqliteCalls& calls) : m_handle(handle), m_calls(calls) {}
  ~HandleStatement() { finish(); }
  HandleStatement(const HandleStatement&) = delete;
  HandleStatement& operator=(const HandleStatement&) = delete;

  void finish() {
    if (m_statement != nullptr) {
      m_calls.finalize(m_statement);
      m_statement = nullptr;
    }
  }

  bool prepare(const QString& statement) {
    const QByteArray text = statement.toUtf8();
    return m_calls.prepare(m_handle, text.constData(), static_cast<int>(text.size()), &m_statement,
                           nullptr) == SQLITE_OK ||
           failed();
  }

  // Binds the values from the first parameter on: texts and whole numbers.
  bool bind(const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i) {
      const QVariant& value = values[i];
      int done = SQLITE_OK;
      if (value.typeId() == QMetaType::QString) {
        const QByteArray utf8 = value.toString().toUtf8();
        done = m_calls.bindText(m_statement, i + 1, utf8.constData(), static_cast<int>(utf8.size()),
                                SQLITE_TRANSIENT);
      } else {
        done = m_calls.bindInt(m_statement, i + 1, value.toLongLong());
      }
      if (done != SQLITE_OK) {
        return failed();
      }
    }
    return true;
  }

  // Runs the statement again from its start with its first parameter the value of `column` of
  // the row `from` stands on, whatever it holds.
  bool restartWith(const HandleStatement& from, int column) {
    return (m_calls.reset(m_statement) == SQLITE_OK &&
            m_calls.bindValue(m_statement, 1, m_calls.value(from.m_statement, column)) ==
                SQLITE_OK) ||
           failed();
  }

  // The next row; false after the last or on an error (error()).
  bool next() {
    const int stepped = m_calls.step(m_statement);
    if (stepped == SQLITE_ROW) {
      return true;
    }
    if (stepped != SQLITE_DONE) {
      failed();
    }
    return false;
  }

  int type(int column) const { return m_calls.type(m_statement, column); }

  // The text's bytes, empty where the value is not a text.
  std::string_view text(int column) const {
    if (type(column) != SQLITE_TEXT) {
      return {};
    }
    const auto* bytes = reinterpret_cast<const char*>(m_calls.text(m_statement, column));
    return std::string_view(bytes, static_cast<std::size_t>(m_calls.bytes(m_statement, column)));
  }

  // A whole number, as WholeOf takes it from Qt's driver.
  std::optional<qint64> whole(int column) const {
    if (type(column) != SQLITE_INTEGER) {
      return std::nullopt;
    }
    return m_calls.whole(m_statement, column);
  }

  // The same within int's range (IntOf).
  std::optional<int> integer(int column) const {
    const std::optional<qint64> value = whole(column);
    return value && Within(*value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())
               ? std::optional(static_cast<int>(*value))
               : std::nullopt;
  }

  // A number (NumberOf).
  std::optional<double> number(int column) const {
    switch (type(column)) {
      case SQLITE_FLOAT:
        return m_calls.number(m_statement, column);
      case SQLITE_INTEGER:
        return static_cast<double>(m_calls.whole(m_statement, column));
      default:
        return std::nullopt;
    }
  }

  // A value as Qt's driver gives it.
  QVariant value(int column) const {
    switch (type(column)) {
      case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(m_calls.whole(m_statement, column)));
      case SQLITE_FLOAT:
        return QVariant(m_calls.number(m_statement, column));
      case SQLITE_TEXT: {
        const std::string_view bytes = text(column);
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
      }
      default:
        return {};
    }
  }

  // A value kept to compare later rows with: its type, and its number or its bytes.
  struct Held {
    int type = SQLITE_NULL;
    qint64 whole = 0;
    double number = 0;
    QByteArray bytes;
  };

  Held held(int column) const {
    Held value;
    value.type = type(column);
    if (value.type == SQLITE_INTEGER) {
      value.whole = m_calls.whole(m_statement, column);
    } else if (value.type == SQLITE_FLOAT) {
      value.number = m_calls.number(m_statement, column);
    } else if (value.type != SQLITE_NULL) {
      const std::string_view data = bytes(column);
      value.bytes = QByteArray(data.data(), static_cast<qsizetype>(data.size()));
    }
    return value;
  }

  // Where the value of `column` stands against `key` in SQLite's order of values: nothing,
  // then numbers by their value, then texts, then blobs, each by their bytes.
  int compare(int column, const Held& key) const {
    const int type = this->type(column);
    const auto rank = [](int t) {
      return t == SQLITE_NULL ? 0 : t == SQLITE_INTEGER || t == SQLITE_FLOAT ? 1 : t - 1;
    };
    if (rank(type) != rank(key.type)) {
      return rank(type) < rank(key.type) ? -1 : 1;
    }
    const auto order = [](const auto& a, const auto& b) { return a < b ? -1 : b < a ? 1 : 0; };
    switch (rank(type)) {
      case 0:
        return 0;
      case 1:
        if (type == SQLITE_INTEGER && key.type == SQLITE_INTEGER) {
          return order(m_calls.whole(m_statement, column), key.whole);
        }
        return order(m_calls.number(m_statement, column),
                     key.type == SQLITE_INTEGER ? static_cast<double>(key.whole) : key.number);
      default:
        return order(bytes(column), std::string_view(key.bytes.constData(),
                                                     static_cast<std::size_t>(key.bytes.size())));
    }
  }

  QSqlError error() const { return m_error; }

 private:
  // A text's or a blob's bytes.
  std::string_view bytes(int column) const {
    const void* data = type(column) == SQLITE_BLOB ? m_calls.blob(m_statement, column)
                                                   : m_calls.text(m_statement, column);
    return data == nullptr
               ? std::string_view()
               : std::string_view(static_cast<const char*>(data),
                                  static_cast<std::size_t>(m_calls.bytes(m_statement, column)));
  }

  bool failed() {
    m_error = QSqlError(QString(), QString::fromUtf8(m_calls.message(m_handle)),
                        QSqlError::StatementError, QString::number(m_calls.code(m_handle)));
    return false;
  }

  sqlite3* m_handle;
  const SqliteCalls& m_calls;
  sqlite3_stmt* m_statement = nullptr;
  QSqlError m_error;
};

// On SQLite, on the connection's own handle: the days, their totals and their findings, each
// in the order of label and day, stepped through side by side, a patient at a time; each
// patient's totals and findings are sought by the label, so that a row of no day read (which
// no save leaves) is passed over without a look-up.
class HandleDays : public DayReader {
 public:
  HandleDays(const QSqlDatabase& db, sqlite3* handle, const SqliteCalls& calls,
             const std::optional<QString>& label, std::optional<int> day)
      : m_db(db),
        m_label(label),
        m_day(day),
        m_days(handle, calls),
        m_totals(handle, calls),
        m_findings(handle, calls) {}

  ~HandleDays() override {
    m_days.finish();
    m_totals.finish();
    m_findings.finish();
    if (m_begun) {
      QSqlQuery(m_db).exec(QStringLiteral("COMMIT"));
    }
  }

  bool exec() override {
    QSqlQuery begin(m_db);
    if (!begin.exec(QStringLiteral("BEGIN"))) {
      m_error = begin.lastError();
      return false;
    }
    m_begun = true;
    // A patient's rows, or a day's, of the other two tables, by the label first.
    const QString ofPatient = Where(QString(), m_day);
    const QVariantList bound = Bound(m_label, m_day);
    const auto prepare = [&](HandleStatement& statement, const QString& text) {
      return statement.prepare(text) || (m_error = statement.error(), false);
    };
    if (!prepare(m_days, SelectRows("assessment", kAssessmentColumns, Where(m_label, m_day))) ||
        !prepare(m_totals, SelectRows("scale_total", TotalDayColumns(), ofPatient)) ||
        !prepare(m_findings, SelectRows("finding", FindingDayColumns(), ofPatient))) {
      return false;
    }
    for (HandleStatement* statement : {&m_days, &m_totals, &m_findings}) {
      if (!statement->bind(bound)) {
        m_error = statement->error();
        return false;
      }
    }
    return true;
  }

  bool next(StoredDay& stored) override {
    if (!m_days.next()) {
      m_error = m_days.error();
      return false;
    }
    // Every patient's rows: the next patient's totals and findings sought by the label.
    if (!m_label && (!m_started || m_days.compare(0, m_patient) != 0)) {
      m_started = true;
      m_patient = m_days.held(0);
      m_totalAhead = m_findingAhead = false;
      for (HandleStatement* rows : {&m_totals, &m_findings}) {
        if (!rows->restartWith(m_days, 0)) {
          m_error = rows->error();
          return false;
        }
      }
    }
    m_currentDay = m_days.held(1);
    stored.totals = {};
    std::array<bool, kMostKeptScales> totalKept{};
    m_dayFindings.clear();
    while (ofThisDay(m_totals, m_totalAhead)) {
      m_totalAhead = false;
      const int scale = ScaleOf(m_totals.text(1));
      const auto s = static_cast<std::size_t>(scale);
      const std::optional<double> number = m_totals.number(2);
      const std::optional<int> points = m_totals.integer(3);
      if (scale < 0 || !number || !points || totalKept[s] ||
          !TotalWithin(KeptScales()[s], {*number, *points})) {
        m_dayFindings.damage();
        continue;
      }
      totalKept[s] = true;
      stored.totals[s] = {*number, *points};
    }
    while (ofThisDay(m_findings, m_findingAhead)) {
      m_findingAhead = false;
      m_dayFindings.add(findingRow());
    }
    if (m_error.isValid()) {
      return false;
    }
    const std::optional<PatientRecord> record = m_dayFindings.record(totalKept, stored.totals);
    Conclude(stored, m_days.value(0), m_days.value(1), m_days.value(2), m_days.value(3), record,
             m_utc);
    return true;
  }

  QSqlError error() const override { return m_error; }

 private:
  // The columns read of the patient's totals and findings: the label is the one sought.
  static const QStringList& TotalDayColumns() {
    static const QStringList columns = kTotalColumns.mid(1);
    return columns;
  }
  static const QStringList& FindingDayColumns() {
    static const QStringList columns = kFindingColumns.mid(1);
    return columns;
  }

  static int ScaleOf(std::string_view key) {
    const std::span<const KeptScale> scales = KeptScales();
    for (std::size_t s = 0; s < scales.size(); ++s) {
      if (scales[s].key == key) {
        return static_cast<int>(s);
      }
    }
    return -1;
  }

  // Whether the row of `rows` ahead, read now or kept from before, is of the current day (its
  // first column the day); rows of days before it, of no day read, are passed over.
  bool ofThisDay(HandleStatement& rows, bool& ahead) {
    while (true) {
      if (!ahead) {
        ahead = rows.next();
        if (!ahead) {
          if (rows.error().isValid()) {
            m_error = rows.error();
          }
          return false;
        }
      }
      const int order = rows.compare(0, m_currentDay);
      if (order >= 0) {
        return order == 0;
      }
      ahead = false;
    }
  }

  // The finding row ahead: its scale and name by their bytes, the name after the last row's
  // where the day is whole, else looked for among the scale's names in order.
  FindingRow findingRow() {
    FindingRow row;
    row.scale = ScaleOf(m_findings.text(1));
    if (row.scale >= 0) {
      const SortedNames& names = NamesInOrder()[static_cast<std::size_t>(row.scale)];
      const std::string_view name = m_findings.text(2);
      std::size_t at = m_lastScale == row.scale ? m_lastAt + 1 : 0;
      if (at >= names.size() || names[at].first != name) {
        at = static_cast<std::size_t>(
            std::lower_bound(names.begin(), names.end(), std::pair(name, -1)) - names.begin());
      }
      if (at < names.size() && names[at].first == name) {
        row.finding = names[at].second;
        m_lastScale = row.scale;
        m_lastAt = at;
      }
    }
    row.source = m_findings.integer(3);
    row.position = m_findings.integer(4);
    row.value = m_findings.number(5);
    return row;
  }

  QSqlDatabase m_db;
  std::optional<QString> m_label;
  std::optional<int> m_day;
  bool m_begun = false;
  HandleStatement m_days;
  HandleStatement m_totals;
  HandleStatement m_findings;
  bool m_started = false;
  HandleStatement::Held m_patient;     // the label of the patient whose rows are sought
  HandleStatement::Held m_currentDay;  // the day of the row of `m_days`
  bool m_totalAhead = false;
  bool m_findingAhead = false;
  DayFindings m_dayFindings;
  // The scale of the last finding read whole and its name's place in NamesInOrder().
  int m_lastScale = -1;
  std::size_t m_lastAt = 0;
  QSqlError m_error;
};

// Steps through the rows of `statement`, handing each to `row`, a call taking the rows (their
// value() as QSqlQuery's gives it) that returns false to stop; on SQLite on the connection's
// own handle where its calls are found, else through Qt's driver, whose reading of SQLite has
// SQLite convert every text to UTF-16: two thirds of the list of 10,000 patients. What went
// wrong, or an invalid error.
template <class Row>
QSqlError EachRow(const QSqlDatabase& db, const QString& statement, const Row& row) {
  if (Sqlite(db)) {
    sqlite3* handle = DriverHandle<sqlite3>(db, "sqlite3*");
    if (const SqliteCalls* calls = Sqlite(); calls != nullptr && handle != nullptr) {
      HandleStatement rows(handle, *calls);
      if (!rows.prepare(statement)) {
        return rows.error();
      }
      while (rows.next()) {
        if (!row(std::as_const(rows))) {
          return {};
        }
      }
      return rows.error();
    }
  }
  QSqlQuery query(db);
  query.setForwardOnly(true);
  if (!query.prepare(statement) || !query.exec()) {
    return query.lastError();
  }
  while (query.next()) {
    if (!row(std::as_const(query))) {
      return {};
    }
  }
  return query.lastError();
}

// The reads of the days on `db`: on SQLite's own handle where its calls are found.
std::unique_ptr<DayReader> ReadDays(const QSqlDatabase& db, const std::optional<QString>& label,
                                    std::optional<int> day = std::nullopt) {
  if (Sqlite(db)) {
    sqlite3* handle = DriverHandle<sqlite3>(db, "sqlite3*");
    if (const SqliteCalls* calls = Sqlite(); calls != nullptr && handle != nullptr) {
      return std::make_unique<HandleDays>(db, handle, *calls, label, day);
    }
  }
  return std::make_unique<DriverDays>(db, label, day);
}

// A summary's totals of its last day as kept (WriteTotalsText), each within what its scale
// gives; none where the text is not one a save writes. A summary whose last record a
// migration could not read has an APACHE III points sum of -1: the patient is listed, the sum
// unknown; that day's record is refused where it is read.
std::optional<ScaleTotals> TotalsOf(const QVariant& value) {
  if (value.typeId() != QMetaType::QString) {
    return std::nullopt;
  }
  // Read from a copy in ASCII, where any text a save writes is; longer or other text is not.
  const QString text = value.toString();
  std::array<char, 256> ascii{};
  if (text.size() > static_cast<qsizetype>(ascii.size())) {
    return std::nullopt;
  }
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c >= 0x80) {
      return std::nullopt;
    }
    ascii[static_cast<std::size_t>(i)] = static_cast<char>(c);
  }
  std::optional<ScaleTotals> totals =
      ReadTotalsText(std::string_view(ascii.data(), static_cast<std::size_t>(text.size())));
  for (std::size_t s = 0; totals && s < KeptScales().size(); ++s) {
    if ((*totals)[s].kept && !TotalWithin(KeptScales()[s], (*totals)[s], /*unknownPoints=*/true)) {
      totals.reset();
    }
  }
  return totals;
}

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

StoreAnswer<QList<PatientSummary>> AssessmentStore::patients(qsizetype first,
                                                             std::optional<qsizetype> count) {
  return Reread(*this, [&] { return patientsOnce(first, count); });
}

StoreAnswer<QList<PatientSummary>> AssessmentStore::patientsOnce(qsizetype first,
                                                                 std::optional<qsizetype> count) {
  StoreAnswer<QList<PatientSummary>> answer;
  if (StoreError lost = restore()) {
    answer.error = lost;
    return answer;
  }
  const auto failed = [&](StoreError why) {
    answer.value.clear();
    answer.error = Failed(StoreError::Action::Read, target().name(), std::move(why));
    return answer;
  };
  // The summaries the saves keep, in the order of their index; a page of them stops where it
  // has its rows.
  const QString statement = count ? PatientsStatement() + QStringLiteral(" LIMIT %1 OFFSET %2")
                                                              .arg(std::max<qsizetype>(*count, 0))
                                                              .arg(std::max<qsizetype>(first, 0))
                                  : PatientsStatement();
  StoreError damaged;
  const QSqlError error = EachRow(connection->db, statement, [&](const auto& row) {
    const std::optional<QString> label = LabelOf(row.value(0));
    const std::optional<int> day = DayOf(row.value(1));
    const std::optional<QDateTime> takenAt = TimeOf(row.value(2));
    const std::optional<int> count = DayOf(row.value(3));
    const std::optional<ScaleTotals> totals = TotalsOf(row.value(4));
    if (!label || !day || !takenAt || !count || !totals) {
      damaged = DamagedRow(row.value(0), row.value(1));
      return false;
    }
    PatientSummary patient;
    patient.label = *label;
    patient.last.day = *day;
    patient.last.takenAt = *takenAt;
    patient.assessments = *count;
    patient.last.totals = *totals;
    answer.value.append(std::move(patient));
    return true;
  });
  // A read that stopped on an error is no list of every patient.
  if (error.isValid()) {
    return failed(connection->cause(error));
  }
  return damaged ? failed(damaged) : answer;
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
  const auto failed = [&](StoreError why) {
    answer.value.clear();
    answer.error = Failed(StoreError::Action::Read, target().name(), std::move(why));
    return answer;
  };
  StoreError damaged;
  const QSqlError error = EachRow(
      connection->db, QStringLiteral("SELECT label, last_day FROM patient"), [&](const auto& row) {
        std::optional<QString> label;
        std::optional<int> day;
        if constexpr (std::is_same_v<std::decay_t<decltype(row)>, HandleStatement>) {
          // As SQLite holds them, without a QVariant of each: a label that is not a text is
          // read as none, which no label is.
          const std::string_view text = row.text(0);
          label = LabelOf(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
          day = DayOf(row.integer(1));
        } else {
          label = LabelOf(row.value(0));
          day = DayOf(row.value(1));
        }
        if (!label || !day) {
          damaged = DamagedRow(row.value(0), row.value(1));
          return false;
        }
        answer.value.append({*label, *day});
        return true;
      });
  if (error.isValid()) {
    return failed(connection->cause(error));
  }
  return damaged ? failed(damaged) : answer;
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
  const auto failed = [&](StoreError why) {
    answer.value.clear();
    answer.error = Failed(StoreError::Action::Read, target().name(), std::move(why));
    return answer;
  };
  // Whole days, each checked as a load checks it: a day whose record is damaged is not shown,
  // even by its totals.
  const std::unique_ptr<DayReader> days = ReadDays(connection->db, label.trimmed());
  if (!days->exec()) {
    return failed(connection->cause(days->error()));
  }
  StoredDay stored;
  while (days->next(stored)) {
    if (!stored.assessment) {
      return failed(DamagedRow(label.trimmed(), stored.day));
    }
    CourseDay day;
    day.day = stored.assessment->day;
    day.takenAt = stored.assessment->takenAt;
    day.totals = stored.totals;
    day.revision = stored.revision;
    day.record = stored.assessment->record;
    answer.value.append(day);
  }
  if (days->error().isValid()) {
    return failed(connection->cause(days->error()));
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
  const auto failed = [&](StoreError why) {
    answer.value.reset();
    answer.error = Failed(StoreError::Action::Read, target().name(), std::move(why));
    return answer;
  };
  const std::unique_ptr<DayReader> days = ReadDays(connection->db, label.trimmed(), day);
  if (!days->exec()) {
    return failed(connection->cause(days->error()));
  }
  StoredDay stored;
  if (days->next(stored)) {
    if (!stored.assessment) {
      return failed(DamagedRow(label.trimmed(), day));
    }
    answer.value = stored.assessment;
  } else if (days->error().isValid()) {
    return failed(connection->cause(days->error()));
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
    if (c.removeRows(label.trimmed(), day, &failed)) {
      c.summarise(label.trimmed(), &failed);
    }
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
    if (c.exec(remove, &failed) && c.removeRows(label.trimmed(), std::nullopt, &failed)) {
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
  const std::unique_ptr<DayReader> days =
      ReadDays(connection->db, label ? std::optional(label->trimmed()) : std::nullopt);
  const auto readFailed = [&](StoreError why) {
    return Failed(StoreError::Action::Read, target().name(), std::move(why));
  };
  const auto writeFailed = [&] {
    return Failed(StoreError::Action::Export, QString(),
                  ErrorOf(StoreError::Kind::Database, device.errorString()));
  };
  days->giveTimesInUtc();
  if (!days->exec()) {
    return readFailed(connection->cause(days->error()));
  }
  // The lines are made into a buffer and written some 64 KiB at a time.
  constexpr std::size_t kChunk = 1 << 16;
  std::string chunk;
  chunk.reserve(kChunk + 4096);
  const auto write = [&] {
    const bool whole = device.write(chunk.data(), static_cast<qint64>(chunk.size())) ==
                       static_cast<qint64>(chunk.size());
    chunk.clear();
    return whole;
  };
  // The byte order mark tells spreadsheets the text is UTF-8.
  const QByteArray header = CsvHeaderLine();
  chunk.append("\xEF\xBB\xBF").append(header.constData(), static_cast<std::size_t>(header.size()));
  StoredDay stored;
  while (days->next(stored)) {
    if (!stored.assessment) {
      return readFailed(DamagedRow(stored.label, stored.day));
    }
    AppendCsvLine(chunk, *stored.assessment);
    if (chunk.size() >= kChunk && !write()) {
      return writeFailed();
    }
    if (onRow) {
      onRow(++written, rows);
    }
  }
  if (!chunk.empty() && !write()) {
    return writeFailed();
  }
  // An export that stopped on an error is not every row.
  if (days->error().isValid()) {
    return readFailed(connection->cause(days->error()));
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
