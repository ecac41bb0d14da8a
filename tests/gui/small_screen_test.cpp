// Dialogs and forms on small screens and at display scaling. Each dialog's window lies within
// the screen's available area and every control in it can be brought into view, while a dialog
// that has room keeps its template size and scrolls nothing. Each form shows the value and
// points of every row without scrolling sideways, down to its narrowest arrangement. ctest runs
// this once per screen size and scale factor (QT_SCALE_FACTOR with an offscreen screen of that
// size, window frames on).
#include <QAction>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <functional>
#include <memory>

#include "forms/acid_base_dialog.h"
#include "forms/apache_form.h"
#include "forms/mod_form.h"
#include "forms/neuro_dialog.h"
#include "platform/form_view.h"
#include "platform/template_form.h"
#include "platform/track_bar.h"
#include "res/resource.h"
#include "shell/main_window.h"
#include "shell/result_bar.h"
#include "shell/score_app.h"
#include "tests/gui/app_fixture.h"
#include "tests/gui/gui_test_support.h"

using namespace triagon;

namespace {

enum class Dialog { About, Interpretation, AcidBase, Neuro };

// Whether `window` with its frame lies within its screen's available area, and where it lies.
bool WithinTheScreen(const QWidget* window) {
  return window->screen()->availableGeometry().contains(window->frameGeometry());
}
QString Placed(const QWidget* window) {
  const QRect available = window->screen()->availableGeometry();
  const QRect outer = window->frameGeometry();
  return QStringLiteral("window %1,%2 %3 x %4 on %5 x %6")
      .arg(outer.x())
      .arg(outer.y())
      .arg(outer.width())
      .arg(outer.height())
      .arg(available.width())
      .arg(available.height());
}

}  // namespace

Q_DECLARE_METATYPE(Dialog)

class SmallScreenTest : public triagon::testing::AppFixture {
  Q_OBJECT

 private:
  void Open(Dialog dialog) {
    switch (dialog) {
      case Dialog::About:
        app().showAbout();
        break;
      case Dialog::Interpretation:
        frame()->resultBar()->showOutcomeTable();
        break;
      case Dialog::AcidBase:
        form()->acidBaseDialog().exec();
        break;
      case Dialog::Neuro:
        form()->neuroDialog().exec();
        break;
    }
  }

 private slots:
  void init() {
    triagon::testing::FailOnWarnings();
    QVERIFY(StartApp());
    QVERIFY(QTest::qWaitForWindowExposed(frame()));
  }
  void cleanup() { StopApp(); }

