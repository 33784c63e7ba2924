#pragma once

#include "engine/scene/animatable.h"
#include "engine/scene/component.h"

namespace engine {

/// Fades its object and all below it. What has faded out altogether takes no touches. Animates "alpha".
class CanvasGroup final : public Component, public Animatable {
 public:
  void Describe(Fields& fields) override;
  Setter PropertySetter(std::string_view property) override;

  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = Clamp01(value); }

  /// While false, touches pass through the whole group.
  bool TakesTouches() const { return takesTouches; }
  void SetTakesTouches(bool flag) { takesTouches = flag; }

 private:
  float alpha = 1;
  bool takesTouches = true;
};

}  // namespace engine
