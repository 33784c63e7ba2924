#pragma once

#include "engine/content/prefab.h"
#include "services/local/banner_view.h"
#include "services/local/consent_screen.h"
#include "services/local/debugger_screen.h"
#include "services/local/rewarded_screen.h"

namespace services {

/// Everything that the local services can put on the screen: `Shared<ScreenTemplates>()`.
struct ScreenTemplates {
  engine::Prefab<BannerView> banner{"services/banner"};
  engine::Prefab<LocalScreen> interstitial{"services/interstitial"};
  engine::Prefab<RewardedScreen> rewarded{"services/rewarded"};
  engine::Prefab<ConsentScreen> consent{"services/consent"};
  engine::Prefab<DebuggerScreen> debugger{"services/debugger"};
};

}  // namespace services
