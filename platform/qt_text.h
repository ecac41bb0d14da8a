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

// `text` as QString::toCaseFolded folds it, without a look-up in Unicode's tables for the
// letters of ASCII and Cyrillic, which labels are mostly made of: folding 10,000 labels to
// sort them cost the save dialog a third of its opening.
inline QString CaseFolded(const QString& text) {
  QString folded(text.size(), Qt::Uninitialized);
  QChar* out = folded.data();
  for (qsizetype i = 0; i < text.size(); ++i) {
    char16_t c = text[i].unicode();
    if (c < 0x80) {
      c = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 0x20) : c;
    } else if (c >= 0x400 && c < 0x530) {
      // Capitals apart from their small letters, then capitals on the even places before
      // theirs (on the odd ones from U+04C1 to U+04CE), and U+04C0.
      const bool even = c % 2 == 0;
      if (c < 0x410) {
        c = static_cast<char16_t>(c + 0x50);
      } else if (c < 0x430) {
        c = static_cast<char16_t>(c + 0x20);
      } else if (c == 0x4C0) {
        c = 0x4CF;
      } else if (((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || c >= 0x4D0)
                     ? even
                     : (c >= 0x4C1 && c <= 0x4CE && !even)) {
        c = static_cast<char16_t>(c + 1);
      }
    } else {
      return text.toCaseFolded();
    }
    out[i] = QChar(c);
  }
  return folded;
}

}  // namespace triagon::platform
