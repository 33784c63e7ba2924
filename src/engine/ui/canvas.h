#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"

namespace engine {

/// The root of a tree of UI, and its object's UiRect. Canvases are drawn by rising `order`, and within one, parents
/// before their children and children in their order. There are three kinds:
///
/// - On the screen: it covers the screen, at the largest scale at which `reference` fits. It sets its object's
///   position and scale itself, so animate a child instead.
/// - `space: world`: a rectangle of `size` that faces the viewer at its object's position, `kUnitsPerWorldUnit` to a
///   world unit times the object's scale. It lies over the world and under the screen's canvases, and takes no
///   touches. Its descendants are placed in canvas units, so nothing but UI belongs below it.
/// - Within a screen canvas: an ordinary rectangle with an `order` of its own, outside its ancestors' clipping.
class Canvas final : public UiRect {
 public:
  enum class Space { Screen, World };
  friend constexpr std::string_view NamesOf(Space) { return "screen world"; }
  /// What a world canvas claims as a sign (`SignBounds`): none, a place when there is room (`may`), or a place whenever
  /// its thing is in view (`must`), taken before any `may`. One that `block`s is no sign but keeps the signs off its
  /// rectangle, as an insect's body does.
  enum class Sign { None, May, Must, Block };
  friend constexpr std::string_view NamesOf(Sign) { return "none may must block"; }

  static constexpr float kUnitsPerWorldUnit = 72;

  /// Fills `canvases` with those of one space that are switched on, from the back to the front.
  static void ListInOrder(Space space, std::vector<const Canvas*>& canvases);

  void Describe(Fields& fields) override;
  void Import() override;
  void SwitchedOn() override;
  void SwitchedOff() override;

  bool IsRoot() const { return space == Space::World || ParentRect() == nullptr; }
  /// Whether a world canvas shows even where soil hides its position.
  bool IsOverSoil() const { return overSoil; }
  /// Whether a world canvas is a sign that the screen shows whole and clear of others (`SignBounds`).
  bool IsSign() const { return sign == Sign::May || sign == Sign::Must; }
  Sign SignClaim() const { return sign; }

  /// From the units of a root canvas on the screen to pixels.
  Affine ScreenFit() const;

 private:
  Vec2 Place() override;

  Space space = Space::Screen;
  int order = 0;
  Vec2 reference{540, 960};
  bool overSoil = false;
  Sign sign = Sign::None;
};

}  // namespace engine
