#pragma once

#include <utility>

#include "engine/ui/graphic.h"
#include "engine/ui/icon.h"
#include "engine/ui/insets.h"

namespace engine {

/// A box, an icon, or an icon on a box. With an icon, the box is drawn only when it has a `radius` or a `border`.
/// The colour is the box's, or tints an icon that has no box. Also animates "fill", "borderColor" and "iconColor".
class Image final : public Graphic {
 public:
  /// Where the filled part starts. A radial fill runs clockwise from the top.
  enum class FillFrom { Left, Right, Bottom, Top, Radial };
  friend constexpr std::string_view NamesOf(FillFrom) { return "left right bottom top radial"; }

  struct Style {
    float radius = 0;  ///< At most half the shorter side, so a large one makes a pill or a disc.
    float border = 0;
    engine::Color borderColor = kInk;
    float faceAlpha = 1;  ///< Fades only what is inside the border: 0 leaves a ring.
    float lip = 0;        ///< The height of a darker band along the bottom, which makes a box look thick.
    float shade = 0;      ///< How much darker the bottom is than the top, from 0 to 1.
    float shadow = 0;     ///< How far the shadow drops.
    float shadowBlur = 3;
    engine::Color shadowColor{0.1F, 0.05F, 0.02F, 0.3F};
    float blur = 0;  ///< Softens the box's own edge, for a glow.
    engine::Color iconColor;
    Insets padding;  ///< Around the icon, which keeps its proportions.
    FillFrom fillFrom = FillFrom::Left;
  };

  void Describe(Fields& fields) override;
  Setter PropertySetter(std::string_view property) override;

  /// The share that is drawn, kept within 0 and 1.
  float Fill() const { return fill; }
  void SetFill(float value) { fill = value > 0 ? Clamp01(value) : 0; }

  const engine::Icon& Icon() const { return icon; }
  void SetIcon(engine::Icon value) { icon = std::move(value); }

  const Style& Look() const { return style; }
  bool HasBox() const { return !icon || style.radius > 0 || style.border > 0; }

 private:
  engine::Icon icon;
  Style style;
  float fill = 1;
};

}  // namespace engine
