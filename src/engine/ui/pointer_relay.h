#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

/// Makes its object's rectangle a touch area, which needs no graphic, and passes its touches on to authored events.
class PointerRelay final : public Component, public PointerHandler {
 public:
  void Describe(Fields& fields) override;

  bool TakesTouches() const override { return true; }
  void PointerDown(const PointerEvent& /*pointer*/) override { onDown(); }
  void PointerStay(const PointerEvent& pointer) override;
  void PointerUp(const PointerEvent& /*pointer*/) override { onUp(); }

  AuthoredEvent onDown;
  /// Once in every frame in which any finger is down on it, the first included.
  AuthoredEvent onStay;
  AuthoredEvent onUp;

 private:
  std::int64_t lastStayFrame = -1;
};

}  // namespace engine
