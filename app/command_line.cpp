#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QStringList>
#include <cstdio>

#include "platform/qt_text.h"
#include "res/texts.h"
#include "shell/score_app.h"
#include "shell/store_messages.h"
#include "store/database_target.h"

namespace triagon {
namespace {

// Qt's own options, which QApplication takes out of the command line before the program sees
// it: accepted here so that they keep working, and left out of the help.
constexpr const char* kQtOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "qmljsdebugger",
};
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void PrintLine(std::FILE* stream, const QString& text) {
  std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
}

}  // namespace

CommandLineAnswer AnswerCommandLine(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    arguments.append(QString::fromLocal8Bit(argv[i]));
  }
  QCommandLineParser parser;
  // Qt's options come with one dash: "-platform offscreen".
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(platform::Translated("Texts", res::kCommandLineDescription));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption database(
      QStringLiteral("database"),
      QStringLiteral("Keep assessments in FILE or on a PostgreSQL server "
                     "(postgresql://host/dbname; the password comes from ~/.pgpass or "
                     "PGPASSWORD)."),
      QStringLiteral("FILE|URI"));
  parser.addOption(database);
  const QCommandLineOption language(
      QStringLiteral("lang"),
      QStringLiteral("Show the program in LANGUAGE: ru (Russian) or en (English), instead of the "
                     "language chosen last or the system's."),
      QStringLiteral("ru|en"));
  parser.addOption(language);
  for (const char* name : kQtOptionsWithValue) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : kQtFlags) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  const QString program = QStringLiteral("triagon");
  if (!parser.parse(arguments)) {
    PrintLine(stderr, program + QStringLiteral(": ") + WithoutPasswords(parser.errorText()));
    return {kUsageError};
  }
  if (!parser.positionalArguments().isEmpty()) {
    PrintLine(stderr, program + QStringLiteral(": ") +
                          platform::Translated("Texts", res::kUnexpectedArgument)
                              .arg(WithoutPasswords(parser.positionalArguments().constFirst())));
    return {kUsageError};
  }
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    // The help text names the program from a core application's arguments; a core
    // application needs no display.
    QCoreApplication core(argc, argv);
    std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
    return {0};
  }
  if (parser.isSet(version)) {
    std::printf("Triagon %s\n", TRIAGON_VERSION);
    return {0};
  }
  std::optional<Language> shown;
  if (parser.isSet(language)) {
    shown = ParseLanguage(parser.value(language));
    if (!shown) {
      PrintLine(stderr, program + QStringLiteral(": --lang: ") +
                            platform::Translated("Texts", res::kUnknownLanguage)
                                .arg(WithoutPasswords(parser.value(language))));
      return {kUsageError};
    }
  }
  std::optional<QString> store;
  if (parser.isSet(database)) {
    // Each value checked, not only the last: one given twice is refused, and an empty one
    // (a launcher's variable left unset) names no store rather than the default file.
    const QStringList given = parser.values(database);
    DatabaseChoice choice;
    if (given.size() > 1) {
      choice.error = ErrorOf(StoreError::Kind::NamedTwice);
    } else if (given.constFirst().trimmed().isEmpty()) {
      choice.error = ErrorOf(StoreError::Kind::NothingNamed);
    } else {
      choice = ParseDatabase(given.constFirst());
    }
    if (!choice.target) {
      // Said in the language the program would have started in. A core application reads the
      // setting and holds the catalogues, without a display.
      QCoreApplication core(argc, argv);
      SetApplicationNames();
      LanguageCatalogues catalogues;
      catalogues.install(StartLanguage(shown, LanguageOfLocale(QLocale::system()), QSettings()));
      PrintLine(stderr, program + QStringLiteral(": --database: ") + StoreErrorText(choice.error));
      return {kUsageError};
    }
    store = parser.value(database);
  }
  return {std::nullopt, parser.isSet(QStringLiteral("platform")), store, shown};
}

}  // namespace triagon
