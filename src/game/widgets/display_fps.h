#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Label;
}

namespace game {

/// Shows the frame rate, read anew every `span` seconds of game time.
class DisplayFPS final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void FirstFrame() override { StartTask(this, RefreshAsync()); }

 private:
  Task RefreshAsync();

  Handle<engine::Label> tmp;
  float span = 0.5F;
};

}  // namespace game
