#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "host/offscreen.h"
#include "host/renderer.h"

namespace playtest {

class Playthrough;

/// Draws the game through the real renderer, offscreen, and saves a picture of each tutorial phase, of the first
/// showing of each dialog, menu and banner, and of every tenth minute. File names begin with the time of play.
class Photographer {
 public:
  Photographer(const engine::Content& content, engine::Vec2 screenSize, std::filesystem::path folder);

  /// Call it after every frame.
  void Watch(const Playthrough& game);
  /// Takes the pictures that are still due, and one of the end.
  void Finish(const Playthrough& game);

  /// The most of each that a frame took. Besides those it saves, it draws one every few seconds to measure it.
  host::gl::DrawCount Most() const { return most; }

 private:
  /// The names of all that is on show now and deserves a picture.
  static std::vector<std::string> Sights(const Playthrough& game);
  void Shoot(double seconds, const std::string& name);
  void Draw();

  std::filesystem::path folder;
  host::Offscreen offscreen;
  host::Renderer renderer;
  /// Since when each sight has been on show without a picture.
  std::map<std::string, double> waiting;
  std::set<std::string> taken;
  double nextMeasurement = 0;
  host::gl::DrawCount most;
};

}  // namespace playtest
