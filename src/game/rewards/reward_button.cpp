/*
 * Turns a press into either the ticket dialog or a direct advert request. Init packs the caller's
 * actions into two closures, one that grants the reward for a ticket and one that shows the
 * advert, and attaches Press to the button. Press picks the path by the ticket count at that
 * moment.
 */
#include "game/rewards/reward_button.h"

#include "engine/ui/button.h"
#include "game/ads/ads_manager.h"
#include "game/ads/token_object.h"
#include "game/foundation/data_manager.h"
#include "game/foundation/sound_manager.h"
#include "game/rewards/ticket_manager.h"

namespace game {

void RewardButton::Describe(engine::Fields& fields) {
  fields.Sibling("button", button);
  fields.Required("loadingCover", loadingCover);
  fields.Required("pushSound", pushSound);
}

void RewardButton::Init(int rewardNum, Action startAction, Action endAction, Action okAction, Action ngAction,
                        RewardType rewardType) {
  // A second call would add another token and another click listener, so that one press would run
  // twice.
  _token = &button->Object().Add<TokenObject>();
  const int level = DataManager::Main()->unlockStep->Value();
  // The ticket dialog keeps the request, and may outlive this button.
  const Action request = [=, self = Handle(this)] {
    if (!self) return;
    AdsManager::Instance().ShowRewardedAd(rewardNum, startAction, endAction, okAction, ngAction, self->button,
                                          self->loadingCover, self->_token, rewardType, level);
  };
  // Spending a ticket runs just the success action. The start, end and failure actions go to the
  // advert request alone.
  const Action reward = [okAction, self = Handle(this)] {
    if (self) RunIfSet(okAction);
  };
  button->OnClick.Add(this, [this, reward, request] { Press(reward, request); });
}

bool RewardButton::Interactable() const { return button->IsInteractable(); }

void RewardButton::SetInteractable(bool flag) { button->SetInteractable(flag); }

bool RewardButton::GetActive() const { return button->Object().IsActiveSelf(); }

void RewardButton::SetActive(bool flag) { button->Object().SetActive(flag); }

void RewardButton::Press(const Action& okAction, const Action& request) {
  if (const auto sound = SoundManager::Main()) sound->PlayClipFrom2DSpeaker(pushSound);
  // The dialog receives both closures, since its player may still choose the advert. With 0
  // tickets the request runs at once.
  if (DataManager::Main()->ticketValue.Value > 0) {
    TicketManager::Main()->ShowDialog(okAction, request);
  } else {
    request();
  }
}

}  // namespace game
