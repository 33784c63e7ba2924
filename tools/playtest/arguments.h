#pragma once

#include <filesystem>
#include <optional>

#include "playtest/players/playthrough.h"

namespace playtest {

/// What the tool was started with.
struct Arguments {
  Playthrough::Options play;
  std::optional<Goal> goal;
  /// The simulated time after which it stops in any case.
  double seconds = 0;
  /// Empty for no pictures.
  std::filesystem::path shotsDir;
  /// Whether every frame is drawn, and what that costs measured.
  bool drawsEveryFrame = false;

  /// Gives nothing when help was asked for, and prints it. A bad argument throws `std::runtime_error` with one line.
  static std::optional<Arguments> Parse(int argc, const char* const* argv);
};

}  // namespace playtest
