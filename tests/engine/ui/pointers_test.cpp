/*
 * Drives a small HUD, a pad behind it and a hidden modal with simulated fingers, keys and a wheel,
 * and checks which object takes the touch and which callbacks follow, in order. Canvas order
 * decides what lies in front: the modal at 20, the HUD at 10, the pad behind both. An Ear added to
 * an object records the callbacks that reach it, while a counter on the HUD's button counts real
 * clicks. The last tests cover relays, scrolling and tasks that wait for a click.
 */
#include "engine/ui/pointers.h"

#include "engine/core/clocks.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_relay.h"
#include "engine/ui/ui_rect.h"
#include "support/scene_test.h"

namespace engine {
namespace {

/// Writes down what it hears. A "+" marks a release that is a click, a "~" one that ends a drag.
class Ear final : public Component, public PointerHandler {
 public:
  void PointerDown(const PointerEvent& /*pointer*/) override { heard += "down "; }
  // Both marks can stand on one release: "up~+" is a drag that ended on the button where it began.
  void PointerUp(const PointerEvent& pointer) override {
    heard += std::string("up") + (pointer.isDragging ? "~" : "") + (pointer.isEligibleForClick ? "+ " : " ");
  }
  void PointerClick(const PointerEvent& /*pointer*/) override { heard += "click "; }
  void BeginDrag(const PointerEvent& /*pointer*/) override { heard += "begin "; }
  void EndDrag(const PointerEvent& /*pointer*/) override { heard += "end "; }

  std::string Take() { return std::exchange(heard, ""); }

 private:
  std::string heard;
};

// In a window of 540 by 960 these are the centre of the button in the top left corner, the centre
// of the top row in the 300 high list, and a spot with only the pad behind it.
const Vec2 kOnButton{50, 910};
const Vec2 kOnFirstRow{270, 250};
const Vec2 kOnNothing{400, 600};

class Touching : public test::SceneTest {
 protected:
  void SetUp() override {
    // Ten rows of 100 in a list 300 high leave 700 to scroll, the limit the scrolling test relies
    // on.
    Load(R"(
- name: Hud
  Canvas: {order: 10}
  children:
    - {name: Button, UiRect: {anchor: top-left, size: 100}, Button: {}, children: [{name: Face, Image: {blocks: true}}]}
    - {name: Readout, UiRect: {anchor: top-right, size: 100}, Image: {}}
    - name: List
      UiRect: {anchor: stretch-bottom, size: 300}
      ScrollRect: {content: Rows}
      children:
        - name: Rows
          UiRect: {anchor: stretch-top}
          GridLayout: {cellSize: [540, 100]}
          SizeFitter: {}
          children: [{name: Row, UiRect: {}, Button: {}, repeat: {count: 10}}]
- {name: Pad, Canvas: {}, PointerRelay: {}}
- {name: Modal, active: false, Canvas: {order: 20}, CanvasGroup: {}, Image: {color: "#00000000", blocks: true}}
)");
    Get<Button>("Hud/Button").OnClick.Add(Owner::Nobody(), [this] { ++clicks; });
  }

  static float Scrolled() { return Get<UiRect>("Hud/List/Rows").AnchoredPosition().y; }

