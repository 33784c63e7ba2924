#pragma once

#include <string_view>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/colony/ants/ant_motion.h"
#include "game/colony/level_looks.h"

namespace engine {
class Animator;
class NavAgent;
struct NavPath;
}  // namespace engine

namespace game {

class LevelValue;

/// The body of an ant: it walks, turns, plays a motion, reports arrivals and shows the look of its saved level.
///
/// The visible ant, the avatar, lives under the colony manager. After all updates it is put on the body, and on the
/// surface it is tipped over to be seen from the side.
class Ant : public engine::Component {
 public:
  using Motion = AntMotion;
  static constexpr int kOrder = -100;
  static constexpr std::string_view kPlayerTag = "Player";

  void Describe(engine::Fields& fields) override;
  void Expose(engine::Actions& actions) override;
  void Import() override;
  void Wake() override { SetUpBody(); }
  void Update() override;
  void LateUpdate() override;

  /// The ant exists: its level is above 0.
  bool IsActive() const;
  bool IsPlayer() const { return isPlayer; }
  bool IsNavOnLine() const;
  /// A change of motion is waiting for the end of a blow. No arrival is reported meanwhile.
  bool IsWaitingAnimation() const { return isWaitingAnimation; }
  float MoveSpeed() const;
  LevelValue& MyLevel() const { return *myLevel; }
  /// The visible ant, which turns after the body.
  engine::SceneObject& Avatar() const { return *avatarParent; }
  /// The token for this ant's walks.
  engine::CancelToken Ct() const { return this; }

  /// Sets off for `destination`, and ends when the motion has changed, not on arrival. Off the mesh it does nothing.
  engine::Task MoveToAsync(engine::Vec3 destination);
  /// Sets off and adds `onNavMoveCompleted` to what runs at the next arrival, wherever that is. Off the mesh the
  /// ant is put there and the callback runs at once.
  engine::Task MoveToActionAsync(engine::Vec3 destination, engine::Action onNavMoveCompleted);
  /// A colony ant that leaves a fight stands still until its blow has ended.
  engine::Task SetMotionAsync(Motion motion);
  engine::Task WaitForCurrentAnimationToEndAsync();

  // The same, started and not awaited. The first two are nearly free when nothing changes.
  void MoveTo(engine::Vec3 destination);
  void SetMotion(Motion motion);
  void MoveToAction(engine::Vec3 destination, engine::Action onNavMoveCompleted);

  /// Stops where it is. Pending arrival callbacks run there.
  void MoveCancel() { MoveTo(Position()); }
  void WarpTo(engine::Vec3 position);
  void SetNavPriority(int priority);

  /// The length of the walk to `targetPosition`, or the largest float when no walk gets there.
  float NavMoveDistanceForTarget(engine::Vec3 targetPosition) const;
  static float GetPathLength(const engine::NavPath& path);

  /// What the ant faces while it stands still.
  engine::SceneObject* LookTarget() const { return lookTarget; }
  void SetLookTarget(engine::SceneObject* target);

  /// Neither changes the level of an ant that has reached its top look.
  void LevelUp();
  void SetLevel(int lv);
  void UpdateAvatar(int value) { levelEquipments.Show(value); }

  engine::Event<> OnNavMoveCompletedOneShot;
  /// After the one-shots of each arrival that had any.
  engine::Event<> OnNavMoveCompleted;

 protected:
  /// Runs on waking, or earlier when the ant is set up while hidden.
  void SetUpBody();
  /// Moves a part that must not follow the body under the colony manager.
  static void Detach(engine::SceneObject& part);

  engine::Handle<engine::NavAgent> nav;
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::SceneObject> avatarParent;

 private:
  void Turn();
  bool HasArrived() const;

  LevelLooks levelEquipments;
  bool isAutoUpdateAvatar = true;
  engine::Handle<LevelValue> myLevel;
  Motion _beginMotion = Motion::Move;
  engine::Handle<engine::SceneObject> lookTarget;
  bool isPlayer = false;
  bool isWaitingAnimation = false;
  bool isBodySetUp = false;
};

}  // namespace game
