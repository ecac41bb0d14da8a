#include "shell/patients_window.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLibrary>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "model/number_text.h"
#include "platform/qt_text.h"
#include "platform/template_dialog.h"
#include "plot/course_plot.h"
#include "res/texts.h"
#include "shell/message_boxes.h"
#include "shell/scales.h"
#include "shell/store_link.h"
#include "shell/store_messages.h"
#include "store/assessment_store.h"

namespace triagon {
namespace {

QString Text(std::string_view text) {
  return platform::Translated("Texts", text);
}

// In local time: the list's times come in UTC.
QString TimeText(const QDateTime& time) {
  return time.toLocalTime().toString(Text(res::kReportTimeFormat));
}

// A total as the result bar shows it.
QString TotalText(double total) {
  return QString::fromStdString(FormatScore(static_cast<float>(total)));
}

// A cell: its text, and where it says more than its text (a mark's meaning), its tooltip; a
// marked cell stands in bold.
struct Cell {
  QString text;
  QString tip = {};
  bool marked = false;
};

// A column of a table: its heading, the widest text it holds, and the cell of a row in it (the
// rows given, for a change from another day). A column with a widest text holds numbers or
// times and stands right; the one without, the patient's label, stands left and takes the
// width left over.
template <class Row>
struct Column {
  std::string_view heading;
  const char* widest;
  std::function<Cell(const QList<Row>& rows, qsizetype row)> cell;
  std::string_view tip = {};  // what the column holds, where its heading does not say
};

// A column whose cell is made of its own row alone.
template <class Row>
Column<Row> PlainColumn(std::string_view heading, const char* widest,
                        std::function<QString(const Row& row)> text, std::string_view tip = {}) {
  return {heading, widest,
          [text = std::move(text)](const QList<Row>& rows, qsizetype row) {
            return Cell{text(rows[row])};
          },
          tip};
}

// A scale's points sum, "—" where the record could not be scored or the day was kept without
// the scale (saved before the program kept it), and its total, "—" where it was not kept.
QString PointsText(const ScaleTotal& total) {
  return total.points == kPointsUnknown || !total.kept ? Text(res::kNoModChange)
                                                       : QString::number(total.points);
}

QString KeptTotalText(const ScaleTotal& total) {
  return total.kept ? TotalText(total.total) : Text(res::kNoModChange);
}

// The columns every scale has in both lists: its points sum where it has one, and its total.
template <class Row>
void AddScaleColumns(std::vector<Column<Row>>& columns, const ScaleDescription& scale,
                     const CourseDay& (*day)(const Row& row)) {
  const auto kept = static_cast<std::size_t>(scale.kept);
  if (!scale.pointsColumn.empty()) {
    columns.push_back(PlainColumn<Row>(
        scale.pointsColumn, "000",
        [day, kept](const Row& row) { return PointsText(day(row).totals[kept]); },
        scale.pointsColumnTip));
  }
  columns.push_back(PlainColumn<Row>(
      scale.column, scale.columnWidest,
      [day, kept](const Row& row) { return KeptTotalText(day(row).totals[kept]); },
      scale.columnTip));
}

const std::vector<Column<PatientSummary>>& PatientColumns() {
  static const std::vector<Column<PatientSummary>> columns = [] {
    std::vector<Column<PatientSummary>> list{
        PlainColumn<PatientSummary>(res::kColumnPatient, nullptr,
                                    [](const PatientSummary& p) { return p.label; }),
        PlainColumn<PatientSummary>(
            res::kColumnDay, "0000",
            [](const PatientSummary& p) { return QString::number(p.last.day); }),
        PlainColumn<PatientSummary>(
            res::kColumnLastTime, "00.00.0000 00:00",
            [](const PatientSummary& p) { return TimeText(p.last.takenAt); }),
    };
    for (const ScaleDescription& scale : ProgramScales()) {
      AddScaleColumns<PatientSummary>(
          list, scale, [](const PatientSummary& p) -> const CourseDay& { return p.last; });
    }
    return list;
  }();
  return columns;
}

// The change of a scale's total over the course: from the day before, where that day is
// stored, or from the first day; a rise of `marked` points or more marked.
Cell ChangeCell(const QList<CourseDay>& days, qsizetype row, std::size_t kept, CourseChange change,
                int marked) {
  const CourseDay& day = days[row];
  const CourseDay* from = nullptr;
  if (change == CourseChange::FromDayBefore && row > 0 && days[row - 1].day == day.day - 1) {
    from = &days[row - 1];
  } else if (change == CourseChange::FromFirstDay && row > 0) {
    from = &days.constFirst();
  }
  if (from == nullptr || !day.totals[kept].kept || !from->totals[kept].kept) {
    return {Text(res::kNoModChange)};
  }
  const double by = day.totals[kept].total - from->totals[kept].total;
  const QString text = by > 0 ? Text(res::kModRise).arg(TotalText(by)) : TotalText(by);
  if (marked > 0 && by >= marked) {
    return {Text(res::kMarkedRise).arg(text), Text(res::kMarkedRiseTip).arg(text), true};
  }
  return {text};
}

const std::vector<Column<CourseDay>>& CourseColumns() {
  static const std::vector<Column<CourseDay>> columns = [] {
    std::vector<Column<CourseDay>> list{
        PlainColumn<CourseDay>(res::kColumnDay, "0000",
                               [](const CourseDay& d) { return QString::number(d.day); }),
        PlainColumn<CourseDay>(res::kColumnTime, "00.00.0000 00:00",
                               [](const CourseDay& d) { return TimeText(d.takenAt); }),
    };
    for (const ScaleDescription& scale : ProgramScales()) {
      AddScaleColumns<CourseDay>(list, scale,
                                 [](const CourseDay& d) -> const CourseDay& { return d; });
      if (scale.change != CourseChange::None) {
        list.push_back({scale.changeColumn, scale.markedRise > 0 ? "+00 ▲" : "+00",
                        [kept = static_cast<std::size_t>(scale.kept), change = scale.change,
                         marked = scale.markedRise](const QList<CourseDay>& days, qsizetype row) {
                          return ChangeCell(days, row, kept, change, marked);
                        },
                        scale.changeColumnTip});
      }
    }
    return list;
  }();
  return columns;
}

// A table of the rows of a store's answer, by its columns.
template <class Row>
class RowsModel : public QAbstractTableModel {
 public:
  RowsModel(std::span<const Column<Row>> columns, QObject* parent)
      : QAbstractTableModel(parent), m_columns(columns) {}

