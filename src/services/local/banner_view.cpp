/*
 * Sizes a banner to the screen and, while refreshing, turns its messages with a timer that sets
 * itself again after each turn.
 */
#include "services/local/banner_view.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/core/device.h"
#include "engine/ui/image.h"
#include "services/local/carousel.h"

namespace services {
namespace {

/// The phone whose screen every canvas is fitted to, and the banner on it, in dp.
constexpr float kPhoneWidth = 360;
constexpr float kPhoneHeight = 640;
constexpr float kBannerHeight = 50;

}  // namespace

float BannerView::HeightFor(float width) {
  // The smaller scale wins: a width of 720 on a screen 960 high gives min(2, 1.5), so 75 pixels.
  return kBannerHeight * std::min(width / kPhoneWidth, engine::Shared<engine::Screen>().Size().y / kPhoneHeight);
}

void BannerView::Describe(engine::Fields& fields) {
  fields.Required("background", background);
  fields.Required("messages", messages);
  fields.Optional("refreshSeconds", refreshSeconds);
}

void BannerView::SetBackground(engine::Color color) { background->SetColor(color); }

void BannerView::SetRefreshing(bool flag) {
  // Dropping the pending turn first keeps a repeated call from running two timers. `turn` is not
  // reset, so the messages go on from where they stopped.
  refresh.Kill();
  if (!flag) return;
  refresh = engine::After(this, refreshSeconds, engine::Clock::Real, [this] {
    messages->Show(++turn);
    SetRefreshing(true);
  });
}

}  // namespace services
