// The language of the user interface: Russian, the language the program's texts are written in,
// or English from the catalogue compiled into the program (translations/). Qt's own texts (the
// print dialog, the question buttons) follow it from Qt's catalogues where they are installed.
// The program starts in the language --lang names, else the one chosen last (the setting
// "language"), else the system's: Russian where its locale is Russian, English otherwise.
#pragma once

#include <QString>
#include <QStringView>
#include <QTranslator>
#include <optional>

class QLocale;

namespace triagon {

enum class Language { Russian, English };

// "ru" or "en" as a language, whatever the case; none for any other text.
std::optional<Language> ParseLanguage(QStringView code);
// The two letters of `language`: "ru", "en".
QString LanguageCode(Language language);
// The language of a system with `locale`: Russian for a Russian locale, English otherwise.
Language LanguageOfLocale(const QLocale& locale);

// The catalogues of one language installed in the application: the program's (for Russian, the
// source language, only the plural forms of the texts with a count) and Qt's, where installed.
// Every widget hears of a switch through QEvent::LanguageChange.
class LanguageCatalogues {
 public:
  LanguageCatalogues() = default;
  ~LanguageCatalogues();
  LanguageCatalogues(const LanguageCatalogues&) = delete;
  LanguageCatalogues& operator=(const LanguageCatalogues&) = delete;

  Language language() const { return m_language; }
  // Installs the catalogues of `language` in place of those installed; nothing where it is
  // installed already, unless nothing was installed yet.
  void install(Language language);

 private:
  void remove();

  Language m_language = Language::Russian;
  bool m_installed = false;
  QTranslator m_program;
  QTranslator m_qt;
};

}  // namespace triagon
