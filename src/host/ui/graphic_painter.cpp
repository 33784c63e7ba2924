/*
 * Turns an image or a label into box, icon and glyph quads. `Paint` notes the target list and
 * builds a `Brush` with what the graphic's quads share, then passes both on to `PaintImage` or
 * `PaintLabel`. Sizes here are in the units of the placement's rectangle, and the brush's
 * transform takes them to pixels. What lies behind is added first: a box's shadow, its face, then
 * the icon; for a label the icons, the letters' shadow, their outlines, then the letters.
 */
#include "host/ui/graphic_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas_walk.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "host/ui/icon_cache.h"
#include "host/ui/quad_list.h"

namespace host {
namespace {

using engine::Color;
using engine::Image;
using engine::Rect;
using engine::Vec2;
using engine::Vec4;

// In ems.
constexpr float kExtraWeight = 0.009F;  // The typeface's bold is still slender for a game.
constexpr float kWidestOutline = 0.2F;
constexpr float kLabelIconSize = 1.3F;
constexpr float kLabelIconGap = 0.25F;

// A straight cut in the layout that `FillCut` returns, with no direction and a huge offset, for
// what is shown whole.
const Vec4 kNoCut{0, 0, 1e6F, 0};

Rect Centered(Vec2 middle, Vec2 size) { return Rect::Around(middle, size / 2.0F); }

/// Points to the edge that a straight fill starts from; zero for a radial one.
Vec2 FillSide(const Image& image) {
  switch (image.Look().fillFrom) {
    case Image::FillFrom::Left:
      return {-1, 0};
    case Image::FillFrom::Right:
      return {1, 0};
    case Image::FillFrom::Bottom:
      return {0, -1};
    case Image::FillFrom::Top:
      return {0, 1};
    case Image::FillFrom::Radial:
      break;
  }
  return {0, 0};
}

/// What Cut() of fragment.glsl needs in order to show the image's filled share of something of `size`.
Vec4 FillCut(const Image& image, Vec2 size) {
  const float fill = image.Fill();
  if (fill >= 1) return kNoCut;
  if (image.Look().fillFrom == Image::FillFrom::Radial) {
    const float angle = 2 * engine::kPi * fill;
    // A last component other than 0 marks a radial cut, and its sign tells whether the fill is
    // more than half a turn. A quarter gives the direction (0, 1) with -1, three quarters (0, -1)
    // with 1.
    return {-std::cos(angle), std::sin(angle), 0, fill > 0.5F ? 1 : -1};
  }
  const Vec2 side = FillSide(image);
  // The offset counts from the middle: a quarter of something 100 wide gives (0.25 - 0.5) * 100 =
  // -25, and a half gives 0.
  return {side, (fill - 0.5F) * glm::dot(glm::abs(side), size), 0};
}

}  // namespace

/// What all quads of one graphic share: its placement, its fade and its material.
class GraphicPainter::Brush {
 public:
  // Only the alpha of the graphic's colour enters the tint, so it fades shadow, border and icons
  // as well. The colour itself comes in through `OwnColor`.
  Brush(const engine::Graphic& graphic, const engine::UiPlacement& placement)
      : toPicture(placement.toPicture),
        clip(placement.clip.Min(), placement.clip.Max()),
        tint(placement.tint * Vec4(1, 1, 1, graphic.Color().a)),
        tone(1, 0, placement.saturation, 1) {
    const engine::Material& material = graphic.Material();
    if (material.Shader() != engine::Material::kHsvShader) return;
    // The tone holds the hue's cosine and sine, the saturation and the value; other shaders keep a
    // hue of 0 and a value of 1. `_Hue` is in degrees. `_Sat` is an offset from 1, so -0.25 leaves
    // three quarters of the placement's saturation, and -1 or less leaves none.
    const float hue = material.GetFloat("_Hue") * engine::kPi / 180;
    tone = {std::cos(hue), std::sin(hue), tone.z * std::max(1 + material.GetFloat("_Sat"), 0.0F),
            material.GetFloat("_Val")};
    tint *= material.GetColor("_Color").ToVec4();
  }

  bool IsVisible() const { return tint.a > 0; }
  // Takes the more enlarged axis, so that an icon stretched one way is rasterised finely enough
  // for it.
  float PixelsPerUnit() const { return std::max(glm::length(toPicture.x), glm::length(toPicture.y)); }
  Vec4 Tinted(Color color) const { return glm::clamp(color.ToVec4() * tint, 0.0F, 1.0F); }

  Quad Over(Rect rect, Color color) const {
    return {{toPicture.x, toPicture.y}, {toPicture * rect.Center(), rect.Size() / 2.0F}, clip, Tinted(color), tone};
  }

  /// The graphic's own colour, without the alpha that the brush already applies.
  static Color OwnColor(const engine::Graphic& graphic, float alpha = 1) {
    Color color = graphic.Color();
    color.a = alpha;
    return color;
  }

