#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/node.h"
#include "engine/draw/model.h"

namespace engine {

class Fields;

/// A model as it is authored: a tree of parts. `Model` is made from it.
struct ModelFile {
  enum class Axis { X, Y, Z };
  friend constexpr std::string_view NamesOf(Axis) { return "x y z"; }

  struct Shape {
    void Describe(Fields& fields);

    Model::Shape::Kind kind = Model::Shape::Kind::Ball;
    Vec3 size{0};
    std::vector<Vec3> points;
    Vec2 radius{0};
    bool curve = false;
    float cut = 0;
    int dashes = 0;
    float behind = 0;
    Node color;
    Vec3 at{0};
    Vec3 rotation{0};
    std::optional<Axis> mirror;
    Model::Finish finish;
  };

  struct Part {
    void Describe(Fields& fields);
    Part* Find(const std::string& partName);

    std::string name;
    Vec3 at{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    std::optional<Axis> mirror;
    bool hidden = false;
    bool upright = false;
    std::vector<Shape> shapes;
    std::vector<Part> parts;
  };

  /// Reads the file at `node` over the models that it is based on.
  static ModelFile Read(const Node& node);

  /// Adds to what has been read so far.
  void Describe(Fields& fields);

  std::vector<Model::Slot> colors;
  Model::Layer layer = Model::Layer::Body;
  Vec3 shadow{0};
  Part whole;
};

}  // namespace engine
