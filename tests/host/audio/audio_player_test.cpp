/*
 * Counts the mixer's sounding channels after each change to a scene's audio source, to show that
 * the player carries the source's state over to SDL_mixer when it is updated. A second test runs
 * it without a sound device, where one log entry is all that may come of it.
 */
#include "host/audio/audio_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_source.h"
#include "support/scene_test.h"

namespace host {
namespace {

class PlayingAudio : public test::SceneTest {
 protected:
  void SetUp() override { Load("- {name: Speaker, AudioListener: {}, AudioSource: {clip: music, loop: true}}"); }

  // Must come before the player is made. The override priority keeps an SDL_AUDIODRIVER set in the
  // environment from winning.
  static void UseDriver(const char* name) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE); }
  static int Sounding() { return Mix_Playing(-1) - Mix_Paused(-1); }
  static engine::AudioSource& Speaker() { return Get<engine::AudioSource>("Speaker"); }
};

TEST_F(PlayingAudio, TheMixerFollowsTheSources) {
  UseDriver("dummy");
  AudioPlayer player(content);
  const auto soundingAfter = [&](const engine::Action& change) {
    change();
    player.Update();
    return Sounding();
  };

  EXPECT_EQ(soundingAfter([] { Speaker().Play(); }), 1);
  EXPECT_EQ(soundingAfter([] { Speaker().Pause(); }), 0);
  EXPECT_EQ(soundingAfter([] { Speaker().Play(); }), 1);
  EXPECT_EQ(soundingAfter([] { Speaker().PlayOneShot({"music"}); }), 2);

  player.SetSuspended(true);
  // Suspending silences the channels at once, without an Update.
  EXPECT_EQ(Sounding(), 0);
  EXPECT_EQ(soundingAfter([&] { player.SetSuspended(false); }), 2);

  Find("Speaker").Destroy();
  // One of the two sounds plays on after the object that started it is gone.
  EXPECT_EQ(soundingAfter([this] { Step(); }), 1);
}

TEST_F(PlayingAudio, WithoutADeviceTheGameIsSilent) {
  UseDriver("none");
  AudioPlayer player(content);
  Speaker().Play();
  player.Update();
  EXPECT_EQ(log.Count("no sound device"), 1);
}

}  // namespace
}  // namespace host
