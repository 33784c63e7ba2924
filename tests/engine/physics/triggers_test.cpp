/*
 * Moves two small bodies among three triggers and compares the enter and exit reports of a frame,
 * as text, with what is expected. Probes on the objects append to a shared Journal, and
 * NextReports runs one frame and empties it, so a string holds only what came since the last call.
 * The last test leaves the scene out and checks the overlap of single outlines directly.
 */
#include "engine/core/clocks.h"
#include "engine/physics/collider.h"
#include "support/scene_test.h"

namespace engine {
namespace {

/// What the probes were told, and what they do about it.
struct Journal {
  std::string text;
  std::function<void()> onEnter;
};

class Probe final : public Component {
 public:
  void TriggerEnter(SceneObject& other) override {
    Shared<Journal>().text += Object().Name() + "+" + other.Name() + " ";
    // The action is taken out before it runs, so it fires for one enter only, even if it causes
    // further reports.
    if (const auto action = std::exchange(Shared<Journal>().onEnter, nullptr)) action();
  }
  void TriggerExit(SceneObject& other) override {
    Shared<Journal>().text += Object().Name() + "-" + other.Name() + " ";
  }
};

class TriggersTest : public test::SceneTest {
 protected:
  TriggersTest() {
    content.Types().Add<Probe>("Probe");
    // A and B start at z = 5, out of reach of the triggers, so the first frame reports nothing. B
    // has no Probe.
    Load(R"(
- {name: Dig, position: [0, -1, 0], layer: Pickup, Collider: {radius: 0.5, isTrigger: true}, Probe: {}}
- {name: Door, position: [0.5, 0, 0], Collider: {radius: 0.5, isTrigger: true}, Probe: {}}
- name: Pad
  position: [10, 0, 0]
  rotation: [0, 90, 0]
  scale: 2
  Collider: {size: [2, 0.5], center: [0, 0, 1], isTrigger: true}
  Probe: {}
- {name: A, position: [0, 0, 5], layer: Worker, Collider: {radius: 0.1}, Probe: {}}
- {name: B, position: [0, 0, 5], layer: Worker, Collider: {radius: 0.1}}
)");
  }

