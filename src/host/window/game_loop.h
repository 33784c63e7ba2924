#pragma once

#include <chrono>
#include <functional>

#include "host/audio/audio_player.h"
#include "host/renderer.h"
#include "host/window/input_gatherer.h"

namespace host {

class Window;

/// Plays the current run in a window, until the window is closed or a quit signal comes.
///
/// While the window is minimised the game is in the background: its save is flushed, it stands still, and nothing is
/// drawn or heard.
class GameLoop {
 public:
  /// Plays one frame that took `seconds` of real time.
  using Step = std::function<void(float seconds, const engine::Input& input)>;

  GameLoop(Window& window, const engine::Content& content) : window(window), renderer(content), audio(content) {}

  void Run(const Step& step);

 private:
  using Clock = std::chrono::steady_clock;

  /// False once the game is to end.
  bool HandleEvents();
  void PlayFrame(const Step& step);
  void WaitInBackground();

  Window& window;
  Renderer renderer;
  AudioPlayer audio;
  InputGatherer input;
  Clock::time_point lastFrame;
  bool isClosed = false;
};

}  // namespace host
