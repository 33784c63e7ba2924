#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Image;
}

namespace game {

/// Covers the screen in black while the scene settles, and then fades the cover out.
class InitialFade final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Wake() override;

 private:
  Handle<engine::Image> fadeImage;
};

}  // namespace game
