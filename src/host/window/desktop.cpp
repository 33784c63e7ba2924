#include "host/window/desktop.h"

#include <SDL.h>
#include <fmt/core.h>

#include <atomic>
#include <csignal>
#include <memory>
#include <stdexcept>

#include "engine/core/log.h"

namespace host {
namespace {

// A signal goes to the process, not to a run of the game.
std::atomic<bool> isQuitSignalled = false;

}  // namespace

std::filesystem::path UserDataFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", "formicary"), SDL_free);
  if (!folder) {
    throw std::runtime_error(
        fmt::format("There is no folder for the save; name one with --save-dir ({})", SDL_GetError()));
  }
  return folder.get();
}

void OpenAddress(const std::string& address) {
  if (!address.starts_with("https://") && !address.starts_with("http://")) {
    engine::LogWarning("\"{}\" is no web address", address);
  } else if (SDL_OpenURL(address.c_str()) != 0) {
    engine::LogWarning("{} cannot be opened: {}", address, SDL_GetError());
  }
}

void ShowFailure(const std::string& line) {
  // It needs no window of the game's, nor the video system started.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Formicary", line.c_str(), nullptr);
}

void CatchQuitSignals() {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { isQuitSignalled = true; });
}

bool IsQuitSignalled() { return isQuitSignalled; }

}  // namespace host
