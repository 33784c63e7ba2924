/*
 * Shows the ticket count and runs the dialog that offers a ticket or an advert. ShowDialog stores
 * the two actions of the current request in place of earlier ones. Both choice buttons go through
 * Choose, which runs the stored action, while the close button just hides the dialog.
 */
#include "game/rewards/ticket_manager.h"

#include <string>
#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/foundation/data_manager.h"
#include "game/foundation/sound_manager.h"

namespace game {
namespace {

constexpr int kButtonClip = 0;

}  // namespace

void TicketManager::Describe(engine::Fields& fields) {
  fields.Required("ticketValue", ticketValue);
  fields.Required("dialog", dialog);
  fields.Required("useTicketButton", useTicketButton);
  fields.Required("showRewardButton", showRewardButton);
  fields.Required("closeButton", closeButton);
}

void TicketManager::Wake() {
  DataManager::DummyValue& tickets = DataManager::Main()->ticketValue;
  SetTicketText(tickets.Value);
  tickets.Subscribe([this](int value) { SetTicketText(value); }, this);
  Object().SetActive(false);

  closeButton->OnClick.Add(this, [this] { SetDialogDisplay(false); });
  useTicketButton->OnClick.Add(this, [this] { UseTicket(); });
  showRewardButton->OnClick.Add(this, [this] { Choose(_rewardAction); });
}

void TicketManager::ShowDialog(Action ticketAction, Action rewardAction) {
  _ticketAction = std::move(ticketAction);
  _rewardAction = std::move(rewardAction);
  SetDialogDisplay(true);
}

void TicketManager::SetDialogDisplay(bool flag) {
  // The choices are disabled together with the dialog, so a further press can't choose again while
  // it goes away.
  useTicketButton->SetInteractable(flag);
  showRewardButton->SetInteractable(flag);
  dialog->SetActive(flag);
}

void TicketManager::SetTicketText(int value) { ticketValue->SetText(std::to_string(value)); }

void TicketManager::UseTicket() {
  // The reward runs before the ticket is taken: with 1 ticket, the action still reads 1, and the
  // count drops to 0 afterwards.
  Choose(_ticketAction);
  --DataManager::Main()->ticketValue.Value;
}

void TicketManager::Choose(const Action& choice) {
  if (const auto sound = SoundManager::Main()) sound->PlayClipFrom2DSpeaker(kButtonClip);
  // Closes first, so that the action starts with the dialog already dismissed. An empty action
  // leaves it simply closed.
  SetDialogDisplay(false);
  RunIfSet(choice);
}

}  // namespace game
