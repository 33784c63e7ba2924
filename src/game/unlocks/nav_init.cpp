/*
 * Builds a grid over a box and fills its cells with walking distances to the gem rocks. AutoInit
 * comes first, as it sizes the grid and collects the rocks. Preset then warps a single probe from
 * cell to cell, and Measure asks for paths from wherever the probe stands, so each cell must be
 * measured right after its warp. Until Preset has run, BlockAt returns cells with empty lists.
 */
#include "game/unlocks/nav_init.h"

#include <algorithm>
#include <limits>

#include "engine/draw/model_view.h"
#include "engine/nav/nav_agent.h"
#include "game/colony/ants/ai_ant_pack.h"
#include "game/colony/work/work_space.h"
#include "game/unlocks/gem_rock.h"

namespace game::Scripts::Ant {
namespace {

using engine::Color;

constexpr float kMarkerHeight = 0.75F;
constexpr float kMarkerBrightness = 0.25F;
/// A rock farther away than this counts as out of reach.
constexpr float kFarthest = 100;
constexpr Color kBlack{0, 0, 0, 1};

int CellIndex(float offset, int count) {
  return static_cast<int>(std::clamp(offset, 0.0F, static_cast<float>(count - 1)));
}

void Tint(SceneObject& object, Color color) {
  for (const auto& view : object.GetAllBelow<engine::ModelView>())
    view->Material().SetColor(engine::ModelView::kTint, color);
}

}  // namespace

void NavInit::Describe(engine::Fields& fields) {
  fields.Optional("presetStart", presetStart);
  fields.Required("areaBox", areaBox);
  fields.Required("nav", nav);
  fields.Required("marker", marker);
}

void NavInit::FirstFrame() {
  if (presetStart) Preset();
}

const NavInit::BlockInfo* NavInit::BlockAt(Vec3 position) const {
  if (sizeX <= 0 || sizeZ <= 0) return nullptr;
  const BlockStateRow& column = blockStates[CellIndex(position.x - static_cast<float>(l), sizeX)];
  return &column.row[CellIndex(position.z - static_cast<float>(d), sizeZ)];
}

void NavInit::Preset() {
  areaBox->SetActive(true);
  nav->Object().SetActive(true);
  for (int i = 0; i < sizeX; ++i) {
    for (int j = 0; j < sizeZ; ++j) {
      const Vec3 point(l + i, 0, d + j);
      nav->Warp(point);
      BlockInfo& block = blockStates[i].row[j];
      Measure(block);

      engine::ModelView& cube = marker.Instantiate();
      cube.Object().SetParent(&Object());
      cube.Object().SetPosition(point + kMarkerHeight * engine::kUp);
      cube.Object().SetActive(true);
      // Without rocks there is no front element to read, and Paint would divide by zero.
      if (!block.neaGems.empty()) Paint(cube, block.neaGems.front());
    }
  }
}

void NavInit::Measure(BlockInfo& block) const {
  block.neaGems.clear();
  for (const auto& gem : gems) block.neaGems.push_back({gem, NavMoveDistanceForTarget(gem->MyWorkSpace()->Position())});
  // Being stable, the sort leaves rocks at equal distance in the order of `gems`; that includes
  // the unreachable ones, which share the largest float.
  std::stable_sort(block.neaGems.begin(), block.neaGems.end(),
                   [](const GemInfo& a, const GemInfo& b) { return a.distance < b.distance; });
}

void NavInit::Paint(engine::ModelView& cube, const GemInfo& nearest) const {
  const auto index = std::find(gems.begin(), gems.end(), nearest.gem) - gems.begin();
  const float hue = static_cast<float>(index) / static_cast<float>(gems.size());
  const float saturation = index % 2 == 0 ? 0.5F : 1.0F;
  const bool isInReach = nearest.distance <= kFarthest;
  Tint(nearest.gem->Object(), isInReach ? Color::FromHsv(hue, saturation, 1) : kBlack);
  Tint(cube.Object(), isInReach ? Color::FromHsv(hue, saturation, kMarkerBrightness) : kBlack);
}

float NavInit::NavMoveDistanceForTarget(Vec3 target) const {
  const std::optional<engine::NavPath> path = nav->CalculatePath(target);
  // A path that stops short of the target counts as none. The largest float then sorts the rock
  // last and lies beyond kFarthest.
  return path && engine::Reaches(*path, target) ? GetPathLength(*path) : std::numeric_limits<float>::max();
}

float NavInit::GetPathLength(const engine::NavPath& path) { return engine::PathLength(path); }

void NavInit::AutoInit() {
  const Vec3 center = areaBox->Position();
  const Vec3 half = areaBox->Scale() / 2.0F;
  // The casts cut toward zero. A box centred on x = 2 with a scale of 9 spans -2.5 to 6.5, which
  // gives l = -2, r = 6 and 8 columns, at x = -2 to 5.
  l = static_cast<int>(center.x - half.x);
  r = static_cast<int>(center.x + half.x);
  u = static_cast<int>(center.z + half.z);
  d = static_cast<int>(center.z - half.z);
  sizeX = r - l;
  sizeZ = u - d;
  // A negative count would turn into a huge unsigned size in the vectors below.
  if (sizeX < 0 || sizeZ < 0) Reject("the scale of 'areaBox' must not be negative");
  blockStates.assign(sizeX, {std::vector<BlockInfo>(sizeZ)});

  ais = Scenes().FindAll<AIAntPack>();
  gems = Scenes().FindAll<Gem::GemRock>();
  std::erase_if(gems, [](const auto& gem) { return !gem->Object().IsActiveInHierarchy(); });
}

}  // namespace game::Scripts::Ant
