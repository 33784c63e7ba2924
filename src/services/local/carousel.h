#pragma once

#include <cstddef>

#include "engine/scene/scene_object.h"

namespace services {

/// Shows one of its object's children at a time.
class Carousel final : public engine::Component {
 public:
  /// Any number will do: past the last child it starts over.
  void Show(std::size_t turn) const {
    const auto& pages = Object().Children();
    for (std::size_t i = 0; i < pages.size(); ++i) pages[i]->SetActive(i == turn % pages.size());
  }
};

}  // namespace services
