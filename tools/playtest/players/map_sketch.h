#pragma once

#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Hollow;
class NavObstacle;
}  // namespace engine

namespace playtest {

/// The nest as a person pictures it from what the screen has shown: the rooms and tunnels drawn uncovered in the
/// camera's view, and never the walkable mesh inside them. It plans a walk as one reads a map, along the middle of
/// what was drawn, and turns only where the drawing opens. It goes round what stands in the way there, such as a pond.
class MapSketch {
 public:
  /// Takes in every hollow that is drawn uncovered inside `view`, a rectangle of the x-z plane.
  void Look(engine::Rect view);

  /// Where to head from `from` on the way to `to`: the farthest point of the way along the sketch that lies straight
  /// ahead. `to` itself when the sketch holds no way there.
  engine::Vec2 Aim(engine::Vec2 from, engine::Vec2 to);

  /// A point well inside a room it has seen, picked by `share` from 0 to 1; none before it has seen any.
  std::optional<engine::Vec2> Room(float share) const;
  /// A point well inside each room it has seen.
  const std::vector<engine::Vec2>& Rooms() const { return roomMiddles; }

 private:
  struct Hole {
    engine::Handle<const engine::Hollow> hollow;
    bool isSeen = false;
  };
  using Cell = int;

  void Draw();
  void Spread(engine::Vec2 to);
  std::optional<Cell> CellAt(engine::Vec2 point) const;
  std::optional<Cell> OpenCellNear(engine::Vec2 point, float reach) const;
  engine::Vec2 Middle(Cell cell) const;
  /// Calls `take` with each cell of the square around `point` out to `reach`, and how far its middle lies from it.
  template <class Take>
  void ForCellsWithin(engine::Vec2 point, float reach, const Take& take) const;
  bool IsClear(engine::Vec2 from, engine::Vec2 to) const;

  std::vector<Hole> holes;
  std::vector<engine::Handle<const engine::NavObstacle>> obstacles;
  /// Those of `obstacles` that stood when the sketch was drawn.
  std::vector<bool> standing;
  bool hasFound = false;
  bool isStale = true;
  engine::Rect area;
  int columns = 0;
  int rows = 0;
  /// For each cell: whether it lies well inside something seen, and the length of the way from it to the goal.
  std::vector<bool> open;
  std::vector<float> way;
  std::optional<engine::Vec2> wayTo;
  std::vector<engine::Vec2> roomMiddles;
};

}  // namespace playtest
