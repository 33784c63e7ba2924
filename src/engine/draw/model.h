#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/name_id.h"
#include "engine/core/math.h"

namespace engine {

struct Source;

/// One file of `content/models/`, ready to draw: its base merged in and its mirrors spelt out. It is shared by every
/// view that names it. docs/models.md gives the format.
struct Model {
  static constexpr std::string_view kFolder = "models";

  enum class Layer { Floor, Prop, Body };
  friend constexpr std::string_view NamesOf(Layer) { return "floor prop body"; }

  struct Slot {
    std::string name;  ///< Empty for a colour that a shape gives itself.
    Color color;
  };

  /// A part's space is its parent's, times `place`, the animated position, `rest`, and the animated rotation and scale.
  struct Part {
    PartId id{};
    std::size_t parent = 0;
    Mat4 place{1};
    Mat4 rest{1};
    bool hidden = false;
    bool upright = false;
  };

  struct Finish {
    float outline = 1;
    float shade = 1;
    float gloss = 0.5F;
    float soft = 0;
  };

  struct Shape {
    enum class Kind { Ball, Limb, Plate, Ring };

    Kind kind = Kind::Ball;
    std::size_t part = 0;
    std::size_t slot = 0;
    /// In the part's space. It makes a ball or a ring of the unit ball; of the others only its origin, their centre,
    /// counts.
    Mat4 placement{1};
    std::vector<Vec3> points;  ///< Of a limb or a plate, in the part's space.
    Vec2 radius{0};            ///< At the first point and at the last.
    float cut = 0;
    int dashes = 0;
    float behind = 0;
    Finish finish;
  };

  std::optional<std::size_t> FindSlot(std::string_view name) const;

  std::vector<Slot> slots;
  std::vector<Part> parts;  ///< The first is the whole model, and a parent comes before its parts.
  std::vector<Shape> shapes;
  Layer layer = Layer::Body;
  Vec3 shadow{0};
  float reach = 0;  ///< No shape at rest is farther than this from the origin.
};

void ReadValue(const Source& source, Model& model);

}  // namespace engine
