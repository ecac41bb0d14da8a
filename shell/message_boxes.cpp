/*
 * Builds each box on the stack, prepares it as a modal window and blocks in exec() until it is
 * dismissed, so callers go on only after the user has responded.
 */
#include "shell/message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/qt_text.h"
#include "platform/template_dialog.h"
#include "res/texts.h"

namespace triagon {

bool AskYesNo(QWidget* owner, const QString& question) {
  // NoButton, as both answers are added below with the program's own texts.
  QMessageBox ask(QMessageBox::Question, QApplication::applicationName(), question,
                  QMessageBox::NoButton, owner);
  platform::PrepareModalWindow(&ask);
  QPushButton* yes = ask.addButton(platform::Translated("Texts", res::kYes), QMessageBox::YesRole);
  QPushButton* no = ask.addButton(platform::Translated("Texts", res::kNo), QMessageBox::NoRole);
  ask.setDefaultButton(no);
  ask.setEscapeButton(no);
  ask.exec();
  // For buttons added by text exec() returns an opaque value, so the answer is told by the
  // button's pointer; Esc counts as a click on `no` and gives false.
  return ask.clickedButton() == yes;
}

void ShowWarning(QWidget* owner, const QString& text) {
  QMessageBox failed(QMessageBox::Warning, QApplication::applicationName(), text, QMessageBox::Ok,
                     owner);
  platform::PrepareModalWindow(&failed);
  failed.exec();
}

}  // namespace triagon
