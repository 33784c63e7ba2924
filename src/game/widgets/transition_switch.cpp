/*
 * Turns being switched on and off into a task that shows or hides the view, with one slot for
 * both, so the newer replaces the older. Both look at the time scale: at 0 they go straight to the
 * end, otherwise they start the transition and watch for a pause.
 */
#include "game/widgets/transition_switch.h"

#include <algorithm>

#include "engine/ui/canvas_group.h"
#include "game/widgets/ui_transition.h"

namespace game {
namespace {

bool IsPaused() { return Time().Scale() == 0; }

}  // namespace

void TransitionSwitch::Describe(engine::Fields& fields) {
  fields.Required("view", view);
  fields.Optional("onShow", onShow);
  fields.Optional("onHide", onHide);
}

void TransitionSwitch::Import() {
  group = View().Get<engine::CanvasGroup>();
  if (!group) Reject("the view needs a CanvasGroup");
  // Below its switch, the view would go inactive along with it and could not play its hiding.
  if (View().GetAbove<TransitionSwitch>() == this) Reject("the view must not lie below its switch");
}

void TransitionSwitch::SwitchedOn() {
  Begin(ShowAsync());
  onShow();
}

void TransitionSwitch::SwitchedOff() {
  // Nothing is left to hide once the view is gone or on its way out.
  if (!view || view->IsEnding()) return;
  Begin(HideAsync());
  onHide();
}

SceneObject& TransitionSwitch::View() const { return view->Object(); }

void TransitionSwitch::Begin(Task task) { StartTask(underWay.emplace().Token(), std::move(task)); }

Task TransitionSwitch::ShowAsync() {
  View().SetActive(true);
  // Takes back what an earlier HideAsync set, even one that was cut short.
  group->SetTakesTouches(true);
  if (!IsPaused()) {
    view->Show(PlayMode::Replay, 0, {});
    // The transition plays by itself; the task only waits here to finish it at once when a pause
    // comes.
    co_await Until(IsPaused);
  }
  view->Show(PlayMode::Skip, 0, {});
}

Task TransitionSwitch::HideAsync() {
  group->SetTakesTouches(false);
  if (!IsPaused()) {
    // For its components the view closes now: a reward button, for one, gives up the advert it is waiting for.
    View().SetActive(false);
    View().SetActive(true);
    view->Hide();
    const auto parts = View().GetAllBelow<UITransition>();
    // A part holds up the end only while it exists, is hiding and still plays.
    const auto isHiding = [](const auto& part) { return part && !part->IsShow() && part->IsPlaying(); };
    co_await Until([&] { return IsPaused() || std::none_of(parts.begin(), parts.end(), isHiding); });
  }
  // Reached at once when paused, otherwise after the hiding; only now does the view disappear.
  View().SetActive(false);
}

}  // namespace game
