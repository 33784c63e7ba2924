#pragma once

#include <vector>

#include "game/colony/work/i_work.h"
#include "game/foundation/prelude.h"

namespace engine {
class Animator;
}

namespace game {

class FoodEmitter;
class HitPoint;
class ItemBox;
class ItemDistributor;
class LevelValue;
class WorkSpace;

/// A giant insect on the surface. It walks and fights, is butchered once it is dead, and then lies there as a box of
/// food until the ants have emptied it. Each finished job in its battle zone is one blow against it.
///
/// Its mode, place, hit points and food are saved under its path. It takes no part in the game before `Init`.
class Enemy final : public engine::Component, public IWork {
 public:
  enum class Mode { Disable, Battle, Butcher, FoodBox };

  /// How far from the middle the first enemy of a wave appears.
  static constexpr int MaxSpawnRange = 19;
  /// No enemy is put back farther out than this, whatever the save says. The surface must be walkable beyond it.
  static constexpr int kFarthestPoint = 27;

  void Describe(engine::Fields& fields) override;
  void Import() override { AutoPathInit(); }
  void Update() override;

  /// Enters the saved mode and joins the registry. A second call only sets the band and enters the mode again.
  void Init(Action onDieAction, float mapSize);
  /// Enters the saved mode.
  void SetState();
  /// Comes to life at `initRange` with full hit points, in `Battle` whichever mode is asked for.
  void Spawn(int initRange, Mode isForceSpawnMode);

  /// Stands within a unit of x = `initRange`, facing the middle.
  void SetPoint(int initRange);
  /// Stands at the saved place.
  void LoadPoint();
  /// True faces +x, false faces -x.
  void Flip(bool flipFlag);

  void ToDisable();
  void ToBattle();
  void ToButcher();
  void ToFoodBox();

  /// Leaves the game when its food is gone, and tells the registry of every change.
  void ChangeBox(ItemBox& box);
  /// One blow of `beginWorker`.
  void ICompleteAction(Worker& beginWorker) override;
  void TakeDamage(int damage);

  void ClearSaveData();
  void UpdateSpawnRange();
  /// Takes the storage keys from the hierarchy as it is now.
  void AutoPathInit();
  /// Gives a template the figures of one row of the enemy sheet.
  void PresetState(int vit, int str, float agi, int butcherWorkPoint, int foodCount, float speed);
  /// Restarts the playing state at a random point, so that enemies move out of step.
  static void SetRandomPlaybackTime(engine::Animator& animator);

  /// A saved number that is no mode reads as `Disable`.
  Mode BeginMode() const;
  /// Stores the mode without switching anything.
  void SetBeginMode(Mode mode);
  /// Where a fighter goes for this enemy; none in `Disable`.
  WorkSpace* GetWorkPoint() const;
  /// Fighters go for the highest: the player's opponent, then one that is being fought, then the latest mode.
  int Priority() const;
  int SpawnRange() const;
  int FoodBoxCount() const;

  WorkSpace& BattleArea() const { return *battleArea; }
  WorkSpace& ButcherArea() const { return *butcherArea; }
  ItemDistributor& FoodBox() const { return *distributor; }
  SceneObject& TutorialPoint() const { return *tutorialPoint; }
  HitPoint& HP() const { return *hp; }
  int MaxSpawnIndex() const { return maxSpawnIndex; }

  /// Which of the design data's templates a wave enemy was made from.
  int PrefabIndex() const { return prefabIndex; }
  void SetPrefabIndex(int index) { prefabIndex = index; }
  bool IsBoss() const;

  /// Half the width of the band it walks.
  float MapSize() const { return _mapSize; }
  void SetMapSize(float value) { _mapSize = glm::abs(value); }

  /// Drives the walking animation only.
  bool IsWalking() const { return _isWalking; }
  void SetWalking(bool value);

  Event<> OnToBattle;
  Event<> OnToButcher;
  Event<> OnToDisable;
  Event<> OnToFoodBox;
  Event<> OnToFoodBoxOneShot;
  Event<> OnToButcherOneShot;

 private:
  void Walk();
  void Attack();
  void Die(const Action& onDieAction);
  void LeaveIfEmptied();

  Handle<engine::Animator> avatar;
  Handle<WorkSpace> battleArea;
  Handle<WorkSpace> butcherArea;
  float attackSpeed = 1;
  Handle<HitPoint> hp;
  int atk = 0;
  Handle<FoodEmitter> foodEmitter;
  Handle<ItemBox> myBox;
  Handle<ItemDistributor> distributor;
  Handle<LevelValue> beginMode;
  int maxSpawnIndex = 0;
  Handle<LevelValue> spawnRange;
  Handle<SceneObject> floatingObject;
  float deadSpawnRate = 10;
  float walkSpeed = 1;
  Handle<SceneObject> tutorialPoint;
  bool isConstEnemy = false;

  bool _isWalking = false;
  Tween DoMoveSpeed;
  /// Counts in attacks: one is due at 1.
  float attackTimer = 0;
  int prefabIndex = 0;
  float _mapSize = 0;
  engine::HandlerId butcheredHandler = engine::HandlerId::None;
};

using EnemyList = std::vector<Handle<Enemy>>;

}  // namespace game
