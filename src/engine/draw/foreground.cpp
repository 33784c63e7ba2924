/*
 * Keeps the switched-on foregrounds in a roster and tells whether an object belongs to one by
 * climbing from it through its parents.
 */
#include "engine/draw/foreground.h"

#include <algorithm>

#include "engine/core/roster.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Foreground::SwitchedOn() { Roster<Foreground>::Join(this); }

void Foreground::SwitchedOff() { Roster<Foreground>::Leave(this); }

bool Foreground::Holds(const SceneObject& object) {
  const std::vector<Foreground*>& members = Roster<Foreground>::Members();
  // Without members no ancestor can match, so the climb is skipped.
  if (members.empty()) return false;
  for (const SceneObject* above = &object; above != nullptr; above = above->Parent()) {
    if (std::any_of(members.begin(), members.end(),
                    [&](const Foreground* member) { return &member->Object() == above; }))
      return true;
  }
  return false;
}

}  // namespace engine
