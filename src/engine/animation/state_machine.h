#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/part_pose.h"

#include <cstddef>
#include <vector>

namespace engine {

/// One animator's way through a controller: its parameters, its state, and the states that are still fading out.
/// A step only counts time and tests transitions; curves are read when someone asks for a value.
/// The controller must outlive the machine.
class StateMachine {
 public:
  /// `stride` divides the speed of the states that take theirs from a parameter.
  explicit StateMachine(const AnimatorController& controller, float stride = 1);

  /// A parameter that the controller lacks reads 0 and ignores what is written.
  double Get(ParameterId id) const;
  void Set(ParameterId id, double value);

  /// Cuts to a state, without a fade.
  void Play(std::size_t state, float normalizedTime);

  /// Plays on, then takes at most one transition. False when no value can have changed.
  bool Advance(float seconds);

  /// From the start of a cross-fade, the current state is the one being faded to.
  const AnimatorController::State& State() const { return StateOf(layers.back()); }

  /// Runs of the current state played so far. It keeps counting past 1, whether the state loops or holds its end.
  float NormalizedTime() const { return static_cast<float>(layers.back().time); }

  PartPose SamplePart(PartId part, bool shownAtRest) const;

  /// One of the controller's object properties. A state without a track for it leaves it at `rest`.
  Vec4 SampleProperty(std::size_t property, Vec4 rest) const;
  /// Whether any state that is playing or fading has a track for it.
  bool Drives(std::size_t property) const;

 private:
  struct Layer {
    std::size_t state = 0;
    double time = 0;  ///< A float would stop counting in a loop that has run for days.
    float fade = 0;
    float weight = 1;  ///< How much of the layers before it this one hides.
  };

  const AnimatorController::State& StateOf(const Layer& layer) const { return controller->states[layer.state]; }
  float Progress(const Layer& layer) const;
  double SpeedOf(const Layer& layer) const;
  bool IsTrigger(const AnimatorController::Condition& condition) const;
  bool Holds(const AnimatorController::Condition& condition) const;
  bool Applies(const AnimatorController::Transition& transition) const;
  void Take(const AnimatorController::Transition& transition);

  const AnimatorController* controller;
  float stride;
  std::vector<double> values;
  std::vector<Layer> layers;  ///< Oldest first; never empty.
};

}  // namespace engine
