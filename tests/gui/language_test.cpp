// The switch between Russian and English with inputs set: every input and the total stay, no
// visible text of the frame, its forms, menus, grids, outcome table, About box, save dialog,
// patients window, report or help page is left in Cyrillic, and the switch back gives the Russian
// texts again; the choice is remembered from one start to the next.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStyle>
#include <QTest>
#include <QTextBrowser>

#include "forms/acid_base_dialog.h"
#include "forms/apache_form.h"
#include "forms/mod_form.h"
#include "forms/neuro_dialog.h"
#include "platform/qt_text.h"
#include "platform/template_form.h"
#include "platform/track_bar.h"
#include "report/patient_report.h"
#include "res/resource.h"
#include "res/texts.h"
#include "shell/about_dialog.h"
#include "shell/help_window.h"
#include "shell/interpretation_dialog.h"
#include "shell/main_window.h"
#include "shell/patients_window.h"
#include "shell/save_assessment_dialog.h"
#include "shell/store_link.h"
#include "store/assessment_store.h"
#include "store/database_target.h"
#include "tests/gui/app_fixture.h"
#include "tests/gui/gui_test_support.h"

using namespace triagon;

namespace {

const QRegularExpression kCyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

// The texts of `widget` and of every widget inside it that a user reads or hears, each named by
// where it stands, that hold a Cyrillic letter.
QStringList CyrillicTexts(const QWidget* root) {
  QStringList found;
  const auto check = [&found](const QObject* owner, const QString& what, const QString& text) {
    // The language command reads the same in both languages.
    if (text.contains(kCyrillic) &&
        QString(text).remove(QLatin1Char('&')) != QStringLiteral("Язык / Language")) {
      found << QStringLiteral("%1 %2 %3: %4")
                   .arg(QString::fromLatin1(owner->metaObject()->className()), owner->objectName(),
                        what, text);
    }
  };
  QList<const QWidget*> widgets{root};
  for (const QWidget* child : root->findChildren<QWidget*>()) {
    widgets << child;
  }
  for (const QWidget* w : std::as_const(widgets)) {
    check(w, QStringLiteral("title"), w->windowTitle());
    check(w, QStringLiteral("tooltip"), w->toolTip());
    check(w, QStringLiteral("status tip"), w->statusTip());
    check(w, QStringLiteral("name"), w->accessibleName());
    check(w, QStringLiteral("description"), w->accessibleDescription());
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
      check(w, QStringLiteral("text"), label->text());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
      check(w, QStringLiteral("text"), button->text());
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
      check(w, QStringLiteral("text"), edit->text());
    } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
      for (int i = 0; i < combo->count(); ++i) {
        check(w, QStringLiteral("entry"), combo->itemText(i));
      }
    } else if (const auto* list = qobject_cast<const QListWidget*>(w)) {
      for (int i = 0; i < list->count(); ++i) {
        check(w, QStringLiteral("entry"), list->item(i)->text());
      }
    } else if (const auto* menu = qobject_cast<const QMenu*>(w)) {
      check(w, QStringLiteral("menu"), menu->title());
    } else if (const auto* view = qobject_cast<const QAbstractItemView*>(w);
               view != nullptr && view->model() != nullptr) {
      for (int c = 0; c < view->model()->columnCount(); ++c) {
        check(w, QStringLiteral("heading"),
              view->model()->headerData(c, Qt::Horizontal).toString());
      }
    }
    for (const QAction* action : w->actions()) {
      check(action, QStringLiteral("action"), action->text());
      check(action, QStringLiteral("action tooltip"), action->toolTip());
      check(action, QStringLiteral("action status tip"), action->statusTip());
    }
  }
  return found;
}

