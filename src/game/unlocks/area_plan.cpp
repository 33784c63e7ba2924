#include "game/unlocks/area_plan.h"

#include <algorithm>
#include <utility>

#include "engine/ground/hollow.h"

namespace game {
namespace {

constexpr float kTunnelRadius = 0.45F;
constexpr int kPiecesPerSpan = 6;
/// From the middle of the plug to the dig point, so that the dig zone's ring takes in every place where an ant's jaws
/// touch the plug; and to the sign on the plug's far side.
constexpr float kDigDistance = 0.66F;
constexpr float kSignDistance = 1.15F;
/// How far along from the plug to the middle of the room the cut-away looks.
constexpr float kCameraShare = 0.7F;

/// The smooth curve through all of `marks`, from the mark `first` to the mark `last`.
std::vector<Vec2> Curve(const std::vector<Vec2>& marks, int first, int last) {
  const auto mark = [&](int i) { return marks[std::clamp(i, 0, static_cast<int>(marks.size()) - 1)]; };
  std::vector<Vec2> points;
  for (int i = first; i < last; ++i) {
    const Vec2 span = mark(i + 1) - mark(i);
    const Vec2 leaving = (mark(i + 1) - mark(i - 1)) / 2.0F;
    const Vec2 arriving = (mark(i + 2) - mark(i)) / 2.0F;
    for (int piece = 0; piece < kPiecesPerSpan; ++piece) {
      const float t = static_cast<float>(piece) / kPiecesPerSpan;
      points.push_back(mark(i) + t * t * (3 - 2 * t) * span + t * (1 - t) * ((1 - t) * leaving - t * arriving));
    }
  }
  points.push_back(mark(last));
  return points;
}

/// The point `distance` before the end of a line through `points`, or its start when it is shorter.
Vec2 BeforeEnd(const std::vector<Vec2>& points, float distance) {
  for (std::size_t i = points.size() - 1; i > 0; --i) {
    const float length = glm::distance(points[i], points[i - 1]);
    if (distance < length) return glm::mix(points[i], points[i - 1], distance / length);
    distance -= length;
  }
  return points.front();
}

/// Moves `object` within the picture, and leaves its height.
void Place(SceneObject& object, Vec2 point) { object.SetPosition({point.x, object.Position().y, point.y}); }

}  // namespace

void AreaPlan::Describe(engine::Fields& fields) {
  fields.Required("from", from);
  fields.Required("plug", plug);
  fields.Optional("bends", bends);
  fields.Required("onPlug", onPlug);
  fields.Required("digPoint", digPoint);
  fields.Required("sign", sign);
  fields.Required("camera", camera);
  LayOut();
}

void AreaPlan::Expose(engine::Actions& actions) {
  actions.Add("Uncover", [this] { Uncover(); });
}

void AreaPlan::Uncover() {
  for (const auto& hollow : hollows) hollow->Uncover();
}

void AreaPlan::LayOut() {
  const Vec2 middle = engine::Flat(Position());
  std::vector<Vec2> marks{engine::Flat(from->Position()), plug};
  marks.insert(marks.end(), bends.begin(), bends.end());
  marks.push_back(middle);

  for (const auto& room : Object().GetAllBelow<engine::Hollow>()) hollows.push_back(room);
  const std::vector<Vec2> approach = Curve(marks, 0, 1);
  AreaPlan* previous = from->Get<AreaPlan>();
  const Handle<engine::Hollow> approachHollow = Carve("Approach", approach, previous != nullptr);
  if (previous != nullptr) previous->hollows.push_back(approachHollow);
  hollows.push_back(Carve("Tunnel", Curve(marks, 1, static_cast<int>(marks.size()) - 1), true));

  for (const auto& object : onPlug) Place(*object, plug);
  Place(*digPoint, BeforeEnd(approach, kDigDistance));
  Place(*sign, plug + engine::ClampLength(marks[2] - plug, kSignDistance));
  Place(*camera, glm::mix(plug, middle, kCameraShare));
}

Handle<engine::Hollow> AreaPlan::Carve(const char* name, std::vector<Vec2> points, bool isCovered) {
  auto& hollow = Scenes().Create(name, &Object()).Add<engine::Hollow>();
  hollow.Carve(engine::HollowShape::Tunnel(std::move(points), kTunnelRadius), isCovered);
  return &hollow;
}

}  // namespace game
