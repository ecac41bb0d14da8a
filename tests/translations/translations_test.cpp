// The catalogues are compiled into the program: both languages load from its resources, and a
// language it has none for does not.
#include "translations/translations.h"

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

}  // namespace
}  // namespace triagon
