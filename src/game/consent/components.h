/*
 * Declares the one call that registers the consent components.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterConsent(engine::Registry& registry);

}  // namespace game
