/*
 * Gives each Tracked object a slot and ends its handles by advancing that slot's generation.
 */
#include "engine/core/handle.h"

#include <stdexcept>

namespace engine {
namespace {

std::vector<std::uint32_t> freeSlots;

}  // namespace

void detail::ThrowEmptyHandle() { throw std::logic_error("an object was used that is missing or was destroyed"); }

Tracked::Tracked() {
  if (freeSlots.empty()) {
    // The table begins with one entry, so the first slot made is 1 and 0 stays reserved.
    freeSlots.push_back(static_cast<std::uint32_t>(detail::generations.size()));
    detail::generations.push_back(1);
  }
  life = {freeSlots.back(), detail::generations[freeSlots.back()]};
  freeSlots.pop_back();
}

Tracked::~Tracked() {
  ++detail::generations[life.slot];
  freeSlots.push_back(life.slot);
}

}  // namespace engine
