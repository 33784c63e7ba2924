#include "host/command_line.h"

#include <fmt/core.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>

namespace host {
namespace {

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace

std::optional<WindowSize> WindowSize::Parse(std::string_view text) {
  const size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const WindowSize size{ParseNumber<int>(text.substr(0, cross)).value_or(0),
                        ParseNumber<int>(text.substr(cross + 1)).value_or(0)};
  const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
  return fits(size.width) && fits(size.height) ? std::optional(size) : std::nullopt;
}

WindowSize ParseSizeArgument(std::string_view text) {
  if (const std::optional<WindowSize> size = WindowSize::Parse(text)) return *size;
  throw std::runtime_error(
      fmt::format("--size needs WxH with sides from {} to {}, not \"{}\"", kSmallestSide, kLargestSide, text));
}

std::uint32_t ParseSeedArgument(std::string_view text) {
  if (const std::optional<std::uint32_t> seed = ParseNumber<std::uint32_t>(text)) return *seed;
  throw std::runtime_error(fmt::format("--seed needs a whole number from 0 to {}, not \"{}\"",
                                       std::numeric_limits<std::uint32_t>::max(), text));
}

std::optional<CommandLine> CommandLine::Parse(int argc, const char* const* argv) {
  CommandLine line;
  const auto takeSaveDir = [&](const std::string& text) {
    if (text.empty()) throw std::runtime_error("--save-dir needs the name of a folder");
    line.saveDir = text;
  };
  const auto takeSize = [&](const std::string& text) { line.size = ParseSizeArgument(text); };
  const auto takeSeed = [&](const std::string& text) { line.seed = ParseSeedArgument(text); };

  CLI::App parser("An idle game about an ant colony.", "formicary");
  parser.add_option_function<std::string>("--save-dir", takeSaveDir, "Where the save is kept")->type_name("DIR");
  parser.add_option_function<std::string>("--size", takeSize, "The window's size; 540x960 unless told")
      ->type_name("WxH");
  parser.add_option_function<std::string>("--seed", takeSeed, "Seeds the random numbers")->type_name("N");
  parser.add_flag("--debug", line.isDebug, "Makes the debug panel and the test keys available");
  parser.add_flag("--offline", line.isOffline, "The device reports that it has no network");
  parser.add_flag("--consent-region", line.isInConsentRegion, "The player is asked for consent to adverts");
  try {
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    fmt::print("{}", parser.help());
    return std::nullopt;
  }
  return line;
}

}  // namespace host
