#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/design/worker_type.h"

namespace game {

class AIAntPack;
class FocusCamera;
class ItemBox;
class WorkSpace;

/// The slots of one kind of ant, which it sets up on its first frame. Only the feeder room needs a food box and the
/// two food zones: they are the colony's store.
class AntRoom final : public engine::Component {
 public:
  static constexpr int kOrder = -2500;

  void Describe(engine::Fields& fields) override;
  void Check(engine::Claims& claims) override;
  void FirstFrame() override;
  void AutoInitPath();

  WorkerType Type() const { return type; }
  const std::vector<engine::Handle<AIAntPack>>& AntPacks() const { return antPacks; }
  ItemBox* FoodBox() const { return foodBox; }
  /// Where food is stashed, under both its names.
  WorkSpace* FoodSweeper() const { return foodSweeper; }
  WorkSpace* FoodSweepPoint() const { return foodSweeper; }
  /// Where food is taken.
  WorkSpace* FoodGetter() const { return foodGetter; }
  /// The same while there is food to take, and otherwise none.
  WorkSpace* FoodGetPoint() const;

 private:
  WorkerType type = WorkerType::Player;
  std::vector<engine::Handle<AIAntPack>> antPacks;
  engine::Handle<ItemBox> foodBox;
  engine::Handle<WorkSpace> foodSweeper;
  engine::Handle<WorkSpace> foodGetter;
  engine::Handle<FocusCamera> enabledFocusCamera;
};

}  // namespace game
