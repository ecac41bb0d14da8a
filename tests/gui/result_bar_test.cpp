// The result bar on small screens and at display scaling: the whole total and the whole
// button show, and nothing in the bar scrolls. ctest runs this once per screen size and
// scale factor (QT_SCALE_FACTOR with an offscreen screen of that size).
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "forms/apache_form.h"
#include "res/resource.h"
#include "shell/main_window.h"
#include "shell/result_bar.h"
#include "shell/score_app.h"
#include "tests/gui/gui_test_support.h"

using namespace triagon;

class ResultBarTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { triagon::testing::FailOnWarnings(); }

  void wholeTotalAndButtonShow_data() {
    QTest::addColumn<float>("score");
    QTest::newRow("short") << 0.0f;
    QTest::newRow("widest") << 188.88f;
  }
  void wholeTotalAndButtonShow() {
    QFETCH(float, score);
    ScoreApp app({[] { return new ApacheForm; }});
    QVERIFY(app.start());
    MainWindow* frame = app.mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    ResultBar* bar = frame->resultBar();
    bar->setScore(score);
    QTest::qWait(50);
    QVERIFY(!bar->verticalScrollBar()->isVisible());
    QVERIFY(!bar->horizontalScrollBar()->isVisible());
    QCOMPARE(bar->horizontalScrollBar()->value(), 0);
    QCOMPARE(bar->verticalScrollBar()->value(), 0);
    const QRect visible = bar->viewport()->rect();
    auto* total = qobject_cast<QLineEdit*>(bar->form()->control(res::IDC_SCORE));
    auto* button = qobject_cast<QPushButton*>(bar->form()->control(res::IDC_INTERPRETATION));
    for (QWidget* control : {static_cast<QWidget*>(total), static_cast<QWidget*>(button)}) {
      const QRect place(control->mapTo(bar->viewport(), QPoint(0, 0)), control->size());
      QVERIFY2(visible.contains(place), qPrintable(control->objectName()));
    }
    // The text within the field and within the button, whole.
    const QFontMetrics totalMetrics(total->font());
    QVERIFY(totalMetrics.horizontalAdvance(total->text()) <= total->contentsRect().width());
    QVERIFY(totalMetrics.height() <= total->contentsRect().height());
    const QFontMetrics buttonMetrics(button->font());
    QVERIFY(buttonMetrics.horizontalAdvance(button->text()) < button->width() - 4);
    QVERIFY(buttonMetrics.height() < button->height());
    // The bar is never lower than a fifteenth of the screen.
    QVERIFY(bar->height() >= ResultBarHeight(frame));
  }
};

QTEST_MAIN(ResultBarTest)
#include "result_bar_test.moc"
