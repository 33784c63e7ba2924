/*
 * Plays emitters described in scene text and checks how many particles are alive, where they fly
 * and when they are gone. The tests move time on with Step and Wait, then read the particles of
 * all systems from one list. Trail plays by itself, so it has to start inactive to stay out of the
 * other tests' counts.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/random.h"
#include "support/scene_test.h"

namespace engine {
namespace {

class ParticleSystemTest : public test::SceneTest {
 protected:
  void SetUp() override {
    Load(R"(
- {name: Burst, ParticleSystem: {emitters: [{burst: 5, lifetime: [0.3, 1.2]}, {burst: 1, lifetime: 0.2}]}}
- {name: Trail, active: false, ParticleSystem: {autoPlay: true, emitters: [{rate: 20, lifetime: 0.5}]}}
- {name: Shot, ParticleSystem: {emitters: [{burst: 1, lifetime: 2, heading: 0, speed: 3, gravity: 4, fade: 1}]}}
)");
  }

  static std::vector<Particle> Particles() {
    std::vector<Particle> particles;
    ParticleSystem::CollectAll(particles);
    return particles;
  }
};

TEST_F(ParticleSystemTest, ABurstIsOverWithinItsLifetimeAndLeavesTheRunsGeneratorAlone) {
  auto& burst = Get<ParticleSystem>("Burst");
  EXPECT_FALSE(burst.IsLooping());
  EXPECT_EQ(burst.MaxLifetime(), 1.2F);
  EXPECT_TRUE(Particles().empty());

  // This is a copy, so the next bits of the two generators differ if playing drew from the shared
  // one.
  Random untouched = Rng();
  burst.Play();
  Step();
  EXPECT_EQ(Particles().size(), 6U);
  Wait(1.25F);
  EXPECT_TRUE(Particles().empty());
  EXPECT_EQ(Rng().Bits(), untouched.Bits());
}

TEST_F(ParticleSystemTest, AParticleFliesOnFromWhereItWasBorn) {
  Find("Shot").SetPosition({1, 2, 3});
  Get<ParticleSystem>("Shot").Play();
  Step();
  Find("Shot").SetPosition({50, 0, 0});
  Wait(1);
  // In 1 s it moves 3 along x and falls 4 * 1 / 2 = 2 along z, from (1, 2, 3) to (4, 2, 1).
  EXPECT_LT(glm::distance(Particles().at(0).position, Vec3(4, 2, 1)), 0.001F);
  EXPECT_NEAR(Particles().at(0).color.a, 0.5F, 0.001F);
}

TEST_F(ParticleSystemTest, ALoopRunsUntilItIsStoppedOrSwitchedOff) {
  Find("Trail").SetActive(true);
  Wait(5);
  // 20 particles a second that live 0.5 s make about 10 at a time.
  EXPECT_NEAR(Particles().size(), 10, 1);
  Find("Trail").SetActive(false);
  Find("Trail").SetActive(true);
  EXPECT_TRUE(Particles().empty());

  Wait(1);
  Get<ParticleSystem>("Trail").Stop();
  Step();
  EXPECT_FALSE(Particles().empty());
  Wait(0.5F);
  EXPECT_TRUE(Particles().empty());
}

TEST_F(ParticleSystemTest, PlayingOnEveryFrameDoesNotPileUpParticles) {
  for (int frame = 0; frame < 120; ++frame) {
    Get<ParticleSystem>("Burst").Play();
    Step();
  }
  EXPECT_EQ(Particles().size(), ParticleSystem::kMaxParticles);
}

}  // namespace
}  // namespace engine
