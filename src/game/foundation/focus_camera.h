#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/prelude.h"

namespace engine {
class VirtualCamera;
}

namespace game {

/// Shows something through its own camera for a moment. Cut-aways that are asked for while others run are
/// staggered, and touch input is off until the last has ended.
class FocusCamera final : public engine::Component {
 public:
  static constexpr int kOrder = 10000;
  /// For this many frames after a cut-away camera woke, the scene is still applying its saved state.
  static constexpr int FrameCountDuration = 10;

  void Describe(engine::Fields& fields) override;
  void Wake() override;
  void Destroyed() override;

  /// Queues a cut-away and returns true. `waitAction` runs when the camera comes on, `focusAction` when it has
  /// arrived and `exitAction` at the end. Just after the scene woke the three run at once and nothing is shown.
  /// While this camera's last cut-away has not ended the request is refused, and none of them runs.
  bool Focus(const Action& waitAction, const Action& focusAction, const Action& exitAction);
  /// For what play depends on: when the cut-away would be refused, the three run at once without it.
  void FocusOrRun(const Action& waitAction, const Action& focusAction, const Action& exitAction);

  float AbsoluteDelay() const { return absoluteDelay; }
  void SetAbsoluteDelay(float seconds) { absoluteDelay = seconds; }

  /// The cut-aways that are queued or running, in the order they were queued.
  static std::vector<Handle<FocusCamera>>& ActiveCameras();
  static int ActiveCameraCount() { return static_cast<int>(ActiveCameras().size()); }

  /// The speed factor of every cut-away's delays.
  static float TimeScale() { return Shared<Queue>()._timeScale; }
  static void SetTimeScale(float value);

  static std::int64_t& AwakeFlameCount() { return Shared<Queue>().awakeFlameCount; }
  static void UpdateAwakeTime() { AwakeFlameCount() = Time().Frame(); }

 private:
  struct Queue {
    std::vector<Handle<FocusCamera>> activeCameras;
    float _timeScale = 1;
    std::int64_t awakeFlameCount = 0;
  };

  bool IsQueued() const;
  void DetachCamera();
  void ApplyTimeScale() const;

  Handle<engine::VirtualCamera> isLockedCamera;
  bool isChild = false;
  float focusTime = 3;
  float absoluteDelay = 0;

  Tween _doWait;
  Tween _doIn;
  Tween _doOut;
};

}  // namespace game
