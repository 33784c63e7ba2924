/*
 * Turns the program's arguments into a `CommandLine`. The parser recognises the options and hands
 * the values as text to the functions below, which check them and throw a `std::runtime_error`
 * that names the option. Those errors and the parser's own pass through `Parse` to the caller;
 * only the request for help is caught.
 */
#include "host/command_line.h"

#include <fmt/core.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/text.h"

namespace host {

WindowSize ParseSizeArgument(std::string_view text) {
  const auto side = [text](std::string_view digits) {
    // Text that is not a number counts as 0, which the range turns down as long as the smallest
    // side is above 0.
    const int length = engine::ParseInt(digits).value_or(0);
    if (length >= WindowSize::kSmallestSide && length <= WindowSize::kLargestSide) return length;
    throw std::runtime_error(fmt::format("--size needs WxH with sides from {} to {}, not \"{}\"",
                                         WindowSize::kSmallestSide, WindowSize::kLargestSide, text));
  };
  const std::size_t cross = text.find('x');
  // `npos + 1` is 0, so without the test "540" would be read as 540x540. The empty text makes
  // `side` throw instead.
  return {side(text.substr(0, cross)), side(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

std::uint32_t ParseSeedArgument(std::string_view text) {
  // Tests whether there is a value and not the value itself, since 0 is a valid seed.
  if (const std::optional<std::uint32_t> seed = engine::ParseUnsigned(text)) return *seed;
  throw std::runtime_error(fmt::format("--seed needs a whole number from 0 to {}, not \"{}\"",
                                       std::numeric_limits<std::uint32_t>::max(), text));
}

std::string ParseFolderArgument(std::string_view option, std::string_view text) {
  // Only an empty name is turned down; whether the folder exists is not looked at.
  if (text.empty()) throw std::runtime_error(fmt::format("{} needs the name of a folder", option));
  return std::string(text);
}

std::optional<CommandLine> CommandLine::Parse(int argc, const char* const* argv) {
  CommandLine line;
  const auto takeSaveDir = [&](const std::string& text) { line.saveDir = ParseFolderArgument("--save-dir", text); };
  const auto takeSize = [&](const std::string& text) { line.size = ParseSizeArgument(text); };
  const auto takeSeed = [&](const std::string& text) { line.seed = ParseSeedArgument(text); };

  CLI::App parser("An idle game about an ant colony.", "formicary");
  parser.add_option_function<std::string>("--save-dir", takeSaveDir, "Where the save is kept")->type_name("DIR");
  // The default is plain text here, so it has to be changed together with that of `size`.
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
    // An empty result means that help was printed; arguments that cannot be parsed throw instead.
    return std::nullopt;
  }
  return line;
}

}  // namespace host
