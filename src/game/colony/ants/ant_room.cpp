/*
 * Sets up the slots of one room in a random but repeatable order and tells callers where its food
 * is taken. The data is checked first, so a feeder room has its box and both zones before anything
 * asks for them.
 */
#include "game/colony/ants/ant_room.h"

#include <algorithm>
#include <utility>

#include "engine/core/random.h"
#include "game/colony/ants/ai_ant_pack.h"
#include "game/colony/items/item_box.h"
#include "game/colony/work/work_space.h"
#include "game/foundation/focus_camera.h"

namespace game {

void AntRoom::Describe(engine::Fields& fields) {
  fields.Required("type", type);
  fields.Optional("antPacks", antPacks);
  fields.Optional("foodBox", foodBox);
  fields.Optional("foodSweeper", foodSweeper);
  fields.Optional("foodGetter", foodGetter);
  fields.Optional("enabledFocusCamera", enabledFocusCamera);
}

void AntRoom::Check(engine::Claims& /*claims*/) {
  if (type == WorkerType::Sheff && !(foodBox && foodSweeper && foodGetter)) {
    Reject("a feeder room needs 'foodBox', 'foodSweeper' and 'foodGetter'");
  }
}

void AntRoom::FirstFrame() {
  // The parent of the box is switched, so whatever else stands under it shows and hides with the
  // box.
  if (foodBox) foodBox->Object().Parent()->SetActive(type == WorkerType::Sheff);

  // The same seed gives each ant the same walking speed in every run.
  const engine::FixedSeed seed(0);
  // Each slot draws a number, and sorting by it shuffles them: draws of 0.7, 0.2 and 0.5 set up
  // the second slot, then the third, then the first.
  std::vector<std::pair<float, AIAntPack*>> lots;
  for (AIAntPack* pack : antPacks) lots.emplace_back(engine::Rng().Value(), pack);
  std::stable_sort(lots.begin(), lots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [lot, pack] : lots) pack->Init(*this);
}

void AntRoom::AutoInitPath() {
  for (AIAntPack* pack : antPacks) pack->AutoInitPath();
  if (foodBox) foodBox->UpdateMyPath();
}

// Null stands for both no box and an empty one, and can change with each item.
WorkSpace* AntRoom::FoodGetPoint() const { return foodBox && foodBox->FindAnyItem() ? foodGetter.Get() : nullptr; }

}  // namespace game
