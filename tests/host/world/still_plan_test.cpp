/*
 * Plays frames of made-up pieces to a StillPlan and checks which of them it keeps in a picture and
 * when that picture is drawn anew or reused. Each frame passes the pieces in painting order and
 * gets back one flag for each in isKept, along with what to do with the picture. The plan
 * remembers earlier frames, so the order and number of calls matter.
 */
#include "host/world/still_plan.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using Use = StillPlan::Use;
using Piece = StillPlan::Piece;

constexpr float kTop = 0;

// A piece is one unit wide and high, so two on the same row overlap when their x differ by less
// than 1. By default it ends at -4, well below kTop.
Piece At(std::uint64_t look, float x, float y = -5) { return {look, {x, y, 1, 1}}; }

class StillPlanTest : public testing::Test {
 protected:
  Use Frame(const std::vector<Piece>& pieces, bool isBackgroundSame = true) {
    return plan.Plan(isBackgroundSame, pieces, kTop, isKept);
  }

  /// Plays frames of the same pieces until the plan draws its picture.
  void Settle(const std::vector<Piece>& pieces) {
    // Bounded, so that a plan that does not settle fails the test instead of hanging it.
    for (int frame = 0; frame < 2 * StillPlan::kSettleFrames; ++frame) {
      if (Frame(pieces) == Use::Redraw) return;
    }
    FAIL() << "the picture was never drawn";
  }

  StillPlan plan;
  std::vector<bool> isKept;
};

TEST_F(StillPlanTest, WhatStandsStillIsKeptOnceTheBackgroundHasSettledAndThenReused) {
  const std::vector<Piece> pieces{At(1, 0), At(2, 3)};
  for (int frame = 1; frame < StillPlan::kSettleFrames; ++frame) EXPECT_EQ(Frame(pieces), Use::None) << frame;
  EXPECT_EQ(Frame(pieces), Use::Redraw);
  EXPECT_EQ(isKept, (std::vector<bool>{true, true}));
  // With nothing waiting to join, the picture is not drawn again even after kAddFrames have
  // passed.
  for (int frame = 0; frame < 3 * StillPlan::kAddFrames; ++frame) ASSERT_EQ(Frame(pieces), Use::Reuse);

  // An area opens, the view moves or the window is resized.
  EXPECT_EQ(Frame(pieces, false), Use::None);
  EXPECT_EQ(isKept, (std::vector<bool>{false, false}));
  Settle(pieces);
  EXPECT_EQ(isKept, (std::vector<bool>{true, true}));
}

TEST_F(StillPlanTest, AKeptPieceThatChangesGoesOrIsCoveredFromBelowIsDrawnLiveAtOnce) {
  const Piece still = At(2, 0);
  // In the third case the new piece spans 0.5 to 1.5 and is painted before the kept one at 0 to 1.
  // It has to be live, so the kept piece must be live too or it would end up beneath. In the last
  // case only the order changes, and both stay kept.
  const struct {
    const char* what;
    std::vector<Piece> next;
    std::vector<bool> isKept;
  } cases[] = {
      {"changes", {At(1, 3), At(9, 0)}, {true, false}},
      {"goes", {At(1, 3)}, {true}},
      {"is overlapped by a piece painted before it", {At(1, 3), At(8, 0.5F), still}, {true, false, false}},
      {"comes before another kept piece", {still, At(1, 3)}, {true, true}},
  };
  for (const auto& [what, next, expected] : cases) {
    // A new plan, so that no case inherits the picture of the one before.
    plan = StillPlan();
    Settle({At(1, 3), still});
    ASSERT_EQ(isKept, (std::vector<bool>{true, true})) << what;
    EXPECT_EQ(Frame(next), Use::Redraw) << what;
    EXPECT_EQ(isKept, expected) << what;
  }
}

TEST_F(StillPlanTest, WhatLiesOverWhatMovesOrReachesAboveTheKeptRowsStaysLive) {
  std::vector<Piece> pieces{At(1, 0.5F), At(100, 0), At(2, 0.5F), At(3, 5), At(4, 8, kTop - 0.5F)};
  for (int frame = 0; frame < 2 * StillPlan::kSettleFrames; ++frame) {
    pieces[1].look = 100 + frame;  // It moves in every frame.
    if (Frame(pieces) == Use::Redraw) break;
  }
  // Beneath what moves, over it, clear of it, and crossing the top.
  EXPECT_EQ(isKept, (std::vector<bool>{true, false, false, true, false}));
}

TEST_F(StillPlanTest, PiecesThatComeToRestJoinThePictureAtTheNextDrawingOrAfterAWhile) {
  Settle({At(1, 0)});
  const std::vector<Piece> more{At(1, 0), At(2, 3)};
  // The new piece is drawn live meanwhile. If kAddFrames were 60, the old picture would serve 59
  // frames and the 60th would draw it anew.
  int reused = 0;
  while (Frame(more) == Use::Reuse) ++reused;
  EXPECT_EQ(reused, StillPlan::kAddFrames - 1);
  EXPECT_EQ(isKept, (std::vector<bool>{true, true}));
}

}  // namespace
}  // namespace host
