#include <gtest/gtest.h>

#include "engine/prefs/preferences.h"
#include "engine/scene/scene.h"
#include "game/app/app.h"
#include "support/log_capture.h"

namespace game {
namespace {

TEST(Content, TheShippedGameLoadsAndPlaysWithoutAnError) {
  const test::LogCapture log;
  engine::Content content = LoadContent();
  engine::Preferences prefs;
  App app(content, prefs, {});
  for (int frame = 0; frame < 300; ++frame) app.Step(1.0F / 60);
  EXPECT_EQ(engine::Scenes().Name(), "Game");
}

}  // namespace
}  // namespace game
