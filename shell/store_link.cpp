#include "shell/store_link.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QList>
#include <QProgressBar>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/qt_text.h"
#include "res/texts.h"

namespace triagon {
namespace {

// How long the window waits for the store's thread to end when it closes: a connection under
// way ends within its connect_timeout.
constexpr unsigned long kEndWaitMs = 7000;

// What the wait's dialog says the window waits for.
std::string_view WaitingFor(StoreError::Action action) {
  switch (action) {
    case StoreError::Action::Open:
      return res::kStoreWaitOpen;
    case StoreError::Action::Save:
      return res::kStoreWaitSave;
    case StoreError::Action::Change:
      return res::kStoreWaitChange;
    case StoreError::Action::Export:
      return res::kStoreWaitExport;
    case StoreError::Action::None:
    case StoreError::Action::Read:
      break;
  }
  return res::kStoreWaitRead;
}

}  // namespace

struct StoreLink::Job {
  std::function<void(AssessmentStore&, StoreProgress&)> work;
  StoreProgress progress;
  std::atomic<bool> done{false};
};

StoreLink::StoreLink(QObject* parent) : QObject(parent), m_lane(startLane()) {}

StoreLink::~StoreLink() {
  for (std::unique_ptr<Lane>& lane : m_stopped) {
    endLane(std::move(lane));
  }
  endLane(std::move(m_lane));
}

std::unique_ptr<StoreLink::Lane> StoreLink::startLane() {
  auto lane = std::make_unique<Lane>();
  lane->thread = std::make_unique<QThread>();
  lane->thread->setObjectName(QStringLiteral("store"));
  lane->worker = new StoreWorker;
  lane->worker->moveToThread(lane->thread.get());
  lane->store = std::make_unique<AssessmentStore>();
  connect(lane->worker, &StoreWorker::finished, this, &StoreLink::jobFinished,
          Qt::QueuedConnection);
  lane->thread->start();
  return lane;
}

void StoreLink::stopLane(Lane& lane) {
  if (!lane.thread->isRunning()) {
    return;
  }
  lane.store->interrupt();
  // The connection belongs to the store's thread: closed there, after the work before it, and
  // then the thread ends.
  QMetaObject::invokeMethod(
      lane.worker,
      [store = lane.store.get(), thread = lane.thread.get()] {
        store->close();
        thread->quit();
      },
      Qt::QueuedConnection);
}

void StoreLink::endLane(std::unique_ptr<Lane> lane) {
  stopLane(*lane);
  if (lane->thread->wait(kEndWaitMs)) {
    delete lane->worker;
    return;
  }
  // Still held by a server: the thread, its worker and its store are left to the process's end
  // rather than torn from under it, and kept where they can be found.
  static std::vector<std::unique_ptr<Lane>> left;
  left.push_back(std::move(lane));
}

void StoreLink::jobFinished() {
  if (m_loop != nullptr) {
    m_loop->quit();
  }
}

bool StoreLink::wait(QWidget* owner, StoreError::Action action,
                     std::function<void(AssessmentStore&, StoreProgress&)> work,
                     StoreError* stopped) {
  auto job = std::make_shared<Job>();
  job->work = std::move(work);
  QMetaObject::invokeMethod(
      m_lane->worker,
      [job, store = m_lane->store.get(), worker = m_lane->worker, target = m_target] {
        if (target) {
          store->openWhenNeeded(*target);
        }
        job->work(*store, job->progress);
        job->done.store(true);
        emit worker->finished();
      },
      Qt::QueuedConnection);

  QEventLoop loop;
  QEventLoop* outer = m_loop;
  m_loop = &loop;
  // In the first moments the window takes no input, and then the wait's dialog is modal: a
  // quick answer is as if there had been no wait, and nothing typed meanwhile half-changes the
  // forms.
  QTimer shown;
  shown.setSingleShot(true);
  connect(&shown, &QTimer::timeout, &loop, &QEventLoop::quit);
  shown.start(kWaitShownMs);
  // Each loop runs until its own condition holds: the end of an earlier piece of work, said
  // late, may quit it early.
  while (!job->done.load() && shown.isActive()) {
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  bool cancelled = false;
  bool silent = false;
  if (!job->done.load()) {
    QProgressDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("storeWait"));
    dialog.setWindowTitle(platform::Translated("Texts", res::kStoreWaitTitle));
    const QString waitingFor = platform::Translated("Texts", WaitingFor(action)).arg(m_storeName);
    dialog.setLabelText(waitingFor + QLatin1Char('\n') +
                        platform::Translated("Texts", res::kStoreWaitNote));
    dialog.setCancelButtonText(platform::Translated("Texts", res::kCancelButton));
    // Screen readers name the bar by what is waited for.
    auto* bar = new QProgressBar(&dialog);
    bar->setAccessibleName(waitingFor);
    dialog.setBar(bar);
    dialog.setRange(0, 0);
    dialog.setMinimumDuration(0);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    connect(&dialog, &QProgressDialog::canceled, &loop, [&] {
      cancelled = true;
      loop.quit();
    });
    // A store that shows no progress for the bound is taken as one that does not answer.
    long long steps = job->progress.steps.load();
    QElapsedTimer quiet;
    quiet.start();
    QTimer watch;
    connect(&watch, &QTimer::timeout, &loop, [&] {
      const long long now = job->progress.steps.load();
      // A work that knows its length shows how far it is, in thousandths (the bar's range is
      // an int's).
      if (const long long total = job->progress.total.load(); total > 0) {
        bar->setRange(0, 1000);
        bar->setValue(static_cast<int>(std::min(now, total) * 1000 / total));
      }
      if (now != steps) {
        steps = now;
        quiet.restart();
      } else if (quiet.elapsed() >= kAnswerBoundMs) {
        silent = true;
        loop.quit();
      }
    });
    watch.start(100);
    dialog.show();
    while (!job->done.load() && !cancelled && !silent) {
      loop.exec();
    }
    watch.stop();
  }
  m_loop = outer;
  if (job->done.load()) {
    return true;
  }
  // Stopped: the statement under way fails at once, and its answer is not waited for. Work that
  // no interrupt reaches (a connection under way) goes on to its end on its own thread; what
  // comes next runs on a new one.
  std::unique_ptr<Lane> stoppedLane = std::exchange(m_lane, startLane());
  disconnect(stoppedLane->worker, nullptr, this, nullptr);
  stopLane(*stoppedLane);
  std::erase_if(m_stopped, [](const std::unique_ptr<Lane>& lane) {
    if (!lane->thread->isFinished()) {
      return false;
    }
    delete lane->worker;
    return true;
  });
  m_stopped.push_back(std::move(stoppedLane));
  StoreError why = ErrorOf(silent ? StoreError::Kind::NoAnswer : StoreError::Kind::Cancelled);
  why.number = kAnswerBoundMs / 1000;
  *stopped = Failed(action, m_storeName, why);
  return false;
}

}  // namespace triagon
