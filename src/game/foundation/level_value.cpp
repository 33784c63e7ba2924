#include "game/foundation/level_value.h"

#include <algorithm>

namespace game {

void LevelValue::Describe(engine::Fields& fields) {
  fields.Optional("defaultValue", defaultValue);
  fields.Optional("constID", constID);
  fields.Optional("isUpOnly", isUpOnly);
  fields.Optional("isShared", isShared);
}

void LevelValue::Check(engine::Claims& claims) {
  if (!isShared) claims.Claim("storage key", Key(), *this);
}

engine::Observable<int>& LevelValue::Level() const {
  // An object can be renamed, so only a constant key is looked up once.
  if (level == nullptr || !IsConstIDActive()) level = &GetIntProperty(Key(), defaultValue);
  return *level;
}

void LevelValue::SetValue(int value) { Level().SetValue(isUpOnly ? std::max(value, Value()) : value); }

void LevelValue::SetConstIDFromPath() {
  constID = Path();
  level = nullptr;
}

}  // namespace game
