#pragma once

#include <span>

#include "engine/core/math.h"

namespace host {

/// A sign that floats in the world, on the screen.
struct Sign {
  engine::Rect rest;         ///< The pixels it covers where the world puts it.
  engine::Vec2 previous{0};  ///< Its shift of the last frame, which it keeps while that still serves.
  /// One that must be shown whenever its thing is in view; the others are left out where there is no room for them.
  bool isNeeded = false;
  engine::Vec2 shift{0};  ///< From its rest to where it is shown.
  float opacity = 1;      ///< 0 when it is not shown at all.
};

/// Where signs may go, in pixels.
struct SignRoom {
  engine::Rect inside;                ///< Each sign is shown whole within it.
  std::span<const engine::Rect> hud;  ///< Pills along its top: a sign stays below them all, never beside them.
  /// And clear of these: a card that offers a gift, the ant that the player steers, a label of the debug run.
  std::span<const engine::Rect> outside;
  float gap = 0;  ///< Kept between a sign and the edge, the HUD or another sign.
  /// How far beyond the edge the middle of a sign may stand for it to be brought in. It fades out over the second half.
  float reach = 0;
  /// How far a sign's nearest edge may stand from its place by its thing, so that it still reads as that thing's.
  float spread = 0;
};

/// How far apart two rectangles stand, edge to edge: 0 when they touch or overlap.
float Apart(const engine::Rect& a, const engine::Rect& b);

/// Shows each sign where it is, or else the least way off that lies within the room, within `spread` of its place, and
/// clear of what is outside it and of the signs placed before it.
/// Moving sideways counts for less than moving up or down, so that the signs of things standing together make a row,
/// and a sign keeps to the side it took in the last frame while that is nearly as good. The needed signs are placed
/// first, then the others, each kind in the order given. A needed sign with no room within `spread` takes the nearest
/// room farther off, or if there is none, its own place; any other sign with no room is hidden.
void ArrangeSigns(std::span<Sign> signs, const SignRoom& room);

}  // namespace host
