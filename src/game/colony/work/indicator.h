#pragma once

#include "engine/async/tween.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace game {

/// A small gauge in the world that shows while it is being filled, and hides when it is empty or left alone.
class Indicator final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Wake() override;

  /// The fill, from 0 to 1.
  float GetNormalizeValue() const;
  void SetNormalizeValue(float value);
  /// The fill, mapped onto the range.
  float GetValue() const;
  void SetValue(float value);
  void UpdateMinMax(float min, float max);

 private:
  engine::Handle<engine::Image> gauge;
  float displayDuration = 0.5F;
  float minValue = 0;
  float maxValue = 0;
  engine::Tween _doHide;
};

}  // namespace game
