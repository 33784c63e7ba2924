/*
 * Simulates an advert service on top of screen templates. Load marks a unit as ready, Show uses
 * that mark up and opens a screen, and the screen's events are turned into reports for the unit's
 * format. Outcomes go through a Conduct, which picks success or failure, while refusals and screen
 * events go through the mailbox. The flag isShowing is held from an accepted Show until the advert
 * is hidden or fails. Initialisation may wait for the consent screen, and Load is refused until it
 * is done.
 */
#include "services/local/local_mediation.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/async/mailbox.h"
#include "engine/core/device.h"
#include "engine/core/enum_names.h"
#include "engine/prefs/prefs.h"
#include "services/local/carousel.h"
#include "services/local/event_log.h"
#include "services/local/screen_templates.h"

namespace services {
namespace {

using engine::EnumName;

constexpr std::string_view kService = "mediation";
constexpr std::string_view kConsentKey = "LocalMediation.HasUserConsent";
constexpr std::size_t kEventsInDebugger = 10;

// Mediation promises never to answer inside the call that asked, so refusals must go through here
// and not raise their event directly.
void Post(engine::Action answer) { engine::Shared<engine::Mailbox>().Post(std::move(answer)); }

// The code's name doubles as the failure info: NoFill gives loadFailureInfo "NoFill". The
// networkMessage stays empty.
AdError ErrorOf(AdError::Code code) {
  const std::string reason(EnumName(code));
  return {.code = code, .message = "No advert can be shown", .waterfallName = "house", .loadFailureInfo = reason};
}

const ScreenTemplates& Templates() { return engine::Shared<ScreenTemplates>(); }

template <class Screen>
Screen& Open(const engine::Prefab<Screen>& prefab) {
  Screen& screen = prefab.Instantiate();
  screen.Object().SetActive(true);
  return screen;
}

std::string_view YesOrNo(bool flag) { return flag ? "yes" : "no"; }

}  // namespace

void LocalMediation::Initialize(const Config& config) {
  std::string units;
  for (const std::string& id : config.unitIds) units.append(units.empty() ? "" : ",").append(id);
  log.Record(kService, "initialize", {{"units", units}, {"verbose", fmt::format("{}", config.isVerbose)}});
  // A failed start raises OnInitialized too, but leaves isInitialized false, so listeners have to
  // check IsInitialized.
  initializing.Answer(
      [this] {
        // In the consent region the start goes on only once the user has answered.
        if (isConsentRegion && !HasAnswered()) return AskForConsent();
        ReportInitialized();
      },
      [this] { OnInitialized(); });
}

void LocalMediation::ReportInitialized() {
  // Set before the event, so that a listener can call Load straight away without getting
  // NotInitialized.
  isInitialized = true;
  OnInitialized();
}

Mediation::Geography LocalMediation::UserGeography() const {
  if (!isInitialized) return Geography::Unknown;
  return isConsentRegion ? Geography::ConsentRegion : Geography::Other;
}

// Only a stored 1 is consent: an answer that is missing, cannot be read or could not be saved counts as not given.
bool LocalMediation::HasUserConsent() const {
  return engine::Prefs().GetInt(kConsentKey) == 1 && engine::Prefs().IsSaved(kConsentKey);
}

bool LocalMediation::HasAnswered() {
  // The default of -1 tells a missing answer from a stored refusal. A stored 0 counts as answered
  // and is not asked again, while -1 or 2 is.
  const int answer = engine::Prefs().GetInt(kConsentKey, -1);
  return answer == 0 || answer == 1;
}

void LocalMediation::ShowConsentScreen() {
  log.Record(kService, "show_consent");
  if (consentScreen) return;
  OpenConsentScreen().ShowChoice(HasUserConsent());
}

void LocalMediation::AskForConsent() {
  log.Record(kService, "consent_flow");
  // A screen that was opened before the start becomes the question.
  if (!consentScreen) OpenConsentScreen();
  consentScreen->Ask();
  // This comes on top of the handler from OpenConsentScreen, which stores the choice. Posting
  // keeps the report of initialisation out of the screen's own event.
  consentScreen->OnChosen.Add(consentScreen, [this](bool) { Post([this] { ReportInitialized(); }); });
}

ConsentScreen& LocalMediation::OpenConsentScreen() {
  consentScreen = &Open(Templates().consent);
  consentScreen->OnChosen.Add(consentScreen, [this](bool isGiven) {
    engine::Prefs().SetInt(kConsentKey, isGiven ? 1 : 0);
    // HasUserConsent also requires the key to be saved, so setting the value alone would not count
    // as consent.
    engine::Prefs().Flush();
    log.Record(kService, "consent", {{"given", fmt::format("{}", isGiven)}});
  });
  return *consentScreen;
}

void LocalMediation::SetExtraParameter(AdFormat format, const std::string& unitId, const std::string& key,
                                       const std::string& value) {
  log.Record(kService, "extra", {{"format", EnumName(format)}, {"unit", unitId}, {"name", key}, {"value", value}});
}

void LocalMediation::SetLocalExtraParameter(AdFormat format, const std::string& unitId, const std::string& key,
                                            const std::string& value) {
  log.Record(kService, "local_extra",
             {{"format", EnumName(format)}, {"unit", unitId}, {"name", key}, {"value", value}});
}

void LocalMediation::Load(AdFormat format, const std::string& unitId) {
  const Unit unit{format, unitId};
  Record("load", unit);
  // An existing entry is left as it is: if a ready unit is loaded again and that load fails, it
  // stays ready. A new unit is listed as not ready even if its load is refused.
  readiness.try_emplace(unit, false);
  // Builds the action for a given code. It copies the unit, since the caller's id may be gone when
  // it runs.
  const auto failure = [this, unit](AdError::Code code) {
    return [this, unit, code] { Events(unit.first).OnLoadFailed(unit.second, ErrorOf(code)); };
  };
  if (!isInitialized) return Post(failure(AdError::Code::NotInitialized));
  if (!engine::Shared<engine::Device>().isNetworkReachable) return Post(failure(AdError::Code::NoNetwork));
  loading.Answer(
      [this, unit] {
        // Marked before the event, so that a listener may show the unit from within OnLoaded.
        readiness[unit] = true;
        Events(unit.first).OnLoaded(unit.second, adInfo);
      },
      failure(AdError::Code::NoFill));
}

bool LocalMediation::IsReady(AdFormat format, const std::string& unitId) const {
  const auto found = readiness.find({format, unitId});
  return found != readiness.end() && found->second;
}

void LocalMediation::Show(AdFormat format, const std::string& unitId) {
  const Unit unit{format, unitId};
  Record("show", unit);
  // AlreadyShowing wins when both reasons apply. The code is settled here, because isShowing may
  // have changed by the time the posted report runs.
  if (isShowing || !IsReady(format, unitId)) {
    const auto code = isShowing ? AdError::Code::AlreadyShowing : AdError::Code::NotReady;
    return Post([this, unit, code] { ReportDisplayFailure(unit, code); });
  }
  // Both change before the answer: a second Show in between is refused, and a show that then fails
  // has still used up its load.
  readiness[unit] = false;
  isShowing = true;
  showing.Answer([this, unit] { Present(unit); },
                 [this, unit] {
                   // Cleared before the report, so that a listener can show another unit from
                   // within it. The same order holds in reportHidden.
                   isShowing = false;
                   ReportDisplayFailure(unit, AdError::Code::Unspecified);
                 });
}

void LocalMediation::Present(const Unit& unit) {
  // Both reports copy the unit because they run long after Present has returned.
  const auto reportReward = [this, unit] {
    Record("rewarded", unit);
    Events(unit.first).OnRewarded(unit.second, {.label = "reward", .amount = 1}, adInfo);
  };
  const auto reportHidden = [this, unit] {
    isShowing = false;
    Record("hidden", unit);
    Events(unit.first).OnHidden(unit.second, adInfo);
  };
  LocalScreen* screen = nullptr;
  if (unit.first == AdFormat::Rewarded) {
    RewardedScreen& rewarded = Open(Templates().rewarded);
    rewarded.OnWatched.Add(&rewarded, [reportReward] { Post(reportReward); });
    screen = &rewarded;
  } else {
    screen = &Open(Templates().interstitial);
  }
  // RewardedScreen raises OnWatched before it schedules its own closing, so the reward is posted
  // ahead of this.
  screen->OnClosed.Add(screen, [reportHidden] { Post(reportHidden); });
  // Each carousel on the screen gets the same number: 0 for the first advert shown, 1 for the
  // second.
  for (const auto& posters : screen->Object().GetAllBelow<Carousel>()) posters->Show(advertsShown);
  ++advertsShown;

  Events(unit.first).OnDisplayed(unit.second, adInfo);
  Events(unit.first).OnRevenuePaid(unit.second, adInfo);
}

void LocalMediation::ReportDisplayFailure(const Unit& unit, AdError::Code code) {
  Record("display_failed", unit);
  Events(unit.first).OnDisplayFailed(unit.second, ErrorOf(code), adInfo);
}

void LocalMediation::CreateBanner(const std::string& unitId, BannerPosition position) {
  log.Record(kService, "create_banner", {{"unit", unitId}, {"position", EnumName(position)}});
  // A second call reuses the one banner and only loads the new unit. The position is recorded but
  // not applied. Unlike Open, this does not activate the object, so the banner waits for
  // ShowBanner.
  if (!banner) {
    banner = &Templates().banner.Instantiate();
    banner->Object().KeepAcrossLoads();
  }
  Load(AdFormat::Banner, unitId);
}

void LocalMediation::SetBannerBackground(const std::string& unitId, engine::Color color) {
  log.Record(kService, "banner_background",
             {{"unit", unitId}, {"color", fmt::format("{},{},{},{}", color.r, color.g, color.b, color.a)}});
  // The colour goes to the one banner whatever the unit id. Without a banner, the call is only
  // recorded.
  if (banner) banner->SetBackground(color);
}

void LocalMediation::SetBannerAutoRefresh(const std::string& unitId, bool flag) {
  log.Record(kService, "banner_refresh", {{"unit", unitId}, {"enabled", fmt::format("{}", flag)}});
  if (banner) banner->SetRefreshing(flag);
}

void LocalMediation::ShowBanner(const std::string& unitId) {
  Record("show", {AdFormat::Banner, unitId});
  if (banner) banner->Object().SetActive(true);
}

void LocalMediation::HideBanner(const std::string& unitId) {
  Record("hide", {AdFormat::Banner, unitId});
  if (banner) banner->Object().SetActive(false);
}

void LocalMediation::DestroyBanner(const std::string& unitId) {
  Record("destroy", {AdFormat::Banner, unitId});
  readiness.erase({AdFormat::Banner, unitId});
  // The handle is emptied before the object is destroyed, so a later CreateBanner makes a new
  // banner.
  if (banner) std::exchange(banner, nullptr)->Object().Destroy();
}

float LocalMediation::AdaptiveBannerHeight(float width) const { return BannerView::HeightFor(width); }

void LocalMediation::SetMuted(bool flag) {
  isMuted = flag;
  log.Record(kService, "muted", {{"enabled", fmt::format("{}", flag)}});
}

void LocalMediation::ShowDebugger() {
  log.Record(kService, "show_debugger");
  if (debugger) return;
  debugger = &Open(Templates().debugger);
  // It is handed a function, not finished texts, so each call of it reads the current state and
  // events.
  debugger->Follow([this] { return DebuggerScreen::Report{StateText(), EventsText()}; });
}

void LocalMediation::Record(std::string_view event, const Unit& unit) {
  log.Record(kService, event, {{"format", EnumName(unit.first)}, {"unit", unit.second}});
}

std::string LocalMediation::StateText() const {
  // The region comes from UserGeography, so it reads "no" until the start has succeeded, even in
  // the consent region.
  std::string report =
      fmt::format("Initialised: {}\nConsent region: {}\nConsent given: {}\nMuted: {}\n", YesOrNo(isInitialized),
                  YesOrNo(UserGeography() == Geography::ConsentRegion), YesOrNo(HasUserConsent()), YesOrNo(isMuted));
  for (const auto& [unit, isReady] : readiness) {
    report += fmt::format("\n{}: {}", unit.second, isReady ? "ready" : "not ready");
  }
  return report;
}

std::string LocalMediation::EventsText() const {
  const auto& recent = log.Recent();
  std::string text;
  // With 256 events this starts at 246, with 4 at 0. Without the min, the unsigned subtraction
  // would wrap around for short logs.
  for (std::size_t i = recent.size() - std::min(recent.size(), kEventsInDebugger); i < recent.size(); ++i) {
    text.append(recent[i]).push_back('\n');
  }
  return text;
}

}  // namespace services
