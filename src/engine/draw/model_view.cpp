/*
 * Ties a shared model to an object, with a tint, replaced colours and a placement of its own. The
 * model itself is never written to.
 */
#include "engine/draw/model_view.h"

#include <string>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/content/asset.h"
#include "engine/core/roster.h"

namespace engine {

void ModelView::Describe(Fields& fields) {
  Asset<engine::Model> asset;
  fields.Required("model", asset);
  model = asset.Get();

  fields.Optional("offset", offset);
  fields.Optional("scale", scale);
  fields.Optional("ahead", ahead);
  fields.Optional("overSoil", overSoil);

  Color tint;
  fields.Optional("tint", tint);
  material.SetColor(kTint, tint);

  std::vector<std::pair<std::string, Color>> colors;
  // The slots are copied only when there are replacements, and they keep the model's order, so an
  // index found in the model fits the copy.
  if (fields.Optional("colors", colors)) slots = model->slots;
  for (const auto& [name, color] : colors) {
    const std::optional<std::size_t> slot = model->FindSlot(name);
    if (!slot) fields.Fail("the model has no colour '" + name + "'");
    slots[*slot].color = color;
  }
}

void ModelView::SwitchedOn() { Roster<ModelView>::Join(this); }

void ModelView::SwitchedOff() { Roster<ModelView>::Leave(this); }

Animatable::Setter ModelView::PropertySetter(std::string_view property) {
  // Other properties get an empty setter. The one for "color" holds this view's address and must
  // not outlive it.
  if (property != "color") return {};
  return [this](Vec4 value) { material.SetColor(kTint, Color::FromVec4(value)); };
}

// Offset and scale apply within the object's space, before its world matrix.
Mat4 ModelView::Matrix() const { return Object().WorldMatrix() * Compose(offset, kNoRotation, scale); }

void ModelView::FindAnimator() {
  // Items change parents all the time, and have no parts to pose.
  if (model->parts.size() > 1) animator = Object().GetAbove<Animator>();
}

}  // namespace engine
