/*
 * Declares the call that enters the widget components in a registry.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterWidgets(engine::Registry& registry);

}  // namespace game
