/*
 * Shows the total and the scale's caption in a strip built from a dialog template, and opens the
 * outcome table on a click or on Enter. No control pointers are kept: each use looks the control
 * up by its id and passes over one that is absent. The total lives in m_fScore, and UpdateData
 * copies it to the screen.
 */
#include "shell/result_view.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/number_text.h"
#include "res/colors.h"
#include "res/resource.h"

namespace triagon {

CResultView::CResultView(QWidget* parent)
    : FormView(res::GetDialogTemplate(res::IDD_RESULT_FORM), parent) {
  setObjectName(QStringLiteral("resultView"));
  platform::SetFixedColors(this, res::kResultBarColors);
  platform::SetFixedColors(viewport(), res::kResultBarColors);
  if (QWidget* button = GetDlgItem(res::IDC_INTERPRETATION)) {
    setFocusProxy(button);
  }
  // The form reports clicks by control id, so other ids are ignored here.
  connect(form(), &platform::TemplateForm::clicked, this, [this](int id) {
    if (id == res::IDC_INTERPRETATION) {
      OnInterpretation();
    }
  });
  UpdateData();
}

void CResultView::SetScore(float value) {
  m_fScore = value;
  UpdateData();
}

void CResultView::setScale(const QString& caption, const QString& tableTitle,
                           const QStringList& tableLines) {
  if (auto* label = qobject_cast<QLabel*>(GetDlgItem(res::IDC_SCALE_CAPTION))) {
    label->setText(caption);
  }
  if (QWidget* edit = GetDlgItem(res::IDC_SCORE)) {
    edit->setAccessibleName(caption);
  }
  m_dlgInterpretation.setTable(tableTitle, tableLines);
}

QString CResultView::caption() const {
  const auto* label = qobject_cast<QLabel*>(GetDlgItem(res::IDC_SCALE_CAPTION));
  return label != nullptr ? label->text() : QString();
}

void CResultView::UpdateData() {
  auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(res::IDC_SCORE));
  if (edit == nullptr) {
    return;
  }
  const QString text = QString::fromStdString(FormatScore(m_fScore));
  // setText drops the selection and moves the cursor even for equal text, so an unchanged total
  // leaves the field alone.
  if (edit->text() != text) {
    edit->setText(text);
    edit->setCursorPosition(0);
  }
}

void CResultView::keyPressEvent(QKeyEvent* event) {
  // KeypadModifier is masked out because Enter on the keypad carries it.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    OnInterpretation();
    return;
  }
  FormView::keyPressEvent(event);
}

void CResultView::OnInterpretation() {
  m_dlgInterpretation.DoModal();
}

}  // namespace triagon
