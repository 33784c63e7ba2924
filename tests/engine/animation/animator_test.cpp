/*
 * Drives an Animator through two small controllers held as YAML strings and checks its states, its
 * sampled poses and the scene objects it moves. The fixture registers both strings under content
 * paths, so loading a controller by name finds them. Each test then sets parameters, lets frames
 * pass and reads CurrentState, a part's pose or an object's place. Setting a parameter or trigger
 * changes no state by itself; the transitions are looked at when a frame runs, which is why a Step
 * or Wait follows. The last test uses the insect controller from the game's own content instead.
 */
#include "engine/animation/animator.h"

#include "engine/core/clocks.h"
#include "support/scene_test.h"

namespace engine {
namespace {

constexpr ParameterId kSpeed = Animator::Id("Speed");
constexpr ParameterId kMotion = Animator::Id("Motion");
constexpr ParameterId kIsDead = Animator::Id("IsDead");
constexpr ParameterId kBlow = Animator::Id("Blow");
constexpr float kClose = 0.001F;

// A transition without "from" can leave any state, and a list under "when" needs all of its
// conditions. The stagger of 0.5 puts LegB half a loop away from LegA.
constexpr const char* kCreature = R"(
parameters: {Speed: float, Motion: int, IsDead: bool, Blow: trigger}
states:
  Walk:
    length: 0.5
    loop: true
    speed: {parameter: Speed, offset: -1, scale: 2}
    parts:
      LegA LegB: {rotation.y: {wave: 30, stagger: 0.5}, position.z: {wave: 0.1, hops: true, stagger: 0.5}}
  Work: {length: 0.5, loop: true, parts: {Head: {position: [1, 0, 0], scale.z: 3}}}
  Strike: {length: 0.5, parts: {Head: {position.x: {keys: {0: 0, 0.5 linear: 4, 1 step: 8}}}}}
  Dead: {parts: {Eye: {active: false}, Cross: {active: true}}}
transitions:
  - {to: Dead, when: IsDead}
  - {to: Strike, when: [Blow, not IsDead]}
  - {from: Strike, to: Walk, exitTime: 1}
  - {from: Walk, to: Work, when: Motion == 1, fade: 1}
  - {from: Work, to: Walk, when: Motion != 1, fade: 1}
)";

// Off has no tracks at all, so going back to it shows whether Knob and Tick regain what the scene
// gave them.
constexpr const char* kSwitch = R"(
parameters: {IsOn: bool}
states:
  Off: {}
  On:
    objects:
      Knob: {position.x: {keys: {0: 0, 1 linear: 10}}, glow: "#FF000080"}
      Tick: {active: true}
transitions:
  - {to: On, when: IsOn}
  - {to: Off, when: not IsOn}
)";

// Offers the single property "glow"; the empty Setter for any other name says that there is no
// such property. The returned function keeps a pointer to this Lamp, so it must not outlive it.
struct Lamp final : Component, Animatable {
  Setter PropertySetter(std::string_view property) override {
    return property == "glow" ? Setter([this](Vec4 value) { glow = value; }) : Setter();
  }

  Vec4 glow{0};
};

class AnimatorTest : public test::SceneTest {
 protected:
  AnimatorTest() {
    // 1/64 is exact in binary floating point, so summed frames carry no rounding error and a state
    // of 0.5 s ends after exactly 32 of them.
    frameSeconds = 1.0F / 64;
    content.Types().Add<Lamp>("Lamp");
    content.Override("animators/creature.yaml", kCreature);
    content.Override("animators/switch.yaml", kSwitch);
  }

  // The fields are YAML text placed inside the Animator's map. When they are empty the map ends in
  // a comma, which YAML allows.
  Animator& LoadCreature(const std::string& fields = "") {
    Load("- {name: It, Animator: {controller: creature, " + fields + "}}");
    return Get<Animator>("It");
  }

  // Knob rests at x -3, which differs from both of its keys, so rest (-3), the start of On (0) and
  // its end (10) can be told apart.
  Animator& LoadSwitch(const std::string& fields = "") {
    Load("- {name: It, Animator: {controller: switch, " + fields + "}, children: [" +
         "{name: Knob, position: [-3, 2, 0], Lamp: {}}, {name: Tick, active: false}]}");
    return Get<Animator>("It");
  }

  static PartPose Pose(std::string_view part) { return Get<Animator>("It").SamplePart(Animator::Id(part)); }
};

TEST_F(AnimatorTest, AParameterSetsThePaceAndALoopCountsPastOne) {
  const struct {
    float speed;
    const char* fields;
    // The pace is (Speed - 1) * 2, but not below 0, and one run takes 0.5 s. A Speed of 2.5 gives
    // a pace of 3 and so 6 runs a second; a stride of 1.5 divides that to 4.
    float runsInASecond;
  } cases[] = {{1, "", 0}, {0, "", 0}, {1.5F, "", 2}, {2.5F, "", 6}, {2.5F, "stride: 1.5", 4}};
  for (const auto& row : cases) {
    Animator& animator = LoadCreature(row.fields);
    animator.SetFloat(kSpeed, row.speed);
    Wait(1);
    EXPECT_NEAR(animator.CurrentState().normalizedTime, row.runsInASecond, kClose) << row.speed << row.fields;
  }
}

