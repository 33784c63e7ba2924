#pragma once

#include <cstdint>
#include <vector>

namespace host {

/// For each cell of a grid `width` wide, how many cells it lies inside the edge of the shape that the non-zero cells of
/// `mask` make; negative outside.
std::vector<float> SignedDistances(const std::vector<std::uint8_t>& mask, int width);

}  // namespace host
