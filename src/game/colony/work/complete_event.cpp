/*
 * Passes completions and changes of the active flag on to their listeners.
 */
#include "game/colony/work/complete_event.h"

#include "engine/content/fields.h"

namespace game {

void CompleteEvent::Describe(engine::Fields& fields) { fields.Optional("constCompleteAction", constCompleteAction); }

void CompleteEvent::Complete() {
  constCompleteAction();
  OnComplete();
  OnCompleteOneShot();
  OnCompleteOneShot.Clear();
}

// `Complete` does not call this, so late handlers wait for a call of their own.
void CompleteEvent::LateComplete() {
  LateOnCompleteOneShot();
  LateOnCompleteOneShot.Clear();
}

void CompleteEvent::SetActive(bool flag) {
  OnChangeActive(flag);
  _active = flag;
}

}  // namespace game
