#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/ui/affine.h"

namespace engine {

class Canvas;
class Component;

/// Where and how an object of a canvas appears, with all that it inherits.
struct UiPlacement {
  Rect rect;
  /// From the plane of `rect` to pixels: where it is touched, and where it is drawn, which a press may shrink.
  Affine toScreen;
  Affine toPicture;
  /// The pixels outside which it is neither seen nor touched.
  Rect clip;
  /// Multiplies every colour. Its alpha is that of the groups above.
  Vec4 tint{1};
  float saturation = 1;
  bool takesTouches = true;
};

using UiVisitor = std::function<void(Component&, const UiPlacement&)>;

/// Visits the switched-on components of a canvas from the back to the front, leaving out what has faded or shrunk to
/// nothing, and the canvases within it. `toScreen` maps the canvas's plane to pixels. Drawing and touching both go by
/// this walk, so they cannot disagree. The visitor must not change the tree.
void WalkCanvas(const Canvas& canvas, const Affine& toScreen, const UiVisitor& visit);

}  // namespace engine
