/*
 * Calls the frame steps of components by `order`, then by `serial`. A component that still awaits
 * its first frame goes on a heap; once that has run, it is enlisted again, this time for the
 * update passes it has. A pass keeps newcomers in `joining` until its next run, so a step can
 * enlist components without disturbing the loop over `entries`.
 */
#include "engine/scene/schedule.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr auto kLaterFirst = [](const auto& a, const auto& b) { return b < a; };

}  // namespace

void Schedule::Enlist(Component& component) {
  if (component.awaitsFirstFrame) {
    awaitingFirstFrame.emplace_back(component);
    std::push_heap(awaitingFirstFrame.begin(), awaitingFirstFrame.end(), kLaterFirst);
    return;
  }
  if (component.hasUpdate) updates.Add(component);
  if (component.hasLateUpdate) lateUpdates.Add(component);
}

void Schedule::RunFirstFrames() {
  while (!awaitingFirstFrame.empty()) {
    std::pop_heap(awaitingFirstFrame.begin(), awaitingFirstFrame.end(), kLaterFirst);
    const Entry next = awaitingFirstFrame.back();
    awaitingFirstFrame.pop_back();
    if (next.IsOff() || !next.component->awaitsFirstFrame) continue;
    // Cleared before `Enlist`, which would otherwise put the component back on the heap. A second
    // entry for the same component is then skipped above.
    next.component->awaitsFirstFrame = false;
    Guarded([&] { next.component->FirstFrame(); });
    Enlist(*next.component);
  }
}

void Schedule::Pass::Run(void (Component::*step)()) {
  for (const Entry& entry : joining) {
    const auto place = std::lower_bound(entries.begin(), entries.end(), entry);
    // A component switched off and on again may still have its entry. An equal key is therefore
    // not inserted twice.
    if (place == entries.end() || entry < *place) entries.insert(place, entry);
  }
  joining.clear();

  bool isAnyOff = false;
  for (const Entry& entry : entries) {
    if (entry.IsOff()) {
      isAnyOff = true;
    } else {
      Guarded([&] { (entry.component.Get()->*step)(); });
    }
  }
  if (isAnyOff) std::erase_if(entries, [](const Entry& entry) { return entry.IsOff(); });
}

}  // namespace engine
