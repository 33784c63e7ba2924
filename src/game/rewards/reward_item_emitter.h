#pragma once

#include "game/foundation/prelude.h"
#include "game/rewards/rewards_fwd.h"

namespace game::Main::Scripts::RewardItem {

/// Asks for its gift to be placed every `interval` seconds of game time. It counts only while it is enabled.
class RewardItemEmitter final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Wake() override;
  void Update() override;

  /// The next placement comes after `additionalIntervalTime` and a whole interval.
  void ResetTimer(float additionalIntervalTime) { timer = -additionalIntervalTime; }

 private:
  Handle<RewardItem> item;
  float interval = 0;
  float timer = 0;
};

}  // namespace game::Main::Scripts::RewardItem
