#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "game/design/worker_type.h"

namespace game {

class AIAntPack;
class AntRoom;
class ItemBox;
class Player;
class Worker;
class WorkSpace;

/// The colony: its rooms and ants, the food store, the hungry ants and the bought upgrades. Requests to re-plan a
/// kind of ant are served once a frame. Its object holds the parts that ants detach from themselves.
class AntsManager final : public engine::Component, public engine::SceneSingleton<AntsManager> {
 public:
  using AntPacks = std::vector<engine::Handle<AIAntPack>>;

  struct Request {
    WorkerType type;
    bool isPending;
  };

  void Describe(engine::Fields& fields) override;
  /// Unless they are authored, the rooms are all those of the scene.
  void Import() override;
  void Wake() override;
  void FirstFrame() override;
  void Update() override;

  // Re-planning.

  void AIUpdateRequest(WorkerType type);
  /// Requests every kind that has ever been requested.
  void AIUpdateRequestAll();
  /// In the order of the kinds' first requests.
  const std::vector<Request>& AiUpdateRequestFlags() const { return aiUpdateRequestFlags; }
  /// Every ant of the kind chooses its work, now.
  void UpdateAI(WorkerType type);

  // Food. The store is the food box of the first feeder room; without such a room there is none.

  ItemBox* GetFoodBox() const;
  ItemBox* FoodBox() const { return GetFoodBox(); }
  /// The zone where food is taken from the store (none while it is empty), or the one where it is stashed.
  WorkSpace* GetFoodBoxPoint(bool isGet) const;

  void AddHungry(Worker& ant);
  void RemoveHungryAnt(Worker& ant);
  /// The feeding zone of the ant that `sheff` has claimed, or else of the nearest unclaimed one, which it claims
  /// until that ant is revived.
  WorkSpace* GetHungryAnt(Worker& sheff);

  // Ants. The lists hold slots, whether their ants exist yet or not; the counts are of those that exist.

  const std::vector<engine::Handle<AntRoom>>& AntRooms() const { return antRooms; }
  const AntPacks& AllAntPacks();
  AntPacks FindActiveAntsFromType(WorkerType workerType);
  /// By the length of their walk to `targetPosition`, nearest first.
  AntPacks FindNeaAnts(engine::Vec3 targetPosition, WorkerType workerType);
  int GetAllAntCount();
  int GetAntCountFromType(WorkerType workerType);

  /// Applies each kind's bought upgrades to its ants.
  void UpdateBuffStates();
  void DebugFullPower();

  engine::Event<> OnAnyAntHungryChange;
  engine::Event<> OnAnyChangeFoodBox;
  engine::Event<> OnAnyAIAntToBattle;
  /// After the pass over each kind.
  engine::Event<> OnAnyAntAIUpdate;

 private:
  struct HungryAnt {
    engine::Handle<Worker> ant;
    engine::Handle<Worker> claimer;
  };

  AntRoom* FeederRoom() const;
  AntPacks& PacksOf(WorkerType type) { return aiPackTypes.at(static_cast<std::size_t>(type)); }

  engine::Handle<Player> player;
  std::vector<engine::Handle<AntRoom>> antRooms;
  std::vector<HungryAnt> hungryAnts;
  std::vector<Request> aiUpdateRequestFlags;
  /// By the number of the kind.
  std::array<AntPacks, kWorkerTypes.size()> aiPackTypes;
  std::optional<AntPacks> _allAntPacks;
};

}  // namespace game
