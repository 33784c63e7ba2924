/*
 * Measures the distances around each cavity once, then joins them into a grid of texels that is
 * kept in memory and copied to the texture. `Refresh` finds the hollows whose openness changed,
 * has `Breach` choose where new ones open, and has `Compose` rewrite the texels around them.
 * Patches match the ground's cavities by index, so the same ground must be passed each time.
 * `IsSolid` and `Gap` read the grid's `any` channel, which does not depend on openness.
 */
#include "host/world/nest_map.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/async/ease.h"
#include "engine/ground/ground.h"
#include "engine/ground/hollow.h"
#include "engine/ground/nest_wall.h"

namespace host {
namespace {

using engine::Vec2;

constexpr float kTexelsPerUnit = 12;
/// How far around a hollow it is measured: the texture's range, and what roughness and fillets add.
constexpr float kMargin = 0.65F;
/// Above this z the nest keeps its cross-section, so that the shaft opens to the sky at full width.
constexpr float kMouth = -0.35F;
constexpr float kTop = 0.25F;

Vec2 PointOf(glm::ivec2 cell) { return (Vec2(cell) + 0.5F) / kTexelsPerUnit; }

glm::ivec2 CellOf(Vec2 point) { return {glm::floor(point * kTexelsPerUnit)}; }

using engine::nest_wall::Join;

// The wall itself, at distance 0, becomes 0.45 / 0.75 * 255 = 153.
std::uint8_t Encode(float distance) {
  return static_cast<std::uint8_t>(
      std::lround(engine::InverseLerp(NestMap::kRange.x, NestMap::kRange.y, distance) * UINT8_MAX));
}

}  // namespace

// The index of the first cell past the last row is the number of texels. Composing the whole grid
// comes first because `Refresh` passes over hollows that were fully open from the start.
NestMap::NestMap(const engine::Ground& ground)
    : patches(Measure(ground)),
      whole(Enclose(patches)),
      texels(whole.IndexOf({whole.min.x, whole.end.y})),
      texture(whole.Size().x, whole.Size().y, gl::Texture::Format::Rgba) {
  Compose(whole);
  Refresh(ground);
}

std::vector<NestMap::Patch> NestMap::Measure(const engine::Ground& ground) {
  std::vector<Patch> measured;
  for (const engine::Ground::Cavity& cavity : ground.Cavities()) {
    // One that is still opening starts covered, so that its breach can be found.
    Patch& patch = measured.emplace_back(Patch{.openness = std::floor(cavity.openness)});
    const engine::Hollow* hollow = cavity.hollow;
    // The empty patch stays in the list to keep the indices in step with the cavities.
    if (hollow == nullptr) continue;

    const engine::Rect bounds = hollow->Bounds();
    const Vec2 max = bounds.Max() + kMargin;
    patch.region = {CellOf(bounds.Min() - kMargin), CellOf({max.x, max.y > kMouth ? kTop : max.y})};
    patch.region.ForEach([&](Cell cell) {
      const Vec2 point = PointOf(cell);
      // `ForEach` goes row by row, the same order in which `IndexOf` counts, so appending puts
      // each distance at its cell's index.
      patch.distances.push_back(hollow->Distance({point.x, std::min(point.y, kMouth)}));
    });
  }
  return measured;
}

NestMap::Region NestMap::Enclose(const std::vector<Patch>& patches) {
  // Starts from the ground line, so that a ground without hollows still gets a grid, of 2 by 4
  // texels.
  Region all{{0, 0}, CellOf({0, kTop})};
  for (const Patch& patch : patches) all = {glm::min(all.min, patch.region.min), glm::max(all.end, patch.region.end)};
  // The border is solid, because the texture repeats it outward for ever.
  return {all.min - 1, all.end + Cell(1, 0)};
}

bool NestMap::Refresh(const engine::Ground& ground) {
  std::vector<Patch*> starting;
  for (std::size_t i = 0; i < patches.size(); ++i) {
    if (patches[i].openness == 0 && ground.Cavities()[i].openness > 0) starting.push_back(&patches[i]);
  }
  // Must come before any `Compose` below, because it looks for the nest that was open until now in
  // the texels.
  Breach(starting);

  bool isChanged = false;
  for (std::size_t i = 0; i < patches.size(); ++i) {
    Patch& patch = patches[i];
    const float openness = ground.Cavities()[i].openness;
    if (patch.openness == openness) continue;
    patch.openness = openness;
    Compose(patch.region);
    isChanged = true;
  }
  return isChanged;
}

void NestMap::Breach(const std::vector<Patch*>& starting) const {
  // The point of them that is nearest to the open nest, or else their deepest.
  Vec2 breach;
  float least = std::numeric_limits<float>::max();
  for (const Patch* patch : starting) {
    patch->region.ForEach([&](Cell cell) {
      const float distance = patch->distances[patch->region.IndexOf(cell)];
      // The byte outweighs small differences in depth: 153 - 0.3 beats 154 - 0.5. Where nothing is
      // open nearby every byte is 255, and the deepest cell wins.
      const float score = distance + static_cast<float>(texels[whole.IndexOf(cell)].open);
      if (distance > 0 || score >= least) return;
      least = score;
      breach = PointOf(cell);
    });
  }
  float reach = 0;
  for (const Patch* patch : starting) {
    const Vec2 farthest =
        glm::max(glm::abs(PointOf(patch->region.min) - breach), glm::abs(PointOf(patch->region.end) - breach));
    // Reaches the farthest corner of all the patches, so that the spreading circle has covered
    // each of them when it is done.
    reach = std::max(reach, glm::length(farthest));
  }
  for (Patch* patch : starting) {
    patch->breach = breach;
    patch->reach = reach;
  }
}

// Goes through all patches, not just the one that changed, because neighbours can overlap the
// region. In `distances`, x is for the open hollows and y for all of them.
void NestMap::Compose(const Region& region) {
  if (region.Size().x <= 0 || region.Size().y <= 0) return;
  std::vector<Vec2> distances(region.IndexOf({region.min.x, region.end.y}), Vec2(2 * kMargin));
  for (const Patch& patch : patches) {
    // Quickly at first, so that the floor is there before its furniture.
    const float opened = engine::Eased(engine::Ease::OutQuad, patch.openness) * patch.reach;
    patch.region.Within(region).ForEach([&](Cell cell) {
      Vec2& nearest = distances[region.IndexOf(cell)];
      float distance = patch.distances[patch.region.IndexOf(cell)];
      nearest.y = Join(nearest.y, distance);
      if (patch.openness == 0) return;
      // Cuts the hollow to a circle around the breach. Half open with a reach of 4, the circle's
      // radius is 0.75 * 4 = 3, so a cell 3.2 away still counts as 0.2 outside.
      if (patch.openness < 1) distance = std::max(distance, glm::distance(PointOf(cell), patch.breach) - opened);
      nearest.x = Join(nearest.x, distance);
    });
  }

  region.ForEach([&](Cell cell) {
    const Vec2 nearest = distances[region.IndexOf(cell)];
    // Texels this far out keep their initial 255 in both channels.
    if (nearest.y > kMargin) return;
    const Vec2 point = PointOf(cell);
    texels[whole.IndexOf(cell)] = {Encode(engine::nest_wall::Gap(point, nearest.x)),
                                   Encode(engine::nest_wall::Gap(point, nearest.y))};
  });
  // The texture counts from 0, while cells count from the ground's origin. The rows of the region
  // lie a whole grid's width apart in `texels`, hence the last argument of the write.
  const Cell corner = region.min - whole.min;
  texture.Write(corner.x, corner.y, region.Size().x, region.Size().y, &texels[whole.IndexOf(region.min)],
                whole.Size().x);
}

bool NestMap::IsSolid(Vec2 center, float radius) const {
  // Far enough from a hollow to be clear of its dark rim.
  const std::uint8_t clear = Encode(kRange.y / 2);
  bool isSolid = true;
  // Tests the square around the disc. Cells beyond the grid are left out and so count as solid.
  Region{CellOf(center - radius), CellOf(center + radius) + 1}.Within(whole).ForEach(
      [&](Cell cell) { isSolid = isSolid && texels[whole.IndexOf(cell)].any > clear; });
  return isSolid;
}

float NestMap::Gap(Vec2 point) const {
  // Texel values belong to the centres of cells, half a cell in, so the blend between four
  // neighbours starts from there.
  const Vec2 place = point * kTexelsPerUnit - 0.5F;
  const auto at = [&](int dx, int dy) -> float {
    return texels[whole.IndexOf(glm::clamp(Cell(glm::floor(place)) + Cell(dx, dy), whole.min, whole.end - 1))].any;
  };
  const Vec2 t = glm::fract(place);
  const float value = glm::mix(glm::mix(at(0, 0), at(1, 0), t.x), glm::mix(at(0, 1), at(1, 1), t.x), t.y);
  return glm::mix(kRange.x, kRange.y, value / UINT8_MAX);
}

engine::Rect NestMap::Area() const {
  return engine::Rect::Between(Vec2(whole.min) / kTexelsPerUnit, Vec2(whole.end) / kTexelsPerUnit);
}

}  // namespace host
