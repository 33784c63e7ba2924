/*
 * Runs the game's start from the Boot scene through Init to Game against local services whose
 * answers a test can fail, delay or hold back. A test sets the hook first and then starts a run,
 * and afterwards looks at the scene reached, the status label and the messages sent. Consent tests
 * add a screen that has to be answered before mediation comes up. The last tests look at the event
 * file and the device id, which live in a folder of their own.
 */
#include <fstream>
#include <sstream>

#include "engine/core/device.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "game/ads/ads_manager.h"
#include "game/app/app.h"
#include "game/app/device_id.h"
#include "game/scenes/gdpr.h"
#include "services/local/consent_screen.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using Lines = std::vector<std::string>;
using Outcome = services::Conduct::Outcome;

class StartingUp : public test::GameTest {
 protected:
  // Replaces the Game scene by one that holds little more than the data, so what the tests see
  // comes from the start itself.
  StartingUp() { content.Override("scenes/Game.yaml", "[{template: game/data}]"); }

  // The base goes first, so the hook finds the services of the coming run ready to be changed. The
  // check is needed because calling an empty std::function throws.
  void PrepareRun() override {
    GameTest::PrepareRun();
    if (prepare) prepare(Services());
  }

  bool Reaches(const std::string& scene, float seconds) {
    return WaitUntil([&] { return Scenes().Name() == scene; }, seconds);
  }
  static std::string Status() { return Get<engine::Label>("Title/Status").Text(); }

  std::function<void(services::LocalServices&)> prepare;
};

TEST_F(StartingUp, TheServicesStartInOrderAndTheGameFollowsAfterASecond) {
  Start("Boot");
  ASSERT_TRUE(Reaches("Init", 0.1F));
  EXPECT_EQ(Status(), "Adjust");
  EXPECT_EQ(prefs.GetInt("FirstFlag"), 1);
  // Init holds for one second before Game follows: at 0.95 the status already reads Scene, and the
  // change comes within the next tenth.
  Wait(0.95F);
  EXPECT_EQ(Status(), "Scene");
  ASSERT_TRUE(Reaches("Game", 0.1F));

  // The list is compared whole and in order. Attribution is told the region before it starts, and
  // each bid is attached to its unit before that unit is first loaded.
  EXPECT_EQ(
      Sent(""),
      (Lines{
          "mediation initialize units=house-interstitial,house-rewarded,house-banner verbose=false",
          "attribution sharing partner=google_dma option=eea value=0",
          "attribution start environment=Production log_level=Warning background=true",
          "analytics start",
          "bidding initialize",
          "bidding mediation name=house",
          "bidding request kind=Banner size=320x50 slot=banner-slot",
          "bidding request kind=Video size=320x480 slot=interstitial-slot",
          "bidding request kind=Video size=320x480 slot=rewarded-slot",
          "mediation local_extra format=Banner unit=house-banner name=amazon_ad_response value=house bid",
          "mediation local_extra format=Interstitial unit=house-interstitial name=amazon_ad_response value=house bid",
          "mediation local_extra format=Rewarded unit=house-rewarded name=amazon_ad_response value=house bid",
          "mediation load format=Interstitial unit=house-interstitial",
          "mediation load format=Rewarded unit=house-rewarded",
          "mediation create_banner unit=house-banner position=BottomCenter",
          "mediation load format=Banner unit=house-banner",
          "mediation extra format=Banner unit=house-banner name=adaptive_banner value=true",
          "mediation banner_background unit=house-banner color=1,1,1,1",
          "mediation banner_refresh unit=house-banner enabled=true",
          "mediation show format=Banner unit=house-banner",
      }));
  EXPECT_TRUE(AdsManager::Instance().IsAllAdsReady());
  // These objects come from the scenes before Game and must outlive the change of scene.
  for (const char* kept : {"Adjust", "GameAnalyticsObj", "InterstitialTimer", "Banner"}) EXPECT_TRUE(IsShown(kept));
}

