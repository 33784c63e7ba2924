#pragma once

#include <vector>

#include "game/foundation/prelude.h"

namespace game {
class UnlockArea;
}

namespace game::Gem {

class GemRock;

/// A gem room and the area that seals it. That area follows neither step nor level: it is Ready once its parent is
/// completed, or from the start when it has none.
class GemRockPack final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Must run before any area wakes.
  void Init();
  void ToActiveUnlockArea();

  UnlockArea* Area() const { return area; }
  const std::vector<Handle<GemRock>>& GemRocks() const { return gemRocks; }
  void SetParentUnlock(Handle<UnlockArea> parent) { parentUnlock = parent; }

  /// Assigns the storage keys of the area and the rocks.
  void AutoInit();

 private:
  Handle<UnlockArea> area;
  Handle<SceneObject> gemRoom;
  std::vector<Handle<GemRock>> gemRocks;
  Handle<UnlockArea> parentUnlock;
};

}  // namespace game::Gem
