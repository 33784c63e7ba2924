/*
 * Finds the object that each finger hits and turns the frame's touches into handler calls.
 * `Deliver` first drops the fingers that must let go, then follows the touches, and handles the
 * wheel and the submit key last. `FrontmostAt` finds the hit, `NearestThat` climbs from it to an
 * object whose handler accepts, and `Tell` calls the switched-on handlers there. Between frames,
 * `fingers` remembers what each finger pressed and would drag.
 */
#include "engine/ui/pointers.h"

#include <algorithm>

#include "engine/core/device.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

/// How far a finger may stray before its press is a drag, as a share of the screen's shorter side.
constexpr float kDragThreshold = 0.02F;
constexpr char kSubmitKey = '\r';

PointerHandler* AsHandler(Component& component) {
  return component.IsSwitchedOn() ? dynamic_cast<PointerHandler*>(&component) : nullptr;
}

// For a graphic, `IsBlocking` alone decides; the handler test is for other components.
bool StopsTouches(Component& component) {
  if (const auto* graphic = dynamic_cast<const Graphic*>(&component)) return graphic->IsBlocking();
  const PointerHandler* handler = AsHandler(component);
  return handler != nullptr && handler->TakesTouches();
}

// Takes canvases from the back of the list and stops after the first with a hit. Within a canvas a
// later match replaces an earlier one. The clip is tested in pixels, the rectangle in its own
// space, so the pixel is first taken back through `toScreen`.
SceneObject* FrontmostAt(Vec2 pixel) {
  SceneObject* hit = nullptr;
  const UiVisitor test = [&](Component& component, const UiPlacement& placement) {
    if (placement.takesTouches && placement.clip.Contains(pixel) &&
        placement.rect.Contains(placement.toScreen.Undo(pixel)) && StopsTouches(component)) {
      hit = &component.Object();
    }
  };
  std::vector<const Canvas*> canvases;
  Canvas::ListInOrder(Canvas::Space::Screen, canvases);
  for (; hit == nullptr && !canvases.empty(); canvases.pop_back()) {
    WalkCanvas(*canvases.back(), canvases.back()->ToScreen(), test);
  }
  return hit;
}

/// The nearest object, from `object` upward, with a handler that says yes to `question`.
SceneObject* NearestThat(bool (PointerHandler::*question)() const, SceneObject* object) {
  for (; object != nullptr; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      const PointerHandler* handler = AsHandler(*component);
      if (handler != nullptr && (handler->*question)()) return object;
    }
  }
  return nullptr;
}

// A null object is accepted and hears nothing, so callers can pass on a search that found none.
template <class Notice, class... Args>
void Tell(const SceneObject* object, Notice notice, const Args&... args) {
  // By index, since a handler may add a component.
  for (size_t i = 0; object != nullptr && i < object->Components().size(); ++i) {
    if (PointerHandler* handler = AsHandler(*object->Components()[i])) Guarded([&] { (handler->*notice)(args...); });
  }
}

}  // namespace

SceneObject* TouchTargetAt(Vec2 pixel) {
  SceneObject* hit = FrontmostAt(pixel);
  SceneObject* owner = NearestThat(&PointerHandler::TakesTouches, hit);
  // Without a willing handler the hit itself is returned, so a blocking graphic is still reported.
  return owner != nullptr ? owner : hit;
}

void Pointers::Deliver(const Input& input) {
  if (std::exchange(isReleaseWanted, false)) {
    // The list is emptied before any handler is told. A finger that stays down then has no entry,
    // and `Follow` ignores it until it begins again.
    for (Finger& finger : std::exchange(fingers, {})) Lift(finger, false);
  }
  // A finger that vanished, or goes down again without having lifted, lets go of what it held.
  for (auto finger = fingers.begin(); finger != fingers.end();) {
    // A `Began` for a finger already in the list also ends the old hold; otherwise two entries
    // would share one id.
    const bool goesOn = std::any_of(input.touches.begin(), input.touches.end(), [&](const Touch& touch) {
      return touch.fingerId == finger->event.fingerId && touch.phase != Touch::Phase::Began;
    });
    if (!goesOn) Lift(*finger, false);
    finger = goesOn ? finger + 1 : fingers.erase(finger);
  }
  for (const Touch& touch : input.touches) Follow(touch);

  if (input.wheel != 0) {
    Tell(NearestThat(&PointerHandler::TakesDrags, FrontmostAt(input.wheelPosition)), &PointerHandler::Scroll,
         input.wheel);
  }
  if (input.IsKeyDown(kSubmitKey)) SubmitLastPressed();
}

