#pragma once

#include <string_view>
#include <vector>

#include "game/foundation/prelude.h"
#include "game/rewards/rewards_fwd.h"

namespace engine {
class Collider;
}

namespace game::Main::Scripts::RewardItem {

/// A gift on the map. Its dialog is open while the player ant stands on it, and it grants what that dialog offered.
/// Its own object stays active throughout: only the model and the trigger come and go.
class RewardItem final : public engine::Component {
 public:
  enum class RewardType { Gem, TimeSpeedUp };
  friend constexpr std::string_view NamesOf(RewardType) { return "Gem TimeSpeedUp"; }

  void Describe(engine::Fields& fields) override;
  void TriggerEnter(SceneObject& other) override;
  void TriggerExit(SceneObject& other) override;

  RewardItemEmitter* MyEmitter() const { return myEmitter; }
  void SetMyEmitter(RewardItemEmitter* emitter);

  /// It can be picked up.
  bool IsActive() const;
  /// From a grant until its last effect has played or its speed-up has run out.
  bool IsGranting() const { return isGranting; }
  void SetModelActive(bool flag);
  void Hide() { SetModelActive(false); }

  /// Starts to grant `value` gems, or seconds of speed-up. Ignored while the item is granting.
  void GetAsync(float value);

 private:
  Task Grant(float value);
  Task GrantGems(float count);
  Task GrantSpeedUp(float seconds);

  RewardType myType = RewardType::Gem;
  std::vector<Handle<SceneObject>> modelObjects;
  Handle<engine::Collider> collider;
  engine::CancelToken _ct = this;
  Handle<RewardItemEmitter> myEmitter;
  bool isGranting = false;
};

}  // namespace game::Main::Scripts::RewardItem
