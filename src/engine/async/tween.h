#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/ease.h"
#include "engine/core/clocks.h"
#include "engine/core/event.h"

// Short animations and delayed calls. Each dies when its owner is destroyed, and goes on while the owner is merely
// switched off. One made during the tween pass first moves in the next frame.
namespace engine {

struct TweenTiming {
  float seconds = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  Clock clock = Clock::Game;
};

struct TweenState;

/// Refers to one tween. It reads as empty once that has ended, so it never needs clearing, and every operation on
/// an empty one does nothing.
class Tween {
 public:
  Tween() = default;

  /// The tween has not ended, though it may be paused.
  explicit operator bool() const { return Live() != nullptr; }
  bool IsPlaying() const;

  /// Applies the end value and runs the callback, now.
  void Complete() const;
  /// Ends the tween where it is, without its callback.
  void Kill() const;
  void Pause() const;
  /// Plays from the beginning, delay included.
  void Restart() const;
  void SetSpeed(float factor) const;

 private:
  friend class Tweens;
  explicit Tween(TweenState* state);
  TweenState* Live() const;

  Handle<TweenState> state;
};

/// Calls `step` every frame with the eased progress from 0 to 1, and then `done`.
Tween Animate(Owner owner, const TweenTiming& timing, std::function<void(float)> step, Action done = {});

/// Calls `action` once `seconds` have passed on `clock`.
Tween After(Owner owner, float seconds, Clock clock, Action action);

/// A delayed call that begins paused and is kept after it ran, to be started with `Restart` again and again.
Tween Timer(Owner owner, float seconds, Clock clock, Action action);

/// The run's tweens, in the order they were made.
class Tweens {
 public:
  Tweens();
  ~Tweens();

  Tween Add(std::unique_ptr<TweenState> state);
  void Advance();

 private:
  std::vector<std::unique_ptr<TweenState>> states;
};

}  // namespace engine
