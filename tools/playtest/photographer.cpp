/*
 * Decides in each frame what is worth a picture, and draws the game offscreen to save it or to
 * measure it. `Sights` names what is on show, `Watch` waits for each name to settle and `Shoot`
 * saves it once, with `waiting` and `taken` carrying that state from frame to frame. All drawing
 * goes through `Draw`, which keeps the highest counts. `Finish` saves what was still waiting when
 * play stopped.
 */
#include "playtest/photographer.h"

#include <fmt/format.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <ctime>

#include "engine/core/enum_names.h"
#include "game/foundation/focus_camera.h"
#include "game/upgrades/level_menu.h"
#include "playtest/players/playthrough.h"
#include "services/local/local_screen.h"

namespace playtest {
namespace {

/// How long a sight is left to slide in before its picture is taken.
constexpr double kSecondsToSettle = 0.7;
constexpr double kSecondsToFadeIn = 2;
constexpr double kSecondsBetweenMeasurements = 10;
constexpr int kMinutesBetweenPictures = 10;

// `name` ends up in the file name and in `taken`, so it must differ from every other sight's name;
// `path` is where the object is looked up in the scene.
struct Dialog {
  const char* name;
  const char* path;
};
constexpr std::array kDialogs{
    Dialog{"alert", "WaveHud/Banners/Alert"},
    Dialog{"boss-alert", "WaveHud/Banners/BossAlert"},
    Dialog{"wanted", "WaveHud/Banners/Wanted"},
    Dialog{"wave-complete", "WaveHud/Banners/Complete"},
    Dialog{"gem-offer", "Rewards/GemDialog"},
    Dialog{"speed-offer", "Rewards/SpeedDialog"},
    Dialog{"advert-countdown", "InterstitialTimer/SafeArea/Corner/View"},
    Dialog{"settings", "Settings/Window"},
    Dialog{"unsaved", "Hud/SafeArea/Unsaved"},
};

/// The processor time that the process has taken, in all its threads, in microseconds.
double ProcessMicroseconds() {
  // Only the difference between two readings is used. A reading of 2 seconds and 500000
  // nanoseconds gives 2000500.
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  constexpr double kMicrosecondsPerSecond = 1e6;
  constexpr double kNanosecondsPerMicrosecond = 1e3;
  return static_cast<double>(now.tv_sec) * kMicrosecondsPerSecond +
         static_cast<double>(now.tv_nsec) / kNanosecondsPerMicrosecond;
}

std::string LowerCase(std::string text) {
  // `std::tolower` is undefined for negative values, which a plain `char` may hold, hence the cast
  // to unsigned.
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

}  // namespace

Photographer::Photographer(const engine::Content& content, engine::Vec2 screenSize, std::filesystem::path folder,
                           bool drawsEveryFrame)
    : folder(std::move(folder)),
      offscreen(static_cast<int>(screenSize.x), static_cast<int>(screenSize.y)),
      renderer(content),
      drawsEveryFrame(drawsEveryFrame) {
  // `this->` matters: the parameter of the same name has already been moved from.
  if (!this->folder.empty()) std::filesystem::create_directories(this->folder);
}

void Photographer::Watch(const Playthrough& game) {
  const double now = game.Seconds();
  // Measured before any picture is taken, so that saving files doesn't count as the cost of
  // drawing.
  if (drawsEveryFrame) {
    const double start = ProcessMicroseconds();
    Draw();
    // The rasteriser works behind the calls: the frame is done when all of it is.
    glFinish();
    costs.Add(ProcessMicroseconds() - start);
  }
  if (folder.empty()) return;
  // Built afresh each frame, so a sight that disappears loses its start time. One shown at 10.0,
  // gone at 10.5 and back at 11.0 is taken at about 11.7.
  std::map<std::string, double> stillWaiting;
  for (const std::string& sight : Sights(game)) {
    if (taken.contains(sight)) continue;
    // `try_emplace` leaves an earlier time in place and enters `now` only for a sight that is new.
    const double since = waiting.try_emplace(sight, now).first->second;
    if (now - since < kSecondsToSettle) {
      stillWaiting.emplace(sight, since);
    } else {
      Shoot(now, sight);
    }
  }
  waiting = std::move(stillWaiting);
  // Samples the draw counts between pictures, at 0, 10, 20 seconds and so on. When every frame is
  // drawn the counts are complete already.
  if (now >= nextMeasurement && !drawsEveryFrame) {
    Draw();
    nextMeasurement += kSecondsBetweenMeasurements;
  }
}

void Photographer::Finish(const Playthrough& game) {
  if (folder.empty()) return;
  // These had not settled yet, but there are no more frames to wait for.
  for (const auto& [sight, since] : waiting) Shoot(game.Seconds(), sight);
  Shoot(game.Seconds(), "end");
}

void Photographer::Shoot(double seconds, const std::string& name) {
  Draw();
  // Fractions are cut off: 754.9 seconds gives `012m34s`. The leading zeros make the files sort by
  // time.
  const auto whole = static_cast<long>(seconds);
  offscreen.SavePng(folder / fmt::format("{:03}m{:02}s-{}.png", whole / 60, whole % 60, name));
  taken.insert(name);
}

std::vector<std::string> Photographer::Sights(const Playthrough& game) {
  // A screen in front covers the game, so it is the only sight reported.
  if (const auto* screen = services::LocalScreen::Frontmost()) return {LowerCase(screen->Object().Name())};
  if (!game.World().IsInGame()) return {"start-up"};
  std::vector<std::string> sights;
  // A phase is best seen by its arrow, which neither the first fade nor a cut-away shows well.
  if (game.Seconds() > kSecondsToFadeIn && game::FocusCamera::ActiveCameraCount() == 0) {
    sights.push_back(fmt::format("phase-{:02}", game.Now().tutorialPhase));
  }
  // At 1260 seconds, minute 21, the whole division gives 2 and the sight `minute-20`. The name
  // holds for ten minutes, time enough to settle, and `taken` stops a second picture.
  if (const int tens = static_cast<int>(game.Seconds() / 60) / kMinutesBetweenPictures; tens > 0) {
    sights.push_back(fmt::format("minute-{}", tens * kMinutesBetweenPictures));
  }
  for (const Dialog& dialog : kDialogs) {
    if (WorldView::Find(dialog.path).IsActiveInHierarchy()) sights.emplace_back(dialog.name);
  }
  // The tab is part of the name, so each tab of the menu gets its own picture.
  if (const game::LevelMenu& menu = game.World().Menu(); menu.IsActive()) {
    sights.push_back(LowerCase(fmt::format("upgrade-menu-{}", engine::EnumName(menu.LastTabType()))));
  }
  return sights;
}

void Photographer::Draw() {
  const host::gl::DrawCount count = renderer.Draw();
  // The two maxima are kept apart and may come from different frames: 100 calls with 5000
  // triangles, then 80 with 9000, give 100 and 9000.
  most = {std::max(most.calls, count.calls), std::max(most.triangles, count.triangles)};
}

}  // namespace playtest
