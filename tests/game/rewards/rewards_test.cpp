/*
 * Plays the gem and speed gifts from their appearance to their payout, in a nest whose dig points
 * lie at known distances from the player ant. The fixture builds the nest, places the points and
 * gets the adverts ready. A test then emits a gift, walks the ant onto it, answers the dialog with
 * an advert or a ticket, and checks the gems, the speed rate or the tickets. Waiting times are
 * chosen to fall just before and just after the moment that matters.
 */
#include <cmath>
#include <string>

#include "engine/nav/nav_agent.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "game/ads/ads_manager.h"
#include "game/design/level_designer.h"
#include "game/foundation/data_manager.h"
#include "game/rewards/reward_dialog_money.h"
#include "game/rewards/reward_item.h"
#include "game/rewards/reward_item_emitter.h"
#include "game/rewards/reward_item_manager.h"
#include "game/unlocks/unlock_area.h"
#include "services/local/local_screen.h"
#include "support/colony_test.h"
#include "support/player_body.h"

namespace game::Main::Scripts::RewardItem {
namespace {

using services::LocalScreen;

const std::string kGemDialog = "Rewards/GemDialog";
const std::string kSpeedDialog = "Rewards/SpeedDialog";
const std::string kTicketPanel = "Rewards/TicketDialog/Panel";

class Gifts : public test::ColonyTest {
 protected:
  /// The player ant stands at (0, -4). The dig points lie 1.5, 3, 4 and 6 below it; one more, to its side, is still
  /// sealed.
  void SetUp() override {
    // A power of two has an exact float value, so adding up many frames brings in no rounding and
    // the waits around a deadline stay sharp.
    frameSeconds = 1.0F / 32;
    prefs.SetInt("UnlockStep", 4);
    content.Override("sheets/empty.tsv", "");
    std::string objects = R"(
- {template: game/hud}
- template: rewards/rewards
  children: [{name: GemGift, RewardItemEmitter: {interval: 90}}, {name: SpeedGift, RewardItemEmitter: {interval: 150}}]
- {name: Nest, UnlocksManager: {spreadSheet: empty}}
)";
    // Doubled braces come out of the formatting as single ones. Sealed gets mode 1 and the others
    // mode 3, which is what makes it unusable as a place for a gift.
    for (const char* name : {"Beside", "Near", "Next", "Far", "Sealed"}) {
      objects += fmt::format(
          "- {{name: {}, template: nest/area, position: [12, 0, -7], "
          "set: {{from: /Hall, plug: [8, -7], sand: 5, step: 0, mode: {}}}}}\n",
          name, name == std::string("Sealed") ? 1 : 3);
    }
    LoadNest(objects);
    Wait(1);  // Completed areas shrink on a load, and that moves their dig points.
    Find("Beside/Area/Zone").SetPosition({0, 0, -5.5F});
    Find("Sealed/Area/Zone").SetPosition({2.5F, 0, -4});
    Find("Near/Area/Zone").SetPosition(kNear);
    Find("Next/Area/Zone").SetPosition({0, 0, -8});
    Find("Far/Area/Zone").SetPosition(kFar);
    Get<engine::NavAgent>("Player/Ant").Warp({0, 0, -4});

    StartTask(engine::Owner::Nobody(), AdsManager::Instance().InitAdsAsync());
    // Adverts can be loaded only after initialisation has ended, and the tests that watch one
    // count on it being ready, hence the two waits around LoadAds.
    ASSERT_TRUE(WaitUntil([] { return AdsManager::Instance().IsInitialize(); }, 2));
    AdsManager::Instance().LoadAds();
    ASSERT_TRUE(WaitUntil([] { return AdsManager::Instance().IsAllAdsReady(); }, 2));
  }

  static RewardItem& Gem() { return Get<RewardItem>("Rewards/GemGift/Item"); }
  static RewardItem& Speed() { return Get<RewardItem>("Rewards/SpeedGift/Item"); }
  static void Emit(RewardItem& gift) { RewardItemManager::Main()->Emit(gift); }
  static int Gems() { return DataManager::Main()->gemCount->Value(); }
  static float SpeedRate() { return Player::Main()->SpeedRate(); }

  // Writes the price into the entry of the queue that the next upgrade reads, found through the
  // kind's own starting level. The change is made to the shared designer data, so it has to come
  // before the gift's prize is worked out.
  static void SetNextPrice(WorkerType type, int gems) {
    UpgradeInfo& line = LevelDesigner::Instance().GetUpgradeInfo(type);
    line.expQueue[line.BeginUpgradeLevel()] = gems;
  }

