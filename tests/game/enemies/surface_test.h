#pragma once

#include <string>
#include <vector>

#include "engine/nav/nav_agent.h"
#include "engine/ui/label.h"
#include "game/colony/hit_point.h"
#include "game/colony/items/item_distributor.h"
#include "game/enemies/enemy_manager.h"
#include "game/enemies/wave_manager.h"
#include "game/foundation/data_manager.h"
#include "game/foundation/pool_manager.h"
#include "support/colony_test.h"

namespace game {

/// The small nest with the shipped insects and wave banners, and a third constant insect of its own. The wave table
/// has three quick rows: one ladybird, then two and a grasshopper, then a boss.
class SurfaceTest : public test::ColonyTest {
 protected:
  using Mode = Enemy::Mode;

  SurfaceTest() { content.Override("sheets/waves.tsv", "1\t2\t1\n2\t4\t2\t0\t1\n3\t2\t0\t1\n"); }

  /// `more` adds roots to the scene.
  void Begin(const std::string& more = "") {
    LoadNest(R"(
- template: enemies/enemies
  EnemyManager: {constEnemies: [Ladybird, Grasshopper, Third]}
  WaveManager: {waveFoodBorder: 5}
  children: [{name: Third, template: enemies/insect, set: {model: beetle, hitPoints: 140, damage: 4, food: 10}}]
- {template: enemies/wave_hud}
)" + more);
    Step(15);
  }

  void ClearSave() {
    for (const engine::PrefRow& row : prefs.Rows()) prefs.DeleteKey(row.key);
  }

  static EnemyManager& Registry() { return *EnemyManager::Main(); }
  static WaveManager& Waves() { return *WaveManager::Main(); }
  static std::string Text(const std::string& path) { return Get<engine::Label>(path).Text(); }

  static void StandIn(const WorkSpace& zone) { Stand(zone.Position().x); }
  static void Stand(float x) { PlayerAnt().Object().Get<engine::NavAgent>()->Warp({x, 0, 0.1F}); }

  static void Kill(Enemy& enemy) { enemy.TakeDamage(enemy.HP().HPValue()); }

  /// The player ant does the work, and steps aside before it picks anything up.
  void Butcher(Enemy& enemy) {
    StandIn(enemy.ButcherArea());
    ASSERT_TRUE(WaitUntil([&] { return enemy.BeginMode() == Mode::FoodBox; }, 60));
    Stand(kAside);
    Wait(0.6F);
  }

  static void TakeFood(Enemy& enemy, int leaving) {
    while (enemy.FoodBoxCount() > leaving) PoolManager::RePool(*enemy.FoodBox().MyBox().DequeueAnyItem());
  }

  /// Brings a living enemy to `mode` the way play does.
  void Advance(Enemy& enemy, Mode mode) {
    if (mode == Mode::Battle) return;
    Kill(enemy);
    if (mode != Mode::Butcher) Butcher(enemy);
    if (mode == Mode::Disable) TakeFood(enemy, 0);
  }

  /// Where no insect ever comes.
  static constexpr float kAside = 40;
};

}  // namespace game
