#pragma once

#include <string>
#include <vector>

#include "game/design/sheet.h"
#include "game/foundation/prelude.h"

namespace game {

class UnlockArea;
class WorkPresenterSand;
class WorkSpace;

/// Decides which of the areas below it can be dug, and derives the player's experience and level from those that are.
///
/// The layout sheet has one row for each area, in hierarchy order, that makes it a level lock or puts it on one of two
/// tracks. A level lock opens when every area of a lower step is completed. The areas of a track open one after another
/// as the saved unlock step reaches theirs. Those below the first lock's step are left to the content to open.
class UnlocksManager final : public engine::Component, public engine::SceneSingleton<UnlocksManager> {
 public:
  struct UnlockState {
    std::string id;
    Handle<UnlockArea> unlockArea;
    Handle<WorkPresenterSand> sandUnlock;
  };

  /// A chain of areas, by ascending step.
  struct UnlockNode {
    std::vector<Handle<UnlockArea>> list;
  };

  void Describe(engine::Fields& fields) override;
  void Import() override { AutoSetPathName(); }
  void Check(engine::Claims& claims) override;
  void Wake() override;

  /// The walk: makes the next areas Ready, and writes the player's experience and level.
  void UpdateUnlockAreas();

  /// The level that the completed areas give, with their experience in `beginExp`.
  int GetBeginLevel(int& beginExp) const;
  int GetAllExp() const;

  /// The dig point of the Ready area with the *most* sand left, whether or not it is shown; or none.
  WorkSpace* GetMinSandUnlock() const;

  const std::vector<UnlockState>& Unlocks() const { return unlocks; }
  const std::vector<Handle<UnlockArea>>& LevelLocks() const { return levelLocks; }
  const std::vector<UnlockNode>& UnlockNodes() const { return unlockNodes; }

  // The import step.

  /// Assigns storage keys and makes a record of every area, then links and finishes them.
  void AutoSetPathName();
  /// Builds the level locks and the chains from the layout sheet.
  void AutoLink();
  /// Makes the last area the teaser.
  void Finishing();

  /// Raised at the end of every walk.
  Event<> OnAnyUnlocked;

 private:
  std::vector<UnlockState> unlocks;
  Sheet spreadSheet;
  std::vector<Handle<UnlockArea>> levelLocks;
  std::vector<UnlockNode> unlockNodes;
};

}  // namespace game
