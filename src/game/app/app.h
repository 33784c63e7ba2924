#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/content/content.h"
#include "engine/core/math.h"
#include "engine/run.h"

namespace engine {
class OptionContainer;
}

namespace game {

/// The content in `folder`, with every component registered and all of it checked. Throws a ContentError that gives
/// file, line and reason. It needs no save, so call it before one is opened.
engine::Content LoadContent(const std::string& folder = engine::Content::ShippedFolder());

/// One run of the game, from its first scene on. It needs no screen. Destroying it and making another on the same
/// preferences is a restart.
class App {
 public:
  struct Options {
    /// Where the services keep their files. Empty for none.
    std::string saveDir;
    std::uint64_t seed = 0;
    engine::Vec2 screenSize{540, 960};
    bool isDebug = false;
    bool isOffline = false;
    bool isConsentRegion = false;
    std::function<void(const std::string& address)> openAddress;
  };

  /// `content` and `preferences` must outlive the app.
  App(engine::Content& content, engine::Preferences& preferences, const Options& options);

  /// Plays one frame that took `seconds` of real time.
  void Step(float seconds, const engine::Input& input = {}) { run.Step(seconds, input); }

  /// What the debug panel is to offer. None unless the app was made with `isDebug`.
  engine::OptionContainer* PanelOptions() const { return panelOptions; }

 private:
  engine::Run run;
  engine::OptionContainer* panelOptions = nullptr;
};

}  // namespace game
