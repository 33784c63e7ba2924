#pragma once

#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace game {

/// Whether `list` has an entry at `index`. When it has none, an error says which `kind` of entry was asked for.
template <class T>
bool IsAuthoredIndex(const std::vector<T>& list, int index, std::string_view kind) {
  const bool isInside = index >= 0 && index < std::ssize(list);
  if (!isInside) engine::LogError("there is no {} {}: {} are authored", kind, index, list.size());
  return isInside;
}

}  // namespace game
