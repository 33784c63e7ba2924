/*
 * Gives each frame to the first matter that claims it: an advert, being out of the game, the menu,
 * a dialog, and last the walk through the world. The earlier ones return at once, so the clock for
 * choosing a place stands still meanwhile. The walk attends to the last chosen place on each frame
 * it gets, but chooses afresh only when that clock runs out.
 */
#include "playtest/players/guided_player.h"

#include <utility>
#include "game/widgets/transition_switch.h"

#include "engine/ui/button.h"
#include "engine/ui/pointers.h"
#include "engine/ui/ui_rect.h"
#include "game/foundation/input_manager.h"
#include "game/rewards/reward_dialog.h"
#include "game/tutorial/arrow_manager.h"
#include "game/upgrades/level_menu.h"

namespace playtest {
namespace {

using engine::SceneObject;

/// How often it thinks again about where to go.
constexpr float kReactionSeconds = 0.3F;
constexpr float kDialogSeconds = 1.5F;
constexpr float kMenuSeconds = 0.8F;

}  // namespace

void GuidedPlayer::Act(Finger& finger, float seconds) {
  if (reader.CloseAdvert(finger, seconds)) return;
  if (!world.IsInGame()) return finger.Lift();
  if (world.Menu().IsActive()) return reader.Press(MenuControl(), kMenuSeconds, finger, seconds);
  if (const SceneObject* control = DialogControl(finger))
    return reader.Press(*control, kDialogSeconds, finger, seconds);

  secondsSinceChoice += seconds;
  // Passes on the time gathered and starts again from zero: at 0.125-second frames the third one
  // chooses, with 0.375 seconds.
  if (secondsSinceChoice >= kReactionSeconds) place = ChoosePlace(std::exchange(secondsSinceChoice, 0));
  pilot.Attend(place, finger, seconds);
}

const SceneObject* GuidedPlayer::DialogControl(const Finger& finger) const {
  for (const game::Rewards::RewardDialog* offer : world.Offers()) {
    if (!takesRewards || !offer->IsSwitchedOn()) continue;
    return &offer->Object().Get<game::TransitionSwitch>()->View().GetAllBelow<engine::Button>().front()->Object();
  }
  if (!game::InputManager::Main()->IsActive()) return nullptr;
  // The wanted dialog is looked at only while the finger is down or a grip is found.
  if (!finger.IsDown() && !Pilot::FindGrip()) return FrontCloseButton();
  return world.WantedDialog().IsActiveInHierarchy() ? &world.WantedDialog() : nullptr;
}

const SceneObject& GuidedPlayer::MenuControl() const {
  if (const engine::UiRect* pointedAt = world.Arrows().CurrentTarget2D()) return pointedAt->Object();
  const game::LevelMenu& menu = world.Menu();
  const std::optional<game::WorkerType> kind = WorldView::CheapestUpgrade();
  if (!kind || !WorldView::IsTutorialOver()) return menu.BtnBack()->Object();
  // An upgrade takes two steps: the tab is pressed until the menu's last tab is of the cheapest
  // kind, and then the upgrade button.
  return (menu.LastTabType() == *kind ? menu.BtnUpgrade().Get() : TabOf(menu, *kind))->Object();
}

Place GuidedPlayer::ChoosePlace(float seconds) {
  if (WorldView::IsTutorialOver()) return chores.Next(seconds, pilot.IsAtWork());
  const Place pointedAt = world.Arrows().CurrentTarget();
  return pointedAt ? pointedAt : chores.NearestWaveEnemy();
}

}  // namespace playtest
