/*
 * Drives the local adverts through a scene with a single button, and checks what they report and
 * in what order. SetUp hangs listeners on the interstitial and rewarded events and on the button,
 * and each appends a word to one shared string. The tests load, show and close adverts, then
 * compare that string. Requests are answered in a later frame, so a Step has to come between a
 * request and the check of its answer.
 */
#include "engine/core/clocks.h"
#include "engine/core/device.h"
#include "engine/core/enum_names.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "services/local/components.h"
#include "services/local/local_screen.h"
#include "services/local/local_services.h"
#include "support/scene_test.h"

namespace services {
namespace {

using engine::Vec2;

class HouseAdverts : public test::SceneTest {
 protected:
  void SetUp() override {
    services::RegisterComponents(content.Types());
    Load("[{name: Game, Canvas: {order: 90}, Button: {}}]");
    mediation = &LocalServices::Provide().mediation;
    const auto nobody = engine::Owner::Nobody();
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
      AdEvents& events = mediation->Events(format);
      events.OnDisplayed.Add(nobody, [this](auto&&...) { heard += "displayed "; });
      events.OnRewarded.Add(nobody, [this](auto&&...) { heard += "rewarded "; });
      events.OnHidden.Add(nobody, [this](auto&&...) { heard += "hidden "; });
      events.OnDisplayFailed.Add(nobody, [this](auto&&, const AdError& error, auto&&) {
        heard.append(engine::EnumName(error.code)).append(" ");
      });
    }
    Get<engine::Button>("Game").OnClick.Add(nobody, [this] { heard += "game "; });
    mediation->Initialize({});
    Step();
  }

  // The first Step lets the load finish; without it the unit would not be ready and Show would be
  // answered with NotReady. The second delivers the answer to Show.
  void Play(AdFormat format) {
    mediation->Load(format, "unit");
    Step();
    mediation->Show(format, "unit");
    Step();
  }

  // Closes whichever screen is in front, so with several open it has to be called once for each.
  // The tap takes two frames, and the Step adds a third.
  void Close() {
    ASSERT_NE(LocalScreen::Frontmost(), nullptr);
    Tap(LocalScreen::Frontmost()->ClosePixel());
    Step();
  }

  static engine::Rect RectOf(const std::string& path) { return Get<engine::UiRect>(path).ScreenRect(); }
  // Empties the record as it reads it, so each check covers only what came since the last one.
  std::string Heard() { return std::exchange(heard, ""); }

