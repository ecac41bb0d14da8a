// The save dialog: the patient's label (a bed or case number, never a name), the day of stay
// and the date and time of the assessment. The label field offers the labels stored; the day
// proposed is the one after that patient's last stored day, 1 for a new patient, and follows
// the label as it is typed until the day is set by hand. A label the store would refuse
// (empty, too long, with control characters) is refused here: the reason stands under the
// field, which keeps the focus, and the dialog stays open.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>

#include "store/assessment_store.h"

class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace triagon {

class SaveAssessmentDialog : public QDialog {
  Q_OBJECT

 public:
  // `patients`: those stored; `label` and `takenAt`: what the dialog proposes.
  SaveAssessmentDialog(const QList<PatientLastDay>& patients, const QString& label,
                       const QDateTime& takenAt, QWidget* parent = nullptr);

  QLineEdit* labelField() const { return m_label; }
  QSpinBox* dayField() const { return m_day; }
  QDateTimeEdit* timeField() const { return m_time; }
  // Why the label was refused; hidden while it was not.
  QLabel* refusal() const { return m_refusal; }

  // The label as it is stored (trimmed), the day and the time, once accepted.
  QString label() const;
  int day() const;
  QDateTime takenAt() const;

  // Saves only with a label the store takes.
  void accept() override;

 private:
  // The day after `label`'s last stored one, or 1.
  int nextDay(const QString& label) const;

  QHash<QString, int> m_lastDays;
  QLineEdit* m_label;
  QSpinBox* m_day;
  QDateTimeEdit* m_time;
  QLabel* m_refusal;
  bool m_dayByHand = false;
};

}  // namespace triagon
