#pragma once

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "game/colony/ants/worker.h"

namespace test {

/// How far the player ant's body is drawn from its middle, legs and all: along its heading, and across it.
constexpr float kBodyReachAhead = 0.4F;
constexpr float kBodyReachAside = 0.2F;

/// Turns `ant` where it stands, and what is drawn of it, to head along `heading`, in the x-z plane.
inline void Face(game::Worker& ant, engine::Vec2 heading) {
  if (const auto rotation = engine::LookRotation({heading.x, 0, heading.y})) {
    ant.Object().SetRotation(*rotation);
    ant.Avatar().SetRotation(*rotation);
  }
}

}  // namespace test