  std::string NextReports() {
    Step();
    return std::exchange(Shared<Journal>().text, {});
  }
  // Height stays 0 while Dig lies at y = -1, so the expected contacts with Dig hold only if height
  // is left out.
  static void Put(const std::string& body, float x, float z = 0) { Find(body).SetPosition({x, 0, z}); }
};

TEST_F(TriggersTest, ChangesAreReportedOnceExitsFirstInAFixedOrder) {
  EXPECT_EQ(NextReports(), "");
  Put("B", 0.9F);
  Put("A", 0.9F);
  // B was moved first, yet A is reported first: the order does not follow the moves.
  EXPECT_EQ(NextReports(), "Door+A Door+B ");
  EXPECT_EQ(NextReports(), "");
  Put("B", -0.59F);
  Put("A", 0.61F);
  // Dig and a body touch within 0.5 + 0.1 = 0.6. B at -0.59 enters Dig and leaves Door, while A at
  // 0.61 just misses Dig and stays in Door.
  EXPECT_EQ(NextReports(), "Door-B Dig+B ");
}

TEST_F(TriggersTest, ABoxIsPlacedTurnedAndScaledWithItsObject) {
  // Scaled by 2 and turned, the box is centred on x = 12 and reaches 0.5 along x and 2 along z.
  // A's gap of 0.05 is within its radius of 0.1, B's gap of 0.15 is not.
  Put("A", 12.55F, 1.9F);
  Put("B", 12.65F, 0);
  EXPECT_EQ(NextReports(), "Pad+A ");
}

TEST_F(TriggersTest, SwitchingOffForgetsWithoutAnExitAndSwitchingOnEntersAgain) {
  Put("A", -0.3F);
  NextReports();
  for (const char* side : {"Dig", "A"}) {
    auto& collider = Get<Collider>(side);
    // Enabling a collider that is already enabled must not count as a new contact.
    collider.SetEnabled(true);
    EXPECT_EQ(NextReports(), "") << side;
    // Off and on between two frames still gives a fresh enter, with no exit before it.
    collider.SetEnabled(false);
    collider.SetEnabled(true);
    EXPECT_EQ(NextReports(), "Dig+A ") << side;
    Find(side).SetActive(false);
    EXPECT_EQ(NextReports(), "") << side;
    Find(side).SetActive(true);
    EXPECT_EQ(NextReports(), "Dig+A ") << side;
  }
  Find("A").Destroy();
  EXPECT_EQ(NextReports() + NextReports(), "");
}

TEST_F(TriggersTest, AFullAntDropsOutOfAPickupAndComesBackWhenItHasRoom) {
  Put("A", 0.25F);
  EXPECT_EQ(NextReports(), "Dig+A Door+A ");
  Find("A").SetLayer("WorkerFull");
  // Only the pair with Dig ends, through the layer alone, as A has not moved. Door keeps its
  // contact.
  EXPECT_EQ(NextReports(), "Dig-A ");
  Find("A").SetLayer("Worker");
  EXPECT_EQ(NextReports(), "Dig+A ");
}

TEST_F(TriggersTest, AReportIsDroppedWhenAnEarlierOneSwitchedEitherSideOff) {
  Put("A", 0.25F);
  Put("B", 0.25F);
  // Runs inside the first report, Dig+A. Dig+B is then dropped because Dig is off, and Door+B
  // because B was switched off, though it is on again by then; it follows a frame later.
  Shared<Journal>().onEnter = [] {
    Get<Collider>("Dig").SetEnabled(false);
    Find("B").SetActive(false);
    Find("B").SetActive(true);
  };
  EXPECT_EQ(NextReports(), "Dig+A Door+A ");
  EXPECT_EQ(NextReports(), "Door+B ");
}

TEST_F(TriggersTest, ReportsWaitWhileTimeStandsStill) {
  Time().SetScale(0);
  Put("A", -0.3F);
  // The contact is held back and not lost: it is reported once time runs again.
  EXPECT_EQ(NextReports(), "");
  Time().SetScale(1);
  EXPECT_EQ(NextReports(), "Dig+A ");
}

// A body drawn long reaches farther ahead than aside, wherever it meets a ring or a box, corners and crossings too.
TEST(FootprintTest, ALongBodyTouchesWhatItsLineWithinItsRadiusReaches) {
  const Footprint ring{.center = {0, 0}, .radius = 0.5F};
  const Footprint box{.center = {0, 0}, .halfSize = {1, 0.25F}};
  struct Case {
    std::string_view name;
    const Footprint& outline;
    Vec2 center;
    Vec2 axis;
    float radius;
    bool touches;
  };
  const Vec2 diagonal = glm::normalize(Vec2(-1, -1));
  for (const Case& one : {
           Case{"head on, its tip on the ring", ring, {0.85F, 0}, {1, 0}, 0.1F, true},
           Case{"head on, its tip clear", ring, {0.95F, 0}, {1, 0}, 0.1F, false},
           Case{"side on, its flank on the ring", ring, {0.55F, 0}, {0, 1}, 0.1F, true},
           Case{"side on, as far as a head would reach", ring, {0.85F, 0}, {0, 1}, 0.1F, false},
           Case{"across the box", box, {0, 0}, {0, 1}, 0.1F, true},
           Case{"its tip on the box's side", box, {0, 0.6F}, {0, 1}, 0.1F, true},
           Case{"along the box, clear of it", box, {0, 0.4F}, {1, 0}, 0.1F, false},
           Case{"its tip clear of a corner", box, {1.3F, 0.55F}, diagonal, 0.1F, false},
           Case{"its tip on a corner", box, {1.3F, 0.55F}, diagonal, 0.15F, true},
       }) {
    // The body is a line of half length 0.3 thickened by its radius, so with 0.1 it reaches 0.4
    // ahead and 0.1 aside. Head on to the ring it touches up to 0.5 + 0.4 = 0.9. In the corner
    // cases its tip ends about 0.124 from the corner, between the radii 0.1 and 0.15.
    const Footprint body{.center = one.center, .radius = one.radius, .halfSize = {0.3F, 0}, .widthAxis = one.axis};
    EXPECT_EQ(one.outline.Touches(body), one.touches) << one.name;
  }
}

}  // namespace
}  // namespace engine
