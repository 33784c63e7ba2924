#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/state_machine.h"
#include "engine/scene/animatable.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays a controller of `content/animators/` (see docs/animation.md) on the objects and the models under it.
///
/// It moves only while it is switched on, but parameters set and states played at any time hold. Objects are written
/// in the frame's animator step; the parts of models cost nothing until whoever draws them calls `SamplePart`.
class Animator final : public Component {
 public:
  struct StateInfo {
    std::string_view name;
    float length = 0;          ///< Seconds for one run at speed 1.
    float normalizedTime = 0;  ///< Runs played so far; it keeps counting past 1.
  };

  /// The identifier of a parameter or a part.
  static constexpr NameId Id(std::string_view name) { return HashName(name); }

  /// The frame's animator step.
  static void AdvanceAll();

  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override;
  void Check(Claims& claims) override;
  void SwitchedOn() override;
  void SwitchedOff() override;

  // A parameter that the controller lacks reads 0 and ignores what is written.
  void SetInteger(ParameterId id, int value) { machine->Set(id, value); }
  void SetFloat(ParameterId id, float value) { machine->Set(id, value); }
  void SetBool(ParameterId id, bool value) { machine->Set(id, value ? 1 : 0); }
  /// Stays set until a transition uses it.
  void SetTrigger(ParameterId id) { SetBool(id, true); }
  void ResetTrigger(ParameterId id) { SetBool(id, false); }
  int GetInteger(ParameterId id) const { return static_cast<int>(machine->Get(id)); }
  float GetFloat(ParameterId id) const { return static_cast<float>(machine->Get(id)); }
  bool GetBool(ParameterId id) const { return machine->Get(id) != 0; }

  /// Cuts to a state. An unknown name logs an error and changes nothing.
  void Play(std::string_view stateName, float normalizedTime = 0);

  /// From the start of a cross-fade, this is the state being faded to.
  StateInfo CurrentState() const;

  PartPose SamplePart(PartId part, bool shownAtRest = true) const { return machine->SamplePart(part, shownAtRest); }

 private:
  /// Ties one of the controller's object properties to this animator's own object or component.
  struct Binding {
    Handle<Tracked> target;
    Animatable::Setter set;
    /// The authored value; for a component's property, which cannot be read, the value written last.
    Vec4 rest{1};
  };

  Binding Bind(const AnimatorController::ObjectProperty& property) const;
  void Advance();
  void WriteObjects();

  const AnimatorController* controller = nullptr;
  bool realTime = false;
  std::optional<StateMachine> machine;
  std::vector<Binding> bindings;
  bool areObjectsStale = true;
};

}  // namespace engine
