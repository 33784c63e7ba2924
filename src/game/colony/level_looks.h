#pragma once

#include <vector>

#include "engine/core/handle.h"

namespace engine {
class SceneObject;
struct Source;
}  // namespace engine

namespace game {

/// The looks of an ant or an item: one object for each level, authored as a list.
class LevelLooks {
 public:
  /// Shows the look of `level` alone: the last one for any higher level, and none for a negative one.
  void Show(int level) const;
  /// There is no look for a higher level.
  bool IsTop(int level) const { return level >= LastIndex(); }

  friend void ReadValue(const engine::Source& source, LevelLooks& value);

 private:
  int LastIndex() const { return static_cast<int>(looks.size()) - 1; }

  std::vector<engine::Handle<engine::SceneObject>> looks;
};

}  // namespace game
