#pragma once

#include "game/app/components.h"
#include "services/local/local_services.h"
#include "support/scene_test.h"

namespace test {

/// A SceneTest whose scenes can use the game's components, with the local services behind their interfaces.
class GameTest : public SceneTest {
 protected:
  GameTest() { game::RegisterComponents(content.Types()); }

  /// An override must call this first.
  void PrepareRun() override { services::LocalServices::Provide(); }

  static services::LocalServices& Services() { return engine::Shared<services::LocalServices>(); }
  /// What the services were sent lately that holds `text`, oldest first: `Sent("analytics progression")`.
  static std::vector<std::string> Sent(std::string_view text) { return Services().log.Recent(text); }
};

}  // namespace test
