#include "host/world/world_pass.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/camera/viewpoint.h"
#include "engine/core/clocks.h"
#include "engine/core/roster.h"
#include "engine/draw/foreground.h"
#include "engine/draw/model_view.h"
#include "engine/particles/particle_system.h"
#include "host/world/particle_painter.h"
#include "host/world/view.h"

namespace host {
namespace {

using engine::Model;
using engine::Vec3;

constexpr Model::Layer kLayers[] = {Model::Layer::Floor, Model::Layer::Prop, Model::Layer::Body};
constexpr float kHeightStep = 0.02F;
/// An animation may carry a part this much farther out than the model reaches at rest.
constexpr float kAnimatedReach = 1.5F;
/// What stands in a hollow grows to its size in the last part of the opening, from this exposure on.
constexpr float kAppearFrom = 0.5F;

}  // namespace

WorldPass::WorldPass(const std::filesystem::path& shaders) : groundPicture(shaders), stampProgram(shaders / "stamp") {}

void WorldPass::Draw(const View& view, gl::DrawCount& count) {
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  const engine::Ground* ground = engine::Roster<engine::Ground>::Latest();
  if (ground != nullptr) DrawGround(*ground, view, count);

  GatherFigures(ground, view);
  for (const Model::Layer layer : kLayers) PaintLayer(layer, false);
  PaintParticles(view);
  DrawStamps(view, count);
}

void WorldPass::DrawForeground(const View& view, gl::DrawCount& count) {
  for (const Model::Layer layer : kLayers) PaintLayer(layer, true);
  DrawStamps(view, count);
}

void WorldPass::DrawGround(const engine::Ground& ground, const View& view, gl::DrawCount& count) {
  const double seconds = engine::Time().Now();
  groundPicture.Prepare(ground);
  groundPicture.DrawSky(view, count);
  PaintClouds(view, seconds, stamps);
  DrawStamps(view, count);
  groundPicture.DrawGrass(view, seconds, count);
  stamps.AddVisible(groundPicture.Scattered().standing, view);
  DrawStamps(view, count);
  groundPicture.DrawSoil(view, count);
  stamps.AddVisible(groundPicture.Scattered().buried, view);
}

void WorldPass::GatherFigures(const engine::Ground* ground, const View& view) {
  figures.clear();
  if (ground != nullptr) {
    for (const auto& [model, matrix] : groundPicture.Scattered().trimmings) {
      AddFigure({.model = model, .matrix = matrix}, 0, ground, view);
    }
  }
  for (const engine::ModelView* shown : engine::Roster<engine::ModelView>::Members()) {
    AddFigure({&shown->Model(), shown->Matrix(), shown->PosedBy(), shown->Slots(), shown->Tint()}, shown->Ahead(),
              shown->IsOverSoil() ? nullptr : ground, view, engine::Foreground::Holds(shown->Object()));
  }
  std::sort(figures.begin(), figures.end(), [](const Placed& a, const Placed& b) {
    return std::tie(a.height, a.arrival) < std::tie(b.height, b.arrival);
  });
}

void WorldPass::AddFigure(Figure figure, float ahead, const engine::Ground* cover, const View& view,
                          bool inForeground) {
  engine::Mat4& matrix = figure.matrix;
  const Vec3 position(matrix[3]);
  const Vec3 drawnAt = engine::Viewpoint::DrawnAt(position);
  const float scale = std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
  if (!view.Sees(engine::Flat(drawnAt), figure.model->reach * scale * kAnimatedReach)) return;

  const float exposure = cover != nullptr ? cover->Exposure(engine::Flat(position)) : 1;
  if (exposure <= kAppearFrom) return;
  matrix *= glm::smoothstep(kAppearFrom, 1.0F, exposure);
  matrix[3] = engine::Vec4(drawnAt, 1);
  figures.push_back(
      {figure, static_cast<int>(std::lround((position.y + ahead) / kHeightStep)), figures.size(), inForeground});
}

void WorldPass::PaintLayer(Model::Layer layer, bool inForeground) {
  const auto isPainted = [&](const Placed& placed) {
    return placed.figure.model->layer == layer && placed.inForeground == inForeground;
  };
  for (const Placed& placed : figures) {
    if (isPainted(placed)) ModelPainter::PaintShadow(placed.figure, stamps);
  }
  for (const Placed& placed : figures) {
    if (isPainted(placed)) painter.Paint(placed.figure, stamps);
  }
}

void WorldPass::PaintParticles(const View& view) {
  engine::ParticleSystem::CollectAll(particles);
  for (const engine::Particle& particle : particles) {
    if (view.Sees(engine::Flat(engine::Viewpoint::DrawnAt(particle.position)), particle.size))
      PaintParticle(particle, stamps);
  }
}

void WorldPass::DrawStamps(const View& view, gl::DrawCount& count) {
  view.Use(stampProgram);
  quads.Draw(stamps.Stamps(), count);
  stamps.Clear();
}

}  // namespace host