  void setRows(QList<Row> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
  }
  const QList<Row>& rows() const { return m_rows; }
  std::span<const Column<Row>> columns() const { return m_columns; }
  // Adds `rows` after those there.
  void appendRows(const QList<Row>& rows) {
    if (rows.isEmpty()) {
      return;
    }
    beginInsertRows({}, static_cast<int>(m_rows.size()),
                    static_cast<int>(m_rows.size() + rows.size()) - 1);
    m_rows.append(rows);
    endInsertRows();
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation == Qt::Horizontal && section >= 0 && section < columnCount()) {
      const Column<Row>& column = m_columns[static_cast<std::size_t>(section)];
      if (role == Qt::DisplayRole) {
        return Text(column.heading);
      }
      if (role == Qt::ToolTipRole && !column.tip.empty()) {
        return Text(column.tip);
      }
    }
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= columnCount()) {
      return {};
    }
    const Column<Row>& column = m_columns[static_cast<std::size_t>(index.column())];
    switch (role) {
      case Qt::DisplayRole:
        return column.cell(m_rows, index.row()).text;
      case Qt::ToolTipRole: {  // a label cut short is read whole there
        Cell cell = column.cell(m_rows, index.row());
        return cell.tip.isEmpty() ? cell.text : cell.tip;
      }
      case Qt::FontRole: {
        if (!column.cell(m_rows, index.row()).marked) {
          return {};
        }
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      case Qt::TextAlignmentRole:
        return column.widest != nullptr ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
      default:
        return {};
    }
  }

 private:
  std::span<const Column<Row>> m_columns;
  QList<Row> m_rows;
};

}  // namespace

