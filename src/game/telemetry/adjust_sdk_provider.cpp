/*
 * Starts the attribution service and turns advert counts into milestone events. Init passes on the
 * sharing options, creates the host object, starts the service and raises the initialised flag
 * last; MiscEvent sends nothing until that flag is up. The advert callbacks each raise their own
 * saved count, and a multiple of ten may pick a token, which goes out through MiscEvent.
 */
#include "game/telemetry/adjust_sdk_provider.h"

#include <algorithm>
#include <limits>

#include "engine/core/device.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene.h"
#include "game/telemetry/adjust_params.h"
#include "game/telemetry/adjust_tokens.h"
#include "game/telemetry/consent_region.h"
#include "services/attribution.h"

namespace game {
namespace {

using engine::Shared;
using services::Attribution;

constexpr int kMilestoneStep = 10;

struct AttributionState {
  engine::Handle<engine::Component> component;
  bool isInitialized = false;
};

Attribution::Config MakeConfig() {
  return {.appToken = AdjustSDKProvider::AppToken(),
          .environment = Attribution::Environment::Production,
          .logLevel = Attribution::LogLevel::Warning,
          .externalDeviceId = Shared<engine::Device>().uniqueId,
          .sendsInBackground = true,
          .logSink = [](std::string_view line) { engine::Log(engine::LogLevel::Info, line); }};
}

services::PartnerSharing MakePartnerSharing() {
  const std::string partner = "google_dma";
  services::PartnerSharing sharing;
  // Outside the consent region this option goes alone, as 0. Inside, it is 1 and the two options
  // below go with it.
  sharing.options.push_back({partner, "eea", IsInConsentRegion() ? "1" : "0"});
  if (IsInConsentRegion()) {
    sharing.options.push_back({partner, "ad_personalization", "0"});
    sharing.options.push_back({partner, "ad_user_data", "0"});
  }
  return sharing;
}

}  // namespace

const std::string& AdjustSDKProvider::AppToken() { return AdjustParams::Instance().AppToken(); }

engine::Handle<engine::Component> AdjustSDKProvider::AdjustObject() { return Shared<AttributionState>().component; }

bool AdjustSDKProvider::IsInitialized() { return Shared<AttributionState>().isInitialized; }

engine::Task AdjustSDKProvider::Init() {
  auto& state = Shared<AttributionState>();
  // Once the start is complete, a further call ends here and creates no second object.
  if (state.isInitialized) co_return;

  auto& attribution = Shared<Attribution>();
  const Attribution::Config config = MakeConfig();
  // The sharing options and the host component are handed over before Start, so both are in place
  // when the service begins.
  attribution.TrackPartnerSharing(MakePartnerSharing());
  state.component = &attribution.AddComponentTo(engine::Scenes().Create("Adjust"));
  attribution.Start(config);
  co_await engine::NextFrame();
  state.isInitialized = true;
}

void AdjustSDKProvider::InterstitialEvent(const services::AdInfo& /*info*/) {
  TryPushCampaignEvent("InterstitialEventKey", AdjustTokens::TokenInterstitials);
}

void AdjustSDKProvider::RewardEvent(const services::AdInfo& /*info*/) {
  TryPushCampaignEvent("RewardEventKey", AdjustTokens::TokenRewards);
}

void AdjustSDKProvider::TryPushCampaignEvent(std::string_view key, std::span<const std::string_view> tokens) {
  // The saved count is capped at one below the largest int before 1 is added, so the sum cannot
  // overflow; a count at the maximum stays there.
  const int count = std::min(engine::Prefs().GetInt(key), std::numeric_limits<int>::max() - 1) + 1;
  engine::Prefs().SetInt(key, count);
  // The first test also stops zero and negative counts, such as a saved -11 that becomes -10,
  // which would pass the remainder test and spoil the index below.
  if (count < kMilestoneStep || count % kMilestoneStep != 0) return;
  const auto milestone = static_cast<std::size_t>(count / kMilestoneStep);
  // A count of 10 gives milestone 1 and tokens[0]. With a single token, a count of 20 gives
  // milestone 2 and nothing is sent.
  if (milestone <= tokens.size()) MiscEvent(tokens[milestone - 1]);
}

void AdjustSDKProvider::MiscEvent(std::string_view token) {
  if (IsInitialized()) Shared<Attribution>().TrackEvent(std::string(token));
}

}  // namespace game