  void dialogsFitTheScreen_data() {
    QTest::addColumn<Dialog>("dialog");
    QTest::newRow("About") << Dialog::About;
    QTest::newRow("interpretation") << Dialog::Interpretation;
    QTest::newRow("acid-base") << Dialog::AcidBase;
    QTest::newRow("neurological") << Dialog::Neuro;
  }
  void dialogsFitTheScreen() {
    QFETCH(Dialog, dialog);
    const std::function<void()> open = [&] { Open(dialog); };
    const auto run = triagon::testing::WithModal(open, [](QDialog* window) {
      QVERIFY(QTest::qWaitForWindowExposed(window));
      const QRect available = window->screen()->availableGeometry();
      const QRect outer = window->frameGeometry();
      QVERIFY2(WithinTheScreen(window), qPrintable(Placed(window)));
      auto* pane = window->findChild<QScrollArea*>();
      auto* controls = window->findChild<platform::TemplateForm*>();
      QVERIFY(pane != nullptr && controls != nullptr);
      // Where the template and the frame have room, the window is the template's size.
      const QMargins frame(
          window->geometry().left() - outer.left(), window->geometry().top() - outer.top(),
          outer.right() - window->geometry().right(), outer.bottom() - window->geometry().bottom());
      if (available.size().shrunkBy(frame).expandedTo(controls->templateSize()) ==
          available.size().shrunkBy(frame)) {
        QCOMPARE(window->size(), controls->templateSize());
        QVERIFY(!pane->horizontalScrollBar()->isVisible());
        QVERIFY(!pane->verticalScrollBar()->isVisible());
      }
      // Every control comes into view inside the window, whole, or as much of it as the pane
      // holds where the control is the larger (a line of the outcome table): a control that
      // takes the focus by keys as it takes it, any other by scrolling.
      QVERIFY(window->rect().contains(
          QRect(pane->viewport()->mapTo(window, QPoint(0, 0)), pane->viewport()->size())));
      for (QWidget* control : controls->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->objectName() == QLatin1String("cellMarks") || !control->isVisible()) {
          continue;  // drawn over the whole grid, or a line the table leaves out
        }
        if ((control->focusPolicy() & Qt::TabFocus) != 0) {
          control->setFocus(Qt::TabFocusReason);
          QTRY_COMPARE(QApplication::focusWidget(), control);
        } else {
          pane->ensureWidgetVisible(control, 0, 0);
        }
        const QRect place(control->mapTo(pane->viewport(), QPoint(0, 0)), control->size());
        const QRect shown = place.intersected(pane->viewport()->rect());
        QVERIFY2(shown.size() == place.size().boundedTo(pane->viewport()->size()),
                 qPrintable(control->objectName()));
      }
      window->reject();
    });
    QVERIFY(run.seen && run.closedInTime);
  }

  // The save dialog and the patients window lie within the screen's available area, and
  // each of their controls that takes the focus by Tab comes into view, whole or as much of
  // it as the patients window's scrolling pane holds, when it takes it.
  void storeWindowsFitTheScreen_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("save dialog") << res::ID_SAVE_ASSESSMENT;
    QTest::newRow("patients window") << res::ID_PATIENTS;
  }
  void storeWindowsFitTheScreen() {
    QFETCH(int, command);
    const std::function<void()> open = [&] { frame()->commands().action(command)->trigger(); };
    const auto run = triagon::testing::WithModal(open, [](QDialog* window) {
      QVERIFY(QTest::qWaitForWindowExposed(window));
      QVERIFY2(WithinTheScreen(window), qPrintable(Placed(window)));
      QVERIFY(triagon::testing::WaitForActivation(window));
      auto* pane = window->findChild<QScrollArea*>();
      QWidget* view = pane != nullptr ? pane->viewport() : window;
      for (QWidget* control : window->findChildren<QWidget*>()) {
        if ((control->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || !control->isVisible() ||
            !control->isEnabled() || control->focusProxy() != nullptr ||
            (pane != nullptr && !pane->widget()->isAncestorOf(control))) {
          continue;
        }
        control->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), control);
        const QRect place(control->mapTo(view, QPoint(0, 0)), control->size());
        const QRect shown = place.intersected(view->rect());
        QVERIFY2(shown.size() == place.size().boundedTo(view->size()),
                 qPrintable(control->objectName() + QLatin1Char(' ') +
                            control->metaObject()->className()));
      }
      window->reject();
    });
    QVERIFY(run.seen && run.closedInTime);
  }

  // The pane is a tab stop only where its controls scroll; there it shows that it has the
  // focus, inside the part of it in view.
  void scrollingPaneShowsItsFocus_data() { dialogsFitTheScreen_data(); }
  void scrollingPaneShowsItsFocus() {
    QFETCH(Dialog, dialog);
    const std::function<void()> open = [&] { Open(dialog); };
    bool scrolls = false;
    const auto run = triagon::testing::WithModal(open, [&scrolls](QDialog* window) {
      QVERIFY(QTest::qWaitForWindowExposed(window));
      auto* pane = window->findChild<QScrollArea*>();
      QVERIFY(pane != nullptr);
      scrolls = pane->horizontalScrollBar()->isVisible() || pane->verticalScrollBar()->isVisible();
      QCOMPARE((pane->focusPolicy() & Qt::TabFocus) == Qt::TabFocus, scrolls);
      if (scrolls) {
        pane->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(pane->hasFocus());
        const QImage focused = window->grab().toImage();
        pane->clearFocus();
        QTRY_VERIFY(!pane->hasFocus());
        const QImage unfocused = window->grab().toImage();
        QCOMPARE(focused.size(), unfocused.size());
        const qreal ratio = focused.devicePixelRatio();
        const QRect inView(pane->viewport()->mapTo(window, QPoint(0, 0)), pane->viewport()->size());
        const QRect pixels(QPointF(inView.topLeft() * ratio).toPoint(),
                           QPointF(inView.bottomRight() * ratio).toPoint());
        int marked = 0;
        for (int y = pixels.top(); y <= pixels.bottom() && y < focused.height(); ++y) {
          for (int x = pixels.left(); x <= pixels.right() && x < focused.width(); ++x) {
            marked += focused.pixel(x, y) != unfocused.pixel(x, y) ? 1 : 0;
          }
        }
        QVERIFY2(marked > 0, "the focused pane looks as it does without the focus");
      }
      window->reject();
    });
    QVERIFY(run.seen && run.closedInTime);
    if (!scrolls) {
      QSKIP("nothing scrolls in this dialog on this screen");
    }
  }

  // The main window shows maximised; the place it keeps to be restored to (where a window
  // manager puts it back) lies inside the available area with room for a frame round it, so
  // that its title bar stays in view, wherever the screen has room for the window's content.
  void restoredPlaceLiesInsideTheScreen() {
    QVERIFY(frame()->isMaximized());
    const QRect available = frame()->screen()->availableGeometry();
    const int titleBar = frame()->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    constexpr int kBorder = 2;
    const QRect room = available.adjusted(kBorder, titleBar + kBorder, -kBorder, -kBorder);
    if (frame()->minimumWidth() > room.width() || frame()->minimumHeight() > room.height()) {
      QSKIP("the window's content needs more than the screen has");
    }
    const QRect restored = frame()->normalGeometry();
    QVERIFY2(room.contains(restored),
             qPrintable(QStringLiteral("restored to %1,%2 %3 x %4 on %5 x %6")
                            .arg(restored.x())
                            .arg(restored.y())
                            .arg(restored.width())
                            .arg(restored.height())
                            .arg(available.width())
                            .arg(available.height())));
  }

  void formsShowValuesAndPoints_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<QList<int>>("slidersIds");
    QTest::addColumn<QList<int>>("shownIds");
    QList<int> apache(std::begin(res::kValueIds), std::end(res::kValueIds));
    apache += QList<int>(std::begin(res::kPointsIds), std::end(res::kPointsIds));
    apache += {res::IDC_AGE_POINTS, res::IDC_CHRONIC_POINTS};
    QList<int> mod(std::begin(res::kModValueIds), std::end(res::kModValueIds));
    mod += QList<int>(std::begin(res::kModPointsIds), std::end(res::kModPointsIds));
    mod += {res::IDC_PF_RATIO, res::IDC_PAR, res::IDC_GLASGOW, res::IDC_MOD_TOTAL};
    QTest::newRow("APACHE III") << int(ScaleIndexOf(res::ID_APACHE3))
                                << QList<int>(std::begin(res::kSliderIds),
                                              std::end(res::kSliderIds))
                                << apache;
    QTest::newRow("MOD") << int(ScaleIndexOf(res::ID_MOD))
                         << QList<int>(std::begin(res::kModSliderIds), std::end(res::kModSliderIds))
                         << mod;
  }
  void formsShowValuesAndPoints() {
    QFETCH(int, scale);
    QFETCH(QList<int>, slidersIds);
    QFETCH(QList<int>, shownIds);
    frame()
        ->commands()
        .action(scale == ScaleIndexOf(res::ID_MOD) ? res::ID_MOD : res::ID_APACHE3)
        ->trigger();
    auto* view = qobject_cast<platform::FormView*>(frame()->scaleForm(scale));
    QVERIFY(view != nullptr);
    QTRY_VERIFY(view->isVisible());
    QTest::qWait(20);
    const QWidget* pane = view->viewport();
    platform::TemplateForm* controls = view->form();
    const QList<QWidget*> all = controls->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const auto place = [pane](const QWidget* control) {
      return QRect(control->mapTo(pane, QPoint(0, 0)), control->size());
    };
    // The sliders give up width until the values and points stand within the pane's width,
    // at the start of a form that may still scroll sideways for its blocks below; only at
    // their narrowest may a row reach beyond the pane.
    const int slider = controls->control(slidersIds.first())->width();
    for (const int id : slidersIds) {
      QCOMPARE(controls->control(id)->width(), slider);
    }
    QVERIFY(slider >= controls->narrowestStretch() && controls->narrowestStretch() > 0);
    QCOMPARE(view->horizontalScrollBar()->value(), 0);
    for (const int id : shownIds) {
      const QRect at = place(controls->control(id));
      QVERIFY2(
          slider == controls->narrowestStretch() || (at.left() >= 0 && at.right() < pane->width()),
          qPrintable(QStringLiteral("control%1 at %2..%3 in a pane %4 wide")
                         .arg(id)
                         .arg(at.left())
                         .arg(at.right())
                         .arg(pane->width())));
    }
    // Where the pane holds the narrowest arrangement, nothing scrolls sideways: the blocks
    // below the rows, the diagnoses with their weight among them, show whole too.
    if (pane->width() >= controls->minimumWidth()) {
      QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
    }
    // However the controls are arranged, they stay within the form and clear of each other.
    for (const QWidget* control : all) {
      QVERIFY(controls->rect().contains(control->geometry()));
    }
    for (qsizetype i = 0; i < all.size(); ++i) {
      for (qsizetype j = i + 1; j < all.size(); ++j) {
        QVERIFY2(!all[i]->geometry().intersects(all[j]->geometry()),
                 qPrintable(all[i]->objectName() + QLatin1Char(' ') + all[j]->objectName()));
      }
    }
  }
};

QTEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
