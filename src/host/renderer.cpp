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

gl::DrawCount Renderer::Draw() {
  const engine::Vec2 screen = engine::Shared<engine::Screen>().Size();
  glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
  const engine::Camera* camera = engine::Camera::Main();
  // A software renderer pays for a clear with a pass over every pixel, and the world's sky and soil cover them all.
  if (camera == nullptr || !WorldPass::FillsView()) {
    glClearColor(kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  gl::DrawCount count;
  if (camera == nullptr) {
    ui.Draw(count, {UiPass::Part::Screen});
    return count;
  }
  const engine::Rect area = camera->View().VisibleArea();
  const View view{area, area.width / screen.x};
  world.Draw(view, count);
  ui.Draw(count, {UiPass::Part::World});
  world.DrawForeground(view, count);
  ui.Draw(count, {UiPass::Part::Foreground, UiPass::Part::Screen});
  return count;
}

}  // namespace host
