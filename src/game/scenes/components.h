/*
 * Declares the one call that enters the scene components in a registry.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterScenes(engine::Registry& registry);

}  // namespace game
