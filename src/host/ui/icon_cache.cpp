/*
 * Rasterises SVG icons into an atlas, one picture for each icon and size step in use. `Find` loads
 * the file's text on first use, rounds the size to a step and rasterises only when that step has
 * no picture yet. Once a picture finds no room, `isFull` stays set until `Clear`, which drops the
 * pictures but keeps texts and aspects, so no file is read again.
 */
#include "host/ui/icon_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <utility>

#include "engine/core/log.h"
#include "host/ui/surface.h"

namespace host {
namespace {

constexpr int kAtlasSide = 2048;
constexpr float kSmallestSide = 16;
constexpr float kLargestSide = 1024;
constexpr float kSizesPerDoubling = 2;

/// Sizes come in steps, so that an icon that grows and shrinks is not rasterised anew in every frame.
int SideFor(float pixels) {
  // Two steps to a doubling, rounded up: 100 pixels give 6.64 * 2 = 13.29, then 14, and so 128.
  // Requests above 1024 get 1024.
  const float step = std::ceil(std::log2(std::clamp(pixels, kSmallestSide, kLargestSide)) * kSizesPerDoubling);
  return static_cast<int>(std::lround(std::exp2(step / kSizesPerDoubling)));
}

/// A size of 0 follows from the other one; both 0 give the drawing's own size.
Surface Render(const std::string& svg, int width, int height) {
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!stream) return Surface(nullptr);
  Surface picture(IMG_LoadSizedSVG_RW(stream, width, height));
  // `IMG_LoadSizedSVG_RW` leaves its stream open.
  SDL_RWclose(stream);
  return picture;
}

// Filtering mixes neighbouring texels, and premultiplied ones keep the colour of clear texels out
// of the edges. A channel of 200 at alpha 128 becomes 100.
Surface::Pixel Premultiplied(Surface::Pixel pixel) {
  const auto scaled = [&](int channel) { return static_cast<std::uint8_t>(channel * pixel.a / UINT8_MAX); };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

IconCache::IconCache(std::filesystem::path folder)
    : folder(std::move(folder)), atlas(kAtlasSide, gl::Texture::Format::Rgba) {}

IconCache::Icon& IconCache::Load(const std::string& name) {
  const auto [entry, isNew] = icons.try_emplace(name);
  Icon& icon = entry->second;
  if (!isNew) return icon;

  const std::filesystem::path file = folder / (name + ".svg");
  std::ifstream stream(file);
  icon.svg.assign(std::istreambuf_iterator<char>(stream), {});
  if (const Surface picture = Render(icon.svg, 0, 0); picture.IsEmpty()) {
    engine::LogError("{}: the icon cannot be read", file.string());
    // The empty text marks the icon as unreadable. Its entry remains, so later calls neither read
    // the file nor log again.
    icon.svg.clear();
  } else {
    icon.aspect = static_cast<float>(picture.Width()) / static_cast<float>(picture.Height());
  }
  return icon;
}

std::optional<engine::Vec4> IconCache::Find(const std::string& name, float pixels) {
  Icon& icon = Load(name);
  if (icon.svg.empty()) return std::nullopt;

  const int side = SideFor(pixels);
  if (const auto found = icon.picturesBySide.find(side); found != icon.picturesBySide.end()) return found->second;
  const std::optional<engine::Vec4> picture = Rasterise(icon, side);
  // A failure is not stored, so the same size can succeed after `Clear`.
  if (picture) icon.picturesBySide[side] = *picture;
  return picture;
}

std::optional<engine::Vec4> IconCache::Rasterise(const Icon& icon, int side) {
  // The longer side gets `side`, and the 0 lets the other follow.
  const Surface picture = icon.aspect >= 1 ? Render(icon.svg, side, 0) : Render(icon.svg, 0, side);
  if (picture.IsEmpty()) return std::nullopt;

  // One texel more on each side makes the frame that `Atlas::Add` leaves out of the coordinates.
  const int width = picture.Width() + 2;
  const int height = picture.Height() + 2;
  std::vector<Surface::Pixel> framed(static_cast<size_t>(width) * height);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) framed[(y + 1) * width + x + 1] = Premultiplied(picture.At(x, y));
  }
  const std::optional<engine::Vec4> corners = atlas.Add(width, height, framed.data());
  isFull |= !corners;
  return corners;
}

void IconCache::Clear() {
  atlas.Clear();
  for (auto& [name, icon] : icons) icon.picturesBySide.clear();
  isFull = false;
}

}  // namespace host
