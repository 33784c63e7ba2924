#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/components.h"
#include "engine/content/content.h"
#include "engine/prefs/prefs.h"
#include "engine/run.h"
#include "engine/scene/scene.h"
#include "support/log_capture.h"

namespace test {

/// A run on a small scene written in the test, which can use every shipped template. The save is in memory.
class SceneTest : public testing::Test {
 protected:
  SceneTest() { engine::RegisterComponents(content.Types()); }

  /// Starts a run on `yaml`, a list of objects, and plays its first frame.
  void Load(const std::string& yaml) {
    content.Override("scenes/Test.yaml", yaml);
    Start("Test");
  }

  void Start(const std::string& scene) {
    firstScene = scene;
    Restart();
  }

  /// Quits and starts again on the same save.
  void Restart() {
    run.reset();
    input = {};
    run.emplace(content, prefs, seed);
    PrepareRun();
    engine::Scenes().Load(firstScene);
    Step();
  }

  /// Called for each new run before its scene loads.
  virtual void PrepareRun() {}

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      run->Step(frameSeconds, input);
      std::erase_if(input.touches, [](const auto& touch) { return touch.phase == engine::Touch::Phase::Ended; });
      for (engine::Touch& touch : input.touches) touch.phase = engine::Touch::Phase::Held;
      input.keysDown.clear();
      input.wheel = 0;
    }
  }

  void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / frameSeconds))); }

  /// False when `seconds` pass first.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds) {
    for (auto frames = std::lround(seconds / frameSeconds); frames > 0 && !condition(); --frames) Step();
    return condition();
  }

  // One finger. Each of these plays a frame.
  void Press(engine::Vec2 pixel) { Finger(pixel, engine::Touch::Phase::Began); }
  void DragTo(engine::Vec2 pixel) { Finger(pixel, engine::Touch::Phase::Held); }
  void Release() { Finger(input.touches.at(0).position, engine::Touch::Phase::Ended); }
  void Tap(engine::Vec2 pixel) {
    Press(pixel);
    Release();
  }

  static engine::SceneObject& Find(const std::string& path) {
    engine::SceneObject* object = engine::Scenes().Find(path);
    if (object == nullptr) throw std::logic_error("the scene has no " + path);
    return *object;
  }

  template <class T>
  static T& Get(const std::string& path) {
    T* component = Find(path).Get<T>();
    if (component == nullptr) throw std::logic_error(path + " has no such component");
    return *component;
  }

  static bool IsShown(const std::string& path) { return Find(path).IsActiveInHierarchy(); }

  LogCapture log;
  engine::Content content{engine::Content::ShippedFolder()};
  engine::Preferences prefs;
  std::optional<engine::Run> run;
  engine::Input input;
  float frameSeconds = 1.0F / 60;
  std::uint64_t seed = 1;

 private:
  void Finger(engine::Vec2 pixel, engine::Touch::Phase phase) {
    input.touches = {{.position = pixel, .phase = phase}};
    Step();
  }

  // The run may still call into what a subclass owns while it ends.
  void TearDown() override { run.reset(); }

  std::string firstScene;
};

}  // namespace test
