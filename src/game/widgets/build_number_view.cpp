/*
 * Writes the device's version and build number to the sibling label once, in the first frame:
 * version 1.2, build 34 reads "1.2 (34)".
 */
#include "game/widgets/build_number_view.h"

#include "engine/core/device.h"
#include "engine/ui/label.h"

namespace game {

void BuildNumberView::Describe(engine::Fields& fields) { fields.Sibling("versionLabel", versionLabel); }

void BuildNumberView::FirstFrame() {
  const auto& device = Shared<engine::Device>();
  versionLabel->SetText(fmt::format("{} ({})", device.version, device.buildNumber));
}

}  // namespace game
