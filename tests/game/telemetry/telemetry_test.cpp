/*
 * Checks the exact messages that analytics and attribution send for game events. Tests call the
 * static event functions and compare the lines the local services received, in order. Two starting
 * points matter: level events logged before analytics starts are held until then, and attribution
 * counts adverts from the beginning but reports a milestone only once it runs.
 */
#include <climits>

#include "engine/core/device.h"
#include "game/telemetry/adjust_sdk_provider.h"
#include "game/telemetry/analytics.h"
#include "game/telemetry/analytics_manager.h"
#include "game/telemetry/game_analytics.h"
#include "support/game_test.h"

namespace game {
namespace {

using Lines = std::vector<std::string>;
using Pombrel::Analytics::Analytics;
using Pombrel::Analytics::GameAnalytics;

class Telemetry : public test::GameTest {
 protected:
  void SetUp() override { Load("[{name: Empty}]"); }

  // Starts the task without an owner and runs one frame, in which it can send its messages.
  void StartAttribution() {
    engine::StartTask(engine::Owner::Nobody(), AdjustSDKProvider::Init());
    Step();
  }
};

TEST_F(Telemetry, ProgressRewardsAndAdvertsAreSentUnderTheirNames) {
  AnalyticsManager::ProgressionEvent(services::ProgressionStatus::Complete, AnalyticsManager::SendType::QueenLevel, 4);
  AnalyticsManager::RewardEvent(RewardType::RewardTimeScale, 7);
  AnalyticsManager::DesignEvent("Opened");
  // An advert field left empty is sent as unknown: the network and the placement take turns here.
  Analytics::AdInterDisplay({.networkName = "house"});
  Analytics::AdRewardDisplay({.placement = "gift"});
  EXPECT_EQ(Sent(""),
            (Lines{"analytics progression status=Complete progression1=QueenLevel progression2=4 progression3=",
                   "analytics design name=RewardEvent:RewardTimeScale value=7", "analytics design name=Opened",
                   "analytics ad action=Show type=Interstitial network=house placement=unknown",
                   "analytics ad action=Show type=RewardedVideo network=unknown placement=gift"}));
}

TEST_F(Telemetry, LevelEventsWaitForTheStartAndKeepTheirScore) {
  // Of the two plain events, only the level one is passed on after the start; shop_opened never
  // shows up. In the events with a skip flag, false gives score=1 and true gives score=0, and a
  // plain level event has no score.
  Analytics::LogEvent("level_failed", {{"level", 7}});
  Analytics::LogEvent("shop_opened", {{"level", 7}});
  Analytics::LogEventWithSkipFlag("level_complete", {{"level", "boss"}}, false);
  EXPECT_EQ(Sent(""), Lines{});

  GameAnalytics::Initialize();
  // The second call must not send another start or repeat the events that were held.
  GameAnalytics::Initialize();
  Analytics::LogEventWithSkipFlag("level_started", {}, true);
  EXPECT_EQ(Sent(""), (Lines{"analytics start", "analytics progression status=Fail progression1=7",
                             "analytics progression status=Complete progression1=boss score=1",
                             "analytics progression status=Start progression1= score=0"}));
}

TEST_F(Telemetry, OnIosAnalyticsStartsWithTheAnswerAboutTrackingEvenADenial) {
  engine::Shared<engine::Device>().platform = engine::Device::Platform::IOS;
  // The refusal arrives after one second. Analytics is still waiting at 0.9 and runs at 1.1, so it
  // depends on getting an answer and not on what the answer is.
  Services().analytics.authorizing = {.outcome = services::Conduct::Outcome::Fail, .delay = 1};
  GameAnalytics::Initialize();
  Wait(0.9F);
  EXPECT_FALSE(GameAnalytics::Initialized());
  Wait(0.2F);
  EXPECT_TRUE(GameAnalytics::Initialized());
}

TEST_F(Telemetry, PartnersLearnTheRegionBeforeAttributionStartsOnce) {
  const std::string sharing = "attribution sharing partner=google_dma option=";
  const std::string start = "attribution start environment=Production log_level=Warning background=true";
  const Lines outside{sharing + "eea value=0", start};
  const Lines inside{sharing + "eea value=1", sharing + "ad_personalization value=0", sharing + "ad_user_data value=0",
                     start};
  prefs.SetInt("LocalMediation.HasUserConsent", 1);
  for (const bool isInside : {false, true}) {
    Restart();
    // The region has to be set before mediation initialises, and mediation has to be up before
    // attribution starts, since the region is read from it.
    Services().mediation.isConsentRegion = isInside;
    Services().mediation.Initialize({});
    Step();
    StartAttribution();
    StartAttribution();
    EXPECT_EQ(Sent("attribution"), isInside ? inside : outside);
  }
}

TEST_F(Telemetry, OnlyTheTenthAdvertOfAnInstallationIsAMilestone) {
  prefs.SetInt("RewardEventKey", 9);
  // The count goes from 9 to 10 while attribution is not running, so this milestone is not sent.
  // The check after the loop shows that it is not made up for later either.
  AdjustSDKProvider::RewardEvent({});
  EXPECT_EQ(prefs.GetInt("RewardEventKey"), 10);
  EXPECT_EQ(Sent("attribution milestone"), Lines{}) << "attribution had not started";

  StartAttribution();
  // None of these counts leads to the tenth advert. 19 becomes 20 and -11 becomes -10, which rules
  // out a test for multiples of ten, and -1 becomes 0. INT_MAX stays as it is, because adding one
  // would overflow.
  for (const int before : {0, 8, 10, 19, -1, -11, INT_MIN, INT_MAX}) {
    prefs.SetInt("InterstitialEventKey", before);
    AdjustSDKProvider::InterstitialEvent({});
    EXPECT_EQ(prefs.GetInt("InterstitialEventKey"), before == INT_MAX ? before : before + 1);
  }
  EXPECT_EQ(Sent("attribution milestone"), Lines{});

  prefs.SetInt("InterstitialEventKey", 9);
  prefs.SetInt("RewardEventKey", 9);
  AdjustSDKProvider::InterstitialEvent({});
  AdjustSDKProvider::RewardEvent({});
  EXPECT_EQ(Sent("attribution milestone"),
            (Lines{"attribution milestone token=plumRovekDan", "attribution milestone token=brimSolvetKip"}));
}

}  // namespace
}  // namespace game
