// The store of assessments as the window reaches it: every piece of work on the store (open,
// save, the lists, a course, a delete, an export) runs on a thread of the store's own, on the
// store's own connection, and its answer comes back to the window's thread. The window never
// waits on a file or a server: while the work runs it repaints, and what is typed waits for it;
// after 300 ms a dialog says what it waits for and offers "Отмена". A cancel, or a store that
// gives no sign of progress for 20 s, stops the wait at once: the statement under way is
// interrupted (AssessmentStore::interrupt), the caller is told which of the two it was, and
// nothing on the forms changes. A server that does not answer a new connection is given up
// after its connect_timeout (5 s unless the connection text says otherwise).
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "store/assessment_store.h"

class QEventLoop;
class QThread;
class QWidget;

namespace triagon {

// What a long piece of work tells of its progress, from the store's thread: each step it makes
// keeps the wait from being taken for a store that does not answer.
struct StoreProgress {
  std::atomic<long long> steps{0};
  void step() { steps.fetch_add(1, std::memory_order_relaxed); }
};

// The object on the store's thread that says when a piece of work is done.
class StoreWorker : public QObject {
  Q_OBJECT

 signals:
  void finished();
};

class StoreLink : public QObject {
  Q_OBJECT

 public:
  explicit StoreLink(QObject* parent = nullptr);
  ~StoreLink() override;

  // Runs `work` on the store's thread and returns its answer; none where the wait was stopped,
  // with `*stopped` saying why (StoreError::Kind::Cancelled or NoAnswer, the action left for
  // the caller to name). `work` must hold copies of what it reads: it may outlive the call.
  // Over `owner` the wait's dialog says `waitingFor`.
  template <typename Answer>
  std::optional<Answer> call(QWidget* owner, const QString& waitingFor,
                             std::function<Answer(AssessmentStore&, StoreProgress&)> work,
                             StoreError* stopped) {
    auto answer = std::make_shared<std::optional<Answer>>();
    if (!wait(
            owner, waitingFor,
            [answer, work = std::move(work)](AssessmentStore& store, StoreProgress& progress) {
              *answer = work(store, progress);
            },
            stopped)) {
      return std::nullopt;
    }
    return std::move(*answer);
  }

  // The same for work that needs no word of progress.
  template <typename Answer>
  std::optional<Answer> call(QWidget* owner, const QString& waitingFor,
                             std::function<Answer(AssessmentStore&)> work, StoreError* stopped) {
    return call<Answer>(
        owner, waitingFor,
        [work = std::move(work)](AssessmentStore& store, StoreProgress&) { return work(store); },
        stopped);
  }

  // How long the window waits before it says so, and how long work may go without a sign of
  // progress before the wait is given up (tests shorten it).
  static constexpr int kWaitShownMs = 300;
  static constexpr int kAnswerBoundMs = 20000;
  void setAnswerBound(int ms) { m_answerBoundMs = ms; }

 private:
  struct Job;
  bool wait(QWidget* owner, const QString& waitingFor,
            std::function<void(AssessmentStore&, StoreProgress&)> work, StoreError* stopped);
  void jobFinished();

  std::unique_ptr<QThread> m_thread;
  StoreWorker* m_worker;
  // Used on the store's thread alone, but for interrupt().
  std::unique_ptr<AssessmentStore> m_store;
  QEventLoop* m_loop = nullptr;
  int m_answerBoundMs = kAnswerBoundMs;
};

}  // namespace triagon
