#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "host/gl/texture.h"

namespace engine {
class Ground;
}  // namespace engine

namespace host {

/// The nest as a texture of signed distances, from which soil.frag carves it: to the open hollows in red, and to all
/// of them in green. The walls are those of engine::nest_wall, which the navigation mesh is baked from too.
///
/// Each hollow is measured once. When one opens, only the texels around it are put together again.
class NestMap {
 public:
  /// The distances that the texel values 0 and 1 stand for.
  static inline const engine::Vec2 kRange{-0.45F, 0.3F};

  explicit NestMap(const engine::Ground& ground);

  /// Catches up with the hollows that have opened since the last call. True if the texture changed.
  bool Refresh(const engine::Ground& ground);

  /// Whether a disc lies wholly in the soil, clear of every hollow whether open or covered.
  bool IsSolid(engine::Vec2 center, float radius) const;

  /// How far a point lies outside the nearest hollow, open or covered; negative inside, and no farther than `kRange`.
  float Gap(engine::Vec2 point) const;

  const gl::Texture& Texture() const { return texture; }
  /// The piece of the picture plane that the texture covers. Beyond it is solid soil.
  engine::Rect Area() const;

 private:
  using Cell = glm::ivec2;

  /// The texels from `min` up to, but not including, `end`.
  struct Region {
    Cell min;
    Cell end;

    Cell Size() const { return end - min; }
    int IndexOf(Cell cell) const { return (cell.y - min.y) * Size().x + cell.x - min.x; }
    Region Within(const Region& other) const { return {glm::max(min, other.min), glm::min(end, other.end)}; }

    template <class Visitor>
    void ForEach(Visitor visit) const {
      for (int y = min.y; y < end.y; ++y) {
        for (int x = min.x; x < end.x; ++x) visit(Cell(x, y));
      }
    }
  };

  struct Patch {
    Region region;
    std::vector<float> distances;
    float openness = 0;
    engine::Vec2 breach;  ///< The point from which it opens.
    float reach = 0;      ///< How far the opening has spread from there when it is done.
  };

  struct Texel {
    std::uint8_t open = UINT8_MAX;
    std::uint8_t any = UINT8_MAX;
    std::uint16_t unused = 0;
  };

  static std::vector<Patch> Measure(const engine::Ground& ground);
  static Region Enclose(const std::vector<Patch>& patches);
  /// Hollows that start to open together do so as one, from where they meet the open nest.
  void Breach(const std::vector<Patch*>& starting) const;
  void Compose(const Region& region);

  std::vector<Patch> patches;  ///< One for each of the ground's cavities.
  Region whole;
  std::vector<Texel> texels;
  gl::Texture texture;
};

}  // namespace host
