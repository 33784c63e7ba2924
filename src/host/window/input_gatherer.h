#pragma once

#include <SDL_events.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "engine/input/input.h"

namespace host {

/// Turns SDL's mouse, touch and key events into one `engine::Input` a frame.
///
/// The mouse is a finger while its left button is down. A finger goes down or lifts at most once in a frame: what it
/// does beyond that waits for the next, so no tap is lost however slow the frames are. A new finger takes the lowest
/// free id.
class InputGatherer {
 public:
  /// The window's size in the units of mouse events, and in pixels.
  void SetWindowSize(engine::Vec2 points, engine::Vec2 pixels);

  void Add(const SDL_Event& event);

  /// The input of the frame that begins now. Valid until the next call.
  const engine::Input& NextFrame();

 private:
  /// The device, and its own number for the finger.
  using Source = std::pair<std::int64_t, std::int64_t>;

  struct Contact {
    Source source;
    engine::Vec2 position;
    engine::Touch::Phase phase;
  };

  engine::Vec2 ToPixel(engine::Vec2 shareFromTopLeft) const;
  void AddMouse(int x, int y, engine::Touch::Phase phase);
  void AddFinger(const SDL_TouchFingerEvent& event, engine::Touch::Phase phase);
  /// False when the contact has to wait for the next frame.
  bool Apply(const Contact& contact);

  engine::Vec2 windowPoints{1};
  engine::Vec2 windowPixels{1};
  engine::Vec2 mouse{0};
  std::deque<Contact> contacts;
  std::vector<std::optional<Source>> sourceByFingerId;
  float wheel = 0;
  std::string keysDown;
  engine::Input input;
};

}  // namespace host
