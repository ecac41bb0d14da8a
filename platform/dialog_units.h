// Dialog units: a template measures in quarters of its font's average character width and
// eighths of its height, so a layout scales with the font.
#pragma once

#include <QFont>
#include <QRect>
#include <string_view>

namespace triagon::platform {

// The template font, or its metric-compatible substitute in its place where the named one is
// missing ("MS Sans Serif" and Arial: Liberation Sans; "Times New Roman": Liberation Serif).
// An installed family draws alone, without fonts merged in.
QFont TemplateFont(std::string_view family, int pointSize);

class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);

  const QFont& font() const { return m_font; }

  int baseWidth() const { return m_baseWidth; }
  int baseHeight() const { return m_baseHeight; }

  int toPixelsX(int du) const;
  int toPixelsY(int du) const;
  QRect toPixels(int x, int y, int cx, int cy) const;

 private:
  QFont m_font;
  int m_baseWidth;   // (width of "A".."Z" "a".."z" / 26 + 1) / 2
  int m_baseHeight;  // the font's height
};

}  // namespace triagon::platform
