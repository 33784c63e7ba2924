#include "host/offscreen.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace host {
namespace {

constexpr int kBytesPerPixel = 4;

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

}  // namespace

struct Offscreen::Context {
  ~Context() {
    if (gl) SDL_GL_DeleteContext(gl);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  SDL_Window* window = nullptr;
  SDL_GLContext gl = nullptr;
};

Offscreen::Offscreen(int width, int height) : width(width), height(height), context(std::make_unique<Context>()) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot draw offscreen");

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  context->window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!context->window) Fail("Cannot draw offscreen");
  context->gl = SDL_GL_CreateContext(context->window);
  if (!context->gl) Fail("OpenGL ES 3 is not available");
}

Offscreen::~Offscreen() = default;

std::vector<std::uint8_t> Offscreen::Pixels() const {
  const std::ptrdiff_t pitch = std::ptrdiff_t{width} * kBytesPerPixel;
  std::vector<std::uint8_t> pixels(pitch * height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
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
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * kBytesPerPixel,
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail("Cannot write " + file.string());
}

}  // namespace host
