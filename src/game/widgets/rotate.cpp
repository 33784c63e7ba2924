/*
 * Turns the object by multiplying small rotations onto its local one: a random one in the first
 * frame, if authored so, then one in each late update.
 */
#include "game/widgets/rotate.h"

#include <cmath>

#include "engine/core/random.h"

namespace game {
namespace {

constexpr int kFullTurn = 360;

}  // namespace

void Rotate::Describe(engine::Fields& fields) {
  fields.Optional("speed", speed);
  fields.Optional("sinWave", sinWave);
  fields.Optional("initialSinWave", initialSinWave);
  fields.Optional("initialRandom", initialRandom);
  fields.Optional("axis", axis);
}

void Rotate::FirstFrame() {
  if (!initialRandom) return;
  initial = static_cast<float>(engine::Rng().Below(kFullTurn));
  Turn({0, initial, 0});
}

void Rotate::LateUpdate() {
  const auto wave = static_cast<float>(std::sin(Time().Now() + initialSinWave));
  // With speed 10, sinWave 5 and the sine at 1, the rate is 15 degrees a second. The length of
  // `axis` scales it too.
  Turn(axis * Time().Step() * (speed + sinWave * wave));
}

void Rotate::Turn(Vec3 degrees) {
  // Normalized each time, or rounding errors would pile up over many frames.
  Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * engine::FromEuler(degrees)));
}

}  // namespace game
