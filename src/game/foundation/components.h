/*
 * Declares the registration call; its reference parameter needs only a forward declaration of the
 * registry.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterFoundation(engine::Registry& registry);

}  // namespace game
