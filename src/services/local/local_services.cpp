/*
 * Directs the shared log to a folder, if one is given, before registering the four services that
 * write to it behind their interfaces.
 */
#include "services/local/local_services.h"

namespace services {

LocalServices& LocalServices::Provide(const std::string& saveDir) {
  auto& local = engine::Shared<LocalServices>();
  if (!saveDir.empty()) local.log.WriteTo(saveDir);
  engine::Provide<Mediation>(local.mediation);
  engine::Provide<Bidding>(local.bidding);
  engine::Provide<Attribution>(local.attribution);
  engine::Provide<Analytics>(local.analytics);
  return local;
}

}  // namespace services
