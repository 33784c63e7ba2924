#pragma once

#include <cstddef>

#include "engine/async/tween.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace services {

class Carousel;

/// The strip at the bottom of the screen.
class BannerView final : public engine::Component {
 public:
  /// The height on the screen, in pixels, of a banner that is `width` wide: 50 dp.
  static float HeightFor(float width);

  void Describe(engine::Fields& fields) override;

  void SetBackground(engine::Color color);
  /// While refreshing, it turns to its next message every `refreshSeconds` of real time.
  void SetRefreshing(bool flag);

 private:
  engine::Handle<engine::Image> background;
  engine::Handle<Carousel> messages;
  float refreshSeconds = 30;

  engine::Tween refresh;
  std::size_t turn = 0;
};

}  // namespace services
