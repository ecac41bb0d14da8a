// Commands by number. Each has one action that menus, toolbars and shortcuts share; a command
// is enabled exactly when a handler is registered for it, so a command without one is greyed
// everywhere and its shortcuts do nothing.
#pragma once

#include <QAction>
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

namespace triagon::platform {

class CommandTable : public QObject {
  Q_OBJECT

 public:
  // A command's status-bar prompt and tooltip; empty where it has none.
  struct Texts {
    QString prompt;
    QString toolTip;
  };
  using TextLookup = std::function<Texts(int command)>;

  // The commands' texts come from `texts`; without it they have none.
  explicit CommandTable(TextLookup texts = {}, QObject* parent = nullptr);

  // The action of `command`, made on first use with its prompt and tooltip; disabled until a
  // handler is set.
  QAction* action(int command);

  // Every action's prompt and tooltip asked for anew, in the language now shown.
  void retranslate();

  void setHandler(int command, std::function<void()> handler);
  bool hasHandler(int command) const { return m_handlers.contains(command); }

  // Runs the handler of `command`, if any. Returns whether one ran.
  bool execute(int command);

 private:
  void setTexts(int command, QAction* action) const;

  TextLookup m_texts;
  QHash<int, QAction*> m_actions;
  QHash<int, std::function<void()>> m_handlers;
};

}  // namespace triagon::platform
