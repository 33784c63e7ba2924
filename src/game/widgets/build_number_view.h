#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Label;
}

namespace game {

/// Shows the game's version, with the number of the build in brackets.
class BuildNumberView final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void FirstFrame() override;

 private:
  Handle<engine::Label> versionLabel;
};

}  // namespace game
