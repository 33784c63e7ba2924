/*
 * Writes attribution calls to the event log under the name "attribution". Nothing is reported back
 * to the caller, apart from a warning through the configured log sink at the start.
 */
#include "services/local/local_attribution.h"

#include "engine/core/enum_names.h"
#include "services/local/event_log.h"
#include "services/local/resident.h"

namespace services {
namespace {

constexpr std::string_view kService = "attribution";

}  // namespace

engine::Component& LocalAttribution::AddComponentTo(engine::SceneObject& object) { return object.Add<Resident>(); }

void LocalAttribution::Start(const Config& config) {
  log.Record(kService, "start",
             {{"environment", engine::EnumName(config.environment)},
              {"log_level", engine::EnumName(config.logLevel)},
              {"background", fmt::format("{}", config.sendsInBackground)}});
  // The token is only tested for being empty and is not recorded. The warning needs a sink and a
  // log level no higher than Warning.
  if (config.appToken.empty() && config.logSink && config.logLevel <= LogLevel::Warning) {
    config.logSink("Attribution was started without an app token");
  }
}

void LocalAttribution::TrackPartnerSharing(const PartnerSharing& sharing) {
  // An unset switch is not the same as false. With two options, unset writes two records and false
  // writes three.
  if (sharing.isEnabled) log.Record(kService, "sharing", {{"enabled", fmt::format("{}", *sharing.isEnabled)}});
  for (const auto& [partner, key, value] : sharing.options) {
    log.Record(kService, "sharing", {{"partner", partner}, {"option", key}, {"value", value}});
  }
}

void LocalAttribution::TrackEvent(const std::string& token) {
  // Unlike the app token, an event token tells only which milestone it is.
  log.Record(kService, "milestone", {{"token", token}});
}

}  // namespace services
