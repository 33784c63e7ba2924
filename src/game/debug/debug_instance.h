#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

class AIAntPack;
class UnlockArea;

/// Carries out the debug options that act every frame. It is made in the game scene on first use, and a reload ends
/// it with all its flags.
class DebugInstance final : public engine::Component {
 public:
  static engine::Handle<DebugInstance> Main();
  static void SetMain(DebugInstance* instance);

  void Update() override;

  /// Finds the scene's areas and slots. Only the first call does anything.
  void Init();

  bool DebugFlagRoom() const { return _debugFlagRoom; }
  void SetDebugAutoRoom(bool flag);
  bool DebugFlagAnt() const { return _debugFlagAnt; }
  void SetDebugAutoAnt(bool flag);

  /// Walks the player ant to the queen's egg, or with its egg to an open station.
  static void DebugAutoPlay();
  /// Empties every area that is ready to be dug, unless a cut-away runs.
  void DebugAutoUnlockRoom();
  /// Has the queen lay an egg if she has none, and spends it on the first empty slot.
  void DebugAutoUnlockAnt();

  /// Returns what lies in the queen's box to the pool. False when nothing does.
  static bool SpendQueensEgg();

  /// The player ant keeps taking food from the colony's store.
  bool DebugAutoStockFood = false;
  /// The player ant carries eggs by itself.
  bool IsAutoPlay = false;

 private:
  static void StockFood();

  /// By rising unlock step.
  std::vector<engine::Handle<UnlockArea>> unlockAreas;
  std::vector<engine::Handle<AIAntPack>> ais;
  bool _isInitialized = false;
  bool _debugFlagRoom = false;
  bool _debugFlagAnt = false;
};

}  // namespace game
