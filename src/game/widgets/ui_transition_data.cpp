/*
 * Chooses an element's tween lists: a preset replaces its own lists entirely, even for states that
 * the preset leaves out.
 */
#include "game/widgets/ui_transition_data.h"

namespace game {

void UITransitionData::Describe(engine::Fields& fields) {
  fields.Optional("preset", m_Preset);
  fields.Optional("animations", m_AnimationDatas);
}

const std::vector<UIAnimationData>& UITransitionData::AnimationDatas() const {
  return m_Preset ? m_Preset->m_TransitionData.m_AnimationDatas : m_AnimationDatas;
}

}  // namespace game
