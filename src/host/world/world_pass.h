#pragma once

#include <filesystem>
#include <vector>

#include "engine/particles/particle.h"
#include "host/gl/program.h"
#include "host/gl/quad_buffer.h"
#include "host/world/ground_picture.h"
#include "host/world/model_painter.h"
#include "host/world/stamp_list.h"

namespace host {

/// Draws the current run's ground, models and particles.
///
/// It paints from back to front without a depth buffer. What a `Foreground` holds is left out of `Draw` and painted by
/// `DrawForeground`, which the renderer calls once the world's canvases are drawn. Every shape is a quad whose shader
/// knows its exact edge, which gives outlines and smooth edges for two triangles, and lets all the models go in one
/// call.
class WorldPass {
 public:
  explicit WorldPass(const std::filesystem::path& shaders);

  void Draw(const View& view, gl::DrawCount& count);
  /// Paints the figures that `Draw` of this frame left out for the foreground.
  void DrawForeground(const View& view, gl::DrawCount& count);

 private:
  struct Placed {
    Figure figure;
    int height = 0;           ///< In steps, so that a jitter in y does not reorder two bodies.
    std::size_t arrival = 0;  ///< Decides between equal heights.
    bool inForeground = false;
  };

  void DrawGround(const engine::Ground& ground, const View& view, gl::DrawCount& count);
  void GatherFigures(const engine::Ground* ground, const View& view);
  /// Leaves out what is out of view, or under the soil of `cover` if there is one.
  void AddFigure(Figure figure, float ahead, const engine::Ground* cover, const View& view, bool inForeground = false);
  void PaintLayer(engine::Model::Layer layer, bool inForeground);
  void PaintParticles(const View& view);
  void DrawStamps(const View& view, gl::DrawCount& count);

  GroundPicture groundPicture;
  gl::Program stampProgram;
  gl::QuadBuffer quads;
  ModelPainter painter;
  std::vector<Placed> figures;
  std::vector<engine::Particle> particles;
  StampList stamps;
};

}  // namespace host
