#include "template_form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "images.h"
#include "qt_text.h"
#include "resource.h"

namespace triagon::platform {
namespace {

bool Has(std::uint32_t style, res::Style flag) {
  return (style & flag) != 0;
}

}  // namespace

TemplateForm::TemplateForm(const res::DialogTemplate& dialogTemplate, QWidget* parent)
    : QWidget(parent),
      m_template(dialogTemplate),
      m_units(TemplateFont(dialogTemplate.fontName, dialogTemplate.pointSize)) {
  setFont(m_units.font());
  setMinimumSize(templateSize());
  QWidget* previous = nullptr;
  for (const res::ControlTemplate& c : dialogTemplate.controls) {
    QWidget* widget = createControl(c, previous);
    widget->setGeometry(m_units.toPixels(c.x, c.y, c.cx, c.cy));
    if (c.kind == res::ControlKind::Icon) {
      widget->resize(widget->sizeHint());  // an icon control takes the icon's size
    }
    if (c.id != res::IDC_STATIC) {
      widget->setObjectName(QStringLiteral("control%1").arg(c.id));
      m_controls.insert(c.id, widget);
    }
    previous = widget;
  }
}

QSize TemplateForm::templateSize() const {
  return m_units.toPixels(0, 0, m_template.cx, m_template.cy).size();
}

QWidget* TemplateForm::createControl(const res::ControlTemplate& c, QWidget* previous) {
  const Qt::FocusPolicy focus = Has(c.style, res::kTabStop) ? Qt::StrongFocus : Qt::ClickFocus;
  switch (c.kind) {
    case res::ControlKind::Static: {
      auto* label = new QLabel(ToQString(c.text), this);
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(true);
      Qt::Alignment align = Has(c.style, res::kAlignCenter) ? Qt::AlignHCenter : Qt::AlignLeft;
      align |= Has(c.style, res::kCenterVertically) ? Qt::AlignVCenter : Qt::AlignTop;
      label->setAlignment(align);
      if (Has(c.style, res::kBorder)) {
        label->setFrameShape(QFrame::Box);
      }
      return label;
    }
    case res::ControlKind::Icon: {
      auto* label = new QLabel(this);
      label->setPixmap(QPixmap(res::IconLarge()));
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setAccessibleName(QStringLiteral("Triagon"));
      return label;
    }
    case res::ControlKind::Edit: {
      auto* edit = new QLineEdit(ToQString(c.text), this);
      edit->setReadOnly(Has(c.style, res::kReadOnly));
      edit->setFrame(Has(c.style, res::kBorder));
      edit->setFocusPolicy(focus);
      edit->setTextMargins(0, 0, 0, 0);
      // A field is named by the text standing before it, for screen readers.
      if (auto* label = qobject_cast<QLabel*>(previous)) {
        label->setBuddy(edit);
        edit->setAccessibleName(label->text());
      }
      return edit;
    }
    case res::ControlKind::PushButton: {
      auto* button = new QPushButton(ToQString(c.text), this);
      button->setDefault(Has(c.style, res::kDefPushButton));
      button->setAutoDefault(true);  // Enter presses the focused button in a dialog
      button->setFocusPolicy(focus);
      connect(button, &QPushButton::clicked, this, [this, id = c.id] { emit clicked(id); });
      return button;
    }
    case res::ControlKind::GroupBox: {
      auto* box = new QGroupBox(ToQString(c.text), this);
      box->setFocusPolicy(Qt::NoFocus);
      return box;
    }
    case res::ControlKind::RadioButton: {
      auto* radio = new QRadioButton(ToQString(c.text), this);
      radio->setFocusPolicy(focus);
      connect(radio, &QRadioButton::clicked, this, [this, id = c.id] { emit clicked(id); });
      return radio;
    }
    case res::ControlKind::ComboBox: {
      auto* combo = new QComboBox(this);
      combo->setEditable(Has(c.style, res::kDropDown));
      combo->setFocusPolicy(focus);
      return combo;
    }
    case res::ControlKind::ListBox: {
      auto* list = new QListWidget(this);
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      list->setFocusPolicy(focus);
      return list;
    }
    case res::ControlKind::Slider:
      break;
  }
  return new QWidget(this);
}

void SetFixedColors(QWidget* widget, const QColor& text, const QColor& background) {
  QPalette palette = widget->palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Window, background);
    palette.setColor(group, QPalette::WindowText, text);
    palette.setColor(group, QPalette::Base, background);
    palette.setColor(group, QPalette::Text, text);
  }
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

}  // namespace triagon::platform
