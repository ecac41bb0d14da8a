#include "shell/score_app.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QTranslator>

#include "platform/qt_text.h"
#include "platform/template_dialog.h"
#include "platform/template_form.h"
#include "res/images.h"
#include "res/resource.h"
#include "res/string_table.h"
#include "res/texts.h"
#include "shell/about_dialog.h"
#include "shell/assessment_commands.h"
#include "shell/main_window.h"

namespace triagon {
namespace {

// The settings key of the system of units, and its value for conventional units; SI is the
// default, and any other value reads as SI.
constexpr QLatin1StringView kUnitsSettingKey("units");
constexpr QLatin1StringView kConventionalUnits("conventional");
constexpr QLatin1StringView kSiUnits("si");

}  // namespace

ScoreApp::ScoreApp(std::function<QWidget*()> makeApacheForm, std::function<QWidget*()> makeModForm)
    : m_makeApacheForm(std::move(makeApacheForm)),
      m_makeModForm(std::move(makeModForm)),
      m_qtTranslator(std::make_unique<QTranslator>()) {
  // Qt's own texts in Russian, as the program's are, whatever the user's locale. The catalogue
  // is mapped, not read, so it costs the start-up little; where it is not installed Qt's
  // texts stay English.
  if (m_qtTranslator->load(QStringLiteral("qtbase_ru"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(m_qtTranslator.get());
  }
  QApplication::setApplicationName(platform::ToQString(res::LoadString(res::AFX_IDS_APP_TITLE)));
  // Icon 128: the main window's icon and the one the About box shows.
  QIcon icon;
  icon.addPixmap(QPixmap(res::IconLarge()));
  icon.addPixmap(QPixmap(res::IconSmall()));
  QApplication::setWindowIcon(icon);
  // What an editable box of a form says of a typed text it does not take.
  platform::TemplateForm::setTypedTextNotes({platform::ToQString(res::kTypedTextRejected),
                                             platform::ToQString(res::kKeptEntry),
                                             platform::ToQString(res::kNothingKept)});
  // The application's settings key: at start the program reads only the system of units; the
  // database setting when the store is first needed, the help window's place when it is shown.
  QApplication::setOrganizationName(platform::ToQString(res::kOrganizationName));
}

ScoreApp::~ScoreApp() = default;

bool ScoreApp::start() {
  m_mainWindow = std::make_unique<MainWindow>(
      std::array<MainWindow::FormMaker, MainWindow::kScaleCount>{m_makeApacheForm, m_makeModForm});
  MainWindow* frame = m_mainWindow.get();
  platform::SetMainWindow(frame);
  frame->commands().setHandler(res::ID_APP_ABOUT, [this] { showAbout(); });
  frame->commands().setHandler(res::ID_APP_EXIT, [frame] { frame->close(); });
  frame->assessments()->setDatabase(m_database);
  if (QSettings().value(kUnitsSettingKey).toString() == kConventionalUnits) {
    frame->setUnits(UnitSystem::Conventional);
  }
  QObject::connect(frame, &MainWindow::unitsChanged, frame, [](UnitSystem units) {
    QSettings().setValue(kUnitsSettingKey,
                         units == UnitSystem::Conventional ? kConventionalUnits : kSiUnits);
  });
  // Restored from maximised, the window stands inside the screen's available area with its
  // title bar in view: three quarters of the area each way, or what its content needs where
  // that is more, centred. A window placed by move() is placed by its frame.
  if (const QScreen* screen = frame->screen()) {
    const QRect area = screen->availableGeometry();
    const QSize size = QSize(area.width() * 3 / 4, area.height() * 3 / 4)
                           .expandedTo(frame->minimumSizeHint())
                           .boundedTo(area.size());
    frame->resize(size);
    frame->move(area.x() + (area.width() - size.width()) / 2,
                area.y() + (area.height() - size.height()) / 2);
  }
  frame->showMaximized();
  return true;
}

void ScoreApp::showAbout() {
  AboutDialog about(platform::MainWindow());
  about.exec();
}

}  // namespace triagon
