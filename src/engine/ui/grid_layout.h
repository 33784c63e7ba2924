#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/insets.h"

namespace engine {

class UiRect;

/// Puts its object's active children into cells of one size, row by row, and gives them that size. The block of cells
/// is placed by `align`. It acts when the children or its own size have changed, at the end of the frame.
class GridLayout final : public Component {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  friend constexpr std::string_view NamesOf(Corner) { return "top-left top-right bottom-left bottom-right"; }

  /// The frame's layout step.
  static void ArrangeAll();

  void Describe(Fields& fields) override;
  void SwitchedOn() override;
  void SwitchedOff() override;
  void ChildrenChanged() override { arrangedSize.reset(); }

  /// Brings the cells, and the size that a `SizeFitter` follows, up to date now. It also works on an inactive object,
  /// which the frame leaves alone.
  void Arrange();

  Vec2 CellSize() const { return cellSize; }
  Vec2 Spacing() const { return spacing; }
  const Insets& Padding() const { return padding; }
  Corner StartCorner() const { return startCorner; }
  /// The authored `columns`; 0 when there are as many as fit.
  int FixedColumnCount() const { return columns; }

 private:
  bool IsArranged() const;
  int ColumnCount() const;

  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Insets padding;
  Corner startCorner = Corner::UpperLeft;
  int columns = 0;
  Alignment align{{0.5F, 1}};

  Handle<UiRect> rect;
  std::vector<Handle<SceneObject>> arranged;
  std::optional<Vec2> arrangedSize;
};

}  // namespace engine
