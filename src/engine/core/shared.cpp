/*
 * Keeps a chain of stores: a new one becomes current and its destructor restores the previous one,
 * so they must end in reverse order.
 */
#include "engine/core/shared.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

SharedStore::SharedStore() : previous(std::exchange(current, this)) {}

SharedStore::~SharedStore() {
  while (!owned.empty()) {
    const std::shared_ptr<void> newest = std::move(owned.back());
    owned.pop_back();
    // The entry is cleared before the value dies at the end of this pass, newest first, while
    // older values can still be reached.
    std::replace(byType.begin(), byType.end(), newest.get(), static_cast<void*>(nullptr));
  }
  current = previous;
}

void SharedStore::Keep(std::size_t index, void* value, std::shared_ptr<void> ownership) {
  if (current == nullptr) throw std::logic_error("shared state was asked for outside a run");
  if (index >= current->byType.size()) current->byType.resize(index + 1);
  current->byType[index] = value;
  // Without ownership only the pointer is kept, and the value's lifetime is the caller's concern.
  if (ownership) current->owned.push_back(std::move(ownership));
}

void SharedStore::ThrowNotProvided() { throw std::logic_error("a service was used that this run does not provide"); }

}  // namespace engine
