// Stops and resumes the PostgreSQL server that tests/store/postgres_server.sh started: the
// postmaster and every process it started, as a server that stops answering would be.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>

#include <signal.h>
#include <sys/types.h>

namespace triagon::testing {

// Sends `signal` to the server whose state folder is `state` (where the script keeps
// "tmpdir"); false where it finds no server.
inline bool SignalServer(const QString& state, int signal) {
  QFile tmpdir(state + QStringLiteral("/tmpdir"));
  if (!tmpdir.open(QIODevice::ReadOnly)) {
    return false;
  }
  QFile pidFile(QString::fromUtf8(tmpdir.readAll().trimmed()) +
                QStringLiteral("/data/postmaster.pid"));
  if (!pidFile.open(QIODevice::ReadOnly)) {
    return false;
  }
  const qint64 postmaster = pidFile.readLine().trimmed().toLongLong();
  if (postmaster <= 1) {
    return false;
  }
  QList<qint64> pids{postmaster};
  QDirIterator proc(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
  while (proc.hasNext()) {
    QFile stat(proc.next() + QStringLiteral("/stat"));
    if (stat.open(QIODevice::ReadOnly)) {
      // "pid (name) state ppid ...": the name may hold spaces and parentheses.
      const QByteArray text = stat.readAll();
      const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
      if (fields.size() > 1 && fields[1].toLongLong() == postmaster) {
        pids << QFileInfo(stat).dir().dirName().toLongLong();
      }
    }
  }
  for (const qint64 pid : pids) {
    ::kill(static_cast<pid_t>(pid), signal);
  }
  return true;
}

}  // namespace triagon::testing
