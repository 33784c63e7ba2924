#include "host/ui/quad_batches.h"

#include <algorithm>

#include "host/ui/font.h"
#include "host/ui/icon_cache.h"

namespace host {
namespace {

using engine::Vec2;
using engine::Vec4;

// Bounds are the lowest and the highest pixel.
Vec2 Low(Vec4 bounds) { return {bounds.x, bounds.y}; }
Vec2 High(Vec4 bounds) { return {bounds.z, bounds.w}; }
Vec4 Intersection(Vec4 a, Vec4 b) { return {glm::max(Low(a), Low(b)), glm::min(High(a), High(b))}; }
Vec4 Union(Vec4 a, Vec4 b) { return {glm::min(Low(a), Low(b)), glm::max(High(a), High(b))}; }
bool HasArea(Vec4 bounds) { return bounds.x < bounds.z && bounds.y < bounds.w; }

constexpr int kIconUnit = 0;
constexpr int kFontUnit = 1;

Vec4 Bounds(const Quad& quad) {
  const Vec2 middle(quad.place.x, quad.place.y);
  const Vec4 axes = glm::abs(quad.axes);
  const Vec2 reach = Vec2(axes.x, axes.y) * quad.place.z + Vec2(axes.z, axes.w) * quad.place.w;
  return Intersection({middle - reach, middle + reach}, quad.clip);
}

}  // namespace

QuadBatches::QuadBatches(const std::filesystem::path& shaderFolder)
    : boxProgram(shaderFolder / "box"), markProgram(shaderFolder / "mark") {}

void QuadBatches::Clear() {
  footprints.clear();
  for (Layer& layer : layers) {
    layer.boxes.clear();
    layer.marks.clear();
    layer.hasScene = false;
  }
}

void QuadBatches::Add(const BoxQuad& box) {
  if (Layer* layer = LayerFor(Box, Bounds(box.quad))) layer->boxes.push_back(box);
}

void QuadBatches::Add(const IconQuad& icon) {
  if (Layer* layer = LayerFor(Mark, Bounds(icon.quad))) layer->marks.push_back({icon.quad, icon.picture, icon.cut, {}});
}

void QuadBatches::Add(std::span<const GlyphQuad> text) {
  if (text.empty()) return;
  Vec4 bounds = Bounds(text.front().quad);
  for (const GlyphQuad& glyph : text) bounds = Union(bounds, Bounds(glyph.quad));
  if (Layer* layer = LayerFor(Mark, bounds)) {
    for (const GlyphQuad& glyph : text) layer->marks.push_back({glyph.quad, glyph.picture, glyph.edge, {1, 0, 0, 0}});
  }
}

bool QuadBatches::AddScene(Vec4 bounds) {
  const bool isOver = std::any_of(footprints.begin(), footprints.end(),
                                  [&](const Footprint& other) { return HasArea(Intersection(bounds, other.bounds)); });
  if (!isOver) return false;
  LayerFor(Scene, bounds)->hasScene = true;
  return true;
}

QuadBatches::Layer* QuadBatches::LayerFor(Kind kind, Vec4 bounds) {
  if (!HasArea(bounds)) return nullptr;
  int highestBelow = 0;
  for (const Footprint& other : footprints) {
    if (other.batch > highestBelow && HasArea(Intersection(bounds, other.bounds))) highestBelow = other.batch;
  }
  const int layer = highestBelow / KindCount + (kind < highestBelow % KindCount ? 1 : 0);
  footprints.push_back({bounds, layer * KindCount + kind});
  if (layer >= std::ssize(layers)) layers.resize(layer + 1);
  return &layers[layer];
}

void QuadBatches::Draw(Vec2 screenSize, const IconCache& icons, const Font& font, gl::DrawCount& count,
                       const std::function<void()>& drawScene) {
  const auto draw = [&](const gl::Program& program, const auto& quads) {
    if (quads.empty()) return;
    program.Use();
    program.Set("screenSize", screenSize);
    buffer.Draw(std::span(quads), count);
  };
  icons.Bind(kIconUnit);
  font.Bind(kFontUnit);
  markProgram.Use();
  markProgram.Set("iconAtlas", kIconUnit);
  markProgram.Set("fontAtlas", kFontUnit);

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const Layer& layer : layers) {
    draw(boxProgram, layer.boxes);
    draw(markProgram, layer.marks);
    if (layer.hasScene && drawScene) drawScene();
  }
}

}  // namespace host
