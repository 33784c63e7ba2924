#pragma once

#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "game/widgets/ui_tween_data.h"

namespace game {

/// The UI state that a list of tweens belongs to.
enum class State { Show = 1, Idle = 2, Hide = 4, Press = 16, Click = 32 };
constexpr std::string_view NamesOf(State) { return "Show=1 Idle=2 Hide=4 Press=16 Click=32"; }

struct UIAnimationPreset;

/// The tweens of one state: its own, or those of a preset.
struct UIAnimationData {
  void Describe(engine::Fields& fields);

  /// A preset's own preset does not count.
  const std::vector<UITweenData>& TweenDatas() const;

  State m_State{};
  engine::Asset<UIAnimationPreset> m_Preset;
  std::vector<UITweenData> m_TweenDatas;
};

/// A shared list of tweens, in `content/tweens/`.
struct UIAnimationPreset {
  static constexpr std::string_view kFolder = "tweens";

  void Describe(engine::Fields& fields) { m_AnimationData.Describe(fields); }

  UIAnimationData m_AnimationData;
};

}  // namespace game
