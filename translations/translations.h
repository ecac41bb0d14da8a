// The compiled catalogues of the program's texts (translations/CMakeLists.txt), for the
// program to install where the user asks for a language.
#pragma once

#include <QString>

class QTranslator;

namespace triagon {

// Loads the catalogue of `language` ("en", "ru") that the program holds into `translator`;
// false where it holds none.
bool loadTranslation(QTranslator& translator, const QString& language);

}  // namespace triagon
