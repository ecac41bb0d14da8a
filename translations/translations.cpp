/*
 * Builds a resource path from the language code, so "en" loads ":/i18n/triagon_en.qm".
 */
#include "translations/translations.h"

#include <QTranslator>

namespace triagon {

bool loadTranslation(QTranslator& translator, const QString& language) {
  return translator.load(QStringLiteral(":/i18n/triagon_%1.qm").arg(language));
}

}  // namespace triagon
