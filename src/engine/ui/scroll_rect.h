#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class UiRect;

/// Moves `content`, a child of `viewport`, up and down by drag and by wheel, and clips it to the viewport, which is the
/// object's own rectangle unless authored. A flung list coasts, and one pulled past an end springs back, on real time.
/// Content shorter than the viewport rests at its top. Moving the content from code stops the coasting.
class ScrollRect final : public Component, public PointerHandler {
 public:
  void Describe(Fields& fields) override;
  void Import() override;
  void Check(Claims& claims) override;
  void LateUpdate() override;
  void SwitchedOff() override;

  bool TakesTouches() const override { return true; }
  bool TakesDrags() const override { return true; }
  void PotentialDrag(const PointerEvent& /*pointer*/) override { speed = 0; }
  void BeginDrag(const PointerEvent& pointer) override;
  void Drag(const PointerEvent& pointer) override;
  void EndDrag(const PointerEvent& pointer) override;
  void Scroll(float notches) override;

  Handle<UiRect> Content() const { return content; }
  Handle<UiRect> Viewport() const { return viewport; }

 private:
  struct Grip {
    int fingerId = 0;
    float offsetFromFinger = 0;
  };

  float Offset() const;
  void SetOffset(float value);
  /// The offset nearest to `offset` at which the content leaves no gap in the viewport.
  float WithinEnds(float offset) const;
  float FingerHeight(const PointerEvent& pointer) const;

  Handle<UiRect> content;
  Handle<UiRect> viewport;
  std::optional<Grip> grip;
  float speed = 0;
  float lastOffset = 0;
};

}  // namespace engine
