#include <string>
#include <vector>

#include "engine/core/device.h"
#include "engine/text/localized_string.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "game/consent/gdpr_service.h"
#include "game/consent/preference_serializer.h"
#include "game/foundation/prelude.h"
#include "support/disk_game_test.h"
#include "support/game_test.h"

namespace game::PombrelKit::GDPR {
namespace {

constexpr const char* kRecord = "GDPRService.GDPRStatus";
constexpr const char* kComplete = "GDPRService.IsComplete";
constexpr const char* kGranted = R"({"AdConsentGranted":true,"AnalyticsConsentGranted":true})";
constexpr const char* kNoAnalytics = R"({"AdConsentGranted":true,"AnalyticsConsentGranted":false})";
const std::string kPanel = "GDPRDialog/Dialog/Panel/";
const std::string kBanner = "GDPRDialog/Canvas/Banner";

template <class Run>
class ConsentTest : public Run {
 protected:
  void TapOn(SceneObject& control) {
    this->Step();
    this->Tap(control.Get<engine::UiRect>()->ScreenRect().Center());
  }
  void TapOn(const std::string& control) { TapOn(this->Find(kPanel + control)); }

  /// The name of each prompt on screen.
  static std::string Prompt() {
    std::string shown;
    if (Scenes().Find("GDPRDialog") == nullptr || !Run::IsShown("GDPRDialog/Canvas/DialogSwitch")) return shown;
    for (const char* name : {"Welcome", "Details", "Switches", "Confirm"})
      shown += Run::IsShown(kPanel + name) ? name : "";
    return shown;
  }

  Task Ask() { answers.push_back(co_await GDPRService::ShowDialogIfNeedAsync()); }

