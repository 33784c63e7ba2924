#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "host/window/gl_window.h"

namespace host {

/// An OpenGL ES context that draws into memory and needs no display, for screenshots and tests.
///
/// It is current for as long as it lives, so make it before the `Renderer` and destroy it after. Failures throw
/// `std::runtime_error`.
class Offscreen {
 public:
  Offscreen(int width, int height);

  /// What was drawn, as red, green, blue and alpha bytes, from the top row down.
  std::vector<std::uint8_t> Pixels() const;

  void SavePng(const std::filesystem::path& file) const;

 private:
  int width;
  int height;
  GlWindow window;
};

}  // namespace host
