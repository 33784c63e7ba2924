/*
 * Loads small scenes whose components write their callbacks into one shared string, and compares
 * that string with the expected order of waking, first frames, updates, switching off and
 * destruction. A Probe adds to the Trace and may then fire an authored event, so one object's
 * callback can switch another on or off in the middle of a pass. Happened() hands the text over
 * and empties it, so an expectation covers only what came since the last reading. The later tests
 * turn to scene loads, reparenting and the snapshot rule of Event.
 */
#include "engine/content/fields.h"
#include "engine/core/observable.h"
#include "support/scene_test.h"

namespace engine {
namespace {

/// What happened, in order: "A.wake A.on".
struct Trace {
  std::string Take() { return std::exchange(text, ""); }
  std::string text;
};

// Order is a template argument so that one body gives components of different priority: Early at
// -1 goes before Probe at 0.
template <int Order>
struct Probe final : Component {
  static constexpr int kOrder = Order;

  void Describe(Fields& fields) override {
    fields.Optional("onWake", onWake);
    fields.Optional("onFirstFrame", onFirstFrame);
    fields.Optional("onUpdate", onUpdate);
  }
  void Wake() override { Note("wake", onWake); }
  void SwitchedOn() override { Note("on"); }
  void FirstFrame() override { Note("first", onFirstFrame); }
  void Update() override { Note("update", onUpdate); }
  void SwitchedOff() override { Note("off"); }
  void Destroyed() override { Note("destroyed"); }

  // The note is written before the event fires, so whatever the event sets off stands after its
  // cause, as in "A.update B.wake B.on".
  void Note(const char* step, const Event<>& then = {}) {
    Shared<Trace>().text += Object().Name() + "." + step + " ";
    then();
  }

