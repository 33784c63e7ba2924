#include "game/app/components.h"

#include "engine/content/registry.h"
#include "game/design/level_designer.h"
#include "game/foundation/components.h"

namespace game {

void RegisterComponents(engine::Registry& registry) {
  RegisterFoundation(registry);
  registry.AddNamedContent([] { LevelDesigner::Instance(); });
}

}  // namespace game
