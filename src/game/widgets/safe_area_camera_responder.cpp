/*
 * Hands the safe area to the camera's follow rig, its centre as the screen position and its size
 * as the dead zone. Wake finds the rig, the first frame finds the service, and each change event
 * then applies the area anew.
 */
#include "game/widgets/safe_area_camera_responder.h"

#include "engine/camera/follow_rig.h"
#include "engine/camera/virtual_camera.h"

namespace game::Tools::SafeArea {

void SafeAreaCameraResponder::Describe(engine::Fields& fields) { fields.Sibling("vcam", vcam); }

void SafeAreaCameraResponder::Wake() {
  framingTransposer = vcam->Object().Get<engine::FollowRig>();
  if (!framingTransposer) engine::LogWarning("FramingTransposerが見つかりません");
}

void SafeAreaCameraResponder::FirstFrame() {
  // The manager registers in its own Wake; looking it up there would depend on which of the two
  // wakes first.
  safeAreaService = SafeAreaServiceLocator::GetSafeAreaService();
  if (!safeAreaService) {
    engine::LogWarning("SafeAreaServiceが登録されていません。");
    return;
  }
  safeAreaService->OnSafeAreaChanged.Add(this, [this] { ApplySafeAreaToCamera(); });
  // The event tells only of later changes, so the present area is applied here.
  ApplySafeAreaToCamera();
}

void SafeAreaCameraResponder::ApplySafeAreaToCamera() {
  if (!framingTransposer || !safeAreaService) return;
  const engine::Rect area = safeAreaService->GetNormalizedSafeArea();
  framingTransposer->SetScreenPosition(area.Center());
  framingTransposer->SetDeadZone(area.Size());
}

}  // namespace game::Tools::SafeArea