// The patients, each with its last assessment, read a page at a time: the first when the
// window opens, the next as the list is scrolled to its end (the view asks), so that the
// window costs the patients shown and not every patient stored.
class PatientListModel : public RowsModel<PatientSummary> {
 public:
  // The rows of a page.
  static constexpr qsizetype kPage = 200;
  // Reads the page from the place `first` on; none where the store could not be read (and
  // the reader has said why).
  using ReadPage = std::function<std::optional<QList<PatientSummary>>(qsizetype first)>;

  PatientListModel(ReadPage read, QObject* parent)
      : RowsModel(PatientColumns(), parent), m_read(std::move(read)) {}

  // The list anew from its first page.
  void setFirstPage(QList<PatientSummary> rows) {
    m_whole = rows.size() < kPage;
    setRows(std::move(rows));
  }

  bool canFetchMore(const QModelIndex& parent) const override {
    return !parent.isValid() && !m_whole;
  }
  void fetchMore(const QModelIndex& parent) override {
    if (!canFetchMore(parent)) {
      return;
    }
    // Whole until the page is read: the wait for the store lets the view ask again meanwhile.
    m_whole = true;
    const std::optional<QList<PatientSummary>> page = m_read(rows().size());
    if (!page) {
      return;  // said; the list stays as it is read so far
    }
    appendRows(*page);
    m_whole = page->size() < kPage;
  }

 private:
  ReadPage m_read;
  bool m_whole = true;
};

// One patient's assessments by day.
class CourseModel : public RowsModel<CourseDay> {
 public:
  explicit CourseModel(QObject* parent) : RowsModel(CourseColumns(), parent) {}
};

namespace {

// A table of whole rows, one chosen at a time, every row one line high; the columns as wide
// as their headings and widest texts, the one without a widest text taking what is left.
// Nothing is measured row by row, so a thousand rows cost no more than a few.
template <class Row>
QTableView* MakeTable(RowsModel<Row>* model, const QString& name) {
  auto* view = new QTableView;
  view->setModel(model);
  view->setAccessibleName(name);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setTabKeyNavigation(false);
  view->setWordWrap(false);
  view->setCornerButtonEnabled(false);
  view->verticalHeader()->hide();
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
  view->horizontalHeader()->setHighlightSections(false);
  // Again after each reset of the model, which gives the sections their default widths.
  const auto widths = [view, model] {
    QHeaderView* header = view->horizontalHeader();
    const QFontMetrics metrics(view->font());
    const int padding = 2 * (view->style()->pixelMetric(QStyle::PM_HeaderMargin) + 4);
    // Wide enough for every column, the one taking the width left as wide as its heading.
    int total = 2 * view->frameWidth() + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    bool stretched = false;
    int section = 0;
    for (const Column<Row>& column : model->columns()) {
      const int width = std::max(metrics.horizontalAdvance(Text(column.heading)),
                                 metrics.horizontalAdvance(QLatin1String(column.widest))) +
                        padding;
      total += width;
      if (column.widest == nullptr) {
        header->setSectionResizeMode(section, QHeaderView::Stretch);
        stretched = true;
      } else {
        header->setSectionResizeMode(section, QHeaderView::Interactive);
        header->resizeSection(section, width);
      }
      ++section;
    }
    header->setStretchLastSection(!stretched);
    view->setMinimumWidth(total);
  };
  widths();
  QObject::connect(model, &QAbstractItemModel::modelReset, view, widths);
  return view;
}

QPushButton* MakeButton(std::string_view text, const char* name) {
  auto* button = new QPushButton(Text(text));
  button->setObjectName(QLatin1String(name));
  return button;
}

// The Delete key on a list runs `handler`, as the list's delete button does.
class DeleteKey : public QObject {
 public:
  DeleteKey(QTableView* view, std::function<void()> handler)
      : QObject(view), m_handler(std::move(handler)) {
    view->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Delete)) {
      m_handler();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> m_handler;
};

// A caption that gives its buddy the keyboard focus by its underlined letter.
QLabel* Caption(const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text);
  label->setBuddy(buddy);
  return label;
}

QHBoxLayout* Row(std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout;
  for (QWidget* widget : widgets) {
    row->addWidget(widget);
  }
  row->addStretch(1);
  return row;
}

