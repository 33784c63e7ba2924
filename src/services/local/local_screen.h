#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace services {

/// A screen that a local service puts over the whole game. It takes every touch, fingers that are already down
/// included, and stays through scene loads until it is closed.
class LocalScreen : public engine::Component {
 public:
  /// The open screen that lies in front, or none. For a scripted player to read.
  static const LocalScreen* Frontmost();

  void Describe(engine::Fields& fields) override;
  void Wake() override;
  void SwitchedOn() override;
  void SwitchedOff() override;

  /// The middle of the close button, in pixels. A screen that waits for an answer has none.
  engine::Vec2 ClosePixel() const;
  bool IsClosable() const;
  /// Whether closing it now would give up a reward.
  virtual bool IsRewardPending() const { return false; }

  engine::Event<> OnClosed;

 protected:
  void Close();
  void SetClosable(bool flag);

 private:
  engine::Handle<engine::Button> closeButton;
};

}  // namespace services
