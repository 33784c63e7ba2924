#pragma once

#include <string_view>

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutExpo, InBack, OutBack };
constexpr std::string_view NamesOf(Ease) { return "Linear InQuad OutQuad InOutQuad InOutSine OutExpo InBack OutBack"; }

/// The eased value of `t`, which runs from 0 to 1. Both ends are exact.
float Eased(Ease ease, float t);

}  // namespace engine
