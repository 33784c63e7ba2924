#pragma once

#include <vector>

#include "engine/async/tween.h"
#include "game/colony/ants/ant.h"
#include "game/colony/work/work_type.h"
#include "game/design/worker_type.h"

namespace engine {
class Collider;
class Image;
}  // namespace engine

namespace game {

class AIAntPack;
class AntRoom;
class HitPoint;
class Indicator;
class ItemBox;
class ItemSweeper;
class WorkSpace;

/// A working ant, the player's included: a body with a kind, hit points, a carried box and the zones it stands in.
///
/// Without hit points it leaves all work and walks home. There the player ant recovers by itself, and a colony ant
/// waits until it is fed.
class Worker final : public Ant {
 public:
  using WorkerType = game::WorkerType;
  /// The food that revives a worker.
  static constexpr int MaxFood = 1;
  /// The attack that the full-power cheats give.
  static constexpr int kFullPowerAtk = 99999;
  /// From one stock point of a carried box to the next.
  static inline const engine::Vec3 kStackStep{0, 0.25F, 0};

  /// What the bought upgrades add.
  struct BuffState {
    int hp = 0;
    int attack = 0;
    int itemStock = 0;
    float miningSpeed = 0;
    float moveSpeed = 0;
  };

  void Describe(engine::Fields& fields) override;
  void Expose(engine::Actions& actions) override;
  void Import() override;
  void SwitchedOn() override { OnActive(); }
  void LateUpdate() override;

  /// Called once by its controller. The player ant has no room.
  void Init(AntRoom* antRoom);
  /// Shows or hides the body and its model.
  void SetActive(bool flag);
  void AutoInitPath();

  WorkerType Type() const { return type; }
  int Priority() const { return priority; }
  LevelValue& Level() const { return MyLevel(); }
  ItemBox& MyBox() const { return *myBox; }
  bool HaveAnyItems() const;
  ItemSweeper& FoodSweeper() const { return *foodSweeper; }
  AntRoom* MyRoom() const { return myRoom; }
  AIAntPack* MyAI() const { return myAI; }
  void SetMyAI(AIAntPack* pack);

  // Strength.

  /// Takes the numbers of bought steps.
  void SetBuff(int hitPoint, int attack, int itemStock, float miningSpeed, float moveSpeed);
  const BuffState& MyBuffState() const { return myBuffState; }
  /// The walking speed before the buff.
  void SetNavSpeed(float speed);
  void UpdateNavSpeed();
  engine::Vec3 BeginSpeed() const;
  void SetSpeedBuffEffect(bool flag);
  int GetAttackDamage() const;
  void SetAtk(int value) { atk = value; }
  float GetWorkSpeed(WorkType workType) const;
  void PlayAttackAnimation();

  // Work.

  /// The zones it stands in, by their queue offsets.
  const std::vector<engine::Handle<WorkSpace>>& BeginWorks() const { return beginWorks; }
  bool IsAnyWorking() const { return !beginWorks.empty(); }
  bool FindBeginWork(WorkType workType) const;
  /// For a zone that admits the worker. False when it was listed already.
  bool SetWork(WorkSpace& workSpace);
  void SortMyWorks();
  void RemoveWork(WorkSpace& work);
  void RemoveAllWork();

  /// The zone its AI is heading for.
  WorkSpace* TargetWorkSpace() const { return targetWorkSpace; }
  void SetTargetWorkSpace(WorkSpace* workSpace);

  /// Its own timer and gauge in a spread zone.
  float BeginPrimalWorkTime() const { return beginPrimalWorkTime; }
  void SetBeginPrimalWorkTime(float seconds) { beginPrimalWorkTime = seconds; }
  void ResetPrimalWorkTimer();
  float SpreadWorkGauge() const;
  void SetSpreadWorkGauge(float value);
  engine::SceneObject* SpreadWorkGaugeObject() const;

  // Death and revival.

  HitPoint& HPGauge() const { return *hp; }
  int HPValue() const;
  bool IsDie() const { return HPValue() <= 0; }
  void TakeDamage(int damage, bool playEffect);
  /// The price of one piece of hard work.
  void TakeDamageWork();
  void AbsoluteDie();

  /// Leaves all work and walks home, where `Die` runs.
  void ToDie();
  void Die();
  void ReStartPlayer();
  void ReStartAI();
  void EatFood();
  /// Revives it as if it had been fed.
  void ToRefresh();
  /// Shows or hides the feeding station and the food sign.
  void SetEatingInspector(bool flag);
  void UpdateMeatRequestGauge();

  engine::Event<> OnRemoveWork;
  /// It was revived.
  engine::Event<> OnMaxFood;
  /// Its object was switched on.
  engine::Event<> OnActive;
  /// It entered a zone whose motion is Battle.
  engine::Event<> OnBattleStart;

 private:
  void Recover();

  int priority = 0;
  WorkerType type = WorkerType::Player;
  engine::Handle<LevelValue> food;
  engine::Handle<ItemBox> myBox;
  engine::Handle<engine::Collider> myCollider;
  engine::Handle<engine::SceneObject> myHome;
  engine::Handle<ItemSweeper> foodSweeper;
  /// Stays over the ant without turning with it, and carries its bar and signs.
  engine::Handle<engine::SceneObject> floatingObject;
  engine::Handle<engine::SceneObject> speedBuffEffect;
  engine::Handle<Indicator> spreadIndicator;
  engine::Handle<HitPoint> hp;
  int atk = 0;
  float sandSpeed = 0.5F;
  float attackSpeed = 1;
  float butcherSpeed = 1;
  engine::Handle<engine::SceneObject> meatRequestObject;
  engine::Handle<engine::Image> meatRequestGauge;

  BuffState myBuffState;
  engine::Tween _doGauge;
  engine::Handle<AIAntPack> myAI;
  std::vector<engine::Handle<WorkSpace>> beginWorks;
  float beginPrimalWorkTime = 0;
  engine::Handle<AntRoom> myRoom;
  engine::Handle<WorkSpace> targetWorkSpace;
  bool isInitialized = false;
  float _baseSpeed = 0;
};

}  // namespace game
