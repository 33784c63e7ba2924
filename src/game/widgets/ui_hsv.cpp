/*
 * Writes its four numbers into the graphic's material on each `Update`; the `Change` actions only
 * alter the numbers, so their effect shows at the next one. `Mat` puts in a new material when the
 * present one lacks a property that `Update` needs.
 */
#include "game/widgets/ui_hsv.h"

#include <cmath>

#include "engine/ui/graphic.h"

namespace game {
namespace {

constexpr std::string_view kHue = "_Hue";
constexpr std::string_view kSat = "_Sat";
constexpr std::string_view kVal = "_Val";
constexpr std::string_view kColor = "_Color";

constexpr float kHueModulus = 360;
constexpr float kModulus = 100;

}  // namespace

void UIHSV::Describe(engine::Fields& fields) {
  fields.Optional("hue", hue);
  fields.Optional("satulation", satulation);
  fields.Optional("value", value);
  fields.Optional("alpha", alpha);
}

void UIHSV::Expose(engine::Actions& actions) {
  actions.AddWith<float>("ChangeHue", [this](float val) { ChangeHue(val); });
  actions.AddWith<float>("ChangeSatulation", [this](float val) { ChangeSatulation(val); });
  actions.AddWith<float>("ChangeValue", [this](float val) { ChangeValue(val); });
  actions.AddWith<float>("ChangeAlpha", [this](float val) { ChangeAlpha(val); });
}

void UIHSV::Check(engine::Claims& /*claims*/) {
  // `Mat` uses the graphic without a test for null, so an object without one has to be turned down
  // here.
  if (!Img()) Reject("a UIHSV needs an Image or a Label on its object");
}

void UIHSV::Update() {
  engine::Material& material = Mat();
  material.SetFloat(kHue, hue);
  material.SetFloat(kSat, satulation);
  material.SetFloat(kVal, value);
  // Red, green and blue are read back from the material, so only its alpha is overruled.
  color = material.GetColor(kColor);
  color.a = alpha;
  material.SetColor(kColor, color);
}

Handle<engine::Graphic> UIHSV::Img() {
  if (!img) img = Object().Get<engine::Graphic>();
  return img;
}

engine::Material& UIHSV::Mat() {
  for (const std::string_view property : {kHue, kSat, kVal, kColor}) {
    // `Img()` also fills `img`, which the second half of the line relies on.
    if (!Img()->Material().HasProperty(property)) img->SetMaterial(engine::Material(engine::Material::kHsvShader));
  }
  return img->Material();
}

// From 350, adding 20 gives 370 and leaves 10; from 10, adding -30 leaves -20.
void UIHSV::ChangeHue(float val) { hue = std::fmod(hue + val, kHueModulus); }

void UIHSV::ChangeSatulation(float val) { satulation = std::fmod(satulation + val, kModulus); }

void UIHSV::ChangeValue(float val) { value = std::fmod(value + val, kModulus); }

void UIHSV::ChangeAlpha(float val) { alpha = std::fmod(alpha + val, kModulus); }

}  // namespace game
