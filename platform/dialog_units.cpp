#include "platform/dialog_units.h"

#include "platform/qt_text.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdlib>
#include <utility>

namespace triagon::platform {
namespace {

constexpr std::array<std::pair<std::string_view, const char*>, 3> kSubstitutes{{
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
}};

// a * b / c rounded half away from zero, as dialog-unit conversion does.
int MulDiv(int a, int b, int c) {
  const long long product = static_cast<long long>(a) * b;
  const long long half = c / 2;
  return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

QFont TemplateFont(std::string_view family, int pointSize) {
  // Name a family that is installed, and only that one: a missing family first in the list
  // makes the matcher sort every font on the system for it, once per writing system. The
  // list of installed families is known once any text is drawn; reading it loads no font.
  const QStringList installed = QFontDatabase::families();
  QString chosen = ToQString(family);
  for (const auto& [missing, substitute] : kSubstitutes) {
    if (family == missing && !installed.contains(chosen, Qt::CaseInsensitive)) {
      chosen = QString::fromLatin1(substitute);
    }
  }
  QFont font;
  font.setFamilies({chosen});
  font.setPointSize(pointSize);
  // An installed template font draws every text of the templates itself (the substitutes
  // cover Latin and Cyrillic), so no other fonts are merged in for missing glyphs.
  if (installed.contains(chosen, Qt::CaseInsensitive)) {
    font.setStyleStrategy(QFont::NoFontMerging);
  }
  return font;
}

DialogUnits::DialogUnits(const QFont& font) : m_font(font) {
  const QFontMetrics metrics(font);
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  m_baseWidth = (letters / 26 + 1) / 2;
  m_baseHeight = metrics.height();
}

int DialogUnits::toPixelsX(int du) const {
  return MulDiv(du, m_baseWidth, 4);
}

int DialogUnits::toPixelsY(int du) const {
  return MulDiv(du, m_baseHeight, 8);
}

// The corners are converted, not the size, so neighbours that touch in dialog units touch
// in pixels too.
QRect DialogUnits::toPixels(int x, int y, int cx, int cy) const {
  const int left = toPixelsX(x);
  const int top = toPixelsY(y);
  return QRect(left, top, toPixelsX(x + cx) - left, toPixelsY(y + cy) - top);
}

}  // namespace triagon::platform