TEST_F(StartingUp, ItWaitsForEverForAServiceThatDoesNotComeUp) {
  // A failure and a silence have the same effect here: Init is not reached. Twenty seconds stand
  // in for ever, against the tenth of a second a normal start needs.
  for (const Outcome outcome : {Outcome::Fail, Outcome::StaySilent}) {
    prepare = [outcome](auto& local) { local.mediation.initializing.outcome = outcome; };
    Start("Boot");
    EXPECT_FALSE(Reaches("Init", 20));
  }
  // Bidding is asked after Init is reached, so a silent bidder stops the start one scene later,
  // with its own name in the status.
  prepare = [](auto& local) { local.bidding.answering.outcome = Outcome::StaySilent; };
  Start("Boot");
  EXPECT_FALSE(Reaches("Game", 20));
  EXPECT_EQ(Status(), "APS");
}

TEST_F(StartingUp, FailedBidsAreAttachedAndATabletAsksForAWideBanner) {
  prepare = [](auto& local) {
    local.bidding.answering.outcome = Outcome::Fail;
    local.mediation.isTablet = true;
  };
  Start("Boot");
  // A failed bid is an answer too, unlike a silent one, so the start takes its usual time. One
  // error is attached for each of the three formats.
  ASSERT_TRUE(Reaches("Game", 1.2F));
  EXPECT_EQ(Sent("name=amazon_ad_error").size(), 3U);
  EXPECT_EQ(Sent("kind=Banner size=728x90").size(), 1U);
  EXPECT_EQ(log.Count("[APS] Rewarded: onFailedWithError"), 1);
}

TEST_F(StartingUp, TheConsentRegionIsKnownOnlyOnceMediationIsUp) {
  // With an answer already stored, the region does not bring up the consent screen, and the one
  // second of delay is all that holds Init back.
  prefs.SetInt("LocalMediation.HasUserConsent", 1);
  prepare = [](auto& local) {
    local.mediation.isConsentRegion = true;
    local.mediation.initializing.delay = 1;
  };
  Start("Boot");
  EXPECT_FALSE(GDPR::IsGDPRTarget());
  ASSERT_TRUE(Reaches("Init", 1.2F));
  EXPECT_TRUE(GDPR::IsGDPRTarget());
  EXPECT_EQ(Sent("option=eea value=1").size(), 1U);
}

// Puts every run inside the consent region unless a test clears the hook. The Game scene gets the
// settings as well, because their privacy button opens the consent screen again.
class AskingForConsent : public StartingUp {
 protected:
  AskingForConsent() {
    content.Override("scenes/Game.yaml",
                     "[{template: game/data}, {template: game/hud}, {template: settings/settings}]");
    prepare = [](auto& local) { local.mediation.isConsentRegion = true; };
  }

  // Gives null when no screen is in front and also when the front one is of another kind, such as
  // an advert, so a test can check for null in both cases.
  static const services::ConsentScreen* Screen() {
    return dynamic_cast<const services::ConsentScreen*>(services::LocalScreen::Frontmost());
  }
  void Answer(bool isGiven) {
    ASSERT_NE(Screen(), nullptr);
    Tap(Screen()->AnswerPixel(isGiven));
  }
  void TapOn(const std::string& path) {
    Tap(Get<engine::UiRect>(path).ScreenRect().Center());
    Wait(0.5F);
  }
};

TEST_F(AskingForConsent, ANewUserIsAskedWhileMediationStartsAndOnlyOnce) {
  Start("Boot");
  // Nothing moves on without an answer: after half a minute the game is still in Boot and
  // mediation has not come up, so the region is not known either.
  Wait(30);
  EXPECT_EQ(Scenes().Name(), "Boot");
  ASSERT_NE(Screen(), nullptr);
  EXPECT_FALSE(Screen()->IsClosable());
  EXPECT_FALSE(Shared<services::Mediation>().IsInitialized());
  EXPECT_FALSE(GDPR::IsGDPRTarget());
  EXPECT_EQ(Sent("mediation consent_flow").size(), 1U);

  Answer(true);
  // The blank at the end keeps the consent_flow message out of the match. The later checks leave
  // it off so that they cover both messages.
  EXPECT_EQ(Sent("mediation consent "), Lines{"mediation consent given=true"});
  ASSERT_TRUE(Reaches("Game", 1.5F));
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_TRUE(Shared<services::Mediation>().HasUserConsent());
  EXPECT_EQ(Sent("option=eea value=1").size(), 1U) << "attribution knows the region";

  // The settings' privacy button asks again, and shows what was chosen.
  TapOn("Settings/SafeArea/Gear");
  TapOn("Settings/Window/Panel/Buttons/Privacy");
  ASSERT_NE(Screen(), nullptr);
  // Asked from the settings, the screen can be closed without an answer, because one is already
  // stored; the first time it could not.
  EXPECT_TRUE(Screen()->IsClosable());
  EXPECT_TRUE(IsShown("MediationConsent/Panel/Given"));
  Answer(false);
  Step();
  EXPECT_FALSE(Shared<services::Mediation>().HasUserConsent());

  // The second restart shows that the first one left the refusal as it was stored.
  for (int start = 0; start < 2; ++start) {
    Restart();
    EXPECT_TRUE(Reaches("Game", 1.5F));
    EXPECT_EQ(Sent("mediation consent"), Lines{}) << "an answered user is asked nothing";
    EXPECT_FALSE(Shared<services::Mediation>().HasUserConsent());
  }
}

