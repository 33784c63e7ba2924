#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

/// Lets a player who holds tickets spend one in place of watching an advert. The manager switches its own object off,
/// so the dialog must not lie below it. The label keeps the count that it read on waking.
class TicketManager final : public engine::Component, public engine::SceneSingleton<TicketManager> {
 public:
  void Describe(engine::Fields& fields) override;
  void Wake() override;

  /// `ticketAction` grants the reward at once; `rewardAction` asks for the advert.
  void ShowDialog(Action ticketAction, Action rewardAction);
  void SetDialogDisplay(bool flag);
  void SetTicketText(int value);

 private:
  void UseTicket();
  void Choose(const Action& choice);

  Handle<engine::Label> ticketValue;
  Handle<SceneObject> dialog;
  Handle<engine::Button> useTicketButton;
  Handle<engine::Button> showRewardButton;
  Handle<engine::Button> closeButton;
  Action _ticketAction;
  Action _rewardAction;
};

}  // namespace game
