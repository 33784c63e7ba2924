#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace game {

class Worker;

/// The dead workers that wait for food. It keeps the colony manager's hungry ants in step.
class EatQueue final : public engine::Component, public engine::SceneSingleton<EatQueue> {
 public:
  /// The worker leaves the queue by itself when it is revived.
  void Add(Worker& addWorker);
  void Remove(Worker& removeWorker);

  /// In order of death.
  const std::vector<engine::Handle<Worker>>& Hungriness() const { return hungriness; }

 private:
  std::vector<engine::Handle<Worker>> hungriness;
  /// Those whose revival is listened to: one handler serves all of a worker's deaths.
  std::vector<engine::Handle<Worker>> watched;
};

}  // namespace game
