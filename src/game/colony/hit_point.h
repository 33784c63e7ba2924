#pragma once

#include "engine/async/tween.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace game {

class LevelValue;

/// The saved hit points of an ant or an enemy, with a bar that shows for a moment after each change. It starts after
/// everything else, so that a saved death is replayed to listeners that are all wired.
class HitPoint final : public engine::Component {
 public:
  static constexpr int kOrder = 10000;

  void Describe(engine::Fields& fields) override;
  void Import() override { AutoInitPath(); }
  void FirstFrame() override;

  int HPValue() const;
  void SetHPValue(int value);
  LevelValue& HP() const { return *hp; }
  bool IsDie() const { return HPValue() <= 0; }
  float DefaultValue() const;

  /// Never goes below 0.
  void TakeDamage(int damage);
  /// Back to the default plus the buff.
  void ResetValue();
  /// Raises the full value; the current one stays.
  void SetBuff(int buff) { hpBuff = buff; }

  void ClearSaveData();
  void AutoInitPath();

  /// Whenever the value arrives at 0 or below.
  engine::Event<> OnDie;

 private:
  int FullValue() const;
  void UpdateHP(int hitPoint);

  engine::Handle<engine::SceneObject> hpBarObject;
  engine::Handle<engine::Image> hpBarGauge;
  engine::Handle<LevelValue> hp;
  engine::Tween _doDamage;
  int hpBuff = 0;
};

}  // namespace game
