/*
 * Adds the upgrade components to the registry, each under its class name. The names are plain
 * strings, so renaming a class does not change the name it is registered under unless the string
 * is edited too.
 */
#include "game/upgrades/components.h"

#include "engine/content/registry.h"
#include "game/upgrades/buff_icon_manager.h"
#include "game/upgrades/buff_state.h"
#include "game/upgrades/have_gem_counter.h"
#include "game/upgrades/level_menu.h"
#include "game/upgrades/level_menu_entry_service.h"
#include "game/upgrades/upgrade_panel.h"

namespace game {

void RegisterUpgrades(engine::Registry& registry) {
  registry.Add<BuffIconManager>("BuffIconManager");
  registry.Add<BuffState>("BuffState");
  registry.Add<HaveGemCounter>("HaveGemCounter");
  registry.Add<LevelMenu>("LevelMenu");
  registry.Add<LevelMenuEntryService>("LevelMenuEntryService");
  registry.Add<UpgradePanel>("UpgradePanel");
}

}  // namespace game
