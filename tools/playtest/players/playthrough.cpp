#include "playtest/players/playthrough.h"

#include <chrono>

namespace playtest {

Playthrough::Playthrough(engine::Content& content, engine::Preferences& preferences, const Options& options)
    : options(options), app(content, preferences, options.app) {
  HandOver(options.player);
}

void Playthrough::Step() {
  const float seconds = 1 / static_cast<float>(options.framesPerSecond);
  if (!finger.IsTapping()) player->Act(finger, seconds);
  const engine::Input input = finger.Advance(seconds);

  const auto start = std::chrono::steady_clock::now();
  app.Step(seconds, input);
  const std::chrono::duration<double, std::micro> taken = std::chrono::steady_clock::now() - start;
  if (world.IsInGame()) times.Add(taken.count());

  ++frames;
  world.Refresh();
  progress = Progress::Of(world);
}

void Playthrough::HandOver(PlayerKind kind) {
  player = ScriptedPlayer::Make(world, {.kind = kind, .seed = options.app.seed, .takesRewards = options.takesRewards});
}

}  // namespace playtest
