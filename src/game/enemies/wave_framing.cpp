/*
 * Puts its object midway between the first and last enemy of the wave, at a height proportional to
 * the width to be seen.
 */
#include "game/enemies/wave_framing.h"

#include <cmath>

#include "engine/camera/viewpoint.h"
#include "game/enemies/wave_manager.h"

namespace game {

void WaveFraming::Describe(engine::Fields& fields) { fields.Optional("margin", margin); }

void WaveFraming::Frame() {
  const EnemyList& wave = WaveManager::Main()->WaveEnemies();
  if (wave.empty()) return;
  // A wave arrives in single file.
  const float head = wave.front()->Position().x;
  const float tail = wave.back()->Position().x;
  // Enemies at 17 and 25 with a margin of 3 give a width of 14 around a middle of 21.
  const float width = std::abs(head - tail) + 2 * margin;
  const float height = engine::Viewpoint::kStandardHeight * width / engine::Viewpoint::kStandardView.x;
  Object().SetPosition({(head + tail) / 2, height, Position().z});
}

}  // namespace game
