/*
 * Declares the one call that registers the unlock components by name.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterUnlocks(engine::Registry& registry);

}  // namespace game
