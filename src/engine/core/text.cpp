/*
 * Cuts, replaces and reads text without changing the input. The number readers share one template,
 * which gives nothing unless the whole text is a number.
 */
#include "engine/core/text.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Stopping early counts as failure, so "12px" gives nothing, like an empty text. A float may
  // parse as "inf" or "nan", which the last test turns away.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
    pieces.push_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  // The rest after the last separator is a piece too, so "a,,b" gives "a", "" and "b", and an
  // empty text one empty piece.
  pieces.push_back(text);
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement) {
  std::string result;
  // An empty pattern would match at 0 forever, hence its test.
  for (auto at = text.find(pattern); !pattern.empty() && at != std::string_view::npos; at = text.find(pattern)) {
    result.append(text.substr(0, at)).append(replacement);
    text.remove_prefix(at + pattern.size());
  }
  return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<std::uint32_t> ParseUnsigned(std::string_view text) { return Parse<std::uint32_t>(text); }

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

}  // namespace engine
