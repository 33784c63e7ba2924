#pragma once

#include <cstdint>

#include "engine/core/shared.h"
#include "engine/input/input.h"

namespace engine {

class Content;
class Preferences;

/// One run of a game, from start to quit. It needs no screen: time, touches and the seed come in as values, and the
/// same values give the same game. Everything that `Shared` gives lives as long as it does, so destroying it and
/// making another on the same store is a restart.
class Run {
 public:
  /// `content` and `preferences` must outlive the run. It begins with no scene: see `Scene::Load`.
  Run(Content& content, Preferences& preferences, std::uint64_t seed);
  ~Run();

  /// Plays one frame that took `seconds` of real time. Throws a ContentError when a scene cannot be loaded.
  void Step(float seconds, const Input& input = {});

 private:
  SharedStore shared;
};

/// Builds every scene, template and asset without waking any and without a save. Throws the first ContentError.
void CheckContent(Content& content);

}  // namespace engine
