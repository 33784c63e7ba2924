/*
 * Declares one function that takes a `Registry` by reference, for UI components.
 */
#pragma once

namespace engine {

class Registry;

void RegisterUiComponents(Registry& registry);

}  // namespace engine
