#include "shell/score_app.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QSettings>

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
// The settings key of the language: its two letters (LanguageCode).
constexpr QLatin1StringView kLanguageSettingKey("language");

}  // namespace

void SetApplicationNames() {
  QCoreApplication::setApplicationName(
      platform::ToQString(res::LoadString(res::AFX_IDS_APP_TITLE)));
  // The application's settings key, the same in every language: at start the program reads only
  // the language and the system of units; the database setting when the store is first needed,
  // the help window's place when it is shown.
  QCoreApplication::setOrganizationName(platform::ToQString(res::kOrganizationName));
}

Language StartLanguage(std::optional<Language> asked, Language system, const QSettings& settings) {
  if (asked) {
    return *asked;
  }
  return ParseLanguage(settings.value(kLanguageSettingKey).toString()).value_or(system);
}

ScoreApp::ScoreApp(std::vector<std::function<QWidget*()>> makeForms,
                   std::span<const ScaleDescription> scales)
    : m_makeForms(std::move(makeForms)), m_scales(scales) {
  SetApplicationNames();
  // Icon 128: the main window's icon and the one the About box shows.
  QIcon icon;
  icon.addPixmap(QPixmap(res::IconLarge()));
  icon.addPixmap(QPixmap(res::IconSmall()));
  QApplication::setWindowIcon(icon);
}

ScoreApp::~ScoreApp() = default;

bool ScoreApp::start() {
  // The language before the first window, so that every text is made in it.
  const QSettings settings;
  m_catalogues.install(StartLanguage(m_askedLanguage, m_systemLanguage, settings));
  showLanguageTexts();
  m_mainWindow = std::make_unique<MainWindow>(m_makeForms, m_scales);
  MainWindow* frame = m_mainWindow.get();
  platform::SetMainWindow(frame);
  frame->commands().setHandler(res::ID_APP_ABOUT, [this] { showAbout(); });
  frame->commands().setHandler(res::ID_APP_EXIT, [frame] { frame->close(); });
  frame->assessments()->setDatabase(m_database);
  frame->commands().setHandler(res::ID_VIEW_LANGUAGE, [this] {
    switchLanguage(language() == Language::Russian ? Language::English : Language::Russian);
  });
  if (settings.value(kUnitsSettingKey).toString() == kConventionalUnits) {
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

void ScoreApp::switchLanguage(Language language) {
  if (language == this->language()) {
    return;
  }
  m_catalogues.install(language);
  showLanguageTexts();
  if (m_mainWindow) {
    m_mainWindow->retranslate();
  }
  QSettings().setValue(kLanguageSettingKey, LanguageCode(language));
}

void ScoreApp::showLanguageTexts() {
  // The contexts of the texts the templates show: their own, and the model's. Russian, the
  // source language, looks none up.
  if (language() == Language::Russian) {
    platform::TemplateForm::setTextContexts({});
  } else {
    platform::TemplateForm::setTextContexts({"Templates", "Texts", "Physiology", "AgeChronicHealth",
                                             "Mod", "Sofa", "Units", "Neuro", "AcidBase", "Help",
                                             "Outcome", "Diagnoses", "PostoperativeDiagnoses"});
  }
  // What an editable box of a form says of a typed text it does not take.
  platform::TemplateForm::setTypedTextNotes({platform::Translated("Texts", res::kTypedTextRejected),
                                             platform::Translated("Texts", res::kKeptEntry),
                                             platform::Translated("Texts", res::kNothingKept)});
}

void ScoreApp::showAbout() {
  AboutDialog about(platform::MainWindow());
  about.exec();
}

}  // namespace triagon
