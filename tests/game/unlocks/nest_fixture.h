#pragma once

#include <string>

#include "game/colony/ants/player.h"
#include "game/colony/ants/worker.h"
#include "game/colony/work/work_space.h"
#include "game/foundation/data_manager.h"
#include "game/foundation/focus_camera.h"
#include "game/unlocks/unlock_area.h"
#include "game/unlocks/unlocks_manager.h"
#include "support/game_test.h"

namespace test {

/// A nest with the colony and the player ant, but no tutorial and no enemies.
class NestFixture : public GameTest {
 protected:
  using Mode = game::UnlockArea::Mode;

  /// `roots` must hold /Nest, /Gems and /Setup.
  void LoadNest(const std::string& roots) {
    Load(R"(
- {template: game/data}
- {template: game/input}
- {template: game/sound}
- {template: game/effects}
- {template: cameras/main}
- {template: cameras/follow, set: {target: /Player/Ant}}
- {template: ground}
- {template: colony/colony}
- {template: colony/player}
- {template: game/hud}
- {template: upgrades/menu}
)" + roots);
    SkipStartUp();
  }

  /// Cut-aways are not shown in a scene's first frames.
  void SkipStartUp() { Step(game::FocusCamera::FrameCountDuration + 1); }

  static game::DataManager& Data() { return *game::DataManager::Main(); }
  static game::Worker& PlayerAnt() { return game::Player::Main()->Ant(); }
};

}  // namespace test
