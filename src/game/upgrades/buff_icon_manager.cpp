/*
 * Shows or hides the speed-up icon and formats its remaining time.
 */
#include "game/upgrades/buff_icon_manager.h"

#include <algorithm>

#include "engine/ui/label.h"

namespace game {

void BuffIconManager::Describe(engine::Fields& fields) {
  fields.Required("speedUpBuffUIObject", speedUpBuffUIObject);
  fields.Required("imgSpeedUpBuffTime", imgSpeedUpBuffTime);
}

void BuffIconManager::SetSpeedUpBuffTime(float value) {
  constexpr int kMinute = 60;
  // The fraction is dropped, so 65.9 shows as "1:05" and 0.9 as "0:00".
  const int seconds = static_cast<int>(std::max(0.0F, value));
  imgSpeedUpBuffTime->SetText(fmt::format("{}:{:02}", seconds / kMinute, seconds % kMinute));
}

}  // namespace game