  std::vector<GDPRStatus> answers;
};

class Consent : public ConsentTest<test::GameTest> {
 protected:
  void SetUp() override { Load("- {template: cameras/main}"); }
};

/// On a real save, which the test can fill.
class ConsentOnDisk : public ConsentTest<test::DiskGameTest> {
 protected:
  void SetUp() override { Open("- {template: cameras/main}"); }
};

TEST_F(Consent, AWithheldConsentIsStoredAndLeavesABannerThatAsksAgain) {
  StartTask(engine::Owner::Nobody(), Ask());
  EXPECT_EQ(Prompt(), "Welcome");
  TapOn("Welcome/Next");
  TapOn("Details/Next");
  TapOn("Switches/Analytics");
  TapOn("Switches/Ok");
  EXPECT_EQ(Prompt(), "Confirm");
  TapOn("Confirm/Back");
  TapOn("Switches/Back");
  TapOn("Details/Next");
  EXPECT_TRUE(IsShown(kPanel + "Switches/Analytics/Withheld"));
  EXPECT_TRUE(IsShown(kPanel + "Switches/Adverts/Granted"));
  EXPECT_FALSE(prefs.HasKey(kRecord));

  TapOn("Switches/Ok");
  TapOn("Confirm/Ok");
  EXPECT_EQ(Prompt(), "");
  EXPECT_EQ(prefs.GetString(kRecord), kNoAnalytics);
  EXPECT_EQ(prefs.GetInt(kComplete), 1);

  Scenes().Load("Test");
  TapOn(Find(kBanner));
  EXPECT_EQ(Prompt(), "Details");
  EXPECT_FALSE(IsShown(kBanner));
  TapOn("Details/Ok");
  EXPECT_EQ(prefs.GetString(kRecord), kGranted);
  EXPECT_EQ(Scenes().Find("GDPRDialog"), nullptr);
  ASSERT_EQ(answers.size(), 1U);
  EXPECT_EQ(answers[0].ToString(), "AdConsentGranted: True, AnalyticsConsentGranted: False");
}

TEST_F(Consent, OnlyAReadableCompleteGrantSparesThePlayerTheQuestion) {
  struct Case {
    const char* record;
    int complete;
    bool isAsked;
  };
  for (const auto& [record, complete, isAsked] :
       {Case{kGranted, 1, false}, Case{kGranted, 2, true}, Case{kNoAnalytics, 1, true}, Case{"", 1, true},
        Case{"{\"AdCons", 1, true}, Case{R"({"AdConsentGranted":true})", 1, true}, Case{"[1]", 1, true}}) {
    SCOPED_TRACE(record);
    prefs.SetString(kRecord, record);
    prefs.SetInt(kComplete, complete);
    answers.clear();
    Restart();
    StartTask(engine::Owner::Nobody(), Ask());
    EXPECT_EQ(Prompt(), isAsked ? "Welcome" : "");
    EXPECT_EQ(answers.empty(), isAsked);
  }
}

TEST_F(Consent, CallersHearInOrderAfterTheRecordIsStoredAndMayReopenTheDialog) {
  std::string heard;
  GDPRService::ShowDialogIfNeed([&](const GDPRStatus&) { heard += GDPRService::IsComplete() ? "stored " : "early "; });
  GDPRService::ShowDialogIfNeed([&](const GDPRStatus&) {
    heard += "second";
    GDPRService::ShowPrivacyPolicy();
  });
  TapOn("Welcome/Ok");
  EXPECT_EQ(heard, "stored second");
  EXPECT_EQ(Prompt(), "Switches");

  GDPRService::DeleteSaveData();
  EXPECT_FALSE(prefs.HasKey(kRecord) || prefs.HasKey(kComplete));
}

TEST_F(Consent, ARecordThatCannotBeWrittenSaysSo) {
  EXPECT_FALSE(Common::PreferenceSerializer::SetData("Note", std::string("not UTF-8: \xFF")));
  EXPECT_FALSE(prefs.HasKey("Note"));
}

TEST_F(Consent, OnlyWebLinksOpenAndOnlyFromThePanel) {
  std::vector<std::string> opened;
  Shared<engine::Device>().openAddress = [&](const std::string& address) { opened.push_back(address); };
  content.Override("texts/privacy_links.txt", "http://example.com/a\nfile:///etc/passwd\nhttps://example.com/b\n");
  GDPRService::ShowPrivacyPolicy();

  const std::vector<SceneObject*> links = Find(kPanel + "Switches/Policies/Links").Children();
  ASSERT_EQ(links.size(), 4U);
  for (std::size_t i = 0; i < 3; ++i) TapOn(*links[i]);
  Tap({5, links[0]->Position().y});
  EXPECT_EQ(opened, (std::vector<std::string>{"http://example.com/a", "https://example.com/b"}));
}

TEST_F(Consent, TextsCarryTheProductNameAndFollowTheLanguage) {
  Shared<engine::Device>().productName = "Ants";
  content.Override("strings/de.yaml", "consent.welcome.heading: <title_name>, hallo <title_name>");
  GDPRService::ShowDialogIfNeed(nullptr);
  const auto& heading = Get<engine::Label>(kPanel + "Welcome/Heading");
  EXPECT_EQ(heading.Text(), "Welcome to Ants!");
  engine::Language().SetValue("de");
  EXPECT_EQ(heading.Text(), "Ants, hallo Ants");
}

TEST_F(ConsentOnDisk, AnAnswerThatCannotBeSavedCountsAsNotGivenUntilItIs) {
  Fill();
  PlayOnAFullDisk(5);
  ASSERT_TRUE(store->IsFailing());
  StartTask(engine::Owner::Nobody(), Ask());
  TapOn("Welcome/Ok");
  services::LocalMediation& mediation = Services().mediation;
  mediation.ShowConsentScreen();
  Step();
  Tap(Get<engine::UiRect>("MediationConsent/Panel/Allow").ScreenRect().Center());
  Step();
  EXPECT_FALSE(GDPRService::IsComplete());
  EXPECT_FALSE(mediation.HasUserConsent());
  answers.clear();
  StartTask(engine::Owner::Nobody(), Ask());
  EXPECT_EQ(Prompt(), "Welcome") << "asked again in the same run";
  EXPECT_TRUE(answers.empty());
  log.TakeErrors();

  MakeRoom();
  TapOn("Welcome/Ok");
  ASSERT_TRUE(WaitUntil([&] { return !store->IsFailing(); }, (engine::Preferences::kRetryFrames + 10) * frameSeconds));
  EXPECT_TRUE(GDPRService::IsComplete());
  EXPECT_TRUE(mediation.HasUserConsent());
}

TEST_F(ConsentOnDisk, EachFieldOfTheRecordReadsBackIntoItselfAfterARestart) {
  const struct {
    const char* turnedOff;
    GDPRStatus record;
  } rows[] = {
      {"Adverts", {.AdConsentGranted = false, .AnalyticsConsentGranted = true}},
      {"Analytics", {.AdConsentGranted = true, .AnalyticsConsentGranted = false}},
  };
  for (const auto& [turnedOff, record] : rows) {
    SCOPED_TRACE(turnedOff);
    GDPRService::DeleteSaveData();
    GDPRService::ShowDialogIfNeed(nullptr);
    TapOn("Welcome/Next");
    TapOn("Details/Next");
    TapOn(std::string("Switches/") + turnedOff);
    TapOn("Switches/Ok");
    TapOn("Confirm/Ok");
    Step();
    Reopen();

    EXPECT_EQ(GDPRService::Status().ToString(), record.ToString());
    EXPECT_TRUE(GDPRService::IsComplete());
    GDPRService::ShowPrivacyPolicy();
    Step();
    for (const char* field : {"Adverts", "Analytics"}) {
      const bool isGranted = std::string_view(field) != turnedOff;
      EXPECT_TRUE(IsShown(kPanel + "Switches/" + field + (isGranted ? "/Granted" : "/Withheld"))) << field;
    }
    Reopen();
  }
}

}  // namespace
}  // namespace game::PombrelKit::GDPR
