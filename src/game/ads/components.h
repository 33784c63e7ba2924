/*
 * Declares the one call that registers the ad components.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterAds(engine::Registry& registry);

}  // namespace game
