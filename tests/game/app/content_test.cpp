/*
 * Loads the content, runs the app on it for 300 frames, and then checks which scene is current and
 * that the small widgets can be found on the objects it made.
 */
#include <gtest/gtest.h>

#include "engine/prefs/preferences.h"
#include "engine/scene/scene.h"
#include "game/app/app.h"
#include "game/colony/items/item.h"
#include "game/widgets/particle_trigger.h"
#include "game/widgets/rotate.h"
#include "game/widgets/rotate_ui.h"
#include "game/widgets/ui_hsv.h"
#include "support/log_capture.h"

namespace game {
namespace {

TEST(Content, TheShippedGameLoadsAndPlaysWithoutAnError) {
  // Declared first, so it is destroyed last and spans the loading, the play and the app's
  // teardown.
  const test::LogCapture log;
  engine::Content content = LoadContent();
  engine::Preferences prefs;
  App app(content, prefs, {});
  // 300 / 60 makes five seconds of play.
  for (int frame = 0; frame < 300; ++frame) app.Step(1.0F / 60);
  EXPECT_EQ(engine::Scenes().Name(), "Game");

  // The small widgets are there to be used by the scenes.
  EXPECT_NE(Item::TakeFromPool(ItemType::Egg).Object().Get<Rotate>(), nullptr);
  EXPECT_FALSE(engine::Scenes().FindAll<RotateUI>().empty());
  EXPECT_FALSE(engine::Scenes().FindAll<UIHSV>().empty());
  EXPECT_FALSE(engine::Scenes().FindAll<ParticleTrigger>().empty());
}

}  // namespace
}  // namespace game
