#pragma once

#include <span>
#include <vector>

#include "engine/draw/material.h"
#include "engine/draw/model.h"
#include "engine/scene/animatable.h"
#include "engine/scene/component.h"

namespace engine {

class Animator;

/// Shows a model at its object's place while it is switched on. The host finds it in `Roster<ModelView>`.
///
/// The nearest animator on or above the object poses the model's parts. A clip can drive "color", which is the tint.
class ModelView final : public Component, public Animatable {
 public:
  /// The colour of the material that tints the whole model.
  static constexpr std::string_view kTint = "_BaseColor";

  void Describe(Fields& fields) override;
  void Wake() override { FindAnimator(); }
  void ParentChanged() override { FindAnimator(); }
  void SwitchedOn() override;
  void SwitchedOff() override;
  Setter PropertySetter(std::string_view property) override;

  const engine::Model& Model() const { return *model; }
  engine::Material& Material() { return material; }
  Color Tint() const { return material.GetColor(kTint); }

  /// The model's colours with this view's replacements; empty when it has none.
  std::span<const engine::Model::Slot> Slots() const { return slots; }

  /// From the model's space to the world.
  Mat4 Matrix() const;

  /// None when no animator is above it.
  const Animator* PosedBy() const { return animator; }

  /// How much nearer to the viewer it counts in the order of drawing.
  float Ahead() const { return ahead; }

  /// Whether it shows even where it stands in a covered hollow.
  bool IsOverSoil() const { return overSoil; }

 private:
  void FindAnimator();

  const engine::Model* model = nullptr;
  std::vector<engine::Model::Slot> slots;
  engine::Material material;
  Vec3 offset{0};
  Vec3 scale{1};
  float ahead = 0;
  bool overSoil = false;
  Handle<Animator> animator;
};

}  // namespace engine
