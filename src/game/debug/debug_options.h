#pragma once

#include <vector>

#include "engine/async/tween.h"
#include "engine/debug/option.h"

namespace game {

/// What a developer can do to a running game from the debug panel: `Shared<DebugOptions>()`.
///
/// While the game scene is not loaded no option does anything, and those that belong to the scene read as they would
/// in an empty one. Use them between two frames.
class DebugOptions final : public engine::OptionContainer {
 public:
  std::vector<engine::Option> Options() override;

  static float TimeScaleDebug();
  static void SetTimeScaleDebug(float value);
  static float TimeScaleDebugDummy() { return TimeScaleDebug(); }

  static float CameraRange();
  static void SetCameraRange(float height);

  /// Despite the name, the current wave level.
  static int BeginTutorialLevel();
  static int SelectStage();
  /// Skips the tutorial, loads the game scene again without its enemies, and then starts wave `stage` - 1.
  void SetSelectStage(int stage);

  static void Add100Food();
  static int GemCount();
  static void SetGemCount(int count);
  static bool AutoDequeueFood();
  static void SetAutoDequeueFood(bool flag);

  static bool IsAutoPlayEgg();
  static void SetIsAutoPlayEgg(bool flag);

  static bool IsAutoAllUnlockRoom();
  static void SetIsAutoAllUnlockRoom(bool flag);
  static bool IsAutoAllUnlockAnt();
  static void SetIsAutoAllUnlockAnt(bool flag);
  /// Spends the queen's egg on the first empty slot that is active. It is spent even when there is none.
  static void AutoUseEgg();

  static bool HasUserConsent();
  static void ShowMediationDebugger();
  bool AmazonEnableTesting() const { return _enableTesting; }
  void SetAmazonEnableTesting(bool flag);

  static void FullPower();

  static bool IsDontAds();
  static void SetIsDontAds(bool flag);

 private:
  bool _enableTesting = false;
  /// Starts the wave of the last stage selection.
  engine::Tween doStartWave;
};

}  // namespace game
