/*
 * Turns an authored tree of parts into flat lists that refer to each other by index. ReadValue
 * fills the named colours first, since shapes look theirs up by name, then walks the tree, writing
 * each mirrored shape or part twice. The reach is measured last, from the finished lists.
 */
#include "engine/draw/model.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/draw/model_file.h"

namespace engine {
namespace {

/// The straight pieces that stand for each bend of a curved limb.
constexpr int kPiecesPerBend = 5;

// Flips one coordinate. Multiplied from the left it mirrors position and orientation together:
// across X, a shape at (1, 2, 0) goes to (-1, 2, 0).
Mat4 Reflection(ModelFile::Axis axis) {
  Mat4 matrix(1);
  const auto index = static_cast<int>(axis);
  matrix[index][index] = -1;
  return matrix;
}

/// A smooth line from the first point to the last, which those in between pull toward themselves.
std::vector<Vec3> Curved(const std::vector<Vec3>& points) {
  if (points.size() < 3) return points;
  std::vector<Vec3> curve{points.front()};
  for (std::size_t bend = 1; bend + 1 < points.size(); ++bend) {
    const Vec3 from = curve.back();
    const Vec3 pull = points[bend];
    // Bends meet halfway between their pulling points, where both curves run in the same
    // direction, so the joint shows no corner. Four points make two bends and 1 + 2 * 5 = 11
    // points.
    const Vec3 to = bend + 2 == points.size() ? points.back() : (pull + points[bend + 1]) / 2.0F;
    for (int piece = 1; piece <= kPiecesPerBend; ++piece) {
      const float t = static_cast<float>(piece) / kPiecesPerBend;
      curve.push_back(glm::mix(glm::mix(from, pull, t), glm::mix(pull, to, t), t));
    }
  }
  return curve;
}

// A colour written as "#..." gets a nameless slot of its own, appended after the named ones.
// Indices handed out earlier stay valid, because slots are only ever added here.
std::size_t SlotOf(Model& model, const Node& color) {
  if (color.Text().starts_with('#')) {
    ReadValue(Source{color}, model.slots.emplace_back().color);
    return model.slots.size() - 1;
  }
  const std::optional<std::size_t> slot = model.FindSlot(color.Text());
  if (!slot) color.Fail("the model has no colour '" + color.Text() + "'");
  return *slot;
}

void AddShape(Model& model, const ModelFile::Shape& authored, std::size_t part, const Mat4& reflection) {
  Model::Shape shape{.kind = authored.kind,
                     .part = part,
                     .slot = SlotOf(model, authored.color),
                     .radius = authored.radius,
                     .cut = authored.cut,
                     .dashes = authored.dashes,
                     .behind = authored.behind,
                     .finish = authored.finish};
  const Quat rotation = FromEuler(authored.rotation);
  if (authored.points.empty()) {
    // The size is a full width while the unit ball has radius 1, hence the half: a size of 0.6
    // scales the ball by 0.3.
    shape.placement = reflection * Compose(authored.at, rotation, authored.size / 2.0F);
  } else {
    const Mat4 matrix = reflection * Compose(authored.at, rotation, Vec3(1));
    Vec3 sum{0};
    for (const Vec3& point : authored.points) {
      shape.points.emplace_back(matrix * Vec4(point, 1));
      sum += shape.points.back();
    }
    // The centre is the mean of the authored points, taken before the curve replaces them, so the
    // extra points of a curve do not shift it.
    shape.placement[3] = Vec4(sum / static_cast<float>(authored.points.size()), 1);
    if (authored.curve) shape.points = Curved(shape.points);
  }
  model.shapes.push_back(std::move(shape));
}

/// `side` is "R" or "L" within a mirrored part.
void AddPart(Model& model, const ModelFile::Part& authored, std::size_t parent, const Mat4& reflection,
             const std::string& side) {
  // Children refer to this part by index, because the list grows during the recursion and a
  // reference into it could dangle. The root gets index 0 and names itself as parent.
  const std::size_t index = model.parts.size();
  model.parts.push_back({.id = HashName(authored.name + side),
                         .parent = parent,
                         .place = reflection * Compose(authored.at, kNoRotation, Vec3(1)),
                         .rest = Compose({}, FromEuler(authored.rotation), authored.scale),
                         .hidden = authored.hidden,
                         .upright = authored.upright});

  for (const ModelFile::Shape& shape : authored.shapes) {
    AddShape(model, shape, index, Mat4(1));
    if (shape.mirror) AddShape(model, shape, index, Reflection(*shape.mirror));
  }
  for (const ModelFile::Part& part : authored.parts) {
    // The side is handed down to everything below, so a "foot" in a mirrored "leg" becomes "footR"
    // and "footL", and a mirror within a mirror adds a second letter. The reflection goes into
    // `place`, left of the animated position, so movement is mirrored as well.
    AddPart(model, part, index, Mat4(1), part.mirror ? side + "R" : side);
    if (part.mirror) AddPart(model, part, index, Reflection(*part.mirror), side + "L");
  }
}

float ReachOf(const Model& model) {
  std::vector<Mat4> spaces;
  for (const Model::Part& part : model.parts) {
    // Needs a parent to come before its parts, as AddPart writes them. The root has no space to
    // build on and starts from the identity.
    spaces.push_back((spaces.empty() ? Mat4(1) : spaces[part.parent]) * part.place * part.rest);
  }

  const auto longestAxis = [](const Mat4& m) {
    return std::max({glm::length(m[0]), glm::length(m[1]), glm::length(m[2])});
  };
  float reach = 0;
  for (const Model::Shape& shape : model.shapes) {
    const Mat4& space = spaces[shape.part];
    // A radius is widened by the part's longest axis, so uneven scaling counts at its largest.
    // Hidden parts are measured too.
    const float width = std::max(shape.radius.x, shape.radius.y) * longestAxis(space);
    for (const Vec3& point : shape.points) reach = std::max(reach, glm::length(Vec3(space * Vec4(point, 1))) + width);
    if (shape.points.empty()) {
      const Mat4 ball = space * shape.placement;
      reach = std::max(reach, glm::length(Vec3(ball[3])) + longestAxis(ball) + width);
    }
  }
  return reach;
}

}  // namespace

std::optional<std::size_t> Model::FindSlot(std::string_view name) const {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].name == name) return i;
  }
  return std::nullopt;
}

void ReadValue(const Source& source, Model& model) {
  const ModelFile file = ModelFile::Read(source.node);
  // The shadow lies outside the tree of parts, so the scale of the whole has to be applied to it
  // here.
  model = {.slots = file.colors, .layer = file.layer, .shadow = file.shadow * file.whole.scale};
  AddPart(model, file.whole, 0, Mat4(1), "");
  model.reach = ReachOf(model);
}

}  // namespace engine
