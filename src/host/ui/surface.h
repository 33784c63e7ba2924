#pragma once

#include <SDL_surface.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace host {

/// A picture in memory as red, green, blue and straight alpha bytes, from the top row down.
class Surface {
 public:
  /// Takes over a surface of any format. A null one gives an empty picture.
  explicit Surface(SDL_Surface* source)
      : surface(source ? SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface) {
    SDL_FreeSurface(source);
  }

  bool IsEmpty() const { return Width() == 0 || Height() == 0; }
  int Width() const { return surface ? surface->w : 0; }
  int Height() const { return surface ? surface->h : 0; }

  struct Pixel {
    std::uint8_t r, g, b, a;
  };

  Pixel At(int x, int y) const {
    return static_cast<const Pixel*>(surface->pixels)[y * (surface->pitch / sizeof(Pixel)) + x];
  }

 private:
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface;
};

}  // namespace host
