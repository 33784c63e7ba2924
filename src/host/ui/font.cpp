/*
 * Turns letters of a typeface into distance fields in a texture, each when it is first asked for.
 * `Find` looks in the cache and otherwise has `Bake` draw the letter large, measure its ink,
 * compute signed distances and average them down to texels for the atlas. Glyphs and kernings are
 * kept as long as the font lives, and the atlas is not cleared in between, so coordinates given
 * out stay good.
 */
#include "host/ui/font.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "host/ui/distance_field.h"
#include "host/ui/surface.h"

namespace host {
namespace {

constexpr int kAtlasSide = 1024;

// A letter is drawn large, and its distances are averaged down into the atlas.
constexpr int kPixelsPerEm = 192;
constexpr int kPixelsPerTexel = 4;
// 0.25 em of 192 pixels makes 48 pixels, or 12 texels.
constexpr int kReachPixels = static_cast<int>(Font::kReach * kPixelsPerEm);
constexpr int kInkThreshold = 128;

float Ems(int pixels) { return static_cast<float>(pixels) / kPixelsPerEm; }

// `SDL_UnionRect` ignores an empty rectangle, so the first inked pixel sets the bounds. Without
// ink the width stays 0, which `Bake` takes for a space.
SDL_Rect InkBounds(const Surface& picture) {
  SDL_Rect bounds{};
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const SDL_Rect pixel{x, y, 1, 1};
      if (picture.At(x, y).a >= kInkThreshold) SDL_UnionRect(&bounds, &pixel, &bounds);
    }
  }
  return bounds;
}

/// The field of a grid `columns` by `rows` texels in which the ink starts `kReachPixels` from the top left corner.
std::vector<std::uint8_t> Field(const Surface& picture, SDL_Rect ink, int columns, int rows) {
  const int width = columns * kPixelsPerTexel;
  std::vector<std::uint8_t> mask(static_cast<size_t>(width) * rows * kPixelsPerTexel);
  for (int y = 0; y < ink.h; ++y) {
    for (int x = 0; x < ink.w; ++x) {
      mask[(y + kReachPixels) * width + x + kReachPixels] = picture.At(ink.x + x, ink.y + y).a >= kInkThreshold;
    }
  }

  const std::vector<float> distances = SignedDistances(mask, width);
  std::vector<float> means(static_cast<size_t>(columns) * rows);
  for (int cell = 0; cell < std::ssize(distances); ++cell) {
    // The integer divisions run from left to right. With 30 columns, so a width of 120, cell 1000
    // is in row 8 at x 40 and adds to texel 2 * 30 + 10 = 70.
    const int texel = cell / width / kPixelsPerTexel * columns + cell % width / kPixelsPerTexel;
    means[texel] += distances[cell] / (kPixelsPerTexel * kPixelsPerTexel);
  }

  std::vector<std::uint8_t> field;
  for (const float mean : means) {
    // The edge becomes 0.5, and 48 pixels inside or outside reach 1 or 0. A mean of 24 gives 0.75,
    // stored as 191.
    field.push_back(
        static_cast<std::uint8_t>(std::lround(engine::Clamp01(0.5F + mean / (2 * kReachPixels)) * UINT8_MAX)));
  }
  return field;
}

}  // namespace

Font::Font(const std::filesystem::path& file) : atlas(kAtlasSide, gl::Texture::Format::Red) {
  if (TTF_Init() != 0) throw std::runtime_error(fmt::format("Text cannot be drawn: {}", TTF_GetError()));
  face = TTF_OpenFont(file.c_str(), kPixelsPerEm);
  if (!face) {
    // The destructor does not run when the constructor throws, so `TTF_Init` is undone here.
    TTF_Quit();
    throw std::runtime_error(fmt::format("{}: the font cannot be read", file.string()));
  }
  TTF_SetFontHinting(face, TTF_HINTING_NONE);

  int top = 0;
  TTF_GlyphMetrics32(face, U'H', nullptr, nullptr, nullptr, &top, nullptr);
  capitalHeight = Ems(top);
}

Font::~Font() {
  TTF_CloseFont(face);
  TTF_Quit();
}

const Font::Glyph& Font::Find(char32_t letter) {
  if (const auto found = glyphs.find(letter); found != glyphs.end()) return found->second;
  // The question mark counts as known even if the typeface lacks it; otherwise `Find` would call
  // itself without end.
  const bool isKnown = letter == U'?' || TTF_GlyphIsProvided32(face, letter) != 0;
  return glyphs.emplace(letter, isKnown ? Bake(letter) : Find(U'?')).first->second;
}

float Font::Kerning(char32_t left, char32_t right) {
  const auto [entry, isNew] = kernings.try_emplace({left, right});
  if (isNew) entry->second = Ems(TTF_GetFontKerningSizeGlyphs32(face, left, right));
  return entry->second;
}

Font::Glyph Font::Bake(char32_t letter) {
  int left = 0;
  int top = 0;
  int advance = 0;
  TTF_GlyphMetrics32(face, letter, &left, nullptr, nullptr, &top, &advance);
  Glyph glyph{.advance = Ems(advance)};

  const Surface picture(TTF_RenderGlyph32_Blended(face, letter, SDL_Color{UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX}));
  const SDL_Rect ink = InkBounds(picture);
  if (ink.w == 0) return glyph;

  // The extra texel makes up for the division rounding down: ink 101 pixels wide needs 197 with
  // its reach, and gets 50 texels, or 200 pixels.
  const int columns = (ink.w + 2 * kReachPixels) / kPixelsPerTexel + 1;
  const int rows = (ink.h + 2 * kReachPixels) / kPixelsPerTexel + 1;
  glyph.picture = atlas.Add(columns, rows, Field(picture, ink, columns, rows).data());

  // The atlas keeps the outermost texels as a frame.
  const float height = Ems((rows - 2) * kPixelsPerTexel);
  // Leaving out the frame moves the box in by one texel, or 4 pixels, on the left and at the top.
  // The top less the height gives the bottom, where the box starts.
  glyph.box = {Ems(left - kReachPixels + kPixelsPerTexel), Ems(top + kReachPixels - kPixelsPerTexel) - height,
               Ems((columns - 2) * kPixelsPerTexel), height};
  return glyph;
}

}  // namespace host
