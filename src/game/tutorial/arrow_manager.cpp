/*
 * Keeps one chosen target in the world and one on the screen, and places the pointers for them.
 * Adding or removing a target changes its set and then chooses again, while Update only follows
 * the world target already chosen. The hand needs no such following, as it becomes a child of its
 * target. Either choice is enough to keep this object switched on.
 */
#include "game/tutorial/arrow_manager.h"

namespace game {

void ArrowManager::Describe(engine::Fields& fields) {
  fields.Required("arrow", arrow);
  fields.Required("pointArrow", pointArrow);
  fields.Required("arrow2D", arrow2D);
}

void ArrowManager::Wake() {
  // Without a parent, the marker does not turn when Update turns this object towards the target.
  pointArrow->SetParent(nullptr);
  arrow2D->Object().SetActive(false);
  UpdateCurrentTarget();
}

void ArrowManager::Update() {
  pointArrow->SetActive(currentTarget != nullptr);
  if (!currentTarget) {
    arrow->SetActive(false);
    return;
  }
  pointArrow->SetPosition(currentTarget->Position());
  const Vec3 toTarget = currentTarget->Position() - Position();
  // Each change to the set is followed by a new choice, so the current target has a record to find
  // here. The test is strict: at exactly Distance the compass arrow is off.
  const bool isFar = glm::length(engine::Flat(toTarget)) > targets.Find(currentTarget)->Distance;
  arrow->SetActive(isFar);
  if (isFar) Object().LookAlong(toTarget);
}

void ArrowManager::AddTarget(SceneObject& target, int priority, float distance) {
  // Adding a target that is already there changes nothing; a new priority or distance needs the
  // target removed first.
  if (targets.Add(target, Info(priority, distance, {0, 0, 0}, {1, 1, 1}))) UpdateCurrentTarget();
}

void ArrowManager::AddTarget2D(engine::UiRect& target, int priority, Vec3 offset, Vec3 euler, Vec3 scale) {
  Info info(priority, 0, euler, scale);
  info.Offset = offset;
  if (targets2D.Add(target, info)) UpdateCurrentTarget2D();
}

void ArrowManager::RemoveTarget(const SceneObject& target) {
  if (targets.Remove(target)) UpdateCurrentTarget();
}

void ArrowManager::RemoveTarget2D(const engine::UiRect& target) {
  if (targets2D.Remove(target)) UpdateCurrentTarget2D();
}

void ArrowManager::ResetAllTargets() {
  targets = {};
  targets2D = {};
  UpdateCurrentTarget();
  UpdateCurrentTarget2D();
}

void ArrowManager::UpdateCurrentTarget() {
  auto* const choice = targets.Highest();
  currentTarget = choice != nullptr ? choice->target : nullptr;
  ShowWhileThereIsATarget();
  // The marker is no child of this object, so switching this object off would not hide it. Update
  // shows it again once there is a target.
  pointArrow->SetActive(false);
  if (choice == nullptr || !currentTarget) return;

  constexpr float kTurnedRound = 180;
  // The angle from the record is overwritten: priorities 2 and -2 rank alike, but give 0 and 180
  // degrees.
  choice->info.EulerAngle = {0, choice->info.Priority > 0 ? 0 : kTurnedRound, 0};
  pointArrow->SetRotation(engine::FromEuler(choice->info.EulerAngle));
  pointArrow->SetLocalScale(choice->info.LocalScale);
}

void ArrowManager::UpdateCurrentTarget2D() {
  const auto* const choice = targets2D.Highest();
  currentTarget2D = choice != nullptr ? choice->target : nullptr;
  ShowWhileThereIsATarget();
  SceneObject& hand = arrow2D->Object();
  hand.SetActive(false);
  if (choice == nullptr || !currentTarget2D) return;

  hand.SetActive(true);
  hand.SetParent(&currentTarget2D->Object());
  // The offset is local to the parent, so the parent must be set first.
  hand.SetLocalPosition(choice->info.Offset);
  hand.SetRotation(engine::FromEuler(choice->info.EulerAngle));
  hand.SetLocalScale(choice->info.LocalScale);
}

}  // namespace game
