/*
 * Steps values and delayed calls along a clock. Animate, After and Timer each build a state that
 * Tweens owns, and return a Tween that merely refers to it. Tweens::Advance moves the states that
 * are neither paused nor over, then drops those that are over.
 */
#include "engine/async/tween.h"

#include <utility>

#include "engine/core/log.h"

namespace engine {

struct TweenState final : Tracked {
  TweenState(Owner owner, const TweenTiming& timing, std::function<void(float)> step, Action done)
      : owner(owner), timing(timing), step(std::move(step)), done(std::move(done)) {}

  bool IsOver() const { return isKilled || owner.IsGone(); }

  void Finish() {
    // Both flags are set before the callbacks run, so a kept tween that restarts itself in `done`
    // stays running. Unless it is kept, its handles already read as empty there.
    isPaused = true;
    isKilled = !isKept;
    if (step) step(1);
    RunIfSet(done);
  }

  void Advance(float seconds) {
    elapsed += seconds * speed;
    const double moving = elapsed - timing.delay;
    // With a delay of 0.5 and a length of 2, an elapsed time of 1.5 eases from 0.5, and 2.5
    // finishes. A length of 0 finishes as soon as the delay is over, so the division below never
    // meets it.
    if (moving >= timing.seconds) {
      Finish();
    } else if (step && moving > 0) {
      step(Eased(timing.ease, static_cast<float>(moving / timing.seconds)));
    }
  }

  Owner owner;
  TweenTiming timing;
  std::function<void(float)> step;
  Action done;
  double elapsed = 0;
  float speed = 1;
  bool isPaused = false;
  bool isKept = false;
  bool isKilled = false;
};

Tween::Tween(TweenState* state) : state(state) {}

// A tween whose owner is gone reads as empty at once, even before the next pass removes its state.
TweenState* Tween::Live() const { return state && !state->IsOver() ? state.Get() : nullptr; }

bool Tween::IsPlaying() const { return Live() != nullptr && !state->isPaused; }

void Tween::Complete() const {
  if (TweenState* live = Live()) live->Finish();
}

void Tween::Kill() const {
  if (TweenState* live = Live()) live->isKilled = true;
}

void Tween::Pause() const {
  if (TweenState* live = Live()) live->isPaused = true;
}

void Tween::Restart() const {
  if (TweenState* live = Live()) {
    // The speed is left as it was set.
    live->elapsed = 0;
    live->isPaused = false;
  }
}

void Tween::SetSpeed(float factor) const {
  if (TweenState* live = Live()) live->speed = factor;
}

Tween Animate(Owner owner, const TweenTiming& timing, std::function<void(float)> step, Action done) {
  return Shared<Tweens>().Add(std::make_unique<TweenState>(owner, timing, std::move(step), std::move(done)));
}

Tween After(Owner owner, float seconds, Clock clock, Action action) {
  return Animate(owner, {.seconds = seconds, .clock = clock}, nullptr, std::move(action));
}

Tween Timer(Owner owner, float seconds, Clock clock, Action action) {
  auto state =
      std::make_unique<TweenState>(owner, TweenTiming{.seconds = seconds, .clock = clock}, nullptr, std::move(action));
  // Being kept makes Finish pause the state instead of ending it, so Restart can run it again.
  state->isKept = true;
  state->isPaused = true;
  return Shared<Tweens>().Add(std::move(state));
}

Tweens::Tweens() = default;

Tweens::~Tweens() = default;

Tween Tweens::Add(std::unique_ptr<TweenState> state) { return Tween(states.emplace_back(std::move(state)).get()); }

void Tweens::Advance() {
  const Clocks& time = Time();
  const std::size_t madeBefore = states.size();
  for (std::size_t i = 0; i < madeBefore; ++i) {
    TweenState& state = *states[i];
    if (!state.isPaused && !state.IsOver()) Guarded([&] { state.Advance(time.Step(state.timing.clock)); });
  }
  // Erasing waits until the loop is done, so a callback may end other tweens without shifting the
  // indices.
  std::erase_if(states, [](const auto& state) { return state->IsOver(); });
}

}  // namespace engine
