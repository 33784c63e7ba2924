/*
 * Registers itself as the safe area service, then works out the usable area in shares of the
 * screen. Each calculation ends by raising the change event, which has the responders read the new
 * area.
 */
#include "game/widgets/safe_area_manager.h"

#include <algorithm>

#include "engine/core/device.h"
#include "services/mediation.h"

namespace game::Tools::SafeArea {

void SafeAreaManager::Describe(engine::Fields& fields) { fields.Optional("safeAreaPadding", safeAreaPadding); }

void SafeAreaManager::Wake() {
  SafeAreaServiceLocator::RegisterSafeAreaService(this);
  Shared<engine::Screen>().OnResized.Add(this, [this] { UpdateSafeAreaInfo(); });
  UpdateSafeAreaInfo();
}

void SafeAreaManager::Destroyed() {
  // A manager that registered later keeps its place when this one goes.
  if (SafeAreaServiceLocator::GetSafeAreaService() == this) SafeAreaServiceLocator::RegisterSafeAreaService(nullptr);
}

void SafeAreaManager::UpdateSafeAreaInfo() {
  const Vec2 screen = Shared<engine::Screen>().Size();
  const engine::Rect safe = Shared<engine::Screen>().SafeArea();
  const float banner = Shared<services::Mediation>().AdaptiveBannerHeight(screen.x);
  // On a 1000 by 2000 screen with a safe area 1800 high from y 100, a banner of 100 and padding
  // 0.01, y is 200 / 2000 + 0.01 = 0.11 and the height 1700 / 2000 - 0.02 = 0.83.
  normalizedSafeArea = {.x = safe.x / screen.x + safeAreaPadding,
                        .y = (safe.y + banner) / screen.y + safeAreaPadding,
                        .width = safe.width / screen.x - 2 * safeAreaPadding,
                        .height = std::max(safe.height - banner, 0.0F) / screen.y - 2 * safeAreaPadding};
  OnSafeAreaChanged();
}

}  // namespace game::Tools::SafeArea
