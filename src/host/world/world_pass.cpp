#include "host/world/world_pass.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string_view>
#include <tuple>

#include "engine/camera/viewpoint.h"
#include "engine/core/clocks.h"
#include "engine/core/roster.h"
#include "engine/draw/foreground.h"
#include "engine/draw/model_view.h"
#include "engine/particles/particle_system.h"
#include "host/world/particle_painter.h"
#include "host/world/pixel_cover.h"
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
/// The soil is opaque below the ground line. The kept rows stop this many pixels short of it.
constexpr float kKeptBelowLine = 2;
/// A share of a pixel that covers the rasteriser's rounding at the edge of a quad.
constexpr float kRoundingMargin = 0.5F;

/// The rows of pixels, from the bottom, whose centres lie in opaque soil.
int OpaqueSoilRows(const View& view, int screenRows) {
  const float rowHeight = view.area.height / static_cast<float>(screenRows);
  const float rows = std::ceil((-kKeptBelowLine * view.pixel - view.area.y) / rowHeight - 0.5F);
  return static_cast<int>(std::clamp(rows, 0.0F, static_cast<float>(screenRows)));
}

/// Whether the quads of all `stamps` lie above the height `bottom`.
bool IsAbove(std::span<const Stamp> stamps, float bottom, float pixel) {
  return std::all_of(stamps.begin(), stamps.end(),
                     [&](const Stamp& stamp) { return BoundsOf(stamp, pixel).y > bottom; });
}

std::uint64_t LookOf(std::span<const Stamp> stamps) {
  return std::hash<std::string_view>()({reinterpret_cast<const char*>(stamps.data()), stamps.size_bytes()});
}

/// A piece of `stamps`, for pixels of size `pixel`.
StillPlan::Piece PieceOf(std::span<const Stamp> stamps, float pixel) {
  // Rounding in the rasteriser reaches no farther than this.
  const float margin = kRoundingMargin * pixel;
  engine::Vec2 low(std::numeric_limits<float>::max());
  engine::Vec2 high(std::numeric_limits<float>::lowest());
  for (const Stamp& stamp : stamps) {
    const engine::Rect bounds = BoundsOf(stamp, pixel);
    low = glm::min(low, bounds.Min() - margin);
    high = glm::max(high, bounds.Max() + margin);
  }
  return {LookOf(stamps), engine::Rect::Between(low, high)};
}

}  // namespace

WorldPass::WorldPass(const std::filesystem::path& shaders)
    : groundPicture(shaders), stampProgram(shaders / "stamp"), overGrass(shaders / "overlay") {}

bool WorldPass::FillsView() { return engine::Roster<engine::Ground>::Latest() != nullptr; }

bool WorldPass::IsCheap() const {
  return shownGround == nullptr || (use == StillPlan::Use::Reuse && !DrawsOverGrass());
}

bool WorldPass::DrawsOverGrass() const {
  // The picture is drawn in a frame that shows the kept picture, which takes few calls.
  return shownGround != nullptr && use == StillPlan::Use::Reuse && !isOverGrassDrawn;
}

std::optional<engine::Rect> WorldPass::Gather(const View& view) {
  shownGround = engine::Roster<engine::Ground>::Latest();
  isGroundSame = shownGround != nullptr && groundPicture.Prepare(*shownGround);
  GatherFigures(shownGround, view);
  PaintPieces(shownGround, view);
  use = PlanStill(shownGround, view);
  // What stands on the ground in a view that moves is drawn in each frame, as the rest is.
  if (use == StillPlan::Use::None) isOverGrassDrawn = false;

  foreground.Clear();
  for (const Model::Layer layer : kLayers) {
    for (const Placed& placed : figures) {
      if (placed.inForeground && placed.figure.model->layer == layer) {
        ModelPainter::PaintShadow(placed.figure, foreground);
      }
    }
    for (const Placed& placed : figures) {
      if (placed.inForeground && placed.figure.model->layer == layer) painter.Paint(placed.figure, foreground);
    }
  }
  if (foreground.Stamps().empty()) return std::nullopt;
  engine::Vec2 low(std::numeric_limits<float>::max());
  engine::Vec2 high(std::numeric_limits<float>::lowest());
  for (const Stamp& stamp : foreground.Stamps()) {
    const engine::Rect bounds = BoundsOf(stamp, view.pixel);
    low = glm::min(low, bounds.Min());
    high = glm::max(high, bounds.Max());
  }
  // In pixels from the bottom left, widened by the rasteriser's rounding.
  const engine::Vec2 corner = view.area.Min();
  return engine::Rect::Between((low - corner) / view.pixel - 1.0F, (high - corner) / view.pixel + 1.0F);
}

