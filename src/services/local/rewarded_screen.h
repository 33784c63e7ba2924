#pragma once

#include "services/local/local_screen.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace services {

/// An advert that counts down in real time and pays at the end. It then closes by itself, so that a reward which runs
/// on a clock is not spent behind it.
class RewardedScreen final : public LocalScreen {
 public:
  void Describe(engine::Fields& fields) override;
  void FirstFrame() override;

  bool IsRewardPending() const override { return !isWatched; }

  engine::Event<> OnWatched;

 private:
  void ShowProgress(float share);
  void Pay();

  float watchSeconds = 5;
  float thanksSeconds = 1.5F;
  engine::Handle<engine::Label> secondsLeft;
  engine::Handle<engine::Image> progress;
  engine::Handle<engine::SceneObject> whileWatching;
  engine::Handle<engine::SceneObject> whenWatched;

  bool isWatched = false;
};

}  // namespace services
