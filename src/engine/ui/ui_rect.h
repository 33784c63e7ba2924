#pragma once

#include "engine/scene/component.h"
#include "engine/ui/affine.h"

namespace engine {

/// A rectangle on a canvas, held by two anchors in the rectangle of its nearest ancestor that has one. An object
/// without a UiRect shares that ancestor's rectangle. Lengths are in canvas units, with y up.
///
/// The object's local position is the pivot, so the object can also be moved, turned about z, scaled and re-parented
/// like any other; on a screen canvas its world position is in pixels. Changes hold at once, on inactive objects too.
/// docs/screens.md describes the fields.
class UiRect : public Component {
 public:
  void Describe(Fields& fields) override;
  void Import() override { Refresh(); }
  void Check(Claims& claims) override;
  void Wake() override { Refresh(); }
  void ParentChanged() override { Refresh(); }

  /// Shares of the parent's rectangle, from (0, 0) at its bottom left to (1, 1).
  void SetAnchors(Vec2 min, Vec2 max);

  Vec2 Pivot() const { return pivot; }

  /// Where the pivot lies from the anchors.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 value);
  Vec3 AnchoredPosition3D() const;
  void SetAnchoredPosition3D(Vec3 value);

  /// How much larger it is than the span of its anchors.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 value);

  /// Where the lowest and the highest corner lie from their anchors.
  void SetOffsets(Vec2 min, Vec2 max);

  Vec2 Size() const { return rect.Size(); }
  void SetSize(Vec2 value) { SetSizeDelta(sizeDelta + value - Size()); }

  /// The rectangle around its pivot.
  Rect LocalRect() const { return rect; }

  /// From its own plane to pixels, and the pixels it covers. Both mean something only on a screen canvas.
  Affine ToScreen() const;
  Rect ScreenRect() const { return ToScreen().Bounds(rect); }

  /// Whether its descendants are seen and touched only within it.
  bool IsClipping() const { return isClipping; }
  void SetClipping(bool flag) { isClipping = flag; }

 protected:
  /// Reads the fields, taking a rectangle for which no anchor is authored to span its parent or to sit in its middle.
  void DescribeRect(Fields& fields, bool isStretchedByDefault);

  /// Puts the object in its place and says how large the rectangle is.
  virtual Vec2 Place();
  void Refresh();

  UiRect* ParentRect() const;

 private:
  static void RefreshBelow(SceneObject& object);
  Rect ParentArea() const;
  Vec2 AnchorPoint(Rect parentArea) const;
  void AdoptMoves();

  Vec2 anchorMin{0.5F, 0.5F};
  Vec2 anchorMax{0.5F, 0.5F};
  Vec2 pivot{0.5F, 0.5F};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
  bool isClipping = false;

  Rect rect;
  /// Where the object was put last, and under what. A difference shows that someone else has moved it.
  Vec2 placedAt{0, 0};
  Handle<SceneObject> placedUnder;
};

}  // namespace engine
