#pragma once

#include <vector>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button final : public Selectable {
 public:
  void Describe(Fields& fields) override;

  void PointerClick(const PointerEvent& /*pointer*/) override { Click(); }
  void Submit() override { Click(); }

  /// Raises `OnClick` when the button is switched on and interactable.
  void Click();

  /// Waits for the next click.
  Task Clicked();

  /// Begins with the authored `onClick` calls.
  Event<> OnClick;
};

/// Waits for a click on any of `buttons`, and gives that button's index. It sees a click only while it waits, and goes
/// on in the frame of the click. Make the list before the `co_await`: g++ 12 cannot take a braced list inside one.
TaskOf<int> FirstClick(std::vector<Handle<Button>> buttons);

}  // namespace engine
