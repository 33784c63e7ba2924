/*
 * Keeps a component in step with its object: Settle works out whether it should be on and makes
 * only the calls that this change needs.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace engine {

Vec3 Component::Position() const { return object->Position(); }

void Component::SetEnabled(bool flag) {
  // Before waking, only the flag changes; the Settle that wakes the component reads it.
  isEnabled = flag;
  if (isAwake) Settle();
}

void Component::Reject(std::string_view reason) const {
  authoredAs.Fail(fmt::format("{} (in {})", reason, object->Path()));
}

void Component::Settle() {
  if (object->isDormant) return;
  if (!isAwake && object->IsActiveInHierarchy()) {
    isAwake = true;
    Guarded([this] { Wake(); });
  }
  // Worked out after Wake, which may have disabled the component.
  const bool shouldBeOn = isAwake && isEnabled && object->IsActiveInHierarchy();
  if (shouldBeOn == isSwitchedOn) return;
  isSwitchedOn = shouldBeOn;
  if (shouldBeOn) {
    Shared<Schedule>().Enlist(*this);
    Guarded([this] { SwitchedOn(); });
  } else {
    Guarded([this] { SwitchedOff(); });
  }
}

}  // namespace engine