// A file name made of `text`: the characters a file system refuses become "_".
QString FileNameOf(QString text) {
  static const QString kRefused = QStringLiteral("/\\:*?\"<>|");
  for (QChar& c : text) {
    if (kRefused.contains(c) || c.category() == QChar::Other_Control) {
      c = QLatin1Char('_');
    }
  }
  return text;
}

// The plot's module, loaded at the first call: where it is installed or built, in the
// program's folder's place for it; else the one the process has loaded already (the tests and
// benchmarks link it). Null, with `why` the reason, where it cannot be loaded.
const CoursePlotModule* LoadCoursePlot(QString* why) {
  static QString error;
  static const CoursePlotModule* const module = [] {
    for (const QString& name :
         {QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                          QStringLiteral(TRIAGON_PLOT_MODULE)),
          QStringLiteral("triagon-plot")}) {
      QLibrary library(name);
      if (const auto entry = reinterpret_cast<CoursePlotEntry>(library.resolve(kCoursePlotEntry))) {
        return entry();
      }
      if (error.isEmpty()) {
        error = library.errorString();
      }
    }
    return static_cast<const CoursePlotModule*>(nullptr);
  }();
  *why = error;
  return module;
}

// Where the export's file dialog starts: the documents folder where there is one, else the home
// folder. A folder that does not exist would send the dialog to the working directory.
QString ExportFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

}  // namespace

