#pragma once

#include <string>

#include "game/widgets/safe_area_service.h"

namespace game::Tools::SafeArea {

/// Works out the part of the screen that is free of notches and lies above the advert banner, and again whenever the
/// window is resized. The banner's room is kept whether or not one is showing.
class SafeAreaManager final : public ISafeAreaService {
 public:
  void Describe(engine::Fields& fields) override;
  void Wake() override;
  void FirstFrame() override { UpdateSafeAreaInfo(); }
  void Destroyed() override;

  engine::Rect GetNormalizedSafeArea() const override { return normalizedSafeArea; }

  void UpdateSafeAreaInfo();
  void OnBannerDisplayed(const std::string& /*adUnitId*/) { UpdateSafeAreaInfo(); }
  void OnBannerHidden(const std::string& /*adUnitId*/) { UpdateSafeAreaInfo(); }

 private:
  /// The share of the screen that is kept free inside each edge.
  float safeAreaPadding = 0.01F;
  engine::Rect normalizedSafeArea;
};

}  // namespace game::Tools::SafeArea
