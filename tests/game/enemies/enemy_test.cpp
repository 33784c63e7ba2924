#include "game/enemies/enemy.h"

#include <climits>

#include "game/enemies/surface_test.h"

namespace game {
namespace {

class Enemies : public SurfaceTest {
 protected:
  static Enemy& Ladybird() { return Registry().GetTutorialEnemy(); }
};

TEST_F(Enemies, ThePlayerFightsButchersAndCarriesOffAnInsect) {
  Begin();
  Enemy& enemy = Registry().EmitTutorialEnemy(-8);
  const int health = PlayerAnt().HPValue();
  Stand(-4);
  ASSERT_TRUE(WaitUntil([&] { return enemy.BattleArea().IsSetAnyWorker(); }, 60));
  const float stoppedAt = enemy.Position().x;
  EXPECT_EQ(enemy.Priority(), 1101);

  ASSERT_TRUE(WaitUntil([&] { return enemy.BeginMode() == Mode::Butcher; }, 20));
  EXPECT_EQ(enemy.Position().x, stoppedAt);
  EXPECT_LT(PlayerAnt().HPValue(), health);
  ASSERT_TRUE(WaitUntil([&] { return enemy.BeginMode() == Mode::FoodBox; }, 20));
  const int food = Registry().GetActiveFoodCount();

  StandIn(*enemy.GetWorkPoint());
  ASSERT_TRUE(WaitUntil([&] { return PlayerAnt().MyBox().IsMax(); }, 10));
  EXPECT_EQ(enemy.FoodBoxCount(), food - PlayerAnt().MyBox().Capacity());
}

TEST_F(Enemies, AnInsectPacesItsBandWithItsZonesOnTheAntsPath) {
  frameSeconds = 0.1F;
  Begin();
  Stand(kAside);
  Enemy& enemy = Registry().EmitTutorialEnemy(-8);
  for (const float edge : {8.0F, -8.0F, 8.0F}) {
    ASSERT_TRUE(WaitUntil([&] { return enemy.Object().Right().x * edge < 0; }, 120));
    EXPECT_NEAR(enemy.Position().x, edge, 0.1F);
    Step();
    EXPECT_EQ(enemy.Position().y, -1);
    EXPECT_NEAR(enemy.BattleArea().Position().y, 0, 1e-3F);
    EXPECT_NEAR(enemy.BattleArea().Position().z, 0.1F, 1e-3F);
  }
}

TEST_F(Enemies, SeveralInOnePlaceHideNeitherEachOtherNorTheirBars) {
  Begin();
  Stand(kAside);
  const EnemyList all = Registry().AllEnemies();
  for (Enemy* enemy : all) {
    enemy->Spawn(-8, Mode::Battle);
    enemy->Object().SetPosition({-8, -1, 0});
  }
  Step();
  for (Enemy* enemy : all) enemy->TakeDamage(1);
  Step(2);
  const auto place = [&](std::size_t index, const char* part) { return all[index]->Object().Find(part)->Position(); };
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_GT(std::abs(place(i, "Body").x - place(j, "Body").x), 0.5F) << "half a body apart or more";
      const Vec3 bars = glm::abs(place(i, "Body/Floating/Bar") - place(j, "Body/Floating/Bar"));
      EXPECT_TRUE(bars.x > 1.5F || bars.z > 0.3F) << "bars side by side or one above the other";
    }
  }
}

TEST_F(Enemies, FightersGoForTheFoughtThenTheLatestModeThenTheNearest) {
  Begin();
  Stand(kAside);
  EXPECT_EQ(Registry().GetActiveEnemy(), nullptr);
  const EnemyList all = Registry().AllEnemies();
  all[0]->Spawn(12, Mode::Battle);
  all[1]->Spawn(-3, Mode::Battle);
  all[2]->Spawn(-12, Mode::Battle);
  Step();
  EXPECT_EQ(Registry().GetActiveEnemy(), all[1]);
  Kill(*all[0]);
  EXPECT_EQ(Registry().GetActiveEnemy(), all[0]);
  Advance(*all[2], Mode::FoodBox);
  EXPECT_EQ(Registry().GetActiveEnemy(), all[2]);
  StandIn(all[1]->BattleArea());
  Step(2);
  EXPECT_EQ(Registry().GetActiveEnemy(), all[1]);
}