TEST_F(AnimatorTest, CurvesPoseOnlyTheNumbersTheyName) {
  Animator& animator = LoadCreature();
  // A quarter into the fourth run LegA is at the crest of its wave. LegB, half a loop apart, is in
  // the trough: its rotation is -30, while its hop stays at 0 because hops leave out the lower
  // half.
  animator.Play("Walk", 3.25F);
  EXPECT_NEAR(Pose("LegA").rotation.y, 30, kClose);
  EXPECT_NEAR(Pose("LegB").rotation.y, -30, kClose);
  EXPECT_NEAR(Pose("LegA").position.z, 0.1F, kClose);
  EXPECT_EQ(Pose("LegB").position, Vec3(0));
  EXPECT_EQ(Pose("Head"), PartPose{});

  animator.Play("Work");
  EXPECT_EQ(Pose("Head").scale, Vec3(1, 1, 3));

  // At 0.125 the linear key is a quarter of the way from 0 to 4. At 0.9 the value 4 still holds,
  // since a step key changes only when its time comes. Past the end, at 7.3, a state that doesn't
  // loop keeps its last value.
  for (const auto& [time, x] : {std::pair{0.125F, 1.0F}, {0.9F, 4.0F}, {1.0F, 8.0F}, {7.3F, 8.0F}}) {
    animator.Play("Strike", time);
    EXPECT_EQ(Pose("Head").position, Vec3(x, 0, 0)) << time;
  }

  // The second argument is what a part without an "active" track reports: Walk has none for Cross,
  // so false comes back, while Dead overrules it.
  EXPECT_FALSE(animator.SamplePart(Animator::Id("Cross"), false).shown);
  animator.Play("Dead");
  EXPECT_TRUE(animator.SamplePart(Animator::Id("Cross"), false).shown);
  EXPECT_FALSE(Pose("Eye").shown);
}

TEST_F(AnimatorTest, ATriggerIsUsedOnceAndMayRestartItsState) {
  Animator& animator = LoadCreature();
  animator.SetTrigger(kBlow);
  animator.ResetTrigger(kBlow);
  Step();
  EXPECT_EQ(animator.CurrentState().name, "Walk");

  // The second blow arrives when Strike is already half over. Reading 0.5 again, not 1, proves
  // that the state began anew.
  for (int blow = 0; blow < 2; ++blow) {
    animator.SetTrigger(kBlow);
    Step();
    Wait(0.25F);
    EXPECT_EQ(animator.CurrentState().name, "Strike");
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.5F, kClose);
  }
  // This completes the 0.5 s of Strike, so exitTime 1 lets it go to Walk without any condition.
  Wait(0.25F);
  EXPECT_EQ(animator.CurrentState().name, "Walk");
}

TEST_F(AnimatorTest, AConditionThatStaysTrueDoesNotRestartItsState) {
  Animator& animator = LoadCreature();
  animator.SetBool(kIsDead, true);
  // The trigger competes with IsDead, and "not IsDead" keeps Strike from taking over. Had the
  // lasting condition kept re-entering Dead, its time would stay near 0 and not reach 2.
  animator.SetTrigger(kBlow);
  Step();
  Wait(2);
  EXPECT_EQ(animator.CurrentState().name, "Dead");
  EXPECT_NEAR(animator.CurrentState().normalizedTime, 2, kClose);
}

TEST_F(AnimatorTest, AnInterruptedCrossFadeNeverJumps) {
  Animator& animator = LoadCreature();
  animator.SetInteger(kMotion, 1);
  Step();
  // The target counts as the current state from the first frame of the fade, long before its pose
  // is fully reached.
  EXPECT_EQ(animator.CurrentState().name, "Work");
  Wait(0.5F);
  // Walk leaves the head at 0 and Work puts it at 1, so halfway through the fade of 1 s it is at
  // 0.5.
  EXPECT_NEAR(Pose("Head").position.x, 0.5F, kClose);

  animator.SetInteger(kMotion, 0);
  // The fade back takes 64 frames, and 70 leave a margin. An even fade moves the head by at most
  // 1/64 a frame, well under 0.04, whereas dropping the interrupted fade would show as a leap of
  // 0.5.
  for (int frame = 0; frame < 70; ++frame) {
    const float before = Pose("Head").position.x;
    Step();
    ASSERT_NEAR(Pose("Head").position.x, before, 0.04F) << frame;
  }
  EXPECT_EQ(Pose("Head"), PartPose{});
}

