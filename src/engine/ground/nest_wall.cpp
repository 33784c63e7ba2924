/*
 * Sums two layers of noise, whose weights together equal kMostOutward + kMostInward.
 */
#include "engine/ground/nest_wall.h"

#include "engine/core/noise.h"

namespace engine::nest_wall {

float Roughness(Vec2 point) { return 0.12F * Noise(point * 1.6F) + 0.07F * Noise(point * 3.9F) - kMostInward; }

}  // namespace engine::nest_wall
