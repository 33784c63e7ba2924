#pragma once

#include <chrono>
#include <functional>

#include "host/renderer.h"
#include "host/window/input_gatherer.h"

namespace engine {
class OptionContainer;
}

namespace host {

class AudioPlayer;
class DebugPanel;
class Window;

/// Plays the current run in a window, until the window is closed or a quit signal comes.
///
/// While the window is minimised the game is in the background: its save is flushed, it stands still, and nothing is
/// drawn or heard.
class GameLoop {
 public:
  /// Plays one frame that took `seconds` of real time.
  using Step = std::function<void(float seconds, const engine::Input& input)>;

  /// Gets ready to draw, which needs no run yet. Nothing is shown or heard before `Run`.
  GameLoop(Window& window, const engine::Content& content) : window(window), content(content), renderer(content) {}

  /// With `debugOptions`, the debug panel offers them over the game.
  void Run(const Step& step, engine::OptionContainer* debugOptions = nullptr);

 private:
  using Clock = std::chrono::steady_clock;

  /// False once the game is to end.
  bool HandleEvents();
  void PlayFrame(const Step& step, AudioPlayer& audio, DebugPanel* panel);
  void WaitInBackground(AudioPlayer& audio);

  Window& window;
  const engine::Content& content;
  Renderer renderer;
  InputGatherer input;
  Clock::time_point lastFrame;
  bool isClosed = false;
};

}  // namespace host
