#include "host/ui/ui_pass.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/content/content.h"
#include "engine/core/device.h"
#include "engine/draw/foreground.h"
#include "engine/ground/ground.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"

namespace host {
namespace {

using engine::Canvas;
using engine::Vec2;

/// How far, in canvas units, the children of a world canvas may reach beyond it and still be seen coming into view.
constexpr float kOverhang = 150;

}  // namespace

UiPass::UiPass(const engine::Content& content)
    : font(content.PathOf(Font::kFile)), icons(content.PathOf("icons")), batches(content.PathOf("shaders/ui")) {}

void UiPass::Draw(gl::DrawCount& count, std::initializer_list<Part> parts) {
  Gather(parts);
  if (icons.IsFull()) {
    icons.Clear();
    Gather(parts);
  }
  batches.Draw(engine::Shared<engine::Screen>().Size(), icons, font, count);
}

void UiPass::Gather(std::initializer_list<Part> parts) {
  batches.Clear();
  for (const Part part : parts) {
    if (part == Part::Screen) {
      Canvas::ListInOrder(Canvas::Space::Screen, canvases);
      for (const Canvas* canvas : canvases) Paint(*canvas, canvas->ToScreen());
    } else if (const engine::Camera* camera = engine::Camera::Main()) {
      GatherWorld(camera->View(), part == Part::Foreground);
    }
  }
}

void UiPass::GatherWorld(const engine::Viewpoint& view, bool inForeground) {
  const float pixelsPerUnit = view.screen.x / view.VisibleArea().width / Canvas::kUnitsPerWorldUnit;
  Canvas::ListInOrder(Canvas::Space::World, canvases);
  for (const Canvas* canvas : canvases) {
    if (engine::Foreground::Holds(canvas->Object()) != inForeground) continue;
    const engine::Vec3 position = canvas->Position();
    const Vec2 pixel = view.WorldToScreen(engine::Viewpoint::DrawnAt(position));
    const float scale = pixelsPerUnit * std::abs(canvas->Object().Scale().x);
    const Vec2 beyondScreen = glm::max(-pixel, pixel - view.screen) - (canvas->Size() + kOverhang) * scale;
    if (std::max(beyondScreen.x, beyondScreen.y) > 0) continue;
    if (canvas->IsOverSoil() || !engine::IsBuried(position)) Paint(*canvas, engine::Affine::Scaling(scale, pixel));
  }
}

void UiPass::Paint(const Canvas& canvas, const engine::Affine& toScreen) {
  engine::WalkCanvas(canvas, toScreen,
                     [this](const engine::Component& component, const engine::UiPlacement& placement) {
                       if (const auto* graphic = dynamic_cast<const engine::Graphic*>(&component))
                         painter.Paint(*graphic, placement);
                     });
}

}  // namespace host
