#pragma once

#include <functional>

#include "game/foundation/level_value.h"

namespace game {

/// The game-wide saved values.
class DataManager final : public engine::Component, public engine::SceneSingleton<DataManager> {
 public:
  /// A count that is not saved and tells nobody of its changes.
  struct DummyValue {
    void Subscribe(const std::function<void(int)>& /*setTicketText*/, engine::Owner /*o*/) {}

    int Value = 0;
  };

  void Describe(engine::Fields& fields) override;
  void Check(engine::Claims& claims) override;

  /// Sets every saved value of the loaded scenes to its default; up-only values that are higher stay.
  static void ResetAll();

  Handle<LevelValue> playerLevel;
  Handle<LevelValue> playerExp;
  Handle<LevelValue> gemCount;
  Handle<LevelValue> isMuteAudio;
  Handle<LevelValue> isMuteHaptic;
  Handle<LevelValue> unlockStep;
  Handle<LevelValue> tutorialLevel;
  Handle<LevelValue> currentWaveLevel;
  Handle<LevelValue> overFlowLevel;
  DummyValue ticketValue;
};

}  // namespace game
