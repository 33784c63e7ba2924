/*
 * Passes play requests to the helper and steps it in late updates with the tweens of the data, for
 * as long as `isPlaying` holds.
 */
#include "game/widgets/ui_animation.h"

namespace game {

void UIAnimation::Describe(engine::Fields& fields) {
  fields.Optional("playOnAwake", m_PlayOnAwake);
  fields.Optional("ignoreTimeScale", m_IgnoreTimeScale);
  m_AnimationData.Describe(fields);
}

void UIAnimation::Expose(engine::Actions& actions) {
  actions.Add("PlayForward", [this] { PlayForward(); });
  actions.Add("PlayReverse", [this] { PlayReverse(); });
  actions.Add("Stop", [this] { Stop(); });
  actions.Add("Pause", [this] { Pause(); });
  actions.Add("Resume", [this] { Resume(); });
}

void UIAnimation::Wake() {
  if (m_PlayOnAwake) PlayForward();
}

void UIAnimation::LateUpdate() {
  // Pause clears just this flag and leaves the helper as it is, so Resume carries on from the same
  // place.
  if (!isPlaying) return;
  helper.Update(*this, m_AnimationData.TweenDatas(), m_IgnoreTimeScale, false, false);
  isPlaying = helper.IsPlaying();
}

void UIAnimation::Play(PlayDirection dir, PlayMode mode, Action callback, float delay) {
  helper.Play(dir, mode, std::move(callback), delay);
  // Taken from the helper, which knows whether anything is left to step.
  isPlaying = helper.IsPlaying();
}

void UIAnimation::Stop() {
  helper.Stop(false);
  isPlaying = false;
}

}  // namespace game
