// The fixture of the form tests: the whole program with helpers that read the screen as a
// user sees it, move its sliders and go through its dialogs the way a user does.
#pragma once

#include <QtTest/qtestspontaneevent.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "forms/acid_base_dialog.h"
#include "forms/apache_form.h"
#include "forms/mod_form.h"
#include "forms/neuro_dialog.h"
#include "model/age_chronic_health.h"
#include "model/diagnosis_catalogue.h"
#include "model/mod_outcome_table.h"
#include "model/mod_score.h"
#include "model/neuro_table.h"
#include "model/number_text.h"
#include "platform/dialog_units.h"
#include "platform/track_bar.h"
#include "report/patient_report.h"
#include "res/resource.h"
#include "shell/main_window.h"
#include "shell/result_bar.h"
#include "shell/score_app.h"
#include "tests/gui/app_fixture.h"
#include "tests/gui/gui_test_support.h"

using namespace triagon;
using triagon::platform::TrackBar;
using triagon::testing::Closing;
using triagon::testing::WithModal;

namespace {

// How a slider is moved.
enum class Move {
  KeyRight,
  KeyLeft,
  KeyEnd,
  KeyHome,
  KeyPageDown,
  ClickRightOfThumb,
  ClickLeftOfThumb,
  DragToRightEnd
};

// Where in an acid-base cell's frame a double-click goes.
enum class Spot { Centre, LowerStrip, RightStrip, RightEdge, BottomEdge, TopLeft };

// Which dialog a test opens.
enum class Dialog { Neuro, AcidBase, About };

// A button that opens a modal dialog.
enum class Opener { AcidBase, Neuro, Interpretation, AboutOnTheToolbar };

// How typing into a box ends: Enter, the focus taken to another control, a click on the
// form between its controls, or a command that reads the inputs without leaving the box.
enum class TypingEnd { Enter, Leave, ClickOnTheForm, CopyReport };

// The neurological cell of motor row `row` and verbal column `column`.
inline int NeuroCell(int row, int column) {
  return res::IDC_NEURO_CELL_FIRST + 5 * row + column;
}

}  // namespace

Q_DECLARE_METATYPE(Move)
Q_DECLARE_METATYPE(Spot)
Q_DECLARE_METATYPE(Dialog)
Q_DECLARE_METATYPE(Opener)
Q_DECLARE_METATYPE(TypingEnd)
Q_DECLARE_METATYPE(std::optional<Closing>)
// The program with the helpers that the form tests share.
class FormsFixture : public triagon::testing::AppFixture {
 protected:
  QString modText(int id) const { return modForm()->form()->control<QLineEdit>(id)->text(); }
  QString caption() const { return frame()->resultBar()->caption(); }
  TrackBar* slider(int variable) const { return form()->slider(static_cast<VariableId>(variable)); }
  QString valueText(int variable) const {
    return control<QLineEdit>(res::kValueIds[variable - 1])->text();
  }

  // The total of what the screen shows, read from the controls of the active scale's form as
  // a user sees them and scored by the model: the expected text of the result bar.
  QString TotalOfScreen() const {
    // The SOFA form shows its own total below its points column: the bar is to agree with it.
    if (frame()->activeScale() == ScaleIndexOf(res::ID_SOFA)) {
      return sofaForm()->ui().total->text();
    }
    if (frame()->activeScale() == ScaleIndexOf(res::ID_MOD)) {
      ModSheet sheet;
      for (int i = 0; i < kModInputCount; ++i) {
        sheet.values[i] = modForm()->slider(static_cast<ModInput>(i))->value();
      }
      // The choice lists hold the scores best first, counting down.
      sheet.eyeOpening = 4 - modForm()->glasgowList(0)->currentIndex();
      sheet.verbalResponse = 5 - modForm()->glasgowList(1)->currentIndex();
      sheet.motorResponse = 6 - modForm()->glasgowList(2)->currentIndex();
      return QString::number(ComputeModScore(sheet).total);
    }
    ScoreSheet sheet;
    for (VariableId id : kAllVariables) {
      sheet.sliderPositions[VariableIndex(id)] = form()->slider(id)->value();
    }
    const auto points = [this](int button) -> std::int16_t {
      const QString caption = control<QPushButton>(button)->text();
      return caption.isEmpty() ? 0 : static_cast<std::int16_t>(caption.section(' ', 0, 0).toInt());
    };
    sheet.acidBasePoints = points(res::IDC_ACIDBASE);
    sheet.neuroPoints = points(res::IDC_NEURO);
    const int age = control<QComboBox>(res::IDC_AGE)->currentIndex();
    if (age >= 0) {
      sheet.agePoints = AgeBands[age].points;
    }
    const int chronic = control<QComboBox>(res::IDC_CHRONIC)->currentIndex();
    if (chronic >= 0) {
      sheet.chronicHealthPoints = ChronicConditions[chronic].points;
    }
    const auto selected = diagnoses()->selectedItems();
    if (!selected.isEmpty()) {
      const PatientGroup group = control<QRadioButton>(res::IDC_OPERATED)->isChecked()
                                     ? PatientGroup::Operated
                                     : PatientGroup::NonOperated;
      const auto list = GetDiagnosisList(group);
      if (diagnoses()->count() != static_cast<int>(list.size())) {
        return QStringLiteral("the list does not hold the checked group's entries");
      }
      sheet.diagnosisWeightPercent = list[diagnoses()->row(selected.first())].weightPercent;
    }
    return QString::fromStdString(FormatScore(ComputeTotalScore(sheet)));
  }

