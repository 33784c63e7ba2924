#include "host/ui/sign_layout.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace host {
namespace {

using engine::Rect;
using engine::Vec2;

constexpr float kGap = 6;
constexpr float kReach = 40;
constexpr float kSpread = 40;
/// A 540 × 960 screen with a HUD of three pills along its top and a banner along its bottom,
constexpr Rect kInside{0, 75, 540, 885};
const std::vector<Rect> kHud = {{10, 896, 140, 54}, {184, 896, 172, 54}, {470, 890, 64, 64}};
/// and a gift's card across the middle, the ant that the player steers, the frame rate and the panel's tab of a debug
/// run, and a ladybird on the surface.
constexpr Rect kCard{38, 618, 464, 182};
constexpr Rect kPlayer{240, 400, 60, 70};
constexpr Rect kFrameRate{380, 780, 132, 30};
constexpr Rect kTab{0, 300, 48, 56};
constexpr Rect kLadybird{380, 160, 130, 96};
const std::vector<Rect> kOutside = {kCard, kPlayer, kFrameRate, kTab, kLadybird};
const char* const kOutsideNames[] = {"the card", "the player's ant", "the frame rate", "the debug tab", "the ladybird"};
const SignRoom kRoom{
    .inside = kInside, .hud = kHud, .outside = kOutside, .gap = kGap, .reach = kReach, .spread = kSpread};
constexpr float kBelowHud = 890 - kGap;

Rect Shown(const Sign& sign) {
  return {sign.rest.x + sign.shift.x, sign.rest.y + sign.shift.y, sign.rest.width, sign.rest.height};
}

/// By how much the two overlap along the axis where they overlap least; 0 or less when they do not.
float Overlap(const Rect& a, const Rect& b) {
  const Vec2 overlap = glm::min(a.Max(), b.Max()) - glm::max(a.Min(), b.Min());
  return std::min(overlap.x, overlap.y);
}

/// The rules that hold of every layout: a sign shown lies whole in the room, apart from the HUD, from what it keeps
/// clear of and from the others, and unless it is needed and has no room nearer, within the spread of its place.
void ExpectKeepsTheRules(const std::vector<Sign>& signs, bool mayStrayIfNeeded = false) {
  for (std::size_t i = 0; i < signs.size(); ++i) {
    if (signs[i].opacity <= 0) continue;
    const Rect shown = Shown(signs[i]);
    EXPECT_GE(shown.x, kInside.x + kGap - 0.01F) << "sign " << i;
    EXPECT_GE(shown.y, kInside.y + kGap - 0.01F) << "sign " << i;
    EXPECT_LE(shown.Max().x, kInside.Max().x - kGap + 0.01F) << "sign " << i;
    EXPECT_LE(shown.Max().y, kBelowHud + 0.01F) << "sign " << i << " beside or under the HUD";
    for (std::size_t k = 0; k < kOutside.size(); ++k) {
      EXPECT_LE(Overlap(shown, kOutside[k]), -kGap + 0.02F) << "sign " << i << " on " << kOutsideNames[k];
    }
    for (std::size_t j = 0; j < signs.size(); ++j) {
      if (j != i && signs[j].opacity > 0) {
        EXPECT_LE(Overlap(shown, Shown(signs[j])), -kGap + 0.02F) << i << " and " << j;
      }
    }
    if (!(mayStrayIfNeeded && signs[i].isNeeded)) {
      EXPECT_LE(Apart(shown, signs[i].rest), kSpread + 0.01F) << "sign " << i << " strays from its thing";
    }
  }
}

TEST(SignLayout, ASignIsMovedOnlyAsFarAsItMustBe) {
  const struct {
    const char* what;
    Rect rest;
    Vec2 shift;
  } cases[] = {
      {"in the open", {100, 500, 78, 36}, {0, 0}},
      {"cut at the left edge", {-20, 500, 78, 36}, {26, 0}},
      {"cut at the right edge", {500, 500, 78, 36}, {-44, 0}},
      {"under the banner", {200, 60, 78, 36}, {0, 21}},
      {"under the wave's pill", {240, 900, 78, 36}, {0, kBelowHud - 936}},
      {"against the gems' pill", {60, 860, 78, 36}, {0, kBelowHud - 896}},
      {"beside the HUD's pills", {380, 905, 60, 36}, {0, kBelowHud - 941}},
      {"on the player's ant", {235, 430, 78, 36}, {kPlayer.Max().x + kGap - 235, 0}},
      {"on the frame rate", {400, 775, 78, 36}, {0, kFrameRate.Max().y + kGap - 775}},
      {"on the debug tab", {12, 310, 84, 34}, {kTab.Max().x + kGap - 12, 0}},
      {"on a ladybird, with no room past it at the edge", {410, 220, 78, 36}, {kLadybird.x - kGap - 488, 0}},
  };
  for (const auto& [what, rest, shift] : cases) {
    for (const bool isNeeded : {false, true}) {
      std::vector<Sign> signs = {{.rest = rest, .isNeeded = isNeeded}};
      ArrangeSigns(signs, kRoom);
      EXPECT_NEAR(signs[0].shift.x, shift.x, 0.01F) << what;
      EXPECT_NEAR(signs[0].shift.y, shift.y, 0.01F) << what;
      EXPECT_EQ(signs[0].opacity, 1) << what;
    }
  }
}

TEST(SignLayout, ASignWithNoRoomByItsThingIsLeftOutUnlessItIsNeeded) {
  // In the middle of the card, the nearest room is farther from its place than a sign may stray.
  std::vector<Sign> signs = {{.rest = {231, 690, 78, 36}}, {.rest = {231, 700, 78, 36}, .isNeeded = true}};
  ArrangeSigns(signs, kRoom);
  EXPECT_EQ(signs[0].opacity, 0);
  EXPECT_EQ(signs[1].opacity, 1);
  EXPECT_NEAR(signs[1].shift.y, kCard.Max().y + kGap - 700, 0.01F) << "the nearest way out, over the card";
  ExpectKeepsTheRules(signs, true);
}

TEST(SignLayout, NeededSignsKeepTheirPlacesAndTheOthersGiveWay) {
  const struct {
    const char* what;
    std::vector<Sign> signs;
    std::vector<bool> shown;
  } cases[] = {
      {"a tag listed before the queen's gauge that it would cover",
       {{.rest = {140, 300, 48, 23}}, {.rest = {120, 295, 116, 30}, .isNeeded = true}},
       {true, true}},
      {"the store's count in a crowd of dials",
       {{.rest = {100, 300, 19, 19}},
        {.rest = {110, 305, 19, 19}},
        {.rest = {120, 300, 19, 19}},
        {.rest = {130, 310, 19, 19}},
        {.rest = {140, 300, 19, 19}},
        {.rest = {150, 305, 19, 19}},
        {.rest = {90, 300, 84, 30}, .isNeeded = true}},
       {}},
      {"the counts of three heaps at the door",
       {{.rest = {200, 300, 78, 36}, .isNeeded = true},
        {.rest = {230, 302, 78, 36}, .isNeeded = true},
        {.rest = {260, 298, 78, 36}, .isNeeded = true}},
       {true, true, true}},
  };
  for (const auto& [what, given, shown] : cases) {
    SCOPED_TRACE(what);
    std::vector<Sign> signs = given;
    ArrangeSigns(signs, kRoom);
    ExpectKeepsTheRules(signs);
    for (std::size_t i = 0; i < signs.size(); ++i) {
      if (signs[i].isNeeded) {
        EXPECT_EQ(signs[i].opacity, 1) << "needed sign " << i;
        if (i == 0 || !signs[i - 1].isNeeded) {
          EXPECT_EQ(signs[i].shift, Vec2(0)) << "the first needed keeps its place";
        }
      }
      if (i < shown.size()) {
        EXPECT_EQ(signs[i].opacity > 0, shown[i]) << "sign " << i;
      }
    }
  }
}

TEST(SignLayout, SignsInOneSpotMakeARowAndTheFirstKeepsItsPlace) {
  std::vector<Sign> signs(3, {.rest = {231, 500, 78, 36}});
  ArrangeSigns(signs, kRoom);
  ExpectKeepsTheRules(signs);
  EXPECT_EQ(signs[0].shift, Vec2(0));
  for (const Sign& sign : signs) {
    EXPECT_EQ(sign.shift.y, 0) << "side by side, not a column";
    EXPECT_EQ(sign.opacity, 1);
  }
  EXPECT_NE(signs[1].shift.x, signs[2].shift.x);
}

TEST(SignLayout, ASignFarOutOfViewIsHiddenAndOneComingIntoViewFadesIn) {
  std::vector<Sign> signs = {{.rest = {200, 1100, 78, 36}}, {.rest = {-70, 500, 78, 36}}, {.rest = {-40, 500, 78, 36}}};
  ArrangeSigns(signs, kRoom);
  EXPECT_EQ(signs[0].opacity, 0);
  EXPECT_GT(signs[1].opacity, 0);
  EXPECT_LT(signs[1].opacity, 1);
  EXPECT_EQ(signs[2].opacity, 1);
  ExpectKeepsTheRules(signs);
}

TEST(SignLayout, ASignKeepsItsLastPlaceWhileThatIsNearlyAsGood) {
  // Two signs in one spot: the second may go to either side, and stays on the side it took although the first moved.
  for (const float side : {-1.0F, 1.0F}) {
    std::vector<Sign> signs = {{.rest = {231, 500, 78, 36}}, {.rest = {233, 500, 78, 36}, .previous = {side * 90, 0}}};
    ArrangeSigns(signs, kRoom);
    EXPECT_EQ(signs[1].shift.x > 0, side > 0);
  }
}

TEST(SignLayout, ACrowdKeepsTheRulesWhereverItStands) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(-60, 560);
  std::uniform_real_distribution<float> y(40, 1000);
  std::uniform_real_distribution<float> width(40, 190);
  std::uniform_real_distribution<float> height(24, 50);
  for (int round = 0; round < 50; ++round) {
    std::vector<Sign> signs;
    // Half of them bunched, as the food of a wave lies by the door.
    for (int i = 0; i < 24; ++i) {
      const Vec2 at = i % 2 == 0 ? Vec2(x(random), y(random)) : Vec2(250, 700) + Vec2(x(random), y(random)) / 20.0F;
      signs.push_back({.rest = {at.x, at.y, width(random), height(random)}, .isNeeded = i % 3 == 0});
    }
    ArrangeSigns(signs, kRoom);
    ExpectKeepsTheRules(signs, true);
    for (const Sign& sign : signs) {
      const Vec2 middle = sign.rest.Center();
      const bool isInView = glm::clamp(middle, kInside.Min(), kInside.Max()) == middle;
      if (sign.isNeeded && isInView) {
        EXPECT_EQ(sign.opacity, 1) << "a needed sign whose thing is in view";
      }
    }
    if (testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace host
