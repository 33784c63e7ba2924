/*
 * Starts the menu task when the player touches the pad and refreshes the ants' buffs once the menu
 * has closed, even if nothing was bought.
 */
#include "game/upgrades/level_menu_entry_service.h"

#include "game/colony/ants/ants_manager.h"
#include "game/upgrades/level_menu.h"

namespace game {
namespace {

constexpr engine::TweenTiming kReveal{.seconds = 1, .delay = 1.25F};

}  // namespace

void LevelMenuEntryService::Describe(engine::Fields& fields) {
  fields.Required("levelMenu", levelMenu);
  fields.Required("antsManager", antsManager);
  fields.Required("tutorialPoint", tutorialPoint);
}

void LevelMenuEntryService::Expose(engine::Actions& actions) {
  actions.Add("ToActive", [this] { ToActive(); });
}

void LevelMenuEntryService::TriggerEnter(SceneObject& other) {
  if (other.HasTag("Player")) StartTask(this, ShowMenuAsync());
}

Task LevelMenuEntryService::ShowMenuAsync() {
  co_await levelMenu->ShowMenuAsync();
  antsManager->UpdateBuffStates();
}

void LevelMenuEntryService::ToActive() {
  const auto grow = [this](float t) { Object().SetLocalScale(Vec3(t)); };
  // Scaled to zero before it is switched on, otherwise the pad would show at its old size during
  // the 1.25 seconds before the growth starts.
  grow(0);
  Object().SetActive(true);
  Animate(this, kReveal, grow);
}

}  // namespace game
