/*
 * Lays out the active children of each switched-on grid in cells counted from one corner.
 * `ArrangeAll` walks the roster that `SwitchedOn` and `SwitchedOff` keep, and `Arrange` returns
 * early while the recorded children and size still match. A layout first settles the size of the
 * block, then lets a `SizeFitter` act on the rectangle, and only then places the cells.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/roster.h"
#include "engine/core/shared.h"
#include "engine/ui/size_fitter.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void GridLayout::ArrangeAll() {
  for (GridLayout* grid : Roster<GridLayout>::Members()) grid->Arrange();
}

void GridLayout::Describe(Fields& fields) {
  fields.Required("cellSize", cellSize);
  fields.Optional("spacing", spacing);
  fields.Optional("padding", padding);
  fields.Optional("startCorner", startCorner);
  fields.Optional("columns", columns);
  fields.Optional("align", align);
  if (Object().Get<UiRect>() == nullptr) fields.Fail("a GridLayout needs a UiRect on its object");
  // The sum is the divisor in `ColumnCount`, so it has to be positive.
  if (columns < 0 || cellSize.x + spacing.x <= 0) fields.Fail("the grid has no room for a column");
}

void GridLayout::SwitchedOn() { Roster<GridLayout>::Join(this); }

void GridLayout::SwitchedOff() { Roster<GridLayout>::Leave(this); }

// Compares the active children, in order, with those of the last layout, so a reordered or newly
// hidden child counts as a change. An empty `arrangedSize` equals no size, which is how
// `ChildrenChanged` forces a layout.
bool GridLayout::IsArranged() const {
  auto expected = arranged.begin();
  for (const SceneObject* child : Object().Children()) {
    if (!child->IsActiveSelf()) continue;
    if (expected == arranged.end() || expected->Get() != child) return false;
    ++expected;
  }
  return expected == arranged.end() && rect->Size() == arrangedSize;
}

int GridLayout::ColumnCount() const {
  if (columns > 0) return columns;
  const float room = padding.Shrink(rect->LocalRect()).width;
  // A row has one gap fewer than cells, hence the added gap: a room of 320 with cells of 100 and
  // gaps of 10 gives 330 / 110 = 3.
  return std::max(static_cast<int>((room + spacing.x) / (cellSize.x + spacing.x)), 1);
}

void GridLayout::Arrange() {
  if (!rect) rect = Object().Get<UiRect>();
  if (!rect || IsArranged()) return;

  arranged.clear();
  for (SceneObject* child : Object().Children()) {
    if (child->IsActiveSelf()) arranged.emplace_back(child);
  }
  const int count = static_cast<int>(arranged.size());
  const int perRow = ColumnCount();
  // Rows round up: 7 children at 3 per row give (7 + 2) / 3 = 3.
  const glm::ivec2 cells(std::min(count, perRow), (count + perRow - 1) / perRow);
  const Vec2 pitch = cellSize + spacing;
  const Vec2 block = glm::max(Vec2(cells) * pitch - spacing, 0.0F);
  if (const SizeFitter* fitter = Object().Get<SizeFitter>()) fitter->Fit(*rect, block + padding.Low() + padding.High());
  // Read after the fit, so that the grid's own resizing is not taken for a change next time.
  arrangedSize = rect->Size();

  const Vec2 spare = padding.Shrink(rect->LocalRect()).Size() - block;
  const Vec2 lowestCorner = padding.Low() + spare * align.point;
  const bool isFromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  const bool isFromTop = startCorner == Corner::UpperLeft || startCorner == Corner::UpperRight;
  for (int index = 0; index < count; ++index) {
    UiRect* item = arranged[index]->Get<UiRect>();
    // A child without a `UiRect` still uses up its cell, which stays empty.
    if (item == nullptr) continue;
    const int column = isFromRight ? cells.x - 1 - index % perRow : index % perRow;
    // Rows count upward from the bottom, so a start at the top turns the index round.
    const int row = isFromTop ? cells.y - 1 - index / perRow : index / perRow;
    const Vec2 corner = lowestCorner + Vec2(column, row) * pitch;
    item->SetAnchors({0, 0}, {0, 0});
    item->SetOffsets(corner, corner + cellSize);
  }
}

}  // namespace engine
