#include "forms/acid_base_dialog.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <QWidget>
#include <functional>

#include "forms/form_templates.h"
#include "platform/form_controls.h"
#include "platform/grid_keys.h"
#include "platform/qt_text.h"
#include "res/colors.h"
#include "res/dialog_template.h"
#include "res/resource.h"
#include "res/texts.h"

namespace triagon {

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
  void setChosen(QRect area) {
    m_chosen = area;
    update();
  }
  void setFocused(QRect cell) {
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

namespace {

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
        QToolTip::showText(help->globalPos(), AcidBaseDialog::cellName(k), m_form);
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

int CellId(int k) {
  return res::IDC_CELL_FIRST + k;
}

}  // namespace

AcidBaseDialog::AcidBaseDialog(QWidget* parent)
    : GridDialog(AcidBaseTemplate(), {res::IDOK, res::IDCANCEL},
                 {kAcidBaseCells, kAcidBaseColumns, CellId,
                  [](int k) { return GetAcidBasePoints(k); }, cellText, true},
                 parent) {
  platform::BindControl(*form(), res::IDCANCEL, m_cancel);
  // The frames and labels take no mouse input: a double-click falls through to the form,
  // which finds the cell by geometry alone.
  for (QWidget* child : form()->findChildren<QWidget*>()) {
    if (child != m_cancel) {
      child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
  }
  // By keyboard: Tab brings the focus to the cell chosen last (or the first), the arrows move
  // it, Enter and Space choose the focused cell as a double-click there does. The chosen
  // cell is marked, the focused one framed, and both say their points in a tooltip.
  m_marks = new CellMarks(form());
  connect(keys(), &platform::GridKeys::focused, m_marks, [this](int k) {
    m_marks->setFocused(k < 0 ? QRect() : cells()[k]->geometry());
    if (k >= 0) {
      const QRect cell = cells()[k]->geometry();
      QToolTip::showText(form()->mapToGlobal(cell.bottomLeft()), cellName(k), form(), cell);
    }
  });
  new CellTips(form(), [this](QPoint point) { return cellAt(cellRects(), point); });
  form()->installEventFilter(this);
}

// The cells lose the focus as the window's widgets are destroyed: the marks no longer follow it
// once this dialog is gone.
AcidBaseDialog::~AcidBaseDialog() {
  disconnect(keys(), &platform::GridKeys::focused, m_marks, nullptr);
}

QString AcidBaseDialog::cellText(int k) {
  return platform::Translated("Texts", res::kAcidBaseCellText)
      .arg(platform::Translated("AcidBase", kAcidBaseRowLabels[k / kAcidBaseColumns]),
           platform::Translated("AcidBase", kAcidBaseColumnLabels[k % kAcidBaseColumns]));
}

QString AcidBaseDialog::cellName(int k) {
  return cellNameOf(cellText(k), GetAcidBasePoints(k));
}

int AcidBaseDialog::cellAt(const std::array<QRect, kAcidBaseCells>& cells, QPoint point) {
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

// Each opening starts as the first: the cell chosen last marked and the one Tab reaches, no
// cell framed.
void AcidBaseDialog::prepareOpening() {
  GridDialog::prepareOpening();
  m_marks->setFocused(QRect());
  if (hasChoice()) {
    const QRect first = cells()[0]->geometry();
    const QSize step(cells()[1]->x() - first.x(), cells()[kAcidBaseColumns]->y() - first.y());
    m_marks->setChosen(QRect(cells()[chosen().cell]->pos(), step));
  } else {
    m_marks->setChosen(QRect());
  }
}

std::array<QRect, kAcidBaseCells> AcidBaseDialog::cellRects() const {
  std::array<QRect, kAcidBaseCells> rects{};
  for (int k = 0; k < kAcidBaseCells; ++k) {
    rects[static_cast<std::size_t>(k)] = cells()[k]->geometry();
  }
  return rects;
}

// A double-click of the left button off every cell leaves the dialog open and the choice as
// it was.
bool AcidBaseDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == form() && event->type() == QEvent::MouseButtonDblClick) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) {
      if (const int k = cellAt(cellRects(), mouse->position().toPoint()); k >= 0) {
        choose(k);
      }
      return true;
    }
  }
  return GridDialog::eventFilter(watched, event);
}

}  // namespace triagon
