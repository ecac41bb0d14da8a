// The program's message boxes, over `owner` and titled with the program's name: a question
// answered Да or Нет, Нет being the default (Enter) and the answer of Esc and the close box,
// and a warning that says what failed.
#pragma once

#include <QString>

class QWidget;

namespace triagon {

// True when the answer is Да.
bool AskYesNo(QWidget* owner, const QString& question);
void ShowWarning(QWidget* owner, const QString& text);

}  // namespace triagon
