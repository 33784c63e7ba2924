/*
 * Ages the flights of each system on the roster and turns them into drawable particles. A flight
 * holds a launch, an age and the index of its emitter, so its place is worked out afresh whenever
 * it is collected. Play only sets flags and resets the clock; the next Advance does the emitting,
 * and only for a system that SwitchedOn has put on the roster.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/core/clocks.h"
#include "engine/core/random.h"
#include "engine/core/roster.h"

namespace engine {
namespace {

struct ParticleRandom : Random {};

}  // namespace

void ParticleSystem::AdvanceAll() {
  for (ParticleSystem* system : Roster<ParticleSystem>::Members()) system->Advance(Time().Step());
}

void ParticleSystem::CollectAll(std::vector<Particle>& particles) {
  particles.clear();
  for (const ParticleSystem* system : Roster<ParticleSystem>::Members()) {
    for (const Flight& flight : system->flights) {
      particles.push_back(system->emitters[flight.emitter].At(flight.launch, flight.age));
    }
  }
}

void ParticleSystem::Describe(Fields& fields) {
  fields.Required("emitters", emitters);
  fields.Optional("autoPlay", autoPlay);
}

void ParticleSystem::Expose(Actions& actions) {
  actions.Add("Play", [this] { Play(); });
}

void ParticleSystem::SwitchedOn() {
  Roster<ParticleSystem>::Join(this);
  if (autoPlay) Play();
}

void ParticleSystem::SwitchedOff() {
  Roster<ParticleSystem>::Leave(this);
  Stop();
  // Stop leaves flights in the air, and off the roster nothing would age them.
  flights.clear();
}

void ParticleSystem::Play() {
  if (!Object().IsActiveInHierarchy()) return;
  isEmitting = true;
  isBurstDue = true;
  playTime = 0;
}

void ParticleSystem::Stop() {
  isEmitting = false;
  isBurstDue = false;
}

bool ParticleSystem::IsLooping() const {
  return std::any_of(emitters.begin(), emitters.end(), [](const auto& emitter) { return emitter.rate > 0; });
}

float ParticleSystem::MaxLifetime() const {
  float longest = 0;
  for (const ParticleEmitter& emitter : emitters) longest = std::max(longest, emitter.lifetime.y);
  return longest;
}

void ParticleSystem::Advance(float seconds) {
  // Ageing comes before emitting, so a particle launched in this step stays at age 0 until the
  // next one.
  for (Flight& flight : flights) flight.age += seconds;
  std::erase_if(flights, [](const Flight& flight) { return flight.age >= flight.launch.lifetime; });
  if (!isEmitting) return;

  const double before = playTime;
  playTime += seconds;
  for (std::size_t i = 0; i < emitters.size(); ++i) {
    const ParticleEmitter& emitter = emitters[i];
    // Counts whole particles by total play time, so fractions carry over between steps. At a rate
    // of 10 and steps of 0.04 s, the products 0.4, 0.8 and 1.2 yield 0, 0 and 1.
    const auto streamed = static_cast<int>(std::floor(playTime * emitter.rate) - std::floor(before * emitter.rate));
    Emit(i, streamed + (isBurstDue ? emitter.burst : 0));
  }
  isBurstDue = false;
  isEmitting = IsLooping();
}

void ParticleSystem::Emit(std::size_t emitter, int count) {
  for (int i = 0; i < count; ++i) {
    // New flights go to the back and expiry keeps the order, so the front is the oldest.
    if (flights.size() == kMaxParticles) flights.erase(flights.begin());
    flights.push_back({emitter, emitters[emitter].Emit(Position(), i, count, Shared<ParticleRandom>())});
  }
}

}  // namespace engine
