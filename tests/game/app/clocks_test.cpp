// Each wait of the game runs on its own clock: the game's, which the time scale stretches and the upgrade menu stops,
// or the real one, which nothing stops.

#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/label.h"
#include "game/colony/ants/ants_manager.h"
#include "game/colony/ants/player.h"
#include "game/colony/ants/worker.h"
#include "game/colony/items/item.h"
#include "game/colony/items/item_box.h"
#include "game/colony/work/indicator.h"
#include "game/colony/work/work_space.h"
#include "game/design/level_designer.h"
#include "game/enemies/complete_manager.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_manager.h"
#include "game/enemies/wave_manager.h"
#include "game/foundation/effect_manager.h"
#include "game/foundation/level_value.h"
#include "game/foundation/sound_manager.h"
#include "game/tutorial/arrow_manager.h"
#include "game/unlocks/gem_rock.h"
#include "game/unlocks/unlock_area.h"
#include "support/game_test.h"

namespace game {
namespace {

using engine::Clock;

// The slot's child named Ant is the worker that the first case levels up and expects to see again.
const std::string kDigger = "Nest/FirstRoom/Ants/Slots/Slot1";
const std::string kAlert = "WaveHud/Banners/Alert";

class Clocks : public test::GameTest {
 protected:
  /// The shipped game in tutorial phase `phase`, with `openAreas` dug open, after its first frame.
  void StartIn(int phase, std::initializer_list<std::string> openAreas = {}) {
    // Wipes what the previous case has saved, so that phase and areas are the only state.
    // Everything is written before Start, as the game picks up its progress when it loads.
    for (const engine::PrefRow& row : prefs.Rows()) prefs.DeleteKey(row.key);
    prefs.SetInt("TutorialLevel", phase);
    for (const std::string& area : openAreas)
      prefs.SetInt(area + "/Area/Mode", static_cast<int>(UnlockArea::Mode::Completed));
    Start("Game");
  }
  // A colony past the early tutorial, with four areas open, for the cases that need food, gems or
  // waves at hand.
  void StartLate() { StartIn(18, {"Nest/FirstRoom", "Nest/FoodRoom", "Gems/FirstGems", "Nest/UpgradeRoom"}); }

  static WaveManager& Waves() { return *WaveManager::Main(); }
  static std::string GemText() { return Get<engine::Label>("Hud/SafeArea/Gems/Text").Text(); }

