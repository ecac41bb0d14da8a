/*
 * Builds the strip from a dialog template, keeps the last total and a pointer to the active scale,
 * and places the button again whenever the form is resized. Total and scale are set independently
 * and meet when the outcome table is opened, which marks the row of the total held at that moment.
 * Measuring and placing share one calculation, so the size the bar asks for agrees with where the
 * button goes.
 */
#include "shell/result_bar.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "model/number_text.h"
#include "platform/form_controls.h"
#include "platform/qt_text.h"
#include "platform/template_dialog.h"
#include "res/colors.h"
#include "res/resource.h"

namespace triagon {

ResultBar::ResultBar(QWidget* parent)
    : FormView(res::GetDialogTemplate(res::IDD_RESULT_FORM), parent) {
  setObjectName(QStringLiteral("resultBar"));
  platform::SetFixedColors(this, res::kResultBarColors);
  platform::SetFixedColors(viewport(), res::kResultBarColors);
  platform::BindControl(*form(), res::IDC_SCALE_CAPTION, m_caption);
  platform::BindControl(*form(), res::IDC_SCORE, m_scoreField);
  platform::BindControl(*form(), res::IDC_INTERPRETATION, m_button);
  setFocusProxy(m_button);
  // The bar is as high as its content needs and places the button where it shows whole:
  // nothing in it scrolls.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The places the template gives, from which the button moves where the bar is narrow.
  m_labelPlace = m_caption->geometry();
  m_scorePlace = m_scoreField->geometry();
  m_buttonPlace = m_button->geometry();
  // The form takes the bar's size, however small: its template's size is no minimum here.
  form()->setMinimumSize(0, 0);
  form()->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  // Installed only after the three places are recorded, because a resize makes the filter place
  // the button from them.
  form()->installEventFilter(this);
  connect(m_button, &QPushButton::clicked, this, &ResultBar::showOutcomeTable);
  // m_scale is null until this call, and the table methods dereference it. setScale keeps only the
  // address, so a description must outlive its use by the bar.
  setScale(ProgramScales().front());
  showScore();
}

void ResultBar::setScore(float value, const QString& explained) {
  m_score = value;
  showScore();
  // A call without an explanation passes an empty string, which clears the one left by the earlier
  // total.
  if (m_scoreField->toolTip() != explained) {
    m_scoreField->setToolTip(explained);
    m_scoreField->setAccessibleDescription(explained);
  }
}

void ResultBar::setScale(const ScaleDescription& scale) {
  m_scale = &scale;
  const QString caption = platform::Translated("Texts", scale.caption);
  m_caption->setText(caption);
  m_scoreField->setAccessibleName(caption);
  // A scale without an outcome table has no table to open.
  m_button->setEnabled(scale.hasOutcomeTable());
}

QString ResultBar::caption() const {
  return m_caption->text();
}

void ResultBar::showScore() {
  const QString text = QString::fromStdString(FormatScore(m_score));
  if (m_scoreField->text() != text) {
    m_scoreField->setText(text);
    m_scoreField->setCursorPosition(0);
  }
}

QRect ResultBar::buttonPlace(int width, QSize* content) const {
  const QRect label = m_labelPlace;
  const QRect score = m_scorePlace;
  QRect button = m_buttonPlace;
  const QSize full = form()->templateSize();
  const int rightMargin = full.width() - (button.x() + button.width());
  const int bottomMargin = full.height() - (button.y() + button.height());
  const int gap = score.y();
  const int oneRow = score.x() + score.width() + gap + button.width() + rightMargin;
  if (width >= oneRow) {
    // Say the total starts at 100 and is 60 wide, with gap 4, button 80 and right margin 6: one
    // row needs 250. With the template's button at 200, a bar 300 wide leaves it there, and one
    // 260 wide moves it left to 174.
    button.moveLeft(std::min(button.x(), width - rightMargin - button.width()));
    *content = QSize(oneRow, full.height());
  } else {
    button.moveTopLeft(QPoint(label.x(), score.y() + score.height() + gap));
    *content = QSize(std::max(score.x() + score.width(), button.x() + button.width()) + rightMargin,
                     button.y() + button.height() + bottomMargin);
  }
  return button;
}

QSize ResultBar::contentSize(int width) const {
  QSize content;
  buttonPlace(width, &content);
  return content;
}

bool ResultBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == form() && event->type() == QEvent::Resize) {
    QSize content;
    m_button->setGeometry(buttonPlace(form()->width(), &content));
  }
  return FormView::eventFilter(watched, event);
}

void ResultBar::keyPressEvent(QKeyEvent* event) {
  // Enter on the keypad carries KeypadModifier, so that one is masked out; with Ctrl, Shift or Alt
  // the key goes to the base class.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    showOutcomeTable();
    return;
  }
  FormView::keyPressEvent(event);
}

QString ResultBar::tableTitle() const {
  return platform::Translated("Texts", m_scale->tableTitle);
}

void ResultBar::showOutcomeTable() {
  // exec below runs its own event loop, so a request that arrives while the table is open is
  // dropped. Enter does not pass through the button, so a scale without a table is refused here
  // too.
  if (m_interpretation != nullptr || !m_scale->hasOutcomeTable()) {
    return;
  }
  InterpretationDialog dialog(tableTitle(), tableLines(), m_scale->outcomeRowOf(m_score),
                              platform::MainWindow());
  // The QPointer turns null by itself when the dialog is destroyed on return.
  m_interpretation = &dialog;
  dialog.exec();
}

}  // namespace triagon
