#include "game/tutorial/marker_ring.h"

#include "engine/content/fields.h"
#include "engine/draw/model_view.h"
#include "engine/physics/collider.h"
#include "game/colony/work/work_space.h"
#include "game/tutorial/arrow_manager.h"

namespace game {

void MarkerRing::Describe(engine::Fields& fields) {
  fields.Required("arrows", arrows);
  fields.Required("ring", ring);
  fields.Optional("inside", inside);
}

void MarkerRing::LateUpdate() {
  const engine::SceneObject* target = arrows->CurrentTarget();
  const WorkSpace* zone = target != nullptr ? target->Get<WorkSpace>() : nullptr;
  const engine::Collider* trigger = zone != nullptr ? zone->Object().Get<engine::Collider>() : nullptr;
  const engine::SceneObject* zoneRing = zone != nullptr ? zone->Object().Find("Marking/Ring") : nullptr;
  const engine::ModelView* zoneLook = zoneRing != nullptr ? zoneRing->Get<engine::ModelView>() : nullptr;
  const bool isRinged = trigger != nullptr && zoneLook != nullptr;
  ring->SetActive(isRinged);
  if (!isRinged) return;
  // The trigger is what takes the ant in, and the zone's ring is drawn at its radius.
  ring->SetLocalScale(engine::Vec3(2 * (trigger->Outline().radius - inside)));
  // Dimmed or lit as the zone's own ring is.
  ring->Get<engine::ModelView>()->Material().SetColor(engine::ModelView::kTint, zoneLook->Tint());
}

}  // namespace game
