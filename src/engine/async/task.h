#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/clocks.h"
#include "engine/core/event.h"
#include "engine/core/log.h"

// Routines of several frames, written as coroutines:
//
//   Task Menu::ShowAsync() {
//     const Finally resume([this] { ResumeGame(); });
//     co_await Until([this] { return isClosed; });
//   }
//   StartTask(this, menu->ShowAsync());
//
// A task does nothing until it is started or awaited. Its token is given once, when it is started, and covers all
// it awaits. Cancelling unwinds the task where it waits, so its clean-up runs and nothing after the wait does.
// A task takes its parameters by value, no capturing lambda is a coroutine, and a lambda inside a `co_await`
// captures only by reference or plain values (g++ 12 destroys other captures twice).
namespace engine {

/// Cancelled when its owner is destroyed, or by the CancelSource it came from.
using CancelToken = Owner;

/// Cancels its tokens on request, and when it is destroyed.
class CancelSource final : public Tracked {
 public:
  CancelToken Token() const { return this; }
  void Cancel() { MarkEnding(); }
};

/// Runs its action however the scope ends: by returning, by an error or by cancellation.
class Finally {
 public:
  explicit Finally(Action action) : action(std::move(action)) {}
  Finally(const Finally&) = delete;
  Finally& operator=(const Finally&) = delete;
  ~Finally() { Guarded(action); }

 private:
  Action action;
};

namespace detail {

/// Where a started task is waiting, and for what.
struct WaitPoint {
  std::coroutine_handle<> frame;
  std::function<bool()> isOver;
};

struct PromiseBase {
  struct ResumeCaller : std::suspend_always {
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> frame) noexcept {
      return frame.promise().caller;
    }
  };

  std::suspend_always initial_suspend() { return {}; }
  ResumeCaller final_suspend() noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }

  WaitPoint* waitPoint = nullptr;
  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr error;
};

template <class T>
struct ResultSlot {
  void return_value(T value) { result = std::move(value); }
  T Take() { return std::move(result).value(); }
  std::optional<T> result;
};

template <>
struct ResultSlot<void> {
  void return_void() {}
  void Take() {}
};

}  // namespace detail

/// A routine that ends with a T. Awaiting it runs it, and passes on its result or its error.
template <class T>
class [[nodiscard]] TaskOf {
 public:
  struct promise_type : detail::PromiseBase, detail::ResultSlot<T> {
    TaskOf get_return_object() { return TaskOf(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  TaskOf(TaskOf&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  ~TaskOf() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return false; }

  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
    frame.promise().caller = caller;
    frame.promise().waitPoint = caller.promise().waitPoint;
    return frame;
  }

  T await_resume() {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
    return frame.promise().Take();
  }

 private:
  friend class Tasks;
  explicit TaskOf(std::coroutine_handle<promise_type> frame) : frame(frame) {}

  std::coroutine_handle<promise_type> frame;
};

using Task = TaskOf<void>;

/// Waits for a condition. It is first tested at the next resume step and then once a frame, at any time scale.
class [[nodiscard]] Until : public std::suspend_always {
 public:
  explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) {
    *frame.promise().waitPoint = {frame, std::move(condition)};
  }

 private:
  std::function<bool()> condition;
};

Until NextFrame();
Until Delay(float seconds, Clock clock);

/// Runs `task` now, up to its first wait, and does not wait for it. An error that escapes it is logged.
void StartTask(CancelToken token, Task task);

/// The run's waiting tasks, in the order they began to wait.
class Tasks {
 public:
  Tasks();
  ~Tasks();

  void Start(CancelToken token, Task task);
  void Resume();
  /// Unwinds every task whose token is cancelled.
  void DropCancelled();

 private:
  struct Started;
  static bool RunToNextWait(Started& started);

  std::vector<std::unique_ptr<Started>> waiting;
};

}  // namespace engine
