/*
 * Turns a wave's enemy list into posters, one for each prefab index, and into header totals of the
 * enemies in Battle mode. Show keeps the shared list, rebuilds the posters and ends with
 * UpdateWantedStates, which reads the same list whenever it is called again. The header can
 * therefore fall as enemies leave Battle, while the posters keep the counts they were made with.
 */
#include "game/enemies/wanted_manager.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "game/design/level_designer.h"
#include "game/enemies/wanted_board.h"
#include "game/foundation/input_manager.h"
#include "game/foundation/pool_manager.h"

namespace game {

void WantedManager::Describe(engine::Fields& fields) {
  fields.Required("wantedDialogObject", wantedDialogObject);
  fields.Required("wantedHeaderObject", wantedHeaderObject);
  fields.Required("wantedEnemyObject", wantedEnemyObject);
  fields.Required("tmpWantedEnemyCount", tmpWantedEnemyCount);
  fields.Required("wantedBossObject", wantedBossObject);
  fields.Required("tmpWantedBossCount", tmpWantedBossCount);
  fields.Required("wantedBoard", wantedBoard);
}

void WantedManager::Wake() {
  // Only the dialog is switched off. Its posters stay out of the pool until the next Show returns
  // them.
  InputManager::Main()->OnTouchEnter.Add(this, [this](const auto&...) { wantedDialogObject->SetActive(false); });
}

void WantedManager::Show(std::shared_ptr<const EnemyList> waveEnemies, bool isShowDialog) {
  wantedDialogObject->SetActive(isShowDialog);
  for (const auto& board : std::exchange(activeBoards, {})) PoolManager::RePool(*board);
  // A null list becomes an empty one, so the other methods can dereference activeEnemies without a
  // test.
  activeEnemies = waveEnemies ? std::move(waveEnemies) : std::make_shared<const EnemyList>();

  const EnemyList& enemies = *activeEnemies;
  for (auto enemy = enemies.begin(); enemy != enemies.end(); ++enemy) {
    const auto isSameKind = [&](const Enemy* other) { return other->PrefabIndex() == (*enemy)->PrefabIndex(); };
    // The first enemy of a kind makes the poster and counts from itself onwards: kinds 2, 5, 2
    // give a count of 2 for kind 2 and of 1 for kind 5.
    if (std::any_of(enemies.begin(), enemy, isSameKind)) continue;
    const auto count = static_cast<int>(std::count_if(enemy, enemies.end(), isSameKind));
    WantedBoard& board = LevelDesigner::Instance().CreateWantedBoard(**enemy, count);
    board.Object().SetParent(&wantedBoard->Object());
    // Moving in and out of the dialog leaves a poster with the scale of the canvas and of the dialog's pop.
    board.Object().SetLocalScale({1, 1, 1});
    activeBoards.emplace_back(&board);
  }
  UpdateWantedStates();
}

void WantedManager::UpdateWantedStates() {
  int normal = 0;
  int bosses = 0;
  // Each count shows the icons of the kinds it counts, in the order in which they come.
  std::vector<int> normalKinds;
  std::vector<int> bossKinds;
  for (const auto& enemy : *activeEnemies) {
    // The list's owner may have changed it since Show, so empty entries and enemies that are out
    // of the fight are passed over.
    if (!enemy || enemy->BeginMode() != Enemy::Mode::Battle) continue;
    ++(enemy->IsBoss() ? bosses : normal);
    std::vector<int>& kinds = enemy->IsBoss() ? bossKinds : normalKinds;
    if (std::find(kinds.begin(), kinds.end(), enemy->PrefabIndex()) == kinds.end())
      kinds.push_back(enemy->PrefabIndex());
  }
  const auto iconsOf = [](const std::vector<int>& kinds) {
    std::vector<engine::Icon> icons;
    for (const int kind : kinds) icons.push_back(LevelDesigner::Instance().EnemyIcon(kind));
    return icons;
  };
  // Without enemies of its sort a label keeps its old icons, which do not show because its object
  // is switched off below.
  if (!normalKinds.empty()) tmpWantedEnemyCount->SetIcons(iconsOf(normalKinds));
  if (!bossKinds.empty()) tmpWantedBossCount->SetIcons(iconsOf(bossKinds));
  wantedHeaderObject->SetActive(normal > 0 || bosses > 0);
  wantedEnemyObject->SetActive(normal > 0);
  wantedBossObject->SetActive(bosses > 0);
  tmpWantedEnemyCount->SetText(std::to_string(normal));
  tmpWantedBossCount->SetText(std::to_string(bosses));
}

}  // namespace game
