/*
 * Declares the one call that makes the tutorial's components known to a registry.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterTutorial(engine::Registry& registry);

}  // namespace game