TEST_F(AskingForConsent, AnAnswerThatCannotBeReadIsNoConsentAndIsAskedForAgain) {
  const std::string key = "LocalMediation.HasUserConsent";
  // A text, a number other than 0 or 1, a float and no entry at all: none of them may count as
  // consent. Each round ends by storing a refusal as the integer 0, which the next round
  // overwrites or deletes before it starts.
  for (const auto& store :
       std::vector<std::function<void()>>{[&] { prefs.SetString(key, "1"); }, [&] { prefs.SetInt(key, 2); },
                                          [&] { prefs.SetFloat(key, 1); }, [&] { prefs.DeleteKey(key); }}) {
    store();
    Start("Boot");
    EXPECT_FALSE(Shared<services::Mediation>().HasUserConsent());
    Wait(2);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Scenes().Name(), "Boot");
    Answer(false);
    EXPECT_TRUE(Reaches("Init", 0.1F));
    EXPECT_EQ(prefs.GetInt(key, -1), 0);
  }
}

TEST_F(AskingForConsent, OutsideTheRegionNobodyIsAsked) {
  // Clearing the hook leaves the local mediation at its default, outside the region.
  prepare = {};
  Start("Boot");
  ASSERT_TRUE(Reaches("Game", 1.5F));
  EXPECT_EQ(Sent("mediation consent"), Lines{});
  EXPECT_FALSE(IsShown("Settings/Window/Panel/Buttons/Privacy"));
}

TEST_F(StartingUp, TheEventFileHoldsNoKeyTokenOrIdentifier) {
  const test::TempFolder folder;
  {
    // The app lives in a block of its own so that it is gone before the event file is read. The
    // folder is declared outside and outlasts both.
    App app(content, prefs, {.saveDir = folder.Path()});
    for (int frame = 0; frame < 90; ++frame) app.Step(frameSeconds);
    EXPECT_EQ(Shared<engine::Device>().uniqueId, LoadDeviceId(folder.Path()));
  }
  std::ostringstream events;
  events << std::ifstream(folder.Path() + "/events.jsonl").rdbuf();
  // Shows that the run got as far as the banner. An empty file would pass the two checks that
  // follow.
  EXPECT_NE(events.str().find("create_banner"), std::string::npos);
  EXPECT_EQ(events.str().find("placeholder"), std::string::npos);
  EXPECT_EQ(events.str().find(LoadDeviceId(folder.Path())), std::string::npos);
}

TEST(DeviceId, EachInstallationKeepsItsOwnAndADamagedOneIsReplaced) {
  const test::TempFolder one;
  const test::TempFolder other;
  EXPECT_NE(LoadDeviceId(one.Path()), LoadDeviceId(other.Path()));

  // The temporary stream is closed at the end of this statement, so the damaged id is in the file
  // before it is read. The second load returning the same id shows that the new one was stored and
  // not just made up for the call.
  std::ofstream(one.Path() + "/device-id") << "abc";
  const std::string id = LoadDeviceId(one.Path());
  EXPECT_EQ(id.size(), 32U);
  EXPECT_EQ(LoadDeviceId(one.Path()), id);
}

}  // namespace
}  // namespace game
