/*
 * Turns analytics calls into records in the event log under the service name "analytics". An
 * optional number becomes a detail only when it was given, so a record without one differs from a
 * record of 0. Details hold views, not copies, so the texts behind them have to live until Record
 * returns.
 */
#include "services/local/local_analytics.h"

#include <array>

#include "engine/core/enum_names.h"
#include "services/local/event_log.h"
#include "services/local/resident.h"

namespace services {
namespace {

constexpr std::string_view kService = "analytics";
constexpr std::array<std::string_view, 3> kProgressionKeys{"progression1", "progression2", "progression3"};

}  // namespace

void LocalAnalytics::AddComponentsTo(engine::SceneObject& object) { object.Add<Resident>(); }

void LocalAnalytics::Start() { log.Record(kService, "start"); }

// The request is logged at once, and the outcome comes through authorizing. The listener is
// captured by reference, so it must still exist when that answer runs.
void LocalAnalytics::RequestTrackingAuthorization(TrackingListener& listener) {
  log.Record(kService, "request_authorization");
  authorizing.Answer([&listener] { listener.OnAuthorized(); }, [&listener] { listener.OnDenied(); });
}

void LocalAnalytics::ProgressionEvent(ProgressionStatus status, const std::vector<std::string>& progressions,
                                      std::optional<int> score) {
  EventLog::Details details{{"status", engine::EnumName(status)}};
  // At most three progressions fit: at() throws std::out_of_range for a fourth.
  for (std::size_t i = 0; i < progressions.size(); ++i) details.emplace_back(kProgressionKeys.at(i), progressions[i]);
  // Declared outside the condition because details keeps only a view of it. A score of 7 adds
  // "score=7".
  const std::string scoreText = std::to_string(score.value_or(0));
  if (score) details.emplace_back("score", scoreText);
  log.Record(kService, "progression", details);
}

void LocalAnalytics::DesignEvent(const std::string& name, std::optional<float> value) {
  EventLog::Details details{{"name", name}};
  const std::string valueText = fmt::format("{}", value.value_or(0));
  if (value) details.emplace_back("value", valueText);
  log.Record(kService, "design", details);
}

void LocalAnalytics::AdEvent(AdAction action, AdType type, const std::string& networkName,
                             const std::string& placement) {
  log.Record(kService, "ad",
             {{"action", engine::EnumName(action)},
              {"type", engine::EnumName(type)},
              {"network", networkName},
              {"placement", placement}});
}

}  // namespace services
