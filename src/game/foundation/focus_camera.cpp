/*
 * Runs cut-aways as three delayed calls on game time: camera on, focus reached, camera off. Focus
 * adds the camera to a queue shared by all instances and switches the joystick off; the last call
 * takes it out and switches the joystick on once the queue is empty. The time scale and the wake
 * frame are shared too, so one camera's change reaches the others.
 */
#include "game/foundation/focus_camera.h"

#include <algorithm>

#include "engine/camera/virtual_camera.h"
#include "game/foundation/input_manager.h"

namespace game {
namespace {

// Seconds of game time.
constexpr float kStagger = 1.5F;
constexpr float kCameraOnDelay = 0.5F;
constexpr float kInFocusDelay = 1.5F;

void RunAtOnce(const Action& waitAction, const Action& focusAction, const Action& exitAction) {
  RunIfSet(waitAction);
  RunIfSet(focusAction);
  RunIfSet(exitAction);
}

}  // namespace

void FocusCamera::Describe(engine::Fields& fields) {
  fields.Required("isLockedCamera", isLockedCamera);
  fields.Optional("isChild", isChild);
  fields.Optional("focusTime", focusTime);
}

void FocusCamera::Wake() {
  DetachCamera();
  UpdateAwakeTime();
}

void FocusCamera::Destroyed() { SetTimeScale(1); }

bool FocusCamera::Focus(const Action& waitAction, const Action& focusAction, const Action& exitAction) {
  // A wake in frame 100 makes requests up to and including frame 110 run at once.
  if (Time().Frame() <= AwakeFlameCount() + FrameCountDuration) {
    RunAtOnce(waitAction, focusAction, exitAction);
    return false;
  }
  if (IsQueued()) return false;

  InputManager::Main()->SetActive(false);
  // Counted before this camera joins. With no absolute delay and the default focus time, the first
  // comes on at 0.5 s and ends at 3 s; a second queued at the same moment comes on at 2 s and ends
  // at 4.5 s.
  const float delay = absoluteDelay + kStagger * static_cast<float>(ActiveCameraCount());
  ActiveCameras().emplace_back(this);

  _doWait = After(this, delay + kCameraOnDelay, Clock::Game, [this, waitAction] {
    // Needed again for a camera that never ran Wake.
    DetachCamera();
    isLockedCamera->Object().SetActive(true);
    RunIfSet(waitAction);
  });
  _doIn = After(this, delay + kInFocusDelay, Clock::Game, focusAction);
  _doOut = After(this, delay + focusTime, Clock::Game, [this, exitAction] {
    // Leaves the queue first, so that the test below sees only the others.
    std::erase(ActiveCameras(), this);
    InputManager::Main()->SetActive(ActiveCameras().empty());
    isLockedCamera->Object().SetActive(false);
    RunIfSet(exitAction);
  });
  ApplyTimeScale();
  return true;
}

void FocusCamera::FocusOrRun(const Action& waitAction, const Action& focusAction, const Action& exitAction) {
  // Only the queued case needs handling here, as Focus itself runs the actions just after a wake.
  if (IsQueued()) {
    RunAtOnce(waitAction, focusAction, exitAction);
  } else {
    Focus(waitAction, focusAction, exitAction);
  }
}

std::vector<Handle<FocusCamera>>& FocusCamera::ActiveCameras() {
  // A camera can be asked for a cut-away without ever waking, and is then destroyed without being told.
  std::vector<Handle<FocusCamera>>& cameras = Shared<Queue>().activeCameras;
  std::erase_if(cameras, [](const Handle<FocusCamera>& camera) { return !camera || camera->IsEnding(); });
  return cameras;
}

void FocusCamera::SetTimeScale(float value) {
  Shared<Queue>()._timeScale = value;
  for (const FocusCamera* camera : ActiveCameras()) camera->ApplyTimeScale();
}

bool FocusCamera::IsQueued() const { return std::count(ActiveCameras().begin(), ActiveCameras().end(), this) > 0; }

void FocusCamera::DetachCamera() {
  if (!isChild) isLockedCamera->Object().SetParent(nullptr);
}

void FocusCamera::ApplyTimeScale() const {
  for (const Tween& call : {_doWait, _doIn, _doOut}) call.SetSpeed(TimeScale());
}

}  // namespace game
