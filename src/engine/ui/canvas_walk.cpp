/*
 * Walks a canvas depth first and hands each switched-on component the placement it has inherited.
 * `WalkCanvas` makes the first placement from the given map and the screen's bounds. `Walk` then
 * applies the object's own group and control, visits its components, narrows the clip and gives
 * each child its own copy, so siblings do not affect one another.
 */
#include "engine/ui/canvas_walk.h"

#include "engine/core/device.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/selectable.h"

namespace engine {
namespace {

void ApplyGroup(const SceneObject& object, UiPlacement& placement) {
  const CanvasGroup* group = object.Get<CanvasGroup>();
  if (group == nullptr || !group->IsEnabled()) return;
  placement.tint.a *= group->Alpha();
  placement.takesTouches &= group->TakesTouches();
}

void ApplyControl(const SceneObject& object, UiPlacement& placement) {
  const Selectable* control = object.Get<Selectable>();
  if (control == nullptr) return;
  const float scale = control->ShownScale();
  // Scales about the middle of the rectangle. At 0.9 with the middle at 50, 50 stays 50 and 100
  // becomes 90 + 5 = 95. `toScreen` is left alone, so the touched area keeps its size.
  placement.toPicture = placement.toPicture * Affine::Scaling(scale, placement.rect.Center() * (1 - scale));
  placement.tint *= control->ShownTint().ToVec4();
  placement.saturation *= control->ShownSaturation();
}

void Walk(const SceneObject& object, const UiRect* rect, UiPlacement placement, const UiVisitor& visit) {
  if (rect != nullptr) placement.rect = rect->LocalRect();
  ApplyGroup(object, placement);
  ApplyControl(object, placement);
  // Leaves out the whole subtree: alphas multiply on the way down, and a flat map stays flat
  // whatever is placed within it.
  if (placement.tint.a <= 0 || placement.toScreen.IsFlat()) return;

  for (const auto& component : object.Components()) {
    if (component->IsSwitchedOn()) visit(*component, placement);
  }

  // Comes after the visits, so an object's clipping applies to its descendants and not to its own
  // components.
  if (rect != nullptr && rect->IsClipping()) {
    const Rect own = placement.toScreen.Bounds(placement.rect);
    placement.clip =
        Rect::Between(glm::max(own.Min(), placement.clip.Min()), glm::min(own.Max(), placement.clip.Max()));
  }
  for (const SceneObject* child : object.Children()) {
    if (!child->IsActiveSelf()) continue;
    const UiRect* childRect = child->Get<UiRect>();
    if (dynamic_cast<const Canvas*>(childRect) != nullptr) continue;

    const Affine local = Affine::OfLocalPlacement(*child);
    UiPlacement inner = placement;
    inner.toScreen = placement.toScreen * local;
    inner.toPicture = placement.toPicture * local;
    Walk(*child, childRect, inner, visit);
  }
}

}  // namespace

void WalkCanvas(const Canvas& canvas, const Affine& toScreen, const UiVisitor& visit) {
  UiPlacement placement{
      .toScreen = toScreen, .toPicture = toScreen, .clip = Rect::Between({0, 0}, Shared<Screen>().Size())};
  if (!canvas.IsRoot()) {
    // The walk starts at the inner canvas and so never passes the groups above it. Their fading
    // and touch switches still count, though their clipping does not.
    for (const SceneObject* above = canvas.Object().Parent(); above != nullptr; above = above->Parent()) {
      ApplyGroup(*above, placement);
    }
  }
  Walk(canvas.Object(), &canvas, placement, visit);
}

}  // namespace engine
