#pragma once

#include <initializer_list>
#include <vector>

#include "engine/ui/affine.h"
#include "host/gl/draw_count.h"
#include "host/ui/font.h"
#include "host/ui/graphic_painter.h"
#include "host/ui/icon_cache.h"
#include "host/ui/quad_batches.h"
#include "host/ui/sign_layout.h"

namespace engine {
class Canvas;
class Content;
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
  /// A world canvas in view, and the sign it is if it is one.
  struct Shown {
    const engine::Canvas* canvas;
    engine::Affine toScreen;
    std::size_t sign;
  };

  void Gather(std::initializer_list<Part> parts);
  /// Lays out the signs among them each time, keeping each where it was while that serves.
  void GatherWorld(const engine::Viewpoint& view, bool inForeground);
  /// The pixels that its graphics cover.
  static engine::Rect Inked(const engine::Canvas& canvas, const engine::Affine& toScreen);
  engine::Vec2 LastShift(const engine::Canvas& canvas) const;
  SignRoom Room();
  void Paint(const engine::Canvas& canvas, const engine::Affine& toScreen, float opacity = 1);

  Font font;
  IconCache icons;
  QuadBatches batches;
  GraphicPainter painter{batches, icons, font};
  std::vector<const engine::Canvas*> canvases;
  std::vector<Shown> shown;
  std::vector<Sign> signs;
  std::vector<engine::Rect> hud;
  std::vector<engine::Rect> obstacles;
  /// Read only to compare with the canvases of the next frame.
  std::vector<std::pair<const engine::Canvas*, engine::Vec2>> lastShifts;
};

}  // namespace host
