/*
 * Takes a snapshot of the colony from the world view and the game's data, then answers goals and
 * sums from that copy alone. Snapshots of different frames can therefore be compared with each
 * other.
 */
#include "playtest/players/progress.h"

#include <numeric>

#include "game/colony/ants/ai_ant_pack.h"
#include "game/colony/ants/worker.h"
#include "game/design/upgrade_info.h"
#include "game/foundation/data_manager.h"
#include "game/foundation/level_value.h"
#include "game/unlocks/unlock_area.h"
#include "playtest/players/world_view.h"

namespace playtest {

Progress Progress::Of(const WorldView& world) {
  // Must come before the data manager is dereferenced; the empty snapshot leaves every count at 0.
  if (!world.IsInGame()) return {};
  const game::DataManager& data = *game::DataManager::Main();
  Progress progress{.tutorialPhase = WorldView::TutorialPhase(),
                    .isTutorialOver = WorldView::IsTutorialOver(),
                    .wave = engine::SaturatingAdd(data.currentWaveLevel->Value(), data.overFlowLevel->Value()),
                    .gems = WorldView::Gems(),
                    .areas = static_cast<int>(world.Areas().size()),
                    .antSlots = static_cast<int>(world.Slots().size())};
  for (const game::UnlockArea* area : world.Areas()) progress.areasOpen += area->IsCompletedMode() ? 1 : 0;
  for (const game::AIAntPack* slot : world.Slots()) {
    const game::Worker& ant = slot->AntWorker();
    // An inactive ant adds 0 here, yet its slot still counts in `antSlots`; that gap is what keeps
    // a colony from being complete.
    progress.antsByKind.at(static_cast<std::size_t>(ant.Type())) += ant.IsActive() ? 1 : 0;
    progress.antsAtStart += slot->Level().DefaultValue() > 0 ? 1 : 0;
  }
  for (const game::WorkerType kind : game::kWorkerTypes) {
    progress.upgradesByKind.at(static_cast<std::size_t>(kind)) = WorldView::Upgrades(kind).BeginUpgradeLevel();
  }
  return progress;
}

bool Progress::HasReached(Goal goal) const {
  // Without `areas > 0` the empty snapshot would pass as complete, since 0 equals 0. With 12 of 12
  // areas open and 8 ants in 9 slots, the goal is still unmet.
  return goal == Goal::Tutorial ? isTutorialOver : areas > 0 && areasOpen == areas && Ants() == antSlots;
}

int Progress::Ants() const { return std::accumulate(antsByKind.begin(), antsByKind.end(), 0); }

int Progress::Upgrades() const { return std::accumulate(upgradesByKind.begin(), upgradesByKind.end(), 0); }

}  // namespace playtest
