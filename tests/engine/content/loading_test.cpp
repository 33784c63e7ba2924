/*
 * Loads scenes and templates written as YAML and checks the objects that result, or the error when
 * the text is wrong. Thing is a component with one field of each kind, through which parameters,
 * paths, prefabs and events are read. The box template builds a Thing with children and serves
 * most of the cases.
 */
#include "engine/content/prefab.h"
#include "support/scene_test.h"

namespace engine {
namespace {

struct Thing final : Component {
  void Describe(Fields& fields) override {
    fields.Required("size", size);
    fields.Optional("key", key);
    fields.Optional("friends", friends);
    fields.Optional("other", other);
    fields.Optional("spawns", spawns);
    fields.Optional("onUse", onUse);
  }
  void Check(Claims& claims) override {
    // Claiming a key makes it unique in the scene. An empty key claims nothing, so many Things may
    // go without one.
    if (!key.empty()) claims.Claim("key", key, *this);
  }

  int size = 0;
  std::string key;
  std::vector<Handle<SceneObject>> friends;
  Handle<Thing> other;
  Prefab<Thing> spawns;
  AuthoredEvent onUse;
};

class Loading : public test::SceneTest {
 protected:
  Loading() {
    content.Types().Add<Thing>("Thing");
    content.Override("templates/box.yaml", R"(
params: {size: 1, label: ~, other: ~/Lid}
Thing: {size: $size, key: "box ${label}", other: $other, friends: Points/*}
children:
  - {name: Lid, Thing: {size: 2, key: ~}}
  - {name: Tag, when: $label}
  - {name: Points, children: [{name: P, repeat: {count: 3, step: [0, 0, 0.5]}}]})");
    content.Override("templates/loop.yaml", "children: [{template: loop}]");
    content.Override("templates/broken.yaml", "Thing: {size: big}");
  }
};

TEST_F(Loading, TemplatesTakeParametersAndOverrides) {
  content.Override("templates/shelf.yaml", R"(
children:
  - {name: Lid, Thing: {size: 9}}
  - {name: Plain, template: box}
  - {name: Bare, template: box, Thing: false}
  - name: Changed
    template: box
    set: {size: 5, label: five, other: ~/Lid}
    children: [{name: Lid, Thing: {size: 3}}, {name: Extra}])");
  Load("[{name: Shelf, template: shelf}]");

  const Thing& plain = Get<Thing>("Shelf/Plain");
  // "~/" means the root of the template in which the path is written: the default from box leads
  // to the Lid in Plain, whereas the same text given in shelf leads to Shelf's own Lid.
  EXPECT_EQ(plain.other->Object().Path(), "Shelf/Plain/Lid");
  EXPECT_EQ(plain.Object().Find("Tag"), nullptr);
  ASSERT_EQ(plain.friends.size(), 3U);
  EXPECT_EQ(plain.friends[2]->Name(), "P3");
  // Copies are numbered from 1 and the first isn't moved, so P3 lies two steps of 0.5 away.
  EXPECT_EQ(plain.friends[2]->Position(), Vec3(0, 0, 1));

  // "Thing: false" takes the component away from the template's object.
  EXPECT_TRUE(Find("Shelf/Bare").Components().empty());

  const Thing& changed = Get<Thing>("Shelf/Changed");
  EXPECT_EQ(changed.size, 5);
  EXPECT_EQ(changed.key, "box five");
  EXPECT_EQ(changed.other->Object().Path(), "Shelf/Lid");
  EXPECT_EQ(Get<Thing>("Shelf/Changed/Lid").size, 3);
  // Lid, Tag, Points and Extra: the Lid given here has the name of an existing child and so
  // changes that one, while Extra is added.
  EXPECT_EQ(changed.Object().Children().size(), 4U);
}

TEST_F(Loading, AClonePointsIntoItselfAndWaitsToBeSwitchedOn) {
  Load("[{name: A, Thing: {size: 1, spawns: {template: box, set: {size: 7}}}}]");
  Prefab<Thing>& prefab = Get<Thing>("A").spawns;
  const Thing& first = prefab.Instantiate();
  // A preset touches only clones made after it, so the first keeps 7 and the second gets 7 * 2 =
  // 14.
  prefab.Preset([](Thing& thing) { thing.size *= 2; });
  const Thing& second = prefab.Instantiate();
  EXPECT_EQ(first.size, 7);
  EXPECT_EQ(second.size, 14);
  EXPECT_EQ(second.other->Object().Parent(), &second.Object());
  // A clone isn't awake yet, which leaves the caller time to set it up.
  EXPECT_FALSE(second.IsAwake());
}

TEST_F(Loading, BrokenContentGivesFileLineAndReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"  Thing: {size: 1, sise: 2}", "Test.yaml:2: unknown key 'sise' (in A)"},
      {"  Thing: {}", "Test.yaml:2: 'size' is missing"},
      {"  Thing: {size: 1.5}", "Test.yaml:2: '1.5' is not a whole number"},
      {"  Thing: {size: 1, size: 2}", "Test.yaml:2: 'size' is given twice"},
      {"  Thing: {size: 1, other: ../B}", "Test.yaml:2: there is no '../B' from 'A'"},
      {"  Thing: {size: 1, other: B}\n  children: [{name: B}]", "Test.yaml:2: 'A/B' has no component"},
      {"  Thing: {size: 1, onUse: {call: Thing.Fly}}", "Test.yaml:2: 'A' offers no 'Thing.Fly'"},
      {"  Thing: {size: 1, onUse: {call: SetActive}}", "Test.yaml:2: a single value is expected"},
      {"  Thing: {size: 1, spawns: broken}", "templates/broken.yaml:1: 'big' is not a whole number"},
      {"  Thnig: {}", "Test.yaml:2: there is no component 'Thnig'"},
      {"  positon: [0, 0, 0]", "Test.yaml:2: unknown key 'positon'"},
      {"  position: [0, .nan, 0]", "Test.yaml:2: '.nan' is not a number"},
      {"  template: nowhere", "Test.yaml:2: cannot read"},
      {"  template: box\n  set: {colour: red}", "Test.yaml:3: 'colour' is not among this template's params"},
      {"  template: loop", "template 'loop' contains itself"},
      {"- name: A", "Test.yaml:2: two siblings are named 'A'"},
      {"  Thing: {size: 1, key: k}\n- {name: B, Thing: {size: 1, key: k}}",
       "Test.yaml:3: key 'k' is already used by A"},
      {"  a: b: c", "Test.yaml:2: "},
  };
  for (const auto& [rest, expected] : cases) {
    // Stays in place if nothing is thrown, so a case that loads by mistake fails with a clear
    // message.
    std::string message = "it loaded";
    try {
      Load(std::string("- name: A\n") + rest);
      // Tries the templates too, as a prefab's mistakes might otherwise show only when it is first
      // cloned.
      Shared<Templates>().TryAll();
    } catch (const ContentError& error) {
      message = error.what();
    }
    EXPECT_NE(message.find(expected), std::string::npos) << rest << "\n gave: " << message;
  }
}

}  // namespace
}  // namespace engine
