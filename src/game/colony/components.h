/*
 * Declares the one call that enters the colony's components in a registry.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterColony(engine::Registry& registry);

}  // namespace game
