/*
 * Declares the registration of the reward components without including their headers.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterRewards(engine::Registry& registry);

}  // namespace game
