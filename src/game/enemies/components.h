/*
 * Declares the registration of the enemy components without including the registry.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterEnemies(engine::Registry& registry);

}  // namespace game
