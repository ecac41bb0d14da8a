/*
 * Turns a StoreError into the sentence shown to the user. StoreErrorText picks the outer message
 * by the action that failed and puts the store's name and a reason into it. The reason comes from
 * CauseText, which maps the error's kind to a text and fills in the details that kind carries. The
 * message texts go through Words for translation, while words from the database or the system are
 * put in as they came. Nothing is kept between calls.
 */
#include "shell/store_messages.h"

#include <string_view>

#include "platform/guidance.h"
#include "platform/qt_text.h"
#include "res/texts.h"

namespace triagon {
namespace {

QString Words(std::string_view text) {
  return platform::Translated("Texts", text);
}

// Why, as the tail of a message.
QString CauseText(StoreError::Kind kind, const StoreError& error) {
  using Kind = StoreError::Kind;
  // Which fields of the error mean something depends on its kind. The switch has no default, so a
  // compiler that warns of unhandled enumerators points out a new kind; until it has a case, its
  // reason is empty.
  switch (kind) {
    case Kind::None:
      return {};
    case Kind::NotAFile:
      return Words(res::kStoreNotAFile);
    case Kind::Link:
      return Words(res::kStoreLink).arg(error.path);
    case Kind::SharedFolder:
      return Words(res::kStoreSharedFolder).arg(error.path);
    case Kind::NotPrivate:
      // The detail is the system's reason where taking the file's rights from others failed; it is
      // empty where another user's file can be written by others.
      return error.detail.isEmpty() ? Words(res::kStoreNotPrivate)
                                    : Words(res::kStoreNotPrivate) + QStringLiteral(" (") +
                                          error.detail + QLatin1Char(')');
    case Kind::Unreadable:
      return Words(res::kStoreUnreadable);
    case Kind::Corrupt:
      return Words(res::kStoreCorrupt);
    case Kind::Newer:
      // The number is the schema found, the limit the last one known: a store at schema 5 opened
      // with three steps gives 5 and 1 + 3 = 4.
      return Words(res::kStoreNewer)
          .arg(QString::number(error.number), QString::number(error.limit));
    case Kind::SchemaMismatch:
      return Words(res::kStoreSchemaMismatch).arg(QString::number(error.number));
    case Kind::Locked:
      return Words(res::kStoreLocked);
    case Kind::DiskFull:
      return Words(res::kStoreDiskFull);
    case Kind::FileSizeLimit:
      return Words(res::kStoreFileSizeLimit).arg(QString::number(error.limit));
    case Kind::DriverMissing:
      // Here `path` is no file: open() puts the package's name in it, such as libqt6sql6-sqlite,
      // and the driver's, such as QSQLITE, in `detail`.
      return Words(res::kStoreDriverMissing).arg(error.detail, error.path);
    case Kind::MigrationFailed:
      // The same error is read again under the kind that stopped the migration. That kind must not
      // be MigrationFailed, or the recursion would not end. The path is that of the copy made
      // beforehand, empty on a server, where none is made.
      return Words(res::kStoreMigrationFailed).arg(CauseText(error.cause, error), error.path);
    case Kind::DamagedRow:
      // The day as stored goes before the number, which is 0 where the day is not whole: "2.5" is
      // shown as it stands, not as day 0.
      return Words(res::kStoreDamagedRow)
          .arg(platform::QuotedTyped(error.detail), error.path.isEmpty()
                                                        ? QString::number(error.number)
                                                        : platform::QuotedTyped(error.path));
    case Kind::RecordInvalid:
      return Words(res::kStoreRecordInvalid);
    case Kind::Changed:
      return Words(res::kStoreChanged);
    case Kind::Database:
      return error.detail.isEmpty() ? Words(res::kStoreNoReason) : error.detail;
    case Kind::NoAnswer:
      return Words(res::kStoreNoAnswer).arg(QString::number(error.number));
    case Kind::Cancelled:
      return Words(res::kStoreCancelled);
    case Kind::LabelMissing:
      return Words(res::kLabelMissing);
    case Kind::LabelTooLong:
      return Words(res::kLabelTooLong).arg(QString::number(error.limit));
    case Kind::LabelControl:
      return Words(res::kLabelControl);
    case Kind::DayInvalid:
      return Words(res::kDayInvalid).arg(QString::number(error.limit));
    case Kind::TimeInvalid:
      return Words(res::kTimeInvalid);
    case Kind::BadUri:
      return Words(res::kDatabaseBadUri);
    case Kind::NotAFileName:
      return Words(res::kDatabaseNotAFileName);
    case Kind::NothingNamed:
      return Words(res::kDatabaseNothingNamed);
    case Kind::NamedTwice:
      return Words(res::kDatabaseNamedTwice);
    case Kind::Password:
      return Words(res::kDatabasePassword);
    case Kind::NoName:
      return Words(res::kDatabaseNoName);
    case Kind::BadParameter:
      return Words(res::kDatabaseBadParameter).arg(error.detail);
  }
  return {};
}

}  // namespace

QString StoreErrorText(const StoreError& error) {
  using Action = StoreError::Action;
  // Tested before the switch, which would wrap the general cancel reason in the text of a failed
  // save. Other cancelled actions do take that way.
  if (error.action == Action::Save && error.kind == StoreError::Kind::Cancelled) {
    return Words(res::kStoreSaveCancelled).arg(error.store);
  }
  const QString why = CauseText(error.kind, error);
  switch (error.action) {
    case Action::None:
      return why;
    case Action::Open:
      return Words(res::kStoreOpenFailed).arg(error.store, why);
    case Action::Read:
      return Words(res::kStoreReadFailed).arg(error.store, why);
    case Action::Save:
      return Words(res::kStoreSaveFailed).arg(error.store, why);
    case Action::Change:
      return Words(res::kStoreWriteFailed).arg(error.store, why);
    // No store is named: exportCsv gives an empty name with this action, since what failed is the
    // device written to.
    case Action::Export:
      return Words(res::kStoreExportFailed).arg(why);
  }
  return why;
}

}  // namespace triagon
