#pragma once

#include <vector>

#include "game/foundation/prelude.h"
#include "game/unlocks/nav_init.h"

namespace game {
class AIAntPack;
class AntsManager;
class WorkSpace;
}  // namespace game

namespace game::Gem {

class GemRock;
class GemRockPack;

/// Sets the gem areas up, and keeps the table of which ant has booked which rock.
/// The colony books none: mining is the player's job.
class GemRockManager final : public engine::Component, public engine::SceneSingleton<GemRockManager> {
 public:
  struct GemRockPair {
    Handle<GemRock> rock;
    Handle<AIAntPack> ant;
  };

  void Describe(engine::Fields& fields) override;

  /// Must run once, before any area wakes.
  void Init(const std::vector<Handle<GemRockPack>>& packs);

  /// Books the nearest free rock for the ant in place of its last, and returns that rock's zone; or none.
  WorkSpace* GetEmptyWorkerGemRock(AIAntPack& aiAnt);
  /// The active rocks by their distance from the grid cell under the ant.
  std::vector<Scripts::Ant::NavInit::GemInfo> GetBlockGemInfos(const AIAntPack& aiAnt) const;

  /// An ant that had booked the rock looks for other work.
  void Booking(AIAntPack& aiAnt, GemRock& gem);
  void ResetBooking(AIAntPack& aiAnt);
  void ResetBooking(GemRock& gemRock);
  /// Clears the rock's booking and takes its ant out of the rock's zone.
  void RemoveAntToGemRock(GemRock& gemRock);

  /// Told when a rock is free. It sends nobody.
  void AssignAntFromGemRock(GemRock& /*gemRock*/) {}
  /// Told when an ant dies with a booking. It changes nothing.
  void CancelBooking(AIAntPack& /*aiAnt*/) {}

  const std::vector<GemRockPair>& GemRockPairs() const { return gemRockPairs; }

  /// Collects the active rocks below the manager.
  void AutoInit();

 private:
  /// The rock's entry in the table, made when it has none.
  Handle<AIAntPack>& BookerOf(GemRock& rock);
  void Watch(GemRock& rock);

  Handle<AntsManager> antsManager;
  std::vector<Handle<GemRock>> gemRocks;
  Handle<Scripts::Ant::NavInit> navInit;
  std::vector<GemRockPair> gemRockPairs;
};

}  // namespace game::Gem
