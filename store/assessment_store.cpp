#include "store/assessment_store.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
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
#include <sys/socket.h>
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

// Label, day and time, then what the assessment scored, then the record.
const QStringList& RowColumns() {
  static const QStringList columns =
      QStringList{QStringLiteral("label"),        QStringLiteral("day"),
                  QStringLiteral("taken_at"),     QStringLiteral("revision"),
                  QStringLiteral("apache_total"), QStringLiteral("mod_total")} +
      RecordColumns();
  return columns;
}
constexpr int kFirstRecordColumn = 6;

QStringList CreateStatements() {
  QStringList definitions{QStringLiteral("label TEXT NOT NULL"),
                          QStringLiteral("day INTEGER NOT NULL"),
                          QStringLiteral("taken_at TEXT NOT NULL"),
                          QStringLiteral("revision BIGINT NOT NULL"),
                          QStringLiteral("apache_total DOUBLE PRECISION NOT NULL"),
                          QStringLiteral("mod_total INTEGER NOT NULL")};
  for (const QString& column : RecordColumns()) {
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

bool Within(int value, int low, int high) {
  return value >= low && value <= high;
}

// Reads the record from the query's columns from `column` on; none where a value could not
// have been saved.
std::optional<PatientRecord> ReadRecord(const QSqlQuery& query, int column) {
  bool valid = true;
  const auto integer = [&](int low, int high) {
    bool ok = false;
    const int value = query.value(column++).toInt(&ok);
    valid = valid && ok && Within(value, low, high);
    return value;
  };
  const auto finding = [&] {
    Finding f;
    f.source = static_cast<FindingSource>(integer(0, 3));
    bool ok = false;
    f.position = query.value(column++).toInt(&ok);
    valid = valid && ok;
    f.typed = query.value(column++).toDouble(&ok);
    valid = valid && ok;
    return f;
  };
  PatientRecord record;
  for (Finding& f : record.apache.physiology) {
    f = finding();
  }
  ApacheRecord& apache = record.apache;
  apache.acidBaseCell = integer(-1, kAcidBaseCells - 1);
  apache.neuroCell = integer(-1, kNeuroCells - 1);
  apache.ageBand = integer(-1, static_cast<int>(AgeBands.size()) - 1);
  apache.chronicCondition = integer(-1, static_cast<int>(ChronicConditions.size()) - 1);
  apache.group = static_cast<PatientGroup>(integer(0, 1));
  apache.diagnosis = integer(-1, static_cast<int>(GetDiagnosisList(apache.group).size()) - 1);
  for (Finding& f : record.mod.values) {
    f = finding();
  }
  record.mod.eyeOpening = integer(1, 4);
  record.mod.verbalResponse = integer(1, 5);
  record.mod.motorResponse = integer(1, 6);
  return valid ? std::optional(record) : std::nullopt;
}

QString TimeText(const QDateTime& time) {
  return time.toUTC().toString(Qt::ISODateWithMs);
}

QDateTime ReadTime(const QVariant& value) {
  return QDateTime::fromString(value.toString(), Qt::ISODateWithMs).toLocalTime();
}

QAtomicInteger<int> connectionCount;

}  // namespace

std::span<const SchemaStep> ProgramSchemaSteps() {
  return {};
}

StoreAnswer<QString> CheckLabel(const QString& label) {
  const QString trimmed = label.trimmed();
  if (trimmed.isEmpty()) {
    return {{}, ErrorOf(StoreError::Kind::LabelMissing)};
  }
  if (trimmed.size() > kMaxLabelLength) {
    StoreError error = ErrorOf(StoreError::Kind::LabelTooLong);
    error.limit = kMaxLabelLength;
    return {{}, error};
  }
  if (std::any_of(trimmed.begin(), trimmed.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
      })) {
    return {{}, ErrorOf(StoreError::Kind::LabelControl)};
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
          return ErrorOf(StoreError::Kind::DiskFull);
        default:
          break;
      }
    } else if (code == QLatin1String("53100")) {  // disk_full
      return ErrorOf(StoreError::Kind::DiskFull);
    }
    const QString text = error.databaseText().trimmed();
    return ErrorOf(StoreError::Kind::Database, text.isEmpty() ? error.text() : text);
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

  // Runs `statements` in one transaction.
  bool transact(const QStringList& statements, StoreError* why) {
    if (!begin(why)) {
      return false;
    }
    for (const QString& statement : statements) {
      if (!exec(statement, why)) {
        rollback();
        return false;
      }
    }
    return commit(why);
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
    QStringList statements;
    for (const SchemaStep& step : steps) {
      if (step.toVersion > version) {
        for (const char* statement : step.statements) {
          statements << QString::fromUtf8(statement);
        }
      }
    }
    statements << QStringLiteral("UPDATE triagon_schema SET version = %1 WHERE id = 1")
                      .arg(1 + static_cast<int>(steps.size()));
    if (!transact(statements, &why)) {
      return failed();
    }
    return {};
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
    const QFileInfo file(target.file);
    if (file.exists() && !file.isFile()) {
      return failed(ErrorOf(StoreError::Kind::NotAFile));
    }
    if (file.exists() && !file.isReadable()) {
      return failed(ErrorOf(StoreError::Kind::Unreadable));
    }
    if (!file.exists()) {
      if (!QDir().mkpath(file.absolutePath())) {
        return failed(ErrorOf(StoreError::Kind::Unreadable));
      }
#ifdef Q_OS_UNIX
      // Findings about a patient: the file, and so its WAL beside it, is the user's alone.
      const int fd = ::open(QFile::encodeName(target.file).constData(),
                            O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
      if (fd < 0) {
        return failed(
            ErrorOf(StoreError::Kind::Database, QString::fromLocal8Bit(std::strerror(errno))));
      }
      ::close(fd);
#endif
      created = true;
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
  if (created && !opened->transact(CreateStatements(), &why)) {
    return forget(why);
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
  connection = std::move(opened);
  m_opened = target;
  return {};
}

SaveResult AssessmentStore::save(const Assessment& assessment, std::optional<qint64> replacing) {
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
  static const QString kInsert =
      QStringLiteral("INSERT INTO assessment (%1) VALUES (%2) ON CONFLICT (label, day) DO NOTHING")
          .arg(RowColumns().join(QStringLiteral(", ")), Placeholders(RowColumns().size()));
  static const QString kUpdate =
      QStringLiteral("UPDATE assessment SET %1 = ? WHERE label = ? AND day = ? AND revision = ?")
          .arg(RowColumns().mid(2).join(QStringLiteral(" = ?, ")));
  QSqlQuery write(c.db);
  write.prepare(replacing ? kUpdate : kInsert);
  if (!replacing) {
    write.addBindValue(label.value);
    write.addBindValue(assessment.day);
  }
  write.addBindValue(TimeText(assessment.takenAt));
  write.addBindValue(revision);
  write.addBindValue(static_cast<double>(apacheScore.total));
  write.addBindValue(modScore.total);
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
  if (!c.commit(&why)) {
    return fail(why);
  }
  result.outcome = SaveResult::Outcome::Saved;
  result.revision = revision;
  return result;
}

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
  if (!query.prepare(QStringLiteral(
          "SELECT a.label, a.day, a.taken_at, a.apache_total, a.mod_total, g.n "
          "FROM assessment a JOIN (SELECT label, MAX(day) AS day, COUNT(*) AS n "
          "FROM assessment GROUP BY label) g ON a.label = g.label AND a.day = g.day")) ||
      !query.exec()) {
    return failed(query);
  }
  while (query.next()) {
    PatientSummary patient;
    patient.label = query.value(0).toString();
    patient.last.day = query.value(1).toInt();
    patient.last.takenAt = ReadTime(query.value(2));
    patient.last.apacheTotal = static_cast<float>(query.value(3).toDouble());
    patient.last.modTotal = query.value(4).toInt();
    patient.assessments = query.value(5).toInt();
    answer.value.append(std::move(patient));
  }
  // A read that stopped on an error is no list of every patient.
  if (query.lastError().isValid()) {
    return failed(query);
  }
  std::sort(answer.value.begin(), answer.value.end(),
            [](const PatientSummary& a, const PatientSummary& b) {
              if (a.last.takenAt != b.last.takenAt) {
                return a.last.takenAt > b.last.takenAt;
              }
              return a.label < b.label;
            });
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
  query.prepare(
      QStringLiteral("SELECT day, taken_at, apache_total, mod_total FROM assessment "
                     "WHERE label = ? ORDER BY day"));
  query.addBindValue(label.trimmed());
  if (!query.exec()) {
    return failed(query);
  }
  while (query.next()) {
    CourseDay day;
    day.day = query.value(0).toInt();
    day.takenAt = ReadTime(query.value(1));
    day.apacheTotal = static_cast<float>(query.value(2).toDouble());
    day.modTotal = query.value(3).toInt();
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

namespace {

QString SelectRows(const QString& where) {
  return QStringLiteral("SELECT %1 FROM assessment %2 ORDER BY label, day")
      .arg(RowColumns().join(QStringLiteral(", ")), where);
}

std::optional<Assessment> ReadAssessment(const QSqlQuery& query) {
  const std::optional<PatientRecord> record = ReadRecord(query, kFirstRecordColumn);
  if (!record) {
    return std::nullopt;
  }
  return Assessment{query.value(0).toString(), query.value(1).toInt(), ReadTime(query.value(2)),
                    *record};
}

StoreError DamagedRow(const QString& label, int day) {
  StoreError error = ErrorOf(StoreError::Kind::DamagedRow, label);
  error.number = day;
  return error;
}

}  // namespace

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

StoreError AssessmentStore::remove(const QString& label, int day) {
  if (StoreError lost = restore()) {
    return lost;
  }
  QSqlQuery query(connection->db);
  query.prepare(QStringLiteral("DELETE FROM assessment WHERE label = ? AND day = ?"));
  query.addBindValue(label.trimmed());
  query.addBindValue(day);
  StoreError why;
  return connection->exec(query, &why) ? StoreError()
                                       : Failed(StoreError::Action::Change, target().name(), why);
}

StoreError AssessmentStore::removePatient(const QString& label) {
  if (StoreError lost = restore()) {
    return lost;
  }
  QSqlQuery query(connection->db);
  query.prepare(QStringLiteral("DELETE FROM assessment WHERE label = ?"));
  query.addBindValue(label.trimmed());
  StoreError why;
  return connection->exec(query, &why) ? StoreError()
                                       : Failed(StoreError::Action::Change, target().name(), why);
}

StoreError AssessmentStore::exportCsv(QIODevice& device, const std::optional<QString>& label,
                                      const std::function<void()>& onRow) {
  if (StoreError lost = restore()) {
    return lost;
  }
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
      return readFailed(DamagedRow(query.value(0).toString(), query.value(1).toInt()));
    }
    if (!write(CsvLine(*assessment))) {
      return writeFailed();
    }
    if (onRow) {
      onRow();
    }
  }
  // An export that stopped on an error is not every row.
  if (query.lastError().isValid()) {
    return readFailed(connection->cause(query.lastError()));
  }
  return {};
}

}  // namespace triagon
