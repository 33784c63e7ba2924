#pragma once

#include <span>

#include "engine/core/math.h"

namespace host {

/// A sign that floats in the world, on the screen.
struct Sign {
  engine::Rect rest;         ///< The pixels it covers where the world puts it.
  engine::Vec2 previous{0};  ///< Its shift of the last frame, which it keeps while that still serves.
  engine::Vec2 shift{0};     ///< From its rest to where it is shown.
  float opacity = 1;         ///< 0 when it is not shown at all.
};

/// Where signs may go, in pixels.
struct SignRoom {
  engine::Rect inside;                    ///< Each sign is shown whole within it.
  std::span<const engine::Rect> hud;      ///< Pills along its top: a sign stays below them all, never beside them.
  std::span<const engine::Rect> outside;  ///< And clear of these, such as a card that offers a gift.
  float gap = 0;                          ///< Kept between a sign and the edge, the HUD or another sign.
  /// How far beyond the edge the middle of a sign may stand for it to be brought in. It fades out over the second half.
  float reach = 0;
  /// How far a sign may be moved in all, to make room for others.
  float spread = 0;
};

/// Shows each sign where it is, or else the least way off that lies within the room and clear of what is outside it and
/// of the signs before it.
/// Moving sideways counts for less than moving up or down, so that the signs of things standing together make a row,
/// and a sign keeps to the side it took in the last frame while that is nearly as good. The signs come first to last
/// in the order of their claim to their place; a sign with nowhere to go within `spread` is hidden.
void ArrangeSigns(std::span<Sign> signs, const SignRoom& room);

}  // namespace host
