#pragma once

#include "game/foundation/prelude.h"

namespace game::Gem {
class GemRockManager;
class GemUnlockManager;
}  // namespace game::Gem

namespace game {

class HaveGemCounter;
class LevelMenu;
class UnlocksManager;

/// Wires up the game scene before anything else wakes. It stands after the nest and the gem areas in the scene,
/// because its import step reads the lists that theirs build.
class GameScene final : public engine::Component {
 public:
  static constexpr int kOrder = -9999;

  void Describe(engine::Fields& fields) override;
  void Import() override { AutoInitGemRocks(); }
  void Wake() override;

  /// Gives each gem area its parent and its rocks from the gem link sheet.
  void AutoInitGemRocks();

 private:
  Handle<Gem::GemRockManager> gemRockManager;
  Handle<Gem::GemUnlockManager> gemUnlockManager;
  Handle<UnlocksManager> unlocksManager;
  Handle<LevelMenu> levelMenu;
  Handle<HaveGemCounter> haveGemCounter;
};

}  // namespace game