void WorldPass::Draw(const View& view, bool withForeground, gl::DrawCount& count) {
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  if (shownGround != nullptr) {
    if (DrawsOverGrass()) DrawOverGrass(view, count);
    DrawGround(view, count);
  }
  if (use == StillPlan::Use::Redraw) {
    AddPieces(true);
    DrawStamps(view, count);
    kept->Keep(0, keptRows);
  }
  AddPieces(false);
  PaintParticles(view);
  if (withForeground) stamps.Append(foreground.Stamps());
  DrawStamps(view, count);
}

void WorldPass::DrawForeground(const View& view, gl::DrawCount& count) {
  stamps.Append(foreground.Stamps());
  DrawStamps(view, count);
}

void WorldPass::AddPieces(bool areKept) {
  std::size_t begin = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (isKept[i] == areKept) stamps.Append(painted.Stamps().subspan(begin, pieceEnds[i] - begin));
    begin = pieceEnds[i];
  }
}

StillPlan::Use WorldPass::PlanStill(const engine::Ground* ground, const View& view) {
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  const Background now{ground, view.area, {viewport[2], viewport[3]}};
  isBackgroundSame = isGroundSame && now == background;
  background = now;

  keptRows = ground != nullptr ? OpaqueSoilRows(view, now.screen.y) : 0;
  if (keptRows == 0) {
    plan.Forget();
    isKept.assign(pieces.size(), false);
    return StillPlan::Use::None;
  }
  const float top = view.area.y + static_cast<float>(keptRows) * view.area.height / static_cast<float>(now.screen.y);
  const StillPlan::Use planned = plan.Plan(isBackgroundSame, pieces, top, isKept);
  if (planned == StillPlan::Use::Redraw && (!kept || glm::ivec2(kept->Width(), kept->Height()) != now.screen)) {
    kept.emplace(now.screen.x, now.screen.y);
  }
  return planned;
}

void WorldPass::DrawGround(const View& view, gl::DrawCount& count) {
  const double seconds = engine::Time().Now();
  // The sky stands still too. The kept picture holds it above the kept rows, as it is before the clouds.
  if (use == StillPlan::Use::Reuse) {
    kept->Show(count);
    // Nothing more is drawn in the kept rows before the live pieces: neither what the soil hides nor the soil, whose
    // quad stays the same so that the rows above are coloured exactly as before.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, keptRows, background.screen.x, background.screen.y - keptRows);
  } else {
    groundPicture.DrawSky(view, count);
    if (use == StillPlan::Use::Redraw) kept->Keep(keptRows, background.screen.y - keptRows);
  }
  const float grassTop = groundPicture.GatherGrass(view);
  PaintClouds(view, seconds, stamps);
  // Clouds that clear the grass may as well be drawn after it, and those that clear what stands on it and the turf too
  // after them all, in one call with what is drawn next.
  if (!IsAbove(stamps.Stamps(), grassTop + view.pixel, view.pixel)) DrawStamps(view, count);
  groundPicture.DrawGrass(view, seconds, count);
  if (!isOverGrassDrawn) {
    stamps.AddVisible(groundPicture.Scattered().standing, view);
    DrawStamps(view, count);
    groundPicture.DrawSoil(view, count);
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  const float groundTop = std::max({grassTop, standingTop, groundPicture.SoilTop(view)}) + view.pixel;
  if (!IsAbove(stamps.Stamps(), groundTop, view.pixel)) DrawStamps(view, count);
  overGrass.Show(overGrassCover, count);
  // The picture over the grass holds the soil above the kept rows, and the kept picture the rest.
  if (use != StillPlan::Use::Reuse && keptRows > 0) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, background.screen.x, keptRows);
    groundPicture.DrawSoil(view, count);
  }
  glDisable(GL_SCISSOR_TEST);
}

void WorldPass::DrawOverGrass(const View& view, gl::DrawCount& count) {
  const glm::ivec2 screen = background.screen;
  stamps.AddVisible(groundPicture.Scattered().standing, view);
  std::vector<engine::Vec4> reached;
  AddPixelsOf(stamps.Stamps(), view, screen, reached);
  standingTop = std::numeric_limits<float>::lowest();
  for (const Stamp& stamp : stamps.Stamps()) standingTop = std::max(standingTop, BoundsOf(stamp, view.pixel).Max().y);

  overGrass.BeginDrawing();
  DrawStamps(view, count);
  // The soil's rows from the kept ones up to the top of its quad, whose turf lies over the grass and what stands on it.
  const float rowHeight = view.area.height / static_cast<float>(screen.y);
  const int soilRows = static_cast<int>(std::clamp(
      std::ceil((groundPicture.SoilTop(view) - view.area.y) / rowHeight) + 1, 0.0F, static_cast<float>(screen.y)));
  if (soilRows > keptRows) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, keptRows, screen.x, soilRows - keptRows);
    groundPicture.DrawSoil(view, count);
    glDisable(GL_SCISSOR_TEST);
    reached.emplace_back(0, keptRows, screen.x, soilRows);
  }
  overGrass.EndDrawing();
  overGrassCover = Disjoint(reached);
  isOverGrassDrawn = true;
}

