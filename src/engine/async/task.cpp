/*
 * Keeps coroutine tasks going over frames on behalf of a token. Start runs a task to its first
 * wait and stores it only if it has not ended; Resume tests each stored wait and continues the
 * task once that is over. A task and the tasks it awaits share one wait point, so the innermost
 * waiting frame is resumed.
 */
#include "engine/async/task.h"

namespace engine {

Until NextFrame() {
  return Until([frame = Time().Frame()] { return Time().Frame() > frame; });
}

Until Delay(float seconds, Clock clock) {
  return Until([end = Time().Now(clock) + seconds, clock] { return Time().Now(clock) >= end; });
}

void StartTask(CancelToken token, Task task) { Shared<Tasks>().Start(token, std::move(task)); }

struct Tasks::Started {
  CancelToken token;
  Task task;
  detail::WaitPoint waitPoint;
};

Tasks::Tasks() = default;

Tasks::~Tasks() = default;

void Tasks::Start(CancelToken token, Task task) {
  if (token.IsGone()) return;
  auto started = std::make_unique<Started>(Started{token, std::move(task)});
  started->waitPoint.frame = started->task.frame;
  // Until writes through this pointer, so it is set before the first resume. Started lives on the
  // heap, so the pointer holds when `waiting` grows.
  started->task.frame.promise().waitPoint = &started->waitPoint;
  if (RunToNextWait(*started)) waiting.push_back(std::move(started));
}

/// Returns false when the task has ended.
bool Tasks::RunToNextWait(Started& started) {
  started.waitPoint.frame.resume();
  if (!started.task.frame.done()) return true;
  // Rethrows the error the task ended with, inside the guard.
  Guarded([&] { started.task.await_resume(); });
  return false;
}

void Tasks::Resume() {
  // By index, since a task may start others; those are first tested in the next frame.
  const std::size_t waitingBefore = waiting.size();
  for (std::size_t i = 0; i < waitingBefore; ++i) {
    Started& started = *waiting[i];
    bool goesOn = false;
    if (!started.token.IsGone()) Guarded([&] { goesOn = !started.waitPoint.isOver() || RunToNextWait(started); });
    // The slot is emptied before the task is destroyed, and erased only after the loop, so indices
    // hold while clean-up runs.
    if (!goesOn) std::exchange(waiting[i], nullptr).reset();
  }
  std::erase(waiting, nullptr);
}

void Tasks::DropCancelled() {
  // By index, since clean-up may start tasks.
  for (std::size_t i = 0; i < waiting.size(); ++i) {
    if (waiting[i]->token.IsGone()) std::exchange(waiting[i], nullptr).reset();
  }
  std::erase(waiting, nullptr);
}

}  // namespace engine
