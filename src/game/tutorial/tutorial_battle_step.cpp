// The tutorial's first fight.

#include <memory>

#include "game/colony/items/item_box.h"
#include "game/enemies/complete_manager.h"
#include "game/enemies/emergency_manager.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_manager.h"
#include "game/enemies/wanted_manager.h"
#include "game/foundation/focus_camera.h"
#include "game/tutorial/arrow_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr int kSpawnPoint = -8;
constexpr int kEnemyPriority = 100;
constexpr float kEnemyDistance = 2;

}  // namespace

// Runs beside BattleStep and can outlast it. The watcher lives in this task's frame, so it goes on
// steering a full box until the box has been empty once.
Task TutorialManager::EmptyBoxStep() {
  const Watch fullBox(*this, PlayerBox(), &TutorialManager::BoxTutorialSandTrash);
  co_await Until([] { return !PlayerBox().FindAnyItem(); });
}

// A restart begins this step again with an enemy that may be further on, so both waits ask for a
// mode at or past their goal, not for a change of mode.
Task TutorialManager::BattleStep() {
  const Handle<Enemy> enemy = &EnemyManager::Main()->EmitTutorialEnemy(kSpawnPoint);
  enemy->SetMapSize(kSpawnPoint);
  enemy->SetPoint(kSpawnPoint);
  const Action pointAtEnemy = [this, enemy] {
    arrowManager->AddTarget(enemy->TutorialPoint(), kEnemyPriority, kEnemyDistance);
  };

  {
    // A watcher runs only when the box changes, so a box that is already full needs this first
    // call.
    BoxTutorialSandTrash(PlayerBox());
    const Watch fullBox(*this, PlayerBox(), &TutorialManager::BoxTutorialSandTrash);
    // An enemy that has already reached Butcher gets its arrow at once, without the emergency
    // notice and the camera's cut-away.
    if (enemy->BeginMode() >= Enemy::Mode::Butcher) {
      pointAtEnemy();
    } else {
      EmergencyManager::Main()->Show(false);
      co_await Delay(EmergencyManager::Main()->EmergencyDuration(), Clock::Game);
      battleTutorialCamera->Focus(
          pointAtEnemy, [] { EmergencyManager::Main()->Hide(); },
          [enemy] { WantedManager::Main()->Show(std::make_shared<EnemyList>(1, enemy), true); });
    }
    co_await Until([&] { return enemy->BeginMode() >= Enemy::Mode::Butcher; });
    CompleteManager::Main()->Show(0);
  }

  co_await Until([&] { return enemy->BeginMode() >= Enemy::Mode::FoodBox; });
  arrowManager->RemoveTarget(enemy->TutorialPoint());
  NextTutorial = TutorialPhase::Phase7ToFoodBox;
}

}  // namespace game
