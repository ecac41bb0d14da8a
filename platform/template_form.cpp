#include "platform/template_form.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusTipEvent>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>

#include "platform/guidance.h"
#include "platform/qt_text.h"
#include "platform/template_layout.h"
#include "platform/track_bar.h"
#include "platform/wheel_focus_policy.h"

namespace triagon::platform {
namespace {

// Set by whoever starts the application; these stand in until then.
QList<const char*>& SharedTextContexts() {
  static QList<const char*> contexts{"Templates"};
  return contexts;
}

TemplateForm::TypedTextNotes& SharedTypedTextNotes() {
  static TemplateForm::TypedTextNotes notes{
      QStringLiteral("\"%1\" was not taken: the list has no such entry. Kept: %2"),
      QStringLiteral("\"%1\""), QStringLiteral("nothing")};
  return notes;
}

bool Has(std::uint32_t style, res::Style flag) {
  return (style & flag) != 0;
}

// The substitute fonts can run wider than the ones a template was laid out for: a text that
// would not fit its box is set a little smaller, down to three quarters of the template size.
// A label set smaller before is measured from the form's font again, its text may have changed.
void FitText(QLabel* label) {
  if (label->font().resolveMask() != 0) {
    label->setFont(QFont());
  }
  if (label->text().isEmpty()) {
    return;
  }
  QFont font = label->font();
  const qreal full = font.pointSizeF();
  const int flags = Qt::TextWordWrap | static_cast<int>(label->alignment());
  for (qreal size = full; size >= full * 0.75; size -= 0.25) {
    font.setPointSizeF(size);
    const QRect box = label->contentsRect();
    const QRect needed =
        QFontMetrics(font).boundingRect(QRect(0, 0, box.width(), 10000), flags, label->text());
    if (needed.height() <= box.height() && needed.width() <= box.width()) {
      if (size != full) {
        label->setFont(font);
      }
      return;
    }
  }
}

// A box shows the start of its entry, and the whole entry as its tooltip, above its guidance,
// where it is cut.
void ShowChosenEntry(QComboBox* combo) {
  const QString text = combo->currentText();
  int room = combo->width();
  if (QLineEdit* edit = combo->lineEdit()) {
    edit->setCursorPosition(0);
    room = edit->contentsRect().width() - 4;  // the line edit's own side margins
  }
  const bool cut = combo->fontMetrics().horizontalAdvance(text) > room;
  combo->setToolTip(NoteAboveGuidance(combo, cut ? text : QString()));
}

// A drop-down list whose open list reads every entry whole, however narrow the box. The list
// is measured when it first opens, not at start, where nothing shows it.
class ListCombo : public QComboBox {
 public:
  explicit ListCombo(QWidget* parent);

  void showPopup() override {
    if (!m_listWidened) {
      m_listWidened = true;
      QAbstractItemView* list = view();
      list->setFont(font());
      list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() +
                            list->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    }
    QComboBox::showPopup();
  }

 private:
  bool m_listWidened = false;
};

// A list as screen readers reach it: named by the text before it, whatever is chosen, with
// the choice as its value. Qt's own interface names a list by its choice on Linux, where it
// leaves the label to a relation that not every reader follows.
class ListComboAccessible : public QAccessibleWidget {
 public:
  explicit ListComboAccessible(QComboBox* combo)
      : QAccessibleWidget(combo, QAccessible::ComboBox) {}

  QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }

  // The open list, and the line of an editable list.
  int childCount() const override { return combo()->isEditable() ? 2 : 1; }
  QAccessibleInterface* child(int index) const override {
    if (index == 0) {
      return QAccessible::queryAccessibleInterface(combo()->view());
    }
    return index == 1 && combo()->isEditable()
               ? QAccessible::queryAccessibleInterface(combo()->lineEdit())
               : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) {
      return -1;
    }
    if (child->object() == combo()->view()) {
      return 0;
    }
    return combo()->isEditable() && child->object() == combo()->lineEdit() ? 1 : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) {
      return combo()->isEditable() ? combo()->lineEdit()->text() : combo()->currentText();
    }
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = combo()->isEditable();
    state.expandable = true;
    state.expanded = combo()->view()->isVisible();
    state.collapsed = !state.expanded;
    return state;
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name == showMenuAction() || name == pressAction()) {
      if (combo()->view()->isVisible()) {
        combo()->hidePopup();
      } else {
        combo()->showPopup();
      }
      return;
    }
    QAccessibleWidget::doAction(name);
  }
};

