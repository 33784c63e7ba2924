/*
 * Answers screens and buttons at a person's pace: the finger is lifted, one shared timer counts
 * how long the same thing has been looked at, and a tap follows when its patience is used up. The
 * free functions find the controls to press.
 */
#include "playtest/players/reader.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/pointers.h"
#include "game/upgrades/level_menu.h"
#include "services/local/consent_screen.h"
#include "services/local/local_screen.h"

namespace playtest {
namespace {

constexpr float kAdvertSeconds = 2;
constexpr float kQuestionSeconds = 5;

}  // namespace

void Reader::Press(const engine::SceneObject& control, float patience, Finger& finger, float seconds) {
  finger.Lift();
  if (HasRead(control, patience, seconds)) finger.Tap(PixelOf(control));
}

bool Reader::CloseAdvert(Finger& finger, float seconds) {
  const services::LocalScreen* screen = services::LocalScreen::Frontmost();
  if (screen == nullptr) return false;
  finger.Lift();
  // A consent screen that can be closed skips this branch and is closed like an advert.
  if (const auto* question = dynamic_cast<const services::ConsentScreen*>(screen); question && !screen->IsClosable()) {
    if (HasRead(screen->Object(), kQuestionSeconds, seconds)) finger.Tap(question->AnswerPixel(consents));
    return true;
  }
  // The pending reward is tested first, so looking time does not build up until the reward is
  // settled.
  if (!screen->IsRewardPending() && HasRead(screen->Object(), kAdvertSeconds, seconds)) {
    finger.Tap(screen->ClosePixel());
  }
  return true;
}

bool Reader::HasRead(const engine::SceneObject& thing, float patience, float seconds) {
  // Looking at something else starts the count afresh. With a patience of 2 and frames of 0.5
  // seconds, the fourth call in a row returns true.
  if (looksAt != &thing) secondsLooked = 0;
  looksAt = &thing;
  secondsLooked += seconds;
  if (secondsLooked < patience) return false;
  // Forgetting the thing makes a screen that stays up after the tap wait out the full patience
  // again.
  looksAt = nullptr;
  return true;
}

const engine::SceneObject* FrontCloseButton() {
  for (const engine::Button* button : engine::Scenes().FindAll<engine::Button>()) {
    const engine::SceneObject& object = button->Object();
    if (object.Name() != "Close" || !button->IsSwitchedOn()) continue;
    if (engine::TouchTargetAt(PixelOf(object)) == &object) return &object;
  }
  return nullptr;
}

const engine::Button* TabOf(const game::LevelMenu& menu, game::WorkerType kind) {
  switch (kind) {
    case game::WorkerType::Work:
      return menu.TabWorker();
    case game::WorkerType::Battle:
      return menu.TabBattle();
    case game::WorkerType::Sheff:
      return menu.TabSheff();
    case game::WorkerType::Player:
      break;
  }
  return menu.TabPlayer();
}

}  // namespace playtest
