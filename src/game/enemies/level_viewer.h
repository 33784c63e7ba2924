#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Label;
}

namespace game {

/// Keeps a label at the number of the current wave.
class LevelViewer final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Wake() override;

  /// The wave number: the level, and the waves played past the end of the table.
  static int Level();

 private:
  Handle<engine::Label> tmpLevel;
  int showOffset = 0;
};

}  // namespace game
