/*
 * Places the eye for the frame. Rigs move first, so that a camera reads where its virtual camera
 * stands now, not a frame ago. When the latest virtual camera changes, the camera records its own
 * position and counts the blend time down from there.
 */
#include "engine/camera/camera.h"

#include <algorithm>

#include "engine/async/ease.h"
#include "engine/camera/follow_rig.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/clocks.h"
#include "engine/core/device.h"
#include "engine/core/roster.h"

namespace engine {

void Camera::AdvanceAll() {
  for (FollowRig* rig : Roster<FollowRig>::Members()) rig->Follow();
  for (Camera* camera : Roster<Camera>::Members()) camera->Advance();
}

void Camera::SwitchedOn() { Roster<Camera>::Join(this); }

void Camera::SwitchedOff() { Roster<Camera>::Leave(this); }

Viewpoint Camera::View() const { return {Position(), Shared<Screen>().Size()}; }

void Camera::Advance() {
  VirtualCamera* latest = Roster<VirtualCamera>::Latest();
  if (latest != live) {
    live = latest;
    // Setting out from where the eye is keeps the picture steady when one blend interrupts another.
    blendStart = Position();
    blendLeft = hasShownAny && live ? live->BlendTime() : 0;
  }
  if (!live) return;
  hasShownAny = true;

  blendLeft = std::max(blendLeft - Time().Step(), 0.0F);
  // With a blend time of 2 and 0.5 left, the share is 0.75. The goal is read anew each frame, so a
  // blend also reaches a virtual camera that moves.
  const float share = 1 - InverseLerp(0, live->BlendTime(), blendLeft);
  Object().SetPosition(glm::mix(blendStart, live->Position(), Eased(Ease::InOutSine, share)));
}

}  // namespace engine
