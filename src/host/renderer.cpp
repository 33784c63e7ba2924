#include "host/renderer.h"

#include "engine/camera/camera.h"
#include "engine/content/content.h"
#include "engine/core/device.h"
#include "host/world/view.h"

namespace host {
namespace {

/// What shows in a scene without a ground.
constexpr engine::Color kBackground{0.169F, 0.102F, 0.071F};

}  // namespace

Renderer::Renderer(const engine::Content& content) : world(content.PathOf("shaders")), ui(content) {}

gl::DrawCount Renderer::Draw(std::span<const engine::Rect> drawnOver) {
  const engine::Vec2 screen = engine::Shared<engine::Screen>().Size();
  glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
  const engine::Camera* camera = engine::Camera::Main();
  // A software renderer pays for a clear with a pass over every pixel, and the world's sky and soil cover them all.
  const auto clearUnlessFilled = [&] {
    if (camera != nullptr && WorldPass::FillsView()) return;
    glClearColor(kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    glClear(GL_COLOR_BUFFER_BIT);
  };

  gl::DrawCount count;
  if (camera == nullptr) {
    ui.Gather({UiPass::Part::Screen});
    ui.Keep(count);
    clearUnlessFilled();
    ui.Draw(count);
    return count;
  }
  const engine::Rect area = camera->View().VisibleArea();
  const View view{area, area.width / screen.x};
  // The foreground's figures go over the canvases in the world and under those of the foreground. Where they overlap
  // none of the first, they go with the rest of the world, in its last call.
  const std::optional<engine::Rect> figures = world.Gather(view);
  ui.SetDrawnOver(drawnOver);
  const bool areBetween =
      ui.Gather({UiPass::Part::World, UiPass::Part::Figures, UiPass::Part::Foreground, UiPass::Part::Screen}, figures,
                world.IsCheap());
  ui.Keep(count);
  clearUnlessFilled();
  world.Draw(view, !areBetween, count);
  if (areBetween) {
    ui.Draw(count, [&] { world.DrawForeground(view, count); });
  } else {
    ui.Draw(count);
  }
  return count;
}

}  // namespace host
