/*
 * Gathers handles to the game scene's parts once, when Refresh first sees that scene, and answers
 * questions from them. Paths and walking distances start from the player ant, so they need a
 * successful Refresh first. Enemies, gems, the tutorial phase and upgrades are instead asked of
 * the game's own managers at every call, and so are current.
 */
#include "playtest/players/world_view.h"

#include <stdexcept>

#include "engine/nav/nav_agent.h"
#include "game/colony/ants/ai_ant_pack.h"
#include "game/colony/ants/player.h"
#include "game/colony/ants/worker.h"
#include "game/design/level_designer.h"
#include "game/enemies/enemy_manager.h"
#include "game/enemies/wave_manager.h"
#include "game/foundation/data_manager.h"
#include "game/foundation/level_value.h"
#include "game/rewards/reward_dialog.h"
#include "game/rewards/reward_item.h"
#include "game/tutorial/arrow_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/unlocks/gem_rock.h"
#include "game/unlocks/unlock_area.h"
#include "game/upgrades/level_menu.h"
#include "game/upgrades/level_menu_entry_service.h"

namespace playtest {
namespace {

/// A path that ends farther than this from its goal was barred.
constexpr float kReach = 0.3F;

/// Those of `handles` that still exist, for reading only.
template <class T>
WorldView::List<T> ReadOnly(const std::vector<engine::Handle<T>>& handles) {
  // Converts each handle to one of a const object, which keeps callers from changing the game
  // through it.
  WorldView::List<T> list(handles.begin(), handles.end());
  std::erase_if(list, [](const T* entry) { return entry == nullptr; });
  return list;
}

}  // namespace

void WorldView::Refresh() {
  const engine::Scene& scene = engine::Scenes();
  // Once the ant is found, later calls return here at once, so the lists below are filled a single
  // time. Entries may go null when their objects are destroyed, and objects created later are not
  // added.
  if (IsInGame() || scene.Name() != "Game") return;
  ant = &game::Player::Main()->Ant();
  areas = ReadOnly(scene.FindAll<game::UnlockArea>());
  // Judged only at this moment: an area left out here stays out.
  std::erase_if(areas, [](const game::UnlockArea* area) { return area->IsComingSoon(); });
  slots = ReadOnly(scene.FindAll<game::AIAntPack>());
  rocks = ReadOnly(scene.FindAll<game::Gem::GemRock>());
  gifts = ReadOnly(scene.FindAll<game::Rewards::RewardItem>());
  offers = ReadOnly(scene.FindAll<game::Rewards::RewardDialog>());
  wantedDialog = &Find("WaveHud/Banners/Wanted");
  upgradePad = scene.FindFirst<game::LevelMenuEntryService>();
  menu = scene.FindFirst<game::LevelMenu>();
  arrows = scene.FindFirst<game::ArrowManager>();
}

const engine::SceneObject& WorldView::Find(std::string_view path) {
  if (const engine::SceneObject* object = engine::Scenes().Find(path)) return *object;
  throw std::runtime_error(fmt::format("the game scene has no \"{}\"", path));
}

engine::NavPath WorldView::PathTo(engine::Vec3 point) const {
  // Having no path at all becomes a path without corners, which WalkTo takes as unreachable.
  return ant->Object().Get<engine::NavAgent>()->CalculatePath(point).value_or(engine::NavPath{});
}

std::optional<float> WorldView::WalkTo(engine::Vec3 point) const {
  const engine::NavPath path = PathTo(point);
  // A path may stop at an obstacle, so its last corner is checked against the goal. Ending 0.2
  // away counts as arriving, 0.5 away gives none.
  if (path.corners.empty() || engine::FlatDistance(path.corners.back(), point) > kReach) return {};
  return engine::PathLength(path);
}

WorldView::List<game::Enemy> WorldView::Enemies() { return ReadOnly(game::EnemyManager::Main()->AllEnemies()); }

WorldView::List<game::Enemy> WorldView::WaveEnemies() { return ReadOnly(game::WaveManager::Main()->WaveEnemies()); }

int WorldView::Gems() { return game::DataManager::Main()->gemCount->Value(); }

int WorldView::TutorialPhase() { return game::DataManager::Main()->tutorialLevel->Value(); }

bool WorldView::IsTutorialOver() {
  // Compares by order, so a phase numbered beyond PhaseLast also counts as over.
  return TutorialPhase() >= static_cast<int>(game::TutorialManager::TutorialPhase::PhaseLast);
}

const game::UpgradeInfo& WorldView::Upgrades(game::WorkerType kind) {
  return game::LevelDesigner::Instance().GetUpgradeInfo(kind);
}

std::optional<game::WorkerType> WorldView::CheapestUpgrade() {
  std::optional<game::WorkerType> cheapest;
  // The highest price still acceptable. It starts at what the player owns, so an upgrade costing
  // exactly that much qualifies.
  int mostToPay = Gems();
  for (const game::WorkerType kind : game::kWorkerTypes) {
    const game::UpgradeInfo& line = Upgrades(kind);
    // A line at its highest level has no next upgrade, so its price is not asked for.
    if (line.BeginUpgradeLevel() >= line.MaxLevel()) continue;
    if (const int price = line.GetNeedExp(line.BeginUpgradeLevel()); price <= mostToPay) {
      cheapest = kind;
      // One less, so that a later kind must be strictly cheaper and a tie goes to the earlier one.
      // With 50 gems and prices of 60, 40, 40 and 30, the first is too dear, the second lowers the
      // limit to 39, the third fails and the fourth wins.
      mostToPay = price - 1;
    }
  }
  return cheapest;
}

}  // namespace playtest
