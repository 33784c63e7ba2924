/*
 * Turns the command line into an `Arguments`. `Parse` registers each option with a CLI11 parser
 * whose callbacks write straight into one local `Arguments`, so nothing is filled in until
 * `parser.parse` runs. The helpers above it turn a text into a value or throw a
 * `std::runtime_error`, which leaves through the parser to the caller. The time limit is settled
 * last, because its default depends on whether a goal was given and which one.
 */
#include "playtest/arguments.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <stdexcept>

#include "engine/core/enum_names.h"
#include "host/command_line.h"

namespace playtest {
namespace {

// How long it plays unless told, in seconds: long enough that only a game that has stalled misses its goal.
constexpr double kTimeWithoutGoal = 10 * 60;
constexpr double kTimeForTutorial = 30 * 60;
constexpr double kTimeForCompletion = 8 * 60 * 60;

// Being finite, this bound also turns away an infinite number of seconds.
constexpr double kMostSeconds = 1e9;
constexpr int kMostFramesPerSecond = 1000;

// `NamesOf` is picked by the type of the empty `Enum{}`, so an enum needs its own overload to be
// usable here. The same names serve the lookup and the error message, which therefore cannot drift
// apart.
template <class Enum>
Enum ParseChoice(std::string_view option, const std::string& text) {
  if (const std::optional<int> value = engine::ValueNamed(NamesOf(Enum{}), text)) return static_cast<Enum>(*value);
  throw std::runtime_error(fmt::format("{} needs one of \"{}\", not \"{}\"", option, NamesOf(Enum{}), text));
}

// Zero must be refused: `Parse` reads 0 in `seconds` as "not told". NaN fails both comparisons and
// is refused too.
double ParseSeconds(const std::string& text) {
  double seconds = 0;
  if (CLI::detail::lexical_cast(text, seconds) && seconds > 0 && seconds <= kMostSeconds) return seconds;
  throw std::runtime_error(
      fmt::format("--seconds needs a number above 0 and up to {}, not \"{}\"", kMostSeconds, text));
}

}  // namespace

std::optional<Arguments> Arguments::Parse(int argc, const char* const* argv) {
  Arguments arguments;
  Playthrough::Options& play = arguments.play;
  CLI::App parser("Plays Formicary with a scripted player, as fast as it can.", "playtest");
  // `take` is a plain function pointer, so the lambdas passed in cannot capture and get the
  // `Arguments` as `to` instead. `store` copies the pointer, since it runs long after this call
  // has returned.
  const auto add = [&](const char* name, const char* form, const char* help,
                       void (*take)(Arguments&, const std::string&)) {
    const auto store = [&arguments, take](const std::string& text) { take(arguments, text); };
    return parser.add_option_function<std::string>(name, store, help)->type_name(form);
  };
  add("--save-dir", "DIR", "Where the save is kept; play goes on from one that is there",
      [](Arguments& to, const std::string& text) {
        to.play.app.saveDir = host::ParseFolderArgument("--save-dir", text);
      })
      ->required();
  add("--player", "guided|idle|monkey|casual", "Who plays; guided unless told",
      [](Arguments& to, const std::string& text) { to.play.player = ParseChoice<PlayerKind>("--player", text); });
  add("--until", "tutorial|complete", "The goal to stop at",
      [](Arguments& to, const std::string& text) { to.goal = ParseChoice<Goal>("--until", text); });
  add("--seconds", "S", "The simulated time to stop after; unless told 10 minutes, or ample time for the goal",
      [](Arguments& to, const std::string& text) { to.seconds = ParseSeconds(text); });
  add("--seed", "N", "Seeds the game, the monkey and the casual player; 0 unless told",
      [](Arguments& to, const std::string& text) { to.play.app.seed = host::ParseSeedArgument(text); });
  add("--size", "WxH", "The screen's size; 540x960 unless told", [](Arguments& to, const std::string& text) {
    const host::WindowSize size = host::ParseSizeArgument(text);
    to.play.app.screenSize = {size.width, size.height};
  });
  add("--shots", "DIR", "Where to put pictures of the game",
      [](Arguments& to, const std::string& text) { to.shotsDir = host::ParseFolderArgument("--shots", text); });
  // CLI11 writes into the field only when the option is given; otherwise the default of
  // `Playthrough::Options` stands.
  parser.add_option("--fps", play.framesPerSecond, "Frames in a simulated second; 60 unless told")
      ->check(CLI::Range(1, kMostFramesPerSecond).description(""))
      ->type_name("F");
  parser.add_flag("--offline", play.app.isOffline, "The device reports that it has no network");
  parser.add_flag("--consent-region", play.app.isConsentRegion, "The player is asked for consent to adverts");
  parser.add_flag("--draw", arguments.drawsEveryFrame,
                  "Draws every frame offscreen, and reports the processor time that drawing took");
  parser.add_flag_callback(
      "--no-rewards", [&] { play.takesRewards = false; },
      "The guided and the casual player watch no advert for a reward");
  try {
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    fmt::print("{}", parser.help());
    return std::nullopt;
  }
  // Without `--seconds`, no goal gives 600 seconds, the tutorial 1800 and completion 28800. With
  // `--until complete --seconds 90` the 90 stays.
  if (arguments.seconds == 0) {
    arguments.seconds = !arguments.goal                    ? kTimeWithoutGoal
                        : arguments.goal == Goal::Tutorial ? kTimeForTutorial
                                                           : kTimeForCompletion;
  }
  return arguments;
}

}  // namespace playtest
