#pragma once

#include "game/widgets/safe_area_service.h"

namespace engine {
class FollowRig;
class VirtualCamera;
}  // namespace engine

namespace game::Tools::SafeArea {

/// Has its camera's follow rig frame the target in the middle of the safe area, and never let it leave that area.
class SafeAreaCameraResponder final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Wake() override;
  void FirstFrame() override;

 private:
  void ApplySafeAreaToCamera();

  Handle<engine::VirtualCamera> vcam;
  Handle<engine::FollowRig> framingTransposer;
  Handle<ISafeAreaService> safeAreaService;
};

}  // namespace game::Tools::SafeArea
