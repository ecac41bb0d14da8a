// Where the assessments are kept: a SQLite file (by default one in the user's application-data
// folder) or a ward's PostgreSQL server, named by the database setting or by --database. A
// PostgreSQL connection string names the server, the database and the user; the password never
// appears in it: libpq takes it from ~/.pgpass or PGPASSWORD.
#pragma once

#include <QString>
#include <optional>

#include "store/store_error.h"

namespace triagon {

// The settings key whose value chooses the store, as --database does.
inline constexpr const char* kDatabaseSettingKey = "database";

struct DatabaseTarget {
  enum class Engine { Sqlite, Postgresql };
  Engine engine = Engine::Sqlite;
  QString file;  // SQLite: the absolute path of the file
  // PostgreSQL: the parts of the connection string. An empty host is libpq's default socket.
  QString host;
  int port = -1;
  QString database;
  QString user;
  QString options;  // further libpq parameters as Qt takes them: "sslmode=require;..."

  // What messages call the store: the file's path, or the server and database.
  QString name() const;
  bool operator==(const DatabaseTarget&) const = default;
};

struct DatabaseChoice {
  std::optional<DatabaseTarget> target;
  StoreError error;  // why the text names no store we can use
};

// The SQLite file in the user's application-data folder.
QString DefaultDatabaseFile();

// `text`: "postgresql://[user@]host[:port]/dbname[?param=value&...]" (or "postgres://") for a
// server, empty for the default file, else the path of a SQLite file. A password in the string
// is refused (also with its colon written "%3A"), as is a parameter other than the ones listed
// in the .cpp, a value that could carry another parameter, or a NUL. A text that looks like
// another address ("postgresq://", "postgresql:/", "host=... dbname=...") is refused, not
// taken as a file: "./" before it names a file.
DatabaseChoice ParseDatabase(const QString& text);

// `text` with any password it may hold replaced by "***": in the user part of an address
// ("nurse:secret@", "nurse%3Asecret@") and as a password parameter. For messages that repeat
// what was given.
QString WithoutPasswords(const QString& text);

// The command line's --database, when given, else the setting.
DatabaseChoice ChooseDatabase(const std::optional<QString>& commandLine, const QString& setting);

}  // namespace triagon
