/*
 * Tracks how far each drawn hollow has opened and derives from it what the soil hides. Wake
 * collects the hollows, LateUpdate lets the uncovered ones open over time, and Exposure turns
 * their openness into a value for a point, which IsBuried compares with a threshold.
 */
#include "engine/ground/ground.h"

#include <algorithm>

#include "engine/content/asset.h"
#include "engine/core/clocks.h"
#include "engine/core/roster.h"
#include "engine/draw/model.h"
#include "engine/ground/hollow.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr float kOpeningSeconds = 0.8F;
/// What stands this close outside a covered hollow belongs to it, like a label over the room's wall.
constexpr float kBurialMargin = 0.4F;
// With an opening of 0.8 seconds, things appear 0.6 seconds after the uncovering starts to show.
constexpr float kLeastVisibleExposure = 0.75F;

void DescribeModels(Fields& fields, std::string_view key, std::vector<const Model*>& models) {
  std::vector<Asset<Model>> assets;
  fields.Optional(key, assets);
  for (const Asset<Model>& asset : assets) models.push_back(asset.Get());
}

}  // namespace

void Ground::Stratum::Describe(Fields& fields) {
  fields.Required("depth", depth);
  fields.Required("color", color);
}

void Ground::Describe(Fields& fields) {
  fields.Required("horizon", look.horizon);
  fields.Required("zenith", look.zenith);
  fields.Required("hills", look.hills);
  fields.Required("turf", look.turf);
  fields.Required("floor", look.floor);
  fields.Required("grass", look.grass);
  fields.Required("strata", look.strata);
  if (look.strata.empty()) fields.Fail("the soil needs a stratum");
  Asset<Model> entrance;
  fields.Optional("entrance", entrance);
  look.entrance = entrance.Get();
  DescribeModels(fields, "flowers", look.flowers);
  DescribeModels(fields, "relics", look.relics);
  DescribeModels(fields, "growths", look.growths);
  DescribeModels(fields, "hangings", look.hangings);
}

void Ground::Wake() {
  for (const Handle<Hollow>& hollow : Scenes().FindAll<Hollow>()) {
    if (hollow->IsDrawn()) cavities.push_back({hollow});
  }
  // A full share opens at once whatever is already uncovered, without the gradual opening.
  Open(1);
}

void Ground::SwitchedOn() { Roster<Ground>::Join(this); }

void Ground::SwitchedOff() { Roster<Ground>::Leave(this); }

// A step of 0.2 seconds adds 0.25, so four such frames open a hollow.
void Ground::LateUpdate() { Open(Time().Step(Clock::Real) / kOpeningSeconds); }

void Ground::Open(float share) {
  for (auto& [hollow, openness] : cavities) {
    // Openness only rises: a hollow covered again keeps what it has reached. Handles that have
    // gone empty are passed over.
    if (openness < 1 && hollow && !hollow->IsCovered()) openness = Clamp01(openness + share);
  }
}

float Ground::Exposure(Vec2 point) const {
  float nearest = kBurialMargin;
  float exposure = 1;
  for (const auto& [hollow, openness] : cavities) {
    if (!hollow) continue;
    const Rect bounds = hollow->Bounds();
    // The widened bounds rule out distant hollows before the exact distance is worked out.
    if (!Rect::Between(bounds.Min() - kBurialMargin, bounds.Max() + kBurialMargin).Contains(point)) continue;

    // The nearest hollow decides. Of several that hold the point, the most open one does.
    const float distance = std::max(hollow->Distance(point), 0.0F);
    // Inside, distances are clamped to 0, so overlapping hollows tie: with 0.2 and 0.9 the result
    // is 0.9 in either order. At exactly the margin nothing changes, since openness never exceeds
    // the initial 1.
    if (distance < nearest || (distance == nearest && openness > exposure)) {
      nearest = distance;
      exposure = openness;
    }
  }
  return exposure;
}

bool IsBuried(Vec3 point) {
  const Ground* ground = Roster<Ground>::Latest();
  return ground != nullptr && ground->Exposure(Flat(point)) < kLeastVisibleExposure;
}

}  // namespace engine
