/*
 * Scatters grass, flowers, pebbles, roots, relics and wall trimmings once, when a `Scenery` is
 * made, and paints drifting clouds anew on each call. Each kind of scenery has its own `Dice` with
 * its own seed, so a change to one leaves the chance of the others alone. Within one kind, an
 * added or removed throw shifts everything after it. What lies in the soil is placed by asking the
 * nest map, which counts covered hollows too, so the opening of a hollow uncovers nothing that was
 * placed across it.
 */
#include "host/world/scenery.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/draw/model.h"
#include "host/world/model_painter.h"
#include "host/world/nest_map.h"
#include "host/world/noise.h"
#include "host/world/view.h"

// The numbers in this file are a drawing: sizes and spacings in world units, chosen by eye.
namespace host {
namespace {

using engine::Color;
using engine::Heading;
using engine::Model;
using engine::Vec2;

constexpr float kHalfWidth = Scenery::kHalfWidth;

constexpr Color kPebbleColor{0.8F, 0.68F, 0.56F, 0.36F};
constexpr Color kPebbleShadow{0.12F, 0.06F, 0.03F, 0.26F};
constexpr Color kRootColor{0.78F, 0.62F, 0.42F};
constexpr Color kCloudColor{1, 1, 1};
constexpr Color kCloudUnderside{0.87F, 0.94F, 1};

constexpr float kCloudSpacing = 2.7F;
constexpr double kCloudSpeed = 0.06;
constexpr float kCloudLag = 0.7F;

/// Calls `visit` with points along the ground line that are between `least` and `most` apart.
template <class Visitor>
void AlongTheLine(Dice& dice, float least, float most, Visitor visit) {
  // The first point lies one step in from the left edge. The steps must be above 0, or the loop
  // would not end.
  float x = -kHalfWidth;
  while ((x += dice.Between(least, most)) < kHalfWidth) visit(x);
}

/// Calls `visit` with one point from each square of the soil.
template <class Visitor>
void ThroughTheSoil(Dice& dice, float square, Visitor visit) {
  for (int row = 0; row < static_cast<int>(Scenery::kDepth / square); ++row) {
    for (int column = 0; column < static_cast<int>(2 * kHalfWidth / square); ++column) {
      // Keeping 0.15 of a square clear at each side leaves points in neighbouring squares at least
      // 0.3 of a square apart.
      const Vec2 within{dice.Between(0.15F, 0.85F), dice.Between(0.15F, 0.85F)};
      const Vec2 point = (Vec2(column, row) + within) * square;
      visit(Vec2(point.x - kHalfWidth, -point.y - 0.4F));
    }
  }
}

engine::Mat4 Placement(Vec2 place, float degrees, float scale) {
  return engine::Compose(engine::OnFloor(place), engine::AngleAxis(degrees, engine::kUp), engine::Vec3(scale));
}

// Without an animator or slots of its own, the figure shows the model unanimated and in the
// model's own colours.
void PaintModel(const Model& model, Vec2 place, float degrees, float scale, StampList& stamps) {
  ModelPainter().Paint({.model = &model, .matrix = Placement(place, degrees, scale)}, stamps);
}

// The first row is the farthest and tallest, and later rows are added after it. With four rows,
// `farness` falls from 1 to 0.25 and `tallest` from 2.2 to about 0.47, while the blades stand
// closer together.
void SowGrass(const std::vector<Color>& rows, std::vector<Scenery::Blade>& blades) {
  Dice dice(1);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const float farness = 1 - static_cast<float>(row) / static_cast<float>(rows.size());
    const float tallest = 0.35F + 1.85F * farness * farness;
    AlongTheLine(dice, 0.03F + 0.07F * farness, 0.1F + 0.34F * farness, [&](float x) {
      const float height = tallest * dice.Between(0.55F, 1) * (0.7F + 0.4F * Noise({x * 0.8F, row * 7}));
      const float halfWidth = dice.Between(0.05F, 0.075F) + 0.03F * height;
      blades.push_back({{x, height, halfWidth, height * dice.Between(-0.26F, 0.26F)},
                        rows[row].ToVec4() * dice.Between(0.97F, 1.03F)});
    });
  }
}

void PlantFlowers(const std::vector<const Model*>& kinds, StampList& stamps) {
  if (kinds.empty()) return;
  Dice dice(2);
  std::size_t planted = 0;
  AlongTheLine(dice, 1.6F, 4.5F, [&](float x) {
    // Thrown in a statement of its own, because C++ does not fix the order in which two throws
    // among the arguments of one call would happen.
    const float lean = dice.Between(-9, 9);
    PaintModel(*kinds[planted++ % kinds.size()], {x, 0}, lean, dice.Between(0.75F, 1.1F), stamps);
  });
}

void ScatterPebbles(const NestMap& nest, StampList& stamps) {
  Dice dice(3);
  ThroughTheSoil(dice, 0.7F, [&](Vec2 place) {
    const float radius = dice.Chance(0.22F) ? dice.Between(0.11F, 0.21F) : dice.Between(0.035F, 0.08F);
    const Oval pebble{place, {radius, radius * dice.Between(0.62F, 0.85F)}, Heading(dice.Between(-0.6F, 0.6F))};
    // The throws for a pebble are all made by now, so one that the nest rejects does not change
    // the pebbles after it.
    if (dice.Chance(0.35F) || !nest.IsSolid(place, radius)) return;
    // The shadow goes in before its pebble, which then covers all but the rim that sticks out
    // below.
    stamps.AddOval({place + Vec2(0.08F, -0.2F) * radius, pebble.radii * 1.08F, pebble.axis}, {.color = kPebbleShadow});
    stamps.AddOval(pebble, {.color = kPebbleColor, .shade = 1});
  });
}

// Adds one root piece by piece, and calls itself for side roots. These are added before the root
// they branch from, as a root's own line comes last.
void GrowRoot(Dice& dice, const NestMap& nest, Vec2 from, float angle, int pieces, float radius, StampList& stamps) {
  constexpr float kPiece = 0.11F;
  constexpr float kDown = -engine::kPi / 2;
  const float phase = dice.Between(0, 2 * engine::kPi);
  std::vector<Vec2> points{from};
  for (int piece = 0; piece < pieces; ++piece) {
    // Weaves with the sine while closing a tenth of the angle to straight down with each piece.
    angle += 0.24F * std::sin(phase + 0.7F * static_cast<float>(piece)) + 0.1F * (kDown - angle);
    const Vec2 next = points.back() + Heading(angle) * kPiece;
    // The root ends before the first piece that would come too close to a hollow.
    if (!nest.IsSolid(next, radius)) break;
    points.push_back(next);
    // Short roots do not branch, which ends the recursion: a branch at piece 4 of 16 gets 12 * 2 /
    // 3 = 8 pieces and may branch again, but one at piece 2 of those 8 gets only 4.
    if (pieces > 7 && piece > 1 && piece < pieces - 3 && dice.Chance(0.16F)) {
      const float turn = dice.Chance(0.5F) ? 0.9F : -0.9F;
      GrowRoot(dice, nest, next, angle + turn, (pieces - piece) * 2 / 3, radius * 0.55F, stamps);
    }
  }
  stamps.AddLine(points, {radius, 0.008F}, {.color = kRootColor});
}

void GrowRoots(const NestMap& nest, StampList& stamps) {
  Dice dice(4);
  AlongTheLine(dice, 0.8F, 2.3F, [&](float x) {
    const auto pieces = static_cast<int>(dice.Between(4, 17));
    // Longer roots are thicker: 10 pieces give a radius of 0.032.
    GrowRoot(dice, nest, {x, -0.19F}, -engine::kPi / 2, pieces, 0.014F + 0.0018F * static_cast<float>(pieces), stamps);
  });
}

void BuryRelics(const std::vector<const Model*>& kinds, const NestMap& nest, StampList& stamps) {
  if (kinds.empty()) return;
  Dice dice(5);
  std::size_t buried = 0;
  ThroughTheSoil(dice, 3.6F, [&](Vec2 place) {
    const Model& relic = *kinds[buried % kinds.size()];
    // Tested with the model's full reach, which is enough because the scale below does not exceed
    // 1.
    if (place.y > -1.6F || dice.Chance(0.45F) || !nest.IsSolid(place, relic.reach)) return;
    const float turn = dice.Between(-50, 50);
    PaintModel(relic, place, turn, dice.Between(0.75F, 1), stamps);
    // Counts only the relics that were placed, so the kinds take turns even when many places are
    // refused.
    ++buried;
  });
}

// Tries points near the walls, moves each onto the wall, and gives it a growth on a floor or a
// hanging under a ceiling. `kReach` stays below the 0.3 at which the map's distances end, so a
// point too far away to be measured is refused.
void TrimWalls(const engine::Ground::Look& look, const NestMap& nest, std::vector<Scenery::Trimming>& trimmings) {
  constexpr float kReach = 0.24F;
  constexpr float kProbe = 0.05F;
  constexpr float kLeastApart = 0.7F;
  Dice dice(6);
  ThroughTheSoil(dice, 0.45F, [&](Vec2 place) {
    const float gap = nest.Gap(place);
    if (std::abs(gap) > kReach || place.y > -0.8F) return;
    const auto slope = [&](Vec2 step) { return (nest.Gap(place + step) - nest.Gap(place - step)) / (2 * kProbe); };
    // The slope of the distance points away from the hollow into the soil, so a negative y means
    // soil below, a floor.
    const Vec2 outward{slope({kProbe, 0}), slope({0, kProbe})};
    const auto& kinds = outward.y < 0 ? look.growths : look.hangings;
    // Nothing holds on to a steep wall.
    if (std::abs(outward.y) < 0.75F || kinds.empty()) return;

    // The gap has a sign: a point in the soil moves back toward the hollow, and one inside the
    // hollow moves out to the wall.
    const Vec2 foot = place - glm::normalize(outward) * gap;
    const auto isNear = [foot](const Scenery::Trimming& other) {
      return glm::distance(engine::Flat(engine::Vec3(other.matrix[3])), foot) < kLeastApart;
    };
    if (std::any_of(trimmings.begin(), trimmings.end(), isNear)) return;
    // The remainder taken below catches a throw that lands on the size itself.
    const auto kind = static_cast<std::size_t>(dice.Between(0, static_cast<float>(kinds.size())));
    // Dividing by y gives 0 for a level floor and a level ceiling alike, so a hanging is not
    // turned over. An `outward` of (0.6, -0.8) leans by about -37 degrees.
    const float lean = glm::degrees(std::atan(outward.x / outward.y));
    trimmings.push_back({kinds[kind % kinds.size()], Placement(foot, lean, dice.Between(1, 1.45F))});
  });
}

}  // namespace

