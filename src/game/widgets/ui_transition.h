#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/pointer_handler.h"
#include "game/widgets/relatable.h"
#include "game/widgets/ui_animation_helper.h"
#include "game/widgets/ui_transition_data.h"

namespace engine {
class Selectable;
}

namespace game {

/// Animates its element through the UI states, each with its own list of tweens, and passes them on to the transitions
/// below it. Content drives it: by the state on enable, by pointers on the element's button, and by authored events.
///
/// The `Show` list describes the hidden pose and is played backward, to rest; the others are played forward from rest,
/// and only `Idle` loops. It runs on game time, so at time scale 0 it stands at the first pose of its state.
class UITransition : public Relatable<UITransition>, public engine::PointerHandler {
 public:
  /// What a transition without a parent plays when it is switched on.
  enum class StateOnEnable { None, Hide, HideAlways, HideSkipped, Show, ShowAlways, ShowSkipped };
  friend constexpr std::string_view NamesOf(StateOnEnable) {
    return "None Hide HideAlways HideSkipped Show ShowAlways ShowSkipped";
  }

  struct StateOption {
    /// `None` also starts all children together.
    enum class SortChildrenBy { None, Hierarchy, HierarchyDesc, PositionX, PositionXDesc, PositionY, PositionYDesc };
    friend constexpr std::string_view NamesOf(SortChildrenBy) {
      return "None Hierarchy HierarchyDesc PositionX PositionXDesc PositionY PositionYDesc";
    }

    void Describe(engine::Fields& fields);

    float m_AdditionalDelay = 0;
    /// Started by its parent, it takes no place in the stagger.
    bool m_IgnoreParent = false;
    SortChildrenBy m_SortChildrenBy = SortChildrenBy::None;
    float m_ChildDelaySequencial = 0;
  };

  void Describe(engine::Fields& fields) override;
  void Expose(engine::Actions& actions) override;
  void Wake() override;
  void SwitchedOn() override;
  void SwitchedOff() override;
  void LateUpdate() override;

  /// An element that can be pressed keeps a drag that begins on it, and does nothing with it.
  bool TakesDrags() const override { return m_Selectable.Get() != nullptr; }
  void PointerClick(const engine::PointerEvent& /*pointer*/) override { Submit(); }
  void Submit() override;
  void PointerDown(const engine::PointerEvent& pointer) override;
  void PointerUp(const engine::PointerEvent& pointer) override;
  void EndDrag(const engine::PointerEvent& pointer) override;

  virtual void Idle();
  /// With `PlayMode::Play` these do nothing, and drop the callback, when the element is already shown, or hidden.
  virtual void Show(PlayMode mode, float delay, Action callback);
  virtual void Hide(PlayMode mode, float delay, Action callback);
  void Show() { Show(PlayMode::Play, 0, {}); }
  void Hide() { Hide(PlayMode::Play, 0, {}); }
  void Press(PlayDirection dir);
  void Click(Action callback);

  void PlayPrepare(State nextState, Action callback);
  std::vector<Handle<UITransition>> GetSortedChildren(StateOption::SortChildrenBy sortBy) const;

  bool IsPlaying() const { return isPlaying; }
  State CurrentState() const { return state; }
  bool IsShow() const { return state != State::Hide; }

 private:
  /// The transitions that were switched on since the last late update, and have their state on enable to play.
  struct Waiting {
    std::vector<Handle<UITransition>> m_DoOnNextUpdate;
  };

  void PlayStateOnEnable();
  void StopWaiting();
  void StartChildren(void (UITransition::*start)(PlayMode, float, Action), StateOption UITransition::*option,
                     PlayMode mode) const;
  void ReleaseWithoutClick(const engine::PointerEvent& pointer);

  bool isPlaying = false;
  /// None of the named states until the first is played; that counts as shown.
  State state{};
  UITransitionData m_TransitionData;
  UIAnimationHelper helper;
  StateOnEnable m_StateOnEnable = StateOnEnable::None;
  StateOption m_ShowStateOption;
  StateOption m_HideStateOption;
  Handle<engine::Selectable> m_Selectable;
};

}  // namespace game
