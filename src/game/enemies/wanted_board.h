#pragma once

#include "engine/ui/icon.h"
#include "game/foundation/prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

/// One poster of the wanted dialog: a kind of enemy, and how many of it the wave brings. Posters are pooled.
class WantedBoard final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void SetState(const engine::Icon& icon, int enemyCount, bool isBossFlag);
  bool IsBoss() const { return isBoss; }
  int Count() const { return count; }

 private:
  Handle<SceneObject> normalObject;
  Handle<engine::Image> imgEnemyNormal;
  Handle<SceneObject> bossObject;
  Handle<engine::Image> imgEnemyBoss;
  Handle<engine::Label> tmpCount;
  bool isBoss = false;
  int count = 0;
};

}  // namespace game