QAccessibleInterface* ListComboFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(QComboBox::staticMetaObject.className())) {
    if (auto* combo = dynamic_cast<ListCombo*>(object)) {
      return new ListComboAccessible(combo);
    }
  }
  return nullptr;
}

ListCombo::ListCombo(QWidget* parent) : QComboBox(parent) {
  // After the application's own factories, so that it is asked first.
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(ListComboFactory);
    return true;
  }();
  Q_UNUSED(factoryInstalled);
}

// A push button that shows its focus inside its face too. The style marks a focused button
// by the same outline as a default one, so a default button, or one that is default while
// it has the focus, would look the same with and without it.
class FocusMarkedButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPushButton::paintEvent(event);
    if (!hasFocus()) {
      return;
    }
    QStylePainter painter(this);
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    mark.backgroundColor = palette().color(QPalette::Button);
    const int inset = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) + 2;
    mark.rect = rect().adjusted(inset, inset, -inset, -inset);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, mark);
  }
};

}  // namespace

void TemplateForm::setTypedTextNotes(const TypedTextNotes& notes) {
  SharedTypedTextNotes() = notes;
}

void TemplateForm::setTextContexts(const QList<const char*>& contexts) {
  SharedTextContexts() = contexts;
}

QString TemplateForm::templateText(std::string_view text) {
  if (text.empty()) {
    return QString();
  }
  const QString source = ToQString(text);
  if (!TextsTranslated()) {
    return source;
  }
  for (const char* context : std::as_const(SharedTextContexts())) {
    QString translated = Translated(context, text);
    if (translated != source) {
      return translated;
    }
  }
  return source;
}

void TemplateForm::retranslate() {
  // The controls named by a label's text, for screen readers, take its new text.
  QHash<QString, QString> names;
  for (const auto& [widget, c] : std::as_const(m_translated)) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      const QString text = templateText(c->text);
      names.insert(label->text(), text);
      label->setText(text);
      FitText(label);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      button->setText(templateText(c->text));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      for (int i = 0; i < combo->count() && i < static_cast<int>(c->items.size()); ++i) {
        combo->setItemText(i, templateText(c->items[static_cast<std::size_t>(i)]));
      }
      ShowChosenEntry(combo);
    }
  }
  renameControls(names);
}

void TemplateForm::renameControls(const QHash<QString, QString>& names) {
  for (QWidget* widget : findChildren<QWidget*>()) {
    const auto name = names.constFind(widget->accessibleName());
    if (name != names.cend() && !widget->accessibleName().isEmpty()) {
      widget->setAccessibleName(*name);
    }
  }
}

void TemplateForm::relabel(int id, const QString& text) {
  QLabel* label = labelBefore(id);
  if (label == nullptr || label->text() == text) {
    return;
  }
  const QHash<QString, QString> names{{label->text(), text}};
  label->setText(text);
  FitText(label);
  renameControls(names);
}

