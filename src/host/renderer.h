#pragma once

#include <span>

#include "host/gl/draw_count.h"
#include "host/ui/ui_pass.h"
#include "host/world/world_pass.h"

namespace engine {
class Content;
}

namespace host {

/// Draws the current run: its world as the main camera sees it with the canvases in it, then what a `Foreground` holds,
/// then the screen's canvases. It reads the scene and never changes it.
///
/// It needs a current OpenGL ES context for as long as it lives, and can serve several runs in turn. A shader that does
/// not compile throws `std::runtime_error` from the constructor.
class Renderer {
 public:
  explicit Renderer(const engine::Content& content);

  /// Draws one frame at the size of the run's `Screen`, and says what that took. `drawnOver` are the pixels of what
  /// will be drawn over it afterwards, such as the debug panel's tab, which the world's signs keep clear of.
  gl::DrawCount Draw(std::span<const engine::Rect> drawnOver = {});

 private:
  WorldPass world;
  UiPass ui;
};

}  // namespace host
