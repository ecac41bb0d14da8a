// Start-up.
#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QLocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/command_line.h"
#include "platform/first_paint.h"
#include "platform/qt_text.h"
#include "res/texts.h"
#include "shell/scales.h"
#include "shell/score_app.h"

namespace {

// Qt aborts when it cannot reach a display; say so plainly instead.
bool DisplayMissing() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  const auto empty = [](const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr || *value == '\0';
  };
  return empty("QT_QPA_PLATFORM") && empty("DISPLAY") && empty("WAYLAND_DISPLAY");
#else
  return false;
#endif
}

// Qt ends the program with a fatal message, and SIGABRT, when its platform plugin cannot open
// the display it is given (an X server that does not answer, a Wayland socket gone). While
// the application object is made, that message becomes one line of our own and exit status
// 1; the plugin's warnings that lead up to it are held back, and passed on if the display
// opens after all.
struct HeldMessage {
  QtMsgType type;
  const char* category;  // a logging category's name lives as long as the program
  QString text;
};
QtMessageHandler g_passOn = nullptr;
QList<HeldMessage> g_held;

// The display as the user named it: the X or Wayland display, or else the platform.
QString DisplayName() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const QByteArray value = qgetenv(variable);
    if (!value.isEmpty()) {
      return QStringLiteral("\"%1\"").arg(QString::fromLocal8Bit(value));
    }
  }
  return QStringLiteral("named by -platform");
}

void HoldOrRefuse(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    g_held.append({type, context.category, text});
    return;
  }
  const QString line =
      triagon::platform::Translated("Texts", triagon::res::kDisplayUnreachable).arg(DisplayName());
  std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
  std::fflush(stderr);
  std::_Exit(1);
}

void HoldStartMessages() {
  g_passOn = qInstallMessageHandler(&HoldOrRefuse);
}

void PassOnStartMessages() {
  qInstallMessageHandler(g_passOn);
  for (const HeldMessage& message : std::as_const(g_held)) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category);
    g_passOn(message.type, context, message.text);
  }
  g_held.clear();
}

}  // namespace

int main(int argc, char** argv) {
  const triagon::CommandLineAnswer answer = triagon::AnswerCommandLine(argc, argv);
  if (answer.exitStatus) {
    return *answer.exitStatus;
  }
  if (!answer.platformNamed && DisplayMissing()) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(triagon::res::kNoDisplay.size()),
                 triagon::res::kNoDisplay.data());
    return 1;
  }
#ifdef SIGXFSZ
  // A file grown past the size limit set for the program (ulimit -f) ends it with SIGXFSZ,
  // the findings on the forms lost; ignored, the write fails and is reported, as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  HoldStartMessages();
  QApplication application(argc, argv);
  PassOnStartMessages();
  // Ties the windows to the installed desktop entry and its icon (Wayland asks for it).
  QGuiApplication::setDesktopFileName(QStringLiteral(TRIAGON_APP_ID));
  triagon::FirstPaintQuit firstPaint;
  if (triagon::QuitAtFirstPaintRequested()) {
    application.installEventFilter(&firstPaint);
  }
  triagon::ScoreApp app(triagon::ScaleFormMakers());
  app.setDatabase(answer.database);
  app.setLanguage(answer.language);
  app.setSystemLanguage(triagon::LanguageOfLocale(QLocale::system()));
  if (!app.start()) {
    return 1;
  }
  return application.exec();
}
