// The program as it looks: the main window with each scale's form and every dialog, drawn
// offscreen and compared pixel for pixel with the reference pictures kept beside this file
// (pictures/<screen>/<name>.png), one folder per screen size and scale. Any change of a pixel
// fails; a change meant to alter the pictures draws them anew with scripts/redraw-pictures.
#include <QDir>
#include <QImage>
#include <QTest>

#include "tests/gui/app_fixture.h"
#include "tests/gui/gui_test_support.h"
#include "tools/scenes.h"

class PicturesTest : public triagon::testing::AppFixture {
  Q_OBJECT

 private slots:
  void init() {
    triagon::testing::FailOnWarnings();
    QVERIFY(StartApp());
  }
  void cleanup() { StopApp(); }

  void picturesMatchTheReferences() {
    const QString references = qEnvironmentVariable("TRIAGON_PICTURES");
    QVERIFY2(!references.isEmpty(), "TRIAGON_PICTURES names the folder of the references");
    const bool redraw = qEnvironmentVariableIsSet("TRIAGON_REDRAW_PICTURES");
    // What differs is written beside the test, for a look: <name>.png as drawn now.
    const QString differing = QDir::current().filePath(QStringLiteral("pictures-differing"));
    QStringList drawn;
    QStringList faults;
    triagon::scenes::Draw(app(), [&](const QString& name, const QImage& picture) {
      drawn << name;
      const QString path = references + QLatin1Char('/') + name + QStringLiteral(".png");
      if (picture.isNull()) {
        faults << name + QStringLiteral(": not drawn");
        return;
      }
      if (redraw) {
        QDir().mkpath(references);
        if (!picture.save(path)) {
          faults << path + QStringLiteral(": not written");
        }
        return;
      }
      const QImage expected = QImage(path).convertToFormat(QImage::Format_ARGB32);
      const QImage actual = picture.convertToFormat(QImage::Format_ARGB32);
      QString fault;
      if (expected.isNull()) {
        fault = QStringLiteral("no reference %1").arg(path);
      } else if (expected.size() != actual.size()) {
        fault = QStringLiteral("%1 x %2, the reference %3 x %4")
                    .arg(actual.width())
                    .arg(actual.height())
                    .arg(expected.width())
                    .arg(expected.height());
      } else {
        int pixels = 0;
        QRect area;
        for (int y = 0; y < actual.height(); ++y) {
          for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
              ++pixels;
              area |= QRect(x, y, 1, 1);
            }
          }
        }
        if (pixels > 0) {
          fault = QStringLiteral("%1 pixels differ within (%2, %3) to (%4, %5)")
                      .arg(pixels)
                      .arg(area.left())
                      .arg(area.top())
                      .arg(area.right())
                      .arg(area.bottom());
        }
      }
      if (!fault.isEmpty()) {
        QDir().mkpath(differing);
        picture.save(differing + QLatin1Char('/') + name + QStringLiteral(".png"));
        faults << name + QStringLiteral(": ") + fault;
      }
    });
    QCOMPARE(drawn, QStringList({"main-window", "about", "interpretation", "acid-base",
                                 "neuro-status", "mod-form", "mod-interpretation", "sofa-form",
                                 "help", "typing", "patients"}));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
  }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
