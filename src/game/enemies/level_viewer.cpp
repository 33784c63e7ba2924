/*
 * Rewrites the label from the sum of two counters whenever either of them reports a change.
 */
#include "game/enemies/level_viewer.h"

#include <string>

#include "engine/ui/label.h"
#include "game/foundation/data_manager.h"

namespace game {

void LevelViewer::Describe(engine::Fields& fields) {
  fields.Required("tmpLevel", tmpLevel);
  fields.Optional("showOffset", showOffset);
}

void LevelViewer::Wake() {
  // The reported value is ignored, as it is only one part of the sum: level 20, 3 overflow waves
  // and an offset of 1 show 24.
  const auto show = [this](int) { tmpLevel->SetText(std::to_string(engine::SaturatingAdd(Level(), showOffset))); };
  DataManager::Main()->currentWaveLevel->Subscribe(show, this);
  DataManager::Main()->overFlowLevel->Subscribe(show, this);
}

int LevelViewer::Level() {
  const DataManager& data = *DataManager::Main();
  return engine::SaturatingAdd(data.currentWaveLevel->Value(), data.overFlowLevel->Value());
}

}  // namespace game
