/*
 * Runs an element's show, hide, press, click and idle animations. Each of these calls arms
 * `helper`, sets the new state through `PlayPrepare` and, except for `Idle`, passes the call on to
 * the children; `LateUpdate` then finds the tween list of that state and steps it. `helper` has to
 * be armed first, since its `Play` clears the callbacks to which `PlayPrepare` adds. Showing,
 * clicking and a released press go on to `Idle` when their tweens run out, while a hidden element
 * stays as it is.
 */
#include "game/widgets/ui_transition.h"

#include <algorithm>

#include "engine/ui/selectable.h"

namespace game {
namespace {

using SortChildrenBy = UITransition::StateOption::SortChildrenBy;

/// Children start in rising order of this.
float SortKey(const SceneObject& child, SortChildrenBy sortBy) {
  switch (sortBy) {
    case SortChildrenBy::Hierarchy:
      return static_cast<float>(child.SiblingIndex());
    case SortChildrenBy::HierarchyDesc:
      return -static_cast<float>(child.SiblingIndex());
    case SortChildrenBy::PositionX:
      return child.Position().x;
    case SortChildrenBy::PositionXDesc:
      return -child.Position().x;
    case SortChildrenBy::PositionY:
      return child.Position().y;
    case SortChildrenBy::PositionYDesc:
      return -child.Position().y;
    case SortChildrenBy::None:
      break;
  }
  // With equal keys, the stable sort leaves the children in the order of `Children()`.
  return 0;
}

// `Show` and `Hide` have just called `Stop`, which sets the progress to 0. That is the end of a
// reverse play, so with `PlayMode::Play` a `Show` would finish at once.
PlayMode SkipOrReplay(PlayMode mode) { return mode == PlayMode::Skip ? PlayMode::Skip : PlayMode::Replay; }

}  // namespace

void UITransition::StateOption::Describe(engine::Fields& fields) {
  fields.Optional("additionalDelay", m_AdditionalDelay);
  fields.Optional("ignoreParent", m_IgnoreParent);
  fields.Optional("sortChildrenBy", m_SortChildrenBy);
  fields.Optional("childDelay", m_ChildDelaySequencial);
}

void UITransition::Describe(engine::Fields& fields) {
  Relatable::Describe(fields);
  // Reads from the same `fields`, so the preset and the animations stand beside the keys below and
  // not in a group of their own.
  m_TransitionData.Describe(fields);
  fields.Optional("onEnable", m_StateOnEnable);
  fields.Optional("show", m_ShowStateOption);
  fields.Optional("hide", m_HideStateOption);
}

void UITransition::Expose(engine::Actions& actions) {
  actions.Add("Show", [this] { Show(); });
  actions.Add("Hide", [this] { Hide(); });
  actions.AddWith<AuthoredEvent>("HideThen", [this](const AuthoredEvent& then) { Hide(PlayMode::Play, 0, then); });
}

void UITransition::Wake() {
  Relatable::Wake();
  m_Selectable = Object().Get<engine::Selectable>();
}

void UITransition::SwitchedOn() {
  // A child does not queue; the `Show` and `Hide` of its parent reach it instead.
  if (!Parent() && m_StateOnEnable != StateOnEnable::None) Shared<Waiting>().m_DoOnNextUpdate.emplace_back(this);
}

void UITransition::SwitchedOff() { StopWaiting(); }

void UITransition::StopWaiting() { std::erase(Shared<Waiting>().m_DoOnNextUpdate, this); }

void UITransition::LateUpdate() {
  // The first transition to get here plays the state for all that wait. The list is taken out
  // first because each play calls `StopWaiting`, which erases from the shared list and would
  // otherwise upset this loop.
  for (const auto& waiting : std::exchange(Shared<Waiting>().m_DoOnNextUpdate, {})) waiting->PlayStateOnEnable();
  if (!isPlaying) return;

  const std::vector<UIAnimationData>& lists = m_TransitionData.AnimationDatas();
  const auto list =
      std::find_if(lists.begin(), lists.end(), [this](const auto& data) { return data.m_State == state; });
  if (list != lists.end()) {
    helper.Update(*this, list->TweenDatas(), false, state == State::Show, state != State::Idle);
  } else {
    // Without a list for the state, the element goes back to its resting pose, and the waiting
    // callbacks are dropped without being run.
    helper.Stop(false);
  }
  // Read after the update, since a callback in it may have started `Idle`.
  isPlaying = helper.IsPlaying();
}

// A transition that has not played yet counts as shown, so `Show` does nothing to it where
// `ShowAlways` animates it.
void UITransition::PlayStateOnEnable() {
  switch (m_StateOnEnable) {
    case StateOnEnable::Hide:
      Hide();
      break;
    case StateOnEnable::HideAlways:
      Hide(PlayMode::Replay, 0, {});
      break;
    case StateOnEnable::HideSkipped:
      Hide(PlayMode::Skip, 0, {});
      break;
    case StateOnEnable::Show:
      Show();
      break;
    case StateOnEnable::ShowAlways:
      Show(PlayMode::Replay, 0, {});
      break;
    case StateOnEnable::ShowSkipped:
      Show(PlayMode::Skip, 0, {});
      break;
    case StateOnEnable::None:
      break;
  }
}

void UITransition::Submit() {
  if (m_Selectable) Click({});
}

void UITransition::PointerDown(const engine::PointerEvent& /*pointer*/) {
  if (m_Selectable) Press(PlayDirection::Forward);
}

void UITransition::PointerUp(const engine::PointerEvent& pointer) {
  if (!pointer.isDragging) ReleaseWithoutClick(pointer);
}

void UITransition::EndDrag(const engine::PointerEvent& pointer) { ReleaseWithoutClick(pointer); }

void UITransition::ReleaseWithoutClick(const engine::PointerEvent& pointer) {
  // A release that still counts as a click is left to `PointerClick`, so the press is not played
  // back first.
  if (m_Selectable && !pointer.isEligibleForClick && state == State::Press) Press(PlayDirection::Reverse);
}

void UITransition::Idle() {
  helper.Play(PlayDirection::Forward, PlayMode::Replay, {}, 0);
  PlayPrepare(State::Idle, {});
}

void UITransition::Show(PlayMode mode, float delay, Action callback) {
  if (mode == PlayMode::Play && IsShow()) return;
  const Action idle = [this] { Idle(); };
  // Puts the resting pose back and gives up its record, so that the next record is taken from rest
  // and not from a half-played pose.
  helper.Stop(false);
  helper.Play(PlayDirection::Reverse, SkipOrReplay(mode), idle, m_ShowStateOption.m_AdditionalDelay + delay);
  PlayPrepare(State::Show, std::move(callback));
  StartChildren(&UITransition::Show, &UITransition::m_ShowStateOption, mode);
}

void UITransition::Hide(PlayMode mode, float delay, Action callback) {
  if (mode == PlayMode::Play && !IsShow()) return;
  helper.Stop(false);
  helper.Play(PlayDirection::Forward, SkipOrReplay(mode), {}, m_HideStateOption.m_AdditionalDelay + delay);
  PlayPrepare(State::Hide, std::move(callback));
  StartChildren(&UITransition::Hide, &UITransition::m_HideStateOption, mode);
}

// Each child that waits adds a step before it starts: with a step of 0.1 they wait 0.1, 0.2 and
// 0.3. Order and step come from the parent, while `m_IgnoreParent` is read from the child, which
// then waits 0. The parent's own delay is not passed on, and its callback does not wait for the
// children.
void UITransition::StartChildren(void (UITransition::*start)(PlayMode, float, Action),
                                 StateOption UITransition::*option, PlayMode mode) const {
  const StateOption& own = this->*option;
  const bool staggers = mode != PlayMode::Skip && own.m_SortChildrenBy != SortChildrenBy::None;
  float stagger = 0;
  for (UITransition* child : GetSortedChildren(own.m_SortChildrenBy)) {
    const bool waits = staggers && !(child->*option).m_IgnoreParent;
    if (waits) stagger += own.m_ChildDelaySequencial;
    (child->*start)(mode, waits ? stagger : 0, {});
  }
}

void UITransition::Press(PlayDirection dir) {
  // Keeps the progress, so a release plays back from wherever the press had got to. A press that
  // is held has no follow-up and rests in its last pose.
  helper.Play(
      dir, dir == PlayDirection::Forward ? Action() : [this] { Idle(); });
  PlayPrepare(State::Press, {});
  for (const auto& child : Children()) child->Press(dir);
}

void UITransition::Click(Action callback) {
  const Action idle = [this] { Idle(); };
  // A second click during the animation does not restart it, but its callback still joins those
  // that wait.
  if (state != State::Click) helper.Play(PlayDirection::Forward, PlayMode::Replay, idle, 0);
  PlayPrepare(State::Click, std::move(callback));
  for (const auto& child : Children()) child->Click({});
}

void UITransition::PlayPrepare(State nextState, Action callback) {
  state = nextState;
  if (callback) helper.onFinished.Add(this, std::move(callback));
  isPlaying = true;
  // A state that is played before the next late update takes the place of the state on enable.
  StopWaiting();
}

std::vector<Handle<UITransition>> UITransition::GetSortedChildren(SortChildrenBy sortBy) const {
  std::vector<Handle<UITransition>> sorted = Children();
  std::stable_sort(sorted.begin(), sorted.end(), [sortBy](const auto& a, const auto& b) {
    return SortKey(a->Object(), sortBy) < SortKey(b->Object(), sortBy);
  });
  return sorted;
}

}  // namespace game