// The texts of the template controls inside `root` that their control does not show whole:
// a label's text wrapped to its width runs beyond its box, a button's or radio button's text is
// wider than the button.
QStringList CutTexts(const QWidget* root) {
  QStringList cut;
  for (const platform::TemplateForm* form : root->findChildren<platform::TemplateForm*>()) {
    for (const QObject* child : form->children()) {
      if (const auto* label = qobject_cast<const QLabel*>(child)) {
        if (label->text().isEmpty() || label->textFormat() != Qt::PlainText) {
          continue;
        }
        const QRect box = label->contentsRect();
        const QRect needed = label->fontMetrics().boundingRect(
            QRect(0, 0, box.width(), 10000),
            Qt::TextWordWrap | static_cast<int>(label->alignment()), label->text());
        if (needed.width() > box.width() || needed.height() > box.height()) {
          cut << QStringLiteral("label \"%1\": %2x%3 in %4x%5")
                     .arg(label->text())
                     .arg(needed.width())
                     .arg(needed.height())
                     .arg(box.width())
                     .arg(box.height());
        }
      } else if (const auto* button = qobject_cast<const QAbstractButton*>(child)) {
        if (button->text().isEmpty()) {
          continue;
        }
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        const int margin =
            qobject_cast<const QRadioButton*>(button) != nullptr
                ? button->sizeHint().width() - button->fontMetrics().horizontalAdvance(text)
                : 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        const int needed = button->fontMetrics().horizontalAdvance(text) + margin;
        if (needed > button->width()) {
          cut << QStringLiteral("button \"%1\": %2 in %3")
                     .arg(button->text())
                     .arg(needed)
                     .arg(button->width());
        }
      }
    }
  }
  return cut;
}

}  // namespace

class LanguageTest : public triagon::testing::AppFixture {
  Q_OBJECT

  QAction* languageCommand() const { return frame()->commands().action(res::ID_VIEW_LANGUAGE); }
  QString report() const { return ReportText(frame()->buildReport()); }
  // What the inputs and totals show, in any language: the sliders, the chosen entries and the
  // totals.
  QList<int> inputs() const {
    QList<int> values;
    for (const platform::TrackBar* bar : form()->ui().sliders) {
      values << bar->value();
    }
    values << form()->ui().age->currentIndex() << form()->ui().chronic->currentIndex()
           << form()->ui().diagnosis->currentRow()
           << modForm()->slider(ModInput::Creatinine)->value();
    return values;
  }

 private slots:
  void init() { QVERIFY(StartActiveAppAfresh()); }
  void cleanup() { StopApp(); }

