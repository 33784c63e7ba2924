#include "game/app/save_mending.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/prefs/prefs.h"
#include "game/colony/ants/ai_ant_pack.h"
#include "game/colony/ants/player.h"
#include "game/colony/ants/queen.h"
#include "game/colony/items/item_box.h"
#include "game/foundation/data_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/unlocks/gem_rock.h"
#include "game/unlocks/unlock_area.h"
#include "game/unlocks/unlocks_manager.h"

namespace game {
namespace {

using Phase = TutorialManager::TutorialPhase;

constexpr int kNoLimit = std::numeric_limits<int>::max();
constexpr char kEgg = DigitOf(ItemType::Egg);

/// Also lowers a value that is up-only.
void Mend(LevelValue& value, int sound) {
  if (value.Value() == sound) return;
  engine::LogWarning("The save was mended: {} is now {}, not {}", value.Key(), sound, value.Value());
  value.Level().SetValue(sound);
}

void MendInto(LevelValue& value, int least, int most) { Mend(value, std::clamp(value.Value(), least, most)); }

void ResetUnlessWithin(LevelValue& value, int least, int most) {
  if (value.Value() < least || value.Value() > most) Mend(value, value.DefaultValue());
}

void MendContent(const std::string& key, const std::string& sound) {
  if (engine::Prefs().GetString(key) == sound) return;
  engine::LogWarning("The save was mended: {:.80} held what cannot be there", key);
  engine::Prefs().SetString(key, sound);
}

void MendAreas() {
  for (const UnlockArea* area : Scenes().FindAll<UnlockArea>()) {
    ResetUnlessWithin(area->SavedMode(), 0, static_cast<int>(UnlockArea::Mode::Completed));
    // A count below 0 would open the area out of its turn.
    ResetUnlessWithin(area->SavedSand(), 0, area->SavedSand().DefaultValue());
    if (area->IsCompletedMode()) MendInto(*DataManager::Main()->unlockStep, area->UnlockStep() + 1, kNoLimit);
  }
}

/// A level lock is tried only as the level rises, so the level must not be ahead of one that is shut.
void MendPlayerLevel() {
  const auto& locks = UnlocksManager::Main()->LevelLocks();
  const auto firstShut = std::find_if(locks.begin(), locks.end(),
                                      [](const auto& lock) { return lock->UnlockMode() < UnlockArea::Mode::Ready; });
  MendInto(*DataManager::Main()->playerLevel, 0, static_cast<int>(firstShut - locks.begin()));
}

void MendGems() {
  MendInto(*DataManager::Main()->gemCount, 0, kNoLimit);
  for (const Gem::GemRock* rock : Scenes().FindAll<Gem::GemRock>()) {
    MendInto(*rock->GemCount(), 0, rock->GemCount()->DefaultValue());
  }
}

/// Food cannot be put down before the store is dug out, and a player who is full of it cannot dig.
void MendPlayerLoad() {
  if (TutorialManager::Main()->FoodRoomUnlock().IsCompletedMode()) return;
  const ItemBox& box = Player::Main()->MyBox();
  std::string content = box.ItemSave();
  std::erase(content, DigitOf(ItemType::Food));
  MendContent(box.ContentKey(), content);
}

/// An egg that cannot be hatched stops the queen for good. There is one at most, with her or with the player.
/// Returns whether there is one.
bool MendEggs(const Queen& queen) {
  const std::string& stand = queen.MyBox().ContentKey();
  const std::string& carried = Player::Main()->MyBox().ContentKey();
  bool isEggAbout = false;
  // By their keys, because the boxes of a saved wave do not exist yet.
  for (const engine::PrefRow& row : engine::Prefs().Rows()) {
    if (!row.key.ends_with(ItemBox::kContentSuffix)) continue;
    std::string content = engine::Prefs().GetString(row.key);
    const bool mayHoldEgg = (row.key == stand || row.key == carried) && queen.Level().Value() > 0;
    std::erase_if(content, [&](char digit) {
      return digit == kEgg ? !mayHoldEgg || std::exchange(isEggAbout, true) : row.key == stand;
    });
    MendContent(row.key, content);
  }
  return isEggAbout;
}

/// She lays one egg for each slot that a new colony has empty and no more, so she must lay again those that are lost.
void MendQueen() {
  const Queen& queen = *Queen::Main();
  int eggsAccountedFor = MendEggs(queen) ? 1 : 0;
  for (const AIAntPack* slot : Scenes().FindAll<AIAntPack>()) {
    // An ant that a new colony has was never an egg, and is never gone.
    const bool isBorn = slot->Level().DefaultValue() > 0;
    MendInto(slot->Level(), isBorn ? slot->Level().DefaultValue() : 0, kNoLimit);
    eggsAccountedFor += !isBorn && slot->Level().Value() > 0 ? 1 : 0;
  }
  MendInto(queen.Level(), 0, std::min(eggsAccountedFor, queen.LevelCount()));
  const int level = queen.Level().Value();
  MendInto(queen.Exp(), level > 0 ? queen.ExpLine()[level - 1] : 0, kNoLimit);
}

/// A tutorial that cannot go on skips to its first wave, or past that if there has been one.
void MendTutorial() {
  LevelValue& savedPhase = TutorialManager::TutorialValue();
  LevelValue& wave = *DataManager::Main()->currentWaveLevel;
  const auto phase = static_cast<Phase>(savedPhase.Value());
  // Each wave is called by the one before it, and only the tutorial's first-wave step calls the first: no phase after
  // it, nor one that the tutorial never enters (5, 13, 14, 15), calls any. Values beyond the phases are the debug
  // tools', which call a wave themselves.
  const bool isAPhase = phase >= Phase::Phase0FirstRoom && phase <= Phase::PhaseLast;
  const bool callsNoFirstWave = isAPhase && !TutorialManager::IsGuided(phase) && phase != Phase::Phase13StartWave;
  const bool isFirstWaveMissed = callsNoFirstWave && wave.Value() <= 0;
  if (isFirstWaveMissed || !TutorialManager::Main()->CanGoOnFrom(phase)) {
    Mend(savedPhase, static_cast<int>(wave.Value() > 0 ? Phase::PhaseLast : Phase::Phase13StartWave));
  } else if (TutorialManager::IsGuided(phase)) {
    Mend(wave, 0);
  }
}

}  // namespace

void MendSave() {
  if (!Scenes().FindFirst<TutorialManager>()) return;
  MendAreas();
  MendPlayerLevel();
  MendGems();
  MendPlayerLoad();
  MendQueen();
  MendTutorial();
}

}  // namespace game
