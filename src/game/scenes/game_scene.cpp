/*
 * Connects the gem areas with the nest in two separate passes. The import pass walks the link
 * sheet, where row i belongs to gem pack i, and sets the rocks and the parent area of that pack.
 * The waking pass hands the packs to the rock manager and the gem counter to the level menu.
 */
#include "game/scenes/game_scene.h"

#include "engine/core/text.h"
#include "game/unlocks/gem_rock.h"
#include "game/unlocks/gem_rock_manager.h"
#include "game/unlocks/gem_rock_pack.h"
#include "game/unlocks/gem_unlock_manager.h"
#include "game/unlocks/unlocks_manager.h"
#include "game/upgrades/have_gem_counter.h"
#include "game/upgrades/level_menu.h"

namespace game {
namespace {

/// The area that a row names by its number, from 1. A cell that is no number names none.
Handle<UnlockArea> ReadParent(const Sheet::Row& row, const std::vector<UnlocksManager::UnlockState>& records) {
  const std::optional<int> number = engine::ParseInt(row.Read<std::string>(0));
  if (!number) return nullptr;
  // With 12 records the numbers 1 to 12 pass, and 12 reads records[11].
  if (*number < 1 || *number > std::ssize(records)) row.Fail(fmt::format("the nest has no area {}", *number));
  return records[*number - 1].unlockArea;
}

}  // namespace

void GameScene::Describe(engine::Fields& fields) {
  fields.Required("gemRockManager", gemRockManager);
  fields.Required("gemUnlockManager", gemUnlockManager);
  fields.Required("unlocksManager", unlocksManager);
  fields.Required("levelMenu", levelMenu);
  fields.Required("haveGemCounter", haveGemCounter);
}

void GameScene::Wake() {
  gemRockManager->Init(gemUnlockManager->GemRockPacks());
  levelMenu->Init(haveGemCounter);
}

void GameScene::AutoInitGemRocks() {
  const auto& packs = gemUnlockManager->GemRockPacks();
  const std::vector<Sheet::Row>& rows = gemUnlockManager->UnlockLinkCode().Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    engine::LogInfo("Init:{}", i);
    if (i >= packs.size()) rows[i].Fail("there is no gem area for this row");
    const int rockCount = rows[i].Read<int>(1);
    int position = 0;
    // Each rock is set either way, so a changed count also corrects earlier states: a count of 3
    // leaves positions 0, 1 and 2 on and the rest off.
    for (const auto& rock : packs[i]->GemRocks()) rock->Object().SetActive(position++ < rockCount);
    packs[i]->SetParentUnlock(ReadParent(rows[i], unlocksManager->Unlocks()));
  }
  gemRockManager->AutoInit();
}

}  // namespace game
