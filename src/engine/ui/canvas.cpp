/*
 * Orders and sizes canvases. Those switched on are in a roster, which `ListInOrder` filters by
 * space and sorts. A root canvas on the screen takes its position and scale from `ScreenFit` and
 * refreshes when the screen is resized, while the other kinds keep to their own rectangle.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/device.h"
#include "engine/core/roster.h"
#include "engine/core/shared.h"

namespace engine {

void Canvas::ListInOrder(Space space, std::vector<const Canvas*>& canvases) {
  canvases.clear();
  for (const Canvas* canvas : Roster<Canvas>::Members()) {
    if (canvas->space != space) continue;
    const auto isBehind = [](const Canvas* a, const Canvas* b) { return a->order < b->order; };
    // The upper bound lies behind canvases of equal `order`, so ties keep the order of the roster.
    canvases.insert(std::upper_bound(canvases.begin(), canvases.end(), canvas, isBehind), canvas);
  }
}

void Canvas::Describe(Fields& fields) {
  fields.Optional("space", space);
  fields.Optional("order", order);
  fields.Optional("reference", reference);
  fields.Optional("overSoil", overSoil);
  fields.Optional("sign", sign);
  // `ScreenFit` divides by both sides.
  if (reference.x <= 0 || reference.y <= 0) fields.Fail("'reference' must have a size");
  DescribeRect(fields, space == Space::Screen);
}

void Canvas::Import() {
  if (space == Space::Screen) Shared<Screen>().OnResized.Add(this, [this] { Refresh(); });
  Refresh();
}

void Canvas::SwitchedOn() { Roster<Canvas>::Join(this); }

void Canvas::SwitchedOff() { Roster<Canvas>::Leave(this); }

Affine Canvas::ScreenFit() const {
  const Vec2 screen = Shared<Screen>().Size();
  // The smaller ratio lets the whole reference fit. For 540 by 960 on a screen of 1080 by 2400,
  // the ratios are 2 and 2.5, so the scale is 2.
  return Affine::Scaling(std::min(screen.x / reference.x, screen.y / reference.y), screen * Pivot());
}

Vec2 Canvas::Place() {
  if (space == Space::World) return SizeDelta();
  if (!IsRoot()) return UiRect::Place();

  const Affine fit = ScreenFit();
  const float scale = fit.x.x;
  Object().SetPosition({fit.origin, 0});
  Object().SetLocalScale(Vec3(scale));
  // In canvas units, so the spare room goes to the canvas: 1080 by 2400 at scale 2 gives 540 by
  // 1200.
  return Shared<Screen>().Size() / scale;
}

}  // namespace engine
