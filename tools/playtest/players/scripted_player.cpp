/*
 * Turns a player kind into the matching player, owned by the caller.
 */
#include "playtest/players/scripted_player.h"

#include "playtest/players/casual_player.h"
#include "playtest/players/guided_player.h"
#include "playtest/players/idle_player.h"
#include "playtest/players/monkey_player.h"

namespace playtest {

std::unique_ptr<ScriptedPlayer> ScriptedPlayer::Make(const WorldView& world, const Options& options) {
  if (options.kind == PlayerKind::Idle) return std::make_unique<IdlePlayer>();
  if (options.kind == PlayerKind::Casual) {
    return std::make_unique<CasualPlayer>(world, options.seed, options.takesRewards);
  }
  if (options.kind == PlayerKind::Monkey) return std::make_unique<MonkeyPlayer>(options.seed);
  // Guided is what remains after the other kinds, so a new kind without a branch above would end
  // up here. It gets no seed, unlike the casual and monkey players.
  return std::make_unique<GuidedPlayer>(world, options.takesRewards);
}

}  // namespace playtest
