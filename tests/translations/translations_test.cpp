// The catalogues are compiled into the program: both languages load from its resources, and a
// language it has none for does not.
#include "translations/translations.h"

#include <QFile>
#include <QTranslator>

#include <gtest/gtest.h>

namespace triagon {
namespace {

TEST(Translations, CataloguesAreCompiledIn) {
  for (const char* language : {"en", "ru"}) {
    QTranslator translator;
    EXPECT_TRUE(loadTranslation(translator, QString::fromLatin1(language))) << language;
  }
  QTranslator translator;
  EXPECT_FALSE(loadTranslation(translator, QStringLiteral("de")));
}

// Every text of the English catalogue is translated (lupdate leaves none unfinished), and the
// compiled catalogue answers in each context the program translates in.
TEST(Translations, EnglishIsComplete) {
  QFile catalogue(QStringLiteral(TRIAGON_TRANSLATIONS_DIR "/triagon_en.ts"));
  ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly));
  const QByteArray text = catalogue.readAll();
  EXPECT_FALSE(text.contains("type=\"unfinished\"")) << "unfinished entries in triagon_en.ts";
  EXPECT_FALSE(text.contains("type=\"vanished\"")) << "vanished entries in triagon_en.ts";

  QTranslator english;
  ASSERT_TRUE(loadTranslation(english, QStringLiteral("en")));
  const struct {
    const char* context;
    const char* source;
    const char* english;
  } cases[] = {
      {"Menus", "&Файл", "&File"},
      {"Strings", "Язык интерфейса: русский или английский\nЯзык / Language",
       "Interface language: Russian or English\nЯзык / Language"},
      {"Templates", "Отмена", "Cancel"},
      {"Physiology", "Пульс", "Heart rate"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(english.translate(c.context, c.source).toStdString(), std::string(c.english))
        << c.context << ": " << c.source;
  }
}

}  // namespace
}  // namespace triagon
