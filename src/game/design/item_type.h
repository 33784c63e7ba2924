#pragma once

#include <array>
#include <string_view>

namespace game {

/// What an ant can carry. The number is the item's digit in a box's saved content, and the name ends its storage key.
enum class ItemType { Sand, Food, Egg };
constexpr std::string_view NamesOf(ItemType) { return "Sand Food Egg"; }

inline constexpr std::array kItemTypes{ItemType::Sand, ItemType::Food, ItemType::Egg};

constexpr char DigitOf(ItemType type) { return static_cast<char>('0' + static_cast<int>(type)); }

}  // namespace game
