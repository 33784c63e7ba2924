/*
 * Answers bid requests with a fixed text and logs what it was asked. The failure path reports "no
 * bid", and answering decides between the two.
 */
#include "services/local/local_bidding.h"

#include <fmt/core.h>

#include "engine/core/enum_names.h"
#include "services/local/event_log.h"

namespace services {
namespace {

constexpr std::string_view kService = "bidding";

}  // namespace

// The app id is deliberately unnamed and stays out of the log.
void LocalBidding::Initialize(const std::string& /*appId*/) { log.Record(kService, "initialize"); }

void LocalBidding::SetMediation(const std::string& name) { log.Record(kService, "mediation", {{"name", name}}); }

void LocalBidding::SetTestMode(bool flag) {
  isTestMode = flag;
  log.Record(kService, "test_mode", {{"enabled", fmt::format("{}", flag)}});
}

void LocalBidding::Request(const BidRequest& request) {
  log.Record(kService, "request",
             {{"kind", engine::EnumName(request.kind)},
              {"size", fmt::format("{}x{}", request.width, request.height)},
              {"slot", request.slotId}});
  // The bid is picked now, so a later SetTestMode does not change a pending answer. Both actions
  // hold their own copy of the request.
  answering.Answer([request, bid = isTestMode ? "test bid" : "house bid"] { request.onSuccess(bid); },
                   [request] { request.onFailure("no bid"); });
}

}  // namespace services
