#include "playtest/players/reader.h"

#include "engine/scene/scene_object.h"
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
  if (const auto* question = dynamic_cast<const services::ConsentScreen*>(screen); question && !screen->IsClosable()) {
    if (HasRead(screen->Object(), kQuestionSeconds, seconds)) finger.Tap(question->AnswerPixel(consents));
    return true;
  }
  if (!screen->IsRewardPending() && HasRead(screen->Object(), kAdvertSeconds, seconds)) {
    finger.Tap(screen->ClosePixel());
  }
  return true;
}

bool Reader::HasRead(const engine::SceneObject& thing, float patience, float seconds) {
  if (looksAt != &thing) secondsLooked = 0;
  looksAt = &thing;
  secondsLooked += seconds;
  if (secondsLooked < patience) return false;
  looksAt = nullptr;
  return true;
}

}  // namespace playtest
