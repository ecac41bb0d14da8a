// The menu bar by keyboard on any keyboard layout. F10 and Alt pressed alone open the menu
// bar, as on other desktops, whatever the style. A mnemonic works on its key whatever the
// layout: a Cyrillic one also by the Latin letter on the same key of the standard ЙЦУКЕН and
// QWERTY layouts, and a Latin one by the Cyrillic letter, with Alt and in an open menu.
#pragma once

#include <QChar>

class QMenuBar;

namespace triagon::platform {

// The letter on the same key of the other layout (й for q, q for й, ж for ;); a null
// QChar for a key that has none.
QChar SameKeyLetter(QChar letter);

// Sets up `bar`, with its menus as they are now, on its window.
void InstallMenuKeys(QMenuBar* bar);

}  // namespace triagon::platform