 private:
  engine::Affine toPicture;
  Vec4 clip;
  Vec4 tint;
  Vec4 tone;
};

void GraphicPainter::Paint(const engine::Graphic& graphic, const engine::UiPlacement& placement, QuadList& to) {
  quads = &to;
  const Brush brush(graphic, placement);
  if (!brush.IsVisible() || placement.rect.width <= 0 || placement.rect.height <= 0) return;
  if (const auto* image = dynamic_cast<const Image*>(&graphic)) PaintImage(*image, brush, placement.rect);
  if (const auto* label = dynamic_cast<const engine::Label*>(&graphic)) PaintLabel(*label, brush, placement.rect);
}

void GraphicPainter::PaintImage(const Image& image, const Brush& brush, Rect rect) {
  // `FillCut` is thus reached only with a fill above 0.
  if (image.Fill() <= 0) return;
  if (image.HasBox()) PaintBox(image, brush, rect);
  if (!image.Icon()) return;
  // On a box the graphic's colour paints the face, so the icon takes its own from the style.
  const Color color = image.HasBox() ? image.Look().iconColor : Brush::OwnColor(image);
  PaintIcon(image.Icon(), brush, image.Look().padding.Shrink(rect), color, &image);
}

void GraphicPainter::PaintBox(const Image& image, const Brush& brush, Rect rect) {
  const Image::Style& style = image.Look();
  const Vec2 half = rect.Size() / 2.0F;
  const float radius = std::clamp(style.radius, 0.0F, std::min(half.x, half.y));
  // A straight fill slides the whole box towards its starting side: a quarter from the left of a
  // box 100 wide gives (-75, 0). A radial fill has no side, so it slides by nothing and is cut
  // instead.
  const Vec2 slide = FillSide(image) * rect.Size() * (1 - image.Fill());
  const Vec4 cut = style.fillFrom == Image::FillFrom::Radial ? FillCut(image, rect.Size()) : kNoCut;
  // The quad leaves room for the soft edge.
  const auto roomFor = [&](float blur, float drop) {
    // Half the blur and one pixel are added on each side. At 2 pixels per unit, a blur of 6 widens
    // the quad by 6 + 1 = 7 units.
    return Centered(rect.Center() - Vec2(0, drop), rect.Size() + blur + 2 / brush.PixelsPerUnit());
  };

  if (style.shadow != 0) {
    quads->Add(BoxQuad{.quad = brush.Over(roomFor(style.shadowBlur, style.shadow), style.shadowColor),
                       .shape = {half, radius, 0},
                       .finish = {0, 0, style.shadowBlur, 0},
                       .slide = {slide, 0, 0},
                       .cut = cut});
  }
  quads->Add(BoxQuad{.quad = brush.Over(roomFor(style.blur, 0), Brush::OwnColor(image, style.faceAlpha)),
                     .borderColor = brush.Tinted(style.borderColor),
                     .shape = {half, radius, style.border},
                     .finish = {style.lip, style.shade, style.blur, 0},
                     .slide = {slide, 0, 0},
                     .cut = cut});
}

void GraphicPainter::PaintIcon(const engine::Icon& icon, const Brush& brush, Rect room, Color color,
                               const Image* filled) {
  const float aspect = icons.Aspect(icon.name);
  // The largest size of the icon's aspect that fits: an aspect of 2 in a room of 100 by 80 gives
  // 100 by 50.
  const Vec2 size = Vec2(aspect, 1) * std::min(room.width / aspect, room.height);
  if (size.y <= 0) return;
  // An icon that cannot be read or finds no room in the atlas adds no quad.
  if (const auto picture = icons.Find(icon.name, std::max(size.x, size.y) * brush.PixelsPerUnit())) {
    quads->Add(
        IconQuad{brush.Over(Centered(room.Center(), size), color), *picture, filled ? FillCut(*filled, size) : kNoCut});
  }
}

void GraphicPainter::PaintLabel(const engine::Label& label, const Brush& brush, Rect rect) {
  const engine::Label::Style& style = label.Look();
  if (style.size <= 0 || (label.Text().empty() && style.icons.empty())) return;
  // This count hides the member `icons` within this method; `PaintIcon` still uses the cache.
  const auto icons = static_cast<float>(style.icons.size());
  // The lead is the width in ems that the icons take before the text. Two icons with text need 2 *
  // 1.3 + 2 * 0.25 = 3.1; without text the last gap goes, which leaves 2.85.
  const float lead =
      icons > 0 ? icons * kLabelIconSize + (icons - 1 + (label.Text().empty() ? 0 : 1)) * kLabelIconGap : 0;
  layout.Arrange(label.Text(), style.padding.Shrink(rect), {style.size, style.align.point, style.wrap, lead});
  const float size = layout.Size();

  const Vec2 iconSize(kLabelIconSize * size);
  float x = layout.Lead().x;
  for (const engine::Icon& icon : style.icons) {
    PaintIcon(icon, brush, Centered({x + iconSize.x / 2, layout.Lead().Center().y}, iconSize), {});
    x += iconSize.x + kLabelIconGap * size;
  }

  // All outlines go down before any letter, so that none cuts into its neighbour.
  const float shrink = size / style.size;
  // Outline and shadow scale with the size that the layout settled on. The cap of 0.2 em and the
  // extra weight stay below the 0.25 em that a letter's field reaches.
  const float outline = std::min(style.outline * shrink, kWidestOutline * size);
  glyphs.clear();
  if (style.shadow != 0) AddLetters(brush, style.outlineColor, outline, style.shadow * shrink);
  if (outline > 0) AddLetters(brush, style.outlineColor, outline, 0);
  AddLetters(brush, Brush::OwnColor(label), 0, 0);
  quads->Add(glyphs);
}

void GraphicPainter::AddLetters(const Brush& brush, Color color, float outline, float drop) {
  const float range = 2 * Font::kReach * layout.Size();
  // The field value at which a letter ends; `range` is the length that values from 0 to 1 span. At
  // size 40 the range is 20: a plain letter ends at 0.5 - 0.36 / 20 = 0.482, and one with an
  // outline of 4 at 0.282.
  const float edge = 0.5F - (outline + kExtraWeight * layout.Size()) / range;
  for (const TextLayout::Letter& letter : layout.Letters()) {
    Rect box = letter.box;
    box.y -= drop;
    glyphs.push_back({brush.Over(box, color), letter.picture, {edge, range, 0, 0}});
  }
}

}  // namespace host
