/*
 * Checks how models are built from YAML, and that the shipped models fit the animators that move
 * them. A model may name a base, whose parts, shapes and colours it extends or changes, and parts
 * can be mirrored. The last two tests run on the game's own content, so a change to a model or
 * controller there can break them.
 */
#include "engine/draw/model.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/content/asset.h"
#include "engine/draw/model_view.h"
#include "support/scene_test.h"

namespace engine {
namespace {

class Models : public test::SceneTest {
 protected:
  static const Model::Part* PartOf(const Model& model, PartId id) {
    // Returns null if the model has no such part, which the caller uses as a plain yes or no.
    const auto found = std::find_if(model.parts.begin(), model.parts.end(), [id](auto& part) { return part.id == id; });
    return found != model.parts.end() ? &*found : nullptr;
  }
};

TEST_F(Models, AModelAddsToItsBaseOnBothSidesOfAMirror) {
  content.Override("models/bug.yaml", R"(
colors: {skin: "#FF0000"}
scale: 2
parts:
  - {name: Leg, mirror: x, at: [1, 0, 0], shapes: [{ball: 1, color: skin}], parts: [{name: Foot, at: [1, 0, 0]}]}
)");
  content.Override("models/shod_bug.yaml", R"(
base: bug
scale: 3
colors: {skin: "#00FF00"}
parts:
  - {name: Foot, shapes: [{ball: 2, color: "#0000FF"}]}
)");
  Load("[]");
  const Model& model = LoadAsset<Model>("shod_bug");

  // The base gives a ball on each mirrored leg, and the new model adds one to each foot: 2 + 2.
  ASSERT_EQ(model.shapes.size(), 4U);
  // The new "skin" also recolours the shapes that come from the base.
  EXPECT_EQ(model.slots[model.shapes[0].slot].color, (Color{0, 1, 0}));
  const Model::Part& shod = model.parts[model.shapes[3].part];
  EXPECT_EQ(shod.id, HashName("FootL"));
  // Leg and Foot each lie 1 out from their parent, and the left side is mirrored, so the foot is
  // at -2. The scale isn't part of these placements.
  EXPECT_EQ(Vec3((model.parts[shod.parent].place * shod.place)[3]), Vec3(-2, 0, 0));
  // The scales multiply to 2 * 3 = 6. The foot's centre is 2 out and its ball adds 1, so the reach
  // is 3 * 6 = 18.
  EXPECT_FLOAT_EQ(model.reach, 18);
  // The base is an asset of its own and must not gain the shapes of a model built on it.
  EXPECT_EQ(LoadAsset<Model>("bug").shapes.size(), 2U);
}

TEST_F(Models, MistakesNameTheirFileAndLine) {
  const struct {
    // The view is extra text for the ModelView; a mistake in it is reported at the scene's line,
    // not the model's.
    std::string model, view, error;
  } cases[] = {
      {"shapes:\n- {ball: 1, color: fur}", "", "models/bad.yaml:2: the model has no colour 'fur'"},
      {"shapes:\n- {color: fur}", "", "models/bad.yaml:2: a shape is exactly one of"},
      {"shapes:\n- {limb: [[0, 0, 0]], radius: 1, color: fur}", "", "models/bad.yaml:2: a limb needs two points"},
      {"base: bad", "", "models/bad.yaml:1: these models are based on each other"},
      {"base: egg", ", colors: {fur: '#FFFFFF'}", "scenes/Test.yaml:1: the model has no colour 'fur'"},
  };
  for (const auto& row : cases) {
    content.Override("models/bad.yaml", row.model);
    try {
      Load("- {name: Bad, ModelView: {model: bad" + row.view + "}}");
      ADD_FAILURE() << "loaded: " << row.model;
    } catch (const ContentError& error) {
      EXPECT_NE(std::string(error.what()).find(row.error), std::string::npos) << error.what();
    }
  }
}

TEST_F(Models, ShippedModelsLoadAndHaveThePartsTheirAnimatorsMove) {
  Load("[]");
  for (const std::string& name : content.List("models")) EXPECT_FALSE(LoadAsset<Model>(name).shapes.empty()) << name;

  for (const std::string name : {"ant", "queen", "gem_rock", "gift"}) {
    // Model and controller share a name here. A track for a part that the model lacks would move
    // nothing.
    for (const auto& state : LoadAsset<AnimatorController>(name).states) {
      for (const auto& track : state.parts)
        EXPECT_TRUE(PartOf(LoadAsset<Model>(name), track.part)) << name << state.name;
    }
  }
}

TEST_F(Models, AnAntSettlesInThePoseForItsMotionFromAnyOther) {
  Load("- {name: Ant, ModelView: {model: ant_digger}, Animator: {controller: ant}}");
  auto& animator = Get<Animator>("Ant");
  const struct {
    int motion;
    float speed;
    bool isSpent;
    std::string_view state;
  } poses[] = {{0, 1, false, "Idle"},   {0, 2, false, "Walk"},  {1, 1, false, "Work"}, {1, 2, false, "Walk"},
               {2, 1, false, "Fight"},  {3, 1, false, "Weak"},  {0, 1, true, "Weak"},  {0, 2, true, "Trudge"},
               {3, 2, false, "Trudge"}, {2, 2, true, "Trudge"}, {4, 1, true, "Down"}};
  const auto take = [&](const auto& pose) {
    animator.SetInteger(Animator::Id("MotionNumber"), pose.motion);
    animator.SetFloat(Animator::Id("Speed"), pose.speed);
    animator.SetBool(Animator::Id("IsSpent"), pose.isSpent);
  };
  // Goes through all 11 * 11 pairs, including each pose to itself. The attack and the mere two
  // frames in the first pose mean that the second is asked for in the middle of a change.
  for (const auto& from : poses) {
    for (const auto& to : poses) {
      take(from);
      animator.SetTrigger(Animator::Id("AttackTrigger"));
      Step(2);
      take(to);
      Wait(1.5F);
      EXPECT_EQ(animator.CurrentState().name, to.state) << "from " << from.state;
      // An ant that leaves a fight waits for its state to run out, which it never would if that kept restarting.
      if (to.state == "Fight") {
        EXPECT_GE(animator.CurrentState().normalizedTime, 1);
      }
    }
  }
}

}  // namespace
}  // namespace engine
