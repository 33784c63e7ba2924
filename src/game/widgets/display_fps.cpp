/*
 * Runs an endless task that waits `span` seconds of game time, then shows one divided by the
 * current frame's step.
 */
#include "game/widgets/display_fps.h"

#include "engine/ui/label.h"

namespace game {
namespace {

/// With two decimals, and commas between the thousands.
std::string Grouped(float number) {
  constexpr int kGroup = 3;
  std::string text = fmt::format("{:.2f}", number);
  // Works leftwards from the point, so places still to come do not shift: 1234567.00 gets commas
  // at 4 and 1. Stopping at 0 spares 123.00 a leading comma.
  for (int at = static_cast<int>(text.find('.')) - kGroup; at > 0; at -= kGroup) text.insert(at, ",");
  return text;
}

}  // namespace

void DisplayFPS::Describe(engine::Fields& fields) {
  fields.Sibling("tmp", tmp);
  fields.Optional("span", span);
}

Task DisplayFPS::RefreshAsync() {
  while (true) {
    co_await Delay(span, Clock::Game);
    // A step of 0 would divide by zero, so the last reading stays.
    if (Time().Step() > 0) tmp->SetText("fps:" + Grouped(1 / Time().Step()));
  }
}

}  // namespace game
