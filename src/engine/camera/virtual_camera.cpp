/*
 * Joins the roster while switched on, from which the camera picks the latest, and reads its blend
 * time from content.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/content/fields.h"
#include "engine/core/roster.h"
#include "engine/core/shared.h"

namespace engine {

void VirtualCamera::Describe(Fields& fields) { fields.Optional("blendTime", blendTime); }

void VirtualCamera::SwitchedOn() { Roster<VirtualCamera>::Join(this); }

void VirtualCamera::SwitchedOff() { Roster<VirtualCamera>::Leave(this); }

}  // namespace engine
