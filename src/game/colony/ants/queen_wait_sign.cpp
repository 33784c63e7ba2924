/*
 * Copies one yes-or-no answer about the sibling queen onto the signs at each update, and keeps no
 * state of its own between updates.
 */
#include "game/colony/ants/queen_wait_sign.h"

#include "engine/content/fields.h"
#include "game/colony/ants/queen.h"

namespace game {

void QueenWaitSign::Describe(engine::Fields& fields) {
  fields.Sibling("queen", queen);
  fields.Required("signs", signs);
}

bool QueenWaitSign::IsHeldUp(const Queen& queen) {
  return !queen.IsLevelMax() && queen.StopperFlag() && Queen::IsAnyExistEgg();
}

void QueenWaitSign::Update() {
  const bool isHeldUp = IsHeldUp(*queen);
  for (engine::SceneObject* sign : signs) {
    // Signs already in the right state are left alone.
    if (sign->IsActiveSelf() != isHeldUp) sign->SetActive(isHeldUp);
  }
}

}  // namespace game