  // Readings shared by the two lambdas of a case: begin takes them and isOver compares against
  // them.
  int passes = 0;
  int health = 0;
  std::string before;
};

TEST_F(Clocks, EachWaitRunsOnItsOwnClockAtAnyTimeScale) {
  // One wait of the game. The seconds count on the clock named beside them, so for a game wait
  // they are not yet the real time it takes.
  struct Delay {
    const char* name;
    Clock clock;
    float seconds;
    std::function<void()> begin;  // at time scale 1; the wait has begun when it returns
    std::function<bool()> isOver;
  };
  // The table needs a running game while it is being built: it reads the lifetime of the hit
  // effect and the length of the first level from it.
  StartLate();
  const Delay delays[] = {
      {"a new ant's coming out", Clock::Real, 0.5F,
       [this] {
         StartLate();
         Get<Worker>(kDigger + "/Ant").LevelUp();
       },
       [] { return Find(kDigger + "/Ant").IsActiveSelf(); }},
      {"an area's last sand", Clock::Real, 0.25F,
       [this] {
         StartIn(0);
         Get<UnlockArea>("Nest/FirstRoom/Area").SetStackSandCount(0);
       },
       [] { return Get<UnlockArea>("Nest/FirstRoom/Area").IsCompletedMode(); }},
      {"a station's opening", Clock::Real, 0.6F,
       [this] {
         StartLate();
         AntsManager::Main()->FoodBox()->Enqueue(Item::TakeFromPool(ItemType::Food));
       },
       [] {
         // Both conditions are polled, because the point can be null until a station is ready.
         return AntsManager::Main()->GetFoodBoxPoint(true) != nullptr &&
                AntsManager::Main()->GetFoodBoxPoint(true)->Active();
       }},
      {"a gem's pickup sparkle", Clock::Real, 0.5F,
       [this] {
         StartLate();
         Get<Gem::GemRock>("Gems/FirstGems/Rocks/Rock1").ICompleteAction(Player::Main()->Ant());
       },
       [] { return Find("Effects/Pickup").IsActiveSelf(); }},
      {"an effect's hiding", Clock::Real, Get<engine::ParticleSystem>("Effects/Hit").MaxLifetime(),
       [this] {
         StartLate();
         EffectManager::Main()->PlayFacingCamera(EffectManager::kHit, {0, 0, 0});
       },
       [] { return !Find("Effects/Hit").IsActiveSelf(); }},
      {"a work gauge's hiding", Clock::Real, 0.5F,
       [this] {
         StartLate();
         Scenes().FindFirst<Indicator>()->SetNormalizeValue(0.5F);
       },
       [] { return !Scenes().FindFirst<Indicator>()->Object().IsActiveSelf(); }},
      {"the gem counter's refresh", Clock::Real, 0.5F,
       [this] {
         StartLate();
         // Longer than the refresh itself, so the text noted next is settled and only the
         // increment can change it.
         Wait(1);
         before = GemText();
         Get<LevelValue>("Data/GemCount").Increment();
       },
       [this] { return GemText() != before; }},
      {"the silence before an advert", Clock::Real, 0.5F,
       [this] {
         StartLate();
         SoundManager::Main()->MuteForAds();
       },
       [] { return engine::AudioListener::Current() == nullptr; }},
      {"the colony's repeat of its first requests", Clock::Real, 3,
       [this] {
         StartIn(0);
         // Set back for the second time scale, whose run would otherwise find the count of the
         // first and be over at once.
         passes = 0;
         AntsManager::Main()->OnAnyAntAIUpdate.Add(AntsManager::Main(), [this] { ++passes; });
       },
       [this] { return passes > 0; }},
      {"the switch that brings insects back", Clock::Real, 15, [this] { StartLate(); },
       [] { return EnemyManager::Main()->FindAnyEnemy() != nullptr; }},
      {"the next-wave check", Clock::Real, 1,
       [this] {
         StartLate();
         // Written after StartLate, which would wipe it, and taken up by the restart.
         prefs.SetInt("CurrentWaveLevel", 1);
         Restart();
         EnemyManager::Main()->AnyFoodGetAction();
       },
       [] { return Waves().IsBeginFocusAnimation(); }},
      {"the wave alert", Clock::Real, 3,
       [this] {
         StartLate();
         Waves().WaveLevelUp(nullptr, true);
         // The 3 seconds begin with the alert and not with the call, so begin returns only once it
         // is shown.
         ASSERT_TRUE(WaitUntil([] { return IsShown(kAlert); }, 2));
       },
       [this] { return prefs.GetInt("CurrentWaveLevel") == 1; }},
      {"the wave-clear banner", Clock::Real, 3,
       [this] {
         StartLate();
         CompleteManager::Main()->Show(1);
       },
       [] { return !Find("WaveHud/Banners/CompleteSwitch").IsActiveSelf(); }},
      {"a wave's start", Clock::Game, LevelDesigner::Instance().GetLevelDuration(0),
       [this] {
         StartLate();
         Waves().WaveLevelUp(nullptr, false);
       },
       [] { return IsShown(kAlert); }},
      {"a gem rock's refill", Clock::Game, Gem::GemRock::RespawnTime,
       [this] {
         StartLate();
         Get<Gem::GemRock>("Gems/FirstGems/Rocks/Rock1").RepairStart();
       },
       [] { return Get<Gem::GemRock>("Gems/FirstGems/Rocks/Rock1").MyWorkSpace()->Active(); }},
      {"an insect's strike", Clock::Game, 2,
       [this] {
         StartLate();
         Enemy& enemy = EnemyManager::Main()->GetTutorialEnemy();
         // The third argument is the number of strikes per second. At 0 the insect holds back
         // while the ant is brought into its battle area; the later 0.5 then starts a full wait of
         // 2 seconds.
         enemy.PresetState(1'000'000, 1, 0, 1, 1, 0);
         EnemyManager::Main()->EmitTutorialEnemy(-8);
         Player::Main()->Ant().WarpTo(enemy.BattleArea().Position());
         ASSERT_TRUE(WaitUntil([&] { return enemy.BattleArea().IsAnyStopActiveWorker(); }, 1));
         // From a timer at 0, one strike every 2 seconds.
         enemy.PresetState(1'000'000, 1, 0.5F, 1, 1, 0);
         // Read last, so that nothing from the preparation counts as the strike.
         health = Player::Main()->Ant().HPValue();
       },
       [this] { return Player::Main()->Ant().HPValue() < health; }},
      {"the tutorial's alert before the first fight", Clock::Game, 3 + 0.5F,
       [this] {
         StartIn(6, {"Nest/FirstRoom", "Nest/FoodRoom"});
       },
       [] {
         return ArrowManager::Main()->CurrentTarget() == &EnemyManager::Main()->GetTutorialEnemy().TutorialPoint();
       }},
      {"the tutorial's wait before the first fight", Clock::Game, 10,
       [this] {
         StartIn(4, {"Nest/FirstRoom", "Nest/FoodRoom"});
       },
       [this] { return prefs.GetInt("TutorialLevel") == 6; }},
      {"the tutorial's wait before the first wave", Clock::Game, 10,
       [this] {
         StartIn(16, {"Nest/FirstRoom", "Nest/FoodRoom", "Gems/FirstGems", "Nest/UpgradeRoom"});
       },
       [] { return Waves().IsBeginFocusAnimation(); }},
  };
  for (const Delay& delay : delays) {
    // At 0 a game wait never ends, and at 2 it takes half as long. A real wait takes the same time
    // at both, so the pair tells the clocks apart.
    for (const float scale : {0.0F, 2.0F}) {
      SCOPED_TRACE(testing::Message() << delay.name << " at time scale " << scale);
      // Builds the game anew for every scale. The scale changes only afterwards, or it would
      // stretch the preparation as well.
      delay.begin();
      // A wait that is over before it starts would prove nothing.
      ASSERT_FALSE(delay.isOver());
      engine::Time().SetScale(scale);
      const double start = engine::Time().Now(Clock::Real);
      // A game wait of 10 seconds is thus expected after 5 real ones at scale 2 and not at all at
      // scale 0; a real wait of 10 seconds takes 10 either way.
      const float expected = delay.clock == Clock::Real ? delay.seconds
                             : scale > 0                ? delay.seconds / scale
                                                        : std::numeric_limits<float>::infinity();
      // The limit goes beyond the unscaled length, 16 seconds for a wait of 10, so a real wait
      // mistaken for a game one would end in time to be noticed at scale 0.
      const bool isOver = WaitUntil(delay.isOver, 1.5F * delay.seconds + 1);
      const double took = engine::Time().Now(Clock::Real) - start;
      if (std::isinf(expected)) {
        EXPECT_FALSE(isOver) << "over after " << took << " s";
      } else {
        EXPECT_TRUE(isOver);
        // Allows 5 percent and two frames, since the end of a wait is seen only when a frame is
        // polled. For 5 seconds that is 0.25 plus the two frames, far from the 10 that the wrong
        // clock would give.
        EXPECT_NEAR(took, expected, 0.05F * expected + 2 * frameSeconds);
      }
    }
  }
}

}  // namespace
}  // namespace game