  void switchWithInputsSet() {
    // The report is compared across the switches: made at one time, not at a passing minute.
    frame()->setClock([] { return QDateTime(QDate(2026, 12, 16), QTime(8, 5)); });
    form()->slider(VariableId::HeartRate)->setValue(90);
    form()->ui().age->setCurrentIndex(3);
    form()->ui().chronic->setCurrentIndex(2);
    form()->ui().diagnosis->setCurrentRow(1);
    form()->acidBaseDialog().setChosen(5);
    frame()->selectScale(ScaleIndexOf(res::ID_MOD));
    modForm()->slider(ModInput::Creatinine)->setValue(300);
    frame()->selectScale(ScaleIndexOf(res::ID_APACHE3));
    frame()->showHelp(QString());

    const QList<int> before = inputs();
    const QString total = this->total();
    const QString russianTitle = frame()->menuBar()->actions().constFirst()->text();
    const QString russianPulse = form()->ui().values[0]->text();
    const QString russianReport = report();
    QVERIFY(russianTitle.contains(kCyrillic));

    languageCommand()->trigger();
    QCOMPARE(app().language(), Language::English);
    QCOMPARE(inputs(), before);
    QCOMPARE(this->total(), total);
    // English names the scale as the publication spells it; the total says what it is made of.
    QCOMPARE(frame()->resultBar()->caption(), QStringLiteral("APACHE III:"));
    const QString explained = frame()->resultBar()->scoreField()->toolTip();
    QVERIFY2(explained.startsWith(QStringLiteral("points sum ")) &&
                 explained.endsWith(QStringLiteral(" × diagnosis weight 120 % = ") + total),
             qPrintable(explained));

    QStringList found = CyrillicTexts(frame());
    AboutDialog about(frame());
    found << CyrillicTexts(&about);
    found << CyrillicTexts(&form()->acidBaseDialog()) << CyrillicTexts(&form()->neuroDialog());
    SaveAssessmentDialog save({}, QString(), QDateTime(QDate(2026, 12, 1), QTime(8, 30)), frame());
    found << CyrillicTexts(&save);
    StoreLink store;
    DatabaseTarget target;
    target.file = storeFile();
    store.setTarget(target);
    QVERIFY(store
                .call<StoreError>(frame(), StoreError::Action::Open,
                                  [target](AssessmentStore& s) { return s.open(target); })
                .ok());
    PatientsWindow patients(store, frame());
    found << CyrillicTexts(&patients);
    for (const QString& text :
         QStringList{frame()->resultBar()->tableTitle()} + frame()->resultBar()->tableLines() +
             QStringList{report(), frame()->helpWindow()->browser()->toPlainText()}) {
      for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.contains(kCyrillic)) {
          found << line;
        }
      }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));

    languageCommand()->trigger();
    QCOMPARE(app().language(), Language::Russian);
    QCOMPARE(inputs(), before);
    QCOMPARE(this->total(), total);
    QCOMPARE(frame()->menuBar()->actions().constFirst()->text(), russianTitle);
    QCOMPARE(form()->ui().values[0]->text(), russianPulse);
    QCOMPARE(report(), russianReport);
  }

  // A heading the two diagnosis lists share in Russian names a disease group without an
  // operation and a kind of surgery after one, in the list and in the report.
  void sharedHeadingsNamedByGroup() {
    languageCommand()->trigger();
    QCOMPARE(app().language(), Language::English);
    const struct {
      bool operated;
      int row;
      const char* text;
    } headings[] = {{false, 10, "RESPIRATORY DISEASES"},
                    {false, 22, "GASTROINTESTINAL DISEASES"},
                    {true, 8, "RESPIRATORY SURGERY"},
                    {true, 13, "GASTROINTESTINAL SURGERY"}};
    for (const auto& [operated, row, text] : headings) {
      (operated ? form()->ui().operated : form()->ui().nonOperated)->click();
      form()->ui().diagnosis->setCurrentRow(row);
      QCOMPARE(form()->ui().diagnosis->item(row)->text(), QString::fromLatin1(text));
      const QString line =
          QStringLiteral("\n%1: %2 (")
              .arg(platform::Translated("Texts", res::kReportDiagnosis), QString::fromLatin1(text));
      QVERIFY2(report().contains(line), qPrintable(report()));
    }
  }

  // Every English text of a form, grid, outcome table or About box stands whole in its control,
  // on the screen the test runs on (the suite runs it on several sizes and scales).
  void englishTextsFit() {
    frame()->selectScale(ScaleIndexOf(res::ID_MOD));
    frame()->selectScale(ScaleIndexOf(res::ID_APACHE3));
    languageCommand()->trigger();
    QStringList cut = CutTexts(frame());
    AboutDialog about(frame());
    InterpretationDialog table(frame()->resultBar()->tableTitle(),
                               frame()->resultBar()->tableLines(), -1, frame());
    for (const QWidget* window : std::initializer_list<const QWidget*>{
             &about, &table, &form()->acidBaseDialog(), &form()->neuroDialog()}) {
      cut << CutTexts(window);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    form()->ui().nonOperated->setText(QStringLiteral("A text far too long for its radio button"));
    QCOMPARE(CutTexts(frame()).size(), 1);
  }

  // The system's locale chooses Russian only where it is Russian; --lang and the setting name a
  // language by its two letters, whatever the case, and nothing else.
  void languageNames() {
    const struct {
      const char* locale;
      Language language;
    } locales[] = {{"ru_RU", Language::Russian}, {"ru_UA", Language::Russian},
                   {"en_US", Language::English}, {"uk_UA", Language::English},
                   {"de_DE", Language::English}, {"C", Language::English}};
    for (const auto& l : locales) {
      QCOMPARE(LanguageOfLocale(QLocale(QString::fromLatin1(l.locale))), l.language);
    }
    const struct {
      const char* code;
      std::optional<Language> language;
    } codes[] = {{"ru", Language::Russian}, {"RU", Language::Russian}, {"en", Language::English},
                 {"En", Language::English}, {"de", std::nullopt},      {"", std::nullopt},
                 {"rus", std::nullopt},     {"en_US", std::nullopt}};
    for (const auto& c : codes) {
      QCOMPARE(ParseLanguage(QString::fromLatin1(c.code)), c.language);
    }
  }

  // The language chosen is the one the next start shows; --lang goes before it.
  void remembered() {
    languageCommand()->trigger();
    StopApp();
    QVERIFY(StartApp());
    QCOMPARE(app().language(), Language::English);
    QCOMPARE(frame()->menuBar()->actions().constFirst()->text(), QStringLiteral("&File"));
    StopApp();
    QVERIFY(StartApp(Language::Russian));
    QCOMPARE(app().language(), Language::Russian);
    QCOMPARE(frame()->menuBar()->actions().constFirst()->text(), QStringLiteral("&Файл"));
    QSettings().clear();
  }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
