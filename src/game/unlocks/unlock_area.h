#pragma once

#include <string>

#include "game/colony/work/complete_event.h"
#include "game/foundation/prelude.h"

namespace engine {
class Collider;
class Label;
}  // namespace engine

namespace game {

class FocusCamera;
class LevelValue;
class WorkPresenterSand;
class WorkSpace;

/// One sealed part of the nest. It shows what its saved mode says, and completes when its saved sand is dug out:
/// `Complete` runs at once, a cut-away shows the obstacle shrinking, and then `LateComplete` runs.
/// An area that is saved as completed goes through the same when it wakes, without the cut-away.
class UnlockArea final : public CompleteEvent {
 public:
  /// After the managers, so that an area wakes to the mode they wrote for it.
  static constexpr int kOrder = 250;

  /// The saved mode never falls.
  enum class Mode { Lock, Hide, Ready, Completed };

  void Describe(engine::Fields& fields) override;
  void Expose(engine::Actions& actions) override;
  void Import() override { AutoInit(); }
  void Check(engine::Claims& claims) override;
  void Wake() override;
  void FirstFrame() override;

  Mode UnlockMode() const;
  bool IsCompletedMode() const { return _isCompleted || UnlockMode() == Mode::Completed; }
  void SetMode(int modeNumber);
  /// Makes the area Ready, and returns true, when the unlock step `value` has reached its own.
  bool UpdateUnlockMode(int value);
  /// Shows a mode.
  void UpdateMode(int value);

  /// The digs that are still needed.
  int StackSandCount() const;
  void SetStackSandCount(int count);

  /// The saved values behind the mode and the sand count.
  LevelValue& SavedMode() const { return *mode; }
  LevelValue& SavedSand() const { return *stackSand; }

  WorkSpace* UnlockPoint() const { return unlockPoint; }
  WorkPresenterSand* WorkPresenter() const { return myWorkPresenter; }
  FocusCamera* Camera() const { return focusCamera; }
  int UnlockStep() const { return unlockStep; }
  int Exp() const { return levelExp; }
  bool IsDontTouchAI() const { return isDontTouchAI; }
  /// The hierarchy path of the saved sand.
  std::string Path() const;

  /// Only a teaser, which is never dug.
  bool IsComingSoon() const { return isComingSoon; }
  void SetComingSoon(bool flag) { isComingSoon = flag; }

  /// Hides the area whatever its mode. Released while Ready, it is revealed through its camera.
  bool IsAbsoluteLock() const { return _isAbsoluteLock; }
  void SetAbsoluteLock(bool flag);

  void SetColliderActive(bool flag);
  void ToComingSoon();
  /// Starts the shrink, which ends in `UnlockLateComplete`.
  void ToDisableObstacleObjects();
  void UnlockLateComplete();
  void UpdateUnlock();

  // The import step.

  /// Assigns the storage keys, and finds the sand presenter on this object or above it.
  void AutoInit();
  /// Moves the teaser onto the area and hides it.
  void FetchComingSoon();

 private:
  void Show(bool isAreaShown, bool isBlockerShown);
  void Reveal();
  void RunCompletion();
  void OnSandChanged(int count);

  Handle<LevelValue> stackSand;
  Handle<LevelValue> mode;
  /// Runs when the sand runs out; unlike `constCompleteAction`, not again on a load.
  AuthoredEvent completeAction;
  /// Runs as the shrink starts, which is when the cut-away has arrived, and again on every load.
  AuthoredEvent shrinkAction;
  Handle<engine::Label> sandCountText;
  Handle<SceneObject> dontAccessObject;
  Handle<SceneObject> obstacleObject;
  Handle<SceneObject> obstacleView;
  int unlockStep = 0;
  int levelExp = 0;
  Handle<FocusCamera> focusCamera;
  bool isParentActiveLink = true;
  Handle<WorkSpace> unlockPoint;
  bool isComingSoon = false;
  Handle<engine::Collider> collider;
  Handle<SceneObject> mainObject;
  Handle<SceneObject> comingSoonObject;
  Handle<WorkPresenterSand> myWorkPresenter;
  bool isDontTouchAI = false;

  bool _isAbsoluteLock = false;
  bool _isCompleted = false;
  /// It was hidden at some time in this run, so the player is told when it becomes Ready.
  bool _isLocked = false;
  Mode startMode = Mode::Lock;
};

/// Chooses, among the areas it is shown, the one that can be dug and has the most sand left. The first of equals wins.
class MostSand {
 public:
  void Consider(const UnlockArea& area);
  /// The chosen area's dig point, or none.
  WorkSpace* Point() const { return point; }

 private:
  int sand = 0;
  WorkSpace* point = nullptr;
};

}  // namespace game