PatientsWindow::PatientsWindow(StoreLink& store, QWidget* parent)
    : QDialog(parent),
      m_store(store),
      m_patients(new PatientListModel(
          [this](qsizetype first) -> std::optional<QList<PatientSummary>> {
            StoreAnswer<QList<PatientSummary>> page = readPatients(first);
            if (!reportError(StoreErrorText(page.error))) {
              return std::nullopt;
            }
            return std::move(page.value);
          },
          this)),
      m_course(new CourseModel(this)) {
  setObjectName(QStringLiteral("patientsWindow"));
  platform::PrepareModalWindow(this);
  setWindowTitle(Text(res::kPatientsTitle));

  m_patientsView = MakeTable(m_patients, Text(res::kPatientsName));
  m_patientsView->setObjectName(QStringLiteral("patients"));
  m_courseView = MakeTable(m_course, Text(res::kCourseName));
  m_courseView->setObjectName(QStringLiteral("course"));
  m_empty = new QLabel(Text(res::kNoAssessments));
  m_empty->setWordWrap(true);
  m_empty->hide();
  m_openButton = MakeButton(res::kOpenButton, "open");
  m_deleteDayButton = MakeButton(res::kDeleteAssessmentButton, "deleteAssessment");
  m_deletePatientButton = MakeButton(res::kDeletePatientButton, "deletePatient");
  m_exportPatientButton = MakeButton(res::kExportPatientButton, "exportPatient");
  m_exportAllButton = MakeButton(res::kExportAllButton, "exportAll");
  QPushButton* close = MakeButton(res::kCloseButton, "close");

  // The plot, from its module; where that cannot be loaded, why, in its place.
  QString why;
  m_plotModule = LoadCoursePlot(&why);
  if (m_plotModule != nullptr) {
    CoursePlotTexts texts{{}, Text(res::kPlotDays), Text(res::kPlotName), {}};
    QStringList left;
    QStringList right;
    for (const ScaleDescription& scale : ProgramScales()) {
      texts.lines.append({Text(scale.column), scale.plotOnRight});
      (scale.plotOnRight ? right : left) << Text(scale.column);
    }
    texts.description = Text(res::kPlotDescription)
                            .arg(left.join(QStringLiteral(", ")), right.join(QStringLiteral(", ")));
    m_plot = m_plotModule->make(texts);
  } else {
    auto* missing = new QLabel(Text(res::kPlotMissing).arg(why));
    missing->setWordWrap(true);
    missing->setAlignment(Qt::AlignCenter);
    m_plot = missing;
  }
  m_plot->setMinimumHeight(fontMetrics().height() * 12);

  // Left the patients; right the course above its plot.
  auto* patientsBox = new QWidget;
  auto* patientsLayout = new QVBoxLayout(patientsBox);
  patientsLayout->setContentsMargins(0, 0, 0, 0);
  patientsLayout->addWidget(Caption(Text(res::kPatientsCaption), m_patientsView));
  patientsLayout->addWidget(m_empty);
  patientsLayout->addWidget(m_patientsView, 1);
  patientsLayout->addLayout(Row({m_deletePatientButton, m_exportPatientButton}));
  auto* courseBox = new QWidget;
  auto* courseLayout = new QVBoxLayout(courseBox);
  courseLayout->setContentsMargins(0, 0, 0, 0);
  m_courseCaption = Caption(Text(res::kCourseCaption), m_courseView);
  courseLayout->addWidget(m_courseCaption);
  courseLayout->addWidget(m_courseView, 1);
  // The stay's figures of each scale that has them, below its days.
  m_stay = new QLabel;
  m_stay->setObjectName(QStringLiteral("stay"));
  m_stay->setWordWrap(true);
  m_stay->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_stay->setAccessibleName(Text(res::kStayName));
  m_stay->hide();
  courseLayout->addWidget(m_stay);
  courseLayout->addLayout(Row({m_openButton, m_deleteDayButton}));
  auto* courseAndPlot = new QSplitter(Qt::Vertical);
  courseAndPlot->setChildrenCollapsible(false);
  courseAndPlot->addWidget(courseBox);
  courseAndPlot->addWidget(m_plot);
  courseAndPlot->setStretchFactor(0, 2);
  courseAndPlot->setStretchFactor(1, 3);
  courseAndPlot->setSizes({2, 3});
  auto* split = new QSplitter(Qt::Horizontal);
  split->setChildrenCollapsible(false);
  split->addWidget(patientsBox);
  split->addWidget(courseAndPlot);
  split->setStretchFactor(0, 1);
  split->setStretchFactor(1, 1);
  split->setSizes({1, 1});

  auto* storeLine = new QLabel(Text(res::kStoreShown).arg(store.storeName()));
  storeLine->setObjectName(QStringLiteral("storeName"));
  storeLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
  storeLine->setToolTip(storeLine->text());
  // A long path is cut off rather than widen the window.
  storeLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  m_note = new QLabel;
  m_note->setObjectName(QStringLiteral("note"));
  m_note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(m_note, 1);
  bottom->addWidget(m_exportAllButton);
  bottom->addWidget(close);

  // Everything on a pane that scrolls where the screen is too small for it.
  auto* contents = new QWidget;
  auto* layout = new QVBoxLayout(contents);
  layout->addWidget(storeLine);
  layout->addWidget(split, 1);
  layout->addLayout(bottom);
  m_pane = new QScrollArea;
  m_pane->setFrameShape(QFrame::NoFrame);
  m_pane->setWidgetResizable(true);
  m_pane->setWidget(contents);
  m_pane->setFocusPolicy(Qt::NoFocus);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(m_pane);
  // Enter opens the day chosen, from either list. Set once the button is in the window: a
  // button without a dialog to be the default of is not made its default.
  m_openButton->setDefault(true);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (isVisible() && now != nullptr && m_pane->widget()->isAncestorOf(now)) {
      m_pane->ensureWidgetVisible(now, 0, 0);
    }
  });

  connect(m_patientsView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this] { showCourse(); });
  connect(m_courseView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this] { updateButtons(); });
  connect(m_courseView, &QTableView::doubleClicked, this, [this] { openChosen(); });
  new DeleteKey(m_patientsView, [this] { deleteChosenPatient(); });
  new DeleteKey(m_courseView, [this] { deleteChosenDay(); });
  connect(m_openButton, &QPushButton::clicked, this, [this] { openChosen(); });
  connect(m_deleteDayButton, &QPushButton::clicked, this, [this] { deleteChosenDay(); });
  connect(m_deletePatientButton, &QPushButton::clicked, this, [this] { deleteChosenPatient(); });
  connect(m_exportPatientButton, &QPushButton::clicked, this, [this] { exportChosenPatient(); });
  connect(m_exportAllButton, &QPushButton::clicked, this, [this] { exportAll(); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);

  QWidget* const order[] = {
      m_patientsView, m_deletePatientButton, m_exportPatientButton, m_courseView,
      m_openButton,   m_deleteDayButton,     m_exportAllButton,     close};
  for (std::size_t i = 1; i < std::size(order); ++i) {
    setTabOrder(order[i - 1], order[i]);
  }
  fitScreen();
  updateButtons();
  m_patientsView->setFocus(Qt::OtherFocusReason);
}

