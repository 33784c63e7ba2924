#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "host/world/stamp_list.h"

namespace host {

struct View;

/// Rectangles of whole pixels that hold every pixel the quads of `stamps` can reach on a screen of `screen` pixels
/// showing `view`, and no two of which overlap: each is the lowest and the highest corner, in pixels from the bottom
/// left. Stamps whose quads overlap, or whose rectangles would, share one rectangle around them all.
std::vector<engine::Vec4> PixelCover(std::span<const Stamp> stamps, const View& view, glm::ivec2 screen);

}  // namespace host
