/*
 * Decides when the area sealing a gem room can be dug and when the room shows. Without a parent,
 * or with a completed one, Init readies the area at once; otherwise the parent's completion does.
 */
#include "game/unlocks/gem_rock_pack.h"

#include "game/unlocks/gem_rock.h"
#include "game/unlocks/unlock_area.h"

namespace game::Gem {

void GemRockPack::Describe(engine::Fields& fields) {
  fields.Required("area", area);
  fields.Required("gemRoom", gemRoom);
  fields.Optional("gemRocks", gemRocks);
  fields.Optional("parentUnlock", parentUnlock);
}

void GemRockPack::Init() {
  gemRoom->SetActive(area->UnlockMode() == UnlockArea::Mode::Completed);
  if (!parentUnlock || parentUnlock->UnlockMode() == UnlockArea::Mode::Completed) {
    ToActiveUnlockArea();
  } else {
    parentUnlock->OnCompleteOneShot.Add(this, [this] { ToActiveUnlockArea(); });
  }
  area->LateOnCompleteOneShot.Add(this, [this] { gemRoom->SetActive(true); });
}

// Also reached for an area that is already completed, whose up-only mode must not fall back to
// Ready.
void GemRockPack::ToActiveUnlockArea() { area->SetMode(static_cast<int>(UnlockArea::Mode::Ready)); }

void GemRockPack::AutoInit() {
  area->AutoInit();
  for (const auto& rock : gemRocks) rock->AutoInit();
}

}  // namespace game::Gem
