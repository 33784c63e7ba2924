#pragma once

#include <vector>

#include "engine/core/math.h"
#include "host/ui/quads.h"
#include "host/ui/text_layout.h"

namespace engine {
class Graphic;
class Image;
class Label;
struct Icon;
struct UiPlacement;
}  // namespace engine

namespace host {

class IconCache;
class QuadBatches;

/// Turns images and labels into quads.
class GraphicPainter {
 public:
  GraphicPainter(QuadBatches& batches, IconCache& icons, Font& font) : batches(batches), icons(icons), layout(font) {}

  void Paint(const engine::Graphic& graphic, const engine::UiPlacement& placement);

 private:
  class Brush;

  void PaintImage(const engine::Image& image, const Brush& brush, engine::Rect rect);
  void PaintBox(const engine::Image& image, const Brush& brush, engine::Rect rect);
  void PaintIcon(const engine::Icon& icon, const Brush& brush, engine::Rect room, engine::Color color,
                 const engine::Image* filled = nullptr);
  void PaintLabel(const engine::Label& label, const Brush& brush, engine::Rect rect);
  void AddLetters(const Brush& brush, engine::Color color, float outline, float drop);

  QuadBatches& batches;
  IconCache& icons;
  TextLayout layout;
  std::vector<GlyphQuad> glyphs;
};

}  // namespace host
