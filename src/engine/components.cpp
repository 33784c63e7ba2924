#include "engine/components.h"

#include "engine/content/registry.h"

namespace engine {

void RegisterComponents([[maybe_unused]] Registry& registry) {
  // What is where.

  // What moves and is heard.

  // What is drawn.

  // What is on the screen.
}

}  // namespace engine
