#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "game/colony/work/i_work.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class ItemBox;
class ItemDistributor;
class LevelValue;
class WorkSpace;

/// Turns food into eggs. Each feeding is one experience; at each threshold she stops eating until no egg is out
/// anywhere, then rises a level and lays one. She starts after the boxes, so that a saved egg counts as out.
class Queen final : public engine::Component, public IWork, public engine::SceneSingleton<Queen> {
 public:
  static constexpr int kOrder = 5001;

  void Describe(engine::Fields& fields) override;
  void Import() override;
  void Check(engine::Claims& claims) override;
  void FirstFrame() override;
  void ICompleteAction(Worker& beginWorker) override;

  /// Her experience has passed every threshold.
  bool IsLevelMax() const;
  /// Her experience has reached the threshold of her next level.
  bool StopperFlag() const;
  bool IsEatActive() const { return !_absoluteEatLock && !IsLevelMax() && !StopperFlag(); }
  static bool IsAnyExistEgg();
  bool HaveEgg() const;

  /// Forbids or allows eating, whatever her experience.
  void AbsoluteEatLock(bool flag);
  /// Raises her at most one level.
  void UpdateQueenState(int beginExp);
  void UpdateEatActive();
  /// Gives her the experience of her next threshold.
  void DebugLevelUp();

  /// Her feeding zone, under both its names.
  WorkSpace& MyWorkSpace() const { return *myWorkSpace; }
  WorkSpace& FoodSweeper() const { return *myWorkSpace; }
  ItemBox& MyBox() const { return *myBox; }
  ItemDistributor& EggDistributor() const { return *eggDistributor; }
  LevelValue& Level() const { return *level; }
  LevelValue& Exp() const { return *exp; }
  const std::vector<int>& ExpLine() const { return expLine; }

  engine::Event<> OnCreateEggOneShot;
  /// After every check of her state.
  engine::Event<> OnUpdateQueenState;

  /// How many eggs she lays in all.
  int LevelCount() const { return static_cast<int>(expLine.size()); }

 private:
  int ThresholdsReached(int experience) const;
  int ThresholdAt(int index) const;
  void FeedFood(ItemBox& box);
  void CreateEgg();
  void UpdateLevelView(int beginExp);

  engine::Handle<WorkSpace> myWorkSpace;
  engine::Handle<LevelValue> level;
  engine::Handle<LevelValue> exp;
  engine::Handle<ItemBox> myBox;
  std::vector<int> expLine;
  engine::Handle<engine::Label> msgBeginLevel;
  engine::Handle<engine::Label> msgNextExp;
  /// Fills with the progress that `msgNextExp` spells out.
  engine::Handle<engine::Image> expGauge;
  engine::Handle<ItemDistributor> eggDistributor;
  bool _absoluteEatLock = false;
};

}  // namespace game
