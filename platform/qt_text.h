// Texts of the resources and the model (UTF-8 views) as Qt strings.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <string_view>

namespace triagon::platform {

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Whether the texts are shown in another language than their own, Russian: only then are they
// looked up in the catalogues. Set by whoever installs the catalogues, before the texts are set
// again.
inline bool& TextsTranslated() {
  static bool translated = false;
  return translated;
}

// `text` in the language shown: what the catalogues installed give for it in `context` (the
// context its TRIAGON_TR_NOOP or QT_TRANSLATE_NOOP names), or, in Russian, the text itself
// without a look-up.
inline QString Translated(const char* context, std::string_view text) {
  if (text.empty()) {
    return QString();
  }
  if (!TextsTranslated()) {
    return ToQString(text);
  }
  const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
  return QCoreApplication::translate(context, source.constData());
}

// `text`, which holds "%n", for the count `n`: the form the catalogues give for the number, with
// the number in place of "%n".
inline QString TranslatedCount(const char* context, std::string_view text, long long n) {
  const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
  return QCoreApplication::translate(context, source.constData(), nullptr, static_cast<int>(n));
}

}  // namespace triagon::platform
