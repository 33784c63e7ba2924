/*
 * Turns each trigger entry into a `ToRefresh` call on the ant, down or not.
 */
#include "game/colony/ants/refresh_system.h"

#include "engine/content/fields.h"
#include "game/colony/ants/worker.h"

namespace game {

void RefreshSystem::Describe(engine::Fields& fields) { fields.Required("ant", ant); }

void RefreshSystem::TriggerEnter(engine::SceneObject& /*other*/) { ant->ToRefresh(); }

}  // namespace game
