/*
 * Declares the analytics service that writes to a log it is handed, with the outcome of an
 * authorization request set from outside through a public Conduct.
 */
#pragma once

#include "services/analytics.h"
#include "services/local/conduct.h"

namespace services {

class EventLog;

/// Analytics that go no further than the event log.
class LocalAnalytics final : public Analytics {
 public:
  explicit LocalAnalytics(EventLog& log) : log(log) {}

  void AddComponentsTo(engine::SceneObject& object) override;
  void Start() override;
  void RequestTrackingAuthorization(TrackingListener& listener) override;
  void ProgressionEvent(ProgressionStatus status, const std::vector<std::string>& progressions,
                        std::optional<int> score) override;
  void DesignEvent(const std::string& name, std::optional<float> value) override;
  void AdEvent(AdAction action, AdType type, const std::string& networkName, const std::string& placement) override;

  /// A failure is a denial.
  Conduct authorizing;

 private:
  // Borrowed, not owned: the log must outlive this object, as LocalServices ensures by declaring
  // it first.
  EventLog& log;
};

}  // namespace services
