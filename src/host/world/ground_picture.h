#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ground/ground.h"
#include "host/gl/program.h"
#include "host/gl/quad_buffer.h"
#include "host/gl/texture.h"
#include "host/world/nest_map.h"
#include "host/world/scenery.h"

namespace host {

/// Draws a ground, which fills the whole view behind everything else. It bakes what it needs when it meets a new one.
class GroundPicture {
 public:
  explicit GroundPicture(const std::filesystem::path& shaders);

  /// Call first in each frame: the other operations draw the ground given here. False when it looks different from
  /// the last call, because it is another ground or a hollow has opened further.
  bool Prepare(const engine::Ground& shown);

  void DrawSky(const View& view, gl::DrawCount& count);
  /// Finds the blades of grass in view for `DrawGrass`, and gives the height that none of them reaches beyond.
  float GatherGrass(const View& view);
  void DrawGrass(const View& view, double seconds, gl::DrawCount& count);
  void DrawSoil(const View& view, gl::DrawCount& count);
  /// The height that the soil's quad, and so the turf, reaches no farther than.
  static float SoilTop(const View& view);

  const Scenery& Scattered() const { return *scenery; }

 private:
  void DrawBand(float bottom, float top, gl::DrawCount& count);

  gl::Program sky;
  gl::Program grass;
  gl::Program soil;
  gl::QuadBuffer quads;
  gl::Texture grain;
  gl::Texture strata;

  engine::Handle<const engine::Ground> ground;
  std::optional<NestMap> nest;
  std::optional<Scenery> scenery;
  std::vector<Scenery::Blade> bladesInView;
};

}  // namespace host
