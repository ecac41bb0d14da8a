#include "forms/acid_base_dlg.h"

#include <QDialog>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QWidget>
#include <functional>

#include "platform/grid_keys.h"

#include "platform/qt_text.h"
#include "platform/template_form.h"
#include "res/colors.h"
#include "res/resource.h"
#include "res/texts.h"

namespace triagon {
namespace {

// Drawn over the grid: the cell chosen last, filled in the text colour, and a frame round
// the cell that has the keyboard focus. Takes no mouse input.
class CellMarks : public QWidget {
 public:
  explicit CellMarks(QWidget* form) : QWidget(form) {
    setObjectName(QStringLiteral("cellMarks"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(form->rect());
    raise();
  }
  void SetChosen(QRect area) {
    m_chosen = area;
    update();
  }
  void SetFocused(QRect cell) {
    m_focused = cell;
    update();
  }
  QRect chosen() const { return m_chosen; }
  QRect focused() const { return m_focused; }

 protected:
  void paintEvent(QPaintEvent*) override {
    const res::Rgb text = res::kGridDialogColors.text;
    const QColor colour(text.red, text.green, text.blue);
    QPainter painter(this);
    if (!m_chosen.isEmpty()) {
      QColor fill = colour;
      fill.setAlpha(150);
      painter.fillRect(m_chosen.adjusted(2, 2, -1, -1), fill);
    }
    if (!m_focused.isEmpty()) {
      painter.setPen(QPen(QColor(Qt::white), 2, Qt::DashLine));
      painter.drawRect(m_focused.adjusted(1, 1, -1, -1));
    }
  }

 private:
  QRect m_chosen;
  QRect m_focused;
};

// A cell under the pointer says its bands and points in a tooltip; the cells themselves
// take no mouse input, so the form asks where the pointer rests.
class CellTips : public QObject {
 public:
  CellTips(QWidget* form, std::function<int(QPoint)> cellAt)
      : QObject(form), m_form(form), m_cellAt(std::move(cellAt)) {
    form->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == m_form && event->type() == QEvent::ToolTip) {
      const auto* help = static_cast<QHelpEvent*>(event);
      const int k = m_cellAt(help->pos());
      if (k >= 0) {
        QToolTip::showText(help->globalPos(), CAcidBaseDlg::CellName(k), m_form);
      } else {
        QToolTip::hideText();
      }
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* m_form;
  std::function<int(QPoint)> m_cellAt;
};

}  // namespace

CAcidBaseDlg::CAcidBaseDlg() : TemplateDialog(res::IDD_ACIDBASE) {}

QString CAcidBaseDlg::CellText(int k) {
  return platform::ToQString(res::kAcidBaseCellText)
      .arg(platform::ToQString(kAcidBaseRowLabels[k / kAcidBaseColumns]),
           platform::ToQString(kAcidBaseColumnLabels[k % kAcidBaseColumns]));
}

QString CAcidBaseDlg::CellName(int k) {
  const int points = GetAcidBasePoints(k);
  return platform::ToQString(res::kCellName)
      .arg(CellText(k), platform::ToQString(res::PointsInWords(points)).arg(points));
}

void CAcidBaseDlg::Reset() {
  m_nPoints = 0;
  m_nCell = -1;
}

int CAcidBaseDlg::CellAt(const std::array<QRect, kAcidBaseCells>& cells, QPoint point) {
  for (int k = 0; k < kAcidBaseCells; ++k) {
    const QRect& r = cells[static_cast<std::size_t>(k)];
    const int right = r.x() + r.width();
    const int bottom = r.y() + r.height();
    if (r.x() <= point.x() && point.x() <= right && r.y() <= point.y() && point.y() <= bottom) {
      return k;
    }
  }
  return -1;
}

void CAcidBaseDlg::OnCreateWindow() {
  QDialog* dialog = window();
  platform::SetFixedColors(dialog, res::kGridDialogColors);
  // The frames and labels take no mouse input: a double-click falls through to the form,
  // which finds the cell by geometry alone.
  auto* form = dialog->findChild<platform::TemplateForm*>();
  for (QWidget* child : form->findChildren<QWidget*>()) {
    if (child != GetDlgItem(res::IDCANCEL)) {
      child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
  }
  QList<QWidget*> cells;
  for (int k = 0; k < kAcidBaseCells; ++k) {
    QWidget* cell = GetDlgItem(res::IDC_CELL_FIRST + k);
    if (cell == nullptr) {
      return;
    }
    cell->setAccessibleName(CellName(k));
    cells << cell;
  }
  // By keyboard: Tab brings the focus to the cell chosen last (or the first), the arrows move
  // it, Enter and Space choose the focused cell as a double-click there does. The chosen
  // cell is marked, the focused one framed, and both say their points in a tooltip.
  auto* marks = new CellMarks(form);
  auto* keys = new platform::GridKeys(cells, kAcidBaseColumns, true, dialog);
  QObject::connect(keys, &platform::GridKeys::focused, marks, [marks, cells, form](int k) {
    marks->SetFocused(k < 0 ? QRect() : cells[k]->geometry());
    if (k >= 0) {
      const QRect cell = cells[k]->geometry();
      QToolTip::showText(form->mapToGlobal(cell.bottomLeft()), CellName(k), form, cell);
    }
  });
  QObject::connect(keys, &platform::GridKeys::activated, dialog, [this](int k) { Choose(k); });
  new CellTips(form, [this](QPoint point) { return CellAt(CellRects(), point); });
  m_keys = keys;
  m_marks = marks;
}

void CAcidBaseDlg::OnInitDialog() {
  auto* marks = static_cast<CellMarks*>(m_marks.data());
  if (m_keys == nullptr || marks == nullptr) {
    return;
  }
  // Each opening starts as the first: the cell chosen last marked and the one Tab reaches,
  // no cell framed.
  const int start = m_nCell >= 0 && m_nCell < kAcidBaseCells ? m_nCell : 0;
  m_keys->setCurrent(start);
  marks->SetFocused(QRect());
  if (m_nCell == start) {
    const QRect first = GetDlgItem(res::IDC_CELL_FIRST)->geometry();
    const QSize step(GetDlgItem(res::IDC_CELL_FIRST + 1)->x() - first.x(),
                     GetDlgItem(res::IDC_CELL_FIRST + kAcidBaseColumns)->y() - first.y());
    marks->SetChosen(QRect(GetDlgItem(res::IDC_CELL_FIRST + start)->pos(), step));
  } else {
    marks->SetChosen(QRect());
  }
}

std::array<QRect, kAcidBaseCells> CAcidBaseDlg::CellRects() const {
  std::array<QRect, kAcidBaseCells> cells{};
  for (int k = 0; k < kAcidBaseCells; ++k) {
    if (const QWidget* cell = GetDlgItem(res::IDC_CELL_FIRST + k)) {
      cells[static_cast<std::size_t>(k)] = cell->geometry();
    }
  }
  return cells;
}

void CAcidBaseDlg::OnLButtonDblClk(QPoint point) {
  const int k = CellAt(CellRects(), point);
  if (k < 0) {
    return;  // no cell there: the dialog stays open and the points stay as they were
  }
  Choose(k);
}

void CAcidBaseDlg::Choose(int k) {
  m_nPoints = GetAcidBasePoints(k);
  m_nCell = k;
  TemplateDialog::OnOK();
}

}  // namespace triagon
