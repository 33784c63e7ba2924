#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "host/offscreen.h"
#include "host/renderer.h"
#include "playtest/players/frame_times.h"

namespace playtest {

class Playthrough;

/// Draws the game through the real renderer, offscreen, and saves a picture of each tutorial phase, of the first
/// showing of each dialog, menu and banner, and of every tenth minute. File names begin with the time of play.
///
/// Asked to draw every frame, as a window would, it also measures what drawing costs the processor: the time of the
/// whole process, rasteriser threads included, from the start of a frame's drawing until the picture is finished.
class Photographer {
 public:
  /// With an empty `folder` it saves no pictures.
  Photographer(const engine::Content& content, engine::Vec2 screenSize, std::filesystem::path folder,
               bool drawsEveryFrame);

  /// Call it after every frame.
  void Watch(const Playthrough& game);
  /// Takes the pictures that are still due, and one of the end.
  void Finish(const Playthrough& game);

  /// The most of each that a frame took. Besides those it saves, it draws one every few seconds to measure it.
  host::gl::DrawCount Most() const { return most; }
  /// The processor time of each frame drawn, in microseconds, when every frame is.
  const FrameTimes& Costs() const { return costs; }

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
  bool drawsEveryFrame;
  FrameTimes costs;
};

}  // namespace playtest
