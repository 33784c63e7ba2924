#pragma once

#include "game/widgets/safe_area_service.h"

namespace engine {
class UiRect;
}

namespace game::Tools::SafeArea {

/// Fits its rectangle, the child of a canvas that covers the screen, to the safe area. Without a service in its first
/// frame it stays as authored.
class SafeAreaUIResponder final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void FirstFrame() override;

 private:
  void ApplySafeArea();

  Handle<engine::UiRect> rectTransform;
  Handle<ISafeAreaService> safeAreaService;
};

}  // namespace game::Tools::SafeArea
