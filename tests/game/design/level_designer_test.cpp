/*
 * Feeds small upgrade sheets to the level designer and checks how it counts bought steps, limits
 * saved levels and reports bad rows. Each sheet is put in place before the scene loads, because
 * loading is what reads it.
 */
#include "game/design/level_designer.h"

#include "support/game_test.h"

namespace game {
namespace {

class Upgrades : public test::GameTest {
 protected:
  /// Loads a sheet on which the player's line is `rows` and the three others are empty.
  UpgradeInfo& PlayerLine(const std::string& firstRow, const std::string& otherRows) {
    // The header is row 1 and firstRow is row 2, which also ends the three other lines, so
    // otherRows starts at row 3. The error messages below count this way.
    content.Override("sheets/upgrades.tsv", "# header\n" + firstRow + "\tEof\t0\tEof\t0\tEof\t0\n" + otherRows);
    Load("[]");
    return LevelDesigner::Instance().GetUpgradeInfo(WorkerType::Player);
  }
  UpgradeInfo& FourSteps() { return PlayerLine("HitPoint\t10", "Attack\t20\nHitPoint\t40\nMoveSpeed\t80\nEof\t5\n"); }
};

TEST_F(Upgrades, BoughtStepsAreCountedByKindAndSurviveARestart) {
  FourSteps().SetBeginUpgradeLevel(3);
  EXPECT_EQ(prefs.GetInt("Player_UpgradeSaveData"), 3);
  const UpgradeInfo& line = FourSteps();
  const UpgradeInfo::BuffStates buffs = line.GetBuffStates();
  // Three bought steps are HitPoint, Attack and HitPoint. MoveSpeed is not bought yet, but
  // isHaveSpeedBuff is true because the line contains it.
  EXPECT_EQ((std::vector{buffs.hp, buffs.attack, buffs.moveSpeed}), (std::vector{2, 1, 0}));
  EXPECT_TRUE(buffs.isHaveSpeedBuff && !buffs.isHaveWorkBuff);
  // Levels off the line use its ends: -2 gives the first cost, 10, and 9 gives the 5 beside Eof.
  EXPECT_EQ((std::vector{line.GetNeedExp(-2), line.GetNeedExp(3), line.GetNeedExp(9)}), (std::vector{10, 80, 5}));
}

TEST_F(Upgrades, ASavedLevelOutsideTheLineReadsAsTheNearestValidOne) {
  // Four steps allow levels 0 to 4, where 4 means that all are bought.
  for (const auto& [saved, expected] : {std::pair{-1, 0}, {-7, 0}, {5, 4}, {2147483647, 4}}) {
    prefs.SetInt("Player_UpgradeSaveData", saved);
    EXPECT_EQ(FourSteps().BeginUpgradeLevel(), expected) << saved;
  }
}

TEST_F(Upgrades, ABadSheetGivesItsRowAndTheReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"Atack\t1\nEof\t1", "upgrades.tsv:3: 'Atack' is not one of"},
      {"Attack\nEof\t1", "upgrades.tsv:3: this row needs at least 2 cells"},
      {"Eof\t1\nAttack\t1", "upgrades.tsv:4: a step follows its line's Eof"},
      {"Attack\t1", "the upgrade line of Player does not end in Eof"},
  };
  for (const auto& [rows, expected] : cases) {
    // Stays in place if nothing is thrown, so the check below fails with a telling text.
    std::string message = "it loaded";
    try {
      PlayerLine("HitPoint\t1", rows);
    } catch (const engine::ContentError& error) {
      message = error.what();
    }
    EXPECT_NE(message.find(expected), std::string::npos) << message;
  }
}

TEST(SheetToList, KeepsEmptyCellsAndDoesNotPadColumns) {
  // The final line break leaves one more row with a single empty cell.
  EXPECT_EQ(LevelDesigner::SheetToList("a\tb\nc\n", false), (Sheet::Cells{{"a", "b"}, {"c"}, {""}}));
  EXPECT_EQ(LevelDesigner::SheetToList("a\tb\nc", true), (Sheet::Cells{{"a", "c"}, {"b"}}));
}

}  // namespace
}  // namespace game
