#pragma once

#include "engine/animation/animator.h"
#include "game/foundation/prelude.h"

namespace engine {
class Label;
}

namespace game::Ads {

/// Asks for an interstitial every `timeSpan` seconds of play, and shows the last few of them. An earned reward or a
/// closed interstitial starts the count again. It survives scene loads, and counts from the first game scene on.
class InterstitialTimer final : public engine::Component, public engine::SceneSingleton<InterstitialTimer> {
 public:
  enum class TimeScaleMode { Normal, Unscaled };

  void Describe(engine::Fields& fields) override;
  void Wake() override;
  void Update() override;

  TimeScaleMode ScaleMode() const { return scaleMode; }
  void SetScaleMode(TimeScaleMode mode) { scaleMode = mode; }

  bool IsActive() const { return isActive; }
  void Pause() { isActive = false; }
  void Play() { isActive = true; }
  void ResetTimer();

 private:
  static constexpr auto Active = engine::Animator::Id("IsActive");

  void RefreshView();

  int viewTime = 5;
  Handle<engine::Label> timeViewer;
  Handle<engine::Animator> animator;
  bool rewardToReset = true;
  int timeSpan = 120;

  bool _isShow = false;
  float _timer = 0;
  /// The whole seconds that the label shows.
  int BeginTime = 0;
  bool isActive = false;
  TimeScaleMode scaleMode = TimeScaleMode::Normal;
};

}  // namespace game::Ads
