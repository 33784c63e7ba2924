// The shipped game from the saves that a kill leaves, from hostile saves, and in the monkey's hands. Crashes and
// overflows show best under the sanitizers. What needs whole processes is in tests/system/.

#include <climits>
#include <map>
#include <ostream>
#include <string>
#include <tuple>

#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "support/playthrough_test.h"

namespace playtest {
namespace {

using engine::PrefValue;

constexpr std::string_view kMended = "The save was mended";
constexpr const char* kPlayerBox = "Player/Ant/Avatar/Model/BoxItem";
constexpr int kQueenPhase = 8;
constexpr int kCompletedMode = 3;
/// Ample for any step of the game, whatever its balance.
constexpr double kPatience = 60 * kMinute;

enum class Stage { New, MidTutorial, Young, Grown };
constexpr std::string_view NamesOf(Stage) { return "New MidTutorial Young Grown"; }
void PrintTo(Stage stage, std::ostream* out) { *out << engine::EnumName(stage); }

std::string Garbage() {
  engine::Random random(1);
  std::string text(300, '\0');
  for (char& letter : text) letter = static_cast<char>(random.Below(256));
  return text;
}

/// Both the digits of a box and the lines of a wave.
std::string VeryLongText() {
  std::string text;
  for (int i = 0; i < 10'000; ++i) text += "1_Wave_2_Enemy_" + std::to_string(i) + '\n';
  return text;
}

/// To its reader any value of another type is the same as none, so one of them stands for all.
std::vector<PrefValue> HostileValuesFor(const PrefValue& sound) {
  if (std::holds_alternative<int>(sound)) return {INT_MIN, INT_MAX, "text"};
  return {Garbage(), VeryLongText(), -1};
}

Rows With(Rows rows, std::string_view keyEnding, const PrefValue& value) {
  int count = 0;
  for (engine::PrefRow& row : rows) {
    if (!row.key.ends_with(keyEnding)) continue;
    row.value = value;
    ++count;
  }
  EXPECT_GT(count, 0) << "no key ends in " << keyEnding;
  return rows;
}

/// What a restart must neither add to nor take from: the items of each type, the gems, and the nest.
std::map<std::string, int> Belongings(const Rows& rows) {
  std::map<std::string, int> counts;
  for (const auto& [key, value] : rows) {
    // Insects that are left over from earlier waves are not restored, and their food goes with them.
    if (key.find("_Wave_") != std::string::npos) continue;
    if (key.ends_with("Item")) {
      for (const char digit : std::get<std::string>(value)) ++counts[std::string("items of type ") + digit];
    }
    for (const char* ending : {"GemCount", "BoxFood", "/Sand", "/Level", "/Exp", "UpgradeSaveData", "WaveLevel"}) {
      if (key.ends_with(ending) && std::get<int>(value) != 0) counts[key] = std::get<int>(value);
    }
    if (key.ends_with("Area/Mode") && std::get<int>(value) == kCompletedMode) counts[key] = 1;
  }
  return counts;
}

class Reliability : public PlaythroughTest {
 protected:
  void StartFrom(const Rows& rows, PlayerKind player = PlayerKind::Guided) {
    NewSave(rows);
    Launch(player, ++seed);
    ASSERT_TRUE(PlayUntil([&] { return game->World().IsInGame(); }, kMinute));
  }

  Rows SaveAt(Stage stage) {
    StartFrom({});
    if (stage == Stage::New) {
      EXPECT_TRUE(PlayUntil([&] { return save->HasKey(kPlayerBox); }, kPatience));
    } else if (stage == Stage::MidTutorial) {
      EXPECT_TRUE(PlayUntil([&] { return game->Now().tutorialPhase == kQueenPhase; }, kPatience));
    } else {
      EXPECT_TRUE(Reaches(Goal::Tutorial, kPatience));
    }
    if (stage == Stage::Grown) {
      // Playing all the way would take too long, so the nest is given, and then lived in.
      StartFrom(With(With(With(save->Rows(), "Area/Mode", kCompletedMode), "Area/Sand", 0), "Ant/Level", 1));
      EXPECT_TRUE(Reaches(Goal::Complete, 0));
      Play(3 * kMinute);
    }
    return save->Rows();
  }

  std::uint64_t seed = 0;
};

TEST_F(Reliability, ARestartFindsNothingToMendAndNeitherLosesNorDoublesAnything) {
  // The frames on either side of each new phase, room, ant, upgrade, wave and egg, up to the first level lock.
  std::vector<Rows> moments;
  const auto milestones = [&] {
    const Progress& now = game->Now();
    return std::tuple(now.tutorialPhase, now.areasOpen, now.Ants(), now.Upgrades(), now.wave,
                      save->GetString("Nest/QueensChamber/Queen/EggStand/BoxItem"));
  };
  StartFrom({});
  while (save->GetInt("PlayerLevel") == 0 || !game->Now().isTutorialOver) {
    ASSERT_LT(game->Seconds(), kPatience);
    const auto before = milestones();
    Rows rows = save->Rows();
    game->Step();
    if (milestones() != before) moments.insert(moments.end(), {std::move(rows), save->Rows()});
  }

  for (const Rows& rows : moments) {
    StartFrom(rows, PlayerKind::Idle);
    ASSERT_EQ(Belongings(save->Rows()), Belongings(rows));
    ASSERT_EQ(log.Count(kMended), 0) << "in phase " << game->Now().tutorialPhase;
  }
}

struct Damage {
  Stage stage;
  std::string keyEnding;
  PrefValue value;
};

class DamagedSave : public Reliability, public testing::WithParamInterface<Stage> {};

TEST_P(DamagedSave, LeavesNoPlayerStuck) {
  const std::vector<Damage> damages{{Stage::New, "Area/Mode", INT_MAX},
                                    {Stage::New, "Area/Sand", INT_MAX},
                                    {Stage::New, "Area/Sand", -1},
                                    {Stage::New, "GemCount", INT_MIN},
                                    {Stage::New, kPlayerBox, "111"},
                                    {Stage::New, "TutorialLevel", 10},
                                    {Stage::New, "TutorialLevel", 18},
                                    {Stage::MidTutorial, "Item", "222"},
                                    {Stage::MidTutorial, "Item", ""},
                                    {Stage::MidTutorial, "Queen/Level", INT_MAX},
                                    {Stage::MidTutorial, "CurrentWaveLevel", INT_MAX},
                                    {Stage::MidTutorial, "Rock1", INT_MAX},
                                    {Stage::MidTutorial, "Rock1", 0},
                                    {Stage::Young, "PlayerLevel", INT_MAX},
                                    {Stage::Young, "Ant/Level", -1},
                                    {Stage::Young, "Item", VeryLongText()},
                                    {Stage::Young, "TutorialLevel", 0},
                                    {Stage::Young, "CurrentWaveLevel", -1}};
  const Rows sound = SaveAt(GetParam());
  for (const auto& [stage, keyEnding, value] : damages) {
    if (stage != GetParam()) continue;
    SCOPED_TRACE(keyEnding + " = " + testing::PrintToString(value).substr(0, 80));
    StartFrom(With(sound, keyEnding, value));
    // Beyond the tutorial and the first level lock, with waves coming and every egg that was laid made an ant.
    const Progress& now = game->Now();
    const auto isWellOnItsWay = [&] {
      return now.isTutorialOver && now.wave > 0 && save->GetInt("Nest/Crossroads/Area/Mode") == kCompletedMode &&
             now.Ants() > now.antsAtStart &&
             now.Ants() == save->GetInt("Nest/QueensChamber/Queen/Level") + now.antsAtStart;
    };
    EXPECT_TRUE(PlayUntil(isWellOnItsWay, kPatience)) << "stalled in phase " << now.tutorialPhase << " with "
                                                      << now.areasOpen << " areas and " << now.Ants() << " ants";
  }
}

class HostileSave : public DamagedSave {};

TEST_P(HostileSave, PlaysWithEachKindOfValueReplaced) {
  const Rows sound = SaveAt(GetParam());
  std::map<std::string, PrefValue> kinds;
  for (const auto& [key, value] : sound) kinds[key.substr(key.rfind('/') + 1)] = value;
  for (const auto& [kind, soundValue] : kinds) {
    for (const PrefValue& value : HostileValuesFor(soundValue)) {
      SCOPED_TRACE(kind + " = " + testing::PrintToString(value).substr(0, 80));
      StartFrom(With(sound, kind, value));
      Play(5);
      ASSERT_EQ(log.TakeErrors(), std::vector<std::string>{});
    }
  }
}

TEST_P(HostileSave, PlaysWithManyValuesReplacedAtOnce) {
  const Rows sound = SaveAt(GetParam());
  engine::Random random(1);
  for (const float share : {0.1F, 0.2F, 0.4F, 0.6F, 0.8F, 1.0F}) {
    SCOPED_TRACE(share);
    Rows rows = sound;
    for (engine::PrefRow& row : rows) {
      if (random.Value() < share) row.value = HostileValuesFor(row.value).at(random.Below(3));
    }
    StartFrom(rows);
    Play(kMinute);
    game->HandOver(PlayerKind::Monkey);
    Play(kMinute);
    ASSERT_EQ(log.TakeErrors(), std::vector<std::string>{});
  }
}

class Monkey : public DamagedSave {};

TEST_P(Monkey, LeavesASoundSaveAfterEachSitting) {
  Rows rows = SaveAt(GetParam());
  const int mendedBefore = log.Count(kMended);
  for (int sitting = 0; sitting < 6; ++sitting) {
    StartFrom(rows, PlayerKind::Monkey);
    Play(5 * kMinute);
    rows = save->Rows();
  }
  StartFrom(rows);
  EXPECT_EQ(log.Count(kMended), mendedBefore);
}

INSTANTIATE_TEST_SUITE_P(, DamagedSave, testing::Values(Stage::New, Stage::MidTutorial, Stage::Young));
INSTANTIATE_TEST_SUITE_P(, HostileSave, testing::Values(Stage::New, Stage::MidTutorial, Stage::Grown));
INSTANTIATE_TEST_SUITE_P(, Monkey, testing::Values(Stage::New, Stage::Grown));

}  // namespace
}  // namespace playtest
