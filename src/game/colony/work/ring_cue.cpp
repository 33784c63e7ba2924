#include "game/colony/work/ring_cue.h"

#include "engine/content/fields.h"
#include "engine/draw/model_view.h"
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

void RingCue::FirstFrame() { player = Player::Main(); }

void RingCue::Update() { Light(!player || zone->Admits(player->Ant())); }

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
