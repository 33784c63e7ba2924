/*
 * Turns one finger's touch into drag and click events. TouchEnter, TouchStay and TouchExit are
 * exposed as actions; the first stores the finger, its start point and ring pixel, and the other
 * two work from these and ignore other fingers. TouchStay reports the stick held within its reach,
 * while TouchExit reports the finger itself. Drag points pass through WithLockedAxes and then
 * PosToViewPort, whose height scale MeasureScreen renews at each resize.
 */
#include "game/foundation/input_manager.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/core/device.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_relay.h"
#include "engine/ui/ui_rect.h"

namespace game {
namespace {

/// How far in front of the camera the stick's reach is measured.
constexpr float kStickDepth = 10;
// A click must be shorter than this many seconds, and may move at most the distance below.
constexpr float kLongestClick = 0.3F;
constexpr float kWidestClick = 0.05F;

void PlaceAt(const engine::UiRect& image, Vec2 pixel) { image.Object().SetPosition({pixel, 0}); }

}  // namespace

void InputManager::Describe(engine::Fields& fields) {
  fields.Required("ring", ring);
  fields.Required("stick", stick);
  fields.Required("eventTrigger", eventTrigger);
  fields.Optional("maxDistance", maxDistance);
  // TouchStay divides by at least this distance, so 0 would give 0 / 0 while the finger rests on
  // the ring.
  if (maxDistance <= 0) fields.Fail("'maxDistance' must be more than 0");
  fields.Optional("isRingView", isRingView);
  fields.Optional("lockHorizontal", lockHorizontal);
  fields.Optional("lockVertical", lockVertical);
}

void InputManager::Expose(engine::Actions& actions) {
  actions.Add("TouchEnter", [this] { TouchEnter(); });
  actions.Add("TouchStay", [this] { TouchStay(); });
  actions.Add("TouchExit", [this] { TouchExit(); });
}

void InputManager::Wake() { ShowRing(false); }

void InputManager::FirstFrame() {
  MeasureScreen();
  Shared<engine::Screen>().OnResized.Add(this, [this] { MeasureScreen(); });
}

float InputManager::StickReachPixels() const {
  const engine::Viewpoint view = engine::Camera::Main()->View();
  // World units times pixels per world unit: a reach of 0.2 with 1080 pixels across a view 5.4
  // wide gives 40 pixels.
  return maxDistance * view.screen.x / view.ViewSize(kStickDepth).x;
}

bool InputManager::IsActive() const { return eventTrigger->IsEnabled(); }

void InputManager::SetIsActive(bool flag) { eventTrigger->SetEnabled(flag); }

void InputManager::SetActive(bool flag) {
  // Read before the switch, so OnDisable runs only on a change from on to off and not on a
  // repeated call.
  const bool wasActive = IsActive();
  eventTrigger->Object().SetActive(flag);
  SetIsActive(flag);
  if (wasActive && !flag) {
    ShowRing(false);
    OnDisable();
  }
}

void InputManager::TouchEnter() {
  if (!IsActive()) return;
  startTime = Time().Now();
  const std::vector<engine::Touch>& touches = Shared<engine::Input>().touches;
  // A second finger leaves the drag with the first one.
  if (touches.size() != 1) return;

  targetID = touches.front().fingerId;
  ringPixel = WithLockedAxes(touches.front().position);
  startPoint = prevPoint = PosToViewPort(ringPixel);
  ShowRing(isRingView);
  PlaceAt(*ring, ringPixel);
  PlaceAt(*stick, ringPixel);
  OnTouchEnter({startPoint, {0, 0}, startPoint, ringPixel, 0});
}

void InputManager::TouchStay() {
  const engine::Touch* touch = TargetTouch();
  if (touch == nullptr) return;

  const engine::Viewpoint view = engine::Camera::Main()->View();
  const Vec3 underRing = view.ScreenToWorld(ringPixel, kStickDepth);
  const Vec3 underFinger = view.ScreenToWorld(WithLockedAxes(touch->position), kStickDepth);
  const Vec3 offset = underFinger - underRing;
  // Both points lie at one depth, so pixels shorten by the same share as the offset does.
  const float share = maxDistance / std::max(glm::length(offset), maxDistance);
  const Vec2 stickPixel = glm::mix(ringPixel, WithLockedAxes(touch->position), share);

  // A finger that was held through a cut-away steers on, and gets its ring back.
  ShowRing(isRingView);
  PlaceAt(*stick, stickPixel);
  const Vec2 current = PosToViewPort(stickPixel);
  OnTouchStay({startPoint, current - prevPoint, current, stickPixel, SecondsSinceStart()});
  prevPoint = current;
}

void InputManager::TouchExit() {
  const engine::Touch* touch = TargetTouch();
  if (touch == nullptr) return;

  ShowRing(false);
  const Vec2 raw = touch->position;
  const Vec2 pixel = WithLockedAxes(raw);
  const Vec2 current = PosToViewPort(pixel);
  OnTouchExit({startPoint, current - startPoint, current, pixel, SecondsSinceStart()});
  if (SecondsSinceStart() < kLongestClick && glm::distance(startPoint, current) <= kWidestClick) {
    // A click gets the finger's true place, while the distance test used the one with locked axes.
    OnClick(PosToViewPort(raw), raw);
  }
  OnTouchExitOneShot.RunOnce();
}

Vec2 InputManager::PosToViewPort(Vec2 pos) const {
  const Vec2 screen = Shared<engine::Screen>().Size();
  // A 1080 x 1920 screen gives the factors 0.5625 and 1, and 1920 x 1080 gives 1 and 0.5625, so
  // equal distances on screen stay equal on both axes.
  return engine::Camera::Main()->ScreenToViewport(pos) * Vec2(std::min(screen.x / screen.y, 1.0F), _heightScale);
}

void InputManager::MeasureScreen() {
  const Vec2 screen = Shared<engine::Screen>().Size();
  const float longerSide = std::max(screen.x, screen.y);
  _widthScale = screen.x / longerSide;
  _heightScale = screen.y / longerSide;
}

void InputManager::ShowRing(bool flag) {
  ring->Object().SetActive(flag);
  stick->Object().SetActive(flag);
}

/// The finger of the drag; none when it has gone, or while the joystick is off.
const engine::Touch* InputManager::TargetTouch() const {
  if (!IsActive()) return nullptr;
  for (const engine::Touch& touch : Shared<engine::Input>().touches) {
    if (touch.fingerId == targetID) return &touch;
  }
  return nullptr;
}

Vec2 InputManager::WithLockedAxes(Vec2 pixel) const {
  // Ring and finger both get 0 on a locked axis, so neither adds to the offset there.
  return {lockHorizontal ? 0 : pixel.x, lockVertical ? 0 : pixel.y};
}

}  // namespace game
