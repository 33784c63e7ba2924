#pragma once

#include <initializer_list>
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
  /// The canvases in the world that a `Foreground` holds are a part of their own, so that its figures can go between.
  enum class Part { World, Foreground, Screen };

  explicit UiPass(const engine::Content& content);

  /// Draws the canvases of `parts`, one part after the other.
  void Draw(gl::DrawCount& count, std::initializer_list<Part> parts = {Part::World, Part::Foreground, Part::Screen});

 private:
  void Gather(std::initializer_list<Part> parts);
  void GatherWorld(const engine::Viewpoint& view, bool inForeground);
  void Paint(const engine::Canvas& canvas, const engine::Affine& toScreen);

  Font font;
  IconCache icons;
  QuadBatches batches;
  GraphicPainter painter{batches, icons, font};
  std::vector<const engine::Canvas*> canvases;
};

}  // namespace host
