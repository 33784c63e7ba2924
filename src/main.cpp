#include <fmt/core.h>

#include <cstdlib>
#include <exception>
#include <future>
#include <optional>
#include <random>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "game/app/app.h"
#include "host/command_line.h"
#include "host/window/desktop.h"
#include "host/window/game_loop.h"
#include "host/window/window.h"

namespace {

/// Checking the content builds each scene once on trial. What that logs comes again at the real load, and here would
/// only bury the one line that says why the game cannot start.
engine::Content LoadContentQuietly() {
  engine::SetLogListener([](engine::LogLevel, std::string_view) {});
  engine::Content content = game::LoadContent();
  engine::SetLogListener(nullptr);
  return content;
}

void Play(const host::CommandLine& line) {
  // Whatever can be wrong with the content or the display shows before the save is opened.
  // The two take about as long and share nothing, so they get ready side by side.
  auto loading = std::async(std::launch::async, LoadContentQuietly);
  host::Window window("Formicary", line.size);
  engine::Content content = loading.get();
  window.SetIcon(content.PathOf("icons/logo.svg"));
  host::GameLoop loop(window, content);

  const std::string saveDir = line.saveDir.empty() ? host::UserDataFolder() : line.saveDir;
  engine::Preferences preferences(saveDir);
  game::App app(content, preferences,
                {.saveDir = saveDir,
                 .seed = line.seed ? *line.seed : std::random_device()(),
                 .screenSize = window.SizeInPixels(),
                 .isDebug = line.isDebug,
                 .isOffline = line.isOffline,
                 .isConsentRegion = line.isInConsentRegion,
                 .openAddress = host::OpenAddress});
  loop.Run([&app](float seconds, const engine::Input& input) { app.Step(seconds, input); }, app.PanelOptions());
}

}  // namespace

int main(int argc, char** argv) {
  host::CatchQuitSignals();
  std::optional<host::CommandLine> line;
  try {
    line = host::CommandLine::Parse(argc, argv);
    if (line) Play(*line);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "formicary: {}\n", error.what());
    // Whoever started the game from a menu sees no terminal. A wrong command line was typed in one.
    if (line) host::ShowFailure(error.what());
    return EXIT_FAILURE;
  }
}
