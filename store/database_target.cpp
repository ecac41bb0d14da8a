#include "store/database_target.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <array>
#include <string_view>

#include "res/texts.h"

namespace triagon {
namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// libpq parameters a ward may need beside host, port, user and dbname. "password" is not
// among them, and nor is anything that names a program to run.
constexpr std::array<const char*, 10> kPassedParameters{
    "sslmode",  "sslrootcert",     "sslcert",          "sslkey",  "sslcrl",
    "passfile", "connect_timeout", "application_name", "options", "target_session_attrs",
};

// Qt hands the connect options to libpq as "key=value" joined by spaces, unquoted: a value
// with a space, quote, backslash or semicolon could add a parameter of its own.
bool SafeValue(const QString& value) {
  static const QRegularExpression kSafe(QStringLiteral("^[A-Za-z0-9_./:@+=,%-]*$"));
  return kSafe.match(value).hasMatch();
}

DatabaseChoice Refuse(StoreError::Kind why, const QString& parameter = QString()) {
  return {std::nullopt, ErrorOf(why, parameter)};
}

// A NUL would cut the text where libpq reads it: the rest would be dropped unseen.
bool HoldsNul(const QString& text) {
  return text.contains(QChar(0));
}

DatabaseChoice ParsePostgresql(const QString& text) {
  const QUrl url(text, QUrl::StrictMode);
  // The text is not repeated in the message: it may hold a password.
  if (!url.isValid()) {
    return Refuse(StoreError::Kind::BadUri);
  }
  // "nurse:secret@", and "nurse%3Asecret@" too, which would reach libpq as the user's name.
  if (url.userInfo().contains(QLatin1Char(':')) ||
      url.userName(QUrl::FullyDecoded).contains(QLatin1Char(':'))) {
    return Refuse(StoreError::Kind::Password);
  }
  if (HoldsNul(url.userName(QUrl::FullyDecoded)) || HoldsNul(url.host(QUrl::FullyDecoded)) ||
      HoldsNul(url.path(QUrl::FullyDecoded)) || HoldsNul(url.query(QUrl::FullyDecoded))) {
    return Refuse(StoreError::Kind::BadUri);
  }
  DatabaseTarget target;
  target.engine = DatabaseTarget::Engine::Postgresql;
  target.host = url.host(QUrl::FullyDecoded);
  target.port = url.port(-1);
  target.user = url.userName(QUrl::FullyDecoded);
  target.database = url.path(QUrl::FullyDecoded).mid(1);
  QStringList options;
  const QUrlQuery query(url);
  for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
    if (key == QLatin1String("password")) {
      return Refuse(StoreError::Kind::Password);
    }
    if (key == QLatin1String("host")) {
      target.host = value;
    } else if (key == QLatin1String("port")) {
      bool ok = false;
      target.port = value.toInt(&ok);
      if (!ok || target.port <= 0 || target.port > 65535) {
        return Refuse(StoreError::Kind::BadParameter, key);
      }
    } else if (key == QLatin1String("user")) {
      target.user = value;
    } else if (key == QLatin1String("dbname")) {
      target.database = value;
    } else {
      const bool known =
          std::any_of(kPassedParameters.begin(), kPassedParameters.end(),
                      [&name = key](const char* passed) { return name == QLatin1String(passed); });
      if (!known || !SafeValue(value)) {
        return Refuse(StoreError::Kind::BadParameter, key);
      }
      options << key + QLatin1Char('=') + value;
    }
  }
  if (target.database.isEmpty() || target.database.contains(QLatin1Char('/'))) {
    return Refuse(StoreError::Kind::NoName);
  }
  target.options = options.join(QLatin1Char(';'));
  return {target, {}};
}

}  // namespace

QString DatabaseTarget::name() const {
  if (engine == Engine::Sqlite) {
    return QDir::toNativeSeparators(file);
  }
  QString server = host.isEmpty() ? QStringLiteral("localhost") : host;
  if (port > 0) {
    server += QLatin1Char(':') + QString::number(port);
  }
  return Text(res::kStoreServer).arg(server + QLatin1Char('/') + database);
}

QString DefaultDatabaseFile() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/assessments.sqlite");
}

DatabaseChoice ParseDatabase(const QString& text) {
  const QString trimmed = text.trimmed();
  if (HoldsNul(trimmed)) {
    return Refuse(StoreError::Kind::BadUri);
  }
  if (trimmed.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
      trimmed.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive)) {
    return ParsePostgresql(trimmed);
  }
  // A mistyped server ("postgresq://", "postgresql:/", "pgsql://") or libpq's "host=... dbname=..."
  // would otherwise become a file in the working folder, which no other workstation sees. A
  // scheme of one letter is a Windows drive.
  static const QRegularExpression kAddress(
      QStringLiteral("^(?:[A-Za-z][A-Za-z0-9+.-]+:|[A-Za-z_]+\\s*=)"));
  if (kAddress.match(trimmed).hasMatch()) {
    return Refuse(StoreError::Kind::NotAFileName);
  }
  DatabaseTarget target;
  target.file = QFileInfo(trimmed.isEmpty() ? DefaultDatabaseFile() : trimmed).absoluteFilePath();
  return {target, {}};
}

DatabaseChoice ChooseDatabase(const std::optional<QString>& commandLine, const QString& setting) {
  return ParseDatabase(commandLine ? *commandLine : setting);
}

QString WithoutPasswords(const QString& text) {
  // The user part of an address: all after its first ':' (or "%3A") up to the last '@', a '/'
  // typed in a password too.
  static const QRegularExpression kUserPart(QStringLiteral("(://[^/@\\s:]*?)(:|%3[Aa])\\S*@"));
  // A password parameter, in an address or in libpq's key=value form, quoted or not.
  static const QRegularExpression kParameter(
      QStringLiteral("(password\\s*=\\s*)('(?:[^'\\\\]|\\\\.)*'?|[^\\s&;]*)"),
      QRegularExpression::CaseInsensitiveOption);
  QString hidden = text;
  hidden.replace(kUserPart, QStringLiteral("\\1\\2***@"));
  hidden.replace(kParameter, QStringLiteral("\\1***"));
  return hidden;
}

}  // namespace triagon
