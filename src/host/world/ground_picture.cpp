#include "host/world/ground_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "host/world/noise.h"
#include "host/world/view.h"

namespace host {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using Texel = glm::vec<4, std::uint8_t>;

/// Ants on the surface walk a little above the ground line, so the turf is seen a little from above.
constexpr float kTurfTop = 0.16F;
/// How far to the side of its foot a blade of grass can show.
constexpr float kBladeReach = 1;
/// The wind repeats after this long, which keeps its clock small enough for a float.
constexpr double kWindPeriod = 20 * engine::kPi;

constexpr int kStrataTexels = 2048;
/// Each stratum darkens by this share from its top to its bottom.
constexpr float kStratumShading = 0.05F;
constexpr int kGrainTexels = 256;
constexpr float kGrainSize = 4.3F;
constexpr int kMottles = 8;
constexpr int kSpeckSquare = 16;

Vec3 Rgb(engine::Color color) { return {color.r, color.g, color.b}; }

Texel ToTexel(Vec3 color) { return {glm::round(glm::clamp(color, 0.0F, 1.0F) * float{UINT8_MAX}), UINT8_MAX}; }

/// How much of a texel the speck of its square covers: a light one is positive, a dark one negative.
float Speck(int x, int y) {
  Dice dice(x / kSpeckSquare * kGrainTexels + y / kSpeckSquare);
  const float sign = dice.Between(-1, 1);
  const float radius = dice.Between(0.2F, 1.2F);
  const Vec2 center{dice.Between(2, kSpeckSquare - 2), dice.Between(2, kSpeckSquare - 2)};
  return sign * engine::Clamp01(radius + 0.5F - glm::distance(Vec2(x % kSpeckSquare, y % kSpeckSquare), center));
}

void BakeGrain(gl::Texture& texture) {
  std::vector<Texel> texels;
  for (int y = 0; y < kGrainTexels; ++y) {
    for (int x = 0; x < kGrainTexels; ++x) {
      const float mottle = Noise(Vec2(x, y) * (float{kMottles} / kGrainTexels), kMottles);
      const float speck = Speck(x, y);
      texels.push_back(ToTexel({mottle, speck, -speck}));
    }
  }
  texture.Write(0, 0, kGrainTexels, kGrainTexels, texels.data());
}

void BakeStrata(const std::vector<engine::Ground::Stratum>& strata, gl::Texture& texture) {
  std::vector<Texel> texels;
  std::size_t index = 0;
  for (int texel = 0; texel < kStrataTexels; ++texel) {
    const float depth = Scenery::kDepth * static_cast<float>(texel) / kStrataTexels;
    while (index + 1 < strata.size() && strata[index + 1].depth <= depth) ++index;
    const float bottom = index + 1 < strata.size() ? strata[index + 1].depth : Scenery::kDepth;
    const float shading = kStratumShading * engine::InverseLerp(strata[index].depth, bottom, depth);
    texels.push_back(ToTexel(Rgb(strata[index].color) * (1 - shading)));
  }
  texture.Write(0, 0, kStrataTexels, 1, texels.data());
}

}  // namespace

GroundPicture::GroundPicture(const std::filesystem::path& shaders)
    : sky(shaders / "sky"),
      grass(shaders / "blade"),
      soil(shaders / "soil"),
      grain(kGrainTexels, kGrainTexels, gl::Texture::Format::Rgba, gl::Texture::Wrap::Repeat),
      strata(kStrataTexels, 1, gl::Texture::Format::Rgba) {
  BakeGrain(grain);
}

bool GroundPicture::Prepare(const engine::Ground& shown) {
  if (ground.Get() != &shown) {
    ground = &shown;
    nest.emplace(shown);
    scenery.emplace(shown.Appearance(), *nest);
    BakeStrata(shown.Appearance().strata, strata);
    return false;
  }
  return !nest->Refresh(shown);
}

void GroundPicture::DrawSky(const View& view, gl::DrawCount& count) {
  const engine::Ground::Look& look = ground->Appearance();
  view.Use(sky);
  sky.Set("uHorizon", Rgb(look.horizon));
  sky.Set("uZenith", Rgb(look.zenith));
  sky.Set("uHills", Rgb(look.hills));
  DrawBand(std::max(view.area.y, -kTurfTop), view.area.Max().y, count);
}

float GroundPicture::GatherGrass(const View& view) {
  bladesInView.clear();
  float top = std::numeric_limits<float>::lowest();
  for (const Scenery::Blade& blade : scenery->grass) {
    if (view.Sees({blade.shape.x, blade.shape.y / 2}, std::max(kBladeReach, blade.shape.y / 2))) {
      bladesInView.push_back(blade);
      // A blade's quad bends with the wind, but ends at its height.
      top = std::max(top, blade.shape.y);
    }
  }
  return top;
}

void GroundPicture::DrawGrass(const View& view, double seconds, gl::DrawCount& count) {
  view.Use(grass);
  grass.Set("uTime", static_cast<float>(std::fmod(seconds, kWindPeriod)));
  quads.Draw<Scenery::Blade>(bladesInView, count);
}

void GroundPicture::DrawSoil(const View& view, gl::DrawCount& count) {
  const engine::Ground::Look& look = ground->Appearance();
  nest->Texture().Bind(0);
  strata.Bind(1);
  grain.Bind(2);
  view.Use(soil);
  soil.Set("uNest", 0);
  soil.Set("uStrata", 1);
  soil.Set("uGrain", 2);
  soil.Set("uNestArea", Vec4(nest->Area().Min(), 1.0F / nest->Area().Size()));
  soil.Set("uNestRange", NestMap::kRange);
  soil.Set("uDepth", Scenery::kDepth);
  soil.Set("uGrainSize", kGrainSize);
  soil.Set("uFloor", Rgb(look.floor));
  soil.Set("uTurf", Rgb(look.turf));
  soil.Set("uTurfTop", kTurfTop);
  DrawBand(view.area.y, std::min(view.area.Max().y, SoilTop(view)), count);
}

float GroundPicture::SoilTop(const View& view) { return kTurfTop + view.pixel; }

void GroundPicture::DrawBand(float bottom, float top, gl::DrawCount& count) {
  const Vec4 band(bottom, top, 0, 0);
  if (top > bottom) quads.Draw<Vec4>({&band, 1}, count);
}

}  // namespace host
