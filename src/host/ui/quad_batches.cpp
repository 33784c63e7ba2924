/*
 * Sorts a frame's quads into layers so that those which overlap keep the order they were added in,
 * while the rest share draw calls. Each quad added takes its pixel bounds to `LayerFor`, which
 * compares them with the footprints of what came before and picks the layer whose list takes it.
 * `Draw` then walks the layers from the bottom up. The footprints and layers gather until `Clear`,
 * so that has to come before the first quad of a new frame.
 */
#include "host/ui/quad_batches.h"

#include <algorithm>

#include "host/ui/font.h"
#include "host/ui/icon_cache.h"
#include "host/ui/kept_graphics.h"
#include "host/ui/quad_list.h"

namespace host {
namespace {

using engine::Vec2;
using engine::Vec4;

// Bounds are the lowest and the highest pixel.
Vec2 Low(Vec4 bounds) { return {bounds.x, bounds.y}; }
Vec2 High(Vec4 bounds) { return {bounds.z, bounds.w}; }
Vec4 Intersection(Vec4 a, Vec4 b) { return {glm::max(Low(a), Low(b)), glm::min(High(a), High(b))}; }
Vec4 Union(Vec4 a, Vec4 b) { return {glm::min(Low(a), Low(b)), glm::max(High(a), High(b))}; }
// Strict, so quads that only touch are not over each other: 0 to 10 and 10 to 20 meet in 10 to 10,
// which has no area.
bool HasArea(Vec4 bounds) { return bounds.x < bounds.z && bounds.y < bounds.w; }

constexpr int kIconUnit = 0;
constexpr int kFontUnit = 1;
constexpr int kKeptUnit = 2;

}  // namespace

QuadBatches::QuadBatches(const std::filesystem::path& shaderFolder)
    : boxProgram(shaderFolder / "box"), markProgram(shaderFolder / "mark"), keptProgram(shaderFolder / "kept") {}

// The layers are emptied but stay in place, so their memory serves the next frame; an empty one
// costs no draw call.
void QuadBatches::Clear() {
  footprints.clear();
  for (Layer& layer : layers) {
    layer.boxes.clear();
    layer.marks.clear();
    layer.kept.clear();
    layer.hasScene = false;
  }
}

void QuadBatches::Add(const QuadList& quads) {
  for (const QuadList::Run& run : quads.Runs()) {
    if (run.isBox) {
      const BoxQuad& box = quads.Boxes()[run.begin];
      if (Layer* layer = LayerFor(Box, PixelBounds(box.quad))) layer->boxes.push_back(box);
      continue;
    }
    // A run moves as one under the union of its bounds, so a text is never split between layers.
    // `front` needs a run that isn't empty, which `QuadList` sees to by adding none for an empty
    // text.
    const std::span<const MarkQuad> marks = quads.Marks().subspan(run.begin, run.end - run.begin);
    Vec4 bounds = PixelBounds(marks.front().quad);
    for (const MarkQuad& mark : marks) bounds = Union(bounds, PixelBounds(mark.quad));
    if (Layer* layer = LayerFor(Mark, bounds)) layer->marks.insert(layer->marks.end(), marks.begin(), marks.end());
  }
}

void QuadBatches::Add(const KeptQuad& kept) {
  if (Layer* layer = LayerFor(Kept, kept.pixels)) layer->kept.push_back(kept);
}

bool QuadBatches::AddScene(Vec4 bounds) {
  const bool isOver = std::any_of(footprints.begin(), footprints.end(),
                                  [&](const Footprint& other) { return HasArea(Intersection(bounds, other.bounds)); });
  if (!isOver) return false;
  // Not null here: bounds that share an area with a footprint have an area themselves.
  LayerFor(Scene, bounds)->hasScene = true;
  return true;
}

QuadBatches::Layer* QuadBatches::LayerFor(Kind kind, Vec4 bounds) {
  if (!HasArea(bounds)) return nullptr;
  int highestBelow = 0;
  for (const Footprint& other : footprints) {
    if (other.batch > highestBelow && HasArea(Intersection(bounds, other.bounds))) highestBelow = other.batch;
  }
  // The same layer serves if this kind is drawn there after the highest batch below, or is the
  // same kind, where the list keeps the order. A box (1) over a mark in layer 0 (batch 2) goes to
  // layer 1 as batch 5; a mark over a box (batch 1) stays in layer 0 as batch 2.
  const int layer = highestBelow / KindCount + (kind < highestBelow % KindCount ? 1 : 0);
  footprints.push_back({bounds, layer * KindCount + kind});
  if (layer >= std::ssize(layers)) layers.resize(layer + 1);
  // Holds only until the next call, which may resize `layers`.
  return &layers[layer];
}

void QuadBatches::UsePrograms(Vec2 screenSize, const IconCache& icons, const Font& font) {
  icons.Bind(kIconUnit);
  font.Bind(kFontUnit);
  markProgram.Use();
  markProgram.Set("iconAtlas", kIconUnit);
  markProgram.Set("fontAtlas", kFontUnit);
  for (const gl::Program* program : {&boxProgram, &markProgram, &keptProgram}) {
    program->Use();
    program->Set("screenSize", screenSize);
  }
  // `keptProgram` comes last in the loop, so it is still the one in use here.
  keptProgram.Set("pictures", kKeptUnit);

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Takes colours as already multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void QuadBatches::Draw(Vec2 screenSize, const IconCache& icons, const Font& font, const KeptGraphics& kept,
                       gl::DrawCount& count, const std::function<void()>& drawScene) {
  const auto draw = [&](const gl::Program& program, const auto& quads) {
    if (quads.empty()) return;
    program.Use();
    buffer.Draw(std::span(quads), count);
  };
  UsePrograms(screenSize, icons, font);
  kept.Bind(kKeptUnit);
  for (const Layer& layer : layers) {
    draw(keptProgram, layer.kept);
    draw(boxProgram, layer.boxes);
    draw(markProgram, layer.marks);
    if (layer.hasScene && drawScene) {
      drawScene();
      // The scene draws with programs and textures of its own.
      UsePrograms(screenSize, icons, font);
      kept.Bind(kKeptUnit);
    }
  }
}

void QuadBatches::DrawFlat(Vec2 screenSize, std::span<const BoxQuad> boxes, std::span<const MarkQuad> marks,
                           const IconCache& icons, const Font& font, gl::DrawCount& count) {
  UsePrograms(screenSize, icons, font);
  if (!boxes.empty()) {
    boxProgram.Use();
    buffer.Draw(boxes, count);
  }
  if (!marks.empty()) {
    markProgram.Use();
    buffer.Draw(marks, count);
  }
}

}  // namespace host
