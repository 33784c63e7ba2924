#pragma once

#include <vector>

#include "engine/content/prefab.h"
#include "game/foundation/prelude.h"

namespace engine {
class ModelView;
class NavAgent;
struct NavPath;
}  // namespace engine

namespace game {
class AIAntPack;
}

namespace game::Gem {
class GemRock;
}

namespace game::Scripts::Ant {

/// A developer's tool: a grid of one-unit cells over the nest, each listing the gem rocks by walking distance.
/// Filling it measures a path for every cell and rock in one frame, and colours each cell like its nearest rock.
class NavInit final : public engine::Component {
 public:
  struct GemInfo {
    Handle<Gem::GemRock> gem;
    float distance = 0;
  };

  struct BlockInfo {
    /// Nearest first.
    std::vector<GemInfo> neaGems;
  };

  struct BlockStateRow {
    std::vector<BlockInfo> row;
  };

  void Describe(engine::Fields& fields) override;
  void Import() override { AutoInit(); }
  void FirstFrame() override;

  /// The cell at (l + i, d + j) is `BlockStates()[i].row[j]`.
  const std::vector<BlockStateRow>& BlockStates() const { return blockStates; }
  /// The cell under `position`, or the nearest; none when the grid has no cells.
  const BlockInfo* BlockAt(Vec3 position) const;

  /// Fills every cell.
  void Preset();
  /// The length of the probe's path to `target`, or the largest float when it has none.
  float NavMoveDistanceForTarget(Vec3 target) const;
  static float GetPathLength(const engine::NavPath& path);

  /// Lays out empty cells within the box, and collects the scene's AI ants and active rocks.
  void AutoInit();

 private:
  void Measure(BlockInfo& block) const;
  void Paint(engine::ModelView& cube, const GemInfo& nearest) const;

  bool presetStart = false;
  Handle<SceneObject> areaBox;
  Handle<engine::NavAgent> nav;
  engine::Prefab<engine::ModelView> marker;

  std::vector<Handle<AIAntPack>> ais;
  std::vector<Handle<Gem::GemRock>> gems;
  std::vector<BlockStateRow> blockStates;
  int sizeX = 0;
  int sizeZ = 0;
  /// The left, right, upper and lower bounds.
  int l = 0;
  int r = 0;
  int u = 0;
  int d = 0;
};

}  // namespace game::Scripts::Ant
