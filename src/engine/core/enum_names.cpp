/*
 * Converts between enum values and names by parsing the name list afresh on each call and
 * returning the first match.
 */
#include "engine/core/enum_names.h"

#include <utility>
#include <vector>

#include "engine/core/text.h"

namespace engine {
namespace {

std::vector<std::pair<std::string_view, int>> Entries(std::string_view names) {
  std::vector<std::pair<std::string_view, int>> entries;
  int next = 0;
  for (const std::string_view word : Split(names, ' ')) {
    const auto sides = Split(word, '=');
    // A given number restarts the count, and one that does not parse leaves it running: "Show=1
    // Idle Hide=4" yields 1, 2 and 4.
    if (sides.size() > 1) next = ParseInt(sides[1]).value_or(next);
    entries.emplace_back(sides[0], next++);
  }
  return entries;
}

}  // namespace

std::optional<int> ValueNamed(std::string_view names, std::string_view name) {
  for (const auto& [entryName, value] : Entries(names)) {
    if (entryName == name) return value;
  }
  return std::nullopt;
}

std::string_view NameOfValue(std::string_view names, int value) {
  for (const auto& [name, entryValue] : Entries(names)) {
    if (entryValue == value) return name;
  }
  return {};
}

}  // namespace engine
