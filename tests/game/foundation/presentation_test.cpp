/*
 * Checks sound, effects and the opening fade against the game clock. SetUp loads all of them into
 * one scene with a single authored loop, and the tests wait to just before and just after a limit
 * to show that it holds. Sound counts as heard only while an audio listener is current.
 */
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "game/foundation/data_manager.h"
#include "game/foundation/effect_manager.h"
#include "game/foundation/sound_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

class Presentation : public test::GameTest {
 protected:
  void SetUp() override {
    Load(R"(
- {template: game/data}
- {template: cameras/main}
- {template: game/effects}
- {template: game/fade}
- template: game/sound
  SoundManager: {loopClips: [Loop]}
  children: [{name: Loop, AudioSource: {clip: hit, loop: true}}])");
  }
  static const engine::AudioSource& Music() { return Get<engine::AudioSource>("Sound/Music"); }
  static bool IsAnythingHeard() { return engine::AudioListener::Current() != nullptr; }
};

TEST_F(Presentation, MusicFadesInAndStaysOffOverARestartWhenMuted) {
  Wait(5);
  EXPECT_NEAR(Music().Volume(), 0.5F, 0.01F);
  // The saved setting changes nothing audible until UpdateMute applies it. The restart then has to
  // read it from the save.
  DataManager::Main()->isMuteAudio->SetValue(1);
  SoundManager::Main()->UpdateMute();
  EXPECT_FALSE(Music().IsPlaying() || IsAnythingHeard());
  Restart();
  EXPECT_FALSE(Music().IsPlaying() || IsAnythingHeard());

  const Handle<SoundManager> first = SoundManager::Main();
  Scenes().Load("Test");
  Step();
  // The manager lives on through a scene load, and the copy in the new scene must not stay beside
  // it.
  EXPECT_EQ(Scenes().FindAll<SoundManager>(), std::vector{first});
  EXPECT_FALSE(IsAnythingHeard());
}

// An UpdateMute right after MuteForAds must not end the silence; the one 0.6 s later does. The
// time scale is 0 throughout, as it may be while the game is paused.
TEST_F(Presentation, AnAdvertSilencesTheGameUntilTheNextUpdateOfTheMute) {
  Time().SetScale(0);
  SoundManager::Main()->MuteForAds();
  SoundManager::Main()->UpdateMute();
  Wait(0.6F);
  EXPECT_FALSE(Music().IsPlaying() || IsAnythingHeard());
  SoundManager::Main()->UpdateMute();
  EXPECT_TRUE(Music().IsPlaying() && IsAnythingHeard());
}

// One request keeps the loop going for 1 s: it still plays at 0.9 s and has stopped at 1.1 s.
TEST_F(Presentation, ALoopThatNobodyKeepsUpStopsAfterASecond) {
  SoundManager::Main()->PlayLoopClip(0, true);
  Wait(0.9F);
  EXPECT_TRUE(Get<engine::AudioSource>("Sound/Loop").IsPlaying());
  Wait(0.2F);
  EXPECT_FALSE(Get<engine::AudioSource>("Sound/Loop").IsPlaying());
}

TEST_F(Presentation, AnEffectIsHiddenItsLifetimeAfterItsLastPlay) {
  const float lifetime = Get<engine::ParticleSystem>("Effects/Hit").MaxLifetime();
  EXPECT_FALSE(IsShown("Effects/Hit"));
  EffectManager::Main()->PlayFacingCamera(EffectManager::kHit, {1, 0, 0});
  Wait(lifetime / 2);
  EffectManager::Main()->PlayFacingCamera(EffectManager::kHit, {2, 0, 0});
  // The first play would have hidden the effect by now, so it is the second play that keeps it up,
  // and at the second position.
  Wait(lifetime - 0.05F);
  EXPECT_TRUE(IsShown("Effects/Hit"));
  EXPECT_EQ(Find("Effects/Hit").Position().x, 2);
  Wait(0.1F);
  EXPECT_FALSE(IsShown("Effects/Hit"));
}

// One loop is authored, so index 1 is the first beyond it. Each of the five calls logs one error
// and does nothing else that stops the test.
TEST_F(Presentation, AnIndexThatIsNotAuthoredLogsAnError) {
  SoundManager::Main()->PlayClipFrom2DSpeaker(3);
  SoundManager::Main()->PlayClipFrom3DSpeaker(-1, {});
  SoundManager::Main()->PlayLoopClip(1, true);
  EffectManager::Main()->Play(2, {}, {});
  EffectManager::Main()->Stop(-1);
  EXPECT_EQ(log.TakeErrors().size(), 5U);
}

TEST_F(Presentation, AnEffectGoesWithTheParentItWasPlayedOn) {
  SceneObject& parent = Find("Fade");
  EffectManager::Main()->Play(EffectManager::kHit, {1, 0, 0}, {0, 0, 1}, &parent);
  parent.Destroy();
  // Lets the destruction take effect, and the effect goes with its parent.
  Step();
  for (int play = 0; play < 2; ++play) EffectManager::Main()->PlayFacingCamera(EffectManager::kHit, {2, 0, 0});
  EffectManager::Main()->Stop(EffectManager::kHit);
  // Two plays and one stop of the lost effect log an error each, and the other effect still works.
  EXPECT_EQ(log.TakeErrors().size(), 3U);
  EffectManager::Main()->PlayFacingCamera(EffectManager::kPickup, {2, 0, 0});
  EXPECT_TRUE(IsShown("Effects/Pickup"));
}

// The cover is fully opaque at 0.45 s and switched off at 1.05 s.
TEST_F(Presentation, TheSceneIsCoveredForHalfASecondAndClearAfterOne) {
  Wait(0.45F);
  EXPECT_EQ(Get<engine::Image>("Fade/Cover").Color().a, 1);
  Wait(0.6F);
  EXPECT_FALSE(IsShown("Fade"));
}

}  // namespace
}  // namespace game
