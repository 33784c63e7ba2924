/*
 * Passes touches on to authored events.
 */
#include "engine/ui/pointer_relay.h"

#include "engine/content/fields.h"
#include "engine/core/clocks.h"

namespace engine {

void PointerRelay::Describe(Fields& fields) {
  fields.Optional("onDown", onDown);
  fields.Optional("onStay", onStay);
  fields.Optional("onUp", onUp);
}

void PointerRelay::PointerStay(const PointerEvent& /*pointer*/) {
  // Each finger brings its own call; the exchange lets only the first in a frame through.
  if (std::exchange(lastStayFrame, Time().Frame()) != Time().Frame()) onStay();
}

}  // namespace engine
