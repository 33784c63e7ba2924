#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "engine/ui/affine.h"
#include "host/gl/draw_count.h"
#include "host/ui/font.h"
#include "host/ui/graphic_painter.h"
#include "host/ui/icon_cache.h"
#include "host/ui/kept_graphics.h"
#include "host/ui/quad_batches.h"
#include "host/ui/quad_list.h"
#include "host/ui/sign_layout.h"

namespace engine {
class Canvas;
class Content;
struct Viewpoint;
}  // namespace engine

namespace host {

/// Draws the current run's canvases over what is there: first those in the world, then those on the screen. What
/// stands still is laid back from pictures kept off the screen (`KeptGraphics`).
class UiPass {
 public:
  /// The canvases in the world that a `Foreground` holds are a part of their own, so that its figures can go between:
  /// they are the part `Figures`, which another pass draws.
  enum class Part { World, Figures, Foreground, Screen };

  explicit UiPass(const engine::Content& content);

  /// Finds what the canvases of `parts` show, to be drawn as if one part after the other. `figures` are the pixels that
  /// the foreground's figures reach, if there are any. False when the figures overlap no canvas that comes before
  /// them, so that they may be drawn before all of it instead of between. Unless `mayKeepMore`, what has come to stand
  /// still waits for another frame to be kept, since keeping it takes calls of its own.
  bool Gather(std::initializer_list<Part> parts = {Part::World, Part::Foreground, Part::Screen},
              const std::optional<engine::Rect>& figures = std::nullopt, bool mayKeepMore = true);
  /// The pixels of what is drawn over the whole pass afterwards, which the world's signs keep clear of from the next
  /// `Gather` on.
  void SetDrawnOver(std::span<const engine::Rect> rects) { drawnOver.assign(rects.begin(), rects.end()); }
  /// Draws the pictures of what `Gather` found to have come to stand still. Call before anything is drawn on the screen
  /// in this frame.
  void Keep(gl::DrawCount& count);
  /// Draws what `Gather` found, in as few calls as the overlaps allow, and calls `drawFigures` between if it had to.
  void Draw(gl::DrawCount& count, const std::function<void()>& drawFigures = {});

 private:
  /// A world canvas in view, and the sign it is if it is one.
  struct Shown {
    const engine::Canvas* canvas;
    engine::Affine toScreen;
    std::size_t sign;
  };

  bool GatherOnce(std::initializer_list<Part> parts, const std::optional<engine::Rect>& figures);
  /// Lays out the signs among them each time, keeping each where it was while that serves.
  void GatherWorld(const engine::Viewpoint& view, bool inForeground, const std::optional<engine::Rect>& figures);
  static engine::Affine ToScreen(const engine::Canvas& canvas, const engine::Viewpoint& view, float pixelsPerUnit);
  /// The pixels that its graphics cover.
  static engine::Rect Inked(const engine::Canvas& canvas, const engine::Affine& toScreen);
  engine::Vec2 LastShift(const engine::Canvas& canvas) const;
  SignRoom Room();
  void Paint(const engine::Canvas& canvas, const engine::Affine& toScreen, float opacity = 1);

  Font font;
  IconCache icons;
  QuadBatches batches;
  KeptGraphics kept;
  GraphicPainter painter{icons, font};
  QuadList one;      ///< What a graphic paints.
  QuadList painted;  ///< What it and the graphics within it paint, to be kept or drawn together.
  std::vector<const engine::Canvas*> canvases;
  std::vector<Shown> shown;
  std::vector<Sign> signs;
  std::vector<engine::Rect> hud;
  std::vector<engine::Rect> obstacles;
  std::vector<engine::Rect> drawnOver;
  /// The pixels of the foreground: its figures and its canvases.
  std::vector<engine::Rect> steered;
  /// The pixels of the world's canvases that keep signs off, such as insects' bodies.
  std::vector<engine::Rect> blocking;
  /// Read only to compare with the canvases of the next frame.
  std::vector<std::pair<const engine::Canvas*, engine::Vec2>> lastShifts;
};

}  // namespace host
