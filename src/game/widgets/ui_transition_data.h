#pragma once

#include <string_view>
#include <vector>

#include "game/widgets/ui_animation_data.h"

namespace game {

struct UITransitionPreset;

/// The tween lists of an element's states: its own, or those of a preset.
struct UITransitionData {
  void Describe(engine::Fields& fields);

  /// A preset's own preset does not count.
  const std::vector<UIAnimationData>& AnimationDatas() const;

  engine::Asset<UITransitionPreset> m_Preset;
  std::vector<UIAnimationData> m_AnimationDatas;
};

/// A shared set of tween lists, in `content/transitions/`.
struct UITransitionPreset {
  static constexpr std::string_view kFolder = "transitions";

  void Describe(engine::Fields& fields) { m_TransitionData.Describe(fields); }

  UITransitionData m_TransitionData;
};

}  // namespace game
