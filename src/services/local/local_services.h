#pragma once

#include <string>

#include "engine/core/shared.h"
#include "services/local/event_log.h"
#include "services/local/local_analytics.h"
#include "services/local/local_attribution.h"
#include "services/local/local_bidding.h"
#include "services/local/local_mediation.h"

namespace services {

/// The four services as they ship: they use no network, answer on later frames and show the house's own adverts.
/// The run owns them, as `Shared<LocalServices>()`. The game knows only their interfaces.
struct LocalServices {
  /// Puts them behind the interfaces of the current run. With a `saveDir`, what they are sent is written there.
  static LocalServices& Provide(const std::string& saveDir = {});

  EventLog log;
  LocalMediation mediation{log};
  LocalBidding bidding{log};
  LocalAttribution attribution{log};
  LocalAnalytics analytics{log};
};

}  // namespace services
