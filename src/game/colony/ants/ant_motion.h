#pragma once

#include <string_view>

namespace game {

/// What an ant's body is doing. The number is the animator's "MotionNumber".
enum class AntMotion { Move, AnyWork, Battle, Weak, Down };
constexpr std::string_view NamesOf(AntMotion) { return "Move AnyWork Battle Weak Down"; }

}  // namespace game
