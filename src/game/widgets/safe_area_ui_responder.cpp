/*
 * Anchors the rectangle to the corners of the safe area, in the first frame and at each later
 * change event.
 */
#include "game/widgets/safe_area_ui_responder.h"

#include "engine/ui/ui_rect.h"

namespace game::Tools::SafeArea {

void SafeAreaUIResponder::Describe(engine::Fields& fields) { fields.Sibling("rectTransform", rectTransform); }

void SafeAreaUIResponder::FirstFrame() {
  safeAreaService = SafeAreaServiceLocator::GetSafeAreaService();
  if (!safeAreaService) {
    engine::LogWarning("SafeAreaServiceが見つかりません。");
    return;
  }
  safeAreaService->OnSafeAreaChanged.Add(this, [this] { ApplySafeArea(); });
  ApplySafeArea();
}

void SafeAreaUIResponder::ApplySafeArea() {
  const engine::Rect area = safeAreaService->GetNormalizedSafeArea();
  rectTransform->SetAnchors(area.Min(), area.Max());
  // With no offsets the edges lie exactly on the anchors; authored ones would shift them off the
  // safe area.
  rectTransform->SetOffsets({0, 0}, {0, 0});
}

}  // namespace game::Tools::SafeArea
