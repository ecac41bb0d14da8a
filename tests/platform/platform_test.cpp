// The template layer on its own: dialog units of the template fonts, the pixel size of every
// template on the 1366 x 768 reference screen, and the command table.
#include <QAction>
#include <QDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QtMath>
#include <algorithm>
#include <functional>

#include "forms/form_templates.h"
#include "platform/command_table.h"
#include "platform/dialog_units.h"
#include "platform/qt_text.h"
#include "platform/template_dialog.h"
#include "platform/template_form.h"
#include "platform/template_layout.h"
#include "platform/track_bar.h"
#include "res/dialog_template.h"
#include "res/resource.h"
#include "res/string_table.h"
#include "tests/gui/gui_test_support.h"

using triagon::platform::CommandTable;
using triagon::platform::DialogUnits;
using triagon::platform::TemplateDialog;
using triagon::platform::TemplateFont;
using triagon::platform::TemplateForm;
using triagon::platform::TrackBar;
namespace res = triagon::res;

namespace {

// When a command gets its handler, relative to when its action is made.
enum class Handler { None, BeforeAction, AfterAction, SetThenRemoved };

// Opens a template modally and notes the size of its window once it shows.
class SizeProbe : public TemplateDialog {
 public:
  using TemplateDialog::TemplateDialog;
  QSize shownSize;

 protected:
  void prepareOpening() override {
    QTimer::singleShot(0, this, [this] {
      shownSize = size();
      accept();
    });
  }
};

// A slider of 0..40 with a band from 13 to 21, at an odd place and width, so that its thumb
// starts at many fractions of a device pixel.
TrackBar* MakeBandedSlider(QWidget* parent, int y) {
  auto* bar = new TrackBar(parent);
  bar->setRange(0, 40);
  bar->setSelection(13, 21);
  bar->setGeometry(3, y, 257, 25);
  return bar;
}

// `widget` drawn on black at `scale` device pixels per pixel.
QImage Render(QWidget* widget, double scale = 1.0) {
  QImage image(QSize(qCeil(widget->width() * scale), qCeil(widget->height() * scale)),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::black);
  widget->render(&image);
  return image;
}

}  // namespace

Q_DECLARE_METATYPE(Handler)

class PlatformTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1366, 768));
  }
  void init() { triagon::testing::FailOnWarnings(); }

  // Folded as Qt's tables fold every character of ASCII and Cyrillic, one by one; other text
  // as Qt folds it.
  void caseFoldedAsQtFolds() {
    for (char16_t c = 0; c < 0x530; ++c) {
      const QString one(QChar{c});
      QCOMPARE(triagon::platform::CaseFolded(one), one.toCaseFolded());
    }
    const struct {
      const char* text;
      const char* folded;
    } cases[] = {{"Койка ЁЖ 12", "койка ёж 12"},
                 {"Bed ӀӁ Ѡ", "bed ӏӂ ѡ"},
                 {"Ärzte 🛏 ΣΑ", "ärzte 🛏 σα"},
                 {"", ""}};
    for (const auto& c : cases) {
      QCOMPARE(triagon::platform::CaseFolded(QString::fromUtf8(c.text)),
               QString::fromUtf8(c.folded));
    }
  }

  // The font each template names, its substitute, and the base units measured on it. The
  // width of "A".."Z" "a".."z" is pinned too, so that a change of font and a change of the
  // formula fail apart.
  void baseUnits_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QString>("substitute");
    QTest::addColumn<int>("letters");
    QTest::addColumn<int>("baseWidth");
    QTest::addColumn<int>("baseHeight");
    // (letters / 26 + 1) / 2: 394 and 556 tell it from letters / 52.
    QTest::newRow("MS Sans Serif 8") << "MS Sans Serif" << 8 << "Liberation Sans" << 333 << 6 << 12;
    QTest::newRow("MS Sans Serif 10")
        << "MS Sans Serif" << 10 << "Liberation Sans" << 394 << 8 << 15;
    QTest::newRow("MS Sans Serif 12")
        << "MS Sans Serif" << 12 << "Liberation Sans" << 485 << 9 << 17;
    QTest::newRow("Arial 9") << "Arial" << 9 << "Liberation Sans" << 364 << 7 << 14;
    QTest::newRow("Times New Roman 14")
        << "Times New Roman" << 14 << "Liberation Serif" << 556 << 11 << 21;
  }
  void baseUnits() {
    QFETCH(QString, family);
    QFETCH(int, pointSize);
    QFETCH(QString, substitute);
    QFETCH(int, letters);
    QFETCH(int, baseWidth);
    QFETCH(int, baseHeight);
    const QFont font = TemplateFont(family.toStdString(), pointSize);
    QCOMPARE(QFontInfo(font).family(), substitute);
    QCOMPARE(QFontMetrics(font).horizontalAdvance(
                 QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")),
             letters);
    const DialogUnits units(font);
    QCOMPARE(units.baseWidth(), baseWidth);
    QCOMPARE(units.baseHeight(), baseHeight);
  }

  // x px = du x width / 4 and y px = du x height / 8, rounded half away from zero; a
  // rectangle converts its corners, so its size is the difference of converted corners.
  void toPixels_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QRect>("du");
    QTest::addColumn<QRect>("px");
    // Width 6, height 12: every odd unit lands on a half.
    QTest::newRow("1.5 rounds up; the size is 3 - 2, not 1.5 rounded")
        << "MS Sans Serif" << 8 << QRect(1, 1, 1, 1) << QRect(2, 2, 1, 1);
    QTest::newRow("4.5 rounds up, not to even")
        << "MS Sans Serif" << 8 << QRect(3, 3, 2, 2) << QRect(5, 5, 3, 3);
    QTest::newRow("negative halves round away from zero")
        << "MS Sans Serif" << 8 << QRect(-1, -3, 1, 3) << QRect(-2, -5, 2, 5);
    // Width 8, height 15.
    QTest::newRow("MS Sans Serif 10")
        << "MS Sans Serif" << 10 << QRect(5, 4, 7, 4) << QRect(10, 8, 14, 7);
    // Width 9, height 17.
    QTest::newRow("MS Sans Serif 12")
        << "MS Sans Serif" << 12 << QRect(2, 4, 2, 4) << QRect(5, 9, 4, 8);
    // Width 7, height 14: 19.25 rounds down.
    QTest::newRow("Arial 9") << "Arial" << 9 << QRect(2, 6, 4, 5) << QRect(4, 11, 7, 8);
    // Width 11, height 21: 8.25 and 13.75 round to the nearest.
    QTest::newRow("Times New Roman 14")
        << "Times New Roman" << 14 << QRect(3, 4, 2, 4) << QRect(8, 11, 6, 10);
  }
  void toPixels() {
    QFETCH(QString, family);
    QFETCH(int, pointSize);
    QFETCH(QRect, du);
    QFETCH(QRect, px);
    const DialogUnits units(TemplateFont(family.toStdString(), pointSize));
    QCOMPARE(units.toPixels(du.x(), du.y(), du.width(), du.height()), px);
    QCOMPARE(units.toPixelsX(du.x()), px.x());
    QCOMPARE(units.toPixelsY(du.y()), px.y());
  }

  // Every template in pixels on the reference screen; a modal dialog's window has that size
  // when it shows.
  void templateSizes_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QSize>("size");
    QTest::newRow("About box") << res::IDD_ABOUTBOX << QSize(347, 204);
    QTest::newRow("result bar") << res::IDD_RESULT_FORM << QSize(1097, 45);
    QTest::newRow("interpretation") << res::IDD_INTERPRETATION << QSize(707, 349);
    QTest::newRow("slider form") << res::IDD_SCALE_FORM << QSize(1041, 539);
    QTest::newRow("acid-base") << res::IDD_ACIDBASE << QSize(520, 392);
    QTest::newRow("neurological") << res::IDD_NEUROSTATUS << QSize(488, 230);
  }
  void templateSizes() {
    QFETCH(int, id);
    QFETCH(QSize, size);
    const res::DialogTemplate* dialogTemplate =
        id == res::IDD_SCALE_FORM    ? &triagon::ApacheFormTemplate()
        : id == res::IDD_ACIDBASE    ? &triagon::AcidBaseTemplate()
        : id == res::IDD_NEUROSTATUS ? &triagon::NeuroTemplate()
                                     : res::FindDialogTemplate(id);
    QVERIFY(dialogTemplate != nullptr);
    const TemplateForm form(*dialogTemplate);
    QCOMPARE(form.templateSize(), size);
    QCOMPARE(form.minimumSize(), size);
    if ((dialogTemplate->style & res::kChild) == 0) {
      SizeProbe dialog(*dialogTemplate);
      QCOMPARE(dialog.exec(), int{QDialog::Accepted});
      QCOMPARE(dialog.shownSize, size);
    }
  }

  // A narrowing layout for a given width in view, on a template of 300 x 100 pixels: two
  // wide rows ending at 210 (stretch, down to 100 pixels each) with a value right of them,
  // and two blocks below, in columns from 0 and 70, 20 pixels apart. The value and the
  // blocks' right ends leave a right margin of 20 pixels, the blocks a bottom margin of 10.
  // So the rows give up at most 100 pixels, the narrowest arrangement is 200 pixels wide,
  // and the second block wraps below the first (5 pixels under it) where the first block,
  // the gap and the second (10 + 50 + 20 + 60 = 140) pass the width less the margin.
  void templateLayoutNarrows_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("row");
    QTest::addColumn<QRect>("value");
    QTest::addColumn<QRect>("secondBlock");
    QTest::addColumn<QSize>("minimum");
    QTest::newRow("the template's width") << 300 << QRect(10, 10, 200, 20) << QRect(220, 10, 60, 20)
                                          << QRect(80, 70, 60, 20) << QSize(200, 100);
    QTest::newRow("wider") << 500 << QRect(10, 10, 200, 20) << QRect(220, 10, 60, 20)
                           << QRect(80, 70, 60, 20) << QSize(200, 100);
    QTest::newRow("narrower, the blocks side by side")
        << 250 << QRect(10, 10, 150, 20) << QRect(170, 10, 60, 20) << QRect(80, 70, 60, 20)
        << QSize(200, 100);
    QTest::newRow("the rows at their narrowest")
        << 200 << QRect(10, 10, 100, 20) << QRect(120, 10, 60, 20) << QRect(80, 70, 60, 20)
        << QSize(200, 100);
    QTest::newRow("just room for the blocks side by side")
        << 160 << QRect(10, 10, 100, 20) << QRect(120, 10, 60, 20) << QRect(80, 70, 60, 20)
        << QSize(200, 100);
    QTest::newRow("the blocks on two lines")
        << 159 << QRect(10, 10, 100, 20) << QRect(120, 10, 60, 20) << QRect(10, 95, 60, 20)
        << QSize(200, 125);
    QTest::newRow("narrower than the narrowest arrangement")
        << 80 << QRect(10, 10, 100, 20) << QRect(120, 10, 60, 20) << QRect(10, 95, 60, 20)
        << QSize(200, 125);
  }
  void templateLayoutNarrows() {
    QFETCH(int, width);
    QFETCH(QRect, row);
    QFETCH(QRect, value);
    QFETCH(QRect, secondBlock);
    QFETCH(QSize, minimum);
    QWidget form;
    auto* layout = new triagon::platform::TemplateLayout(&form);
    layout->setTemplateSize(QSize(300, 100));
    const auto add = [&](const QRect& place) {
      auto* control = new QWidget(&form);
      layout->addWidget(control, place);
      return control;
    };
    QWidget* firstRow = add(QRect(10, 10, 200, 20));
    QWidget* valueControl = add(QRect(220, 10, 60, 20));
    QWidget* secondRow = add(QRect(10, 40, 200, 20));
    QWidget* firstBlock = add(QRect(10, 70, 50, 20));
    QWidget* secondBlockControl = add(QRect(80, 70, 60, 20));
    QCOMPARE(form.minimumSize(), QSize(300, 100));
    layout->setNarrowing({firstRow, secondRow}, 100, {0, 70}, 5);
    layout->setVisibleWidth(width);
    QCOMPARE(firstRow->geometry(), row);
    QCOMPARE(secondRow->geometry(), row.translated(0, 30));
    QCOMPARE(valueControl->geometry(), value);
    QCOMPARE(firstBlock->geometry(), QRect(10, 70, 50, 20));
    QCOMPARE(secondBlockControl->geometry(), secondBlock);
    QCOMPARE(layout->minimumSize(), minimum);
    QCOMPARE(form.minimumSize(), minimum);
    QCOMPARE(layout->sizeHint(), QSize(300, 100));
    QCOMPARE(layout->narrowestStretch(), 100);
    // The form's own width counts where nothing tells the width in view.
    layout->setVisibleWidth(-1);
    form.resize(std::max(width, minimum.width()), minimum.height());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(valueControl->geometry(), value);
  }

  // A slider keeps images of its thumb's looks and copies them at a step. Stepped to and fro
  // across its band's edges, with the focus and without, at every display scale, it shows each
  // position pixel for pixel as a slider made there does, which draws its thumb (a slider
  // makes no images before its first step): no image of another look or place within a device
  // pixel is taken, and a copy is what drawing gives.
  void trackBarStepsShowAsAFreshSlider() {
    QWidget window;
    window.setGeometry(0, 0, 400, 120);
    TrackBar* stepped = MakeBandedSlider(&window, 7);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    int compared = 0;
    for (const double scale : {1.0, 1.25, 1.5, 2.0}) {
      for (const bool focused : {false, true}) {
        stepped->setValue(0);
        for (const int position : {5, 30, 0}) {  // to and fro over both edges
          while (stepped->value() != position) {
            if (focused) {
              stepped->setFocus(Qt::TabFocusReason);
              QTRY_VERIFY(stepped->hasFocus());
              QTest::keyClick(stepped, position > stepped->value() ? Qt::Key_Right : Qt::Key_Left);
            } else {
              stepped->clearFocus();
              stepped->setValue(stepped->value() + (position > stepped->value() ? 1 : -1));
            }
            const QImage seen = Render(stepped, scale);
            TrackBar* made = MakeBandedSlider(&window, 57);  // never stepped: it draws
            made->setValue(stepped->value());
            made->show();
            if (focused) {
              made->setFocus(Qt::TabFocusReason);
              QTRY_VERIFY(made->hasFocus());
            }
            const QImage expected = Render(made, scale);
            delete made;
            QVERIFY2(seen == expected, qPrintable(QStringLiteral("scale %1, %2, position %3")
                                                      .arg(scale)
                                                      .arg(focused ? "focused" : "unfocused")
                                                      .arg(stepped->value())));
            ++compared;
          }
        }
      }
    }
    QCOMPARE(compared, 4 * 2 * (5 + 25 + 30));
  }

  // A stepped slider keeps its parts' places and images of its thumb; a change of size,
  // range, band, direction or appearance shows as on a slider made with it.
  void trackBarFollowsItsChanges() {
    QWidget window;
    window.setGeometry(0, 0, 400, 120);
    const auto make = [&window](int y) {
      TrackBar* bar = MakeBandedSlider(&window, y);
      bar->setValue(17);
      bar->show();
      return bar;
    };
    const struct {
      const char* what;
      std::function<void(TrackBar*)> change;
    } changes[] = {
        {"resized", [](TrackBar* bar) { bar->resize(190, 25); }},
        {"range", [](TrackBar* bar) { bar->setRange(10, 90); }},
        {"band", [](TrackBar* bar) { bar->setSelection(2, 30); }},
        {"right to left", [](TrackBar* bar) { bar->setLayoutDirection(Qt::RightToLeft); }},
        {"inverted", [](TrackBar* bar) { bar->setInvertedAppearance(true); }},
    };
    window.show();
    for (const auto& c : changes) {
      TrackBar* stepped = make(7);
      Render(stepped);
      // Stepped there and back: its thumb is copied, its places are those of position 17.
      for (const int position : {18, 17}) {
        stepped->setValue(position);
        Render(stepped);
      }
      c.change(stepped);
      TrackBar* fresh = make(57);
      c.change(fresh);
      QVERIFY2(Render(stepped) == Render(fresh), c.what);
      delete stepped;
      delete fresh;
    }
  }

  // A command is enabled exactly while it has a handler, however the two were made; its
  // shortcut, its action and execute() run the handler then and do nothing otherwise.
  void commandEnabledWithHandler_data() {
    QTest::addColumn<Handler>("handler");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("no handler") << Handler::None << false;
    QTest::newRow("handler before the action") << Handler::BeforeAction << true;
    QTest::newRow("handler after the action") << Handler::AfterAction << true;
    QTest::newRow("handler set, then removed") << Handler::SetThenRemoved << false;
  }
  void commandEnabledWithHandler() {
    QFETCH(Handler, handler);
    QFETCH(bool, enabled);
    const int command = res::ID_APP_ABOUT;
    CommandTable table;
    int runs = 0;
    const auto count = [&runs] { ++runs; };
    if (handler == Handler::BeforeAction) {
      table.setHandler(command, count);
    }
    QAction* action = table.action(command);
    if (handler == Handler::AfterAction || handler == Handler::SetThenRemoved) {
      table.setHandler(command, count);
    }
    if (handler == Handler::SetThenRemoved) {
      table.setHandler(command, {});
    }
    QCOMPARE(table.action(command), action);
    QCOMPARE(action->isEnabled(), enabled);
    QCOMPARE(table.hasHandler(command), enabled);

    QWidget window;
    action->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_B));
    window.addAction(action);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(runs, enabled ? 1 : 0);
    action->trigger();
    QCOMPARE(runs, enabled ? 2 : 0);
    QCOMPARE(table.execute(command), enabled);
    QCOMPARE(runs, enabled ? 3 : 0);
  }

  // The action carries the command's prompt and tooltip from the string table, or none.
  void commandTexts_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("About") << res::ID_APP_ABOUT
                           << "Display program information, version number and copyright"
                           << "About";
    QTest::newRow("no string") << 57600 << ""
                               << "";
  }
  void commandTexts() {
    QFETCH(int, command);
    QFETCH(QString, prompt);
    QFETCH(QString, tooltip);
    CommandTable table([](int id) {
      return CommandTable::Texts{triagon::platform::ToQString(res::CommandPrompt(id)),
                                 triagon::platform::ToQString(res::CommandTooltip(id))};
    });
    QCOMPARE(table.action(command)->statusTip(), prompt);
    QCOMPARE(table.action(command)->toolTip(), tooltip);
  }

  // A handler that replaces itself runs to its end on its own copy.
  void handlerMayReplaceItself() {
    const int command = res::ID_APP_ABOUT;
    CommandTable table;
    QStringList calls;
    const QString first = QStringLiteral("first");
    table.setHandler(command, [&table, &calls, first] {
      table.setHandler(command, [&calls] { calls << QStringLiteral("second"); });
      calls << first;
    });
    QVERIFY(table.execute(command));
    QVERIFY(table.execute(command));
    QCOMPARE(calls, QStringList({"first", "second"}));
  }
};

QTEST_MAIN(PlatformTest)
#include "platform_test.moc"