  AuthoredEvent onWake;
  AuthoredEvent onFirstFrame;
  AuthoredEvent onUpdate;
};

class Lifecycle : public test::SceneTest {
 protected:
  Lifecycle() {
    content.Types().Add<Probe<-1>>("Early");
    content.Types().Add<Probe<0>>("Probe");
  }
  static std::string Happened() { return Shared<Trace>().Take(); }
};

TEST_F(Lifecycle, EachStepGoesByPriorityAndThenSceneOrder) {
  // B is A's child, yet its Early component goes before its parent's Probe. C's component is
  // disabled: it wakes, but gets no on, first or update.
  Load("[{name: A, Probe: {}, children: [{name: B, Early: {}}]}, {name: C, Probe: {enabled: false}}]");
  EXPECT_EQ(Happened(), "B.wake B.on A.wake A.on C.wake B.first A.first B.update A.update ");

  // Switching the parent off takes the child with it, and the step in between adds nothing.
  // Switched on again, neither wakes nor has its first frame a second time.
  Find("A").SetActive(false);
  EXPECT_EQ(Happened(), "B.off A.off ");
  Step();
  Find("A").SetActive(true);
  Step();
  EXPECT_EQ(Happened(), "B.on A.on B.update A.update ");
}

TEST_F(Lifecycle, AnObjectSwitchedOffBeforeItsTurnWakesOnlyWhenSwitchedOnAgain) {
  // A's wake switches B off before B has had its turn. C's first frame switches it on again; B
  // then wakes on the spot, and its lower order puts its first frame before D's.
  Load(R"(
- {name: A, Early: {onWake: {target: /B, call: SetActive, with: false}}}
- {name: B, Early: {}}
- {name: C, Probe: {onFirstFrame: {target: /B, call: SetActive, with: true}}}
- {name: D, Probe: {}})");
  EXPECT_EQ(Happened(),
            "A.wake A.on C.wake C.on D.wake D.on A.first C.first B.wake B.on B.first D.first "
            "A.update B.update C.update D.update ");
}

TEST_F(Lifecycle, NothingUpdatesBeforeItsFirstFrameOrAfterItWasSwitchedOff) {
  // A is Early, so its update comes before the others. B wakes at once but has to wait a frame for
  // its first frame and update, while C loses its update in this very frame.
  Load(R"(
- name: A
  Early: {onUpdate: [{target: /B, call: SetActive, with: true}, {target: /C, call: SetActive, with: false}]}
- {name: B, active: false, Probe: {}}
- {name: C, Probe: {}})");
  EXPECT_EQ(Happened(), "A.wake A.on C.wake C.on A.first C.first A.update B.wake B.on C.off ");
  // A asks again for states that already hold, which leaves no trace.
  Step();
  EXPECT_EQ(Happened(), "B.first A.update B.update ");
}

TEST_F(Lifecycle, DestroyingEndsHandlesAndSubscriptionsAtTheEndOfTheFrame) {
  // Asleep never wakes, and so hears neither off nor destroyed.
  Load("[{name: A, children: [{name: B, Probe: {}}, {name: Asleep, active: false, Probe: {}}]}]");
  const Handle<SceneObject> child = &Find("A/B");
  Observable<int> value(1);
  int heard = 0;
  value.Subscribe(child, [&](int now) { heard = now; });
  Happened();

  Find("A").Destroy();
  // The object lives on until the frame ends, so 2 is still heard; by the time 3 is set the
  // subscription has gone.
  value.SetValue(2);
  Step();
  value.SetValue(3);
  EXPECT_EQ(Happened(), "B.update B.off B.destroyed ");
  EXPECT_EQ(heard, 2);
  // The old handle must stay empty even when a new object has been created since, and using it
  // throws instead of reaching the newcomer.
  Scenes().Create("TakesTheFreedSlot");
  EXPECT_FALSE(child);
  EXPECT_THROW(child->Name(), std::logic_error);
}

TEST_F(Lifecycle, ALoadReplacesAllButWhatIsKept) {
  Load("[{name: A, children: [{name: Kept}]}]");
  const Handle<SceneObject> kept = &Find("A/Kept");
  const Handle<SceneObject> old = &Find("A");
  // Kept is a child of A and has to outlive the parent that the load removes.
  kept->KeepAcrossLoads();
  int loads = 0;
  Scenes().OnLoaded.Add(kept, [&] { ++loads; });
  // This only asks for the load: the old objects are there until the next step.
  Scenes().Load("Test");
  EXPECT_TRUE(old);
  Step();
  EXPECT_TRUE(kept && !old);
  EXPECT_EQ(loads, 1);
}

TEST_F(Lifecycle, ANewParentKeepsThePlacementInTheWorldAndNoNaNGetsIn) {
  // B lies 4 units along x from A. A's turn of 90 degrees and its scale of 2 make that (0, 0, 2)
  // in A's own space.
  Load("[{name: A, position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}, {name: B, position: [5, 2, 3]}]");
  SceneObject& b = Find("B");
  b.SetParent(&Find("A"));
  EXPECT_LT(glm::distance(b.LocalPosition(), Vec3(0, 0, 2)), 1e-5F);
  // A NaN position, a direction of zero length and a parent that is the object's own child must
  // all be ignored. Raising A by 1 then still carries B from (5, 2, 3) to (5, 3, 3), with its
  // facing and scale as they were.
  b.SetPosition(Vec3(std::nanf("")));
  b.LookAlong({0, 0, 0});
  Find("A").SetParent(&b);
  Find("A").SetLocalPosition({1, 3, 3});
  EXPECT_LT(glm::distance(b.Position(), Vec3(5, 3, 3)), 1e-5F);
  EXPECT_LT(glm::distance(b.Forward(), kForward) + glm::distance(b.Scale(), Vec3(1)), 1e-5F);
  EXPECT_LT(glm::distance(ToEuler(FromEuler({20, -70, 130})), Vec3(20, -70, 130)), 1e-3F);
}

TEST(Event, RunsOverASnapshotAndAOneShotForgetsFirst) {
  Event<> event;
  std::string calls;
  // Captured by reference, since the first handler is added before the id of the second is known.
  HandlerId second{};
  event.Add(Owner::Nobody(), [&] {
    calls += "1";
    event.Remove(second);
    event.Add(Owner::Nobody(), [&] { calls += "3"; });
  });
  second = event.Add(Owner::Nobody(), [&] { calls += "2"; });
  // This call runs the handlers present at its start, 1 and 2, although 1 removes 2 and adds a 3.
  // The first RunOnce empties the event and then runs 1 and 3; the new 3 that 1 adds meanwhile is
  // all the second finds, and the third finds nothing.
  event();
  event.RunOnce();
  event.RunOnce();
  event.RunOnce();
  EXPECT_EQ(calls,
            "12"
            "13"
            "3");
}

}  // namespace
}  // namespace engine
