/*
 * Opens a window on SDL's offscreen video driver and reads back what its context has drawn, as raw
 * bytes or as a PNG made from those bytes.
 */
#include "host/offscreen.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace host {
namespace {

constexpr int kBytesPerPixel = 4;

GlWindow OpenWithoutDisplay(WindowSize size) {
  // The hint has to be in place before SDL starts its video, and the override priority wins over a
  // driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  return {"", size};
}

}  // namespace

Offscreen::Offscreen(int width, int height)
    : width(width), height(height), window(OpenWithoutDisplay({width, height})) {}

std::vector<std::uint8_t> Offscreen::Pixels() const {
  const std::ptrdiff_t pitch = std::ptrdiff_t{width} * kBytesPerPixel;
  std::vector<std::uint8_t> pixels(pitch * height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL gives the bottom row first, so the rows trade places. With 5 rows, 0 swaps with 4 and 1
  // with 3, and 2 stays.
  for (int row = 0; row < height / 2; ++row) {
    const auto upper = pixels.begin() + row * pitch;
    std::swap_ranges(upper, upper + pitch, pixels.begin() + (height - 1 - row) * pitch);
  }
  return pixels;
}

void Offscreen::SavePng(const std::filesystem::path& file) const {
  std::vector<std::uint8_t> pixels = Pixels();
  // A window ignores the alpha that blending leaves behind, and so does its picture.
  for (size_t alpha = kBytesPerPixel - 1; alpha < pixels.size(); alpha += kBytesPerPixel) pixels[alpha] = UINT8_MAX;
  // The surface borrows the memory of `pixels`, so the vector is declared first and outlives it.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * kBytesPerPixel,
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) ThrowSdlError("Cannot write " + file.string());
}

}  // namespace host
