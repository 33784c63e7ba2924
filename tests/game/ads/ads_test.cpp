/*
 * Plays the game's adverts from request to payout in simulated time, on a local screen that the
 * tests can tap. SetUp boots into a small Game scene with one offer button; a test then makes
 * loads or shows fail or lag through Services().mediation, or cuts the network through the shared
 * device, and lets time pass with Wait and Step. Results are read from the words the callbacks
 * noted, the countdown's text, the lines sent to the services and the saved counters. Heard()
 * empties the notes, so successive expectations cover successive stretches.
 */
#include <cmath>
#include <map>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/core/device.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "game/ads/ads_manager.h"
#include "game/ads/interstitial_timer.h"
#include "game/ads/token_object.h"
#include "game/foundation/input_manager.h"
#include "services/local/local_screen.h"
#include "support/game_test.h"

namespace game {
namespace {

using services::LocalScreen;
using Outcome = services::Conduct::Outcome;

class Adverts : public test::GameTest {
 protected:
  // The override has to come before Boot, which loads the scene.
  void SetUp() override {
    content.Override("scenes/Game.yaml", R"(
- {template: game/data}
- {template: cameras/main}
- {template: game/input}
- {template: game/sound}
- {template: ads/offline}
- {name: Offer, Canvas: {order: 30}, children: [{name: Button, UiRect: {}, Button: {}}, {name: Cover, active: false}]})");
    // 1/32 is exact in binary, so 32 frames add up to precisely one second. The test that counts
    // frames depends on it.
    frameSeconds = 1.0F / 32;
    Boot();
  }

  // Can be called again within a test to start over. The scene text gives the button no
  // TokenObject, so it is added here, once Game has loaded; RequestReward looks it up.
  void Boot() {
    Start("Boot");
    ASSERT_TRUE(WaitUntil([] { return Scenes().Name() == "Game"; }, 2));
    Find("Offer/Button").Add<TokenObject>();
  }

  // The reward type and the amount of 4 come back in the analytics line as
  // "RewardEvent:RewardGemGet value=4".
  void RequestReward() {
    Ads().ShowRewardedAd(3, Note("start"), Note("end"), Note("reward"), Note("failure"), &Button(),
                         &Find("Offer/Cover"), &Get<TokenObject>("Offer/Button"), RewardType::RewardGemGet, 4);
  }

  // Needs an advert on the screen. The two steps after the tap let the game react to the closing
  // before the caller looks.
  void CloseAdvert() {
    ASSERT_TRUE(IsAdvertUp());
    Tap(LocalScreen::Frontmost()->ClosePixel());
    Step(2);
  }

  static AdsManager& Ads() { return AdsManager::Instance(); }
  static engine::Button& Button() { return Get<engine::Button>("Offer/Button"); }
  // A request disables the button and shows the cover, so the offer is open again only when both
  // are undone.
  static bool IsOfferOpen() { return Button().IsInteractable() && !IsShown("Offer/Cover"); }
  static bool IsAdvertUp() { return LocalScreen::Frontmost() != nullptr; }
  // With no current listener nothing can be heard, which is how the game is muted.
  static bool IsSoundOn() { return engine::AudioListener::Current() != nullptr; }
  static bool IsCountdownShown() { return IsShown("InterstitialTimer/SafeArea/Corner/View"); }
  static std::string Countdown() { return Get<engine::Label>("InterstitialTimer/SafeArea/Corner/View/Seconds").Text(); }

  // The word is captured by value because the callback runs long after this call has returned.
  Action Note(const std::string& word) {
    return [this, word] { heard += word + " "; };
  }
  std::string Heard() { return std::exchange(heard, ""); }

