/*
 * Compares the cover with the slot's level at each update and switches it only when they differ,
 * sparing needless calls on the object.
 */
#include "game/colony/ants/bed_cover.h"

#include "engine/content/fields.h"
#include "game/colony/ants/ai_ant_pack.h"
#include "game/foundation/level_value.h"

namespace game {

void BedCover::Describe(engine::Fields& fields) {
  fields.Sibling("pack", pack);
  fields.Required("cover", cover);
}

void BedCover::Update() {
  const bool isTaken = pack->Level().Value() > 0;
  if (cover->IsActiveSelf() != isTaken) cover->SetActive(isTaken);
}

}  // namespace game
