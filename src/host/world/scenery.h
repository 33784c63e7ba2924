#pragma once

#include <vector>

#include "engine/ground/ground.h"
#include "host/world/stamp_list.h"

namespace host {

class NestMap;

/// What is scattered over a ground and never changes. It is the same in every run.
struct Scenery {
  /// One quad for blade.vert.
  struct Blade {
    engine::Vec4 shape;  ///< Where it stands, its height, half its width, and how far its tip leans.
    engine::Vec4 color;
  };

  /// Something small on a wall of the nest. It shows once its hollow is open.
  struct Trimming {
    const engine::Model* model = nullptr;
    engine::Mat4 matrix;
  };

  /// How far it stretches to either side of the shaft, and down.
  static constexpr float kHalfWidth = 64;
  static constexpr float kDepth = 48;

  Scenery(const engine::Ground::Look& look, const NestMap& nest);

  std::vector<Blade> grass;  ///< The farthest row first.
  StampList standing;        ///< The flowers and the entrance, between the grass and the turf.
  StampList buried;          ///< Pebbles, roots and relics, all clear of the nest.
  std::vector<Trimming> trimmings;
};

/// The clouds in view, which drift with time and lag behind the ground when the view moves.
void PaintClouds(const View& view, double seconds, StampList& stamps);

}  // namespace host
