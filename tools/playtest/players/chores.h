#pragma once

#include <array>
#include <optional>
#include <vector>

#include "playtest/players/world_view.h"

namespace playtest {

/// What a keen player does once the tutorial is over. It sticks to one chore for a round, unloads what that has left
/// in its box, and then turns to the chore that is most overdue for the walk it takes. An egg goes before all else.
class Chores {
 public:
  Chores(const WorldView& world, bool takesRewards) : world(world), takesRewards(takesRewards) {}

  /// Where to be now, `seconds` after it was last asked; none when there is nothing to do.
  Place Next(float seconds, bool isAtWork);

  /// The nearest insect of the wave that still fights.
  Place NearestWaveEnemy() const;

 private:
  enum class Chore { FetchEgg, TakeGift, Shop, Rescue, Fight, Haul, FeedQueen, Mine, Dig };
  static constexpr int kChoreCount = static_cast<int>(Chore::Dig) + 1;

  struct Trip {
    Place place;
    float distance = 0;
  };
  struct Round {
    Chore chore;
    float seconds = 0;
    float secondsAtWork = 0;
  };

  Place GoOn();
  Place Unload() const;
  Place BeginRound();
  float Weight(Chore chore) const;
  std::vector<Place> PlacesFor(Chore chore) const;
  Trip Nearest(const std::vector<Place>& places) const;

  Place SlotForEgg() const;
  /// The feeding zones of the fallen ants; none while the feeders cope with them.
  std::vector<Place> FallenAnts() const;
  int CountAnts(game::WorkerType kind) const;

  const WorldView& world;
  bool takesRewards;
  std::optional<Round> round;
  /// For each chore, the time since its last round ended.
  std::array<float, kChoreCount> secondsNeglected{};
};

}  // namespace playtest
