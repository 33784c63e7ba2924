/*
 * Queues mouse and finger events as contacts, then replays them onto the list of touches when a
 * frame begins. `Add` turns positions into pixels at once, by the window size set last.
 * `NextFrame` drops the touches that had ended, then applies contacts in order until one has to
 * wait. Wheel and keys bypass that queue and are handed over whole.
 */
#include "host/window/input_gatherer.h"

#include <algorithm>

namespace host {
namespace {

using engine::Vec2;
using Phase = engine::Touch::Phase;

constexpr SDL_Keycode kLastCharacterKey = 127;

}  // namespace

void InputGatherer::SetWindowSize(Vec2 points, Vec2 pixels) {
  windowPoints = points;
  windowPixels = pixels;
}

void InputGatherer::Add(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      AddMouse(event.button.x, event.button.y, event.type == SDL_MOUSEBUTTONDOWN ? Phase::Began : Phase::Ended);
      break;
    case SDL_MOUSEMOTION:
      AddMouse(event.motion.x, event.motion.y, Phase::Held);
      break;
    case SDL_MOUSEWHEEL:
      wheel += event.wheel.preciseY;
      break;
    case SDL_FINGERDOWN:
      AddFinger(event.tfinger, Phase::Began);
      break;
    case SDL_FINGERMOTION:
      AddFinger(event.tfinger, Phase::Held);
      break;
    case SDL_FINGERUP:
      AddFinger(event.tfinger, Phase::Ended);
      break;
    case SDL_KEYDOWN:
      // Keys without a character, such as arrows, have codes above 127; the limit also lets the
      // cast keep the value.
      if (event.key.repeat == 0 && event.key.keysym.sym > 0 && event.key.keysym.sym <= kLastCharacterKey) {
        keysDown += static_cast<char>(event.key.keysym.sym);
      }
      break;
    default:
      break;
  }
}

Vec2 InputGatherer::ToPixel(Vec2 shareFromTopLeft) const {
  // SDL counts y downwards, the game upwards: (0.25, 0.25) in 400 by 800 pixels becomes (100,
  // 600).
  return Vec2(shareFromTopLeft.x, 1 - shareFromTopLeft.y) * windowPixels;
}

void InputGatherer::AddMouse(int x, int y, Phase phase) {
  mouse = ToPixel(Vec2(x, y) / windowPoints);
  contacts.push_back({{SDL_MOUSE_TOUCHID, 0}, mouse, phase});
}

void InputGatherer::AddFinger(const SDL_TouchFingerEvent& event, Phase phase) {
  contacts.push_back({{event.touchId, event.fingerId}, ToPixel({event.x, event.y}), phase});
}

const engine::Input& InputGatherer::NextFrame() {
  // An ended touch has been shown for one frame; its id is free from here on.
  for (const engine::Touch& touch : input.touches) {
    if (touch.phase == Phase::Ended) sourceByFingerId[touch.fingerId].reset();
  }
  std::erase_if(input.touches, [](const engine::Touch& touch) { return touch.phase == Phase::Ended; });
  for (engine::Touch& touch : input.touches) touch.phase = Phase::Held;
  while (!contacts.empty() && Apply(contacts.front())) contacts.pop_front();

  input.wheel = std::exchange(wheel, 0.0F);
  input.wheelPosition = mouse;
  input.keysDown = std::exchange(keysDown, {});
  return input;
}

bool InputGatherer::Apply(const Contact& contact) {
  const auto touch = std::find_if(input.touches.begin(), input.touches.end(), [&](const engine::Touch& other) {
    return sourceByFingerId[other.fingerId] == contact.source;
  });
  if (touch != input.touches.end()) {
    // After a tap within one frame the touch is still `Began`, so its `Ended` waits until
    // `NextFrame` has made it `Held`. Moves of a held touch merge into the last.
    if (touch->phase != Phase::Held) return false;
    *touch = {touch->fingerId, contact.position, contact.phase};
  } else if (contact.phase == Phase::Began) {
    const auto id =
        std::find(sourceByFingerId.begin(), sourceByFingerId.end(), std::nullopt) - sourceByFingerId.begin();
    // With ids 0 and 2 taken the new finger gets 1; with none free the list grows.
    if (id == std::ssize(sourceByFingerId)) sourceByFingerId.emplace_back();
    sourceByFingerId[id] = contact.source;
    input.touches.push_back({static_cast<int>(id), contact.position, Phase::Began});
  }
  // A move or lift without a touch, such as a hovering mouse, is dropped and must not block the
  // queue.
  return true;
}

}  // namespace host