PatientsWindow::~PatientsWindow() = default;

void PatientsWindow::fitScreen() {
  // Roomy where the screen has room; else what it has, and the contents scroll.
  const QFontMetrics metrics(font());
  QSize size(metrics.averageCharWidth() * 170, metrics.height() * 44);
  // Wider where the lists' columns need it, so that no column stands beyond the window.
  const QSize needed = m_pane->widget()->minimumSizeHint() +
                       QSize(m_pane->verticalScrollBar()->sizeHint().width(), 0);
  size.setWidth(std::max(size.width(), needed.width()));
  const QWidget* near = parentWidget() != nullptr ? parentWidget()->window() : this;
  if (const QScreen* screen = near->screen()) {
    // With a pixel to spare each side, which the rounding of a fractional display scale may
    // take when the window is placed.
    size = size.boundedTo(screen->availableGeometry().size().shrunkBy(
        platform::WindowFrameMargins(this, near) + QMargins(1, 1, 1, 1)));
  }
  resize(size);
}

StoreAnswer<QList<PatientSummary>> PatientsWindow::readPatients(qsizetype first) {
  return m_store.call<StoreAnswer<QList<PatientSummary>>>(
      this, StoreError::Action::Read,
      [first](AssessmentStore& store) { return store.patients(first, PatientListModel::kPage); });
}

QString PatientsWindow::reload(const QString& label) {
  const QString keep = !label.isEmpty() ? label : chosenPatient().value_or(QString());
  const int keptRow = std::max(0, m_patientsView->currentIndex().row());
  const qsizetype shown = m_patients->rowCount();
  StoreAnswer<QList<PatientSummary>> answer = readPatients(0);
  if (!answer.ok()) {
    return StoreErrorText(answer.error);
  }
  m_patients->setFirstPage(std::move(answer.value));
  m_empty->setVisible(m_patients->rows().isEmpty());
  // The patient asked for is read on to where he stands; the one chosen before, or the row,
  // within as many rows as were shown.
  const auto rowOf = [&] {
    const QList<PatientSummary>& rows = m_patients->rows();
    const auto found = std::find_if(rows.cbegin(), rows.cend(),
                                    [&](const PatientSummary& p) { return p.label == keep; });
    return found != rows.cend() ? static_cast<int>(found - rows.cbegin()) : -1;
  };
  int row = rowOf();
  while (row < 0 && m_patients->canFetchMore({}) &&
         (!label.isEmpty() || m_patients->rowCount() < std::max<qsizetype>(shown, keptRow + 1))) {
    m_patients->fetchMore({});
    row = rowOf();
  }
  if (row < 0) {
    row = std::min(keptRow, m_patients->rowCount() - 1);
  }
  if (row >= 0) {
    m_patientsView->setCurrentIndex(m_patients->index(row, 0));
  } else {
    showCourse();
  }
  return {};
}

void PatientsWindow::showCourse() {
  const std::optional<QString> patient = chosenPatient();
  QList<CourseDay> days;
  m_courseUnread = false;
  if (patient) {
    StoreAnswer<QList<CourseDay>> answer = m_store.call<StoreAnswer<QList<CourseDay>>>(
        this, StoreError::Action::Read,
        [label = *patient](AssessmentStore& store) { return store.course(label); });
    m_courseUnread = !answer.ok();
    if (reportError(StoreErrorText(answer.error))) {
      days = std::move(answer.value);
    }
  }
  m_course->setRows(days);
  m_courseCaption->setText(patient ? Text(res::kCourseOfCaption).arg(*patient)
                                   : Text(res::kCourseCaption));
  QStringList stay;
  for (const ScaleDescription& scale : ProgramScales()) {
    if (scale.stayFigures != nullptr) {
      if (const QString figures = scale.stayFigures(days); !figures.isEmpty()) {
        stay << figures;
      }
    }
  }
  m_stay->setText(stay.join(QLatin1Char('\n')));
  m_stay->setVisible(!stay.isEmpty());
  if (!days.isEmpty()) {
    m_courseView->setCurrentIndex(m_course->index(static_cast<int>(days.size()) - 1, 0));
  }

  if (m_plotModule != nullptr) {
    const std::span<const ScaleDescription> scales = ProgramScales();
    QList<QList<QPointF>> lines(static_cast<qsizetype>(scales.size()));
    QStringList tips;
    for (const CourseDay& day : days) {
      QStringList totals;
      for (std::size_t s = 0; s < scales.size(); ++s) {
        const ScaleTotal& total = day.totals[static_cast<std::size_t>(scales[s].kept)];
        if (total.kept) {
          lines[static_cast<qsizetype>(s)] << QPointF(day.day, total.total);
        }
        QString text = Text(scales[s].column) + QLatin1Char(' ') + KeptTotalText(total);
        if (!scales[s].pointsColumn.empty()) {
          text += QStringLiteral(" (") + Text(res::kPlotPointPoints).arg(PointsText(total)) +
                  QLatin1Char(')');
        }
        totals << text;
      }
      tips << Text(res::kPlotPointTip)
                  .arg(QString::number(day.day), totals.join(QStringLiteral(", ")));
    }
    m_plotModule->show(m_plot, lines, tips);
  }
  updateButtons();
}

