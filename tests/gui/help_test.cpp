// The guidance at the bedside: each finding's note on its label and controls and in the status
// bar, and the help window: its bands against the model's tables, the current band marked, F1
// on a finding, links between the pages, its geometry kept, made only when asked for; the SOFA
// page's table against the published figures, a sheet worked by hand, each SOFA note's place.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <algorithm>
#include <cmath>

#include "app_fixture.h"
#include "forms/help_texts.h"
#include "forms/sofa_form.h"
#include "gui_test_support.h"
#include "model/mod_score.h"
#include "model/physiology_points.h"
#include "model/shown_units.h"
#include "platform/guidance.h"
#include "platform/template_form.h"
#include "platform/track_bar.h"
#include "platform/value_editor.h"
#include "shell/help_window.h"

using namespace triagon;

namespace {

// The text of every cell of `table`, row by row.
QList<QStringList> Cells(QTextTable* table) {
  QList<QStringList> rows;
  for (int r = 0; r < table->rows(); ++r) {
    QStringList row;
    for (int c = 0; c < table->columns(); ++c) {
      const QTextTableCell cell = table->cellAt(r, c);
      QTextCursor cursor = cell.firstCursorPosition();
      cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
      row << cursor.selectedText();
    }
    rows << row;
  }
  return rows;
}

// The tables of the page shown, each by the text of its first heading cell.
QHash<QString, QList<QStringList>> Tables(QTextBrowser* browser) {
  QHash<QString, QList<QStringList>> tables;
  for (QTextFrame* frame : browser->document()->rootFrame()->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(frame)) {
      const QList<QStringList> cells = Cells(table);
      tables.insert(cells[0][0], cells);
    }
  }
  return tables;
}

// The numbers a band's text names, in order, as written.
QStringList NumberTexts(const QString& text) {
  QStringList numbers;
  static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)?"));
  for (auto it = number.globalMatch(text); it.hasNext();) {
    numbers << it.next().captured();
  }
  return numbers;
}

// The same as numbers.
QList<double> Numbers(const QString& text) {
  QList<double> numbers;
  for (const QString& number : NumberTexts(text)) {
    numbers << number.toDouble();
  }
  return numbers;
}

// The row marked as the current one; -1 for none.
int MarkedRow(const QList<QStringList>& rows) {
  int marked = -1;
  for (int r = 1; r < rows.size(); ++r) {
    if (rows[r].last() == QStringLiteral("◀ текущее")) {
      if (marked >= 0) {
        return -2;  // more than one
      }
      marked = r - 1;
    }
  }
  return marked;
}

// The column of each row of a table of systems (after its heading row) whose cell is marked
// as the current one; -1 for none, -2 for more than one.
QList<int> MarkedCells(const QList<QStringList>& rows) {
  QList<int> marked;
  for (qsizetype r = 1; r < rows.size(); ++r) {
    int column = -1;
    for (qsizetype c = 1; c < rows[r].size(); ++c) {
      if (rows[r][c].endsWith(QStringLiteral("◀ текущее"))) {
        column = column == -1 ? static_cast<int>(c) - 1 : -2;
      }
    }
    marked << column;
  }
  return marked;
}

// A SOFA sheet worked by hand. PaO2 70 at FiO2 50 % is 140: 3 points with respiratory support,
// 2 without. Platelets 45: 3. Bilirubin 40 мкмоль/л: 2. Mean pressure 65 with noradrenaline
// 0.08: 3 (the pressure alone 1). Glasgow 3 + 4 + 5 = 12: 2. Creatinine 180: 2, urine 400
// ml/day: 3, renal 3. With support 3 + 3 + 2 + 3 + 2 + 3 = 16.
SofaRecord WorkedSofaSheet(bool support, bool renalMeasured) {
  SofaRecord record = StartSofaRecord();
  const auto set = [&record](SofaInput input, double value) {
    record.values[static_cast<std::size_t>(input)] = {FindingSource::Typed, value};
  };
  set(SofaInput::PaO2, 70);
  set(SofaInput::FiO2, 50);
  set(SofaInput::Platelets, 45);
  set(SofaInput::Bilirubin, 40);
  set(SofaInput::MeanArterialPressure, 65);
  set(SofaInput::Norepinephrine, 0.08);
  set(SofaInput::Creatinine, 180);
  set(SofaInput::UrineOutput, 400);
  if (!renalMeasured) {
    for (const SofaInput input : {SofaInput::Creatinine, SofaInput::UrineOutput}) {
      record.values[static_cast<std::size_t>(input)].source = FindingSource::NotMeasured;
    }
  }
  record.respiratorySupport = support;
  record.eyeOpening = 3;
  record.verbalResponse = 4;
  record.motorResponse = 5;
  return record;
}

const QRegularExpression kCyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

}  // namespace

class HelpTest : public triagon::testing::AppFixture {
  Q_OBJECT

