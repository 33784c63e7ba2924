/*
 * Adds the two debug components to the engine's registry, each under its class name as text.
 */
#include "game/debug/components.h"

#include "engine/content/registry.h"
#include "game/debug/gdpr_dialog_test_controller.h"
#include "game/debug/stock_test.h"

namespace game {

void RegisterDebug(engine::Registry& registry) {
  registry.Add<GDPRDialogTestController>("GDPRDialogTestController");
  registry.Add<StockTest>("StockTest");
}

}  // namespace game
