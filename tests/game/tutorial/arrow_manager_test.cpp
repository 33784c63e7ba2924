#include "game/tutorial/arrow_manager.h"

#include "engine/draw/model_view.h"
#include "game/colony/items/item.h"
#include "game/colony/items/item_box.h"
#include "game/unlocks/nest_fixture.h"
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
    arrows = &Get<ArrowManager>("Guide");
  }
  std::string Shown() const { return arrows->CurrentTarget() != nullptr ? arrows->CurrentTarget()->Name() : ""; }

  ArrowManager* arrows = nullptr;
};

TEST_F(Arrows, TheHighestAbsolutePriorityShowsAndATargetKeepsItsFirstPriority) {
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
  arrows->AddTarget(Find("C"), 300, 1);
  EXPECT_EQ(Shown(), "B");
}

TEST_F(Arrows, TheCompassShowsOnlyBeyondTheDistanceAndWhileTheTargetExists) {
  arrows->AddTarget(Find("A"), 1, 3);
  Step();
  EXPECT_TRUE(IsShown("Marker") && !IsShown("Guide/Compass"));
  arrows->AddTarget(Find("B"), 2, 3);
  Step();
  EXPECT_TRUE(IsShown("Guide/Compass"));
  EXPECT_LT(Find("Guide/Compass").Position().z, -1);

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
  EXPECT_EQ(Find("Tutorial/Button/Hand").Position() - button.Position(), Vec3(50, 10, 0));
  arrows->RemoveTarget2D(button);
  EXPECT_TRUE(IsShown("Marker") && !IsShown("Tutorial/Button/Hand"));
}

// What the tutorial rings is what takes the ant in: the marker's line lies just within the zone's ring, whatever its
// size, and a target that has no ring gets none.
TEST_F(Arrows, TheMarkersRingLiesJustWithinTheRingOfTheZoneItPointsAtAndNowhereElse) {
  const auto drawnRadius = [this](const std::string& ring) {
    return glm::length(Vec3(Get<engine::ModelView>(ring).Matrix() * engine::Vec4(0.5F, 0, 0, 0)));
  };
  for (const std::string zone : {"Bed", "Plug"}) {
    arrows->AddTarget(Find(zone), 1, 1);
    Step();
    ASSERT_TRUE(IsShown("Marker/Ring")) << zone;
    // The middle of the marker's line, by half the line's width.
    const float inside = drawnRadius(zone + "/Marking/Ring") - drawnRadius("Marker/Ring");
    EXPECT_GT(inside, 0) << zone;
    EXPECT_LT(inside, 0.03F) << zone;
    arrows->RemoveTarget(Find(zone));
  }
  arrows->AddTarget(Find("A"), 1, 1);
  Step();
  EXPECT_TRUE(IsShown("Marker") && !IsShown("Marker/Ring"));
}

/// The tutorial's arrows over the shipped nest, with the player ant at home.
class ArrowsInTheNest : public test::NestFixture {
 protected:
  void SetUp() override {
    LoadNest(R"(
- {template: nest/nest}
- {template: nest/gems}
- {template: nest/setup}
- {template: tutorial/guide}
- {name: Tutorial, Canvas: {}, children: [{name: Hand, UiRect: {}}]}
)");
  }
};

TEST_F(ArrowsInTheNest, TheMarkersRingIsDimmedWithTheRingOfItsZone) {
  Get<ArrowManager>("Guide").AddTarget(Find("Colony/Door"), 1, 1);
  Step(2);
  const auto markerTint = [this] { return Get<engine::ModelView>("Marker/Ring").Tint(); };
  const auto doorTint = [this] { return Get<engine::ModelView>("Colony/Door/Marking/Ring").Tint(); };
  // Without sand the door would not take the ant in.
  EXPECT_NE(doorTint(), engine::Color{});
  EXPECT_EQ(markerTint(), doorTint());
  PlayerAnt().MyBox().Enqueue(Item::TakeFromPool(ItemType::Sand));
  Step(2);
  EXPECT_EQ(doorTint(), engine::Color{});
  EXPECT_EQ(markerTint(), engine::Color{});
}

}  // namespace
}  // namespace game