  HelpWindow* help() const { return frame()->helpWindow(); }
  QTextBrowser* browser() const { return help()->browser(); }
  QList<QStringList> table(const QString& heading) const {
    const auto tables = Tables(browser());
    [&] { QVERIFY2(tables.contains(heading), qPrintable(heading)); }();
    return tables.value(heading);
  }
  QList<QStringList> sofaTable() const {
    return table(QStringLiteral("Система: показатель / баллы"));
  }
  // Whether the page shown holds the place `anchor`.
  bool holdsPlace(const QString& anchor) const {
    for (QTextBlock block = browser()->document()->begin(); block.isValid(); block = block.next()) {
      for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        if (fragment.fragment().charFormat().anchorNames().contains(anchor)) {
          return true;
        }
      }
    }
    return false;
  }
  // The paragraph of the page shown that starts with `start`.
  QString paragraph(const QString& start) const {
    for (QTextBlock block = browser()->document()->begin(); block.isValid(); block = block.next()) {
      if (block.text().startsWith(start)) {
        return block.text();
      }
    }
    return QString();
  }
  // Whether the heading `text` stands in the browser's view, at its top unless the page ends
  // first.
  bool headingInView(const QString& text) const {
    const QTextDocument* document = browser()->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
      if (block.text() == text) {
        const QRectF place = document->documentLayout()->blockBoundingRect(block).translated(
            0, -browser()->verticalScrollBar()->value());
        const QScrollBar* scroll = browser()->verticalScrollBar();
        return place.top() >= -1 && place.bottom() <= browser()->viewport()->height() &&
               (place.top() <= 20 || scroll->value() == scroll->maximum());
      }
    }
    return false;
  }

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() {
    QSettings().clear();
    triagon::testing::FailOnWarnings();
    QVERIFY(StartApp());
  }
  void cleanup() { StopApp(); }

  // Every APACHE III band as the help shows it: its edges the model's bounds in the unit the
  // form shows (creatinine in µmol/l), its points the model's.
  void apacheBands_data() {
    QTest::addColumn<int>("variable");
    for (const VariableId id : kAllVariables) {
      QTest::newRow(GetPhysiologyVariable(id).label.data()) << static_cast<int>(id);
    }
  }
  void apacheBands() {
    QFETCH(int, variable);
    const auto id = static_cast<VariableId>(variable);
    frame()->showHelp(QStringLiteral("apache"));
    const QString heading =
        QStringLiteral("%1, %2").arg(QString::fromUtf8(GetPhysiologyVariable(id).label),
                                     QString::fromStdString(ShownUnitName(id)));
    const QList<QStringList> rows = table(heading);
    const auto bands = detail::kBandTables[static_cast<std::size_t>(variable - 1)];
    const double factor = GetShownUnit(id).factor;
    QCOMPARE(rows.size(), static_cast<qsizetype>(bands.points.size()) + 1);
    for (std::size_t band = 0; band < bands.points.size(); ++band) {
      const QStringList& row = rows[static_cast<qsizetype>(band) + 1];
      QCOMPARE(row[1].toDouble(), static_cast<double>(bands.points[band]));
      QList<double> edges;
      if (band > 0) {
        edges << bands.bounds[band - 1] * factor;
      }
      if (band < bands.bounds.size()) {
        edges << bands.bounds[band] * factor;
      }
      const QList<double> shown = Numbers(row[0]);
      QCOMPARE(shown.size(), edges.size());
      for (qsizetype k = 0; k < edges.size(); ++k) {
        QVERIFY2(std::abs(shown[k] - edges[k]) < 1e-9 * std::max(1.0, edges[k]),
                 qPrintable(row[0]));
      }
    }
  }

  // Texts as a clinician reads them, in the unit shown. In conventional units a converted
  // edge is written to the digits of its unit, as the least number that scores in the band
  // from it (by hand: glucose 2.3, 3.13 and 19.4 mmol/l are 41.44, 56.40 and 349.55 mg/dl;
  // bilirubin 20, 50 and 80 µmol/l are 1.170, 2.924 and 4.678 mg/dl; urea 8 and 12 mmol/l are
  // 22.4 and 33.6 mg/dl of nitrogen); a unit the same in both systems reads the same.
  void apacheBandTexts_data() {
    QTest::addColumn<bool>("conventional");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::newRow("pulse, lowest") << false << "Пульс, уд./мин." << 0 << "менее 40";
    QTest::newRow("pulse, highest") << false << "Пульс, уд./мин." << 7 << "155 и более";
    QTest::newRow("creatinine in µmol/l")
        << false << "Креатинин, мкмоль/л" << 2 << "от 106.08 до < 150.28";
    QTest::newRow("glucose") << false << "Глюкоза, ммоль/л" << 1 << "от 2.3 до < 3.13";
    QTest::newRow("temperature, conventional") << true << "T тела, oC" << 6 << "от 37 до < 40";
    QTest::newRow("temperature, conventional, highest")
        << true << "T тела, oC" << 7 << "40 и более";
    QTest::newRow("glucose, conventional, lowest") << true << "Глюкоза, мг/дл" << 0 << "менее 42";
    QTest::newRow("glucose, conventional") << true << "Глюкоза, мг/дл" << 1 << "от 42 до < 57";
    QTest::newRow("glucose, conventional, highest")
        << true << "Глюкоза, мг/дл" << 4 << "350 и более";
    QTest::newRow("bilirubin, conventional, lowest")
        << true << "Билирубин, мг/дл" << 0 << "менее 1.2";
    QTest::newRow("bilirubin, conventional") << true << "Билирубин, мг/дл" << 3 << "от 3 до < 4.7";
    QTest::newRow("urea, conventional") << true << "АМК, мг/дл" << 1 << "от 23 до < 34";
    QTest::newRow("creatinine, conventional")
        << true << "Креатинин, мг/дл" << 1 << "от 0.4 до < 1.2";
  }
  void apacheBandTexts() {
    QFETCH(bool, conventional);
    QFETCH(QString, heading);
    QFETCH(int, row);
    QFETCH(QString, text);
    if (conventional) {
      frame()->commands().action(res::ID_VIEW_UNITS)->trigger();
    }
    frame()->showHelp(QStringLiteral("apache"));
    QCOMPARE(table(heading)[row + 1][0], text);
  }

  // In conventional units every edge the help names, typed as it stands, scores in the band it
  // opens: the lower number of a row in that row, the upper one in the row after it.
  void apacheBandsConventional_data() { apacheBands_data(); }
  void apacheBandsConventional() {
    QFETCH(int, variable);
    const auto id = static_cast<VariableId>(variable);
    frame()->commands().action(res::ID_VIEW_UNITS)->trigger();
    QCOMPARE(frame()->units(), UnitSystem::Conventional);
    frame()->showHelp(QStringLiteral("apache"));
    const QString heading = QStringLiteral("%1, %2").arg(
        QString::fromUtf8(ShownLabel(id, UnitSystem::Conventional)),
        QString::fromStdString(ShownUnitName(id, UnitSystem::Conventional)));
    const QList<QStringList> rows = table(heading);
    const std::size_t n = GetPhysiologyBands(id).bounds.size();
    QCOMPARE(rows.size(), static_cast<qsizetype>(n) + 2);
    for (std::size_t band = 0; band <= n; ++band) {
      const QString& text = rows[static_cast<qsizetype>(band) + 1][0];
      const QStringList numbers = NumberTexts(text);
      QCOMPARE(numbers.size(), band == 0 || band == n ? 1 : 2);
      const auto bandOf = [id](const QString& typed) {
        const TypedValue read = ReadTypedValue(id, typed.toStdString(), UnitSystem::Conventional);
        return read.problem == TypedValue::Problem::None ? GetPhysiologyBand(id, read.value)
                                                         : std::size_t{99};
      };
      if (band > 0) {
        QVERIFY2(bandOf(numbers.first()) == band, qPrintable(text));
      }
      if (band < n) {
        QVERIFY2(bandOf(numbers.last()) == band + 1, qPrintable(text));
      }
    }
  }

  // The MOD bands as published (Marshall et al. 1995), in the units shown, and their edges
  // where the model's points change.
  void modBands_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("bands");
    QTest::newRow("respiratory") << 0 << "PaO2/FiO2"
                                 << QStringList{"более 300", "226–300", "151–225", "76–150",
                                                "75 и менее"};
    QTest::newRow("renal") << 1 << "Креатинин, мкмоль/л"
                           << QStringList{"100 и менее", "101–200", "201–350", "351–500",
                                          "более 500"};
    QTest::newRow("hepatic") << 2 << "Билирубин, мкмоль/л"
                             << QStringList{"20 и менее", "21–60", "61–120", "121–240",
                                            "более 240"};
    QTest::newRow("cardiovascular")
        << 3 << "ЧСС x ЦВД / САД"
        << QStringList{"10.0 и менее", "10.1–15.0", "15.1–20.0", "20.1–30.0", "более 30.0"};
    QTest::newRow("haematological")
        << 4 << "Тромбоциты, тыс./мкл"
        << QStringList{"более 120", "81–120", "51–80", "21–50", "20 и менее"};
    QTest::newRow("neurological") << 5 << "Шкала комы Глазго"
                                  << QStringList{"15", "13–14", "10–12", "7–9", "3–6"};
  }
  void modBands() {
    QFETCH(int, system);
    QFETCH(QString, heading);
    QFETCH(QStringList, bands);
    frame()->showHelp(QStringLiteral("mod"));
    const QList<QStringList> rows = table(heading);
    QCOMPARE(rows.size(), bands.size() + 1);
    for (qsizetype points = 0; points < bands.size(); ++points) {
      QCOMPARE(rows[points + 1][0], bands[points]);
      QCOMPARE(rows[points + 1][1], QString::number(points));
      // Each number named, in the model's shown units (tenths for the heart-rate product),
      // scores the row's points.
      for (const double edge : Numbers(bands[points])) {
        const int shown = static_cast<int>(std::lround(system == 3 ? edge * 10 : edge));
        const bool open = bands[points].startsWith(QStringLiteral("более"));
        QCOMPARE(ModSystemPoints(static_cast<ModSystem>(system), open ? shown + 1 : shown),
                 static_cast<int>(points));
      }
    }
  }

  // The row of the current value is marked, and only it; a finding not measured marks none.
  // The page follows the patient while it is open, once the changes settle: a slider dragged
  // through many positions does not remake the page at each.
  void currentBandMarked() {
    frame()->showHelp(QStringLiteral("apache-1"));
    const QString pulse = QStringLiteral("Пульс, уд./мин.");
    QCOMPARE(MarkedRow(table(pulse)), 2);  // the start, 69.2: [60, 100)
    const int revision = browser()->document()->revision();
    for (int position = 60; position <= 80; ++position) {  // 142 at 80: [140, 155)
      form()->slider(VariableId::HeartRate)->setValue(position);
      QCoreApplication::processEvents();  // far quicker than the settling
    }
    QCOMPARE(browser()->document()->revision(), revision);
    QTRY_COMPARE(MarkedRow(table(pulse)), 6);
    QCOMPARE(MarkedRow(table(QStringLiteral("Итог от"))), 1);  // 13 points: from 10
    frame()->commands().action(res::ID_HELP_MOD)->trigger();
    QCOMPARE(help()->page(), help::Page::Mod);
    QCOMPARE(MarkedRow(table(QStringLiteral("Креатинин, мкмоль/л"))), 0);  // 80
    frame()->selectScale(ScaleIndexOf(res::ID_MOD));
    modForm()->slider(ModInput::Creatinine)->setValue(180);
    QTRY_COMPARE(MarkedRow(table(QStringLiteral("Креатинин, мкмоль/л"))), 1);
    QCOMPARE(MarkedRow(table(QStringLiteral("Итог"))), 1);  // 1 point
    modForm()->valueEditor(ModInput::Creatinine)->notMeasuredAsked();
    QTRY_COMPARE(MarkedRow(table(QStringLiteral("Креатинин, мкмоль/л"))), -1);
  }

  // Where this system's scoring differs from the publication, each line names both figures in
  // the unit shown and links to its finding's table. The figures are written here from the
  // publication and this system's tables, converted by hand: creatinine's 0.4 mg/dl is 35.36
  // µmol/l, urea's 8 mmol/l is 22.4 mg/dl of nitrogen, which the tables write "23".
  void publishedDifferences_data() {
    QTest::addColumn<bool>("conventional");
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QStringList>("figures");
    const auto row = [](bool conventional, const char* name, const char* anchor,
                        const QStringList& figures) {
      QTest::addRow("%s, %s", name, conventional ? "conventional" : "SI")
          << conventional << QString::fromLatin1(anchor) << figures;
    };
    for (const bool conventional : {false, true}) {
      row(conventional, "pulse", "apache-1", {"60 уд./мин.", "50"});
      row(conventional, "pressure", "apache-2", {"90 мм Hg", "100"});
      row(conventional, "temperature", "apache-3", {"от 37 до 40 oC", "0"});
      row(conventional, "respiration", "apache-4", {"от 6 до 12", "ИВЛ", "0 баллов", "8 баллов"});
      row(conventional, "oxygenation", "apache-5", {"FiO2 ≥ 0.5", "«не измерено»"});
      row(conventional, "sodium", "apache-12", {"160 ммоль/л", "155"});
      row(conventional, "neurological grid", "apache-neuro", {"не открывают глаза"});
    }
    row(false, "creatinine", "apache-9",
        {"35.36 / 106.08 / 150.28 мкмоль/л", "44 / 133 / 172 мкмоль/л", "410 мл/сут."});
    row(true, "creatinine", "apache-9",
        {"0.4 / 1.2 / 1.7 мг/дл", "0.5 / 1.5 / 1.95 мг/дл", "410 мл/сут."});
    row(false, "urea", "apache-11",
        {"8 / 12 / 16 / 20 ммоль/л", "6.1 / 7.1 / 14.3 / 28.6 ммоль/л"});
    row(true, "urea", "apache-11", {"АМК: ", "23 / 34 / 45 / 56 мг/дл", "17 / 20 / 40 / 80 мг/дл"});
    row(false, "protein", "apache-13",
        {"общий белок", "40 / 65 / 85 г/л", "альбумин", "≤ 19, 20–24, 25–44, ≥ 45 г/л",
         "11, 6, 0 и 4"});
    row(true, "protein", "apache-13",
        {"общий белок", "4 / 6.5 / 8.5 г/дл", "альбумин", "≤ 1.9, 2.0–2.4, 2.5–4.4, ≥ 4.5 г/дл",
         "11, 6, 0 и 4"});
    row(false, "bilirubin", "apache-14",
        {"20 / 30 / 50 / 80 мкмоль/л", "34.2 / 51.3 / 85.5 / 136.8 мкмоль/л"});
    row(true, "bilirubin", "apache-14", {"1.2 / 1.8 / 3 / 4.7 мг/дл", "2 / 3 / 5 / 8 мг/дл"});
    row(false, "glucose 9 and 8", "apache-15",
        {"нижних полос — 2.3 ммоль/л (в публикации — 2.22 ммоль/л)", "9 баллов", "— 8"});
    row(true, "glucose 9 and 8", "apache-15",
        {"нижних полос — 42 мг/дл (в публикации — 40 мг/дл)", "9 баллов", "— 8"});
    row(false, "glucose edge of 0", "apache-15", {"3.13 ммоль/л", "3.33 ммоль/л"});
    row(true, "glucose edge of 0", "apache-15", {"57 мг/дл", "60 мг/дл"});
  }
  void publishedDifferences() {
    QFETCH(bool, conventional);
    QFETCH(QString, anchor);
    QFETCH(QStringList, figures);
    if (conventional) {
      frame()->commands().action(res::ID_VIEW_UNITS)->trigger();
    }
    frame()->showHelp(QStringLiteral("apache-differences"));
    // The lines of the list, each with the place its link leads to.
    QStringList lines;
    for (QTextBlock block = browser()->document()->begin(); block.isValid(); block = block.next()) {
      for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        if (fragment.fragment().charFormat().anchorHref() == QLatin1Char('#') + anchor) {
          lines << block.text();
          break;
        }
      }
    }
    const auto namesAll = [&](const QString& line) {
      return std::all_of(figures.begin(), figures.end(),
                         [&](const QString& figure) { return line.contains(figure); });
    };
    QVERIFY2(std::any_of(lines.begin(), lines.end(), namesAll),
             qPrintable(lines.join(QLatin1Char('\n'))));
    // The heading says which table is scored.
    QVERIFY(browser()->toPlainText().contains(
        QStringLiteral("Triagon считает баллы по собственной таблице этой программы")));
  }

  // F1 on a finding opens the help at its place; the window is one, made when first asked.
  void f1OnAFinding_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("place");
    QTest::newRow("sodium slider") << 0 << res::kSliderIds[11] << "Na";
    QTest::newRow("bilirubin value") << 0 << res::kValueIds[13] << "Билирубин";
    QTest::newRow("age") << 0 << res::IDC_AGE << "Возраст";
    QTest::newRow("MOD platelets") << 1 << res::kModSliderIds[7] << "Гематологическая";
    QTest::newRow("MOD motor response") << 1 << res::kGlasgowListIds[2] << "Неврологическая";
    QTest::newRow("SOFA platelets") << 2 << res::kSofaSliderIds[2] << "Свёртывающая";
    QTest::newRow("SOFA support") << 2 << res::IDC_SOFA_SUPPORT << "Дыхательная";
  }
  void f1OnAFinding() {
    QFETCH(int, scale);
    QFETCH(int, control);
    QFETCH(QString, place);
    QVERIFY(help() == nullptr);  // not made at start
    frame()->selectScale(scale);
    QWidget* widget =
        qobject_cast<platform::FormView*>(frame()->scaleForm(scale))->form()->control(control);
    widget->setFocus();
    QVERIFY(triagon::testing::WaitForActivation(frame()));
    QTest::keyClick(widget, Qt::Key_F1);
    QVERIFY(help() != nullptr && help()->isVisible());
    const help::Page pages[] = {help::Page::Apache, help::Page::Mod, help::Page::Sofa};
    QCOMPARE(help()->page(), pages[scale]);
    QTRY_VERIFY2(headingInView(place), qPrintable(place));
    // The same window again, from the menu, at the page's start.
    HelpWindow* first = help();
    frame()->commands().action(res::ID_HELP_APACHE)->trigger();
    QCOMPARE(help(), first);
    QCOMPARE(help()->page(), help::Page::Apache);
    QTRY_VERIFY(headingInView(QStringLiteral("Шкала APACHE III")));
  }

  // Links move between the pages and within them; nothing is opened outside.
  void links() {
    frame()->showHelp(QStringLiteral("apache"));
    QVERIFY(!browser()->openLinks() && !browser()->openExternalLinks());
    emit browser()->anchorClicked(QUrl(QStringLiteral("#mod")));
    QCOMPARE(help()->page(), help::Page::Mod);
    emit browser()->anchorClicked(QUrl(QStringLiteral("#apache-9")));
    QCOMPARE(help()->page(), help::Page::Apache);
    QTRY_VERIFY(headingInView(QStringLiteral("Креатинин")));
    emit browser()->anchorClicked(QUrl(QStringLiteral("#sofa")));
    QCOMPARE(help()->page(), help::Page::Sofa);
    emit browser()->anchorClicked(QUrl(QStringLiteral("#sofa-system-5")));
    QTRY_VERIFY(headingInView(QStringLiteral("Почечная")));
    emit browser()->anchorClicked(QUrl(QStringLiteral("#mod")));
    QCOMPARE(help()->page(), help::Page::Mod);
    // Keyboard: Tab reaches the links.
    QVERIFY(browser()->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
  }

  // Each finding's note on its label and controls, in one line, with its unit and which value
  // to take; it is the status bar's prompt while the finding holds the focus.
  void guidance_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("rule");
    for (int i = 0; i < kVariableCount; ++i) {
      const auto id = static_cast<VariableId>(i + 1);
      const QString start =
          QStringLiteral("%1 — ").arg(QString::fromUtf8(GetPhysiologyVariable(id).label));
      const QString unit = QString::fromStdString(ShownUnitName(id));
      QTest::addRow("%s slider", GetPhysiologyVariable(id).label.data())
          << 0 << res::kSliderIds[i] << start << unit;
      QTest::addRow("%s value", GetPhysiologyVariable(id).label.data())
          << 0 << res::kValueIds[i] << start << "худшее значение за первые 24 ч";
    }
    // The points of PaO2 and A-aDO2 are added: each says which one to enter.
    for (const int i : {VariableIndex(VariableId::PaO2), VariableIndex(VariableId::AaPO2)}) {
      QTest::addRow("%s, which to enter", GetPhysiologyVariable(kAllVariables[i]).label.data())
          << 0 << res::kValueIds[i]
          << QString::fromUtf8(GetPhysiologyVariable(kAllVariables[i]).label)
          << "у интубированного больного при FiO2 ≥ 0.5 вводят AaPO2, у остальных — PaO2, а "
             "другой из двух отмечают «не измерено»";
    }
    QTest::newRow("acid-base") << 0 << res::IDC_ACIDBASE << "КЩР — "
                               << "первые 24 ч";
    QTest::newRow("neuro") << 0 << res::IDC_NEURO << "Неврология — "
                           << "если её нет — статус считают нормальным";
    QTest::newRow("age") << 0 << res::IDC_AGE << "Возраст — "
                         << "полных лет";
    QTest::newRow("chronic") << 0 << res::IDC_CHRONIC << "Хрон. патология — "
                             << "одно состояние";
    QTest::newRow("diagnosis") << 0 << res::IDC_DIAGNOSIS << "Диагноз — "
                               << "вес";
    for (int i = 0; i < kModInputCount; ++i) {
      const ModInputScale& scale = kModInputScales[static_cast<std::size_t>(i)];
      const QString start = QStringLiteral("%1 — ").arg(QString::fromUtf8(scale.label));
      QTest::addRow("MOD %s slider", scale.label.data())
          << 1 << res::kModSliderIds[i] << start << QString::fromUtf8(scale.unit);
      QTest::addRow("MOD %s value", scale.label.data())
          << 1 << res::kModValueIds[i] << start << "первое значение за сутки";
    }
    for (int k = 0; k < kGlasgowComponentCount; ++k) {
      QTest::addRow("MOD Glasgow %d", k)
          << 1 << res::kGlasgowListIds[k]
          << QStringLiteral("%1 — ").arg(QString::fromUtf8(kGlasgowComponents[k].label))
          << "под седацией или миорелаксацией функцию считают нормальной (сумма 15), если нет "
             "признаков собственного нарушения сознания";
    }
  }
  void guidance() {
    QFETCH(int, scale);
    QFETCH(int, control);
    QFETCH(QString, start);
    QFETCH(QString, rule);
    frame()->selectScale(scale);
    platform::TemplateForm* template_ = scale == 0 ? form()->form() : modForm()->form();
    QWidget* widget = template_->control(control);
    const QString note = widget->toolTip();
    QVERIFY2(note.startsWith(start), qPrintable(note));
    QVERIFY2(note.contains(rule), qPrintable(note));
    QVERIFY(!note.contains(QLatin1Char('\n')));
    QCOMPARE(widget->statusTip(), note);
    if (QLabel* label = template_->labelBefore(control)) {
      QCOMPARE(label->toolTip(), note);
      QCOMPARE(label->statusTip(), note);
    }
    // The prompt while the pointer rests on it, and while it holds the focus.
    QStatusTipEvent hover(widget->statusTip());
    QApplication::sendEvent(widget, &hover);
    QCOMPARE(frame()->statusBar()->currentMessage(), note);
    QStatusTipEvent leave{QString()};
    QApplication::sendEvent(widget, &leave);
    QVERIFY(triagon::testing::WaitForActivation(frame()));
    widget->setFocus();
    auto* idle = frame()->statusBar()->findChild<QLabel*>(QStringLiteral("idleMessage"));
    QTRY_COMPARE(idle->text(), note);
  }

  // The SOFA table as published (Vincent et al. 1996), every band by its least and greatest
  // value as the form writes it. In conventional units bilirubin and creatinine are the same
  // мкмоль/л bounds converted, each end written as the form writes that value, by hand:
  // bilirubin (1 mg/dl = 17.1 мкмоль/л, one decimal) 19 = 1.111 "1.1", 20 = 1.170 "1.2", 32 =
  // 1.871 "1.9", 33 = 1.930, whose "1.9" would read back as 32, "1.93", 101 = 5.906 "5.9", 102 =
  // 5.965 "6.0", 204 = 11.930 "11.9", 205 = 11.988 "12.0"; creatinine (88.4, two decimals) 109 =
  // 1.233, 110 = 1.244, 170 = 1.923, 171 = 1.934, 299 = 3.382, 300 = 3.394, 440 = 4.977, 441 =
  // 4.989. The publication's own mg/dl figures for creatinine (1.2 / 2.0 / 3.5 / 5.0) are not
  // its мкмоль/л bounds; the page names them beside the rule.
  void sofaBands_data() {
    QTest::addColumn<bool>("conventional");
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QStringList>("bands");
    for (const bool conventional : {false, true}) {
      const char* units = conventional ? "conventional" : "SI";
      QTest::addRow("respiratory, %s", units)
          << conventional << 0
          << "Дыхательная: PaO2/FiO2, мм рт. ст.; 3 и 4 балла — только при респираторной поддержке"
          << QStringList{"400 и более", "300–399",
                         "200–299; без респираторной поддержки — 299 и менее", "100–199",
                         "99 и менее"};
      QTest::addRow("coagulation, %s", units)
          << conventional << 1 << "Свёртывающая: Тромбоциты, тыс./мкл"
          << QStringList{"150 и более", "100–149", "50–99", "20–49", "19 и менее"};
      QTest::addRow("cardiovascular, %s", units)
          << conventional << 3
          << "Сердечно-сосудистая: САД, мм рт. ст.; Дофамин, Добутамин, Адреналин, Норадреналин, "
             "мкг/кг/мин"
          << QStringList{"САД 70 и более", "САД 69 и менее",
                         "Дофамин 0.01–5.00 или Добутамин 0.01 и более",
                         "Дофамин 5.01–15.00 или Адреналин 0.01–0.10 или Норадреналин 0.01–0.10",
                         "Дофамин 15.01 и более или Адреналин 0.11 и более или Норадреналин "
                         "0.11 и более"};
      QTest::addRow("central nervous, %s", units)
          << conventional << 4 << "ЦНС: Шкала комы Глазго"
          << QStringList{"15", "13–14", "10–12", "6–9", "3–5"};
    }
    QTest::newRow("liver, SI") << false << 2 << "Печёночная: Билирубин, мкмоль/л"
                               << QStringList{"19 и менее", "20–32", "33–101", "102–204",
                                              "205 и более"};
    QTest::newRow("liver, conventional")
        << true << 2 << "Печёночная: Билирубин, мг/дл"
        << QStringList{"1.1 и менее", "1.2–1.9", "1.93–5.9", "6.0–11.9", "12.0 и более"};
    QTest::newRow("renal, SI") << false << 5 << "Почечная: Креатинин, мкмоль/л; Диурез, мл/сут."
                               << QStringList{"Креатинин 109 и менее и Диурез 500 и более",
                                              "Креатинин 110–170", "Креатинин 171–299",
                                              "Креатинин 300–440 или Диурез 200–499",
                                              "Креатинин 441 и более или Диурез 199 и менее"};
    QTest::newRow("renal, conventional")
        << true << 5 << "Почечная: Креатинин, мг/дл; Диурез, мл/сут."
        << QStringList{"Креатинин 1.23 и менее и Диурез 500 и более", "Креатинин 1.24–1.92",
                       "Креатинин 1.93–3.38", "Креатинин 3.39–4.98 или Диурез 200–499",
                       "Креатинин 4.99 и более или Диурез 199 и менее"};
  }
  void sofaBands() {
    QFETCH(bool, conventional);
    QFETCH(int, system);
    QFETCH(QString, measure);
    QFETCH(QStringList, bands);
    if (conventional) {
      frame()->commands().action(res::ID_VIEW_UNITS)->trigger();
    }
    frame()->showHelp(QStringLiteral("sofa"));
    QCOMPARE(help()->page(), help::Page::Sofa);
    const QList<QStringList> rows = sofaTable();
    QCOMPARE(rows.size(), 7);
    QCOMPARE(rows[0], (QStringList{"Система: показатель / баллы", "0", "1", "2", "3", "4"}));
    // The start sheet's marks aside.
    QStringList row = rows[system + 1];
    row.replaceInStrings(QStringLiteral(" ◀ текущее"), QString());
    QCOMPARE(row, QStringList{measure} + bands);
    // Where the units convert, the page names the publication's own mg/dl figures too.
    QVERIFY(browser()->toPlainText().contains(
        QStringLiteral("билирубин 1.2 / 2.0 / 6.0 / 12.0 мг/дл, креатинин 1.2 / 2.0 / 3.5 / 5.0 "
                       "мг/дл")));
  }

  // The hand-worked sheet: each system's cell marked where its points come from, none for a
  // system not measured, the total summed, and the ratio's 3 points held to 2 without
  // respiratory support.
  void sofaWorkedSheet_data() {
    QTest::addColumn<bool>("support");
    QTest::addColumn<bool>("renalMeasured");
    QTest::addColumn<QList<int>>("marked");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("respiratory");
    QTest::newRow("with support")
        << true << true << QList<int>{3, 3, 2, 3, 2, 3}
        << "Итог — сумма баллов шести систем: Дыхательная 3 + Свёртывающая 3 + Печёночная 2 + "
           "Сердечно-сосудистая 3 + ЦНС 2 + Почечная 3 = 16."
        << "Сейчас: PaO2: 70 мм рт. ст.; FiO2: 50 %; PaO2/FiO2: 140, баллов: 3; респираторная "
           "поддержка: Да. Баллы системы: 3.";
    QTest::newRow("without support, renal not measured")
        << false << false << QList<int>{2, 3, 2, 3, 2, -1}
        << "Итог — сумма баллов шести систем: Дыхательная 2 + Свёртывающая 3 + Печёночная 2 + "
           "Сердечно-сосудистая 3 + ЦНС 2 + Почечная 0 = 12."
        // Without support a ratio of 140 gives 2, as the system does: the line does not
        // contradict the system's points.
        << "Сейчас: PaO2: 70 мм рт. ст.; FiO2: 50 %; PaO2/FiO2: 140, баллов: 2; респираторная "
           "поддержка: Нет. Баллы системы: 2.";
  }
  void sofaWorkedSheet() {
    QFETCH(bool, support);
    QFETCH(bool, renalMeasured);
    QFETCH(QList<int>, marked);
    QFETCH(QString, total);
    QFETCH(QString, respiratory);
    PatientRecord patient = StartPatientRecord();
    patient.sofa = WorkedSofaSheet(support, renalMeasured);
    frame()->showPatient(patient);
    frame()->showHelp(QStringLiteral("sofa"));
    QCOMPARE(MarkedCells(sofaTable()), marked);
    QCOMPARE(paragraph(QStringLiteral("Итог — ")), total);
    QCOMPARE(paragraph(QStringLiteral("Сейчас: PaO2:")), respiratory);
    // The cardiovascular and renal systems take the highest of their findings.
    QCOMPARE(paragraph(QStringLiteral("Сейчас: САД:")),
             QStringLiteral("Сейчас: САД: 65 мм рт. ст., баллов: 1; Дофамин: 0.00 мкг/кг/мин, "
                            "баллов: 0; Добутамин: 0.00 мкг/кг/мин, баллов: 0; Адреналин: 0.00 "
                            "мкг/кг/мин, баллов: 0; Норадреналин: 0.08 мкг/кг/мин, баллов: 3. "
                            "Баллы системы: 3."));
    QCOMPARE(paragraph(QStringLiteral("Сейчас: Креатинин:")),
             renalMeasured ? QStringLiteral("Сейчас: Креатинин: 180 мкмоль/л, баллов: 2; Диурез: "
                                            "400 мл/сут., баллов: 3. Баллы системы: 3.")
                           : QStringLiteral("Сейчас: Креатинин: не измерено; Диурез: не "
                                            "измерено. Баллы системы: 0."));
    QCOMPARE(browser()->toPlainText().contains(QStringLiteral("Сейчас не оценена")),
             !renalMeasured);
  }

  // Every SOFA finding's note leads to its system's section of the page: F1 opens the help at
  // the place the note names.
  void sofaNotesLeadToTheirPlace_data() {
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("system");
    const char* const systems[kSofaInputCount] = {"Дыхательная",
                                                  "Дыхательная",
                                                  "Свёртывающая",
                                                  "Печёночная",
                                                  "Сердечно-сосудистая",
                                                  "Сердечно-сосудистая",
                                                  "Сердечно-сосудистая",
                                                  "Сердечно-сосудистая",
                                                  "Сердечно-сосудистая",
                                                  "Почечная",
                                                  "Почечная"};
    for (int i = 0; i < kSofaInputCount; ++i) {
      const char* label = kSofaInputScales[static_cast<std::size_t>(i)].label.data();
      QTest::addRow("%s slider", label) << res::kSofaSliderIds[i] << systems[i];
      QTest::addRow("%s value", label) << res::kSofaValueIds[i] << systems[i];
    }
    QTest::newRow("support") << res::IDC_SOFA_SUPPORT << "Дыхательная";
    QTest::newRow("ratio") << res::IDC_PF_RATIO << "Дыхательная";
    for (int k = 0; k < kGlasgowComponentCount; ++k) {
      QTest::addRow("Glasgow %d", k) << res::kGlasgowListIds[k] << "ЦНС";
    }
    QTest::newRow("Glasgow total") << res::IDC_GLASGOW << "ЦНС";
  }
  void sofaNotesLeadToTheirPlace() {
    QFETCH(int, control);
    QFETCH(QString, system);
    SofaForm sofa;
    const QString anchor = platform::HelpAnchorOf(sofa.form()->control(control));
    QVERIFY2(anchor.startsWith(QStringLiteral("sofa-")), qPrintable(anchor));
    frame()->showHelp(anchor);
    QCOMPARE(help()->page(), help::Page::Sofa);
    QVERIFY2(holdsPlace(anchor), qPrintable(anchor));
    QTRY_VERIFY2(headingInView(system), qPrintable(anchor));
  }

  // In English the SOFA page, in either system of units, keeps no Russian word.
  void sofaInEnglish() {
    StopApp();
    QVERIFY(StartApp(Language::English));
    PatientRecord patient = StartPatientRecord();
    patient.sofa = WorkedSofaSheet(true, false);
    frame()->showPatient(patient);
    for (const bool conventional : {false, true}) {
      if (conventional) {
        frame()->commands().action(res::ID_VIEW_UNITS)->trigger();
      }
      frame()->showHelp(QStringLiteral("sofa"));
      QStringList found;
      for (const QString& line : browser()->toPlainText().split(QLatin1Char('\n'))) {
        if (line.contains(kCyrillic)) {
          found << line;
        }
      }
      QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
  }

  // The window keeps its own size between runs.
  void geometryKept() {
    frame()->showHelp(QStringLiteral("apache"));
    help()->resize(500, 400);
    help()->close();
    StopApp();
    QVERIFY(StartApp());
    frame()->showHelp(QStringLiteral("mod"));
    QCOMPARE(help()->size(), QSize(500, 400));
  }
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
