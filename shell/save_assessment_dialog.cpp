/*
 * Asks for the patient label, day and time under which an assessment is saved, and hands them back
 * through getters once the dialog is accepted. The last day stored for each patient is kept by
 * label, and from it the day is proposed anew as the label changes, until the user sets a day.
 * Accepting checks the label first; a refused one keeps the dialog open with the reason shown
 * under the field.
 */
#include "shell/save_assessment_dialog.h"

#include <QCompleter>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt_text.h"
#include "platform/template_dialog.h"
#include "res/texts.h"
#include "shell/store_messages.h"

namespace triagon {

SaveAssessmentDialog::SaveAssessmentDialog(const QList<PatientLastDay>& patients,
                                           const QString& label, const QDateTime& takenAt,
                                           QWidget* parent)
    : QDialog(parent),
      m_label(new QLineEdit(label)),
      m_day(new QSpinBox),
      m_time(new QDateTimeEdit(takenAt)),
      m_refusal(new QLabel) {
  setObjectName(QStringLiteral("saveAssessment"));
  platform::PrepareModalWindow(this);
  setWindowTitle(platform::Translated("Texts", res::kSaveTitle));

  // Sorted without regard to case by keys folded once each: comparing with the case folded at
  // every comparison cost a ward's 10,000 patients more than reading them.
  QList<std::pair<QString, QString>> byKey;
  byKey.reserve(patients.size());
  m_lastDays.reserve(patients.size());
  for (const PatientLastDay& patient : patients) {
    m_lastDays.insert(patient.label, patient.day);
    byKey.append({platform::CaseFolded(patient.label), patient.label});
  }
  // Pairs compare by folded key and then by the label itself, so labels that differ only in case
  // stand together in a fixed order.
  std::sort(byKey.begin(), byKey.end());
  QStringList labels;
  labels.reserve(byKey.size());
  for (const auto& [key, label] : byKey) {
    labels << label;
  }
  auto* completer = new QCompleter(labels, m_label);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  // Typed text matches anywhere in a label, not only at its start.
  completer->setFilterMode(Qt::MatchContains);
  m_label->setCompleter(completer);
  m_label->setPlaceholderText(platform::Translated("Texts", res::kSaveLabelHint));
  m_label->setObjectName(QStringLiteral("label"));
  m_refusal->setObjectName(QStringLiteral("refusal"));
  m_refusal->setWordWrap(true);
  m_refusal->hide();

  m_day->setObjectName(QStringLiteral("day"));
  // The range comes before the value: a spin box starts with 0 to 99 and cuts a value outside its
  // range.
  m_day->setRange(1, kMaxDay);
  // Set before valueChanged is connected, so the proposed day does not count as one set by hand.
  m_day->setValue(nextDay(label));
  m_time->setObjectName(QStringLiteral("takenAt"));
  m_time->setDisplayFormat(platform::Translated("Texts", res::kReportTimeFormat));
  m_time->setCalendarPopup(true);

  // The day follows the label until it is set by hand.
  connect(m_label, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!m_dayByHand) {
      // Without the blocker this setValue would emit valueChanged and set m_dayByHand, and the day
      // would stop following the label after its first change.
      const QSignalBlocker block(m_day);
      m_day->setValue(nextDay(text));
    }
    // The reason shown was about the text before this edit.
    m_refusal->hide();
    m_label->setAccessibleDescription(QString());
  });
  connect(m_day, &QSpinBox::valueChanged, this, [this] { m_dayByHand = true; });

  auto* fields = new QFormLayout;
  fields->setRowWrapPolicy(QFormLayout::WrapLongRows);
  const auto caption = [](std::string_view text, QWidget* buddy) {
    auto* label = new QLabel(platform::Translated("Texts", text));
    label->setBuddy(buddy);
    return label;
  };
  fields->addRow(caption(res::kSaveLabelCaption, m_label), m_label);
  fields->addRow(m_refusal);
  fields->addRow(caption(res::kSaveDayCaption, m_day), m_day);
  fields->addRow(caption(res::kSaveTimeCaption, m_time), m_time);

  auto* buttons = new QDialogButtonBox;
  QPushButton* save = buttons->addButton(platform::Translated("Texts", res::kSaveButton),
                                         QDialogButtonBox::AcceptRole);
  buttons->addButton(platform::Translated("Texts", res::kCancelButton),
                     QDialogButtonBox::RejectRole);
  // accept is virtual, so this connection reaches the override below, and the label is checked
  // before the dialog closes.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // The fields were created without a parent; putting their layout into the dialog's layout makes
  // the dialog their owner.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(buttons);
  // Once in the dialog: a button is made the default only of the dialog it is in.
  save->setDefault(true);
  m_label->setFocus(Qt::OtherFocusReason);
  m_label->selectAll();
}

int SaveAssessmentDialog::nextDay(const QString& label) const {
  // A last day of 4 proposes 5, and a label not stored gives 0 + 1 = 1. A patient already at
  // kMaxDay is offered kMaxDay again. The label is trimmed as in label(), and the lookup respects
  // case, unlike the completer.
  return std::min(m_lastDays.value(label.trimmed(), 0) + 1, kMaxDay);
}

QString SaveAssessmentDialog::label() const {
  return m_label->text().trimmed();
}

int SaveAssessmentDialog::day() const {
  return m_day->value();
}

QDateTime SaveAssessmentDialog::takenAt() const {
  return m_time->dateTime();
}

void SaveAssessmentDialog::accept() {
  const StoreAnswer<QString> checked = CheckLabel(m_label->text());
  if (!checked.ok()) {
    const QString why = StoreErrorText(checked.error);
    m_refusal->setText(why);
    m_refusal->show();
    // The window grows to show the reason whole, however many lines it takes.
    layout()->activate();
    // The reason wraps, so the height needed depends on the current width; the plain size hint
    // serves only where the layout has no such dependence. The window is made taller when needed
    // but not shrunk.
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : layout()->totalSizeHint().height();
    if (needed > height()) {
      resize(width(), needed);
    }
    // Set before the focus returns to the field, so a screen reader can read out the reason with
    // it.
    m_label->setAccessibleDescription(why);
    m_label->setFocus(Qt::OtherFocusReason);
    return;
  }
  m_label->setAccessibleDescription(QString());
  QDialog::accept();
}

}  // namespace triagon
