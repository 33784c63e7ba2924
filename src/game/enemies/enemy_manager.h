#pragma once

#include "game/enemies/enemy.h"

namespace game {

/// The registry of every enemy in the scene. It picks the one that fighters go for, has them plan again whenever one
/// changes its mode, and brings the scene's constant enemies back while emission is on.
class EnemyManager final : public engine::Component, public engine::SceneSingleton<EnemyManager> {
 public:
  static constexpr int kOrder = -2500;
  /// How far from the middle constant enemies come back, and half the width of the band they walk.
  static constexpr int ConstSpawnRange = 8;

  void Describe(engine::Fields& fields) override;
  void FirstFrame() override;
  void Update() override;

  /// Adds the enemy and passes its mode events on. False when it is registered already.
  bool Register(Enemy& enemy);
  /// In the order of registration. The entry of a destroyed enemy is empty until the next one registers.
  const EnemyList& AllEnemies() const { return allEnemies; }

  /// Of the enemies with the highest priority the one nearest the middle, or none.
  Enemy* GetActiveEnemy() const;
  /// The enemies that are not switched off, and the highest priority among them (0 without any).
  EnemyList GetMaxPriority(int& maxPriority) const;
  /// The food still lying in butchered enemies.
  int GetActiveFoodCount() const;
  /// The first constant enemy that is not switched off, or none.
  Enemy* FindAnyEnemy() const;

  void SetEmitActive(bool flag) { _isEmitActive = flag; }
  /// The tutorial enemy, brought in at `spawnPoint` unless it is about already.
  Enemy& EmitTutorialEnemy(int spawnPoint);
  Enemy& GetTutorialEnemy() const;
  static void Spawn(Enemy& enemy, int spawnDistance, Enemy::Mode isForceSpawnMode);
  /// Puts each constant enemy that is about at its saved place.
  void Load();

  void AnyFoodGetAction() const { OnAnyFoodGet(); }

  void DebugAllDeleteSave();
  /// Stores `Disable` for every enemy without switching anything.
  void DebugAllDestroy();

  Event<> OnAnyEnemyToBattle;
  Event<> OnAnyEnemyToButcher;
  Event<> OnAnyEnemyToDisable;
  Event<> OnAnyEnemyFoodToBox;
  /// Raised at every change of any enemy's box.
  Event<> OnAnyFoodGet;

 private:
  void SetCallbacks(Enemy& enemy);

  /// The first is the tutorial's.
  EnemyList constEnemies;
  EnemyList allEnemies;
  bool _isEmitActive = false;
};

}  // namespace game
