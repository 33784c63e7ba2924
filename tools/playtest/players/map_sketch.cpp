#include "playtest/players/map_sketch.h"

#include <algorithm>
#include <array>
#include <limits>
#include <queue>

#include "engine/draw/model_view.h"
#include "engine/ground/hollow.h"
#include "engine/scene/scene.h"
#include "game/colony/work/work_space.h"
#include "game/rewards/reward_item.h"

namespace playtest {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kCell = 0.2F;
/// One keeps this far from a drawn wall.
constexpr float kWallBerth = 0.15F;
/// A goal that lies in the soil is reached from what was drawn this near to it.
constexpr float kSoilReach = 1.5F;
/// Where the ant stands inside what is drawn, or too near a wall, it sets out from the open floor this near.
constexpr float kStandReach = 1;
/// Off the drawn floor it looks this far for the floor.
constexpr float kOffFloorReach = 3;
/// A goal that has moved this far needs the way worked out again.
constexpr float kMovedOff = 0.5F;
constexpr float kSightStep = 0.1F;
constexpr float kNoWay = std::numeric_limits<float>::infinity();
/// A room's middle lies this far inside its wall.
constexpr float kDeepInside = 0.6F;
/// A patch of floor with fewer cells than this, such as a gap between the things drawn in a room, is not one to walk.
constexpr std::size_t kLeastFloor = 20;
constexpr std::array<std::array<int, 2>, 4> kSides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

/// What one steps onto rather than goes round: a zone's marking, whatever lies in a zone, such as an egg, and a gift.
bool IsSteppedOn(const engine::SceneObject& object) {
  for (const engine::SceneObject* at = &object; at != nullptr; at = at->Parent()) {
    if (at->Name() == "Marking" || at->Get<game::WorkSpace>() != nullptr ||
        at->Get<game::Rewards::RewardItem>() != nullptr) {
      return true;
    }
  }
  return false;
}

float LongestAxis(const engine::Mat4& m) {
  return std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
}

/// How far `point` lies from the segment from `a` to `b`.
float SegmentDistance(Vec2 point, Vec2 a, Vec2 b) {
  const Vec2 along = b - a;
  const float share =
      glm::dot(along, along) > 0 ? glm::clamp(glm::dot(point - a, along) / glm::dot(along, along), 0.0F, 1.0F) : 0;
  return glm::distance(point, a + along * share);
}

bool IsInPolygon(Vec2 point, const std::vector<Vec2>& corners) {
  bool isIn = false;
  for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const Vec2 a = corners[i];
    const Vec2 b = corners[j];
    if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
      isIn = !isIn;
    }
  }
  return isIn;
}

}  // namespace

void MapSketch::Find() {
  hasFound = true;
  for (const auto& hollow : engine::Scenes().FindAll<engine::Hollow>()) holes.push_back({hollow.Get()});
  // What stands drawn in the nest: props that are not stepped onto. Figures, which come and go, one does not map.
  for (const auto& view : engine::Scenes().FindAll<engine::ModelView>()) {
    if (view->Model().layer == engine::Model::Layer::Prop && !IsSteppedOn(view->Object()))
      props.push_back({view.Get()});
  }
  bool isFirst = true;
  for (const Hole& hole : holes) {
    const engine::Rect bounds = hole.hollow->Bounds();
    area = isFirst ? bounds
                   : engine::Rect::Between(glm::min(area.Min(), bounds.Min()), glm::max(area.Max(), bounds.Max()));
    isFirst = false;
  }
  columns = static_cast<int>(std::ceil(area.width / kCell)) + 1;
  rows = static_cast<int>(std::ceil(area.height / kCell)) + 1;
  seen.assign(static_cast<std::size_t>(columns) * rows, false);
  open.assign(seen.size(), false);
  for (Hole& hole : holes) {
    // A strip without a wall may be narrower than a cell: the cells along it stand for it.
    const float inside = hole.hollow->IsDrawn() ? -kWallBerth : kCell / 2;
    const engine::Rect bounds = hole.hollow->Bounds();
    const Vec2 first = glm::max(glm::floor((bounds.Min() - area.Min()) / kCell), Vec2(0));
    const Vec2 last = glm::min(glm::ceil((bounds.Max() - area.Min()) / kCell), Vec2(columns - 1, rows - 1));
    for (int x = static_cast<int>(first.x); x <= static_cast<int>(last.x); ++x) {
      for (int y = static_cast<int>(first.y); y <= static_cast<int>(last.y); ++y) {
        const Cell cell = y * columns + x;
        if (const float distance = hole.hollow->Distance(Middle(cell)); distance < inside) {
          hole.inside.emplace_back(cell, distance);
        }
      }
    }
    hole.unseen = hole.inside.size();
  }
}

