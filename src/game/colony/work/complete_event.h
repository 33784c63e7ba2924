#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace game {

/// The base of whatever completes: work zones and unlock areas.
class CompleteEvent : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Runs the authored event, `OnComplete` and `OnCompleteOneShot`. The one-shot is cleared after it ran, so a
  /// handler that one of its own handlers adds is dropped with it.
  void Complete();
  /// Runs `LateOnCompleteOneShot` and then clears it.
  void LateComplete();

  bool Active() const { return _active; }
  /// Tells `OnChangeActive` every time, before the new value can be read.
  virtual void SetActive(bool flag);

  engine::Event<> OnComplete;
  engine::Event<> OnCompleteOneShot;
  engine::Event<> LateOnCompleteOneShot;
  engine::Event<bool> OnChangeActive;

 private:
  engine::AuthoredEvent constCompleteAction;
  bool _active = true;
};

}  // namespace game
