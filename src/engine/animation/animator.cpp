/*
 * Ties a controller's state machine to scene objects: every object property becomes a binding with
 * a setter, and the frame step advances the machine and pushes sampled values through those
 * setters. Describe has to run before anything that touches `machine`, and Check before the first
 * step that is to write objects. Check fills `bindings` in the order of `objectProperties`, so one
 * index serves both lists and the machine. Writing is skipped when the machine reports no
 * movement, unless `areObjectsStale` asks for it.
 */
#include "engine/animation/animator.h"

#include "engine/content/asset.h"
#include "engine/core/clocks.h"
#include "engine/core/roster.h"

namespace engine {
namespace {

using Channel = AnimatorController::Channel;

Vec4 Read(const SceneObject& object, Channel channel) {
  switch (channel) {
    case Channel::Position:
      return {object.LocalPosition(), 0};
    case Channel::Rotation:
      return {ToEuler(object.LocalRotation()), 0};
    case Channel::Scale:
      return {object.LocalScale(), 0};
    case Channel::Active:
      break;
  }
  return Vec4(object.IsActiveSelf() ? 1 : 0);
}

void Write(SceneObject& object, Channel channel, Vec4 value) {
  switch (channel) {
    case Channel::Position:
      object.SetLocalPosition(value);
      break;
    case Channel::Rotation:
      object.SetLocalRotation(FromEuler(value));
      break;
    case Channel::Scale:
      object.SetLocalScale(value);
      break;
    case Channel::Active:
      // A fade between off and on passes through fractions, so the object switches halfway.
      object.SetActive(value.x >= 0.5F);
      break;
  }
}

/// The animators of the step under way, kept from frame to frame for its memory.
struct Pass {
  std::vector<Animator*> animators;
};

}  // namespace

void Animator::AdvanceAll() {
  // A copy, since a track may switch other animators on or off. None is destroyed before the frame ends.
  std::vector<Animator*>& animators = Shared<Pass>().animators;
  animators = Roster<Animator>::Members();
  for (Animator* animator : animators) {
    // Tested here and not while copying, because an animator earlier in the list may have switched
    // this one off. One switched on meanwhile waits for the next step.
    if (animator->IsSwitchedOn()) animator->Advance();
  }
}

void Animator::Describe(Fields& fields) {
  Asset<AnimatorController> asset;
  float stride = 1;
  fields.Required("controller", asset);
  fields.Optional("realTime", realTime);
  fields.Optional("stride", stride);
  if (stride <= 0) fields.Fail("'stride' must be above 0");
  controller = asset.Get();
  machine.emplace(*controller, stride);
}

void Animator::Expose(Actions& actions) {
  actions.AddWith<std::string>("Play", [this](const std::string& state) { Play(state); });
}

void Animator::Check(Claims& /*claims*/) {
  for (const auto& property : controller->objectProperties) bindings.push_back(Bind(property));
}

void Animator::SwitchedOn() {
  Roster<Animator>::Join(this);
  // A finished state that does not loop reports no movement, so without the flag nothing would be
  // written after switching on.
  areObjectsStale = true;
}

void Animator::SwitchedOff() { Roster<Animator>::Leave(this); }

void Animator::Play(std::string_view stateName, float normalizedTime) {
  const auto state = controller->FindState(stateName);
  if (!state) {
    LogError("The animator of {} has no state '{}'", Object().Path(), stateName);
    return;
  }
  machine->Play(*state, normalizedTime);
  areObjectsStale = true;
}

Animator::StateInfo Animator::CurrentState() const {
  return {machine->State().name, machine->State().length, machine->NormalizedTime()};
}

Animator::Binding Animator::Bind(const AnimatorController::ObjectProperty& property) const {
  SceneObject* target = Object().Find(property.path);
  if (target == nullptr) Reject(fmt::format("the controller moves '{}', which is not here", property.path));
  if (const auto channel = property.channel) {
    // The setter holds a plain pointer; WriteObjects tests the handle beside it before each call.
    return {target, [target, channel](Vec4 value) { Write(*target, *channel, value); }, Read(*target, *channel)};
  }
  for (const auto& component : target->Components()) {
    auto* animatable = dynamic_cast<Animatable*>(component.get());
    if (animatable == nullptr) continue;
    if (Animatable::Setter set = animatable->PropertySetter(property.name)) return {component.get(), std::move(set)};
  }
  Reject(fmt::format("'{}' has no property '{}' to animate", target->Path(), property.name));
}

void Animator::Advance() {
  // Runs before the test of the flag, so that time is counted on a stale step too.
  const bool hasMoved = machine->Advance(Time().Step(realTime ? Clock::Real : Clock::Game));
  if (hasMoved || areObjectsStale) WriteObjects();
}

void Animator::WriteObjects() {
  // Cleared before the writes, so that a setter that leads to Play has its request kept for the
  // next step.
  areObjectsStale = false;
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    Binding& binding = bindings[i];
    const bool isOfComponent = !controller->objectProperties[i].channel;
    // A component's property is left alone while no layer drives it. An object's channel is still
    // written and so returns to its authored value.
    if (!binding.target || (isOfComponent && !machine->Drives(i))) continue;
    const Vec4 value = machine->SampleProperty(i, binding.rest);
    // The next sample then starts from where the property stands.
    if (isOfComponent) binding.rest = value;
    binding.set(value);
  }
}

}  // namespace engine
