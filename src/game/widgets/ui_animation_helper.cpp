/*
 * Steps a list of tweens on one UI element and writes the resulting pose. `Play` arms a direction,
 * a mode and an end callback; each `Update` then records the resting pose if none is held,
 * advances the progress and lets `Apply` write the values. These are computed from the recorded
 * pose, not from the element's present one, so frames do not add up. `Stop` zeroes the progress,
 * restores the pose and gives up the record.
 */
#include "game/widgets/ui_animation_helper.h"

#include <algorithm>

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"

namespace game {
namespace {

using LoopMode = UITweenData::LoopMode;
using PropertyType = UITweenData::PropertyType;

constexpr float kShortestDuration = 0.01F;
/// The progress of a ping-pong tween that has gone there and back.
constexpr float kRoundTrip = 2;

std::size_t SlotOf(const UITweenData& tween) { return static_cast<std::size_t>(tween.propertyType); }

}  // namespace

void UIAnimationHelper::Play(PlayDirection dir, PlayMode mode, Action callback, float delay) {
  const float end = dir == PlayDirection::Forward ? 1 : 0;
  if (mode == PlayMode::Skip) ResetTime(dir, end, 0);
  // Begins at the opposite end: 0 going forward, 1 in reverse. `PlayMode::Play` touches neither
  // array, so a play that is turned round at 0.4 goes back from 0.4.
  if (mode == PlayMode::Replay) ResetTime(dir, 1 - end, delay);
  onFinished.Clear();
  if (callback) onFinished.Add(engine::Owner::Nobody(), std::move(callback));
  playDirection = dir;
  isPlaying = true;
}

void UIAnimationHelper::ResetTime(PlayDirection dir, float rate, float delay) {
  playDirection = dir;
  m_Rates.fill(rate);
  // Counting from below zero adds the extra delay to the tween's own: with 0.3 here and a tween
  // delay of 0.2, the count runs from -0.3 to 0.2, which is half a second.
  m_Delays.fill(-delay);
}

void UIAnimationHelper::Stop(bool withCallback) {
  isPlaying = false;
  ResetTime(PlayDirection::Forward, 0, 0);
  // Restores only while a record is held, so a second `Stop` leaves the element as it is. The
  // callbacks below already find it at rest.
  if (std::exchange(m_Backuped, false)) RestoreBackup();
  if (withCallback) onFinished();
  onFinished.Clear();
}

void UIAnimationHelper::Update(const engine::Component& target, Tweens tweens, bool ignoreTimeScale,
                               bool evaluateReverse, bool onceOnly) {
  Cache(target);
  const float dt = Time().Step(ignoreTimeScale ? Clock::Real : Clock::Game);
  bool finished = true;
  for (const UITweenData& tween : tweens) {
    // There is no early exit, because every tween has to be stepped in each frame. An empty list
    // ends at once, and a tween that loops keeps the play from ending.
    if (!Advance(tween, onceOnly ? LoopMode::Once : tween.loop, dt)) finished = false;
  }
  Apply(tweens, evaluateReverse);

  // Set before the callbacks run, because one of them may call `Play` and make it true again.
  isPlaying = !finished;
  if (finished) {
    onFinished();
    onFinished.Clear();
  }
}

bool UIAnimationHelper::Advance(const UITweenData& tween, LoopMode loop, float dt) {
  float& rate = m_Rates[SlotOf(tween)];
  float& waited = m_Delays[SlotOf(tween)];
  const bool isForward = playDirection == PlayDirection::Forward;

  if (waited < tween.delay) {
    waited += dt;
    if (waited < tween.delay) return false;
    const float end = loop == LoopMode::PingPong || loop == LoopMode::DelayedPingPong ? kRoundTrip : 1;
    rate = isForward ? 0 : end;
    dt += waited - tween.delay;
  }

  // The direction's value, 1 or -1, is the sign of the step. The lower bound keeps a duration of 0
  // from dividing by zero.
  const float next = rate + dt * static_cast<float>(playDirection) / std::max(tween.duration, kShortestDuration);
  if (loop == LoopMode::Once) {
    rate = engine::Clamp01(next);
    // True only when the step overshoots 0 or 1, so a landing on exactly 1 ends with the next
    // step.
    return next != rate;
  }

  const bool hasDelay = tween.delay > 0;
  if (loop == LoopMode::DelayedLoop && (isForward && hasDelay ? next > 1 : next < 0)) {
    waited = 0;
    rate = isForward ? 1 : 0;
  } else if (loop == LoopMode::DelayedPingPong && hasDelay && (isForward ? next > kRoundTrip : next < 0)) {
    waited = 0;
    rate = 0;
  } else {
    rate = engine::Repeat(next, loop == LoopMode::Loop || loop == LoopMode::DelayedLoop ? 1 : kRoundTrip);
  }
  return false;
}

void UIAnimationHelper::Apply(Tweens tweens, bool evaluateReverse) const {
  for (const UITweenData& tween : tweens) {
    // Folds the progress so that a ping-pong comes back: 0.5 and 1 stay as they are, 1.5 becomes
    // 0.5 and 2 becomes 0.
    const float progress = std::abs(engine::Repeat(m_Rates[SlotOf(tween)] + 1, kRoundTrip) - 1);
    Write(tween, evaluateReverse ? 1 - tween.curve.Evaluate(1 - progress) : tween.curve.Evaluate(progress));
  }
}

void UIAnimationHelper::Write(const UITweenData& tween, float share) const {
  // With a base of 100, a movement of 40 and a share of 0.5, a relative tween gives 120 and an
  // absolute one 70.
  const auto from = [&](Vec3 base) { return base + share * (tween.relative ? tween.movement : tween.movement - base); };
  switch (tween.propertyType) {
    case PropertyType::Position:
      WritePosition(from(position));
      break;
    case PropertyType::Rotation:
      m_Transform->SetRotation(engine::FromEuler(from(rotation)));
      break;
    case PropertyType::Scale:
      m_Transform->SetLocalScale(from(scale));
      break;
    case PropertyType::Size:
      if (rect) rect->SetSizeDelta(Vec2(from(size)));
      break;
    case PropertyType::Alpha:
      if (m_CanvasGroup) m_CanvasGroup->SetAlpha(from(Vec3(alpha)).x);
      break;
    case PropertyType::Custom:
      break;
  }
}

void UIAnimationHelper::WritePosition(Vec3 value) const {
  if (rect) {
    rect->SetAnchoredPosition3D(value);
  } else {
    m_Transform->SetLocalPosition(value);
  }
}

void UIAnimationHelper::Cache(const engine::Component& target) {
  // While the handle is set, a different `target` is ignored.
  if (!m_Transform) {
    m_Transform = &target.Object();
    m_CanvasGroup = m_Transform->Get<engine::CanvasGroup>();
    rect = m_Transform->Get<engine::UiRect>();
  }
  if (!std::exchange(m_Backuped, true)) StoreBackup();
}

void UIAnimationHelper::StoreBackup() {
  rotation = engine::ToEuler(m_Transform->Rotation());
  scale = m_Transform->LocalScale();
  size = rect ? Vec3(rect->SizeDelta(), 0) : Vec3(0);
  position = rect ? rect->AnchoredPosition3D() : m_Transform->LocalPosition();
  if (m_CanvasGroup) alpha = m_CanvasGroup->Alpha();
}

void UIAnimationHelper::RestoreBackup() const {
  m_Transform->SetRotation(engine::FromEuler(rotation));
  m_Transform->SetLocalScale(scale);
  if (rect) rect->SetSizeDelta(Vec2(size));
  WritePosition(position);
  if (m_CanvasGroup) m_CanvasGroup->SetAlpha(alpha);
}

}  // namespace game
