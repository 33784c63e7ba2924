#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The pieces of `text` between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement);

/// The number that the whole of `text` spells, when it fits and is finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::uint32_t> ParseUnsigned(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace engine
