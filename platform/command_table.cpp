#include "platform/command_table.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QToolButton>
#include <QWindow>
#include <utility>

namespace triagon::platform {
namespace {

// Marks the actions of a command table.
constexpr char kCommandProperty[] = "triagonCommand";

// A toolbar button of a command, as screen readers reach it: named by the command's tooltip,
// described by its prompt, checked where its command is. Pressing or toggling it through the
// accessibility interface clicks it as the mouse would, once the caller has its answer, as
// Qt presses a push button: a command that opens a modal window does not hold the caller
// until that window closes, and a scale button toggled switches the scale, not only its mark.
class CommandButtonAccessible : public QAccessibleWidget {
 public:
  explicit CommandButtonAccessible(QToolButton* button)
      : QAccessibleWidget(button, QAccessible::Button) {}

  QToolButton* button() const { return static_cast<QToolButton*>(widget()); }

  QAccessible::Role role() const override {
    return button()->isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = button()->isCheckable();
    state.checked = button()->isChecked();
    state.pressed = button()->isDown();
    state.hotTracked = button()->autoRaise();
    return state;
  }

  QString text(QAccessible::Text t) const override {
    const QAction* action = button()->defaultAction();
    if (t == QAccessible::Name && button()->accessibleName().isEmpty() && action != nullptr) {
      return action->toolTip();
    }
    if (t == QAccessible::Description && button()->accessibleDescription().isEmpty() &&
        action != nullptr && !action->statusTip().isEmpty()) {
      return action->statusTip();
    }
    return QAccessibleWidget::text(t);
  }

  QStringList actionNames() const override {
    QStringList names;
    if (button()->isEnabled()) {
      names << (button()->isCheckable() ? toggleAction() : pressAction());
    }
    return names + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& name) override {
    if (!button()->isEnabled()) {
      return;
    }
    if (name == pressAction() || name == toggleAction()) {
      button()->animateClick();
      return;
    }
    QAccessibleWidget::doAction(name);
  }
};

// A menu item of a command, as Qt's own interface gives it, but activated through the
// accessibility interface once the caller has its answer, as the toolbar's buttons are.
class CommandMenuItemAccessible : public QAccessibleObject, public QAccessibleActionInterface {
 public:
  CommandMenuItemAccessible(QAction* action, QMenu* menu)
      : QAccessibleObject(action), m_menu(menu) {}

  QAction* action() const { return static_cast<QAction*>(object()); }

  bool isValid() const override { return QAccessibleObject::isValid() && !m_menu.isNull(); }
  QWindow* window() const override {
    return m_menu.isNull() ? nullptr : m_menu->window()->windowHandle();
  }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(m_menu.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessible::Role role() const override { return QAccessible::MenuItem; }
  QRect rect() const override {
    const QRect place = m_menu->actionGeometry(action());
    return QRect(m_menu->mapToGlobal(place.topLeft()), place.size());
  }
  QString text(QAccessible::Text t) const override {
    // The item's text shows its keys after a tab; they are its accelerator, not its name.
    const QString text = action()->text();
    if (t == QAccessible::Name) {
      return text.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    }
    if (t == QAccessible::Accelerator) {
      return action()->shortcut().isEmpty()
                 ? text.section(QLatin1Char('\t'), 1)
                 : action()->shortcut().toString(QKeySequence::NativeText);
    }
    return QString();
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    state.disabled = !action()->isEnabled();
    state.invisible = !action()->isVisible() || !m_menu->isVisible();
    state.checkable = action()->isCheckable();
    state.checked = action()->isChecked();
    state.focused = m_menu->activeAction() == action();
    state.hotTracked = state.focused;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override {
    return action()->isEnabled() ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& name) override {
    if (name == pressAction() && action()->isEnabled()) {
      QMetaObject::invokeMethod(action(), &QAction::trigger, Qt::QueuedConnection);
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QMenu> m_menu;
};

QAccessibleInterface* CommandAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String(QAction::staticMetaObject.className())) {
    auto* action = qobject_cast<QAction*>(object);
    if (action != nullptr && action->property(kCommandProperty).isValid()) {
      for (QObject* user : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(user)) {
          return new CommandMenuItemAccessible(action, menu);
        }
      }
    }
    return nullptr;
  }
  if (className == QLatin1String(QToolButton::staticMetaObject.className())) {
    auto* button = qobject_cast<QToolButton*>(object);
    if (button != nullptr && button->defaultAction() != nullptr &&
        button->defaultAction()->property(kCommandProperty).isValid()) {
      return new CommandButtonAccessible(button);
    }
  }
  return nullptr;
}

}  // namespace

CommandTable::CommandTable(TextLookup texts, QObject* parent)
    : QObject(parent), m_texts(std::move(texts)) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(CommandAccessibleFactory);
    return true;
  }();
  Q_UNUSED(factoryInstalled);
}

QAction* CommandTable::action(int command) {
  if (QAction* existing = m_actions.value(command, nullptr)) {
    return existing;
  }
  auto* action = new QAction(this);
  action->setObjectName(QStringLiteral("command%1").arg(command));
  action->setProperty(kCommandProperty, command);
  setTexts(command, action);
  action->setEnabled(hasHandler(command));
  connect(action, &QAction::triggered, this, [this, command] { execute(command); });
  m_actions.insert(command, action);
  return action;
}

void CommandTable::setTexts(int command, QAction* action) const {
  if (m_texts) {
    const Texts texts = m_texts(command);
    action->setStatusTip(texts.prompt);
    action->setToolTip(texts.toolTip);
  }
}

void CommandTable::retranslate() {
  for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
    setTexts(it.key(), it.value());
  }
}

void CommandTable::setHandler(int command, std::function<void()> handler) {
  if (handler) {
    m_handlers.insert(command, std::move(handler));
  } else {
    m_handlers.remove(command);
  }
  if (QAction* existing = m_actions.value(command, nullptr)) {
    existing->setEnabled(hasHandler(command));
  }
}

bool CommandTable::execute(int command) {
  const auto it = m_handlers.constFind(command);
  if (it == m_handlers.constEnd()) {
    return false;
  }
  // A copy: the handler may replace itself while it runs.
  const std::function<void()> handler = it.value();
  handler();
  return true;
}

}  // namespace triagon::platform
