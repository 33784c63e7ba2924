#pragma once

#include "engine/core/handle.h"
#include "game/design/worker_type.h"
#include "playtest/players/finger.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace game {
class LevelMenu;
}  // namespace game

namespace playtest {

/// Answers what comes up on the screen as a person does: it lifts the finger, takes a moment to look, and then taps.
/// Call it in every frame that the thing is up.
class Reader {
 public:
  /// `consents` is how it answers when a service asks for consent to personalised adverts.
  explicit Reader(bool consents = true) : consents(consents) {}

  /// Taps the middle of `control` after looking at it for `patience` seconds.
  void Press(const engine::SceneObject& control, float patience, Finger& finger, float seconds);
  /// Deals with the screen that an advert service has put over the game: closes it, or answers its question. False
  /// when there is none.
  bool CloseAdvert(Finger& finger, float seconds);

 private:
  bool HasRead(const engine::SceneObject& thing, float patience, float seconds);

  bool consents = true;
  engine::Handle<const engine::SceneObject> looksAt;
  float secondsLooked = 0;
};

/// The close button of whatever window is in front, such as an advert's or one that the monkey left open.
const engine::SceneObject* FrontCloseButton();

/// The upgrade menu's tab for an ant kind.
const engine::Button* TabOf(const game::LevelMenu& menu, game::WorkerType kind);

}  // namespace playtest
