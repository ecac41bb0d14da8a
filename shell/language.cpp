#include "shell/language.h"

#include "platform/qt_text.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include "translations/translations.h"

namespace triagon {

std::optional<Language> ParseLanguage(QStringView code) {
  if (code.compare(u"ru", Qt::CaseInsensitive) == 0) {
    return Language::Russian;
  }
  if (code.compare(u"en", Qt::CaseInsensitive) == 0) {
    return Language::English;
  }
  return std::nullopt;
}

QString LanguageCode(Language language) {
  return language == Language::Russian ? QStringLiteral("ru") : QStringLiteral("en");
}

Language LanguageOfLocale(const QLocale& locale) {
  return locale.language() == QLocale::Russian ? Language::Russian : Language::English;
}

LanguageCatalogues::~LanguageCatalogues() {
  remove();
}

void LanguageCatalogues::install(Language language) {
  if (m_installed && language == m_language) {
    return;
  }
  remove();
  m_language = language;
  m_installed = true;
  platform::TextsTranslated() = language != Language::Russian;
  const QString code = LanguageCode(language);
  // Qt's catalogue is mapped, not read, so it costs the start-up little; where it is not
  // installed Qt's texts stay English.
  if (m_qt.load(QStringLiteral("qtbase_") + code,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&m_qt);
  }
  // Russian is the source language: its catalogue holds only the plural forms of the texts
  // with a count.
  if (loadTranslation(m_program, code)) {
    QCoreApplication::installTranslator(&m_program);
  }
}

void LanguageCatalogues::remove() {
  if (!m_installed || QCoreApplication::instance() == nullptr) {
    return;
  }
  QCoreApplication::removeTranslator(&m_program);
  QCoreApplication::removeTranslator(&m_qt);
  platform::TextsTranslated() = false;
}

}  // namespace triagon