void PatientsWindow::updateButtons() {
  const bool patient = chosenPatient().has_value();
  const bool day = chosenDay().has_value();
  m_openButton->setEnabled(day);
  m_deleteDayButton->setEnabled(day);
  m_deletePatientButton->setEnabled(patient && !m_courseUnread);
  m_exportPatientButton->setEnabled(patient);
  m_exportAllButton->setEnabled(m_patients->rowCount() > 0);
}

std::optional<QString> PatientsWindow::chosenPatient() const {
  const int row = m_patientsView->currentIndex().row();
  if (row < 0 || row >= m_patients->rows().size()) {
    return std::nullopt;
  }
  return m_patients->rows()[row].label;
}

std::optional<int> PatientsWindow::chosenDay() const {
  const int row = m_courseView->currentIndex().row();
  if (row < 0 || row >= m_course->rows().size()) {
    return std::nullopt;
  }
  return m_course->rows()[row].day;
}

void PatientsWindow::choosePatient(const QString& label) {
  const QList<PatientSummary>& rows = m_patients->rows();
  for (int row = 0; row < rows.size(); ++row) {
    if (rows[row].label == label) {
      m_patientsView->setCurrentIndex(m_patients->index(row, 0));
      return;
    }
  }
}

void PatientsWindow::chooseDay(int day) {
  const QList<CourseDay>& rows = m_course->rows();
  for (int row = 0; row < rows.size(); ++row) {
    if (rows[row].day == day) {
      m_courseView->setCurrentIndex(m_course->index(row, 0));
      return;
    }
  }
}

QString PatientsWindow::change(std::function<StoreError(AssessmentStore&)> work,
                               const QString& label) {
  const StoreError error =
      m_store.call<StoreError>(this, StoreError::Action::Change, std::move(work));
  // Changed on another workstation since it was shown: what is there now is shown before the
  // word of it, so that the next choice is made on it.
  if (error.kind == StoreError::Kind::Changed) {
    const QString reloaded = reload(label);
    if (!reloaded.isEmpty()) {
      return StoreErrorText(error) + QStringLiteral("\n\n") + reloaded;
    }
  }
  return StoreErrorText(error);
}

bool PatientsWindow::reportError(const QString& error) {
  if (error.isEmpty()) {
    return true;
  }
  ShowWarning(this, error);
  return false;
}

void PatientsWindow::openChosen() {
  const std::optional<QString> patient = chosenPatient();
  const std::optional<int> day = chosenDay();
  if (!patient || !day || !m_open) {
    return;
  }
  if (m_open(*patient, *day)) {
    accept();
    return;
  }
  // Not opened: gone from a shared store, perhaps. What is there now, the same day chosen
  // where it still is.
  if (reportError(reload())) {
    chooseDay(*day);
  }
}

