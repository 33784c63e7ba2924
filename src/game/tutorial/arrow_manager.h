#pragma once

#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/ui/ui_rect.h"
#include "game/foundation/prelude.h"

namespace game {

/// Shows the player where to go. Of the targets in the world, the one of highest absolute priority gets a marker on
/// it and, while it is far, a compass arrow on this object. Of those on the screen, one gets a pointing hand.
/// This object is switched on only while there is a target.
class ArrowManager final : public engine::Component, public engine::SceneSingleton<ArrowManager> {
 public:
  struct Info {
    Info(int priority, float distance, Vec3 eulerAngle, Vec3 localScale)
        : Priority(priority), Distance(distance), EulerAngle(eulerAngle), LocalScale(localScale) {}

    /// In the world, a priority of 0 or less turns the marker round.
    int Priority;
    /// The compass arrow shows while the target is farther away than this.
    float Distance;
    Vec3 Offset{0, 0, 0};
    Vec3 EulerAngle;
    Vec3 LocalScale;
  };

  /// Targets in slots. A new one takes the slot that was freed last, and a later slot wins a tie.
  template <class Target>
  class TargetSet {
   public:
    struct Entry {
      Handle<Target> target;
      Info info;
    };

    /// False when the target is there already; it then keeps the record it has.
    bool Add(Target& target, const Info& info) {
      if (Find(&target) != nullptr) return false;
      if (freeSlots.empty()) {
        slots.emplace_back(Entry{&target, info});
      } else {
        slots[freeSlots.back()] = Entry{&target, info};
        freeSlots.pop_back();
      }
      return true;
    }

    bool Remove(const Target& target) {
      for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i] || slots[i]->target != &target) continue;
        slots[i].reset();
        freeSlots.push_back(i);
        return true;
      }
      return false;
    }

    const Info* Find(const Target* target) const {
      for (const std::optional<Entry>& slot : slots) {
        if (slot && slot->target == target) return &slot->info;
      }
      return nullptr;
    }

    Entry* Highest() {
      Entry* best = nullptr;
      for (std::optional<Entry>& slot : slots) {
        if (slot && (best == nullptr || std::abs(slot->info.Priority) >= std::abs(best->info.Priority))) best = &*slot;
      }
      return best;
    }

    int Count() const { return static_cast<int>(slots.size() - freeSlots.size()); }

   private:
    std::vector<std::optional<Entry>> slots;
    std::vector<std::size_t> freeSlots;
  };

  void Describe(engine::Fields& fields) override;
  void Wake() override;
  void Update() override;

  void AddTarget(SceneObject& target, int priority, float distance);
  void AddTarget2D(engine::UiRect& target, int priority, Vec3 offset, Vec3 euler, Vec3 scale);
  void RemoveTarget(const SceneObject& target);
  void RemoveTarget2D(const engine::UiRect& target);
  void ResetAllTargets();

  void UpdateCurrentTarget();
  void UpdateCurrentTarget2D();

  SceneObject* CurrentTarget() const { return currentTarget; }
  /// What is drawn: the compass arrow by this object, and the marker on the world target.
  const SceneObject& Compass() const { return *arrow; }
  const SceneObject& Marker() const { return *pointArrow; }
  engine::UiRect* CurrentTarget2D() const { return currentTarget2D; }
  const TargetSet<SceneObject>& Targets() const { return targets; }
  const TargetSet<engine::UiRect>& Targets2D() const { return targets2D; }
  int TargetCount() const { return targets.Count(); }

 private:
  void ShowWhileThereIsATarget() { Object().SetActive(currentTarget || currentTarget2D); }

  Handle<SceneObject> arrow;
  Handle<SceneObject> pointArrow;
  Handle<engine::UiRect> arrow2D;

  TargetSet<SceneObject> targets;
  TargetSet<engine::UiRect> targets2D;
  Handle<SceneObject> currentTarget;
  Handle<engine::UiRect> currentTarget2D;
};

}  // namespace game
