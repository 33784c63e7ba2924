#pragma once

#include <string_view>

#include "game/widgets/animation_curve.h"

namespace game {

/// Moves one property of a UI element from its resting pose toward a target.
struct UITweenData {
  /// The delayed modes wait out the delay again before every round.
  enum class LoopMode { Once, Loop, DelayedLoop, PingPong, DelayedPingPong };
  friend constexpr std::string_view NamesOf(LoopMode) { return "Once Loop DelayedLoop PingPong DelayedPingPong"; }

  /// `Custom` moves nothing: it only takes time.
  enum class PropertyType { Position, Rotation, Scale, Size, Alpha, Custom };
  friend constexpr std::string_view NamesOf(PropertyType) { return "Position Rotation Scale Size Alpha Custom"; }
  static constexpr std::size_t kPropertyTypeCount = 6;

  void Describe(engine::Fields& fields) {
    fields.Optional("relative", relative);
    fields.Optional("duration", duration);
    fields.Optional("delay", delay);
    fields.Required("curve", curve);
    fields.Optional("loop", loop);
    fields.Optional("propertyType", propertyType);
    fields.Optional("movement", movement);
  }

  /// Whether `movement` is an offset from the resting value, or the target itself.
  bool relative = true;
  float duration = 0.2F;
  float delay = 0;
  AnimationCurve curve;
  LoopMode loop = LoopMode::Once;
  PropertyType propertyType = PropertyType::Custom;
  /// `Alpha` uses its x, and `Size` its x and y.
  Vec3 movement{0};
};

}  // namespace game
