// Plays the game with a scripted player, and reports how far it came. docs/playtest.md says how to use it.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "playtest/arguments.h"
#include "playtest/photographer.h"
#include "playtest/players/timeline.h"

namespace playtest {
namespace {

constexpr double kHighPercentile = 0.99;

/// Counts the errors that are logged while it exists. It passes them and the warnings on, and drops the rest.
class ErrorCount {
 public:
  // The listener holds `this`, so the object must stay where it was built; the deleted copy
  // operations also rule out moving it.
  ErrorCount() {
    engine::SetLogListener([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Info) return;
      // Whatever is neither Info nor Error is printed as a warning and leaves the count alone.
      const bool isError = level == engine::LogLevel::Error;
      count += isError ? 1 : 0;
      fmt::print(stderr, "{}: {}\n", isError ? "error" : "warning", line);
    });
  }
  ErrorCount(const ErrorCount&) = delete;
  ErrorCount& operator=(const ErrorCount&) = delete;
  // Takes the listener away before the counter is gone, or the next logged line would write into a
  // dead object.
  ~ErrorCount() { engine::SetLogListener(nullptr); }

  long Value() const { return count; }

 private:
  long count = 0;
};

// Keeps the report short: 12.34 becomes 12.3.
double ToTenths(double value) { return std::round(value * 10) / 10; }
double ToThousandths(double value) { return std::round(value * 1000) / 1000; }

// Puts null in the report for a value that was never measured, so that it can't be mistaken for a
// measured 0.
template <class T, class Round>
nlohmann::ordered_json OrNull(const std::optional<T>& value, const Round& round) {
  return value ? nlohmann::ordered_json(round(*value)) : nlohmann::ordered_json(nullptr);
}

/// The places where the ant stuck, nearest together first counted as one, and what the player found wrong.
void PrintTroubles(const Playthrough& game) {
  constexpr float kSamePlace = 0.5F;
  struct Place {
    engine::Vec3 where;
    int times = 0;
    double seconds = 0;
    double first = 0;
  };
  std::vector<Place> places;
  for (const Measures::Snag& snag : game.Measured().Snags()) {
    // A snag joins the first place within reach, measured from the snag that opened that place,
    // not from an average. With snags at x 0, 0.4 and 0.8 in a line, the second joins the first,
    // but the third is 0.8 away from it and opens a place of its own.
    const auto same = std::find_if(places.begin(), places.end(), [&](const Place& place) {
      return engine::FlatDistance(place.where, snag.where) < kSamePlace;
    });
    if (same == places.end()) {
      places.push_back({snag.where, 1, snag.seconds, snag.began});
    } else {
      ++same->times;
      same->seconds += snag.seconds;
    }
  }
  // The places that cost the most time in total come first; equal ones keep the order in which
  // they were found.
  std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.seconds > b.seconds; });
  for (const Place& place : places) {
    fmt::print("stuck at x {:.2f}, z {:.2f}: {} times, {:.1f} seconds, first at minute {:.1f}\n", place.where.x,
               place.where.z, place.times, place.seconds, place.first / 60);
  }
  for (const std::string& line : game.Player().Complaints()) fmt::print("{}\n", line);
}

/// Plays to the goal or to the end of the time, and gives the report, with `errors` still to be filled in.
nlohmann::ordered_json Play(const Arguments& arguments) {
  // Declared ahead of all that is built from it, so it is destroyed last.
  engine::Content content = game::LoadContent();
  // Made for pictures or for measuring. The draw costs at the end rely on this: they use the
  // photographer without a check whenever `drawsEveryFrame` is set.
  std::optional<Photographer> photographer;
  if (!arguments.shotsDir.empty() || arguments.drawsEveryFrame) {
    photographer.emplace(content, arguments.play.app.screenSize, arguments.shotsDir, arguments.drawsEveryFrame);
  }
  engine::Preferences preferences(arguments.play.app.saveDir);
  Playthrough game(content, preferences, arguments.play);
  Timeline timeline([](const std::string& line) { fmt::print("{}\n", line); });

  // Bound once and read again after every step, so the loop counts on the playthrough updating its
  // progress in place.
  const Progress& now = game.Now();
  const auto isReached = [&] { return arguments.goal && now.HasReached(*arguments.goal); };
  // The goal is tested before the first step, so a save that has already reached it is reported
  // without playing on. The limit is in simulated seconds, not in time on the clock.
  while (!isReached() && game.Seconds() < arguments.seconds) {
    game.Step();
    // The timeline takes notes only once the game proper is running, while the photographer also
    // sees the start-up.
    if (game.World().IsInGame()) timeline.Note(game.Seconds(), now, !game.IsPutAway());
    if (photographer) photographer->Watch(game);
  }
  timeline.Finish(game.Seconds());
  game.Finish();
  PrintTroubles(game);

  // An ordered object keeps the fields as listed. `errors` is null here to hold its place; `Run`
  // overwrites it without moving it to the end.
  nlohmann::ordered_json report{{"reached", isReached()},
                                {"seconds", ToTenths(game.Seconds())},
                                {"play_seconds", ToTenths(game.PlaySeconds())},
                                {"tutorial_phase", now.tutorialPhase},
                                {"wave", now.wave},
                                {"ants", now.Ants()},
                                {"ant_slots", now.antSlots},
                                {"areas_open", now.areasOpen},
                                {"areas", now.areas},
                                {"errors", nullptr},
                                {"tutorial_seconds", OrNull(game.Measured().TutorialSeconds(), ToTenths)},
                                {"tutorial_play_seconds", OrNull(game.TutorialPlaySeconds(), ToTenths)},
                                {"stall_minutes_max", ToTenths(game.Measured().StallMinutesMax())},
                                {"stuck_share", OrNull(game.Measured().StuckShare(), ToThousandths)},
                                {"frame_us_mean", ToTenths(game.Times().Mean())},
                                {"frame_us_p99", ToTenths(game.Times().Percentile(kHighPercentile))}};
  // Finishing comes before the maxima are read, because the last pictures are drawn too and may
  // raise them.
  if (photographer) {
    photographer->Finish(game);
    report["draw_calls_max"] = photographer->Most().calls;
    report["triangles_max"] = photographer->Most().triangles;
  }
  if (arguments.drawsEveryFrame) {
    report["draw_cpu_us_mean"] = ToTenths(photographer->Costs().Mean());
    report["draw_cpu_us_p99"] = ToTenths(photographer->Costs().Percentile(kHighPercentile));
  }
  return report;
}

// `Play` has destroyed its game and preferences by the time it returns, so the count is read only
// after whatever they logged on the way out. The run succeeds if no error was logged and the goal,
// if one was set, was reached. Running out of time thus fails a run with a goal, but is the normal
// end of one without.
int Run(const Arguments& arguments) {
  // Errors of closing the run and the save count too.
  const ErrorCount errors;
  nlohmann::ordered_json report = Play(arguments);
  report["errors"] = errors.Value();
  // `dump` without an indent gives a single line, printed after the timeline and the troubles, so
  // a script can read the last line of the output.
  fmt::print("{}\n", report.dump());
  return errors.Value() == 0 && (!arguments.goal || report["reached"].get<bool>()) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace playtest

// Buffering has to be set before anything is written to stdout. Asking for help counts as success;
// any standard exception, from a bad argument or from the run itself, ends as one message on
// stderr and a failing exit code.
int main(int argc, char** argv) {
  // The timeline can be followed through a pipe, and survives a kill.
  std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
  try {
    const auto arguments = playtest::Arguments::Parse(argc, argv);
    return arguments ? playtest::Run(*arguments) : EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