void MapSketch::Look(engine::Rect view) {
  if (!hasFound) Find();
  for (Prop& prop : props) {
    if (!prop.view) continue;
    // What stands out of sight stays as it was last seen.
    if (!view.Contains(engine::Flat(prop.view->Object().Position()))) continue;
    const bool stands = prop.view->IsSwitchedOn() && prop.view->Object().IsActiveInHierarchy();
    if (stands != prop.stands) isStale = true;
    prop.stands = stands;
  }
  for (Hole& hole : holes) {
    if (hole.unseen == 0 || !hole.hollow || hole.hollow->IsCovered()) continue;
    // The strip along the surface has no wall to be drawn, and the surface is always in plain sight.
    const bool isInPlainSight = !hole.hollow->IsDrawn();
    for (const auto& [cell, distance] : hole.inside) {
      if (seen.at(cell) || !(isInPlainSight || view.Contains(Middle(cell)))) continue;
      seen.at(cell) = true;
      --hole.unseen;
      isStale = true;
    }
  }
}

void MapSketch::Draw() {
  isStale = false;
  wayTo.reset();
  wayFor.reset();
  roomMiddles.clear();
  open = seen;
  // Furniture and plugs stand where they are drawn, and one walks round them.
  for (const Prop& prop : props) {
    if (prop.view && prop.stands) Close(*prop.view);
  }
  CloseSlivers();
  for (const Hole& hole : holes) {
    if (!hole.hollow || !hole.hollow->IsDrawn()) continue;
    std::optional<Vec2> deepest;
    float depth = -kDeepInside;
    for (const auto& [cell, distance] : hole.inside) {
      if (!open.at(cell) || distance >= depth) continue;
      depth = distance;
      deepest = Middle(cell);
    }
    if (deepest) roomMiddles.push_back(*deepest);
  }
}

