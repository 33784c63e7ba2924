/*
 * Declares the debug registration; a forward-declared Registry is enough for a reference
 * parameter.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void RegisterDebug(engine::Registry& registry);

}  // namespace game
