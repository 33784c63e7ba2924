#pragma once

#include <functional>
#include <string>

#include "game/foundation/save_manager.h"

namespace game {

/// One saved integer. Its key is `constID`, or the object's name while that is empty; two with the same key are one
/// value, which content must say with `isShared` on all but one of them.
class LevelValue final : public SaveManager {
 public:
  void Describe(engine::Fields& fields) override;
  void Check(engine::Claims& claims) override;

  /// The first use loads the value, or stores the default.
  engine::Observable<int>& Level() const;
  int Value() const { return Level().Value(); }
  /// An up-only value ignores a lower one.
  void SetValue(int value);

  /// Adds `value`, and stops at the limits of int.
  void ValueMove(int value) { SetValue(engine::SaturatingAdd(Value(), value)); }
  void Increment() { ValueMove(1); }
  void Decrement() { ValueMove(-1); }
  void ResetToDefaultValue() { SetValue(defaultValue); }
  /// Goes back to the default even when up-only, and deletes the key.
  void ClearSaveData() { ClearIntProperty(Key(), defaultValue); }

  /// Calls `onNext` at once with the value, and then at every change until `tokenObject` is destroyed.
  engine::Subscription Subscribe(const std::function<void(int)>& onNext, engine::Owner tokenObject) const {
    return Level().Subscribe(tokenObject, onNext);
  }

  int DefaultValue() const { return defaultValue; }
  void SetDefaultValue(int value) { defaultValue = value; }
  bool IsUpOnly() const { return isUpOnly; }

  const std::string& Key() const { return IsConstIDActive() ? constID : Object().Name(); }
  bool IsConstIDActive() const { return !constID.empty(); }
  std::string Path() const { return Object().Path(); }
  void SetConstIDFromPath();

 private:
  int defaultValue = 0;
  std::string constID;
  bool isUpOnly = false;
  bool isShared = false;

  /// The entry of `constID`, once it has been looked up.
  mutable engine::Observable<int>* level = nullptr;
};

}  // namespace game
