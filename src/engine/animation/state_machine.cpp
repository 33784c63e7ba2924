/*
 * Keeps a stack of layers, each a state with its own clock and weight, and works out poses and
 * property values from it on request. Advance moves clocks and weights, drops what is fully
 * hidden, then lets one transition push a layer or cut to a state. Sampling changes nothing: it
 * walks from the oldest layer to the newest and mixes each over the result so far. Parameter
 * values sit at the indices of the controller's list, which conditions and speeds use directly.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Channel = AnimatorController::Channel;
using Condition = AnimatorController::Condition;
using PartTrack = AnimatorController::PartTrack;
using Transition = AnimatorController::Transition;

/// Transitions may interrupt one another without end; beyond this many the oldest state is dropped.
constexpr std::size_t kMaxLayers = 4;

void Apply(const PartTrack& track, float progress, PartPose& pose) {
  const auto apply = [&](Vec3 value) { return Vec3(track.Apply(Vec4(value, 0), progress)); };
  switch (track.channel) {
    case Channel::Position:
      pose.position = apply(pose.position);
      break;
    case Channel::Rotation:
      pose.rotation = apply(pose.rotation);
      break;
    case Channel::Scale:
      pose.scale = apply(pose.scale);
      break;
    case Channel::Active:
      // Starts from 0 and not from the pose, so earlier tracks do not count here.
      pose.shown = apply(Vec3(0)).x >= 0.5F;
      break;
  }
}

PartPose Mix(const PartPose& from, const PartPose& to, float share) {
  return {glm::mix(from.position, to.position, share), glm::mix(from.rotation, to.rotation, share),
          glm::mix(from.scale, to.scale, share), share < 0.5F ? from.shown : to.shown};
}

}  // namespace

StateMachine::StateMachine(const AnimatorController& controller, float stride)
    : controller(&controller), stride(stride), values(controller.parameters.size()) {
  // Take keeps the stack within this size, so pushing a layer does not reallocate.
  layers.reserve(kMaxLayers);
  Play(0, 0);
}

double StateMachine::Get(ParameterId id) const {
  const auto parameter = controller->FindParameter(id);
  return parameter ? values[*parameter] : 0;
}

void StateMachine::Set(ParameterId id, double value) {
  const auto parameter = controller->FindParameter(id);
  // Infinity or NaN could reach a layer's clock through SpeedOf and stay there, so the old value
  // is kept.
  if (parameter && std::isfinite(value)) values[*parameter] = value;
}

void StateMachine::Play(std::size_t state, float normalizedTime) {
  layers.assign(1, {.state = state, .time = std::isfinite(normalizedTime) ? std::max(normalizedTime, 0.0F) : 0});
}

bool StateMachine::Advance(float seconds) {
  // Read before the clocks move, so the step that ends a run still counts as movement: going from
  // 0.9 to 1.1 returns true and the end pose gets written; the step after may return false.
  const bool wasMoving = layers.size() > 1 || State().loop || layers.back().time < 1;
  for (Layer& layer : layers) {
    // Time counts in runs: half a second at speed 2 in a state of length 4 adds 0.25.
    layer.time += seconds * SpeedOf(layer) / StateOf(layer).length;
    // Only Take makes layers with a weight below 1, and only with a fade above 0, so the division
    // holds.
    if (layer.weight < 1) layer.weight = std::min(layer.weight + seconds / layer.fade, 1.0F);
  }
  // std::min lands on exactly 1, so the comparison is met once the fade ends. The newest layer
  // then hides the others.
  if (layers.back().weight == 1) layers.erase(layers.begin(), layers.end() - 1);

  for (const Transition& transition : controller->transitions) {
    if (!Applies(transition)) continue;
    Take(transition);
    return true;
  }
  return wasMoving;
}

PartPose StateMachine::SamplePart(PartId part, bool shownAtRest) const {
  PartPose blend;
  for (const Layer& layer : layers) {
    PartPose pose{.shown = shownAtRest};
    for (const PartTrack& track : StateOf(layer).parts) {
      if (track.part == part) Apply(track, Progress(layer), pose);
    }
    // The oldest layer has weight 1 and so replaces the starting value entirely; later ones blend
    // over it.
    blend = Mix(blend, pose, glm::smoothstep(0.0F, 1.0F, layer.weight));
  }
  return blend;
}

// A layer without a track pulls towards `rest`: with rest 0, an old layer at 4 and a new one
// without a track at weight 0.5, the result is 2.
Vec4 StateMachine::SampleProperty(std::size_t property, Vec4 rest) const {
  Vec4 blend = rest;
  for (const Layer& layer : layers) {
    Vec4 value = rest;
    for (const auto& track : StateOf(layer).objects) {
      if (track.property == property) value = track.Apply(value, Progress(layer));
    }
    blend = glm::mix(blend, value, glm::smoothstep(0.0F, 1.0F, layer.weight));
  }
  return blend;
}

bool StateMachine::Drives(std::size_t property) const {
  for (const Layer& layer : layers) {
    for (const auto& track : StateOf(layer).objects) {
      if (track.property == property) return true;
    }
  }
  return false;
}

float StateMachine::Progress(const Layer& layer) const {
  // At time 2.25 a looping state is at 0.25, any other at 1.
  return static_cast<float>(StateOf(layer).loop ? layer.time - std::floor(layer.time) : std::min(layer.time, 1.0));
}

double StateMachine::SpeedOf(const Layer& layer) const {
  const auto& speed = StateOf(layer).speed;
  // A parameter of 3 with offset 1, stride 2 and scale 0.5 gives speed 1. Negative results become
  // 0, so clocks never run backward.
  return std::max((speed.parameter ? (values[*speed.parameter] + speed.offset) / stride : 1) * speed.scale, 0.0);
}

bool StateMachine::IsTrigger(const Condition& condition) const {
  return controller->parameters[condition.parameter].type == AnimatorController::Parameter::Type::Trigger;
}

bool StateMachine::Holds(const Condition& condition) const {
  const double value = values[condition.parameter];
  switch (condition.test) {
    case Condition::Test::NotEqual:
      return value != condition.value;
    case Condition::Test::Less:
      return value < condition.value;
    case Condition::Test::Greater:
      return value > condition.value;
    case Condition::Test::AtMost:
      return value <= condition.value;
    case Condition::Test::AtLeast:
      return value >= condition.value;
    case Condition::Test::Equal:
      break;
  }
  return value == condition.value;
}

bool StateMachine::Applies(const Transition& transition) const {
  const Layer& current = layers.back();
  const auto& conditions = transition.conditions;
  // Without a `from`, the current state stands in and matches itself.
  if (transition.from.value_or(current.state) != current.state || current.time < transition.exitTime) return false;
  if (!std::all_of(conditions.begin(), conditions.end(), [this](const Condition& c) { return Holds(c); })) return false;
  // A condition that stays true would restart its state on every step; a trigger is used up, so it may.
  return transition.from || transition.to != current.state ||
         std::any_of(conditions.begin(), conditions.end(), [this](const Condition& c) { return IsTrigger(c); });
}

void StateMachine::Take(const Transition& transition) {
  for (const Condition& condition : transition.conditions) {
    // Only the transition taken uses up its triggers; those of others stay set.
    if (IsTrigger(condition)) values[condition.parameter] = 0;
  }
  if (transition.fade <= 0) {
    Play(transition.to, 0);
    return;
  }
  if (layers.size() == kMaxLayers) {
    layers.erase(layers.begin());
    // The new bottom layer may have been mid-fade, but nothing is left beneath it to show through.
    layers.front().weight = 1;
  }
  layers.push_back({.state = transition.to, .fade = transition.fade, .weight = 0});
}

}  // namespace engine
