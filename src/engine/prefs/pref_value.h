#pragma once

#include <string>
#include <variant>

namespace engine {

/// What a key holds. The empty state stands for "absent": writing it deletes the key.
using PrefValue = std::variant<std::monostate, int, float, std::string>;

struct PrefRow {
  std::string key;
  PrefValue value;

  bool operator==(const PrefRow&) const = default;
};

}  // namespace engine
