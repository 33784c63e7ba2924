// The wave table of LevelDesigner.

#include <algorithm>

#include "game/design/level_designer.h"

namespace game {

// The last wave itself is not an overflow. With a MaxWave of 10, level 10 stays 10 and sets the
// flag to false, while level 11 becomes 10 and sets it to true.
int LevelDesigner::ClampWaveLevel(int waveLevel, bool& isOverFlow) const {
  isOverFlow = waveLevel > MaxWave();
  return std::clamp(waveLevel, 0, MaxWave());
}

float LevelDesigner::GetLevelDuration(int waveLevel) const {
  // The level serves as the row index unchanged: 0 reads the first row, and a level past the end
  // reads the last.
  const float duration = WaveRow(waveLevel).startDuration;
  engine::LogInfo("Duration={}({}", duration, waveLevel);
  return duration;
}

bool LevelDesigner::CheckIsBossLevel(int waveLevel) const {
  const std::vector<int>& counts = WaveRow(engine::SaturatingSubtract(waveLevel, 1)).enemySpawnCounts;
  for (int kind = 0; kind < std::ssize(counts); ++kind) {
    if (IsBossIndex(kind) && counts[kind] > 0) return true;
  }
  return false;
}

const LevelDesigner::WaveState& LevelDesigner::WaveRow(int index) const {
  // The bounds are valid only with at least one row, which is why CompileWaveCode refuses an empty
  // sheet.
  return waveStates[std::clamp(index, 0, MaxWave() - 1)];
}

/// A row gives the wave's number, its wait, and then a count for each enemy template.
void LevelDesigner::CompileWaveCode(const engine::Fields& fields) {
  constexpr int kFirstCountColumn = 2;
  for (const Sheet::Row& row : waveCode.Rows()) {
    WaveState& wave = waveStates.emplace_back();
    if (row.Read<int>(0) != MaxWave()) row.Fail(fmt::format("wave {} belongs here", MaxWave()));
    wave.startDuration = row.Read<float>(1);
    if (wave.startDuration < 0) row.Fail("the wait is negative");
    // Fewer counts are allowed. The loops over a wave stop at the end of its counts, so a kind
    // without a column brings no enemies.
    if (row.Size() > kFirstCountColumn + EnemyPrefabCount()) row.Fail("there are more counts than enemy templates");

    int total = 0;
    for (int column = kFirstCountColumn; column < row.Size(); ++column) {
      const int count = wave.enemySpawnCounts.emplace_back(row.Read<int>(column));
      if (count < 0) row.Fail("a count is negative");
      // Saturating, because a sum that wrapped round could land between 1 and `kLargestWave` and
      // pass the test below.
      total = engine::SaturatingAdd(total, count);
    }
    if (total < 1 || total > kLargestWave) row.Fail(fmt::format("a wave brings 1 to {} enemies", kLargestWave));
  }
  if (waveStates.empty()) fields.Fail("the wave sheet has no rows");
}

}  // namespace game
