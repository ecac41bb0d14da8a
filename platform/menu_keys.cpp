#include "platform/menu_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <functional>

namespace triagon::platform {
namespace {

// The keys of the standard Russian layout against the US one, row by row.
constexpr char16_t kLatin[] = u"qwertyuiop[]asdfghjkl;'zxcvbnm,.`";
constexpr char16_t kCyrillic[] = u"йцукенгшщзхъфывапролджэячсмитьбюё";

// The mnemonic letter of an action's text, upper case; null for none.
QChar Mnemonic(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == u'&') {
      if (text[i + 1] != u'&') {
        return text[i + 1].toUpper();
      }
      ++i;
    }
  }
  return {};
}

bool HasMnemonic(const QWidget* widget, QChar letter) {
  for (const QAction* action : widget->actions()) {
    if (action->isVisible() && !action->isSeparator() && Mnemonic(action->text()) == letter) {
      return true;
    }
  }
  return false;
}

// In the bar and in an open menu, a letter that is no mnemonic there but whose key carries
// one in the other layout is taken as that one.
class SameKeyMnemonics : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
      return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers other =
        key->modifiers() & ~(Qt::AltModifier | Qt::ShiftModifier | Qt::KeypadModifier);
    if (other != Qt::NoModifier || key->text().size() != 1) {
      return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    const QChar typed = key->text()[0];
    const QChar same = SameKeyLetter(typed.toLower());
    if (same.isNull() || HasMnemonic(widget, typed.toUpper()) ||
        !HasMnemonic(widget, same.toUpper())) {
      return false;
    }
    QKeyEvent replaced(QEvent::KeyPress, key->key(), key->modifiers(), QString(same));
    QApplication::sendEvent(widget, &replaced);
    return true;
  }
};

// Alt pressed and released alone in the bar's window opens the first menu, as F10 does. The
// style's own handling of it is not there in every style or on every platform.
class AltAlone : public QObject {
 public:
  AltAlone(QMenuBar* bar, std::function<void()> open)
      : QObject(bar), m_bar(bar), m_open(std::move(open)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool press = event->type() == QEvent::KeyPress;
    const bool release = event->type() == QEvent::KeyRelease;
    if (press || release) {
      const auto* key = static_cast<QKeyEvent*>(event);
      auto* widget = qobject_cast<QWidget*>(watched);
      const bool ours = widget != nullptr && widget->window() == m_bar->window() &&
                        QApplication::activePopupWidget() == nullptr;
      if (key->key() == Qt::Key_Alt && !key->isAutoRepeat()) {
        if (press) {
          m_altAlone = ours && (key->modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
        } else if (m_altAlone && ours) {
          m_altAlone = false;
          m_open();
          return true;
        }
      } else if (press) {
        m_altAlone = false;
      }
    } else if (event->type() == QEvent::MouseButtonPress ||
               event->type() == QEvent::WindowDeactivate) {
      m_altAlone = false;
    }
    return false;
  }

 private:
  QMenuBar* m_bar;
  std::function<void()> m_open;
  bool m_altAlone = false;
};

// Opens `menu` from the bar with its first item chosen, as its mnemonic does.
void OpenMenu(QMenuBar* bar, QAction* menu) {
  bar->setActiveAction(menu);
  if (QMenu* popup = menu->menu()) {
    for (QAction* item : popup->actions()) {
      if (!item->isSeparator() && item->isVisible()) {
        popup->setActiveAction(item);
        break;
      }
    }
  }
}

}  // namespace

QChar SameKeyLetter(QChar letter) {
  const std::u16string_view latin(kLatin);
  const std::u16string_view cyrillic(kCyrillic);
  if (const auto at = latin.find(letter.unicode()); at != std::u16string_view::npos) {
    return QChar(cyrillic[at]);
  }
  if (const auto at = cyrillic.find(letter.unicode()); at != std::u16string_view::npos) {
    return QChar(latin[at]);
  }
  return {};
}

void InstallMenuKeys(QMenuBar* bar) {
  auto* filter = new SameKeyMnemonics(bar);
  bar->installEventFilter(filter);
  QWidget* window = bar->window();
  const QList<QAction*> menus = bar->actions();
  for (QAction* menu : menus) {
    if (QMenu* popup = menu->menu()) {
      popup->installEventFilter(filter);
    }
    // Alt with the letter on the mnemonic's key in the other layout.
    const QChar letter = Mnemonic(menu->text());
    const QChar same = SameKeyLetter(letter.toLower());
    if (same.isNull()) {
      continue;
    }
    auto* shortcut = new QShortcut(
        QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(same.toUpper().unicode()))), window);
    const auto open = [bar, menu] { OpenMenu(bar, menu); };
    QObject::connect(shortcut, &QShortcut::activated, bar, open);
    QObject::connect(shortcut, &QShortcut::activatedAmbiguously, bar, open);
  }
  const auto openFirst = [bar, menus] {
    if (!menus.isEmpty()) {
      OpenMenu(bar, menus.first());
    }
  };
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
  QObject::connect(f10, &QShortcut::activated, bar, openFirst);
  new AltAlone(bar, openFirst);
}

}  // namespace triagon::platform