TEST_F(Enemies, AnEmptiedInsectComesBackOppositeTheWaveOnlyWhileEmissionIsOn) {
  Begin();
  Enemy& enemy = Registry().EmitTutorialEnemy(-8);
  const int health = enemy.HP().HPValue();
  for (const auto& [level, side] : {std::pair{0, 1.0F}, {-3, -1.0F}, {0, 1.0F}}) {
    Registry().SetEmitActive(false);
    Advance(enemy, Mode::Disable);
    Wait(2);
    EXPECT_FALSE(enemy.Object().IsActiveSelf());

    DataManager::Main()->currentWaveLevel->SetValue(level);
    Registry().SetEmitActive(true);
    Step();
    EXPECT_NEAR(enemy.Position().x, 8 * side, 1.1F);
    EXPECT_EQ(enemy.HP().HPValue(), health);
    for (Enemy* other : Registry().AllEnemies()) {
      if (other != &enemy) other->ToDisable();
    }
  }
}

TEST_F(Enemies, ARestartInAnyModeYieldsExactlyOneLoadOfFood) {
  Begin();
  Advance(Registry().EmitTutorialEnemy(-8), Mode::FoodBox);
  const int load = Ladybird().FoodBoxCount();
  ASSERT_GT(load, 0);

  for (const Mode mode : {Mode::Battle, Mode::Butcher, Mode::FoodBox}) {
    SCOPED_TRACE(static_cast<int>(mode));
    ClearSave();
    Begin();
    Registry().EmitTutorialEnemy(-8).TakeDamage(7);
    Advance(Ladybird(), mode);
    const int health = Ladybird().HP().HPValue();

    Restart();
    Stand(kAside);
    Wait(1);
    ASSERT_EQ(Ladybird().BeginMode(), mode);
    EXPECT_EQ(Ladybird().HP().HPValue(), health);
    EXPECT_NEAR(Ladybird().Position().x, -8, 2.5F);

    int boxed = 0;
    Ladybird().OnToFoodBox.Add(&Ladybird(), [&] { ++boxed; });
    if (mode != Mode::FoodBox) Advance(Ladybird(), Mode::FoodBox);
    EXPECT_EQ(boxed, mode != Mode::FoodBox ? 1 : 0);
    EXPECT_EQ(Ladybird().FoodBoxCount(), load);
    StandIn(*Ladybird().GetWorkPoint());
    EXPECT_TRUE(WaitUntil([] { return PlayerAnt().HaveAnyItems(); }, 3));
  }
}

TEST_F(Enemies, ADamagedSaveLeavesNothingThatHoldsTheFighters) {
  struct Case {
    int mode;
    int hitPoints;
    int place;
    Mode expected;
  };
  const Case cases[] = {
      {3, 0, 2, Mode::Disable},
      {INT_MAX, 5, 2, Mode::Disable},
      {-1, 5, 2, Mode::Disable},
      {1, INT_MIN, INT_MIN, Mode::Butcher},
      {1, INT_MAX, INT_MAX, Mode::Battle},
  };
  for (const Case& saved : cases) {
    SCOPED_TRACE(saved.mode);
    prefs.SetInt("Enemies/Ladybird/Mode", saved.mode);
    prefs.SetInt("Enemies/Ladybird/HitPoints", saved.hitPoints);
    prefs.SetInt("Enemies/Ladybird/Place", saved.place);
    Begin();
    EXPECT_EQ(Ladybird().BeginMode(), saved.expected);
    EXPECT_EQ(Ladybird().Object().IsActiveSelf(), saved.expected != Mode::Disable);
    EXPECT_EQ(Registry().GetActiveEnemy() != nullptr, saved.expected != Mode::Disable);
    EXPECT_LE(Ladybird().HP().HPValue(), Ladybird().HP().DefaultValue());
    EXPECT_LT(std::abs(Ladybird().Position().x), 30);
  }
}

}  // namespace
}  // namespace game
