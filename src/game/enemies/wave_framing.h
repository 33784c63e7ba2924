#pragma once

#include "game/foundation/prelude.h"

namespace game {

/// Keeps a cut-away camera on the middle of the current wave, and draws it back until the whole wave is in view.
class WaveFraming final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void SwitchedOn() override { Frame(); }
  void LateUpdate() override { Frame(); }

 private:
  void Frame();

  /// How much is seen beyond the outermost enemies' centres.
  float margin = 3;
};

}  // namespace game
