/*
 * Paints one particle as stamps added to a caller's list.
 */
#pragma once

namespace engine {
struct Particle;
}

namespace host {

class StampList;

void PaintParticle(const engine::Particle& particle, StampList& stamps);

}  // namespace host
