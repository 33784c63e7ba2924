#pragma once

#include <vector>

#include "game/design/sheet.h"
#include "game/foundation/prelude.h"

namespace game {
class WorkSpace;
}

namespace game::Gem {

class GemRockPack;

/// Holds the gem areas below it, which the diggers open before any other.
class GemUnlockManager final : public engine::Component, public engine::SceneSingleton<GemUnlockManager> {
 public:
  void Describe(engine::Fields& fields) override;
  void Import() override { AutoInit(); }

  /// The dig point of the shown, Ready gem area with the most sand left that the diggers may touch; or none.
  WorkSpace* GetActiveUnlockArea() const;

  const std::vector<Handle<GemRockPack>>& GemRockPacks() const { return gemRockPacks; }
  /// A row for each pack: the number of its parent among the nest's areas, from 1, and how many rocks it has.
  const Sheet& UnlockLinkCode() const { return unlockLinkCode; }

  /// Collects the packs and assigns their storage keys.
  void AutoInit();

 private:
  std::vector<Handle<GemRockPack>> gemRockPacks;
  Sheet unlockLinkCode;
};

}  // namespace game::Gem
