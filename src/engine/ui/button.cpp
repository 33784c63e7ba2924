/*
 * Turns pointer clicks and submits into `OnClick`, and lets a coroutine wait for one; `Clicked` is
 * `FirstClick` with a list of one.
 */
#include "engine/ui/button.h"

#include <optional>

#include "engine/content/fields.h"

namespace engine {

void Button::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Optional("onClick", OnClick);
}

void Button::Click() {
  if (IsSwitchedOn() && IsInteractable()) OnClick();
}

Task Button::Clicked() {
  const std::vector<Handle<Button>> buttons(1, this);
  co_await FirstClick(buttons);
}

TaskOf<int> FirstClick(std::vector<Handle<Button>> buttons) {
  const CancelSource listening;
  std::optional<int> clicked;
  for (int index = 0; index < std::ssize(buttons); ++index) {
    // `value_or` keeps the first index: if button 2 and then button 0 are clicked before the wait
    // ends, the result stays 2.
    buttons[index]->OnClick.Add(listening.Token(), [&clicked, index] { clicked = clicked.value_or(index); });
  }
  co_await Until([&clicked] { return clicked.has_value(); });
  co_return *clicked;
}

}  // namespace engine
