#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Label;
}

namespace game {

/// A readout in the upgrade menu: how many steps of one kind are bought.
class BuffState final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void SetBuffValue(int value);
  void SetActive(bool flag) { Object().SetActive(flag); }

 private:
  Handle<engine::Label> tmpBuffValue;
};

}  // namespace game
