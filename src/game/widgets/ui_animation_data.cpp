/*
 * Reads a state with its tweens, and prefers a preset's list to its own.
 */
#include "game/widgets/ui_animation_data.h"

namespace game {

void UIAnimationData::Describe(engine::Fields& fields) {
  fields.Optional("state", m_State);
  fields.Optional("preset", m_Preset);
  fields.Optional("tweens", m_TweenDatas);
}

const std::vector<UITweenData>& UIAnimationData::TweenDatas() const {
  // Reads the preset's member directly, so presets that name each other cannot loop.
  return m_Preset ? m_Preset->m_AnimationData.m_TweenDatas : m_TweenDatas;
}

}  // namespace game
