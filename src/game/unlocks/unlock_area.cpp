/*
 * Takes an area from locked through diggable to open. Two stored values drive it: changes of
 * `mode` arrive in UpdateMode, and changes of `stackSand` in OnSandChanged. Once the sand is gone,
 * OnSandChanged sets the mode to Completed after a short delay; UpdateMode then starts
 * RunCompletion, which removes the obstacle, shrinks the area and ends in LateComplete. Wake sets
 * all this up, while a coming-soon area skips it and just shows its teaser.
 */
#include "game/unlocks/unlock_area.h"

#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "game/colony/work/work_space.h"
#include "game/foundation/data_manager.h"
#include "game/foundation/focus_camera.h"
#include "game/telemetry/analytics_manager.h"
#include "game/unlocks/unlocks_manager.h"
#include "game/unlocks/work_presenter_sand.h"

namespace game {
namespace {

/// Seconds of real time from the last dig to the completion.
constexpr float kCompletionDelay = 0.25F;
constexpr float kShrinkSeconds = 0.35F;
constexpr float kShrunkScale = 0.1F;

void SetActiveIfSet(SceneObject* object, bool flag) {
  if (object != nullptr) object->SetActive(flag);
}

/// Takes `object` out of the area, so that hiding the area does not hide it.
void MoveUnderManager(SceneObject* object) {
  if (object != nullptr) object->SetParent(&UnlocksManager::Main()->Object());
}

}  // namespace

void UnlockArea::Describe(engine::Fields& fields) {
  CompleteEvent::Describe(fields);
  fields.Required("stackSand", stackSand);
  fields.Required("mode", mode);
  fields.Optional("completeAction", completeAction);
  fields.Optional("shrinkAction", shrinkAction);
  fields.Required("sandCountText", sandCountText);
  fields.Optional("dontAccessObject", dontAccessObject);
  fields.Required("obstacleObject", obstacleObject);
  fields.Required("obstacleView", obstacleView);
  fields.Optional("unlockStep", unlockStep);
  fields.Optional("levelExp", levelExp);
  fields.Optional("focusCamera", focusCamera);
  fields.Optional("isParentActiveLink", isParentActiveLink);
  fields.Required("unlockPoint", unlockPoint);
  fields.Optional("isComingSoon", isComingSoon);
  fields.Required("collider", collider);
  fields.Required("mainObject", mainObject);
  fields.Optional("comingSoonObject", comingSoonObject);
  fields.Optional("isDontTouchAI", isDontTouchAI);
}

void UnlockArea::Expose(engine::Actions& actions) {
  actions.AddWith<int>("SetMode", [this](int modeNumber) { SetMode(modeNumber); });
}

void UnlockArea::Check(engine::Claims& /*claims*/) {
  // UpdateUnlockMode and the gem packs ask for Ready even when an area is already completed, and
  // that must not undo the completion.
  if (!mode->IsUpOnly()) Reject("an area's 'mode' must be up-only");
  if (!myWorkPresenter) Reject("an area needs a WorkPresenterSand on its object or above it");
  if (isComingSoon && !comingSoonObject) Reject("the last area is the teaser, and needs a 'comingSoonObject'");
  if (!isComingSoon && !focusCamera) Reject("an area that can be dug needs a 'focusCamera'");
}

void UnlockArea::Wake() {
  if (isComingSoon) return;
  // Read before the subscriptions, because RunCompletion, which is reached through them, uses it
  // to tell an old completion from a new one.
  startMode = UnlockMode();
  MoveUnderManager(dontAccessObject);
  MoveUnderManager(obstacleObject);
  LateOnCompleteOneShot.Add(this, [this] {
    Show(false, false);
    obstacleView->SetActive(false);
  });
  mode->Subscribe([this](int value) { UpdateMode(value); }, this);
  stackSand->Subscribe([this](int count) { OnSandChanged(count); }, this);
}

void UnlockArea::FirstFrame() {
  if (isComingSoon) ToComingSoon();
}

UnlockArea::Mode UnlockArea::UnlockMode() const { return static_cast<Mode>(mode->Value()); }

void UnlockArea::SetMode(int modeNumber) { mode->SetValue(modeNumber); }

// With an unlockStep of 3, a value of 2 changes nothing and returns false; 3 or more asks for
// Ready and returns true, whatever the mode was before.
bool UnlockArea::UpdateUnlockMode(int value) {
  const bool isReached = value >= unlockStep;
  if (isReached) SetMode(static_cast<int>(Mode::Ready));
  return isReached;
}

void UnlockArea::UpdateMode(int value) {
  // The absolute lock overrides what is shown but leaves the stored mode alone, so the mode can
  // take effect again once the lock is lifted.
  if (_isAbsoluteLock) {
    Show(false, false);
    return;
  }
  const auto shown = static_cast<Mode>(value);
  if (shown == Mode::Lock || shown == Mode::Hide) {
    _isLocked = true;
    // Both modes hide the area; Lock also keeps the blocker in view.
    Show(false, shown == Mode::Lock);
  } else if (shown == Mode::Ready) {
    Reveal();
  } else if (shown == Mode::Completed && !_isCompleted) {
    RunCompletion();
  }
}

void UnlockArea::Show(bool isAreaShown, bool isBlockerShown) {
  SetActiveIfSet(dontAccessObject, isBlockerShown);
  Object().SetActive(isAreaShown);
  if (isParentActiveLink) SetActiveIfSet(Object().Parent(), isAreaShown);
}

void UnlockArea::Reveal() {
  // The area may have been locked again, or completed, while the camera was on its way.
  const Action show = [this] {
    if (!_isAbsoluteLock && !_isCompleted) Show(true, false);
  };
  // The camera is used only for an area that has been seen locked or hidden since it woke. One
  // that starts out Ready simply appears.
  if (_isLocked && focusCamera) {
    focusCamera->FocusOrRun({}, show, {});
  } else {
    show();
  }
}

void UnlockArea::RunCompletion() {
  // Set first, so that another Completed value cannot start the sequence again and a Reveal still
  // waiting for the camera shows nothing.
  _isCompleted = true;
  // An area that was already Completed at Wake skips the report and the camera, but still goes
  // through the shrinking and both completion events.
  if (startMode == Mode::Completed) {
    ToDisableObstacleObjects();
  } else {
    startMode = Mode::Completed;
    AnalyticsManager::ProgressionEvent(AnalyticsManager::ProgressionStatus::Complete,
                                       AnalyticsManager::SendType::UnlockStep, unlockStep);
    focusCamera->FocusOrRun({}, [this] { ToDisableObstacleObjects(); }, {});
  }
  // Does not wait for the shrinking to end; LateComplete is the event that does.
  Complete();
  DataManager::Main()->unlockStep->SetValue(engine::SaturatingAdd(unlockStep, 1));
}

int UnlockArea::StackSandCount() const { return stackSand->Value(); }

void UnlockArea::SetStackSandCount(int count) { stackSand->SetValue(count); }

void UnlockArea::OnSandChanged(int count) {
  sandCountText->SetText(std::to_string(count));
  // An area completed earlier can be out of sand too, and the test of the mode keeps it from
  // scheduling a second completion.
  if (count > 0 || UnlockMode() == Mode::Completed) return;
  After(this, kCompletionDelay, Clock::Real, [this] {
    // Runs before the mode changes, and so ahead of everything in RunCompletion.
    completeAction();
    SetMode(static_cast<int>(Mode::Completed));
  });
}

std::string UnlockArea::Path() const { return stackSand->Path(); }

void UnlockArea::SetAbsoluteLock(bool flag) {
  // Stays set after the lock is lifted, so that a Ready area is then revealed through the camera.
  if (flag) _isLocked = true;
  if (flag == _isAbsoluteLock) return;
  _isAbsoluteLock = flag;
  // A change of the lock is no change of the mode and brings no callback, so the stored mode is
  // applied again by hand. An area completed under the lock runs its completion now.
  UpdateMode(mode->Value());
}

void UnlockArea::SetColliderActive(bool flag) { collider->SetEnabled(flag); }

void UnlockArea::ToComingSoon() {
  SetColliderActive(false);
  mainObject->SetActive(false);
  SetActiveIfSet(dontAccessObject, false);
  SetActiveIfSet(comingSoonObject, true);
  MoveUnderManager(comingSoonObject);
  // The presenter sits on the area's object or above it, so this switches the area off as well.
  // The teaser therefore has to be moved out first.
  myWorkPresenter->Object().SetActive(false);
}

void UnlockArea::ToDisableObstacleObjects() {
  obstacleObject->SetActive(false);
  shrinkAction();
  const auto shrink = [this](float progress) {
    // Halfway through, at a progress of 0.5, the scale is 0.55.
    const Vec3 scale(glm::mix(1.0F, kShrunkScale, progress));
    Object().SetLocalScale(scale);
    obstacleView->SetLocalScale(scale);
  };
  Animate(this, {.seconds = kShrinkSeconds}, shrink, [this] { UnlockLateComplete(); });
}

void UnlockArea::UnlockLateComplete() {
  Object().SetActive(false);
  mainObject->SetActive(false);
  SetActiveIfSet(comingSoonObject, false);
  obstacleObject->SetActive(false);
  UpdateUnlock();
}

void UnlockArea::UpdateUnlock() {
  // Comes before LateComplete, so that listeners to the late event find the manager's update
  // already made.
  UnlocksManager::Main()->UpdateUnlockAreas();
  LateComplete();
}

void UnlockArea::AutoInit() {
  stackSand->SetConstIDFromPath();
  mode->SetConstIDFromPath();
  // Found by searching and not read from a field; Check rejects the area when the search finds
  // none.
  myWorkPresenter = Object().GetAbove<WorkPresenterSand>();
}

void UnlockArea::FetchComingSoon() {
  if (!comingSoonObject) return;
  comingSoonObject->SetPosition(Position());
  comingSoonObject->SetActive(false);
}

// Keeps the best area so far, so areas may be offered in any order. A tie stays with the earlier
// one: when 40 leads, an area with 70 takes over, and a second one with 70 does not.
void MostSand::Consider(const UnlockArea& area) {
  if (area.UnlockMode() != UnlockArea::Mode::Ready || area.IsComingSoon() || area.StackSandCount() <= sand) return;
  sand = area.StackSandCount();
  point = area.UnlockPoint();
}

}  // namespace game
