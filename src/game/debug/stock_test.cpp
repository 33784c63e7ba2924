/*
 * Steps through a list of animators with a single bindable action, keeping its place in index
 * between calls.
 */
#include "game/debug/stock_test.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"

namespace game {

using engine::Animator;

void StockTest::Describe(engine::Fields& fields) {
  fields.Optional("Elements", Elements);
  fields.Optional("getTrigger", getTrigger);
  fields.Optional("releaseTrigger", releaseTrigger);
}

void StockTest::Expose(engine::Actions& actions) {
  actions.Add("AnimatorTrigger", [this] { AnimatorTrigger(); });
}

void StockTest::AnimatorTrigger() {
  // With three elements, calls one to three fire getTrigger on elements 0, 1 and 2, and the fourth
  // releases all three. An empty list goes straight to the release, which then touches nothing.
  if (index < Elements.size()) {
    Elements[index++]->SetTrigger(Animator::Id(getTrigger));
    return;
  }
  for (Animator* element : Elements) element->SetTrigger(Animator::Id(releaseTrigger));
  index = 0;
}

}  // namespace game
