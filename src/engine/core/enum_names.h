#pragma once

#include <optional>
#include <string_view>

// An enum that content writes or the game prints spells its values once, in a function beside it (or a friend of
// the class it is nested in). Values count up from 0 unless one is given:
//
//   constexpr std::string_view NamesOf(ItemType) { return "Sand Food Egg"; }
//   friend constexpr std::string_view NamesOf(State) { return "Show=1 Idle Hide=4"; }
namespace engine {

std::optional<int> ValueNamed(std::string_view names, std::string_view name);
std::string_view NameOfValue(std::string_view names, int value);

/// The name of `value`, or the empty text for a number that has none.
template <class Enum>
std::string_view EnumName(Enum value) {
  return NameOfValue(NamesOf(value), static_cast<int>(value));
}

}  // namespace engine
