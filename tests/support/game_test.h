#pragma once

#include "game/app/components.h"
#include "support/scene_test.h"

namespace test {

/// A SceneTest whose scenes can use the game's components.
class GameTest : public SceneTest {
 protected:
  GameTest() { game::RegisterComponents(content.Types()); }
};

}  // namespace test
