#include "game/colony/work/ring_cue.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/clocks.h"
#include "engine/core/roster.h"
#include "engine/draw/model_view.h"
#include "engine/physics/collider.h"
#include "game/colony/ants/player.h"
#include "game/colony/ants/worker.h"
#include "game/colony/work/work_space.h"

namespace game {

void RingCue::Describe(engine::Fields& fields) {
  fields.Sibling("zone", zone);
  fields.Required("marking", marking);
  fields.Optional("litOnly", litOnly);
  fields.Optional("dim", dim);
}

void RingCue::SwitchedOn() { engine::Roster<RingCue>::Join(this); }

void RingCue::SwitchedOff() {
  engine::Roster<RingCue>::Leave(this);
  passedOverSeconds = 0;
}

void RingCue::FirstFrame() { player = Player::Main(); }

void RingCue::Update() {
  if (!player) return Light(true);
  const bool isTaken = zone->Admits(player->Ant());
  // A zone that re-arms after each job takes the ant in again a frame later: that is no reason to dim.
  passedOverSeconds = isTaken && IsPassedOver() ? passedOverSeconds + engine::Time().Step() : 0;
  Light(isTaken && passedOverSeconds < kPassedOverSeconds);
}

bool RingCue::IsPassedOver() const {
  const auto* trigger = zone->Object().Get<engine::Collider>();
  const auto* body = player->Ant().Object().Get<engine::Collider>();
  if (trigger == nullptr || body == nullptr || !trigger->IsSwitchedOn()) return false;
  // The cheap test first: most rings are not passed over because the ant is already taken in or far off.
  const auto& workers = zone->BeginWorkers();
  return std::find(workers.begin(), workers.end(), &player->Ant()) == workers.end() &&
         trigger->Outline().Touches(body->Outline());
}

void RingCue::Light(bool flag) {
  if (static_cast<int>(flag) == isLit) return;
  isLit = static_cast<int>(flag);
  for (engine::SceneObject* object : litOnly) object->SetActive(flag);
  const engine::Color tint = flag ? engine::Color{} : dim;
  for (engine::ModelView* view : marking->GetAllBelow<engine::ModelView>()) {
    view->Material().SetColor(engine::ModelView::kTint, tint);
  }
}

}  // namespace game