void MapSketch::Close(const engine::ModelView& view) {
  const engine::Model& model = view.Model();
  const engine::Mat4 whole = view.Matrix();
  std::vector<engine::Mat4> spaces;
  for (const engine::Model::Part& part : model.parts) {
    spaces.push_back((spaces.empty() ? whole : spaces[part.parent]) * part.place * part.rest);
  }
  const auto onPlane = [](const engine::Mat4& space, Vec3 point) {
    return engine::Flat(Vec3(space * engine::Vec4(point, 1)));
  };
  for (const engine::Model::Shape& shape : model.shapes) {
    // A soft glow or a see-through shade lies on the floor, and one walks through it.
    if (shape.finish.soft > 0 || (shape.slot < model.slots.size() && model.slots[shape.slot].color.a < 1)) continue;
    const engine::Mat4& space = spaces.at(shape.part);
    if (shape.kind == engine::Model::Shape::Kind::Ball || shape.kind == engine::Model::Shape::Kind::Ring) {
      // The ellipse that the ball is drawn as on the plane, seen from above.
      const engine::Mat4 ball = space * shape.placement;
      const glm::mat2x3 axes{Vec3(ball[0].x, ball[1].x, ball[2].x), Vec3(ball[0].z, ball[1].z, ball[2].z)};
      const glm::mat2 spread = glm::transpose(axes) * axes;
      if (glm::determinant(spread) <= 0) continue;
      const glm::mat2 inverse = glm::inverse(spread);
      const Vec2 middle = engine::Flat(Vec3(ball[3]));
      ForCellsWithin(middle, std::sqrt(spread[0][0] + spread[1][1]), [&](Cell cell, float /*distance*/) {
        const Vec2 offset = Middle(cell) - middle;
        if (glm::dot(offset, inverse * offset) <= 1) open.at(cell) = false;
      });
      continue;
    }
    std::vector<Vec2> points;
    for (const Vec3& point : shape.points) points.push_back(onPlane(space, point));
    const float width = std::max(shape.radius.x, shape.radius.y) * LongestAxis(space);
    Vec2 low = points.front();
    Vec2 high = points.front();
    for (const Vec2& point : points) {
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
    const bool isPlate = shape.kind == engine::Model::Shape::Kind::Plate;
    ForCellsWithin((low + high) / 2.0F, glm::distance(low, high) / 2 + width, [&](Cell cell, float /*distance*/) {
      const Vec2 at = Middle(cell);
      if (isPlate && IsInPolygon(at, points)) {
        open.at(cell) = false;
        return;
      }
      for (std::size_t i = 0; i + 1 < points.size() + (isPlate ? 1 : 0); ++i) {
        if (SegmentDistance(at, points[i], points[(i + 1) % points.size()]) <= width) {
          open.at(cell) = false;
          return;
        }
      }
    });
  }
}

void MapSketch::Spread(Vec2 to, bool isNearEnough) {
  wayTo = to;
  way.assign(open.size(), kNoWay);
  using Entry = std::pair<float, Cell>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
  const auto seed = [&](Cell cell, float length) {
    if (length >= way.at(cell)) return;
    way.at(cell) = length;
    frontier.emplace(length, cell);
  };
  if (const auto cell = CellAt(to); cell && open.at(*cell) && !isNearEnough) {
    seed(*cell, glm::distance(Middle(*cell), to));
  } else {
    // Into the soil, such as to a plug, or past what is drawn round the goal: from whatever drawn lies near.
    const int reach = static_cast<int>(std::ceil(kSoilReach / kCell));
    const Vec2 corner = (to - area.Min()) / kCell;
    for (int dx = -reach; dx <= reach; ++dx) {
      for (int dy = -reach; dy <= reach; ++dy) {
        const auto near = CellAt(area.Min() + (glm::round(corner) + Vec2(dx, dy)) * kCell);
        if (!near || !open.at(*near)) continue;
        if (const float length = glm::distance(Middle(*near), to); length <= kSoilReach) seed(*near, length);
      }
    }
  }
  constexpr std::array<std::array<int, 2>, 8> kSteps{
      {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
  while (!frontier.empty()) {
    const auto [length, cell] = frontier.top();
    frontier.pop();
    if (length > way.at(cell)) continue;
    const int column = cell % columns;
    const int row = cell / columns;
    for (const auto [dx, dy] : kSteps) {
      const int x = column + dx;
      const int y = row + dy;
      if (x < 0 || y < 0 || x >= columns || y >= rows) continue;
      const Cell next = y * columns + x;
      if (open.at(next)) seed(next, length + kCell * std::hypot(static_cast<float>(dx), static_cast<float>(dy)));
    }
  }
}

Vec2 MapSketch::Aim(Vec2 from, Vec2 to) {
  if (!hasFound || columns == 0) return to;
  if (isStale) Draw();
  if (!wayFor || glm::distance(*wayFor, to) > kMovedOff) {
    wayFor = to;
    Spread(to);
  }
  // Come to the end of what the drawing led to, it works the way out again from there.
  if (wayTo != wayFor && glm::distance(from, *wayTo) < kStandReach) Spread(to);
  std::optional<Cell> start = OpenCellNear(from, kStandReach);
  if (!start && wayTo == wayFor) {
    // What is drawn round the goal may hide the way in: one makes for the floor beside it.
    Spread(to, true);
    start = OpenCellNear(from, kStandReach);
  }
  if (!start && wayTo == wayFor) {
    // The sketch holds no way there: one goes as far toward it as what was drawn leads, and looks again.
    if (const std::optional<Vec2> edge = NearestReachable(from, to)) Spread(*edge);
    start = OpenCellNear(from, kStandReach);
  }
  if (!start) {
    // Off the drawn floor, as inside what is drawn round a zone: back onto the nearest of it first.
    std::optional<Cell> floor;
    float nearest = kOffFloorReach;
    ForCellsWithin(from, kOffFloorReach, [&](Cell cell, float distance) {
      if (!open.at(cell) || distance > nearest) return;
      nearest = distance;
      floor = cell;
    });
    if (floor && nearest > kStandReach) {
      return Middle(*floor);
    }
  }
  const bool isToEdge = wayTo != wayFor;
  if (!start || (isToEdge && glm::distance(from, *wayTo) < kStandReach)) return to;
  // Down the way, as far as can be seen straight ahead.
  Vec2 aim = Middle(*start);
  Cell cell = *start;
  for (int steps = 0; steps < columns * rows; ++steps) {
    Cell best = cell;
    const int column = cell % columns;
    const int row = cell / columns;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        const int x = column + dx;
        const int y = row + dy;
        if (x < 0 || y < 0 || x >= columns || y >= rows) continue;
        if (const Cell next = y * columns + x; way.at(next) < way.at(best)) best = next;
      }
    }
    if (best == cell) break;
    cell = best;
    if (!IsClear(from, Middle(cell))) return aim;
    aim = Middle(cell);
  }
  // At the end of the way the goal itself lies ahead, drawn or not.
  return isToEdge ? *wayTo : to;
}

void MapSketch::CloseSlivers() {
  std::vector<bool> reached(open.size(), false);
  std::vector<Cell> patch;
  for (Cell first = 0; first < static_cast<Cell>(open.size()); ++first) {
    if (!open.at(first) || reached.at(first)) continue;
    patch.assign(1, first);
    reached.at(first) = true;
    for (std::size_t i = 0; i < patch.size(); ++i) {
      ForNewOpenSides(patch[i], reached, [&](Cell next) { patch.push_back(next); });
    }
    if (patch.size() < kLeastFloor) {
      for (const Cell cell : patch) open.at(cell) = false;
    }
  }
}

std::optional<Vec2> MapSketch::NearestReachable(Vec2 from, Vec2 to) const {
  std::vector<bool> reached(open.size(), false);
  std::vector<Cell> frontier;
  ForCellsWithin(from, kStandReach, [&](Cell cell, float distance) {
    if (distance <= kStandReach && open.at(cell)) {
      reached.at(cell) = true;
      frontier.push_back(cell);
    }
  });
  std::optional<Cell> nearest;
  float nearestDistance = std::numeric_limits<float>::infinity();
  while (!frontier.empty()) {
    const Cell cell = frontier.back();
    frontier.pop_back();
    if (const float distance = glm::distance(Middle(cell), to); distance < nearestDistance) {
      nearestDistance = distance;
      nearest = cell;
    }
    ForNewOpenSides(cell, reached, [&](Cell next) { frontier.push_back(next); });
  }
  if (!nearest) return std::nullopt;
  return Middle(*nearest);
}

std::optional<Vec2> MapSketch::Room(float share) const {
  if (roomMiddles.empty()) return {};
  const auto index = static_cast<std::size_t>(share * static_cast<float>(roomMiddles.size()));
  return roomMiddles.at(std::min(index, roomMiddles.size() - 1));
}

std::optional<MapSketch::Cell> MapSketch::CellAt(Vec2 point) const {
  const Vec2 at = glm::round((point - area.Min()) / kCell);
  if (at.x < 0 || at.y < 0 || at.x >= static_cast<float>(columns) || at.y >= static_cast<float>(rows)) return {};
  return static_cast<int>(at.y) * columns + static_cast<int>(at.x);
}

std::optional<MapSketch::Cell> MapSketch::OpenCellNear(Vec2 point, float reach) const {
  std::optional<Cell> nearest;
  float nearestDistance = reach;
  ForCellsWithin(point, reach, [&](Cell cell, float distance) {
    if (!open.at(cell) || way.at(cell) == kNoWay || distance > nearestDistance) return;
    nearestDistance = distance;
    nearest = cell;
  });
  return nearest;
}

template <class Take>
void MapSketch::ForNewOpenSides(Cell cell, std::vector<bool>& reached, const Take& take) const {
  const int column = cell % columns;
  const int row = cell / columns;
  for (const auto [dx, dy] : kSides) {
    const int x = column + dx;
    const int y = row + dy;
    if (x < 0 || y < 0 || x >= columns || y >= rows) continue;
    if (const Cell next = y * columns + x; open.at(next) && !reached.at(next)) {
      reached.at(next) = true;
      take(next);
    }
  }
}

template <class Take>
void MapSketch::ForCellsWithin(Vec2 point, float reach, const Take& take) const {
  const Vec2 first = glm::max(glm::floor((point - reach - area.Min()) / kCell), Vec2(0));
  const Vec2 last = glm::min(glm::ceil((point + reach - area.Min()) / kCell), Vec2(columns - 1, rows - 1));
  for (int x = static_cast<int>(first.x); x <= static_cast<int>(last.x); ++x) {
    for (int y = static_cast<int>(first.y); y <= static_cast<int>(last.y); ++y) {
      const Cell cell = y * columns + x;
      take(cell, glm::distance(Middle(cell), point));
    }
  }
}

Vec2 MapSketch::Middle(Cell cell) const {
  const int column = cell % columns;
  const int row = cell / columns;
  return area.Min() + Vec2(static_cast<float>(column), static_cast<float>(row)) * kCell;
}

bool MapSketch::IsClear(Vec2 from, Vec2 to) const {
  const float length = glm::distance(from, to);
  // The first stretch is where the ant stands, which may be nearer the wall than one would aim.
  for (float along = 2 * kCell; along < length; along += kSightStep) {
    const auto cell = CellAt(glm::mix(from, to, along / length));
    if (!cell || !open.at(*cell)) return false;
  }
  return true;
}

}  // namespace playtest
