/*
 * Fills two labels from a report function and asks it again every half second of real time.
 */
#include "services/local/debugger_screen.h"

#include "engine/async/tween.h"
#include "engine/content/fields.h"
#include "engine/ui/label.h"

namespace services {
namespace {

constexpr float kRefreshSeconds = 0.5F;

}  // namespace

void DebuggerScreen::Describe(engine::Fields& fields) {
  LocalScreen::Describe(fields);
  fields.Required("state", state);
  fields.Required("events", events);
}

void DebuggerScreen::Follow(const std::function<Report()>& source) {
  const Report report = source();
  state->SetText(report.state);
  events->SetText(report.events);
  // The timer's callback holds its own copy of `source`, since the caller's reference may be gone
  // by the time it runs.
  engine::After(this, kRefreshSeconds, engine::Clock::Real, [this, source] { Follow(source); });
}

}  // namespace services