  int clicks = 0;
};

TEST_F(Touching, TheFrontmostTargetTakesTheTouch) {
  // Face is what blocks the touch, but the target is the button above it in the tree. Readout's
  // image does not block, so the touch beside it falls through to the pad.
  EXPECT_EQ(TouchTargetAt(kOnButton), &Find("Hud/Button"));
  EXPECT_EQ(TouchTargetAt({490, 910}), &Find("Pad"));

  // Content moved up by 200 puts the third row where the first was. The second now spans 300 to
  // 400, above the list's upper edge, and cannot be touched.
  Get<UiRect>("Hud/List/Rows").SetAnchoredPosition({0, 200});
  EXPECT_EQ(TouchTargetAt(kOnFirstRow), &Find("Hud/List/Rows/Row3"));
  EXPECT_EQ(TouchTargetAt({270, 350}), &Find("Pad")) << "a row outside the viewport";

  Find("Modal").SetActive(true);
  EXPECT_EQ(TouchTargetAt(kOnButton), &Find("Modal"));
  // The modal's image is fully transparent and still took the touch. It is the group's alpha of 0
  // that lets touches through.
  Get<CanvasGroup>("Modal").SetAlpha(0);
  EXPECT_EQ(TouchTargetAt(kOnButton), &Find("Hud/Button"));
}

TEST_F(Touching, AButtonClicksOnlyWhenTheFingerLiftsOnIt) {
  Ear& ear = Find("Hud/Button").Add<Ear>();
  Tap(kOnButton);
  EXPECT_EQ(ear.Take(), "down up+ click ");

  Press(kOnButton);
  DragTo(kOnNothing);
  Release();
  EXPECT_EQ(ear.Take(), "down begin up~ end ");

  // 50 + 30 = 80 is still inside the button's 100 pixels, so this drag clicks, and the click comes
  // before the end of the drag.
  Press(kOnButton);
  DragTo(kOnButton + Vec2(30, 0));
  Release();
  EXPECT_EQ(ear.Take(), "down begin up~+ click end ");

  // The finger disappears without a release. The button still hears an up, so that it does not
  // stay pressed, but no click.
  Press(kOnButton);
  input.touches.clear();
  Step();
  EXPECT_EQ(ear.Take(), "down up ") << "a finger that vanished";

  // The two clicks counted are the tap and the drag that stayed on the button; this last tap adds
  // none.
  Get<Button>("Hud/Button").SetInteractable(false);
  Tap(kOnButton);
  EXPECT_EQ(clicks, 2);
}

TEST_F(Touching, ADestroyedOrCoveredButtonIsNotClicked) {
  Press(kOnButton);
  // The modal opens under the finger, so neither the release nor the Return key may reach the
  // covered button.
  Find("Modal").SetActive(true);
  Release();
  input.keysDown = "\r";
  Step();
  EXPECT_EQ(clicks, 0);

  Find("Modal").SetActive(false);
  // With the modal gone, the same key does click the button.
  input.keysDown = "\r";
  Step();
  EXPECT_EQ(clicks, 1);

  Press(kOnButton);
  // The button goes while it is held, and the rest of the gesture must cope without it.
  Find("Hud/Button").Destroy();
  DragTo(kOnNothing);
  Release();
  EXPECT_EQ(clicks, 1);
}

TEST_F(Touching, ARelayKeepsItsFingerAndStaysOnceAFrame) {
  std::string heard;
  auto& pad = Get<PointerRelay>("Pad");
  pad.onDown.Add(&pad, [&] { heard += 'd'; });
  pad.onStay.Add(&pad, [&] { heard += 's'; });
  pad.onUp.Add(&pad, [&] { heard += 'u'; });

  Press(kOnNothing);
  Step();
  // The finger moves over the button but belongs to the pad, where it went down, so the button
  // gets no click.
  DragTo(kOnButton);
  input.touches.push_back({.fingerId = 1, .position = kOnNothing});
  Step();
  // The second finger is taken away just before the first is lifted, which puts both ups together.
  // In the text below, two fingers at once have added a down each but only one stay for the frame.
  input.touches.pop_back();
  Release();
  EXPECT_EQ(heard, "dssssduu");
  EXPECT_EQ(clicks, 0);
}

TEST_F(Touching, ADragOnARowScrollsTheListWhileTheGameIsPaused) {
  Time().SetScale(0);
  Ear& ear = Find("Hud/List/Rows/Row1").Add<Ear>();
  // The list takes over the drag, so the row hears an up without a click. The first 20 pixels go
  // into starting the drag: 120 - 20 = 100 are scrolled. Holding still before the release keeps
  // the list from being flung on.
  Press(kOnFirstRow);
  DragTo(kOnFirstRow + Vec2(0, 20));
  DragTo(kOnFirstRow + Vec2(0, 120));
  Wait(0.5F);
  Release();
  Wait(1);
  EXPECT_EQ(ear.Take(), "down up ");
  EXPECT_FLOAT_EQ(Scrolled(), 100);

  // Here the finger is still moving when it lifts, and the list runs on until its limit of 10 *
  // 100 - 300 = 700.
  Press(kOnFirstRow);
  for (int frame = 1; frame <= 6; ++frame) DragTo(kOnFirstRow + Vec2(0, 60 * frame));
  Release();
  Wait(2);
  EXPECT_FLOAT_EQ(Scrolled(), 700) << "flung to the end";

  input.wheelPosition = kOnFirstRow;
  // Far more than the way back, so the position has to be held at 0.
  input.wheel = 99;
  Step();
  EXPECT_FLOAT_EQ(Scrolled(), 0);
}

// The buttons come by value, so the suspended coroutine keeps its own copy. The result goes
// through a pointer, and the vector must therefore outlive the task.
Task NoteFirstClick(std::vector<Handle<Button>> buttons, std::vector<int>* noted) {
  noted->push_back(co_await FirstClick(buttons));
}

TEST_F(Touching, ATaskSeesOnlyTheClickItWaitsFor) {
  const std::vector<Handle<Button>> buttons{&Get<Button>("Hud/Button"), &Get<Button>("Hud/List/Rows/Row1")};
  std::vector<int> noted;
  // Nobody waits yet, and a task started later must not pick this click up.
  Tap(kOnButton);
  CancelSource abandoned;
  StartTask(abandoned.Token(), NoteFirstClick(buttons, &noted));
  StartTask(Owner::Nobody(), NoteFirstClick(buttons, &noted));
  // Cancelled before the next tap, so a single 1, the row's index in the list, is noted and not
  // two.
  abandoned.Cancel();
  Step();
  Tap(kOnFirstRow);
  EXPECT_EQ(noted, std::vector{1});
  // The remaining task has finished with its first click and no longer listens.
  Tap(kOnButton);
  EXPECT_EQ(noted, std::vector{1});
}

}  // namespace
}  // namespace engine
