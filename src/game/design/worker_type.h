#pragma once

#include <array>
#include <string_view>

namespace game {

/// The kinds of ant: the player's own, diggers, fighters and feeders.
enum class WorkerType { Player, Work, Battle, Sheff };
constexpr std::string_view NamesOf(WorkerType) { return "Player Work Battle Sheff"; }

inline constexpr std::array kWorkerTypes{WorkerType::Player, WorkerType::Work, WorkerType::Battle, WorkerType::Sheff};

}  // namespace game
