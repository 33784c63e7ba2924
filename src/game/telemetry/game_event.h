#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace game::Pombrel::Analytics {

using EventValue = std::variant<std::monostate, bool, int, double, std::string>;
using EventParams = std::map<std::string, EventValue, std::less<>>;

/// One event of the publisher's analytics wrapper.
struct GameEvent {
  std::string eventName;
  EventParams eventParams;
  std::optional<int> score;
};

}  // namespace game::Pombrel::Analytics
