#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "host/world/stamp_list.h"

namespace host {

struct View;

// Rectangles of whole pixels on a screen of `screen` pixels showing a view, each the lowest and the highest corner in
// pixels from the bottom left.

/// Adds a rectangle for each of `stamps` that holds every pixel its quad can reach on the screen, if it reaches any.
void AddPixelsOf(std::span<const Stamp> stamps, const View& view, glm::ivec2 screen, std::vector<engine::Vec4>& cover);

/// Makes rectangles that hold all the pixels of `cover` and of which no two overlap: rectangles that overlap, or would
/// once joined with others, share one rectangle around them all.
std::vector<engine::Vec4> Disjoint(std::span<const engine::Vec4> cover);

}  // namespace host