void Pointers::Follow(const Touch& touch) {
  // A finger that hits nothing is kept too, with null handles, so sliding onto an object later
  // does not press it.
  if (touch.phase == Touch::Phase::Began) fingers.push_back(Press(touch));
  const auto finger = std::find_if(fingers.begin(), fingers.end(),
                                   [&](const Finger& other) { return other.event.fingerId == touch.fingerId; });
  if (finger == fingers.end()) return;

  // Moving comes before lifting, so the last stretch can still begin a drag and the click is
  // judged at the final position.
  Move(*finger, touch.position);
  if (touch.phase == Touch::Phase::Ended) {
    Lift(*finger, true);
    fingers.erase(finger);
  } else {
    Tell(finger->pressed, &PointerHandler::PointerStay, finger->event);
  }
}

Pointers::Finger Pointers::Press(const Touch& touch) {
  SceneObject* pressed = NearestThat(&PointerHandler::TakesTouches, FrontmostAt(touch.position));
  // The search starts at the pressed object, so the drag goes to that object or an ancestor.
  SceneObject* dragged = NearestThat(&PointerHandler::TakesDrags, pressed);
  Finger finger{{.fingerId = touch.fingerId,
                 .position = touch.position,
                 .pressPosition = touch.position,
                 .isEligibleForClick = true},
                pressed,
                dragged != nullptr ? dragged : pressed};
  // A press on nothing clears this, and the submit key then reaches no one.
  lastPressed = pressed;
  lastPressPosition = touch.position;
  Tell(finger.pressed, &PointerHandler::PointerDown, finger.event);
  Tell(finger.dragged, &PointerHandler::PotentialDrag, finger.event);
  return finger;
}

void Pointers::Move(Finger& finger, Vec2 position) {
  PointerEvent& event = finger.event;
  if (std::exchange(event.position, position) == position) return;

  if (!event.isDragging) {
    const Vec2 screen = Shared<Screen>().Size();
    // Measured from the press, not the last frame: on a 1080 by 1920 screen the drag begins at
    // 0.02 * 1080 = 21.6 pixels.
    if (glm::distance(position, event.pressPosition) < kDragThreshold * std::min(screen.x, screen.y)) return;
    if (finger.dragged.Get() != finger.pressed.Get()) {
      event.isEligibleForClick = false;
      // The handle is cleared as the early up is sent, so no stay, second up or click follows.
      Tell(std::exchange(finger.pressed, nullptr), &PointerHandler::PointerUp, event);
    }
    event.isDragging = true;
    Tell(finger.dragged, &PointerHandler::BeginDrag, event);
  }
  // The move that begins a drag also counts as its first `Drag`.
  Tell(finger.dragged, &PointerHandler::Drag, event);
}

void Pointers::Lift(Finger& finger, bool mayClick) {
  PointerEvent& event = finger.event;
  // Settled before the up is sent, since its handlers read the flag and may change what lies under
  // the finger. A drag on the pressed object itself does not rule out a click.
  event.isEligibleForClick = mayClick && finger.pressed && TouchTargetAt(event.position) == finger.pressed;
  Tell(finger.pressed, &PointerHandler::PointerUp, event);
  if (event.isEligibleForClick) Tell(finger.pressed, &PointerHandler::PointerClick, event);
  if (event.isDragging) Tell(finger.dragged, &PointerHandler::EndDrag, event);
}

void Pointers::SubmitLastPressed() const {
  // The old press point is tested again, so an object since covered or moved away hears nothing.
  if (lastPressed && TouchTargetAt(lastPressPosition) == lastPressed) Tell(lastPressed, &PointerHandler::Submit);
}

}  // namespace engine
