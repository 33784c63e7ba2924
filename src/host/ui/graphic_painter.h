/*
 * Declares the painter that turns one graphic at a time into quads for the list given with it, and
 * keeps its layout and glyph buffer from call to call.
 */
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
class QuadList;

/// Turns images and labels into quads.
class GraphicPainter {
 public:
  // The icon cache is held by reference and must outlive the painter.
  GraphicPainter(IconCache& icons, Font& font) : icons(icons), layout(font) {}

  /// Adds the graphic's quads to `quads`.
  void Paint(const engine::Graphic& graphic, const engine::UiPlacement& placement, QuadList& quads);

 private:
  class Brush;

  void PaintImage(const engine::Image& image, const Brush& brush, engine::Rect rect);
  void PaintBox(const engine::Image& image, const Brush& brush, engine::Rect rect);
  // `filled` is the image whose fill cuts the icon; null, as for a label's icons, shows it whole.
  void PaintIcon(const engine::Icon& icon, const Brush& brush, engine::Rect room, engine::Color color,
                 const engine::Image* filled = nullptr);
  void PaintLabel(const engine::Label& label, const Brush& brush, engine::Rect rect);
  void AddLetters(const Brush& brush, engine::Color color, float outline, float drop);

  QuadList* quads = nullptr;  ///< What `Paint` adds to.
  IconCache& icons;
  TextLayout layout;
  // Emptied and refilled for each label that is laid out, which reuses its memory.
  std::vector<GlyphQuad> glyphs;
};

}  // namespace host
