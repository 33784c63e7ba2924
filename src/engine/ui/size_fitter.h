#pragma once

#include "engine/scene/component.h"

namespace engine {

class UiRect;

/// Makes its object's rectangle as large as the `GridLayout` on it needs: in height, in width, or in both.
class SizeFitter final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Fit(UiRect& rect, Vec2 preferredSize) const;

 private:
  bool horizontal = false;
  bool vertical = true;
};

}  // namespace engine
