#pragma once

#include <string_view>

namespace game {

/// The job of a work zone, which decides who is admitted and how fast they work.
enum class WorkType { Battle, Butcher, GetFood, StashFood, FeedFood, GetEgg, SetEgg, GetSand, TrashSand, GetGem };
constexpr std::string_view NamesOf(WorkType) {
  return "Battle Butcher GetFood StashFood FeedFood GetEgg SetEgg GetSand TrashSand GetGem";
}

}  // namespace game
