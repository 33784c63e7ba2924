#include "host/window/desktop.h"

#include <SDL.h>
#include <fmt/core.h>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <thread>

#include "engine/core/log.h"

namespace host {
namespace {

// A signal goes to the process, not to a run of the game.
std::atomic<bool> isQuitSignalled = false;

/// How soon a signal ends a box that waits for a click.
constexpr std::chrono::milliseconds kSignalPoll{20};

/// What the box's process is sent when the game ends, however it ends. It is caught, so it must be one that nothing
/// else sends there.
constexpr int kGameEndedSignal = SIGUSR1;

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
  if (isQuitSignalled) return;
  // The box waits for a click, deaf to signals, and on X it is a process of its own that outlives ours. So it is
  // shown from a process group that this one ends when SIGINT or SIGTERM comes.
  const pid_t game = getpid();
  const pid_t box = fork();
  if (box == 0) {
    setpgid(0, 0);
    // A game that is killed outright ends nothing itself, so the kernel tells the group's first process. The box is
    // drawn by a process that this one starts in turn, which no death signal of ours reaches: the whole group goes.
    std::signal(kGameEndedSignal, [](int) { kill(0, SIGKILL); });
    prctl(PR_SET_PDEATHSIG, kGameEndedSignal);
    // A game that ended before the signal was asked for sends none.
    if (getppid() != game) _exit(EXIT_FAILURE);
    // It needs no window of the game's, nor the video system started.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Formicary", line.c_str(), nullptr);
    _exit(EXIT_SUCCESS);
  }
  if (box < 0) return;
  setpgid(box, box);
  while (waitpid(box, nullptr, WNOHANG) == 0) {
    if (isQuitSignalled) {
      kill(-box, SIGKILL);
      waitpid(box, nullptr, 0);
      return;
    }
    std::this_thread::sleep_for(kSignalPoll);
  }
}

void CatchQuitSignals() {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { isQuitSignalled = true; });
}

bool IsQuitSignalled() { return isQuitSignalled; }

}  // namespace host