  LocalMediation* mediation = nullptr;
  std::string heard;
};

TEST_F(HouseAdverts, AUnitThatIsNotReadyOrComesOverAnotherFailsToDisplayLater) {
  mediation->Show(AdFormat::Interstitial, "unit");
  EXPECT_EQ(Heard(), "");
  Step();
  EXPECT_EQ(Heard(), "NotReady ");

  Play(AdFormat::Rewarded);
  // The interstitial is refused while the rewarded advert is up, and so stays ready. The rewarded
  // one was shown, which uses up its load.
  Play(AdFormat::Interstitial);
  Close();
  EXPECT_EQ(Heard(), "displayed AlreadyShowing hidden ");
  EXPECT_FALSE(mediation->IsReady(AdFormat::Rewarded, "unit"));
  EXPECT_TRUE(mediation->IsReady(AdFormat::Interstitial, "unit"));
}

TEST_F(HouseAdverts, OfflineEveryLoadFailsInALaterFrameWithANetworkError) {
  std::vector<std::string> failures;
  mediation->Events(AdFormat::Banner).OnLoadFailed.Add(engine::Owner::Nobody(), [&](auto&&, const AdError& error) {
    failures.emplace_back(engine::EnumName(error.code));
  });
  bool& isOnline = engine::Shared<engine::Device>().isNetworkReachable;
  isOnline = false;
  mediation->Load(AdFormat::Banner, "strip");
  EXPECT_TRUE(failures.empty());
  Step();
  EXPECT_EQ(failures, std::vector<std::string>{"NoNetwork"});
  EXPECT_FALSE(mediation->IsReady(AdFormat::Banner, "strip"));

  isOnline = true;
  mediation->Load(AdFormat::Banner, "strip");
  Step();
  EXPECT_EQ(failures.size(), 1U);
  EXPECT_TRUE(mediation->IsReady(AdFormat::Banner, "strip"));
}

TEST_F(HouseAdverts, WhatATouchAsksForIsAnsweredInALaterFrame) {
  Get<engine::Button>("Game").OnClick.Add(engine::Owner::Nobody(),
                                          [this] { mediation->Show(AdFormat::Interstitial, "unit"); });
  // The click comes within the two frames of the tap, but the answer to its Show must not.
  Tap({270, 480});
  EXPECT_EQ(Heard(), "game ");
  Step();
  EXPECT_EQ(Heard(), "NotReady ");
}

TEST_F(HouseAdverts, ARewardedAdvertPaysOnlyAtItsEndWhileTheGameIsPausedOrReloaded) {
  engine::Time().SetScale(0);
  Play(AdFormat::Rewarded);
  // The reward falls due between 4.8 and 5.1 seconds, though the time scale is 0. Closed at 4.8,
  // the advert must not pay even after a further wait.
  Wait(4.8F);
  EXPECT_TRUE(LocalScreen::Frontmost()->IsRewardPending());
  Close();
  Wait(3);
  EXPECT_EQ(Heard(), "displayed hidden ");

  Play(AdFormat::Rewarded);
  // The scene is replaced under the advert, which must still pay and then hide without a tap.
  engine::Scenes().Load("Test");
  Wait(5.1F);
  EXPECT_EQ(Heard(), "displayed rewarded ");
  EXPECT_FALSE(LocalScreen::Frontmost()->IsRewardPending());
  Wait(2);
  EXPECT_EQ(Heard(), "hidden ");
  EXPECT_EQ(LocalScreen::Frontmost(), nullptr);
  EXPECT_EQ(engine::Time().Scale(), 0);
}

TEST_F(HouseAdverts, ClosingAroundTheLastFrameNeverPaysAfterTheHiddenReport) {
  // At 60 frames a second these are about 4.9 to 5.1 seconds, so the tap lands on either side of
  // the moment the reward falls due. Both outcomes are accepted, but a reward after "hidden" is
  // not.
  for (int frames = 295; frames < 305; ++frames) {
    Play(AdFormat::Rewarded);
    Step(frames);
    Close();
    Wait(2);
    EXPECT_TRUE(heard == "displayed hidden " || heard == "displayed rewarded hidden ") << frames << ": " << heard;
    heard.clear();
  }
}

TEST_F(HouseAdverts, AnAdvertTakesEveryTouchAndAFingerThatWasDownClosesNothing) {
  // This finger goes down before the advert appears and is lifted over it.
  Press({490, 910});
  Play(AdFormat::Interstitial);
  Step();
  EXPECT_FALSE(Get<engine::Button>("Game").IsPressed());
  Release();
  for (const Vec2& pixel : {Vec2(1, 1), Vec2(270, 480), Vec2(1, 959), Vec2(539, 1)}) Tap(pixel);
  EXPECT_EQ(Heard(), "displayed ");

  Close();
  Tap({270, 480});
  EXPECT_EQ(Heard(), "hidden game ");
}

TEST_F(HouseAdverts, TheBannerIsAsHighAsReportedInEveryWindow) {
  mediation->CreateBanner("strip", Mediation::BannerPosition::BottomCenter);
  EXPECT_FALSE(IsShown("Banner"));
  mediation->ShowBanner("strip");
  // The heights equal 50 times the smaller of width / 360 and height / 640. For 720 by 960 these
  // are 2 and 1.5, which gives 75.
  for (const auto& [size, height] :
       {std::pair{Vec2(360, 640), 50.0F}, {{1080, 2520}, 150}, {{720, 960}, 75}, {{1920, 640}, 50}}) {
    engine::Shared<engine::Screen>().Resize(size);
    const engine::Rect strip = RectOf("Banner/Strip");
    EXPECT_NEAR(mediation->AdaptiveBannerHeight(size.x), height, 0.01F);
    EXPECT_NEAR(strip.height, height, 0.01F);
    EXPECT_NEAR(strip.width, size.x, 0.01F);
    EXPECT_NEAR(strip.y, 0, 0.01F);
  }
  // Without auto refresh the message stays the same for 31 seconds; with it, the same wait must
  // replace it.
  Wait(31);
  EXPECT_TRUE(IsShown("Banner/Strip/Messages/Game"));
  mediation->SetBannerAutoRefresh("strip", true);
  Wait(31);
  EXPECT_FALSE(IsShown("Banner/Strip/Messages/Game"));
}

TEST_F(HouseAdverts, ConsentChangesOnlyByAChoiceAndIsKept) {
  const auto choose = [this](const std::string& button) {
    mediation->ShowConsentScreen();
    // The second call must not stack another screen, as one tap has to leave none in front.
    mediation->ShowConsentScreen();
    Step();
    Tap(RectOf("MediationConsent/Panel/" + button).Center());
    EXPECT_EQ(LocalScreen::Frontmost(), nullptr);
    return mediation->HasUserConsent();
  };
  EXPECT_FALSE(choose("Close"));
  EXPECT_TRUE(choose("Allow"));
  // Closing without a choice keeps the earlier answer: no consent at first, consent after Allow.
  EXPECT_TRUE(choose("Close"));
  EXPECT_FALSE(choose("Decline"));
  EXPECT_TRUE(choose("Allow"));
  Restart();
  // Asked of the services of the new run, since `mediation` was set during the one that has ended.
  EXPECT_TRUE(LocalServices::Provide().mediation.HasUserConsent());
}

TEST_F(HouseAdverts, AnAdvertOverTheDebuggerIsClosedFirst) {
  mediation->ShowDebugger();
  Play(AdFormat::Interstitial);
  Close();
  EXPECT_EQ(Heard(), "displayed hidden ");
  Close();
  EXPECT_EQ(LocalScreen::Frontmost(), nullptr);
}

}  // namespace
}  // namespace services
