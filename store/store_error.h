// What went wrong in the store, as a kind with its details. The store holds no words: the shell
// says it in the language shown (shell/store_messages.h). Details that come from outside (the
// database's or the system's own words, a label) are carried as they are and only ever put into
// a message as a whole, never read as a pattern.
#pragma once

#include <QString>

namespace triagon {

struct StoreError {
  // What could not be done.
  enum class Action {
    None,    // the kind says it all: a label, day or time refused, a connection text refused
    Open,    // the store could not be opened
    Read,    // a read failed part-way or at once
    Save,    // an assessment was not saved
    Change,  // a delete was not done
    Export,  // the CSV could not be written
  };
  // Why.
  enum class Kind {
    None,
    NotAFile,
    Link,          // path: a symbolic link where the store's file (or its WAL) is named
    SharedFolder,  // path: a folder others may write
    NotPrivate,    // a file others may write, which could not be made private; detail: why
    Unreadable,
    Corrupt,
    Newer,           // number: the store's schema; limit: the one this program knows
    SchemaMismatch,  // the tables are not those of schema `number`: changed by other hands
    Locked,
    DiskFull,
    FileSizeLimit,    // limit: the size in bytes no file of the program may pass (ulimit -f)
    DriverMissing,    // detail: Qt's driver; path: the Debian package
    MigrationFailed,  // cause: why; detail: the database's words, where cause is Database; path:
                      // the copy
    DamagedRow,       // detail: the label; path: the day as stored; number: the day, 0 where
                      // it is not a whole number
    RecordInvalid,    // a save's findings hold what no form gives (a NaN, a slider off its scale)
    Changed,          // what a delete was to remove changed since it was shown
    Database,         // detail: the database's or the system's own words
    NoAnswer,         // the server did not answer within `number` seconds
    Cancelled,        // the user stopped the wait
    LabelMissing,
    LabelTooLong,  // limit: the most characters
    LabelControl,
    DayInvalid,  // limit: the last day
    TimeInvalid,
    BadUri,
    NotAFileName,  // a text that looks like a server's address, not postgresql://
    NothingNamed,  // an empty --database
    NamedTwice,    // --database given more than once
    Password,
    NoName,
    BadParameter,  // detail: the parameter's name
  };

  Action action = Action::None;
  Kind kind = Kind::None;
  Kind cause = Kind::None;  // MigrationFailed: why it failed
  QString store;            // the store's name (DatabaseTarget::name), where the action names it
  QString detail;
  QString path;
  long long number = 0;
  long long limit = 0;

  bool ok() const { return kind == Kind::None; }
  explicit operator bool() const { return !ok(); }
};

// The same failure as the action `action` on the store named `store`.
inline StoreError Failed(StoreError::Action action, const QString& store, StoreError why) {
  why.action = action;
  why.store = store;
  return why;
}

inline StoreError ErrorOf(StoreError::Kind kind, QString detail = QString()) {
  StoreError error;
  error.kind = kind;
  error.detail = std::move(detail);
  return error;
}

}  // namespace triagon
