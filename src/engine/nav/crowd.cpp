#include "engine/nav/crowd.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Models push each other while they are closer than this.
constexpr float kSpacing = 0.68F;
constexpr float kLongestWalkingOffset = 1.3F;
constexpr float kLongestStandingOffset = 1.4F;
/// On the surface a crowd stands in rows, which may be longer the farther it is from the entrance at x = 0.
constexpr float kLongestSurfaceOffset = 1.6F;
constexpr float kSurfaceOffsetPerUnit = 0.6F;
/// The rows lie between these heights above the body: the lowest is on the near edge of the turf.
constexpr float kLowestRow = -0.32F;
constexpr float kHighestRow = 0.06F;
/// Seen from the side an ant is this many times as long as it is high.
constexpr float kSideViewAspect = 2.1F;
/// The share of its offset that a model would give up if nobody pushed it.
constexpr float kLonePull = 0.5F;
constexpr float kCrowdedPull = 0.07F;
constexpr float kSurfacePull = 0.05F;
/// A model is at its smallest when it gives way to more than a lone passer-by.
constexpr float kPressedScale = 0.78F;
constexpr float kOnePasserBy = 0.5F;
constexpr float kShrinkingRate = 3;
constexpr float kGrowingRate = 0.7F;
constexpr float kEasingRate = 12;
constexpr float kTopSpeed = 2;
/// A standing model that would only creep this slowly stays where it is.
constexpr float kCreepingSpeed = 0.08F;
constexpr float kTurningBackCost = 0.4F;
constexpr float kRecoveryRate = 2;
constexpr float kLeastAgility = 0.01F;
/// A walker takes the side it is on; within this much of dead ahead it has not quite decided.
constexpr float kUndecided = 0.05F;
constexpr float kLeanLength = 0.02F;
constexpr float kGoldenAngle = 2.39996F;
constexpr float kNegligible = 0.0005F;

bool IsWalking(const CrowdMember& member) { return member.velocity != Vec2(); }

bool IsOnSurface(const CrowdMember& member) { return member.body.position.y > 0; }

float LongestOffset(const CrowdMember& member) {
  if (!IsOnSurface(member)) return IsWalking(member) ? kLongestWalkingOffset : kLongestStandingOffset;
  return glm::clamp(std::abs(member.body.position.x) * kSurfaceOffsetPerUnit, kSpacing, kLongestSurfaceOffset);
}

/// A slight lean of each member's own, so that two on the very same spot have a way to part.
Vec2 Lean(std::size_t index) {
  const float angle = kGoldenAngle * static_cast<float>(index);
  return Vec2(std::cos(angle), std::sin(angle)) * kLeanLength;
}

float ShareOfTheWay(const CrowdMember& member, const CrowdMember& other) {
  if (IsWalking(other) && !IsWalking(member)) return 0;
  if (member.priority == other.priority) return 0.5F;
  return member.priority > other.priority ? 1 : 0;
}

/// The way to give, for a member that is `apart` from `other`. A walker lags or hurries only among those who go its
/// way.
Vec2 Away(const CrowdMember& member, const CrowdMember& other, Vec2 apart) {
  if (!IsWalking(member) || glm::dot(member.velocity, other.velocity) > 0) {
    return apart / std::max(glm::length(apart), kNegligible);
  }
  const Vec2 side = Flat(Direction({member.velocity.y, 0, -member.velocity.x}));
  return side * glm::clamp(glm::dot(apart, side) / kUndecided, -1.0F, 1.0F);
}

Vec2 KeptToTheMesh(const CrowdMember& member, Vec2 offset, NavMesh& mesh) {
  return mesh.Slide(member.body, member.body.position + offset).end - member.body.position;
}

Vec2 KeptToTheRows(const CrowdMember& member, Vec2 offset, NavMesh& mesh) {
  return {KeptToTheMesh(member, {offset.x, 0}, mesh).x, glm::clamp(offset.y, kLowestRow, kHighestRow)};
}

/// It grows back slowly, so that neighbours who come and go do not make it throb.
void Resize(CrowdMember& member, float pushers, float seconds) {
  const float wanted = pushers > kOnePasserBy ? kPressedScale : 1;
  const float rate = wanted < member.scale ? kShrinkingRate : kGrowingRate;
  member.scale = glm::mix(member.scale, wanted, std::min(rate * seconds, 1.0F));
}

void TakeStep(CrowdMember& member, Vec2 step, float seconds) {
  const bool turnsBack = glm::dot(step, member.lastStep) < 0;
  const float agility = member.agility * (turnsBack ? kTurningBackCost : 1 + kRecoveryRate * seconds);
  member.agility = IsWalking(member) ? 1 : glm::clamp(agility, kLeastAgility, 1.0F);
  member.lastStep = step;
  member.offset += step * member.agility;
}

void Ease(std::span<CrowdMember* const> crowd, std::size_t index, NavMesh& mesh, float seconds) {
  CrowdMember& member = *crowd[index];
  const Vec2 shown = member.body.position + member.offset;
  const Vec2 stretch(1, IsOnSurface(member) ? kSideViewAspect : 1);
  Vec2 push;
  float pushers = 0;
  for (std::size_t other = 0; other < crowd.size(); ++other) {
    const Vec2 apart = (shown - crowd[other]->body.position - crowd[other]->offset) * stretch;
    if (glm::dot(apart, apart) >= kSpacing * kSpacing || other == index) continue;
    const float share = ShareOfTheWay(member, *crowd[other]);
    if (share == 0) continue;
    push += Away(member, *crowd[other], apart + Lean(index) - Lean(other)) * (kSpacing - glm::length(apart)) * share;
    pushers += share;
  }
  Resize(member, pushers, seconds);
  if (pushers == 0 && glm::length(member.offset) < kNegligible) {
    member.offset = {};
    member.agility = 1;
    return;
  }

  const float pull = pushers == 0 ? kLonePull : IsOnSurface(member) ? kSurfacePull : kCrowdedPull;
  Vec2 wanted = ClampLength(member.offset * (1 - pull) + push / stretch, LongestOffset(member));
  wanted = IsOnSurface(member) ? KeptToTheRows(member, wanted, mesh) : KeptToTheMesh(member, wanted, mesh);
  // The more neighbours push, the smaller a step has to be not to overshoot and tremble.
  const float blend = std::min(kEasingRate * seconds, 1 / (1 + pushers));
  const Vec2 step = ClampLength((wanted - member.offset) * blend, kTopSpeed * seconds);
  if (pushers > 0 && !IsWalking(member) && glm::length(step) < kCreepingSpeed * seconds) return;
  TakeStep(member, step, seconds);
}

}  // namespace

void FanOut(std::span<CrowdMember* const> crowd, NavMesh& mesh, float seconds) {
  for (std::size_t index = 0; index < crowd.size(); ++index) Ease(crowd, index, mesh, seconds);
}

}  // namespace engine
