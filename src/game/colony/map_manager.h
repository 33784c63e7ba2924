#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace game {

class WorkSpace;

/// Knows the colony's fixed places, and hides the scenery that only serves authoring.
class MapManager final : public engine::Component, public engine::SceneSingleton<MapManager> {
 public:
  void Describe(engine::Fields& fields) override;
  void Wake() override;
  void FirstFrame() override;

  /// Where sand is thrown out.
  WorkSpace* GetDoorPoint() const { return door; }
  /// See `AntsManager::GetFoodBoxPoint`.
  static WorkSpace* GetFoodBoxPoint(bool isGet);

 private:
  engine::Handle<WorkSpace> door;
  engine::Handle<engine::SceneObject> outerGround;
  std::vector<engine::Handle<engine::SceneObject>> disableRenderers;
};

}  // namespace game
