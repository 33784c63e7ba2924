#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

/// A control: its object's rectangle takes touches, with or without a graphic. One that is not interactable still
/// takes them, and does nothing.
///
/// It can show its state on itself and all below it, in the picture alone: `pressedScale` and `pressedTint` while a
/// finger holds it, `disabledTint` and `disabledSaturation` while it is not interactable.
class Selectable : public Component, public PointerHandler {
 public:
  void Describe(Fields& fields) override;
  void SwitchedOff() override { isHeld = false; }

  bool TakesTouches() const override { return true; }
  void PointerDown(const PointerEvent& /*pointer*/) override { isHeld = true; }
  void PointerUp(const PointerEvent& /*pointer*/) override { isHeld = false; }

  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool flag) { interactable = flag; }
  bool IsPressed() const { return isHeld && interactable; }

  float ShownScale() const { return IsPressed() ? pressedScale : 1; }
  float ShownSaturation() const { return interactable ? 1 : disabledSaturation; }
  Color ShownTint() const;

 private:
  bool interactable = true;
  bool isHeld = false;
  float pressedScale = 1;
  Color pressedTint;
  Color disabledTint;
  float disabledSaturation = 1;
};

}  // namespace engine
