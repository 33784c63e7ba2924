#pragma once

#include "engine/core/shared.h"
#include "services/mediation.h"

namespace game {

/// False, wherever the user is, until the mediation service is initialised.
inline bool IsInConsentRegion() {
  const auto& mediation = engine::Shared<services::Mediation>();
  return mediation.IsInitialized() && mediation.UserGeography() == services::Mediation::Geography::ConsentRegion;
}

}  // namespace game