void PatientsWindow::deleteChosenDay() {
  const std::optional<QString> patient = chosenPatient();
  const std::optional<int> day = chosenDay();
  if (!patient || !day) {
    return;
  }
  const CourseDay shown = m_course->rows()[m_courseView->currentIndex().row()];
  if (!AskYesNo(this, Text(res::kDeleteAssessmentQuestion)
                          .arg(*patient, QString::number(*day), TimeText(shown.takenAt)))) {
    return;
  }
  const int row = m_courseView->currentIndex().row();
  // The assessment shown, by its revision: one replaced meanwhile is not deleted.
  if (reportError(change([label = *patient, day = *day, revision = shown.revision](
                             AssessmentStore& store) { return store.remove(label, day, revision); },
                         *patient)) &&
      reportError(reload(*patient)) && m_course->rowCount() > 0) {
    m_courseView->setCurrentIndex(m_course->index(std::min(row, m_course->rowCount() - 1), 0));
  }
}

void PatientsWindow::deleteChosenPatient() {
  const std::optional<QString> patient = chosenPatient();
  if (!patient || m_courseUnread) {
    return;
  }
  // The course shown is the chosen patient's: what the question counts is what is deleted.
  QList<qint64> revisions;
  for (const CourseDay& day : m_course->rows()) {
    revisions << day.revision;
  }
  if (!AskYesNo(
          this,
          Text(res::kDeletePatientQuestion).arg(*patient, QString::number(revisions.size())))) {
    return;
  }
  if (reportError(change(
          [label = *patient, revisions](AssessmentStore& store) {
            return store.removePatient(label, revisions);
          },
          *patient))) {
    reportError(reload());
  }
}

void PatientsWindow::exportChosenPatient() {
  if (const std::optional<QString> patient = chosenPatient()) {
    exportTo(patient, Text(res::kExportPatientFile).arg(FileNameOf(*patient)));
  }
}

void PatientsWindow::exportAll() {
  exportTo(std::nullopt, Text(res::kExportAllFile));
}

void PatientsWindow::exportTo(const std::optional<QString>& label, const QString& proposedName) {
  QFileDialog dialog(this, Text(res::kExportTitle), QDir(ExportFolder()).filePath(proposedName),
                     Text(res::kExportFilter));
  platform::PrepareModalWindow(&dialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return;
  }
  exportCsv(dialog.selectedFiles().constFirst(), label);
}

bool PatientsWindow::exportCsv(const QString& path, const std::optional<QString>& label) {
  const QString shownPath = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
  const auto fail = [&](const QString& why) {
    m_note->clear();
    ShowWarning(this, Text(res::kExportFailed).arg(shownPath, why));
    return false;
  };
  // The file is written on the store's thread, under a passing name beside the one chosen,
  // which it takes only once whole: a failed or cancelled export leaves no file of that name,
  // and an earlier file there stays as it was.
  StoreError why = m_store.call<StoreError>(
      this, StoreError::Action::Export,
      [path, label, cut = Text(res::kFileCut)](AssessmentStore& store, StoreProgress& progress) {
        QSaveFile file(path);
        // A write refused says why; one the disk took only part of says nothing, and is a full
        // disk or the file-size limit where they are found.
        const auto fileFailed = [&] {
          return Failed(
              StoreError::Action::Export, QString(),
              WhyWriteFailed(
                  path, file.pos(),
                  ErrorOf(StoreError::Kind::Database,
                          file.error() != QFileDevice::NoError ? file.errorString() : cut)));
        };
        // Unbuffered, a write the disk takes only part of is seen as short by the export, which
        // fails; buffered, QFileDevice would let it pass and the file be taken as whole.
        // Clinical findings, read by the user alone, as the store is.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
            !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
          return fileFailed();
        }
        if (StoreError error = store.exportCsv(
                file, label,
                [&progress](qint64 written, qint64 rows) { progress.step(written, rows); })) {
          if (error.action == StoreError::Action::Export) {
            error = fileFailed();
          }
          file.cancelWriting();
          return error;
        }
        return file.commit() ? StoreError() : fileFailed();
      });
  if (why) {
    // A file not written (or an export stopped) is said by its own reason, after its name.
    if (why.action == StoreError::Action::Export) {
      why.action = StoreError::Action::None;
    }
    return fail(StoreErrorText(why));
  }
  m_note->setText(Text(res::kExported).arg(shownPath));
  m_note->setToolTip(m_note->text());
  return true;
}

}  // namespace triagon
