#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

class Queen;

/// Shows its signs while the queen is held up by her egg: her next threshold is reached, so she eats no more, and
/// she lays no new egg while that one is out, in her box or carried. It changes only what is shown.
class QueenWaitSign final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Update() override;

  static bool IsHeldUp(const Queen& queen);

 private:
  engine::Handle<Queen> queen;
  std::vector<engine::Handle<engine::SceneObject>> signs;
};

}  // namespace game
