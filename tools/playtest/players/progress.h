#pragma once

#include <array>
#include <string_view>

#include "game/design/worker_type.h"

namespace playtest {

class WorldView;

enum class Goal {
  /// The tutorial's last phase is reached.
  Tutorial,
  /// Every area that can be dug is open, and every slot holds an ant.
  Complete,
};
constexpr std::string_view NamesOf(Goal) { return "tutorial complete"; }

/// How far a game has come. All is 0 until the game scene is up.
struct Progress {
  using ByKind = std::array<int, game::kWorkerTypes.size()>;

  static Progress Of(const WorldView& world);

  bool HasReached(Goal goal) const;
  int Ants() const;
  int Upgrades() const;
  /// What counts as news to a player: rooms, ants and upgrades. A wave comes by itself.
  int Gains() const { return areasOpen + Ants() + Upgrades(); }

  int tutorialPhase = 0;
  bool isTutorialOver = false;
  int wave = 0;
  int gems = 0;
  int areasOpen = 0;
  int areas = 0;
  int antSlots = 0;
  /// The ants that a new colony has before any egg is laid.
  int antsAtStart = 0;
  ByKind antsByKind{};
  ByKind upgradesByKind{};
};

}  // namespace playtest
