#pragma once

#include <vector>

#include "game/foundation/prelude.h"

namespace engine {
class GridLayout;
class ScrollRect;
class UiRect;
}  // namespace engine

namespace game::Tools {

/// Scrolls the view on its object until the row of a grid item is in the middle. The content hangs from the top of the
/// viewport and carries a GridLayout and a SizeFitter. It also works while the view is switched off or the game paused.
class ScrollViewController final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Import() override;

  /// Jumps, or glides; either ends a glide under way without its callback. An index outside the grid only warns.
  void ScrollToItem(int itemIndex, bool isFastAnimation, Action onScrollComplete = {});

  /// 0 for a flexible grid that is narrower than one cell.
  int GetCurrentColumnCount() const;
  float GetScrollPositionForRow(int row) const;

  /// The glide under way.
  Tween DoScroll;

 private:
  void UpdateChildItems();
  void ScrollToPosition(float targetY, bool isFastAnimation, Action callback);

  Handle<engine::ScrollRect> scrollRect;
  Handle<engine::UiRect> content;
  Handle<engine::GridLayout> gridLayoutGroup;
  /// The grid's children, inactive ones included, as they were at the last request.
  std::vector<Handle<SceneObject>> childItems;
};

}  // namespace game::Tools
