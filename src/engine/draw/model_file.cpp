/*
 * Reads a model file on top of the files it is based on. Read gathers the chain with the deepest
 * base first and reads them all into one ModelFile. Single values are overwritten by later files,
 * while shapes and parts are added, colours replaced by name and scales multiplied.
 */
#include "engine/draw/model_file.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/core/shared.h"

namespace engine {
namespace {

// Eight bases and the file itself make nine entries; a further base fails. This ends a chain that
// leads back to itself.
constexpr std::size_t kMostBases = 8;
constexpr int kMostDashes = 200;

/// Adds the shapes and parts of `addition` to the part of `whole` that has its name.
void Merge(ModelFile::Part& whole, const ModelFile::Part& addition) {
  // The name must exist in `whole`. It does: the outermost parts are both nameless, and the
  // recursion below runs only for a name already found.
  std::vector<ModelFile::Shape>& shapes = whole.Find(addition.name)->shapes;
  shapes.insert(shapes.end(), addition.shapes.begin(), addition.shapes.end());
  for (const ModelFile::Part& part : addition.parts) {
    // The name is sought in the whole tree, not just among siblings. A part that exists gains the
    // shapes and parts of its namesake but keeps its own place, scale and flags.
    if (whole.Find(part.name) != nullptr) {
      Merge(whole, part);
    } else {
      whole.Find(addition.name)->parts.push_back(part);
    }
  }
}

}  // namespace

void ModelFile::Shape::Describe(Fields& fields) {
  using Kind = Model::Shape::Kind;
  // `kind` starts as Ball, so it cannot tell whether a geometry was given. The count can: none
  // gives 0, and a ball with a limb gives 2, and both fail.
  int kindCount = 0;
  const auto describeKind = [&](std::string_view key, Kind named, auto& geometry) {
    if (!fields.Optional(key, geometry)) return;
    kind = named;
    ++kindCount;
  };
  describeKind("ball", Kind::Ball, size);
  describeKind("ring", Kind::Ring, size);
  describeKind("limb", Kind::Limb, points);
  describeKind("plate", Kind::Plate, points);
  if (kindCount != 1) fields.Fail("a shape is exactly one of ball, limb, plate and ring");
  if (kind == Kind::Limb && points.size() < 2) fields.Fail("a limb needs two points or more");
  if (kind == Kind::Plate && points.size() < 3) fields.Fail("a plate needs three points or more");

  // These keys are read only for the kinds they apply to. A plate may leave out its radius; a limb
  // or a ring may not.
  if (kind == Kind::Ball) fields.Optional("cut", cut);
  if (kind == Kind::Ring) fields.Optional("dashes", dashes);
  if (kind == Kind::Limb) fields.Optional("curve", curve);
  if (kind == Kind::Plate) fields.Optional("radius", radius);
  if (kind == Kind::Limb || kind == Kind::Ring) fields.Required("radius", radius);
  if (dashes < 0 || dashes > kMostDashes) fields.Fail("'dashes' is out of range");

  fields.Required("color", color);
  fields.Optional("at", at);
  fields.Optional("rotation", rotation);
  fields.Optional("mirror", mirror);
  fields.Optional("behind", behind);
  fields.Optional("outline", finish.outline);
  fields.Optional("shade", finish.shade);
  fields.Optional("gloss", finish.gloss);
  fields.Optional("soft", finish.soft);
}

void ModelFile::Part::Describe(Fields& fields) {
  fields.Required("name", name);
  fields.Optional("at", at);
  fields.Optional("rotation", rotation);
  fields.Optional("scale", scale);
  fields.Optional("mirror", mirror);
  fields.Optional("hidden", hidden);
  fields.Optional("upright", upright);
  fields.Optional("shapes", shapes);
  fields.Optional("parts", parts);
}

// Searches depth first, starting with the part itself, so the first of several namesakes wins. The
// pointer holds until a list of parts on the way to it changes.
ModelFile::Part* ModelFile::Part::Find(const std::string& partName) {
  if (name == partName) return this;
  for (Part& part : parts) {
    if (Part* found = part.Find(partName)) return found;
  }
  return nullptr;
}

ModelFile ModelFile::Read(const Node& node) {
  std::vector<Node> files{node};
  for (Node base = node["base"]; !base.IsNull(); base = files.front()["base"]) {
    if (files.size() > kMostBases) base.Fail("these models are based on each other");
    // Going in at the front keeps the deepest base first, which is also where the loop looks for
    // the next one.
    files.insert(files.begin(),
                 Shared<Content>().Yaml(std::string(Model::kFolder) + "/" + base.Text() + ".yaml", base));
  }

  ModelFile model;
  for (const Node& file : files) ReadValue(Source{file}, model);
  return model;
}

void ModelFile::Describe(Fields& fields) {
  std::string baseName;
  fields.Optional("base", baseName);
  fields.Optional("layer", layer);
  fields.Optional("shadow", shadow);
  fields.Optional("upright", whole.upright);

  std::vector<std::pair<std::string, Color>> named;
  fields.Optional("colors", named);
  for (const auto& [name, color] : named) {
    // Replacing moves a colour to the end: with "skin" and "hair" held, a new "skin" leaves
    // "hair", "skin". Slot indices are taken later, from the final order.
    std::erase_if(colors, [&name = name](const Model::Slot& slot) { return slot.name == name; });
    colors.push_back({name, color});
  }

  Part addition;
  fields.Optional("scale", addition.scale);
  fields.Optional("shapes", addition.shapes);
  fields.Optional("parts", addition.parts);
  Merge(whole, addition);
  // Scales add up along the chain: a base with 2 and a file with 0.5 give 1. It covers the shapes
  // of the bases too.
  whole.scale *= addition.scale;
}

}  // namespace engine
