#pragma once

#include <memory>
#include <vector>

#include "game/enemies/enemy.h"

namespace engine {
class Label;
class UiRect;
}  // namespace engine

namespace game {

class WantedBoard;

/// The wanted dialog, with a poster for each kind of enemy in a wave, and the header that counts those still alive.
/// Any touch closes the dialog.
class WantedManager final : public engine::Component, public engine::SceneSingleton<WantedManager> {
 public:
  void Describe(engine::Fields& fields) override;
  void Wake() override;

  /// Makes the posters anew. The list is shared, not copied: the header follows what its owner does to it.
  void Show(std::shared_ptr<const EnemyList> waveEnemies, bool isShowDialog);
  /// Counts again for the header.
  void UpdateWantedStates();

  /// The list shown last.
  const EnemyList& BeginActiveEnemies() const { return *activeEnemies; }
  const std::vector<Handle<WantedBoard>>& BeginActiveBoards() const { return activeBoards; }

 private:
  Handle<SceneObject> wantedDialogObject;
  Handle<SceneObject> wantedHeaderObject;
  Handle<SceneObject> wantedEnemyObject;
  Handle<engine::Label> tmpWantedEnemyCount;
  Handle<SceneObject> wantedBossObject;
  Handle<engine::Label> tmpWantedBossCount;
  Handle<engine::UiRect> wantedBoard;
  std::shared_ptr<const EnemyList> activeEnemies = std::make_shared<EnemyList>();
  std::vector<Handle<WantedBoard>> activeBoards;
};

}  // namespace game
