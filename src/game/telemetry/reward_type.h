#pragma once

#include <string_view>

namespace game {

/// What a rewarded advert is watched for. The name is part of its analytics event.
enum class RewardType { RewardGemGet, RewardTimeScale };
constexpr std::string_view NamesOf(RewardType) { return "RewardGemGet RewardTimeScale"; }

}  // namespace game
