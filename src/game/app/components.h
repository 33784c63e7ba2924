#pragma once

namespace engine {
class Registry;
}

namespace game {

/// Lets content use the game's components, and names the assets that the game loads by itself.
void RegisterComponents(engine::Registry& registry);

}  // namespace game
