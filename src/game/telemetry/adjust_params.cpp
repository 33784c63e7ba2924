/*
 * Loads the settings asset by its name and binds its two token fields, of which only Android's
 * must be present.
 */
#include "game/telemetry/adjust_params.h"

#include "engine/content/asset.h"

namespace game {

AdjustParams& AdjustParams::Instance() { return engine::LoadAsset<AdjustParams>("AdjustParams"); }

void AdjustParams::Describe(engine::Fields& fields) {
  fields.Optional("tokenIOS", tokenIOS);
  fields.Required("tokenAndroid", tokenAndroid);
}

}  // namespace game