  // Every input on screen and the total, as one text to compare.
  QString Inputs() const {
    QStringList parts;
    for (int variable = 1; variable <= 15; ++variable) {
      parts << QString::number(slider(variable)->value());
    }
    parts << QString::number(control<QComboBox>(res::IDC_AGE)->currentIndex())
          << QString::number(control<QComboBox>(res::IDC_CHRONIC)->currentIndex())
          << QString::number(diagnoses()->currentRow())
          << control<QPushButton>(res::IDC_ACIDBASE)->text()
          << control<QPushButton>(res::IDC_NEURO)->text() << total();
    return parts.join(QLatin1Char(' '));
  }

  // One event of the left button at `global`, sent as the window system sends it: to the
  // native window of `top`, which gives the focus as a click does and passes the event on to
  // the widget under the pointer. 'P' press, 'R' release, 'D' double-click.
  static void SendButtonEvent(QWidget* top, QPoint global, QChar kind) {
    QWidget* window = top->window();
    QVERIFY(window->windowHandle() != nullptr);
    QEvent::Type type = QEvent::MouseButtonRelease;
    if (kind == 'P') {
      type = QEvent::MouseButtonPress;
    } else if (kind == 'D') {
      type = QEvent::MouseButtonDblClick;
    } else if (kind != 'R') {
      QFAIL(qPrintable(QStringLiteral("no button event '%1'").arg(kind)));
    }
    QMouseEvent event(type, window->mapFromGlobal(QPointF(global)), QPointF(global), Qt::LeftButton,
                      kind == 'R' ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(window->windowHandle(), &event);
  }

  // The focus in the dialog that ClickThroughDialog opened, before any event went into it.
  QPointer<QWidget> m_focusAtOpening;

  // Opens a dialog with `open`, moves it so that the middle of its control `id` lies on
  // `global` (or as near as the screen lets it: `global` then says where), and sends the
  // left-button `events` there: into the dialog while it is open. Then `afterwards` runs with
  // the dialog if it is still open. Returns how many events went.
  int ClickThroughDialog(const std::function<void()>& open, int id, QPoint& global,
                         const QString& events,
                         const std::function<void(QDialog*, QWidget*)>& afterwards = {}) {
    int sent = 0;
    const auto run = WithModal(open, [&](QDialog* dialog) {
      auto* target = dialog->findChild<QWidget*>(QStringLiteral("control%1").arg(id));
      QVERIFY(target != nullptr);
      const QPoint middle = target->rect().center();
      dialog->move(dialog->pos() + global - target->mapToGlobal(middle));
      QTest::qWait(20);
      global = target->mapToGlobal(middle);
      QVERIFY(triagon::testing::WaitForActivation(dialog));
      m_focusAtOpening = QApplication::focusWidget();
      for (; sent < events.size() && dialog->isVisible(); ++sent) {
        SendButtonEvent(dialog, global, events[sent]);
      }
      if (afterwards && dialog->isVisible()) {
        afterwards(dialog, target);
      }
      if (dialog->isVisible()) {
        dialog->reject();
      }
    });
    if (!run.seen || !run.closedInTime) {
      QTest::qFail("the dialog did not open and close", __FILE__, __LINE__);
    }
    return sent;
  }

  // Opens the acid-base dialog from its button and double-clicks `point` in it; when the
  // point hits no cell the dialog stays open and is then cancelled. Returns whether the
  // double-click closed it.
  bool DoubleClickInAcidBase(QPoint point) {
    bool closedByClick = false;
    const auto run =
        WithModal([this] { QTest::mouseClick(control(res::IDC_ACIDBASE), Qt::LeftButton); },
                  [&](QDialog* dialog) {
                    QTest::mouseDClick(dialog->windowHandle(), Qt::LeftButton, {}, point);
                    closedByClick = !dialog->isVisible();
                    if (!closedByClick) {
                      QTest::keyClick(dialog, Qt::Key_Escape);
                    }
                  });
    if (!run.seen || !run.closedInTime) {
      QTest::qFail("the acid-base dialog did not open and close", __FILE__, __LINE__);
    }
    return closedByClick;
  }

  // The rectangle of acid-base cell k in the dialog, as a live dialog places it.
  QRect AcidBaseCell(int k) {
    QRect cell;
    WithModal([this] { form()->acidBaseDialog().exec(); },
              [&](QDialog* dialog) {
                cell =
                    form()->acidBaseDialog().form()->control(res::IDC_CELL_FIRST + k)->geometry();
                QTest::keyClick(dialog, Qt::Key_Escape);
              });
    return cell;
  }

  // Opens the neurological dialog, presses the cells `press` in turn, then closes it by
  // `way`: OkButton is "Посчитать", CancelButton "Отмена".
  void UseNeuro(const QList<int>& press, Closing way) {
    const auto run =
        WithModal([this] { QTest::mouseClick(control(res::IDC_NEURO), Qt::LeftButton); },
                  [&](QDialog* dialog) {
                    // Every opening shows the cell confirmed last pressed in, or none.
                    const int last = form()->neuroDialog().chosen().cell;
                    for (int k = 0; k < 16; ++k) {
                      const auto* cell = dialog->findChild<QPushButton*>(
                          QStringLiteral("control%1").arg(NeuroCell(k / 4, k % 4)));
                      QCOMPARE(cell->isChecked(), k == last);
                    }
                    for (const int id : press) {
                      QTest::mouseClick(form()->neuroDialog().form()->control(id), Qt::LeftButton);
                    }
                    triagon::testing::Close(dialog, way);
                  });
    QVERIFY2(run.seen && run.closedInTime, "the neurological dialog did not open and close");
  }

  // A grid button's caption for the points these tests choose, in the number's own form.
  static QString GridCaption(int points) {
    static const QMap<int, QString> captions{
        {0, QStringLiteral("0 баллов")},   {2, QStringLiteral("2 балла")},
        {3, QStringLiteral("3 балла")},    {8, QStringLiteral("8 баллов")},
        {12, QStringLiteral("12 баллов")}, {13, QStringLiteral("13 баллов")},
        {24, QStringLiteral("24 балла")},  {29, QStringLiteral("29 баллов")}};
    return captions.value(points, QStringLiteral("no caption written for %1").arg(points));
  }

  void RandomModAction(QRandomGenerator& random) {
    const int action = random.bounded(3);
    if (action == 2) {
      QComboBox* list = modForm()->glasgowList(random.bounded(kGlasgowComponentCount));
      list->setCurrentIndex(random.bounded(list->count()));
      return;
    }
    TrackBar* bar = modForm()->slider(static_cast<ModInput>(random.bounded(kModInputCount)));
    if (action == 0) {
      bar->setValue(bar->minimum() + random.bounded(bar->maximum() - bar->minimum() + 1));
    } else {
      const Qt::Key keys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                              Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
      QTest::keyClick(bar, keys[random.bounded(6)]);
    }
  }

  void RandomApacheAction(QRandomGenerator& random) {
    const int action = random.bounded(12);
    switch (action) {
      case 0:
      case 1:
        slider(1 + random.bounded(15))->setValue(random.bounded(101));
        break;
      case 2: {
        TrackBar* bar = slider(1 + random.bounded(15));
        const Qt::Key keys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                                Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
        QTest::keyClick(bar, keys[random.bounded(6)]);
        break;
      }
      case 3:
        control<QComboBox>(random.bounded(2) == 0 ? res::IDC_AGE : res::IDC_CHRONIC)
            ->setCurrentIndex(random.bounded(8) - 1);
        break;
      case 4: {
        const int row = random.bounded(diagnoses()->count() + 1) - 1;
        if (row < 0) {
          diagnoses()->clearSelection();
        } else {
          diagnoses()->setCurrentRow(row);
        }
        break;
      }
      case 5:
        QTest::mouseClick(
            control(random.bounded(2) == 0 ? res::IDC_NONOPERATED : res::IDC_OPERATED),
            Qt::LeftButton);
        break;
      case 6: {
        const int k = random.bounded(kAcidBaseCells);
        const QRect r = AcidBaseCell(k);
        DoubleClickInAcidBase(r.center());
        QCOMPARE(form()->acidBaseDialog().chosen().points, GetAcidBasePoints(k));
        break;
      }
      case 7: {
        const int cell = random.bounded(17) - 1;
        const QList<int> press =
            cell < 0 ? QList<int>{} : QList<int>{NeuroCell(cell / 4, cell % 4)};
        UseNeuro(press, random.bounded(4) == 0 ? Closing::Esc : Closing::OkButton);
        break;
      }
      case 8: {
        // The wheel over a slider, a box or the list, focused or not.
        const int ids[] = {res::kSliderIds[random.bounded(15)], res::IDC_AGE, res::IDC_CHRONIC,
                           res::IDC_DIAGNOSIS};
        QWidget* target = control(ids[random.bounded(4)]);
        if (random.bounded(2) == 0) {
          target->setFocus(Qt::MouseFocusReason);
        }
        QWidget* receiver = target == diagnoses() ? diagnoses()->viewport() : target;
        const QPoint at = receiver->rect().center();
        QWheelEvent wheel(at, receiver->mapToGlobal(at), QPoint(),
                          QPoint(0, random.bounded(2) == 0 ? -120 : 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(receiver, &wheel);
        break;
      }
      case 9: {
        // A double-click on a button that closes a dialog, over a slider.
        TrackBar* bar = slider(1 + random.bounded(15));
        QPoint global = bar->mapToGlobal(QPoint(random.bounded(bar->width()), bar->height() / 2));
        const bool neuro = random.bounded(2) == 0;
        const int closing = neuro && random.bounded(2) == 0 ? res::IDOK : res::IDCANCEL;
        const int sent = ClickThroughDialog(
            [&] {
              QTest::mouseClick(control(neuro ? res::IDC_NEURO : res::IDC_ACIDBASE),
                                Qt::LeftButton);
            },
            closing, global, QStringLiteral("PRPDR"));
        const QString closed = Inputs();
        for (const QChar kind : QStringLiteral("PRPDR").mid(sent)) {
          SendButtonEvent(frame(), global, kind);
        }
        QCOMPARE(Inputs(), closed);
        break;
      }
      case 10: {
        // A double-click on a button that opens a grid, which comes up under the pointer.
        const bool neuro = random.bounded(2) == 0;
        const int id = neuro ? NeuroCell(random.bounded(4), random.bounded(4))
                             : res::IDC_CELL_FIRST + random.bounded(kAcidBaseCells);
        QWidget* button = control(neuro ? res::IDC_NEURO : res::IDC_ACIDBASE);
        QPoint global = button->mapToGlobal(button->rect().center());
        const std::int16_t points = neuro ? form()->neuroDialog().chosen().points
                                          : form()->acidBaseDialog().chosen().points;
        const QString before = total();
        ClickThroughDialog(
            [&] {
              SendButtonEvent(frame(), global, 'P');
              SendButtonEvent(frame(), global, 'R');
            },
            id, global, QStringLiteral("PDR"),
            [](QDialog*, QWidget* target) {
              const auto* cell = qobject_cast<QAbstractButton*>(target);
              QVERIFY(cell == nullptr || !cell->isChecked());
            });
        // Cancelled: the points as they were (a first opening shows them as "0 баллов").
        QCOMPARE(neuro ? form()->neuroDialog().chosen().points
                       : form()->acidBaseDialog().chosen().points,
                 points);
        QCOMPARE(total(), before);
        break;
      }
      default:
        slider(1 + random.bounded(15))->setValue(random.bounded(101));
        break;
    }
  }
};