TEST_F(AnimatorTest, ObjectsFollowTheirTracksAndGoBackToRest) {
  Animator& animator = LoadSwitch();
  EXPECT_EQ(Get<Lamp>("It/Knob").glow, Vec4(0));

  animator.SetBool(Animator::Id("IsOn"), true);
  Wait(2);
  // Only x has a track, so y keeps the 2 from the scene.
  EXPECT_EQ(Find("It/Knob").LocalPosition(), Vec3(10, 2, 0));
  EXPECT_EQ(Get<Lamp>("It/Knob").glow, Vec4(1, 0, 0, 128.0F / 255));
  EXPECT_TRUE(IsShown("It/Tick"));

  // An animated object may vanish while its state plays; the later return to rest must cope with
  // that and still reset Knob.
  Find("It/Tick").Destroy();
  Step();
  animator.SetBool(Animator::Id("IsOn"), false);
  Step();
  EXPECT_EQ(Find("It/Knob").LocalPosition(), Vec3(-3, 2, 0));
}

TEST_F(AnimatorTest, WhatIsSetWhileInactiveHolds) {
  Animator& animator = LoadSwitch();
  Find("It").SetActive(false);
  // Without this the condition "not IsOn" would lead from On to Off as soon as the object is
  // active again.
  animator.SetBool(Animator::Id("IsOn"), true);
  animator.Play("On", 1);
  Wait(1);
  EXPECT_EQ(animator.CurrentState().normalizedTime, 1);

  Find("It").SetActive(true);
  Step();
  EXPECT_EQ(Find("It/Knob").LocalPosition().x, 10);
}

TEST_F(AnimatorTest, OnlyARealTimeAnimatorMovesWhileTheGameIsPaused) {
  for (const bool realTime : {false, true}) {
    LoadSwitch(realTime ? "realTime: true" : "").SetBool(Animator::Id("IsOn"), true);
    Time().SetScale(0);
    Wait(2);
    // The paused animator still enters On, which puts Knob at its first key, 0, not at its rest of
    // -3; only the time within the state stands still.
    EXPECT_EQ(Find("It/Knob").LocalPosition().x, realTime ? 10 : 0);
  }
}

TEST_F(AnimatorTest, AMistakeInAControllerStopsTheLoadWithItsPlace) {
  // The last two mistakes show only against the scene: It has no child Knob, and "." means the
  // animated object itself, which has no "color".
  const std::pair<const char*, const char*> cases[] = {
      {"states: {}", "creature.yaml:1: an animator needs a state"},
      {"states:\n  A: {length: 0}", "creature.yaml:2: 'length' must be above 0"},
      {"states:\n  A: {parts: {Leg: {rotaton: 1}}}", "creature.yaml:2: 'rotaton' is not one of"},
      {"states:\n  A: {parts: {Leg: {scale: {keys: {0.5: 1, 0.2: 2}}}}}", "must rise"},
      {"states:\n  A: {parts: {Leg: {scale: {wav: 1}}}}", "unknown key 'wav'"},
      {"states: {A: {}}\ntransitions: [{to: B, exitTime: 1}]", "creature.yaml:2: there is no state 'B'"},
      {"states: {A: {}}\ntransitions: [{to: A, when: Fast}]", "there is no parameter 'Fast'"},
      {"states: {A: {}}\ntransitions: [{to: A, when: Speed = 1}]", "a condition reads"},
      {"states: {A: {objects: {Knob: {active: true}}}}", "Test.yaml:1: the controller moves 'Knob'"},
      {"states: {A: {objects: {.: {color: 1}}}}", "has no property 'color'"},
  };
  for (const auto& [yaml, expected] : cases) {
    content.Override("animators/creature.yaml", yaml);
    try {
      LoadCreature();
      ADD_FAILURE() << "loaded " << yaml;
    } catch (const ContentError& error) {
      EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
    }
  }
}

TEST_F(AnimatorTest, AnInsectWalksStrikesAndStaysDownUntilItIsRevived) {
  Load("- {name: It, Animator: {controller: insect}}");
  Animator& insect = Get<Animator>("It");
  const auto stateAfter = [&](float seconds) {
    Wait(seconds);
    return insect.CurrentState().name;
  };
  insect.SetFloat(kSpeed, 0.8F);
  EXPECT_EQ(stateAfter(0.1F), "Walk");
  insect.SetFloat(kSpeed, 0);
  insect.SetTrigger(Animator::Id("AttackTrigger"));
  EXPECT_EQ(stateAfter(0.1F), "Strike");
  EXPECT_EQ(stateAfter(1), "Idle");

  // A carcass is still told to walk, since nobody is fighting it.
  insect.SetBool(Animator::Id("IsDie"), true);
  insect.SetFloat(kSpeed, 1);
  insect.SetTrigger(Animator::Id("AttackTrigger"));
  Wait(10);
  EXPECT_EQ(Pose("Root").rotation.y, -180);

  insect.SetBool(Animator::Id("IsDie"), false);
  // Cleared so that the revived insect's next state depends on its speed alone.
  insect.ResetTrigger(Animator::Id("AttackTrigger"));
  EXPECT_EQ(stateAfter(0.1F), "Walk");
}

}  // namespace
}  // namespace engine
