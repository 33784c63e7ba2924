#include "host/ui/ui_pass.h"

#include <algorithm>
#include <optional>

#include "engine/camera/camera.h"
#include "engine/content/content.h"
#include "engine/core/device.h"
#include "engine/core/roster.h"
#include "engine/draw/foreground.h"
#include "engine/ground/ground.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sign_bounds.h"

namespace host {
namespace {

using engine::Canvas;
using engine::Vec2;

/// How far, in canvas units, the children of a world canvas may reach beyond it and still be seen coming into view.
constexpr float kOverhang = 150;
/// The screen's canvas units, which give the lengths below.
constexpr Vec2 kReference{540, 960};
/// What a sign keeps between itself and the edge, the HUD or another sign.
constexpr float kSignGap = 6;
/// How far a sign whose thing is out of view may be brought in: about its own height, since a sign stands by its thing.
constexpr float kSignReach = 40;
/// How far a sign's nearest edge may stand from its own place, which is by its thing, and still read as that thing's.
constexpr float kSignSpread = 40;
constexpr std::size_t kNoSign = static_cast<std::size_t>(-1);

}  // namespace

UiPass::UiPass(const engine::Content& content)
    : font(content.PathOf(Font::kFile)), icons(content.PathOf("icons")), batches(content.PathOf("shaders/ui")) {}

bool UiPass::Gather(std::initializer_list<Part> parts, const std::optional<engine::Rect>& figures, bool mayKeepMore) {
  kept.StartFrame(glm::ivec2(engine::Shared<engine::Screen>().Size()), mayKeepMore);
  bool areBetween = GatherOnce(parts, figures);
  if (icons.IsFull()) {
    // The icons found so far no longer hold, nor do pictures about to be drawn with them.
    icons.Clear();
    kept.Forget();
    areBetween = GatherOnce(parts, figures);
  }
  return areBetween;
}

void UiPass::Keep(gl::DrawCount& count) { kept.DrawNew(batches, icons, font, count); }

void UiPass::Draw(gl::DrawCount& count, const std::function<void()>& drawFigures) {
  batches.Draw(engine::Shared<engine::Screen>().Size(), icons, font, kept, count, drawFigures);
}

bool UiPass::GatherOnce(std::initializer_list<Part> parts, const std::optional<engine::Rect>& figures) {
  batches.Clear();
  bool areBetween = false;
  for (const Part part : parts) {
    if (part == Part::Figures) {
      if (figures) areBetween = batches.AddScene({figures->Min(), figures->Max()});
    } else if (part == Part::Screen) {
      Canvas::ListInOrder(Canvas::Space::Screen, canvases);
      for (const Canvas* canvas : canvases) Paint(*canvas, canvas->ToScreen());
    } else if (const engine::Camera* camera = engine::Camera::Main()) {
      GatherWorld(camera->View(), part == Part::Foreground, figures);
    }
  }
  return areBetween;
}

void UiPass::GatherWorld(const engine::Viewpoint& view, bool inForeground, const std::optional<engine::Rect>& figures) {
  const float pixelsPerUnit = view.screen.x / view.VisibleArea().width / Canvas::kUnitsPerWorldUnit;
  Canvas::ListInOrder(Canvas::Space::World, canvases);
  shown.clear();
  signs.clear();
  // The foreground is drawn over the signs, so they keep clear of it: of the player's ant and what floats by it.
  steered.clear();
  blocking.clear();
  if (!inForeground && figures) steered.push_back(*figures);
  for (const Canvas* canvas : canvases) {
    if (engine::Foreground::Holds(canvas->Object()) != inForeground) {
      if (!inForeground) steered.push_back(Inked(*canvas, ToScreen(*canvas, view, pixelsPerUnit)));
      continue;
    }
    const engine::Affine toScreen = ToScreen(*canvas, view, pixelsPerUnit);
    const Vec2 beyondScreen =
        glm::max(-toScreen.origin, toScreen.origin - view.screen) - (canvas->Size() + kOverhang) * toScreen.x.x;
    if (std::max(beyondScreen.x, beyondScreen.y) > 0) continue;
    if (!canvas->IsOverSoil() && engine::IsBuried(canvas->Position())) continue;

    if (canvas->SignClaim() == Canvas::Sign::Block && !inForeground) blocking.push_back(Inked(*canvas, toScreen));
    // The foreground is drawn over the signs, so it need not make room for them.
    const bool isSign = canvas->IsSign() && !inForeground;
    shown.push_back({canvas, toScreen, isSign ? signs.size() : kNoSign});
    if (isSign) {
      signs.push_back({.rest = Inked(*canvas, toScreen),
                       .previous = LastShift(*canvas),
                       .isNeeded = canvas->SignClaim() == Canvas::Sign::Must});
    }
  }

  if (!inForeground) {
    ArrangeSigns(signs, Room());
    lastShifts.clear();
  }
  for (const Shown& entry : shown) {
    if (entry.sign == kNoSign) {
      Paint(*entry.canvas, entry.toScreen);
      continue;
    }
    const Sign& sign = signs[entry.sign];
    lastShifts.emplace_back(entry.canvas, sign.shift);
    engine::Affine toScreen = entry.toScreen;
    toScreen.origin += sign.shift;
    if (sign.opacity > 0) Paint(*entry.canvas, toScreen, sign.opacity);
  }
}

engine::Affine UiPass::ToScreen(const Canvas& canvas, const engine::Viewpoint& view, float pixelsPerUnit) {
  const Vec2 pixel = view.WorldToScreen(engine::Viewpoint::DrawnAt(canvas.Position()));
  return engine::Affine::Scaling(pixelsPerUnit * std::abs(canvas.Object().Scale().x), pixel);
}

engine::Rect UiPass::Inked(const Canvas& canvas, const engine::Affine& toScreen) {
  std::optional<engine::Rect> inked;
  engine::WalkCanvas(canvas, toScreen, [&](const engine::Component& component, const engine::UiPlacement& placement) {
    if (dynamic_cast<const engine::Graphic*>(&component) == nullptr) return;
    const engine::Rect rect = placement.toScreen.Bounds(placement.rect);
    inked =
        inked ? engine::Rect::Between(glm::min(inked->Min(), rect.Min()), glm::max(inked->Max(), rect.Max())) : rect;
  });
  return inked.value_or(toScreen.Bounds(canvas.LocalRect()));
}

Vec2 UiPass::LastShift(const Canvas& canvas) const {
  const auto last =
      std::find_if(lastShifts.begin(), lastShifts.end(), [&](const auto& entry) { return entry.first == &canvas; });
  return last != lastShifts.end() ? last->second : Vec2(0);
}

SignRoom UiPass::Room() {
  const Vec2 screen = engine::Shared<engine::Screen>().Size();
  const float unit = std::min(screen.x / kReference.x, screen.y / kReference.y);
  SignRoom room{.inside = {0, 0, screen.x, screen.y},
                .gap = kSignGap * unit,
                .reach = kSignReach * unit,
                .spread = kSignSpread * unit};
  hud.clear();
  obstacles = steered;
  obstacles.insert(obstacles.end(), blocking.begin(), blocking.end());
  obstacles.insert(obstacles.end(), drawnOver.begin(), drawnOver.end());
  for (const engine::SignBounds* bounds : engine::Roster<engine::SignBounds>::Members()) {
    switch (bounds->Side()) {
      case engine::SignBounds::Keeps::Inside:
        room.inside = bounds->ScreenRect();
        break;
      case engine::SignBounds::Keeps::Below:
        hud.push_back(bounds->ScreenRect());
        break;
      case engine::SignBounds::Keeps::Outside:
        obstacles.push_back(bounds->ScreenRect());
        break;
    }
  }
  room.hud = hud;
  room.outside = obstacles;
  return room;
}

void UiPass::Paint(const Canvas& canvas, const engine::Affine& toScreen, float opacity) {
  // Graphics that lie within the one before them, as a label or an icon on its box, are kept in one picture with it.
  // Its boxes are drawn before its marks, so a box that comes after marks starts another.
  const engine::Graphic* first = nullptr;
  engine::Vec4 reach(0);
  const auto offerPainted = [&] {
    if (first == nullptr) return;
    if (const std::optional<KeptQuad> picture = kept.Offer(*first, painted)) {
      batches.Add(*picture);
    } else {
      batches.Add(painted);
    }
    painted.Clear();
    first = nullptr;
  };
  engine::WalkCanvas(canvas, toScreen, [&](const engine::Component& component, const engine::UiPlacement& placement) {
    const auto* graphic = dynamic_cast<const engine::Graphic*>(&component);
    if (graphic == nullptr) return;
    engine::UiPlacement faded = placement;
    faded.tint.a *= opacity;
    one.Clear();
    painter.Paint(*graphic, faded, one);
    if (one.IsEmpty()) return;
    const engine::Vec4 oneReach = one.Reach();
    const bool isWithin = oneReach.x >= reach.x && oneReach.y >= reach.y && oneReach.z <= reach.z &&
                          oneReach.w <= reach.w && (one.Boxes().empty() || painted.Marks().empty());
    if (!isWithin) offerPainted();
    if (first == nullptr) {
      first = graphic;
      reach = oneReach;
    }
    painted.Append(one);
  });
  offerPainted();
}

}  // namespace host
