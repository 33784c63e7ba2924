#pragma once

#include "game/widgets/ui_animation_data.h"
#include "game/widgets/ui_animation_helper.h"

namespace game {

/// Plays one list of tweens on its element, on real time unless authored otherwise.
class UIAnimation final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Expose(engine::Actions& actions) override;
  void Wake() override;
  void LateUpdate() override;

  void PlayForward() { Play(PlayDirection::Forward, PlayMode::Play, {}, 0); }
  void PlayReverse() { Play(PlayDirection::Reverse, PlayMode::Play, {}, 0); }
  void Play(PlayDirection dir, PlayMode mode, Action callback, float delay);
  /// Puts the resting pose back, and drops the callback.
  void Stop();
  void Pause() { isPlaying = false; }
  void Resume() { isPlaying = true; }

  bool IsPlaying() const { return isPlaying; }

 private:
  bool m_PlayOnAwake = false;
  bool m_IgnoreTimeScale = true;
  UIAnimationData m_AnimationData;
  UIAnimationHelper helper;
  bool isPlaying = false;
};

}  // namespace game
