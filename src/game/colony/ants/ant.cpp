/*
 * Moves a body on the navigation mesh and has a separate avatar follow it. Update turns the body
 * and detects arrival; LateUpdate then places the avatar from the body's final position. Walks set
 * a destination and request a motion, and leaving a battle motion can hold the ant until the
 * animation has ended. Actions queued for an arrival run once, from Update. SetUpBody must come
 * first, since it detaches the avatar.
 */
#include "game/colony/ants/ant.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/nav/nav_agent.h"
#include "game/colony/ants/ants_manager.h"
#include "game/foundation/level_value.h"

namespace game {
namespace {

constexpr auto kMotionNumber = engine::Animator::Id("MotionNumber");
constexpr auto kSpeed = engine::Animator::Id("Speed");

// The share of the remaining turn that is made in a second.
constexpr float kBodyTurnRate = 30;
constexpr float kAvatarTurnRate = 15;

/// Between the ground line and this height an ant is on the surface.
constexpr float kSurfaceTop = 0.2F;

// The axis must have length 1. Taking the part along (0, 1, 0) out of (1, 2, 3) leaves (1, 0, 3).
Vec3 WithoutPartAlong(Vec3 vector, Vec3 axis) { return vector - axis * glm::dot(vector, axis); }

}  // namespace

void Ant::Describe(engine::Fields& fields) {
  fields.Sibling("nav", nav);
  fields.Required("animator", animator);
  fields.Required("avatarParent", avatarParent);
  fields.Optional("levelEquipments", levelEquipments);
  fields.Optional("isAutoUpdateAvatar", isAutoUpdateAvatar);
  fields.Required("myLevel", myLevel);
}

void Ant::Expose(engine::Actions& actions) {
  actions.Add("LevelUp", [this] { LevelUp(); });
  actions.AddWith<int>("SetNavPriority", [this](int priority) { SetNavPriority(priority); });
}

void Ant::Import() { myLevel->SetConstIDFromPath(); }

void Ant::SetUpBody() {
  // A second call would subscribe to the level twice.
  if (std::exchange(isBodySetUp, true)) return;
  isPlayer = Object().HasTag(kPlayerTag);
  Detach(*avatarParent);
  myLevel->Subscribe(
      [this](int /*value*/) {
        if (isAutoUpdateAvatar) UpdateAvatar(myLevel->Value());
      },
      this);
}

void Ant::Detach(SceneObject& part) { part.SetParent(&AntsManager::Main()->Object()); }

// Every frame.

void Ant::Update() {
  Turn();
  // Standing still gives 1 and a speed of 2 gives 2, so the animation never stops with the ant.
  animator->SetFloat(kSpeed, MoveSpeed() / 2 + 1);
  if (!OnNavMoveCompletedOneShot.IsEmpty() && HasArrived()) {
    OnNavMoveCompletedOneShot.RunOnce();
    OnNavMoveCompleted();
  }
}

void Ant::Turn() {
  SceneObject& body = Object();
  const engine::Quat rotation = body.Rotation();
  Vec3 facing;
  // A standing ant turns to its target within the ground plane. Otherwise only a rotation with an
  // x or z part needs correcting, and an upright body is left alone.
  if (lookTarget && MoveSpeed() <= 0) {
    facing = WithoutPartAlong(engine::Direction(lookTarget->Position() - Position()), engine::kUp);
  } else if (rotation.x != 0 || rotation.z != 0) {
    // Looking along its own forward takes out any roll.
    facing = body.Forward();
  } else {
    return;
  }
  if (const auto wanted = engine::LookRotation(facing)) {
    // At 60 frames a second this makes half of the remaining turn in each frame, so the turn slows
    // as it nears its end.
    body.SetRotation(engine::Slerp(rotation, *wanted, kBodyTurnRate * Time().Step()));
  }
}

bool Ant::HasArrived() const {
  // The remaining distance means little while a path is still being computed. A stopping distance
  // of 0.1 counts as arrived from 0.2. An ant held back by its battle animation has not arrived,
  // however near it is.
  return !nav->IsPathPending() && nav->RemainingDistance() <= 2 * nav->StoppingDistance() && !isWaitingAnimation;
}

void Ant::LateUpdate() {
  const Vec3 position = Position();
  // The crowd offset and scale go to the avatar alone, so the body stays where navigation has it.
  avatarParent->SetPosition(position + nav->CrowdOffset());
  avatarParent->SetLocalScale(Vec3(nav->CrowdScale()));

  // On the surface strip the avatar's up is the forward axis. Both bounds are exclusive, so at z
  // of exactly 0 the usual up holds.
  const Vec3 up = position.z > 0 && position.z < kSurfaceTop ? engine::kForward : engine::kUp;
  if (const auto wanted = engine::LookRotation(engine::Direction(WithoutPartAlong(Object().Forward(), up)), up)) {
    avatarParent->SetRotation(engine::Nlerp(avatarParent->Rotation(), *wanted, kAvatarTurnRate * Time().Step()));
  }
}

// Walking.

bool Ant::IsNavOnLine() const { return nav && nav->IsOnMesh(); }

float Ant::MoveSpeed() const { return glm::length(nav->Velocity()); }

Task Ant::MoveToAsync(Vec3 destination) {
  if (!IsNavOnLine()) co_return;
  nav->SetDestination(destination);
  co_await SetMotionAsync(Motion::Move);
}

void Ant::MoveTo(Vec3 destination) {
  if (!IsNavOnLine()) return;
  nav->SetDestination(destination);
  SetMotion(Motion::Move);
}

Task Ant::MoveToActionAsync(Vec3 destination, Action onNavMoveCompleted) {
  if (!IsNavOnLine()) {
    // Off the mesh there is no walk to wait for, so the ant jumps there and the action runs at
    // once instead of being lost.
    WarpTo(destination);
    RunIfSet(onNavMoveCompleted);
    co_return;
  }
  co_await MoveToAsync(destination);
  // Queued only after the motion change is done. A later MoveTo does not remove it: the action
  // then runs at the end of that walk.
  if (onNavMoveCompleted) OnNavMoveCompletedOneShot.Add(this, std::move(onNavMoveCompleted));
}

void Ant::MoveToAction(Vec3 destination, Action onNavMoveCompleted) {
  StartTask(Ct(), MoveToActionAsync(destination, std::move(onNavMoveCompleted)));
}

void Ant::WarpTo(Vec3 position) {
  Object().SetPosition(position);
  // The agent keeps its own position, so it has to be moved along with the object.
  if (nav) nav->Warp(position);
}

void Ant::SetNavPriority(int priority) { nav->SetAvoidancePriority(priority); }

float Ant::NavMoveDistanceForTarget(Vec3 targetPosition) const {
  const auto path = nav->CalculatePath(targetPosition);
  // A missing path, or one that ends short of the target, counts as the longest distance, so it
  // loses any comparison for the nearest.
  return path && engine::Reaches(*path, targetPosition) ? GetPathLength(*path) : std::numeric_limits<float>::max();
}

float Ant::GetPathLength(const engine::NavPath& path) { return engine::PathLength(path); }

void Ant::SetLookTarget(SceneObject* target) { lookTarget = target; }

// Motions.

void Ant::SetMotion(Motion motion) {
  if (motion != _beginMotion) StartTask(Ct(), SetMotionAsync(motion));
}

Task Ant::SetMotionAsync(Motion motion) {
  if (motion == _beginMotion) co_return;
  // Recorded before the wait, so repeated requests for the same motion return at once. A different
  // request during the wait sees this motion as the previous one, not Battle, and so does not wait
  // itself.
  const Motion previous = std::exchange(_beginMotion, motion);
  if (!animator) co_return;

  // The player is exempt and changes motion at once. A normalized time below 1 means the animation
  // has not played through once.
  if (previous == Motion::Battle && !isPlayer && animator->CurrentState().normalizedTime < 1) {
    isWaitingAnimation = true;
    // Halted so that the ant does not slide along in its battle pose; the destination set before
    // stays in place for afterwards.
    nav->SetStopped(true);
    co_await WaitForCurrentAnimationToEndAsync();
    nav->SetStopped(false);
    isWaitingAnimation = false;
  }
  // A request made during the wait wins.
  animator->SetInteger(kMotionNumber, static_cast<int>(_beginMotion));
}

Task Ant::WaitForCurrentAnimationToEndAsync() {
  while (animator->CurrentState().normalizedTime < 1) co_await NextFrame();
}

// The level.

bool Ant::IsActive() const { return myLevel->Value() > 0; }

// An egg must always make an ant, even in a slot whose saved level is negative.
void Ant::LevelUp() { SetLevel(engine::SaturatingAdd(std::max(myLevel->Value(), 0), 1)); }

void Ant::SetLevel(int lv) {
  // Once the current level is the top one for the equipment, further changes are ignored.
  if (!levelEquipments.IsTop(myLevel->Value())) myLevel->SetValue(lv);
}

}  // namespace game
