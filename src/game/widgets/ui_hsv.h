#pragma once

#include "game/foundation/prelude.h"

namespace engine {
class Graphic;
class Material;
}  // namespace engine

namespace game {

/// Shifts the hue, saturation, value and alpha of the graphic on its object.
class UIHSV final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Expose(engine::Actions& actions) override;
  void Check(engine::Claims& claims) override;
  void Update() override;

  Handle<engine::Graphic> Img();
  /// The graphic's material, which is replaced unless it can shift colours.
  engine::Material& Mat();

  /// Each adds `val` and keeps the remainder, with the sign of the sum: of 360 for the hue, and of 100 for the others.
  void ChangeHue(float val);
  void ChangeSatulation(float val);
  void ChangeValue(float val);
  void ChangeAlpha(float val);

 private:
  Handle<engine::Graphic> img;
  float hue = 0;
  float satulation = 0;
  float value = 1;
  float alpha = 1;
  engine::Color color;
};

}  // namespace game
