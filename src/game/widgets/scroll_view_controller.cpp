/*
 * Turns an item's index into a row, the row into a content offset, and the offset into a jump or a
 * glide. Import finds the content and its grid, which the other methods use unchecked, so it has
 * to come first. Each request gathers the children and arranges the grid before it measures
 * anything.
 */
#include "game/widgets/scroll_view_controller.h"

#include <algorithm>

#include "engine/ui/grid_layout.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/size_fitter.h"
#include "engine/ui/ui_rect.h"

namespace game::Tools {
namespace {

// On the real clock, so that the glide also moves while game time stands still.
constexpr engine::TweenTiming kGlide{.seconds = 0.5F, .ease = Ease::InOutQuad, .clock = Clock::Real};

}  // namespace

void ScrollViewController::Describe(engine::Fields& fields) { fields.Sibling("scrollRect", scrollRect); }

void ScrollViewController::Import() {
  content = scrollRect->Content();
  SceneObject& board = content->Object();
  if (board.Get<engine::SizeFitter>() == nullptr) board.Add<engine::SizeFitter>();
  gridLayoutGroup = board.Get<engine::GridLayout>();
  if (!gridLayoutGroup) gridLayoutGroup = &board.Add<engine::GridLayout>();
}

void ScrollViewController::ScrollToItem(int itemIndex, bool isFastAnimation, Action onScrollComplete) {
  // The frame lays out only what is switched on, and a list is scrolled before it is shown.
  UpdateChildItems();
  // Must come before the offset is worked out, which reads the content's size.
  gridLayoutGroup->Arrange();

  const int count = static_cast<int>(childItems.size());
  if (itemIndex < 0 || itemIndex >= count) {
    engine::LogWarning("指定したアイテム番号が範囲外です。");
    return;
  }
  // The column count can be 0, and the divisions below need at least 1.
  const int columns = std::max(GetCurrentColumnCount(), 1);
  const int lastRow = (count - 1) / columns;
  using Corner = engine::GridLayout::Corner;
  const Corner start = gridLayoutGroup->StartCorner();
  const bool isFromBottom = start == Corner::LowerLeft || start == Corner::LowerRight;
  // Rows count from the top. Of 10 items in 3 columns the last row is 3, so item 4 is in row 1, or
  // in row 3 - 1 = 2 if the grid fills from the bottom.
  const int row = isFromBottom ? lastRow - itemIndex / columns : itemIndex / columns;
  ScrollToPosition(GetScrollPositionForRow(row), isFastAnimation, std::move(onScrollComplete));
}

void ScrollViewController::UpdateChildItems() {
  const std::vector<SceneObject*>& children = gridLayoutGroup->Object().Children();
  childItems.assign(children.begin(), children.end());
}

int ScrollViewController::GetCurrentColumnCount() const {
  const engine::GridLayout& grid = *gridLayoutGroup;
  if (grid.FixedColumnCount() > 0) return grid.FixedColumnCount();
  const float room = grid.Padding().Shrink(content->LocalRect()).width;
  // The last column needs no gap after it, so one gap is added to the room: 320 wide with cells of
  // 100 and gaps of 10 gives 330 / 110 = 3 columns.
  return std::max(static_cast<int>((room + grid.Spacing().x) / (grid.CellSize().x + grid.Spacing().x)), 0);
}

float ScrollViewController::GetScrollPositionForRow(int row) const {
  const engine::GridLayout& grid = *gridLayoutGroup;
  const float rowHeight = grid.CellSize().y + grid.Spacing().y;
  const float viewHeight = scrollRect->Viewport()->Size().y;
  // With cells 100 high, gaps of 20, top padding 10 and a view of 500, row 5 gives 600 + 10 - 190
  // = 420.
  const float centred = rowHeight * static_cast<float>(row) + grid.Padding().top + (rowHeight - viewHeight) / 2;
  // Row 0 would give -180 there and stays at 0. At the far end, content 800 high stops at 300,
  // with its bottom edge on that of the view.
  return centred < 0 ? 0 : std::min(centred, content->Size().y - viewHeight);
}

void ScrollViewController::ScrollToPosition(float targetY, bool isFastAnimation, Action callback) {
  // Comes before the jump as well, or a glide under way would go on to overwrite the new position.
  DoScroll.Kill();
  if (isFastAnimation) {
    content->SetAnchoredPosition({0, targetY});
    RunIfSet(callback);
    return;
  }
  // Starts from wherever the content is now, so a glide that replaces another goes on without a
  // leap.
  const auto step = [this, targetY, startY = content->AnchoredPosition().y](float t) {
    content->SetAnchoredPosition({0, glm::mix(startY, targetY, t)});
  };
  DoScroll = Animate(this, kGlide, step, std::move(callback));
}

}  // namespace game::Tools