void WorldPass::PaintPieces(const engine::Ground* ground, const View& view) {
  painted.Clear();
  pieces.clear();
  pieceEnds.clear();
  const float pixel = view.pixel;
  if (ground != nullptr) {
    // What is buried stays where it is, so it is found again only when the view or the ground changes.
    if (!isGroundSame || view.area != buriedView.area || pixel != buriedView.pixel) {
      buriedView = view;
      buriedInView.Clear();
      buriedInView.AddVisible(groundPicture.Scattered().buried, view);
      buriedPieces.clear();
      for (const Stamp& stamp : buriedInView.Stamps()) buriedPieces.push_back(PieceOf({&stamp, 1}, pixel));
    }
    painted.Append(buriedInView.Stamps());
    for (std::size_t i = 0; i < buriedPieces.size(); ++i) {
      pieces.push_back(buriedPieces[i]);
      pieceEnds.push_back(i + 1);
    }
  }
  for (const Model::Layer layer : kLayers) {
    for (const Placed& placed : figures) {
      if (placed.inForeground || placed.figure.model->layer != layer) continue;
      const std::size_t begin = painted.Stamps().size();
      ModelPainter::PaintShadow(placed.figure, painted);
      EndPiece(begin, pixel);
    }
    for (const Placed& placed : figures) {
      if (placed.inForeground || placed.figure.model->layer != layer) continue;
      const std::size_t begin = painted.Stamps().size();
      painter.Paint(placed.figure, painted);
      EndPiece(begin, pixel);
    }
  }
}

void WorldPass::EndPiece(std::size_t begin, float pixel) {
  const std::span<const Stamp> made = painted.Stamps().subspan(begin);
  if (made.empty()) return;
  pieces.push_back(PieceOf(made, pixel));
  pieceEnds.push_back(painted.Stamps().size());
}

void WorldPass::GatherFigures(const engine::Ground* ground, const View& view) {
  figures.clear();
  if (ground != nullptr) {
    // A trimming is as exposed as the wall it stands on, which changes only as a hollow opens.
    const std::vector<Scenery::Trimming>& trimmings = groundPicture.Scattered().trimmings;
    if (!isGroundSame || trimmingExposures.size() != trimmings.size()) {
      trimmingExposures.clear();
      for (const Scenery::Trimming& trimming : trimmings) {
        trimmingExposures.push_back(ground->Exposure(engine::Flat(Vec3(trimming.matrix[3]))));
      }
    }
    for (std::size_t i = 0; i < trimmings.size(); ++i) {
      AddFigure({.model = trimmings[i].model, .matrix = trimmings[i].matrix}, 0, view,
                [&](engine::Vec2) { return trimmingExposures[i]; });
    }
  }
  for (const engine::ModelView* shown : engine::Roster<engine::ModelView>::Members()) {
    const engine::Ground* cover = shown->IsOverSoil() ? nullptr : ground;
    const bool isAdded =
        AddFigure({&shown->Model(), shown->Matrix(), shown->PosedBy(), shown->Slots(), shown->Tint()}, shown->Ahead(),
                  view, [&](engine::Vec2 point) { return cover != nullptr ? cover->Exposure(point) : 1.0F; });
    if (isAdded) figures.back().inForeground = engine::Foreground::Holds(shown->Object());
  }
  std::sort(figures.begin(), figures.end(), [](const Placed& a, const Placed& b) {
    return std::tie(a.height, a.arrival) < std::tie(b.height, b.arrival);
  });
}

template <class Exposure>
bool WorldPass::AddFigure(Figure figure, float ahead, const View& view, Exposure exposureAt) {
  engine::Mat4& matrix = figure.matrix;
  const Vec3 position(matrix[3]);
  const Vec3 drawnAt = engine::Viewpoint::DrawnAt(position);
  const float scale = std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
  if (!view.Sees(engine::Flat(drawnAt), figure.model->reach * scale * kAnimatedReach)) return false;

  const float exposure = exposureAt(engine::Flat(position));
  if (exposure <= kAppearFrom) return false;
  matrix *= glm::smoothstep(kAppearFrom, 1.0F, exposure);
  matrix[3] = engine::Vec4(drawnAt, 1);
  figures.push_back({figure, static_cast<int>(std::lround((position.y + ahead) / kHeightStep)), figures.size()});
  return true;
}

void WorldPass::PaintParticles(const View& view) {
  engine::ParticleSystem::CollectAll(particles);
  for (const engine::Particle& particle : particles) {
    if (view.Sees(engine::Flat(engine::Viewpoint::DrawnAt(particle.position)), particle.size))
      PaintParticle(particle, stamps);
  }
}

void WorldPass::DrawStamps(const View& view, gl::DrawCount& count) {
  // The shapes of a figure at the edge of the view that lie beyond it cost as much as those on the screen.
  stamps.LeaveOutUnseen(view);
  view.Use(stampProgram);
  quads.Draw(stamps.Stamps(), count);
  stamps.Clear();
}

}  // namespace host
