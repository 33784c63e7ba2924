#pragma once

#include <chrono>
#include <string>

#include "engine/core/math.h"
#include "host/window/gl_window.h"

namespace host {

/// The game's resizable window with its OpenGL ES 3 context.
///
/// The context is current for as long as the window lives, so make the window before the `Renderer` and destroy it
/// after. Without a display or a context the constructor throws `std::runtime_error` with one line for the player.
class Window {
 public:
  Window(const std::string& title, WindowSize size);

  /// An SVG file. One that cannot be read leaves the icon as it is.
  void SetIcon(const std::string& file);

  /// The size that is drawn to. On a dense display it is more than `SizeInPoints`, in which the mouse is reported.
  glm::ivec2 SizeInPixels() const;
  glm::ivec2 SizeInPoints() const;

  /// The window starts out hidden, so that a start that fails flashes nothing.
  void Show();
  bool IsVisible() const;

  /// Shows what was drawn, and returns when the display is ready for another frame.
  void Present();

 private:
  /// Not every driver waits for the display by itself.
  void WaitForNextFrame();

  GlWindow window;
  std::chrono::steady_clock::time_point nextFrame;
};

}  // namespace host
