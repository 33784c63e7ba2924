/*
 * Binds the names that content uses for the local services' screens and their parts to the classes
 * behind them, so a name changed here must change in the content too.
 */
#include "services/local/components.h"

#include "engine/content/registry.h"
#include "services/local/carousel.h"
#include "services/local/screen_templates.h"

namespace services {

void RegisterComponents(engine::Registry& registry) {
  registry.Add<BannerView>("BannerView");
  registry.Add<Carousel>("Carousel");
  registry.Add<ConsentScreen>("ConsentScreen");
  registry.Add<DebuggerScreen>("DebuggerScreen");
  registry.Add<LocalScreen>("LocalScreen");
  registry.Add<RewardedScreen>("RewardedScreen");
  registry.AddNamedContent([] { engine::Shared<ScreenTemplates>(); });
}

}  // namespace services
