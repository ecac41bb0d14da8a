// Commands by resource number. Each has one action that menus, toolbars and shortcuts
// share; a command is enabled exactly when a handler is registered for it, so a command
// without one is greyed everywhere and its shortcuts do nothing.
#pragma once

#include <QAction>
#include <QHash>
#include <QObject>
#include <functional>

namespace triagon::platform {

class CommandTable : public QObject {
  Q_OBJECT

 public:
  explicit CommandTable(QObject* parent = nullptr);

  // The action of `command`, made on first use with its prompt and tooltip from the string
  // table; disabled until a handler is set.
  QAction* action(int command);

  void setHandler(int command, std::function<void()> handler);
  bool hasHandler(int command) const { return m_handlers.contains(command); }

  // Runs the handler of `command`, if any. Returns whether one ran.
  bool execute(int command);

 private:
  QHash<int, QAction*> m_actions;
  QHash<int, std::function<void()>> m_handlers;
};

}  // namespace triagon::platform
