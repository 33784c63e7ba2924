/*
 * Binds the game-wide saved values to authored fields, checks the two whose up-only setting
 * matters, and resets values across the loaded scenes.
 */
#include "game/foundation/data_manager.h"

namespace game {

void DataManager::Describe(engine::Fields& fields) {
  fields.Required("playerLevel", playerLevel);
  fields.Required("playerExp", playerExp);
  fields.Required("gemCount", gemCount);
  fields.Required("isMuteAudio", isMuteAudio);
  fields.Required("isMuteHaptic", isMuteHaptic);
  fields.Required("unlockStep", unlockStep);
  fields.Required("tutorialLevel", tutorialLevel);
  fields.Required("currentWaveLevel", currentWaveLevel);
  fields.Required("overFlowLevel", overFlowLevel);
}

void DataManager::Check(engine::Claims& /*claims*/) {
  if (!unlockStep->IsUpOnly()) unlockStep->Reject("the unlock step must be up-only: areas open in any order");
  if (tutorialLevel->IsUpOnly()) tutorialLevel->Reject("the tutorial's phase must not be up-only: it goes down once");
}

// Works on each LevelValue found, not just those bound above. It goes through SetValue, so an
// up-only value of 5 with default 0 stays at 5.
void DataManager::ResetAll() {
  for (LevelValue* value : Scenes().FindAll<LevelValue>()) value->ResetToDefaultValue();
}

}  // namespace game
