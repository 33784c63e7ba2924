/*
 * Checks when audio sources start, resume and fall silent, and what reaches the shared queue of
 * one-shot sounds. Sources put their one-shots there with a loudness for each ear, and Listen
 * takes out those added since its last call.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/one_shots.h"
#include "support/scene_test.h"

namespace engine {
namespace {

class AudioSourceTest : public test::SceneTest {
 protected:
  void SetUp() override {
    Load(R"(
- {name: Ear, position: [0, 40, 0], AudioListener: {}}
- {name: Music, AudioSource: {clip: music, loop: true}}
- {name: Flat, position: [99, 0, 0], AudioSource: {clip: press, volume: 0.5}}
- {name: Placed, AudioSource: {clip: hit, spatial: true}}
)");
  }

  std::vector<OneShot> Listen() {
    std::vector<OneShot> shots;
    // VisitSince returns the new position in the queue; without storing it the same sounds would
    // be heard again.
    heard = Shared<OneShots>().VisitSince(heard, [&](const OneShot& shot) { shots.push_back(shot); });
    return shots;
  }

  std::uint64_t heard = 0;
};

TEST_F(AudioSourceTest, ALoopResumesAfterAPauseAndStartsOverAfterAStop) {
  auto& music = Get<AudioSource>("Music");
  music.Play();
  const unsigned starts = music.Starts();
  music.Pause();
  EXPECT_FALSE(music.IsPlaying());
  music.Play();
  EXPECT_TRUE(music.IsPlaying());
  // Starts changes when a clip begins from the top, so an equal value means that it resumed.
  EXPECT_EQ(music.Starts(), starts);

  Find("Music").SetActive(false);
  music.Play();
  EXPECT_FALSE(music.IsPlaying());
  Find("Music").SetActive(true);
  // Switching the object off has stopped the loop, and pausing afterwards must not turn the next
  // Play into a resume.
  music.Pause();
  music.Play();
  EXPECT_NE(music.Starts(), starts);
}

TEST_F(AudioSourceTest, EachOneShotIsHeardOnceAndUnheardOnesDoNotPileUp) {
  auto& speaker = Get<AudioSource>("Flat");
  speaker.Play();
  const auto shots = Listen();
  ASSERT_EQ(shots.size(), 1U);
  EXPECT_EQ(shots[0].clip.name, "press");
  // Flat isn't spatial: at 99 units away it still plays at its volume in both ears.
  EXPECT_EQ(shots[0].loudness, Vec2(0.5F));
  EXPECT_TRUE(Listen().empty());

  for (int i = 0; i < 1000; ++i) speaker.Play();
  speaker.PlayOneShot({"gem"});
  const auto latest = Listen();
  // Of 1001 sounds only the newest kCapacity remain; the oldest are dropped.
  ASSERT_EQ(latest.size(), OneShots::kCapacity);
  EXPECT_EQ(latest.back().clip.name, "gem");
}

TEST_F(AudioSourceTest, APlacedSoundComesFromItsSideAndIsSilentFarAway) {
  for (const float x : {0.0F, 3.0F, 30.0F}) {
    Find("Placed").SetPosition({x, 0, 0});
    Get<AudioSource>("Placed").Play();
  }
  const auto shots = Listen();
  // The sound at 30 is too far to be queued at all. The one at 0 is at full loudness although the
  // listener is 40 higher, and the one at 3 is louder in y, the right ear.
  ASSERT_EQ(shots.size(), 2U);
  EXPECT_EQ(shots[0].loudness, Vec2(1));
  EXPECT_LT(shots[1].loudness.x, shots[1].loudness.y);
}

TEST_F(AudioSourceTest, NothingIsHeardWithoutAListener) {
  Get<AudioSource>("Music").Play();
  Get<AudioListener>("Ear").SetEnabled(false);
  Get<AudioSource>("Flat").Play();
  EXPECT_TRUE(Listen().empty());
  EXPECT_EQ(Get<AudioSource>("Music").Loudness(), Vec2(0));
}

TEST_F(AudioSourceTest, AMissingClipStopsTheLoad) {
  EXPECT_THROW(Load("- {name: Speaker, AudioSource: {clip: nothing}}"), ContentError);
}

}  // namespace
}  // namespace engine
