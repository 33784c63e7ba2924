#pragma once

#include "engine/audio/audio_clip.h"
#include "game/foundation/prelude.h"
#include "game/telemetry/reward_type.h"

namespace engine {
class Button;
}

namespace game {

class TokenObject;

/// Asks for a rewarded advert, or offers the ticket dialog to a player who holds tickets.
class RewardButton final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Wake() override { loadingCover->SetActive(false); }

  /// Binds the button to its reward; call it once. Each action may be empty. Analytics is always told the unlock step
  /// of this moment.
  void Init(int rewardNum, Action startAction, Action endAction, Action okAction, Action ngAction,
            RewardType rewardType);

  bool Interactable() const;
  void SetInteractable(bool flag);
  bool GetActive() const;
  void SetActive(bool flag);

 private:
  void Press(const Action& okAction, const Action& request);

  Handle<engine::Button> button;
  Handle<SceneObject> loadingCover;
  engine::AudioClip pushSound;
  Handle<TokenObject> _token;
};

}  // namespace game