TemplateForm::TemplateForm(const res::DialogTemplate& dialogTemplate, QWidget* parent)
    : QWidget(parent),
      m_template(dialogTemplate),
      m_units(TemplateFont(dialogTemplate.fontName, dialogTemplate.pointSize)),
      m_layout(new TemplateLayout(this)) {
  setFont(m_units.font());
  m_layout->setTemplateSize(templateSize());
  auto* policy = new WheelFocusPolicy(this);
  QWidget* previous = nullptr;
  for (const res::ControlTemplate& c : dialogTemplate.controls) {
    QWidget* widget = createControl(c, previous);
    widget->setGeometry(m_units.toPixels(c.x, c.y, c.cx, c.cy));
    if (c.kind == res::ControlKind::Icon) {
      widget->resize(widget->sizeHint());  // an icon control takes the icon's size
    } else if (c.kind == res::ControlKind::ComboBox) {
      widget->resize(widget->width(), widget->sizeHint().height());  // cy is the list dropped
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      FitText(label);
    }
    if (!c.text.empty() || !c.items.empty()) {
      m_translated.append({widget, &c});
    }
    policy->watch(widget);
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
      policy->watch(list->viewport());
    }
    m_layout->addWidget(widget, widget->geometry());
    if (c.id != res::kNoControlId) {
      widget->setObjectName(QStringLiteral("control%1").arg(c.id));
      m_controls.insert(c.id, widget);
      m_labelsBefore.insert(c.id, qobject_cast<QLabel*>(previous));
    }
    previous = widget;
  }
  // The template's radio buttons form one group, and the group one tab stop: the checked
  // button, or the first while none is. The arrows move over the group, checking as they go.
  const QList<QRadioButton*> radios = findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
  const auto setStop = [radios] {
    const auto checked = std::find_if(radios.cbegin(), radios.cend(),
                                      [](const QRadioButton* r) { return r->isChecked(); });
    const QRadioButton* stop = checked != radios.cend() ? *checked : radios.value(0);
    for (QRadioButton* radio : radios) {
      radio->setFocusPolicy(radio == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
  };
  for (QRadioButton* radio : radios) {
    connect(radio, &QRadioButton::toggled, this, setStop);
  }
  setStop();
}

QLabel* TemplateForm::labelBefore(int id) const {
  return m_labelsBefore.value(id, nullptr);
}

QSize TemplateForm::templateSize() const {
  return m_units.toPixels(0, 0, m_template.cx, m_template.cy).size();
}

void TemplateForm::setNarrowing(const QList<int>& stretch, int minimum,
                                const QList<int>& blockColumns) {
  QList<QWidget*> widgets;
  for (const int id : stretch) {
    if (QWidget* widget = control(id)) {
      widgets << widget;
    }
  }
  QList<int> columns;
  for (const int column : blockColumns) {
    columns << m_units.toPixelsX(column);
  }
  m_layout->setNarrowing(widgets, m_units.toPixelsX(minimum), columns, m_units.toPixelsY(4));
}

int TemplateForm::narrowestStretch() const {
  return m_layout->narrowestStretch();
}

void TemplateForm::setVisibleWidth(int width) {
  m_layout->setVisibleWidth(width);
}

QWidget* TemplateForm::createControl(const res::ControlTemplate& c, QWidget* previous) {
  const Qt::FocusPolicy focus = Has(c.style, res::kTabStop) ? Qt::StrongFocus : Qt::ClickFocus;
  switch (c.kind) {
    case res::ControlKind::Static: {
      auto* label = new QLabel(templateText(c.text), this);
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
      // The application's icon at the large icon size, named as the application.
      auto* label = new QLabel(this);
      const int size = style()->pixelMetric(QStyle::PM_LargeIconSize);
      label->setPixmap(QApplication::windowIcon().pixmap(size, size));
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setAccessibleName(QApplication::applicationDisplayName());
      return label;
    }
    case res::ControlKind::Edit: {
      auto* edit = new QLineEdit(templateText(c.text), this);
      edit->setReadOnly(Has(c.style, res::kReadOnly));
      edit->setFrame(Has(c.style, res::kBorder));
      edit->setFocusPolicy(focus);
      edit->setTextMargins(0, 0, 0, 0);
      if (edit->isReadOnly()) {
        // Read-only text stands on whatever is behind it, as a label does.
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, Qt::transparent);
        edit->setPalette(palette);
      }
      // A field is named by the text standing before it, for screen readers.
      if (auto* label = qobject_cast<QLabel*>(previous)) {
        label->setBuddy(edit);
        edit->setAccessibleName(label->text());
      }
      return edit;
    }
    case res::ControlKind::PushButton: {
      auto* button = new FocusMarkedButton(templateText(c.text), this);
      const bool isDefault = Has(c.style, res::kDefPushButton);
      button->setDefault(isDefault);
      // Enter presses the focused button. In a form inside another window (no dialog to give
      // the mark back) Qt takes the default mark off an auto-default button for good once it
      // has had the focus and lost it, and the button's face would change; there a default
      // button is pressed by Enter through its mark alone.
      button->setAutoDefault(!isDefault || !Has(m_template.style, res::kChild));
      button->setFocusPolicy(focus);
      connect(button, &QPushButton::clicked, this, [this, id = c.id] { emit clicked(id); });
      return button;
    }
    case res::ControlKind::GroupBox: {
      // Only used as an empty frame: the frame fills the control's rectangle.
      auto* frame = new QFrame(this);
      frame->setFrameShape(QFrame::Box);
      frame->setFrameShadow(QFrame::Plain);
      frame->setFocusPolicy(Qt::NoFocus);
      return frame;
    }
    case res::ControlKind::RadioButton: {
      QAbstractButton* radio = nullptr;
      if (Has(c.style, res::kPushLike)) {
        auto* button = new QPushButton(templateText(c.text), this);
        button->setCheckable(true);
        button->setAutoDefault(false);
        radio = button;
      } else {
        radio = new QRadioButton(templateText(c.text), this);
      }
      // Each template has one group of radio buttons: siblings exclude each other.
      radio->setAutoExclusive(true);
      radio->setFocusPolicy(focus);
      connect(radio, &QAbstractButton::clicked, this, [this, id = c.id] { emit clicked(id); });
      return radio;
    }
    case res::ControlKind::CheckBox: {
      auto* box = new QCheckBox(templateText(c.text), this);
      box->setFocusPolicy(focus);
      connect(box, &QAbstractButton::clicked, this, [this, id = c.id] { emit clicked(id); });
      return box;
    }
    case res::ControlKind::ComboBox: {
      auto* combo = new ListCombo(this);
      combo->setFocusPolicy(focus);
      for (const std::string_view item : c.items) {
        combo->addItem(templateText(item));
      }
      if (Has(c.style, res::kDropDown)) {
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        // Typing completes to the entries, whatever the case: the completer an editable box
        // gets from Qt does that inline. Only a selected entry counts, so the box never keeps
        // a text that is not its selected entry: Enter or leaving the box selects the entry
        // the text names, and text that names none goes back, saying so.
        connect(combo->lineEdit(), &QLineEdit::editingFinished, combo,
                [this, combo] { selectTypedEntry(combo); });
      }
      combo->setCurrentIndex(-1);  // nothing selected at start
      // The box shows the start of its entry, and the whole of it as a tooltip where it does
      // not fit; the open list is made wide enough for every entry when it first opens.
      connect(combo, &QComboBox::currentIndexChanged, combo, [combo] {
        ShowChosenEntry(combo);
        NoteRejectedText(combo, QString());
      });
      // A list is named by the text standing before it, for screen readers.
      if (auto* label = qobject_cast<QLabel*>(previous)) {
        label->setBuddy(combo);
        combo->setAccessibleName(label->text());
      }
      return combo;
    }
    case res::ControlKind::ListBox: {
      auto* list = new QListWidget(this);
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      list->setFocusPolicy(focus);
      list->setFrameShape(Has(c.style, res::kBorder) ? QFrame::Box : QFrame::NoFrame);
      return list;
    }
    case res::ControlKind::Slider: {
      auto* bar = new TrackBar(this);
      bar->setFocusPolicy(focus);
      if (auto* label = qobject_cast<QLabel*>(previous)) {
        bar->setAccessibleName(label->text());
      }
      return bar;
    }
  }
  return new QWidget(this);
}

