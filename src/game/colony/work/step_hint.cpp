/*
 * Shows the hint object while at least one registered ring cue reports an ant standing on it
 * untaken; with no cues it is hidden.
 */
#include "game/colony/work/step_hint.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/roster.h"
#include "game/colony/work/ring_cue.h"

namespace game {

void StepHint::Describe(engine::Fields& fields) { fields.Required("hint", hint); }

void StepHint::LateUpdate() {
  const std::vector<RingCue*>& cues = engine::Roster<RingCue>::Members();
  hint->SetActive(std::any_of(cues.begin(), cues.end(), [](const RingCue* cue) { return cue->IsStoodOnUntaken(); }));
}

}  // namespace game
