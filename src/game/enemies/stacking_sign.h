#pragma once

#include <optional>

#include "game/foundation/prelude.h"

namespace game {

/// A sign over an insect, which rises above the signs that were there before it instead of covering them.
class StackingSign final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Wake() override { home = Object().LocalPosition(); }
  void SwitchedOn() override;
  void SwitchedOff() override;
  void LateUpdate() override;

 private:
  /// The lowest place, straight above `from`, at which it is clear of the earlier signs.
  Vec2 FindRoom(Vec2 from) const;

  /// The room that it needs in the world, a gap included.
  Vec2 size;
  Vec3 home;
  /// Where it is, or is rising or sinking to.
  Vec2 place;
  /// How far above its home it is shown; none until its first frame, which it takes at once.
  std::optional<float> lift;
};

}  // namespace game
