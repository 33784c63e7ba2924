#pragma once

#include <vector>

#include "host/gl/draw_count.h"
#include "host/ui/font.h"
#include "host/ui/graphic_painter.h"
#include "host/ui/icon_cache.h"
#include "host/ui/quad_batches.h"

namespace engine {
class Canvas;
class Content;
struct Affine;
struct Viewpoint;
}  // namespace engine

namespace host {

/// Draws the current run's canvases over what is there: first those in the world, then those on the screen.
class UiPass {
 public:
  explicit UiPass(const engine::Content& content);

  void Draw(gl::DrawCount& count);

 private:
  void Gather();
  void GatherWorld(const engine::Viewpoint& view);
  void Paint(const engine::Canvas& canvas, const engine::Affine& toScreen);

  Font font;
  IconCache icons;
  QuadBatches batches;
  GraphicPainter painter{batches, icons, font};
  std::vector<const engine::Canvas*> canvases;
};

}  // namespace host
