#pragma once

#include <array>
#include <string_view>

namespace game {

/// The events of the advert milestones. Entry i serves the count 10 × (i + 1).
struct AdjustTokens {
  static constexpr std::array<std::string_view, 1> TokenInterstitials{"plumRovekDan"};
  static constexpr std::array<std::string_view, 1> TokenRewards{"brimSolvetKip"};
};

}  // namespace game
