/*
 * Plays tweens and transitions in small YAML scenes and compares positions, states and callbacks
 * after counted frames. The first tests drive a bare UIAnimation, and the next ones a UITransition
 * that takes its animations from the slide preset, which the fixture puts in place. Further tests
 * cover how transitions find their parents and pass a play on to children. The last ones use the
 * button and dialog templates with simulated touches. Loading a scene already runs one frame, so
 * some results are checked without a step.
 */
#include "game/widgets/ui_transition.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/pointers.h"
#include "engine/ui/ui_rect.h"
#include "game/widgets/ui_animation.h"
#include "support/game_test.h"

namespace game {
namespace {

/// Steps of an eighth of a second, which floats hold exactly.
class Transitions : public test::GameTest {
 protected:
  // At 0.125 s a frame, a linear tween over 100 units in 0.5 s moves 25 a frame, which lets the
  // heights be compared with plain equality.
  Transitions() {
    frameSeconds = 0.125F;
    content.Override("transitions/slide.yaml", R"(
animations:
  - {state: Show, tweens: [{propertyType: Position, movement: [0, 100, 0], duration: 0.5, curve: Linear}]}
  - {state: Hide, tweens: [{propertyType: Position, movement: [0, -100, 0], duration: 0.5, curve: Linear, loop: Loop}]})");
  }

  /// An animation that moves Thing from y = 0 toward y = 100, with `fields` added to its tween.
  UIAnimation& LoadMover(const std::string& fields) {
    // The fields are pasted into the tween's flow mapping after a comma, so they must be whole key
    // and value pairs without a closing brace.
    Load("- {name: Thing, UIAnimation: {tweens: [{propertyType: Position, movement: [0, 100, 0], curve: Linear, " +
         fields + "}]}}");
    return Get<UIAnimation>("Thing");
  }

  static float Y(const std::string& path) { return Find(path).LocalPosition().y; }

