// The store of assessments as the window reaches it: every piece of work on the store (open,
// save, the lists, a course, a delete, an export) runs on a thread of the store's own, on the
// store's own connection, and its answer comes back to the window's thread. The window never
// waits on a file or a server: while the work runs it repaints, and the forms take no input
// (what is typed meanwhile is not taken, never half-taken); after 300 ms a dialog says what it
// waits for and offers "Отмена". A cancel, or a store that gives no sign of progress for 20 s,
// stops the wait at once: the statement under way is interrupted (AssessmentStore::interrupt), the
// caller is told which of the two it was, and nothing on the forms changes. A server that does not
// answer a new connection is given up after its connect_timeout (5 s unless the connection text
// says otherwise).
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "store/assessment_store.h"

class QEventLoop;
class QThread;
class QWidget;

namespace triagon {

// What a long piece of work tells of its progress, from the store's thread: each step it makes
// keeps the wait from being taken for a store that does not answer.
struct StoreProgress {
  std::atomic<long long> steps{0};
  // The steps the work will take, where it knows: the wait's bar then shows how far it is.
  std::atomic<long long> total{0};
  void step() { steps.fetch_add(1, std::memory_order_relaxed); }
  void step(long long done, long long of) {
    total.store(of, std::memory_order_relaxed);
    steps.store(done, std::memory_order_relaxed);
  }
};

// The object on the store's thread that says when a piece of work is done.
class StoreWorker : public QObject {
  Q_OBJECT

 signals:
  void finished();
};

// A piece of work's answer where its wait was stopped: the failure in place of what it would
// have answered.
inline void SetStopped(StoreError& answer, StoreError why) {
  answer = std::move(why);
}
template <typename T>
void SetStopped(StoreAnswer<T>& answer, StoreError why) {
  answer.error = std::move(why);
}
inline void SetStopped(SaveResult& answer, StoreError why) {
  answer.outcome = SaveResult::Outcome::Failed;
  answer.error = std::move(why);
}

class StoreLink : public QObject {
  Q_OBJECT

 public:
  explicit StoreLink(QObject* parent = nullptr);
  ~StoreLink() override;

  // The store the work is done on, set before it is opened: its name is what the wait and the
  // messages give, and a thread started after a stop opens it again when its work needs it.
  void setTarget(const DatabaseTarget& target) {
    m_target = target;
    m_storeName = target.name();
  }
  const QString& storeName() const { return m_storeName; }

  // Runs `work`, which does `action` on the store, on the store's thread and returns its
  // answer. Where the wait was stopped the answer is that failure (StoreError::Kind::Cancelled
  // or NoAnswer, as `action` on the store named). `work` must hold copies of what it reads: it
  // may outlive the call. Over `owner` the wait's dialog says what the action waits for.
  template <typename Answer>
  Answer call(QWidget* owner, StoreError::Action action,
              std::function<Answer(AssessmentStore&, StoreProgress&)> work) {
    auto answer = std::make_shared<Answer>();
    StoreError stopped;
    if (!wait(
            owner, action,
            [answer, work = std::move(work)](AssessmentStore& store, StoreProgress& progress) {
              *answer = work(store, progress);
            },
            &stopped)) {
      Answer failed{};
      SetStopped(failed, std::move(stopped));
      return failed;
    }
    return std::move(*answer);
  }

  // The same for work that needs no word of progress.
  template <typename Answer>
  Answer call(QWidget* owner, StoreError::Action action,
              std::function<Answer(AssessmentStore&)> work) {
    return call<Answer>(
        owner, action,
        [work = std::move(work)](AssessmentStore& store, StoreProgress&) { return work(store); });
  }

  // How long the window waits before it says so, and how long work may go without a sign of
  // progress before the wait is given up.
  static constexpr int kWaitShownMs = 300;
  static constexpr int kAnswerBoundMs = 20000;

 private:
  struct Job;
  // A thread of the store's, its worker and its store (used on that thread alone, but for
  // interrupt()).
  struct Lane {
    std::unique_ptr<QThread> thread;
    StoreWorker* worker = nullptr;
    std::unique_ptr<AssessmentStore> store;
  };
  std::unique_ptr<Lane> startLane();
  // Interrupts the lane's work and has its thread end once that work has.
  static void stopLane(Lane& lane);
  // The same, waiting a bounded time for the end.
  static void endLane(std::unique_ptr<Lane> lane);
  // True where `work` finished; else false with `*stopped` saying why.
  bool wait(QWidget* owner, StoreError::Action action,
            std::function<void(AssessmentStore&, StoreProgress&)> work, StoreError* stopped);
  void jobFinished();

  std::unique_ptr<Lane> m_lane;
  // Lanes whose work was stopped and still runs (a connection under way ends only with its
  // connect_timeout): each ends by itself, and is waited for when the link ends.
  std::vector<std::unique_ptr<Lane>> m_stopped;
  std::optional<DatabaseTarget> m_target;
  QString m_storeName;
  QEventLoop* m_loop = nullptr;
};

}  // namespace triagon