Scenery::Scenery(const engine::Ground::Look& look, const NestMap& nest) {
  SowGrass(look.grass, grass);
  PlantFlowers(look.flowers, standing);
  if (look.entrance != nullptr) PaintModel(*look.entrance, {}, 0, 1, standing);
  ScatterPebbles(nest, buried);
  GrowRoots(nest, buried);
  BuryRelics(look.relics, nest, buried);
  TrimWalls(look, nest, trimmings);
}

void PaintClouds(const View& view, double seconds, StampList& stamps) {
  const std::array<Oval, 4> puffs{{{{0, 0}, {0.85F, 0.22F}},
                                   {{-0.38F, 0.14F}, {0.3F, 0.24F}},
                                   {{0.02F, 0.27F}, {0.36F, 0.33F}},
                                   {{0.42F, 0.13F}, {0.27F, 0.21F}}}};
  // Clouds follow 0.7 of the camera's movement, so they pass by at 0.3 of its speed and seem far
  // away; time adds a steady drift.
  const float shift = view.area.Center().x * kCloudLag + static_cast<float>(seconds * kCloudSpeed);
  // Starts one cloud early and ends late, since clouds stand off their even spacing and reach
  // beyond their centres.
  const auto first = static_cast<int>(std::floor((view.area.x - shift) / kCloudSpacing)) - 1;
  const int last = first + static_cast<int>(view.area.width / kCloudSpacing) + 3;

  for (int cloud = first; cloud <= last; ++cloud) {
    // Seeded with the cloud's own number, so it keeps its shape and place in the row when it
    // leaves the view and returns.
    Dice dice(cloud);
    const Vec2 place{(static_cast<float>(cloud) + dice.Between(0, 0.4F)) * kCloudSpacing + shift,
                     dice.Between(2.7F, 3.3F) + (cloud % 2 == 0 ? 0 : dice.Between(0.9F, 2.4F))};
    const float size = dice.Between(0.7F, 1.15F);
    const Vec2 facing{dice.Chance(0.5F) ? size : -size, size};
    if (!view.Sees(place, size)) continue;
    // Goes in first and a little lower than the white puffs, which leave only its lower edge
    // showing.
    stamps.AddOval({place - Vec2(0, 0.05F), puffs.front().radii * size}, {.color = kCloudUnderside});
    for (const Oval& puff : puffs)
      stamps.AddOval({place + puff.center * facing, puff.radii * size}, {.color = kCloudColor});
  }
}

}  // namespace host