  // Steps before it reads, so the first entry is the height after one frame and not the one at the
  // start.
  std::vector<float> Track(const std::string& path, std::size_t frames) {
    std::vector<float> heights;
    while (heights.size() < frames) {
      Step();
      heights.push_back(Y(path));
    }
    return heights;
  }
};

// In the DelayedLoop row the frame that uses up the 0.25 s delay moves already, so the second
// height is 0.125 / 0.2 of 100, or 62.5. The third is held at 100, because 0.25 s is past the end,
// and the next wait is spent there. DelayedPingPong turns back instead: 0.05 s past the top leaves
// 75, then 12.5, and it waits at 0.
TEST_F(Transitions, ATweenFollowsItsModeDirectionAndDelay) {
  using enum PlayDirection;
  const struct {
    std::string fields;
    PlayDirection direction;
    PlayMode mode;
    // Seconds handed to Play, which add to a delay among the fields: 0.25 and 0.125 make three
    // frames, and the third moves already, hence 0, 0, 25. Skip does not wait for it, as the row
    // with 9 shows.
    float delay;
    std::vector<float> heights;
    // Whether the play is over, with its callback called once, by the last height listed. The
    // first two rows differ only here: the thing reaches 100 on the fourth frame, but the end is
    // reported on the fifth.
    bool ends;
  } cases[] = {
      {"duration: 0.5", Forward, PlayMode::Replay, 0, {25, 50, 75, 100}, false},
      {"duration: 0.5", Forward, PlayMode::Replay, 0, {25, 50, 75, 100, 100}, true},
      {"duration: 0.5", Reverse, PlayMode::Replay, 0, {75, 50, 25, 0, 0}, true},
      {"duration: 0", Forward, PlayMode::Replay, 0, {100}, true},
      {"duration: 0.5", Forward, PlayMode::Skip, 9, {100}, true},
      {"duration: 0.5, delay: 0.125", Forward, PlayMode::Replay, 0.25F, {0, 0, 25, 50}, false},
      {"duration: 0.5, delay: 0.25", Forward, PlayMode::Skip, 0, {100, 25, 50}, false},
      {"duration: 0.5, loop: Loop", Forward, PlayMode::Replay, 0, {25, 50, 75, 0, 25}, false},
      {"duration: 0.25, loop: PingPong", Forward, PlayMode::Replay, 0, {50, 100, 50, 0, 50}, false},
      {"duration: 0.2, delay: 0.25, loop: DelayedLoop",
       Forward,
       PlayMode::Replay,
       0,
       {0, 62.5F, 100, 100, 62.5F},
       false},
      {"duration: 0.2, delay: 0.25, loop: DelayedPingPong",
       Forward,
       PlayMode::Replay,
       0,
       {0, 62.5F, 75, 12.5F, 0, 0, 62.5F},
       false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.fields);
    UIAnimation& animation = LoadMover(row.fields);
    int calls = 0;
    // Game time stands still for the whole table, so every height also shows that a UIAnimation
    // played directly goes on during a pause.
    Time().SetScale(0);
    animation.Play(
        row.direction, row.mode, [&] { ++calls; }, row.delay);
    EXPECT_EQ(Track("Thing", row.heights.size()), row.heights);
    EXPECT_EQ(animation.IsPlaying(), !row.ends);
    EXPECT_EQ(calls, row.ends ? 1 : 0);
  }
}

TEST_F(Transitions, EveryPropertyMovesFromItsRestingPoseAndStopPutsItBack) {
  Load(R"(
- name: Ui
  Canvas: {}
  children:
    - name: Card
      UiRect: {position: [40, 0], size: 100}
      CanvasGroup: {alpha: 0.8}
      UIAnimation:
        playOnAwake: true
        tweens:
          - {propertyType: Position, relative: false, duration: 0.25, curve: Linear}
          - {propertyType: Rotation, movement: [0, 0, 60], duration: 0.25, curve: Linear}
          - {propertyType: Scale, movement: 2, duration: 0.25, curve: InQuad}
          - {propertyType: Size, movement: [20, 0, 0], duration: 0.25, curve: [0, 2, 1]}
          - {propertyType: Alpha, relative: false, duration: 0.25, curve: Linear})");
  const auto expectPose = [](float x, float angle, float scale, float width, float alpha) {
    EXPECT_FLOAT_EQ(Get<engine::UiRect>("Ui/Card").AnchoredPosition().x, x);
    EXPECT_NEAR(engine::ToEuler(Find("Ui/Card").Rotation()).z, angle, 0.01);
    EXPECT_FLOAT_EQ(Find("Ui/Card").LocalScale().x, scale);
    EXPECT_FLOAT_EQ(Get<engine::UiRect>("Ui/Card").Size().x, width);
    EXPECT_FLOAT_EQ(Get<engine::CanvasGroup>("Ui/Card").Alpha(), alpha);
  };
  // The frame run by Load is half of each tween's 0.25 s. InQuad gives 0.5 × 0.5 of the movement
  // of 2, so the scale is 1.5. The curve [0, 2, 1] stands at 2 in the middle, so the width is 100
  // + 2 × 20. The two tweens that are not relative are halfway between 0 and the resting 40 and
  // 0.8.
  expectPose(20, 30, 1.5F, 140, 0.4F);
  Get<UIAnimation>("Ui/Card").Stop();
  expectPose(40, 0, 1, 100, 0.8F);
}

TEST_F(Transitions, ShowPlaysBackwardIntoIdleAndHideStaysAtItsEnd) {
  Load("- {name: Card, UITransition: {preset: slide}}");
  auto& card = Get<UITransition>("Card");
  card.Show();
  EXPECT_FALSE(card.IsPlaying()) << "a new transition counts as shown";

  card.Hide();
  // The preset's Hide tween asks for a loop, yet the card has to settle at -100 after four frames
  // and count as finished.
  EXPECT_EQ(Track("Card", 6), (std::vector<float>{-25, -50, -75, -100, -100, -100}));
  EXPECT_FALSE(card.IsPlaying());

  // Caught inside the callback, because a look at the state afterwards could not tell whether it
  // became Idle before or after the call.
  State atCallback{};
  card.Show(PlayMode::Play, 0, [&] { atCallback = card.CurrentState(); });
  Time().SetScale(0);
  // Show runs its movement of 100 backward, so the card jumps to 100 and comes down to rest. It
  // waits there while the scale is 0, since this transition follows game time, unlike the
  // animation played directly above.
  EXPECT_EQ(Track("Card", 2), (std::vector<float>{100, 100}));
  Time().SetScale(1);
  EXPECT_EQ(Track("Card", 5), (std::vector<float>{75, 50, 25, 0, 0}));
  EXPECT_EQ(atCallback, State::Idle);
}

TEST_F(Transitions, OnlyARootPlaysItsStateOnEnable) {
  // Heights after the single frame of Load. Hide has gone a quarter of the way to -100. Show stays
  // at 0 because a new transition counts as shown already, while ShowAlways plays regardless and
  // has come from 100 down to 75.
  for (const auto& [state, height] : {std::pair{"None", 0},
                                      {"Hide", -25},
                                      {"HideAlways", -25},
                                      {"HideSkipped", -100},
                                      {"Show", 0},
                                      {"ShowAlways", 75},
                                      {"ShowSkipped", 0}}) {
    Load(fmt::format(R"(
- {{name: Root, UITransition: {{preset: slide, onEnable: {0}}}}}
- {{name: Still, UITransition: {{}}, children: [{{name: Child, UITransition: {{preset: slide, onEnable: {0}}}}}]}})",
                     state));
    EXPECT_EQ(Y("Root"), height) << state;
    // The child has a transition above it, so its own onEnable is not played, even though that
    // parent has no preset.
    EXPECT_EQ(Y("Still/Child"), 0) << state;
  }
}

TEST_F(Transitions, ChildrenStartInTurnUnlessTheyIgnoreTheirParentOrItSkips) {
  Load(R"(
- name: Row
  UITransition: {preset: slide, show: {sortChildrenBy: PositionX, childDelay: 0.25, additionalDelay: 5},
                 hide: {sortChildrenBy: Hierarchy, childDelay: 1}}
  children:
    - {name: Right, position: [3, 0, 0], UITransition: {preset: slide}}
    - {name: Middle, position: [2, 0, 0], UITransition: {preset: slide, show: {ignoreParent: true}}}
    - {name: Left, position: [1, 0, 0], UITransition: {preset: slide}})");
  const auto heights = [] { return std::vector{Y("Row"), Y("Row/Left"), Y("Row/Middle"), Y("Row/Right")}; };
  Get<UITransition>("Row").Show(PlayMode::Replay, 0, {});
  Step(4);
  // Sorted by x, Left goes first and has moved for three of the four frames. Right follows 0.25 s,
  // or two frames, later and has moved for one. Middle ignores its parent and takes up no turn, or
  // Right would still be waiting at 100. Row itself is held at 100 by its additional delay.
  EXPECT_EQ(heights(), (std::vector<float>{100, 25, 0, 75}));
  // Skip drops the childDelay of 1 s, so one frame brings all four to the end. Middle comes along
  // because it ignores its parent for show only.
  Get<UITransition>("Row").Hide(PlayMode::Skip, 0, {});
  Step();
  EXPECT_EQ(heights(), std::vector<float>(4, -100));
}

TEST_F(Transitions, ATransitionBelongsToTheNearestOneAboveIt) {
  Load(R"(
- name: Top
  UITransition: {}
  children:
    - {name: Middle, UITransition: {}, children: [{name: Plain, children: [{name: Leaf, UITransition: {}}]}]}
- {name: Apart, UITransition: {ignoreHierarchy: true, permanentParent: /Top}})");
  auto& top = Get<UITransition>("Top");
  auto& middle = Get<UITransition>("Top/Middle");
  auto& leaf = Get<UITransition>("Top/Middle/Plain/Leaf");
  EXPECT_EQ(leaf.Parent(), &middle);
  EXPECT_EQ(Get<UITransition>("Apart").Parent(), &top);

  // Moving the plain object between them has to give the leaf a new parent and also take it off
  // the old parent's list.
  Find("Top/Middle/Plain").SetParent(&top.Object());
  EXPECT_EQ(leaf.Parent(), &top);
  EXPECT_TRUE(middle.Children().empty());

  // Apart lies at the top of the scene, so once it follows the hierarchy it leaves Top's children,
  // and its permanentParent no longer counts.
  Get<UITransition>("Apart").SetIgnoreHierarchy(false);
  middle.Object().Destroy();
  Step();
  ASSERT_EQ(top.Children().size(), 1U);
  EXPECT_EQ(top.Children().front(), &leaf);
}

TEST_F(Transitions, AButtonComesBackToRestAfterAClickAndAfterADragAway) {
  Load("- {name: Ui, Canvas: {}, children: [{name: Go, template: ui/button}]}");
  const auto& button = Get<UITransition>("Ui/Go");
  // Lifting where the press began is a click. Lifting at (270, 100) is off the button and must
  // lead straight to Idle.
  for (const auto& [liftAt, state] : {std::pair{Vec2(270, 480), State::Click}, {Vec2(270, 100), State::Idle}}) {
    Press({270, 480});
    Wait(1);
    EXPECT_LT(button.Object().LocalScale().y, 1);
    DragTo(liftAt);
    Release();
    EXPECT_EQ(button.CurrentState(), state);
    Wait(1);
    EXPECT_EQ(button.CurrentState(), State::Idle);
    EXPECT_EQ(button.Object().LocalScale(), Vec3(1));
  }
}

TEST_F(Transitions, AButtonKeepsADragThatBeganOnItFromTheListItLiesIn) {
  Load(R"(
- name: Ui
  Canvas: {}
  children:
    - name: List
      UiRect: {anchor: stretch-bottom, size: 300}
      ScrollRect: {content: Rows}
      children:
        - name: Rows
          UiRect: {anchor: stretch-top}
          GridLayout: {cellSize: [540, 100]}
          SizeFitter: {}
          children: [{name: Row, UiRect: {}, Image: {}, repeat: {count: 9}}, {name: Go, template: ui/button}])");
  const auto& rows = Get<engine::UiRect>("Ui/List/Rows");
  const auto& button = Get<UITransition>("Ui/List/Rows/Go");
  // From a row the list scrolls; from the button it stays, and the button goes back to rest.
  for (const auto& [path, scrolls] : {std::pair{"Ui/List/Rows/Row9", true}, {"Ui/List/Rows/Go", false}}) {
    SCOPED_TRACE(path);
    // Ten cells of 100 in a view of 300 leave 700 to scroll, so this is the bottom end, where both
    // Row9 and the button are in view. It is set again for each path because the first drag moves
    // the list.
    rows.Object().Get<engine::UiRect>()->SetAnchoredPosition({0, 700});
    Step();
    const Vec2 start = Get<engine::UiRect>(path).ScreenRect().Center();
    Press(start);
    // Downward is the way that still has room from the bottom end, so a list that stays put was
    // really kept from the drag.
    DragTo(start - Vec2(0, 60));
    DragTo(start - Vec2(0, 120));
    Release();
    EXPECT_EQ(rows.AnchoredPosition().y != 700, scrolls) << rows.AnchoredPosition().y;
    Wait(1);
    EXPECT_EQ(button.Object().LocalScale(), Vec3(1));
  }
}

TEST_F(Transitions, ADialogRaisedWhileTheGameIsPausedCanBeUsed) {
  Load(R"(
- name: Dialog
  template: ui/dialog
  active: false
  children: [{name: Panel, children: [{name: Ok, template: ui/button}]}])");
  // Stopped before the dialog is raised, so its opening cannot rely on game time at all. Three
  // frames must be enough for the button to have its size and take the touch at its centre.
  Time().SetScale(0);
  Find("Dialog").SetActive(true);
  Step(3);
  const engine::Rect ok = Get<engine::UiRect>("Dialog/Panel/Ok").ScreenRect();
  EXPECT_GT(ok.width, 200);
  EXPECT_EQ(engine::TouchTargetAt(ok.Center()), &Find("Dialog/Panel/Ok"));
}

}  // namespace
}  // namespace game