  std::string heard;
};

TEST_F(Adverts, TheCountdownLeadsToAnInterstitialWithTheSoundOffAndBackOn) {
  // The countdown starts at 120 and becomes visible near its last five seconds. After 115.5
  // seconds 4.5 are left, which is shown as 5.
  Wait(114.5F);
  EXPECT_FALSE(IsCountdownShown());
  Wait(1);
  EXPECT_TRUE(IsCountdownShown());
  EXPECT_EQ(Countdown(), "5");
  Wait(4.25F);
  EXPECT_FALSE(IsAdvertUp());
  Wait(1);
  EXPECT_FALSE(IsSoundOn());
  EXPECT_FALSE(IsCountdownShown());

  // Longer than a whole countdown, and yet no second advert may be asked for while the first is
  // open.
  Wait(130);
  EXPECT_EQ(Sent("show format=Interstitial").size(), 1U) << "one was still up";
  CloseAdvert();
  EXPECT_EQ(Countdown(), "120");
  // The sound does not return with the closing but up to half a second later.
  EXPECT_FALSE(IsSoundOn());
  Wait(0.5F);
  EXPECT_TRUE(IsSoundOn());
  EXPECT_TRUE(Ads().IsAllAdsReady());
  EXPECT_EQ(Sent("analytics ad action=Show type=Interstitial").size(), 1U);
  EXPECT_EQ(prefs.GetInt("InterstitialEventKey"), 1);
}

TEST_F(Adverts, TheCountdownShowsItsLastSecondToTheEndAndAsksOnTheFrameItRunsOut) {
  Wait(10);
  Ads::InterstitialTimer::Main()->ResetTimer();
  const std::string span = Countdown();
  const int framesPerSecond = static_cast<int>(std::lround(1 / frameSeconds));
  const auto asked = [this] { return Sent("show format=Interstitial").size(); };

  // For a span of 120 at 32 frames a second this is 119 * 32 - 1 = 3807 frames, one short of the
  // last second. The text rounds up, so it still says 2 here and turns to 1 on the next frame.
  Step((std::stoi(span) - 1) * framesPerSecond - 1);
  EXPECT_EQ(Countdown(), "2");
  Step();
  EXPECT_EQ(Countdown(), "1");
  // 31 more frames leave one to go: the text stays at 1 and nothing has been asked for. The frame
  // after that both asks for the advert and restarts the countdown.
  Step(framesPerSecond - 1);
  EXPECT_EQ(Countdown(), "1");
  EXPECT_TRUE(IsCountdownShown());
  EXPECT_EQ(asked(), 0U);
  EXPECT_FALSE(IsAdvertUp());
  Step();
  EXPECT_EQ(Countdown(), span);
  EXPECT_EQ(asked(), 1U);
}

TEST_F(Adverts, OverAPausedGameOnlyTheUnscaledCountdownRunsAndThePauseOutlastsTheAdvert) {
  Time().SetScale(0);
  // At scale 0 the ordinary countdown does not move.
  Wait(5);
  EXPECT_EQ(Countdown(), "120");
  game::Ads::InterstitialTimer::Main()->SetScaleMode(game::Ads::InterstitialTimer::TimeScaleMode::Unscaled);
  // Three of the 120 seconds are left, inside the visible stretch; the next four bring up the
  // advert.
  Wait(117);
  EXPECT_TRUE(IsCountdownShown());
  Wait(4);
  CloseAdvert();
  Wait(1);
  EXPECT_FALSE(IsAdvertUp());
  EXPECT_TRUE(IsSoundOn());
  EXPECT_EQ(Time().Scale(), 0);
}

TEST_F(Adverts, AnInterstitialInMidDragLetsGoOfTheJoystick) {
  InputManager::Main()->OnTouchExit.Add(InputManager::Main(), [this](const auto&) { heard += "exit "; });
  // Lets the interval that interstitials keep go by, so the request below is passed on.
  Wait(15);
  Press({100, 300});
  DragTo({160, 300});
  Ads().ShowInterstitialAd(0);
  Step(2);
  EXPECT_EQ(Heard(), "exit ");
  // The finger is still down, but moving it must not bring the joystick back. Only a fresh press
  // after the closing does.
  DragTo({160, 400});
  EXPECT_FALSE(IsShown("Input/Ring"));
  Release();

  CloseAdvert();
  Press({100, 300});
  EXPECT_TRUE(IsShown("Input/Ring"));
}

TEST_F(Adverts, InterstitialsKeepTheirIntervalAndAFailedOneFreesTheWay) {
  // A request counts as passed on when a new show line has been sent within three frames, whatever
  // becomes of the show itself.
  const auto isPassedOn = [this] {
    const std::size_t before = Sent("show format=Interstitial").size();
    Ads().ShowInterstitialAd(5);
    Step(3);
    return Sent("show format=Interstitial").size() > before;
  };
  Wait(15);
  Services().mediation.showing.outcome = Outcome::Fail;
  EXPECT_TRUE(isPassedOn());
  EXPECT_EQ(log.Count("ShowFailhouse-interstitial\n[Message]"), 1);
  // A failed show does not start the interval, so the next request goes through right away.
  Services().mediation.showing = {};
  EXPECT_TRUE(isPassedOn());
  CloseAdvert();
  // The interval is 15 seconds: 14.5 are too few. The refused request does not restart it either,
  // since half a second later the next one is passed on.
  Wait(14.5F);
  EXPECT_FALSE(isPassedOn());
  Wait(0.5F);
  EXPECT_TRUE(isPassedOn());
}

TEST_F(Adverts, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
  Ads().OnAnyFailedLoad.Add(engine::Owner::Nobody(), Note("failed"));
  // Waits for one more load line and returns the real time it took. The limit of 70 seconds lies
  // above the longest delay of 64.
  const auto secondsToNextLoad = [this] {
    const double from = Time().Now(Clock::Real);
    const std::size_t before = Sent("load format=Interstitial").size();
    EXPECT_TRUE(WaitUntil([&] { return Sent("load format=Interstitial").size() > before; }, 70));
    return Time().Now(Clock::Real) - from;
  };
  // The game's clock stands still, so the retries must run on the real one.
  Time().SetScale(0);
  Services().mediation.loading.outcome = Outcome::Fail;
  Ads().LoadAd("house-interstitial");
  // Asking twice must not start a second chain of retries, which would upset the delays checked
  // below.
  Ads().LoadAd("house-interstitial");
  for (const int delay : {2, 4, 8, 16, 32, 64}) EXPECT_NEAR(secondsToNextLoad(), delay, 0.1);
  EXPECT_EQ(log.Count("ロード失敗:NoFill"), 6);

  // The load already sent still fails, and the delay stays at 64 instead of growing to 128. The
  // load that follows succeeds.
  Services().mediation.loading = {};
  EXPECT_NEAR(secondsToNextLoad(), 64, 0.1);
  Step();
  heard.clear();
  // After a success the delays start over at 2 seconds.
  Services().mediation.loading.outcome = Outcome::Fail;
  Ads().LoadAd("house-interstitial");
  EXPECT_NEAR(secondsToNextLoad(), 2, 0.1);
  EXPECT_EQ(Heard(), "failed ");
}

TEST_F(Adverts, OfflineEachUnitHasOneRetryWithItsGrowingDelayHoweverOftenItIsAskedFor) {
  std::map<std::string, std::vector<double>> failures;
  for (const auto format : {services::AdFormat::Interstitial, services::AdFormat::Rewarded}) {
    // Notes the real time of each failure by unit, so that the gaps can be compared afterwards.
    Services().mediation.Events(format).OnLoadFailed.Add(engine::Owner::Nobody(), [&](const std::string& id, auto&&) {
      failures[id].push_back(Time().Now(Clock::Real));
    });
  }
  Wait(15);
  // Both units were loaded while online. Showing each once uses it up, and the reloads that follow
  // can only fail.
  Shared<engine::Device>().isNetworkReachable = false;
  Ads().ShowInterstitialAd(0);
  Step(2);
  CloseAdvert();
  RequestReward();
  Wait(5.25F);
  CloseAdvert();

  // Interstitials that cannot show ask for a reload, and so do requests and their waits for a unit.
  auto& waiter = Scenes().Create("Waiter").Add<TokenObject>();
  for (int second = 0; second < 12 * 60; ++second) {
    if (second % 20 == 0) Ads().ShowInterstitialAd(0);
    if (second % 7 == 0) RequestReward();
    if (second % 9 == 0) {
      waiter.ResetToken();
      StartTask(waiter.CancelToken(), Ads().LoadRewardAsync("house-rewarded"));
    }
    Wait(1);
  }
  EXPECT_GT(Sent("display_failed format=Interstitial").size(), 0U);
  EXPECT_GT(log.Count("ロード失敗:NoNetwork"), 0);
  for (const char* id : {"house-interstitial", "house-rewarded"}) {
    const std::vector<double>& times = failures[id];
    // The first five delays take 2 + 4 + 8 + 16 + 32 = 62 of the 720 seconds, and the rest has
    // room for ten of 64, so 12 failures are a modest minimum.
    ASSERT_GE(times.size(), 12U) << id;
    for (std::size_t i = 1; i < times.size(); ++i) {
      // Failure i comes 2 to the power of i seconds after the one before, with the power held at
      // 6: 2, 4, 8 and so on up to 64. A second retry running beside the first would shorten a gap
      // and show up here.
      const double delay = 1 << std::min<std::size_t>(i, 6);
      EXPECT_NEAR(times[i] - times[i - 1], delay, 0.1) << id << " after failure " << i;
    }
  }
}

TEST_F(Adverts, AReloadThatFailsAfterARewardedAdvertGivesTheButtonBack) {
  RequestReward();
  Wait(5.25F);
  EXPECT_EQ(Heard(), "start end reward ");
  // Cut just before the closing, so that the reload which follows it fails.
  Shared<engine::Device>().isNetworkReachable = false;
  CloseAdvert();
  // This start and end belong to the reload: the button is taken for it and given back when it
  // fails.
  EXPECT_EQ(Heard(), "start end ");
  EXPECT_TRUE(IsOfferOpen());
  Wait(2);
  EXPECT_EQ(Heard(), "start end ") << "the retry";
  EXPECT_TRUE(IsOfferOpen());

  Shared<engine::Device>().isNetworkReachable = true;
  // The next retry is due 4 seconds after the last one and now finds the network.
  Wait(4);
  EXPECT_EQ(Heard(), "start end ");
  EXPECT_TRUE(IsOfferOpen() && Ads().IsAdReady("house-rewarded"));
}

TEST_F(Adverts, AWatchedAdvertPaysAndOneClosedEarlyDoesNot) {
  Wait(30);
  RequestReward();
  EXPECT_FALSE(IsOfferOpen());
  Wait(2);
  CloseAdvert();
  EXPECT_EQ(Heard(), "start end start failure end ");
  EXPECT_TRUE(IsOfferOpen());
  // An advert closed early leaves the countdown running: 120 - 30 - 2 = 88. One watched to its
  // reward sets it back to 120.
  EXPECT_EQ(Countdown(), "88");

  RequestReward();
  // The reward comes while the advert is still open, before it is closed.
  Wait(5.25F);
  EXPECT_EQ(Heard(), "start end reward ");
  EXPECT_EQ(Countdown(), "120");
  EXPECT_FALSE(IsSoundOn());
  CloseAdvert();
  Wait(6);
  EXPECT_EQ(Heard(), "start end ");
  EXPECT_TRUE(IsOfferOpen() && IsSoundOn());
  EXPECT_EQ(Sent("name=RewardEvent:RewardGemGet value=4").size(), 1U);
  EXPECT_EQ(prefs.GetInt("RewardEventKey"), 1);
}

TEST_F(Adverts, ARequestThatCannotBeShownFailsAndGivesTheButtonBack) {
  // The failed show uses up the unit, and the reload takes a second. So the notes hold the
  // request's start, its failure and the start of the reload.
  Services().mediation.showing.outcome = Outcome::Fail;
  Services().mediation.loading.delay = 1;
  RequestReward();
  Step();
  EXPECT_EQ(Heard(), "start failure start ");

  RequestReward();
  EXPECT_EQ(Heard(), "start failure end ") << "the unit is still loading";
  EXPECT_TRUE(IsOfferOpen());
}

TEST_F(Adverts, AButtonThatWaitsForALoadIsGivenBackWhenAnotherAsks) {
  Services().mediation.loading.delay = 1;
  RequestReward();
  Step();
  CloseAdvert();
  ASSERT_FALSE(IsOfferOpen());

  auto& other = Scenes().Create("Other").Add<TokenObject>();
  // The first button is held until its reload ends. A request from another object, here without a
  // button or callbacks, must not leave it locked.
  Ads().ShowRewardedAd(0, {}, {}, {}, {}, nullptr, nullptr, &other, RewardType::RewardTimeScale, 0);
  Wait(2);
  EXPECT_TRUE(IsOfferOpen());
}

TEST_F(Adverts, NothingTouchesAButtonThatHasGoneButItsRewardIsStillCounted) {
  // The delay leaves time to destroy the button, the sound and the timer between the request and
  // the show.
  Services().mediation.showing.delay = 0.5F;
  RequestReward();
  Find("Offer").Destroy();
  Find("Sound").Destroy();
  Find("InterstitialTimer").Destroy();
  Ads().OnAnyGetReward.Add(engine::Owner::Nobody(), Note("any"));
  Wait(8);
  // Neither the request's remaining callbacks nor OnAnyGetReward are heard, but the analytics line
  // and the saved count still come.
  EXPECT_EQ(Heard(), "start ");
  EXPECT_FALSE(IsAdvertUp());
  EXPECT_EQ(Sent("type=RewardedVideo").size(), 1U);
  EXPECT_EQ(prefs.GetInt("RewardEventKey"), 1);
}

TEST_F(Adverts, WaitingForAUnitShowsItUnlessTheButtonIsHiddenFirst) {
  for (const bool isHidden : {true, false}) {
    Boot();
    Services().mediation.loading.delay = 1;
    RequestReward();
    Step();
    CloseAdvert();

    auto& token = Get<TokenObject>("Offer/Button");
    // The wait runs under the button's own token. Hiding the offer cancels it, so the unit that
    // arrives a second later is not shown.
    token.ResetToken();
    StartTask(token.CancelToken(), Ads().LoadRewardAsync("house-rewarded"));
    Find("Offer").SetActive(!isHidden);
    Wait(2);
    EXPECT_EQ(IsAdvertUp(), !isHidden);
  }
}

TEST_F(Adverts, SwitchedOffTheyShowNothingAndPayAtOnce) {
  AdsManager::SetIsDontAds(true);
  Wait(30);
  RequestReward();
  EXPECT_EQ(Heard(), "reward ");
  EXPECT_EQ(Sent("name=RewardEvent").size(), 1U);
  EXPECT_EQ(Countdown(), "90");
  // Takes the countdown past its end, where an advert would otherwise come up.
  Wait(100);
  EXPECT_FALSE(IsAdvertUp());
}

TEST_F(Adverts, AnIdInBothListsIsAnInterstitialAndAnEmptyBannerIdMakesNoBanner) {
  content.Override("assets/AdsManager.yaml", "{sdkKey: k, interstitialAdUnitIDs: [a], rewardedAdUnitIDs: [b, a]}");
  Boot();
  // Unit a stands in both lists but is registered once and loaded only as an interstitial.
  EXPECT_EQ(Sent("units=a,b ").size(), 1U);
  EXPECT_EQ(Sent("mediation load"), (std::vector<std::string>{"mediation load format=Interstitial unit=a",
                                                              "mediation load format=Rewarded unit=b"}));
  EXPECT_EQ(Scenes().Find("Banner"), nullptr);
}

TEST_F(Adverts, AnEmptyListOfUnitsStopsTheLoad) {
  // Ends the running game first, so that the content is checked by itself.
  run.reset();
  content.Override("assets/AdsManager.yaml", "{sdkKey: k, interstitialAdUnitIDs: [a], rewardedAdUnitIDs: []}");
  try {
    engine::CheckContent(content);
    FAIL() << "the content was accepted";
  } catch (const engine::ContentError& error) {
    EXPECT_NE(std::string(error.what()).find("rewardedAdUnitIDs"), std::string::npos) << error.what();
  }
}

TEST_F(Adverts, TwoSecondsOfflineBlockPlayUntilTheDialogIsClosedOnline) {
  // Blocked means both at once: the dialog is up and the joystick takes no input.
  const auto isBlocked = [] { return IsShown("Offline/Dialog") && !InputManager::Main()->IsActive(); };
  const Vec2 close = Get<engine::UiRect>("Offline/Dialog/Panel/Close").ScreenRect().Center();
  bool& isOnline = Shared<engine::Device>().isNetworkReachable;
  isOnline = false;
  // The single frame online starts the count afresh. Without that, the 1.5 seconds before it and
  // the 2 after would open the dialog too early.
  Wait(1.5F);
  isOnline = true;
  Step();
  isOnline = false;
  Wait(2);
  EXPECT_FALSE(IsShown("Offline/Dialog"));
  // Exactly two seconds are not yet enough; the frame after them opens the dialog.
  Step();
  EXPECT_TRUE(isBlocked());
  // Closing while offline does not help, and neither does coming online by itself. Play goes on
  // only after a tap on the close button while online.
  Tap(close);
  EXPECT_TRUE(isBlocked());

  isOnline = true;
  Wait(1);
  EXPECT_TRUE(isBlocked());
  Tap(close);
  EXPECT_FALSE(IsShown("Offline/DialogSwitch"));
  EXPECT_TRUE(InputManager::Main()->IsActive());
}

}  // namespace
}  // namespace game
