#include "platform/command_table.h"

#include <QString>

#include "platform/qt_text.h"
#include "res/string_table.h"

namespace triagon::platform {
CommandTable::CommandTable(QObject* parent) : QObject(parent) {}

QAction* CommandTable::action(int command) {
  if (QAction* existing = m_actions.value(command, nullptr)) {
    return existing;
  }
  auto* action = new QAction(this);
  action->setObjectName(QStringLiteral("command%1").arg(command));
  action->setStatusTip(ToQString(res::CommandPrompt(command)));
  action->setToolTip(ToQString(res::CommandTooltip(command)));
  action->setEnabled(hasHandler(command));
  connect(action, &QAction::triggered, this, [this, command] { execute(command); });
  m_actions.insert(command, action);
  return action;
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
