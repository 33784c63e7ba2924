#pragma once

#include "services/attribution.h"

namespace services {

class EventLog;

/// Attribution that goes no further than the event log.
class LocalAttribution final : public Attribution {
 public:
  explicit LocalAttribution(EventLog& log) : log(log) {}

  engine::Component& AddComponentTo(engine::SceneObject& object) override;
  void Start(const Config& config) override;
  void TrackPartnerSharing(const PartnerSharing& sharing) override;
  void TrackEvent(const std::string& token) override;

 private:
  EventLog& log;
};

}  // namespace services
