/*
 * Registers the tutorial's three components with the engine's registry, each under its own class
 * name, which is how content refers to it.
 */
#include "game/tutorial/components.h"

#include "engine/content/registry.h"
#include "game/tutorial/arrow_manager.h"
#include "game/tutorial/marker_ring.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {

void RegisterTutorial(engine::Registry& registry) {
  registry.Add<ArrowManager>("ArrowManager");
  registry.Add<MarkerRing>("MarkerRing");
  registry.Add<TutorialManager>("TutorialManager");
}

}  // namespace game
