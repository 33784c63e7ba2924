#pragma once

#include <optional>
#include <vector>

#include "engine/nav/nav_path.h"
#include "engine/scene/scene_object.h"
#include "game/design/worker_type.h"
#include "game/rewards/rewards_fwd.h"

namespace game {
class AIAntPack;
class ArrowManager;
class Enemy;
class LevelMenu;
class LevelMenuEntryService;
class UnlockArea;
class UpgradeInfo;
class Worker;
namespace Gem {
class GemRock;
}
}  // namespace game

namespace playtest {

/// Somewhere in the world to go to. It may move.
using Place = engine::Handle<const engine::SceneObject>;

/// What a scripted player reads of the game scene. It finds the scene's parts once, and hands out none to be changed.
class WorldView {
 public:
  template <class T>
  using List = std::vector<engine::Handle<const T>>;

  /// Call it after every frame: it takes in a game scene that has been loaded.
  void Refresh();
  /// Nothing else may be asked until this is true.
  bool IsInGame() const { return ant != nullptr; }

  /// The object at `path`. Throws when the content has none, so that a rename does not go unnoticed.
  static const engine::SceneObject& Find(std::string_view path);

  const game::Worker& Ant() const { return *ant; }
  /// The player ant's way to `point`, or as near to it as it can get.
  engine::NavPath PathTo(engine::Vec3 point) const;
  /// The length of that way; none when it ends short of the point.
  std::optional<float> WalkTo(engine::Vec3 point) const;

  /// Those that can be dug, gem areas included.
  const List<game::UnlockArea>& Areas() const { return areas; }
  const List<game::AIAntPack>& Slots() const { return slots; }
  const List<game::Gem::GemRock>& Rocks() const { return rocks; }
  const List<game::Rewards::RewardItem>& Gifts() const { return gifts; }
  const List<game::Rewards::RewardDialog>& Offers() const { return offers; }
  const engine::SceneObject& WantedDialog() const { return *wantedDialog; }
  static List<game::Enemy> Enemies();
  static List<game::Enemy> WaveEnemies();
  const game::LevelMenuEntryService& UpgradePad() const { return *upgradePad; }
  const game::LevelMenu& Menu() const { return *menu; }
  const game::ArrowManager& Arrows() const { return *arrows; }

  static int Gems();
  static int TutorialPhase();
  static bool IsTutorialOver();
  static const game::UpgradeInfo& Upgrades(game::WorkerType kind);
  /// The kind whose next upgrade is the cheapest, if the gems suffice for it.
  static std::optional<game::WorkerType> CheapestUpgrade();

 private:
  engine::Handle<const game::Worker> ant;
  List<game::UnlockArea> areas;
  List<game::AIAntPack> slots;
  List<game::Gem::GemRock> rocks;
  List<game::Rewards::RewardItem> gifts;
  List<game::Rewards::RewardDialog> offers;
  engine::Handle<const engine::SceneObject> wantedDialog;
  engine::Handle<const game::LevelMenuEntryService> upgradePad;
  engine::Handle<const game::LevelMenu> menu;
  engine::Handle<const game::ArrowManager> arrows;
};

}  // namespace playtest
