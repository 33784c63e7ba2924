/*
 * Switches one look of a list on and the others off.
 */
#include "game/colony/level_looks.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace game {

void LevelLooks::Show(int level) const {
  // With three looks, level 5 shows index 2.
  const int shown = std::min(level, LastIndex());
  for (int i = 0; i <= LastIndex(); ++i) looks[i]->SetActive(i == shown);
}

void ReadValue(const engine::Source& source, LevelLooks& value) { ReadValue(source, value.looks); }

}  // namespace game
