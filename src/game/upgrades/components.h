/*
 * Declares the call that registers the upgrade components by name.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterUpgrades(engine::Registry& registry);

}  // namespace game
