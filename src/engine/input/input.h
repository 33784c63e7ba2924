#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Touch {
  enum class Phase { Began, Held, Ended };

  int fingerId = 0;
  /// In pixels from the bottom left.
  Vec2 position{0, 0};
  Phase phase = Phase::Began;
};

/// What the player does in one frame: `Shared<Input>()`.
struct Input {
  /// Every finger on the screen, one entry each. A finger is still among them in the frame it lifts.
  std::vector<Touch> touches;
  /// Notches the wheel turned, away from the player being positive, and the pixel it turned over.
  float wheel = 0;
  Vec2 wheelPosition{0, 0};
  /// The keys that went down, as lower-case characters.
  std::string keysDown;

  bool IsKeyDown(char key) const { return keysDown.find(key) != std::string::npos; }
};

}  // namespace engine