void TemplateForm::setEntryRule(int id, EntryRule rule) {
  if (const auto* combo = control<QComboBox>(id)) {
    m_entryRules.insert(combo, std::move(rule));
  }
}

// The entry that the text of an editable box names is selected; an empty text selects
// nothing. A text that names none goes back to the selected entry, and the box says so.
void TemplateForm::selectTypedEntry(QComboBox* combo) {
  const QString text = combo->lineEdit()->text();
  const int selected = combo->currentIndex();
  if (text == (selected < 0 ? QString() : combo->itemText(selected))) {
    return;  // nothing typed since the entry was taken (or the text went back)
  }
  int index = -1;
  bool rejected = false;
  if (!text.isEmpty()) {
    if (const auto rule = m_entryRules.constFind(combo); rule != m_entryRules.cend()) {
      index = (*rule)(text);
    } else {
      index = combo->findText(text, Qt::MatchFixedString);
      if (index < 0) {
        index = combo->findText(text, Qt::MatchStartsWith);
      }
    }
    if (index < 0) {
      index = selected;
      rejected = true;
    }
  }
  combo->setCurrentIndex(index);
  const QString shown = index < 0 ? QString() : combo->itemText(index);
  if (combo->lineEdit()->text() != shown) {
    combo->setEditText(shown);
  }
  ShowChosenEntry(combo);
  if (rejected) {
    const TypedTextNotes& notes = SharedTypedTextNotes();
    const QString kept = index < 0 ? notes.nothingKept : notes.keptEntry.arg(shown);
    NoteRejectedText(combo, notes.rejected.arg(QuotedTyped(text), kept));
  } else {
    NoteRejectedText(combo, QString());
  }
}

// A box says in its tooltip and in the status bar that a typed text was not taken, until
// an entry is taken again (`message` empty).
void NoteRejectedText(QComboBox* combo, const QString& message) {
  const char* const kRejected = "typedTextRejected";
  const bool noted = combo->property(kRejected).toBool();
  if (message.isEmpty() && !noted) {
    return;
  }
  combo->setProperty(kRejected, !message.isEmpty());
  combo->setToolTip(NoteAboveGuidance(combo, message));
  QStatusTipEvent tip(message);  // the main window shows it in its status bar
  QApplication::sendEvent(combo, &tip);
}

void SetFixedColors(QWidget* widget, const res::FixedColors& colors) {
  const auto color = [](res::Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); };
  const QColor text = color(colors.text);
  const QColor background = color(colors.background);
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
