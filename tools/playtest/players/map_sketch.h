#pragma once

#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Hollow;
class ModelView;
}  // namespace engine

namespace playtest {

/// The nest as a person pictures it from what the screen has shown: the parts of rooms and tunnels that were drawn
/// uncovered in the camera's view, and never the walkable mesh inside them. It plans a walk as one reads a map, along
/// the middle of what was drawn, and turns only where the drawing opens. It goes round what stands drawn in the way
/// there, such as a mushroom or a plug, as far as it is drawn, and as it last saw it.
class MapSketch {
 public:
  /// Takes in what is drawn uncovered inside `view`, a rectangle of the x-z plane.
  void Look(engine::Rect view);

  /// Where to head from `from` on the way to `to`: the farthest point of the way along the sketch that lies straight
  /// ahead. `to` itself when the sketch holds no way there.
  engine::Vec2 Aim(engine::Vec2 from, engine::Vec2 to);

  /// A point well inside a room it has seen, picked by `share` from 0 to 1; none before it has seen any.
  std::optional<engine::Vec2> Room(float share) const;
  /// A point well inside each room it has seen.
  const std::vector<engine::Vec2>& Rooms() const { return roomMiddles; }

 private:
  using Cell = int;
  struct Hole {
    engine::Handle<const engine::Hollow> hollow;
    /// The cells well inside its wall, with how far inside each lies, and how many of them are yet to be seen.
    std::vector<std::pair<Cell, float>> inside;
    std::size_t unseen = 0;
  };
  /// Something drawn standing in the nest, and whether it stood when it was last in view.
  struct Prop {
    engine::Handle<const engine::ModelView> view;
    bool stands = false;
  };

  void Find();
  void Draw();
  /// Closes the cells that `view` is drawn over.
  void Close(const engine::ModelView& view);
  /// Closes every patch of open cells too small to walk.
  void CloseSlivers();
  /// Works out the way to `to` from every open cell; when `isNearEnough`, to the floor within reach of it.
  void Spread(engine::Vec2 to, bool isNearEnough = false);
  std::optional<Cell> CellAt(engine::Vec2 point) const;
  std::optional<Cell> OpenCellNear(engine::Vec2 point, float reach) const;
  engine::Vec2 Middle(Cell cell) const;
  /// Calls `take` with each cell of the square around `point` out to `reach`, and how far its middle lies from it.
  template <class Take>
  void ForCellsWithin(engine::Vec2 point, float reach, const Take& take) const;
  /// Calls `take` with each open cell beside `cell` that `reached` does not hold yet, and marks it there.
  template <class Take>
  void ForNewOpenSides(Cell cell, std::vector<bool>& reached, const Take& take) const;
  bool IsClear(engine::Vec2 from, engine::Vec2 to) const;
  /// The point of the sketch that lies nearest `to` among those that can be walked to from `from`.
  std::optional<engine::Vec2> NearestReachable(engine::Vec2 from, engine::Vec2 to) const;

  std::vector<Hole> holes;
  std::vector<Prop> props;
  bool hasFound = false;
  bool isStale = true;
  engine::Rect area;
  int columns = 0;
  int rows = 0;
  /// For each cell: whether it was seen well inside a room or tunnel, whether it is open in the sketch, and the length
  /// of the way from it to the goal.
  std::vector<bool> seen;
  std::vector<bool> open;
  std::vector<float> way;
  /// Where the way leads, and the goal it was worked out for: the same unless the sketch holds no way there yet.
  std::optional<engine::Vec2> wayTo;
  std::optional<engine::Vec2> wayFor;
  std::vector<engine::Vec2> roomMiddles;
};

}  // namespace playtest
