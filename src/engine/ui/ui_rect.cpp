/*
 * Works out where a rectangle lies from its anchors, pivot, position and size, and writes the
 * result to the object's local position. Setters change those values and then call Refresh, which
 * places the object through Place and passes a changed rectangle down to the rectangles below it.
 * The local position can also be changed from outside, so AdoptMoves turns such a move into a new
 * anchored position before anything overwrites it.
 */
#include "engine/ui/ui_rect.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/insets.h"

namespace engine {
namespace {

struct Anchors {
  Vec2 min{0.5F, 0.5F};
  Vec2 max{0.5F, 0.5F};
};

const Anchors kStretch{{0, 0}, {1, 1}};

// Takes a list of four shares (low x, low y, high x, high y) or the name of a preset.
void ReadValue(const Source& source, Anchors& anchors) {
  if (source.node.IsList()) {
    Vec4 shares;
    ReadValue(source, shares);
    anchors = {{shares.x, shares.y}, {shares.z, shares.w}};
    return;
  }
  // Row by row from the bottom: along each axis an anchor is low, in the middle, high, or spans it.
  constexpr int kSpans = 3;
  // The column gives x and the row gives y: "stretch-x" has index 7, so column 3 spans x from 0 to
  // 1 and row 1 puts both y anchors at 0.5.
  const glm::ivec2 preset = [&] {
    const int index = ReadEnum(source.node,
                               "bottom-left bottom bottom-right stretch-bottom left center right stretch-x "
                               "top-left top top-right stretch-top stretch-left stretch-y stretch-right stretch");
    return glm::ivec2(index % (kSpans + 1), index / (kSpans + 1));
  }();
  for (int axis = 0; axis < 2; ++axis) {
    const float share = static_cast<float>(preset[axis]) / 2;
    anchors.min[axis] = preset[axis] == kSpans ? 0 : share;
    anchors.max[axis] = preset[axis] == kSpans ? 1 : share;
  }
}

}  // namespace

void UiRect::Describe(Fields& fields) { DescribeRect(fields, false); }

void UiRect::DescribeRect(Fields& fields, bool isStretchedByDefault) {
  Anchors anchors = isStretchedByDefault ? kStretch : Anchors();
  fields.Optional("anchor", anchors);
  anchorMin = anchors.min;
  anchorMax = anchors.max;
  pivot = (anchorMin + anchorMax) / 2.0F;
  const auto isStretched = glm::notEqual(anchorMin, anchorMax);
  pivot = glm::mix(pivot, Vec2(0.5F), isStretched);

  Insets margin;
  fields.Optional("pivot", pivot);
  fields.Optional("position", anchoredPosition);
  fields.Optional("size", sizeDelta);
  fields.Optional("margin", margin);
  fields.Optional("clips", isClipping);
  // On a stretched axis margins replace the authored size. With margins 10 and 30, pivot 0.5 and a
  // parent 200 wide, the size becomes -40 and the position -10, so the rectangle runs from 10 to
  // 170.
  sizeDelta = glm::mix(sizeDelta, -margin.Low() - margin.High(), isStretched);
  anchoredPosition += margin.Low() * (1.0F - pivot) - margin.High() * pivot;
  placedUnder = Object().Parent();
}

void UiRect::Check(Claims& /*claims*/) {
  if (Object().Get<UiRect>() != this) Reject("a Canvas is its object's UiRect: give it the rectangle's fields");
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
  // Must come before the anchors change, since a move to a new parent is measured from the old
  // ones.
  AdoptMoves();
  anchorMin = min;
  anchorMax = max;
  Refresh();
}

Vec2 UiRect::AnchoredPosition() const {
  const Vec2 position(Object().LocalPosition());
  if (position == placedAt) return anchoredPosition;
  // Under the same parent a move is added as a difference: anchored at 10, placed at 60 and moved
  // to 75 gives 25. Under a new parent the local position is kept and measured from the anchors
  // there.
  return Object().Parent() == placedUnder ? anchoredPosition + position - placedAt
                                          : position - AnchorPoint(ParentArea());
}

void UiRect::SetAnchoredPosition(Vec2 value) {
  // One test covers both axes, as a NaN or an infinity in either makes the dot product non-finite.
  if (!std::isfinite(glm::dot(value, value))) return;
  // Without this, Place would add an earlier outside move on top of the new value.
  AdoptMoves();
  anchoredPosition = value;
  Refresh();
}

Vec3 UiRect::AnchoredPosition3D() const { return {AnchoredPosition(), Object().LocalPosition().z}; }

void UiRect::SetAnchoredPosition3D(Vec3 value) {
  Object().SetLocalPosition({Vec2(Object().LocalPosition()), value.z});
  SetAnchoredPosition(Vec2(value));
}

void UiRect::SetSizeDelta(Vec2 value) {
  if (!std::isfinite(glm::dot(value, value))) return;
  sizeDelta = value;
  Refresh();
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  // Uses the size just set, so the order matters: offsets 10 and -30 with pivot 0.5 give size -40
  // and position -10.
  SetAnchoredPosition(min + sizeDelta * pivot);
}

Affine UiRect::ToScreen() const {
  Affine below;
  for (const SceneObject* at = &Object(); at != nullptr; at = at->Parent()) {
    if (const Canvas* canvas = at->Get<Canvas>(); canvas != nullptr && canvas->IsRoot()) {
      // The root canvas's own placement is left out, as its ScreenFit takes over from there.
      return canvas->ScreenFit() * below;
    }
    below = Affine::OfLocalPlacement(*at) * below;
  }
  return below;
}

UiRect* UiRect::ParentRect() const {
  const SceneObject* parent = Object().Parent();
  return parent != nullptr ? parent->GetAbove<UiRect>() : nullptr;
}

Rect UiRect::ParentArea() const {
  const UiRect* parent = ParentRect();
  return parent != nullptr ? parent->rect : Rect();
}

Vec2 UiRect::AnchorPoint(Rect parentArea) const {
  return parentArea.Min() + parentArea.Size() * glm::mix(anchorMin, anchorMax, pivot);
}

void UiRect::AdoptMoves() {
  anchoredPosition = AnchoredPosition();
  placedAt = Vec2(Object().LocalPosition());
  placedUnder = Object().Parent();
}

Vec2 UiRect::Place() {
  AdoptMoves();
  const Rect area = ParentArea();
  placedAt = AnchorPoint(area) + anchoredPosition;
  Object().SetLocalPosition({placedAt, Object().LocalPosition().z});
  return area.Size() * (anchorMax - anchorMin) + sizeDelta;
}

void UiRect::Refresh() {
  const Vec2 size = Place();
  const Rect placed{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
  // An unchanged rectangle ends the descent, because a mere shift carries the children along
  // through their parent's transform.
  if (std::exchange(rect, placed) != placed) RefreshBelow(Object());
}

void UiRect::RefreshBelow(SceneObject& object) {
  for (SceneObject* child : object.Children()) {
    if (UiRect* childRect = child->Get<UiRect>()) {
      childRect->Refresh();
    } else {
      RefreshBelow(*child);
    }
  }
}

}  // namespace engine
