#include "host/window/game_loop.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "engine/core/device.h"
#include "engine/prefs/prefs.h"
#include "host/audio/audio_player.h"
#include "host/debug/debug_panel.h"
#include "host/window/desktop.h"
#include "host/window/window.h"

namespace host {
namespace {

/// A signal wakes nobody, so in the background we look for one this often.
constexpr int kBackgroundPollMilliseconds = 100;

/// A touchpad reports its fingers too, but it is already moving the mouse.
bool IsFromTouchpad(const SDL_Event& event) {
  return event.type == SDL_FINGERDOWN && SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT;
}

/// The one place where a frame may wait for the disk: the player is leaving, and may not come back.
void SaveNow() { engine::Prefs().Save(); }

}  // namespace

void GameLoop::Run(const Step& step, engine::OptionContainer* debugOptions) {
  AudioPlayer audio(content);
  const auto panel = debugOptions != nullptr ? std::make_unique<DebugPanel>(content, *debugOptions) : nullptr;
  window.Show();
  lastFrame = Clock::now();
  while (HandleEvents()) {
    if (window.IsVisible()) {
      PlayFrame(step, audio, panel.get());
    } else {
      WaitInBackground(audio);
    }
  }
}

bool GameLoop::HandleEvents() {
  input.SetWindowSize(window.SizeInPoints(), window.SizeInPixels());
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    if (!IsFromTouchpad(event)) input.Add(event);
    isClosed |= event.type == SDL_QUIT;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SaveNow();
  }
  return !isClosed && !IsQuitSignalled();
}

void GameLoop::PlayFrame(const Step& step, AudioPlayer& audio, DebugPanel* panel) {
  const Clock::time_point now = Clock::now();
  const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame, now);
  engine::Shared<engine::Screen>().Resize(window.SizeInPixels());
  const engine::Input& gathered = input.NextFrame();
  step(elapsed.count(), panel != nullptr ? panel->Update(elapsed.count(), gathered) : gathered);
  audio.Update();
  const std::optional<engine::Rect> tab = panel != nullptr ? panel->Tab() : std::nullopt;
  renderer.Draw(tab ? std::span(&*tab, 1) : std::span<const engine::Rect>());
  if (panel != nullptr) DebugPanel::Draw();
  window.Present();
}

void GameLoop::WaitInBackground(AudioPlayer& audio) {
  SaveNow();
  audio.SetSuspended(true);
  while (HandleEvents() && !window.IsVisible()) SDL_WaitEventTimeout(nullptr, kBackgroundPollMilliseconds);
  audio.SetSuspended(false);
  lastFrame = Clock::now();
}

}  // namespace host
