/*
 * Switches authoring scenery off in two steps, the listed objects at waking and the outer ground
 * on the first frame, and passes requests for a food box point on to the ants manager.
 */
#include "game/colony/map_manager.h"

#include "engine/content/fields.h"
#include "game/colony/ants/ants_manager.h"
#include "game/colony/work/work_space.h"

namespace game {

void MapManager::Describe(engine::Fields& fields) {
  fields.Required("door", door);
  fields.Optional("outerGround", outerGround);
  fields.Optional("disableRenderers", disableRenderers);
}

void MapManager::Wake() {
  for (engine::SceneObject* object : disableRenderers) object->SetActive(false);
}

void MapManager::FirstFrame() {
  if (outerGround) outerGround->SetActive(false);
}

WorkSpace* MapManager::GetFoodBoxPoint(bool isGet) { return AntsManager::Main()->GetFoodBoxPoint(isGet); }

}  // namespace game
