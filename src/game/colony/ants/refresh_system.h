#pragma once

#include "engine/scene/component.h"

namespace game {

class Worker;

/// A trigger that revives one ant, whatever enters it.
class RefreshSystem final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void TriggerEnter(engine::SceneObject& other) override;

 private:
  engine::Handle<Worker> ant;
};

}  // namespace game
