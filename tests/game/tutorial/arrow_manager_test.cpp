/*
 * Checks which tutorial target the arrow manager points at and how it shows it. Tests add targets
 * with a priority, step a frame so that the marker, compass or hand follows, and then look at what
 * is visible and where. World targets and the targets in the user interface are kept apart, so
 * each has its own arrow.
 */
#include "game/tutorial/arrow_manager.h"

#include "engine/draw/model_view.h"
#include "support/game_test.h"

namespace game {
namespace {

class Arrows : public test::GameTest {
 protected:
  void SetUp() override {
    Load(R"(
- {template: tutorial/guide}
- {name: A, position: [3, 5, 0]}
- {name: B, position: [0, 0, -4]}
- {name: C}
- {name: Bed, template: colony/zone, position: [2, 0, -2], set: {type: SetEgg, radius: 0.36}}
- {name: Plug, template: colony/zone, position: [-2, 0, -2], set: {type: GetSand, radius: 0.7}}
- name: Tutorial
  Canvas: {}
  children: [{name: Hand, UiRect: {}}, {name: Button, UiRect: {position: [100, 0]}}])");
    // Points into the loaded scene, so it is good only after Load and while that scene stands.
    arrows = &Get<ArrowManager>("Guide");
  }
  std::string Shown() const { return arrows->CurrentTarget() != nullptr ? arrows->CurrentTarget()->Name() : ""; }

  ArrowManager* arrows = nullptr;
};

TEST_F(Arrows, TheHighestAbsolutePriorityShowsAndATargetKeepsItsFirstPriority) {
  // Priorities compare without their sign: 300 for A against 400 for B. Adding A again with 500 is
  // ignored, or A would win. Removing it once later clears it, so there is no second entry.
  arrows->AddTarget(Find("A"), -300, 1);
  arrows->AddTarget(Find("B"), 400, 1);
  arrows->AddTarget(Find("A"), 500, 1);
  EXPECT_EQ(Shown(), "B");

  arrows->RemoveTarget(Find("B"));
  Step();
  EXPECT_EQ(Find("Marker").Position(), Find("A").Position());
  EXPECT_LT(Find("Marker").Forward().z, -0.99F);
  arrows->RemoveTarget(Find("A"));
  EXPECT_FALSE(IsShown("Guide") || IsShown("Marker"));
}

TEST_F(Arrows, TheLaterSlotWinsATieAndANewTargetTakesAFreedSlot) {
  arrows->AddTarget(Find("A"), 300, 1);
  arrows->AddTarget(Find("B"), -300, 1);
  EXPECT_EQ(Shown(), "B");
  arrows->RemoveTarget(Find("A"));
  // C takes the first slot, which A left free. Its 300 ties with B again, and B still wins from
  // the later slot, although C was added last.
  arrows->AddTarget(Find("C"), 300, 1);
  EXPECT_EQ(Shown(), "B");
}

TEST_F(Arrows, TheCompassShowsOnlyBeyondTheDistanceAndWhileTheTargetExists) {
  // The limit is 3. Taken from the origin, A is 3 away across the ground and 5 up, which is not
  // beyond it, so height does not count. B at 4 is beyond.
  arrows->AddTarget(Find("A"), 1, 3);
  Step();
  EXPECT_TRUE(IsShown("Marker") && !IsShown("Guide/Compass"));
  arrows->AddTarget(Find("B"), 2, 3);
  Step();
  EXPECT_TRUE(IsShown("Guide/Compass"));
  EXPECT_LT(Find("Guide/Compass").Position().z, -1);

  // Destroyed without being removed first, B still holds its place: the guide stays, but neither
  // marker nor compass shows, and the arrow does not fall back to A.
  Find("B").Destroy();
  Step(2);
  EXPECT_TRUE(IsShown("Guide") && !IsShown("Guide/Compass") && !IsShown("Marker"));
}

TEST_F(Arrows, TheHandMovesUnderItsButtonAndLeavesTheWorldArrowAlone) {
  auto& button = Get<engine::UiRect>("Tutorial/Button");
  arrows->AddTarget(Find("A"), 1, 1);
  arrows->AddTarget2D(button, 2, {50, 10, 0}, {}, {1, -1, 1});
  Step();
  EXPECT_TRUE(IsShown("Tutorial/Button/Hand"));
  // The hand has become a child of the button and stands at the given offset from it.
  EXPECT_EQ(Find("Tutorial/Button/Hand").Position() - button.Position(), Vec3(50, 10, 0));
  arrows->RemoveTarget2D(button);
  EXPECT_TRUE(IsShown("Marker") && !IsShown("Tutorial/Button/Hand"));
}

// What the tutorial rings is what takes the ant in: the marker's ring lies just outside the zone's own, whatever its
// size, and a target that has no ring gets none.
TEST_F(Arrows, TheMarkersRingLiesJustOutsideTheRingOfTheZoneItPointsAtAndNowhereElse) {
  const auto drawnRadius = [this](const std::string& ring) {
    // A fourth component of 0 leaves the matrix's translation out, so the result is half a unit of
    // the model after turning and scaling, which is the radius as drawn.
    return glm::length(Vec3(Get<engine::ModelView>(ring).Matrix() * engine::Vec4(0.5F, 0, 0, 0)));
  };
  for (const std::string zone : {"Bed", "Plug"}) {
    arrows->AddTarget(Find(zone), 1, 1);
    Step();
    ASSERT_TRUE(IsShown("Marker/Ring")) << zone;
    // Both zones, with radii of 0.36 and 0.7, must give a gap between 0 and 0.05, so a marker ring
    // of one fixed size could not pass.
    const float outside = drawnRadius("Marker/Ring") - drawnRadius(zone + "/Marking/Ring");
    EXPECT_GT(outside, 0) << zone;
    EXPECT_LT(outside, 0.05F) << zone;
    arrows->RemoveTarget(Find(zone));
  }
  arrows->AddTarget(Find("A"), 1, 1);
  Step();
  EXPECT_TRUE(IsShown("Marker") && !IsShown("Marker/Ring"));
}

}  // namespace
}  // namespace game
