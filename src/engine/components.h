#pragma once

namespace engine {

class Registry;

/// Lets content use the engine's own components.
void RegisterComponents(Registry& registry);

}  // namespace engine
