#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Marks a rectangle on the screen that bounds the signs floating in the world, the canvases that say `sign: true`,
/// while it is switched on: they are kept whole inside the latest one that keeps them `inside`, below every one that
/// keeps them `below` (the HUD's pills along the top, the default), and clear of every one that keeps them
/// `outside`. The host finds it in `Roster<SignBounds>`.
class SignBounds final : public Component {
 public:
  enum class Keeps { Inside, Below, Outside };
  friend constexpr std::string_view NamesOf(Keeps) { return "inside below outside"; }

  void Describe(Fields& fields) override;
  void SwitchedOn() override;
  void SwitchedOff() override;

  Keeps Side() const { return keeps; }
  /// The pixels of the rectangle on or above its object.
  Rect ScreenRect() const;

 private:
  Keeps keeps = Keeps::Below;
};

}  // namespace engine
