#include "playtest/players/map_sketch.h"

#include <algorithm>
#include <array>
#include <limits>
#include <queue>

#include "engine/ground/hollow.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/scene/scene.h"

namespace playtest {
namespace {

using engine::Vec2;

constexpr float kCell = 0.2F;
/// One keeps this far from a drawn wall.
constexpr float kWallBerth = 0.15F;
/// A goal that lies in the soil is reached from what was drawn this near to it.
constexpr float kSoilReach = 1.5F;
/// A goal that has moved this far needs the way worked out again.
constexpr float kMovedOff = 0.5F;
constexpr float kSightStep = 0.1F;
constexpr float kNoWay = std::numeric_limits<float>::infinity();
/// A room's middle lies this far inside its wall.
constexpr float kDeepInside = 0.6F;

bool Overlaps(engine::Rect a, engine::Rect b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

}  // namespace

void MapSketch::Look(engine::Rect view) {
  if (!hasFound) {
    hasFound = true;
    for (const auto& hollow : engine::Scenes().FindAll<engine::Hollow>()) holes.push_back({hollow.Get()});
    for (const auto& obstacle : engine::Scenes().FindAll<engine::NavObstacle>()) obstacles.emplace_back(obstacle.Get());
    standing.assign(obstacles.size(), false);
    bool isFirst = true;
    for (const Hole& hole : holes) {
      const engine::Rect bounds = hole.hollow->Bounds();
      area = isFirst ? bounds
                     : engine::Rect::Between(glm::min(area.Min(), bounds.Min()), glm::max(area.Max(), bounds.Max()));
      isFirst = false;
    }
    columns = static_cast<int>(std::ceil(area.width / kCell)) + 1;
    rows = static_cast<int>(std::ceil(area.height / kCell)) + 1;
    open.assign(static_cast<std::size_t>(columns) * rows, false);
  }
  for (std::size_t i = 0; i < obstacles.size(); ++i) {
    const bool stands = obstacles[i] && obstacles[i]->IsSwitchedOn();
    if (stands != standing[i]) isStale = true;
  }
  for (Hole& hole : holes) {
    if (hole.isSeen || !hole.hollow || hole.hollow->IsCovered()) continue;
    // The strip along the surface has no wall to be drawn, and the surface is always in plain sight.
    if (hole.hollow->IsDrawn() && !Overlaps(hole.hollow->Bounds(), view)) continue;
    hole.isSeen = true;
    isStale = true;
  }
}

void MapSketch::Draw() {
  isStale = false;
  wayTo.reset();
  roomMiddles.clear();
  std::fill(open.begin(), open.end(), false);
  // Each cell in the bounds of `hole`, with how far it lies outside the wall.
  const auto forEachCell = [&](const engine::Hollow& hollow, const auto& take) {
    const engine::Rect bounds = hollow.Bounds();
    const Vec2 first = glm::max(glm::floor((bounds.Min() - area.Min()) / kCell), Vec2(0));
    const Vec2 last = glm::min(glm::ceil((bounds.Max() - area.Min()) / kCell), Vec2(columns - 1, rows - 1));
    for (int x = static_cast<int>(first.x); x <= static_cast<int>(last.x); ++x) {
      for (int y = static_cast<int>(first.y); y <= static_cast<int>(last.y); ++y) {
        const Cell cell = y * columns + x;
        take(cell, hollow.Distance(Middle(cell)));
      }
    }
  };
  for (const Hole& hole : holes) {
    if (!hole.isSeen || !hole.hollow) continue;
    // A strip without a wall may be narrower than a cell: the cells along it stand for it.
    const float inside = hole.hollow->IsDrawn() ? -kWallBerth : kCell / 2;
    forEachCell(*hole.hollow, [&](Cell cell, float distance) {
      if (distance < inside) open.at(cell) = true;
    });
  }
  // Furniture and plugs are drawn where they stand, and one walks round them.
  for (std::size_t i = 0; i < obstacles.size(); ++i) {
    standing[i] = obstacles[i] && obstacles[i]->IsSwitchedOn();
    if (!standing[i]) continue;
    const Vec2 middle = engine::Flat(obstacles[i]->Object().Position());
    const float reach = obstacles[i]->Radius();
    ForCellsWithin(middle, reach, [&](Cell cell, float distance) {
      if (distance < reach) open.at(cell) = false;
    });
  }
  for (const Hole& hole : holes) {
    if (!hole.isSeen || !hole.hollow || !hole.hollow->IsDrawn()) continue;
    std::optional<Vec2> deepest;
    float depth = -kDeepInside;
    forEachCell(*hole.hollow, [&](Cell cell, float distance) {
      if (!open.at(cell) || distance >= depth) return;
      depth = distance;
      deepest = Middle(cell);
    });
    if (deepest) roomMiddles.push_back(*deepest);
  }
}

void MapSketch::Spread(Vec2 to) {
  wayTo = to;
  way.assign(open.size(), kNoWay);
  using Entry = std::pair<float, Cell>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
  const auto seed = [&](Cell cell, float length) {
    if (length >= way.at(cell)) return;
    way.at(cell) = length;
    frontier.emplace(length, cell);
  };
  if (const auto cell = CellAt(to); cell && open.at(*cell)) {
    seed(*cell, glm::distance(Middle(*cell), to));
  } else {
    // Into the soil, such as to a plug: from whatever drawn lies near.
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
  if (!wayTo || glm::distance(*wayTo, to) > kMovedOff) Spread(to);
  const std::optional<Cell> start = OpenCellNear(from, 3 * kCell);
  if (!start || way.at(*start) == kNoWay) return to;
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
  return to;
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