  // The gift must be emitted first, because its position is chosen at that moment.
  void WalkOnto(RewardItem& gift) {
    Emit(gift);
    SteerTo(gift.Position());
  }
  void TapOn(const std::string& path) { Tap(Get<engine::UiRect>(path).ScreenRect().Center()); }
  // Waits for the advert to appear, then until its reward is granted, and gives the game two more
  // frames to act on it. A failed ASSERT leaves just this helper: the calling test is marked as
  // failed but runs on.
  void WatchAdvert() {
    ASSERT_TRUE(WaitUntil([] { return LocalScreen::Frontmost() != nullptr; }, 1));
    ASSERT_TRUE(WaitUntil([] { return !LocalScreen::Frontmost()->IsRewardPending(); }, 10));
    Step(2);
  }

  const Vec3 kNear{0, 0, -7};
  const Vec3 kFar{0, 0, -10};
};

TEST_F(Gifts, AppearAtTheNearestOpenPointThatIsClearOfThePlayerAndOfEachOther) {
  // The gem gift's interval is 90 seconds, and the set-up has already used a little over one of
  // them. After 87 more it is still short of 90, and 2 more take it past.
  Wait(87);
  EXPECT_FALSE(Gem().IsActive() || IsShown("Rewards/GemGift/Item/Model"));
  Wait(2);
  EXPECT_TRUE(Gem().IsActive() && IsShown("Rewards/GemGift/Item/Model"));
  // Beside is nearer, but 1.5 is too close to the player, and Sealed at 2.5 is not open. Near, at
  // 3, is the first point left.
  EXPECT_EQ(Gem().Position(), kNear);

  // A gift that was taken still keeps the other away.
  Gem().Hide();
  Emit(Speed());
  // Next, 4 from the player, would be nearer, but it lies just 1 from the hidden gem gift at Near.
  // Far lies 3 from it.
  EXPECT_EQ(Speed().Position(), kFar);

  // This leaves no point: Near is now 0.5 from the player, Beside 1 and Next 1.5, while Far holds
  // the speed gift.
  Get<engine::NavAgent>("Player/Ant").Warp({0, 0, -6.5F});
  Emit(Gem());
  EXPECT_FALSE(Gem().IsActive());
}

// A gift is seen as far as 0.6 from its middle, where its glow fades: its offer opens once the player ant's body lies
// on the glow, and not while it stands clear of it, head first or side on.
TEST_F(Gifts, OfferThemselvesOnceThePlayersBodyLiesOnTheirGlow) {
  Emit(Gem());
  const Vec3 gift = Gem().Position();
  // Puts the ant's middle 0.6 plus a share of its body's reach from the gift, in the direction of
  // turn. A share of 1.2 leaves a gap of a fifth of the reach between body and glow, and 0.85
  // makes them overlap by 0.15 of it. Head first, the ant looks at the gift; otherwise it stands
  // side on, where the other reach applies.
  const auto standAt = [&](float turn, float bodies, bool isHeadFirst) {
    const Vec2 way = engine::Heading(turn);
    const float reach = isHeadFirst ? test::kBodyReachAhead : test::kBodyReachAside;
    Get<engine::NavAgent>("Player/Ant").Warp(gift + (0.6F + bodies * reach) * Vec3(way.x, 0, way.y));
    test::Face(PlayerAnt(), isHeadFirst ? -way : engine::Perpendicular(way));
  };
  // Angles in radians, roughly a quarter turn apart, so the ant is tried on four sides of the
  // gift.
  for (const float turn : {0.0F, 1.6F, 3.1F, 4.7F}) {
    for (const bool isHeadFirst : {true, false}) {
      standAt(turn, 1.2F, isHeadFirst);
      Wait(1);
      EXPECT_FALSE(IsShown(kGemDialog)) << "clear of the gift at " << turn << (isHeadFirst ? " head first" : "");
    }
  }
  standAt(3.1F, 0.85F, true);
  EXPECT_TRUE(WaitUntil([] { return IsShown(kGemDialog); }, 1));
}

TEST_F(Gifts, TheDialogClosesAtTheFirstMoveAfterTheFingerLiftedOrOnWalkingOff) {
  WalkOnto(Gem());
  Wait(1);
  EXPECT_TRUE(IsShown(kGemDialog));
  Press({270, 200});
  DragTo({270, 300});
  EXPECT_FALSE(IsShown(kGemDialog + "Switch"));

  Wait(1);
  // The finger has stayed down since the press, so this drag is no first move of a new touch. The
  // dialog opens as the ant comes back over the gift, holds for two frames, and closes when the
  // ant has walked on past it.
  DragTo({270, 100});
  EXPECT_TRUE(WaitUntil([] { return IsShown(kGemDialog); }, 2));
  Step(2);
  EXPECT_TRUE(IsShown(kGemDialog));
  EXPECT_TRUE(WaitUntil([] { return !IsShown(kGemDialog); }, 1));
}

TEST_F(Gifts, AWatchedAdvertPaysTheDearestUpgradeOnceAndOneClosedEarlyPaysNothing) {
  SetNextPrice(WorkerType::Work, 900);
  SetNextPrice(WorkerType::Battle, 1999);
  DataManager::Main()->unlockStep->SetValue(7);
  WalkOnto(Gem());
  // The prize is the dearest next upgrade, 1999 rather than 900. The label cuts thousands instead
  // of rounding them, so it reads 1K and not 2K, while the payout further down is the full 1999.
  EXPECT_EQ(Get<engine::Label>(kGemDialog + "/Card/Prize/Amount").Text(), "1K");

  TapOn(kGemDialog + "/Card/Watch");
  Wait(2);
  ASSERT_NE(LocalScreen::Frontmost(), nullptr);
  // Leaving the advert two seconds in forfeits the reward. The long wait afterwards would catch a
  // payment that comes late, and the dialog has to stay open for the second try.
  Tap(LocalScreen::Frontmost()->ClosePixel());
  Wait(8);
  EXPECT_EQ(Gems(), 0);
  ASSERT_TRUE(IsShown(kGemDialog));

  TapOn(kGemDialog + "/Card/Watch");
  WatchAdvert();
  EXPECT_EQ(Gems(), 1999);
  EXPECT_FALSE(IsShown(kGemDialog + "Switch"));
  const auto reported = Sent("RewardGemGet");
  ASSERT_EQ(reported.size(), 1U);
  EXPECT_NE(reported[0].find("value=4"), std::string::npos) << reported[0];

  // While its effects play, the gift can be neither placed nor taken again.
  Emit(Gem());
  // Asks for the reward a second time; the gem count at the end of the test must still be 1999.
  RewardDialogMoney::Main()->GetReward();
  EXPECT_FALSE(Gem().IsActive());
  EXPECT_TRUE(IsShown("Rewards/GemGift/Item/Model"));
  Wait(1.5F);
  EXPECT_FALSE(IsShown("Rewards/GemGift/Item/Model"));
  EXPECT_EQ(Gems(), 1999);
}

TEST_F(Gifts, ASpeedUpLastsItsTimeAndTheNextGiftWaitsForItsEnd) {
  WalkOnto(Speed());
  TapOn(kSpeedDialog + "/Card/Watch");
  WatchAdvert();
  // Keeps the gem gift from turning up during the long waits, where it could take up a dig point.
  Get<RewardItemEmitter>("Rewards/GemGift").SetEnabled(false);
  EXPECT_EQ(SpeedRate(), 1.5F);

  Wait(100.5F);
  EXPECT_TRUE(IsShown("Hud/SafeArea/SpeedUp"));
  // The speed-up runs for 180 seconds: after 100.5 there are 79.5 left, shown in whole seconds as
  // 1:19. A further 78.5 brings the time to 179, still fast, and 2 more to 181, when it is over.
  EXPECT_EQ(Get<engine::Label>("Hud/SafeArea/SpeedUp/Text").Text(), "1:19");
  Emit(Speed());
  EXPECT_FALSE(Speed().IsActive());
  Wait(78.5F);
  EXPECT_EQ(SpeedRate(), 1.5F);
  Wait(2);
  EXPECT_EQ(SpeedRate(), 1);
  EXPECT_FALSE(IsShown("Hud/SafeArea/SpeedUp"));

  // The 150 seconds to the next gift count from the end of the speed-up, about one second ago. 148
  // more make 149, and the last 2 make 151.
  Wait(148);
  EXPECT_FALSE(Speed().IsActive());
  Wait(2);
  EXPECT_TRUE(Speed().IsActive());
  EXPECT_FALSE(Gem().IsActive());
}

TEST_F(Gifts, ATicketStandsInForTheAdvert) {
  // The assignment yields the stored field itself, so this reference follows every later spending
  // of a ticket.
  int& tickets = DataManager::Main()->ticketValue.Value = 2;
  SetNextPrice(WorkerType::Sheff, 999);
  WalkOnto(Gem());
  EXPECT_EQ(Get<engine::Label>(kGemDialog + "/Card/Prize/Amount").Text(), "999");

  TapOn(kGemDialog + "/Card/Watch");
  // With tickets in hand, Watch opens the ticket panel instead of an advert. Closing that panel
  // spends nothing and pays nothing.
  TapOn(kTicketPanel + "/Close");
  EXPECT_FALSE(IsShown("Rewards/TicketDialogSwitch"));
  EXPECT_EQ(Gems(), 0);

  TapOn(kGemDialog + "/Card/Watch");
  TapOn(kTicketPanel + "/Use");
  Wait(2);
  EXPECT_EQ(Gems(), 999);
  EXPECT_EQ(tickets, 1);
  EXPECT_EQ(LocalScreen::Frontmost(), nullptr);

  WalkOnto(Speed());
  TapOn(kSpeedDialog + "/Card/Watch");
  // Choosing the advert although a ticket is left keeps the ticket: the count stays at 1.
  TapOn(kTicketPanel + "/Watch");
  WatchAdvert();
  EXPECT_EQ(SpeedRate(), 1.5F);
  EXPECT_EQ(tickets, 1);
}

}  // namespace
}  // namespace game::Main::Scripts::RewardItem
