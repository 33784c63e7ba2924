#include "playtest/players/playthrough.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/device.h"
#include "engine/prefs/prefs.h"
#include "game/colony/ants/player.h"
#include "game/colony/ants/worker.h"
#include "game/foundation/input_manager.h"

namespace playtest {

Playthrough::Playthrough(engine::Content& content, engine::Preferences& preferences, const Options& options)
    : options(options), app(content, preferences, options.app) {
  HandOver(options.player);
}

void Playthrough::Step() {
  const float seconds = 1 / static_cast<float>(options.framesPerSecond);
  if (!finger.IsTapping()) player->Act(finger, seconds);
  ++frames;
  // A player who puts the phone down lifts the thumb first; the game takes in the lift before it is put away.
  const bool isAway = !player->IsAtPlay() && !finger.IsDown();
  if (isAway != std::exchange(isPutAway, isAway) && isAway) PutAway();
  if (isPutAway) {
    // The clock moves on and the game stands still: no frames, and no catch-up when it is back.
    if (world.IsInGame()) measures.Note(Seconds(), seconds, progress, false, {.where = world.Ant().Position()});
    return;
  }
  const engine::Input input = finger.Advance(seconds);

  const engine::Vec3 before = world.IsInGame() ? world.Ant().Position() : engine::Vec3(0);
  const auto start = std::chrono::steady_clock::now();
  app.Step(seconds, input);
  const std::chrono::duration<double, std::micro> taken = std::chrono::steady_clock::now() - start;
  if (world.IsInGame()) times.Add(taken.count());

  ++playFrames;
  world.Refresh();
  progress = Progress::Of(world);
  if (world.IsInGame()) measures.Note(Seconds(), seconds, progress, true, MotionOver(before, seconds));
  if (!tutorialPlaySeconds && measures.TutorialSeconds()) tutorialPlaySeconds = PlaySeconds();
}

void Playthrough::PutAway() {
  // As the desktop host does when its window is minimised: the save is made safe, and nothing else is told.
  engine::Prefs().Flush();
  engine::Prefs().Commit();
}

Motion Playthrough::MotionOver(engine::Vec3 before, float seconds) const {
  const game::Player& steering = *game::Player::Main();
  const game::InputManager& stick = *game::InputManager::Main();
  const engine::Vec3 here = world.Ant().Position();
  if (!finger.IsDown() || !stick.IsActive() || steering.Vel() == engine::Vec3(0)) return {.where = here};
  // Points are in units of the screen's longer side.
  const engine::Vec2 screen = engine::Shared<engine::Screen>().Size();
  const float reach = stick.StickReachPixels() / std::max(screen.x, screen.y);
  return {.push = std::min(glm::length(stick.PrevPoint() - stick.StartPoint()) / reach, 1.0F),
          .asked = glm::length(steering.Vel()) * steering.SpeedRate(),
          .made = engine::FlatDistance(before, here) / seconds,
          .where = here};
}

void Playthrough::HandOver(PlayerKind kind) {
  player = ScriptedPlayer::Make(world, {.kind = kind, .seed = options.app.seed, .takesRewards = options.takesRewards});
}

}  // namespace playtest
