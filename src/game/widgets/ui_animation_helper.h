#pragma once

#include <array>
#include <span>

#include "game/widgets/ui_tween_data.h"

namespace engine {
class CanvasGroup;
class UiRect;
}  // namespace engine

namespace game {

/// Go on from the current progress, begin again, or jump to the end.
enum class PlayMode { Play, Replay, Skip };
enum class PlayDirection { Reverse = -1, Forward = 1 };

/// Plays a list of tweens on one element. It keeps one progress and one delay counter for each kind of property, which
/// tweens of the same kind share. The element's resting pose is recorded at the first step, and `Stop` puts it back.
class UIAnimationHelper {
 public:
  using Tweens = std::span<const UITweenData>;

  /// `callback` replaces whatever was waiting for the end. Only `Replay` waits for `delay`.
  void Play(PlayDirection dir, PlayMode mode, Action callback, float delay);
  /// Changes the direction and the callback, and leaves the progress as it is.
  void Play(PlayDirection dir, Action callback) { Play(dir, PlayMode::Play, std::move(callback), 0); }
  void ResetTime(PlayDirection dir, float rate, float delay);
  void Stop(bool withCallback);

  /// One frame. `evaluateReverse` mirrors the curves, for a list that is played backward; `onceOnly` ignores loops.
  void Update(const engine::Component& target, Tweens tweens, bool ignoreTimeScale, bool evaluateReverse,
              bool onceOnly);
  /// Writes the pose for the current progress.
  void Apply(Tweens tweens, bool evaluateReverse) const;

  void Cache(const engine::Component& target);
  void StoreBackup();
  void RestoreBackup() const;

  bool IsPlaying() const { return isPlaying; }

  /// Runs when a play without loops ends, and is cleared afterwards with whatever was added meanwhile.
  Event<> onFinished;

 private:
  /// Returns whether the tween has run out.
  bool Advance(const UITweenData& tween, UITweenData::LoopMode loop, float dt);
  void Write(const UITweenData& tween, float share) const;
  void WritePosition(Vec3 value) const;

  std::array<float, UITweenData::kPropertyTypeCount> m_Rates{};
  std::array<float, UITweenData::kPropertyTypeCount> m_Delays{};

  // The resting pose. The rotation is in the world's Euler angles.
  Vec3 position{0};
  Vec3 rotation{0};
  Vec3 scale{1};
  Vec3 size{0};
  float alpha = 1;

  bool isPlaying = false;
  bool m_Backuped = false;
  Handle<engine::CanvasGroup> m_CanvasGroup;
  Handle<SceneObject> m_Transform;
  Handle<engine::UiRect> rect;
  PlayDirection playDirection = PlayDirection::Forward;
};

}  // namespace game
