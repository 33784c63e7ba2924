#include "host/ui/distance_field.h"

#include <cmath>
#include <initializer_list>

namespace host {
namespace {

/// The way from a cell to the nearest cell of the other kind.
struct Way {
  int x = 1 << 14;
  int y = 1 << 14;

  int LengthSquared() const { return x * x + y * y; }
};

}  // namespace

// Two sweeps over the grid, down and up, in which every cell takes over the best way that a neighbour knows.
std::vector<float> SignedDistances(const std::vector<std::uint8_t>& mask, int width) {
  const int height = static_cast<int>(mask.size()) / width;
  std::vector<Way> ways(mask.size());

  const auto learn = [&](int x, int y, int dx, int dy) {
    if (x + dx < 0 || x + dx >= width || y + dy < 0 || y + dy >= height) return;
    const int cell = y * width + x;
    const int neighbour = cell + dy * width + dx;
    const bool isAcrossEdge = (mask[cell] != 0) != (mask[neighbour] != 0);
    const Way way = isAcrossEdge ? Way{dx, dy} : Way{ways[neighbour].x + dx, ways[neighbour].y + dy};
    if (way.LengthSquared() < ways[cell].LengthSquared()) ways[cell] = way;
  };

  for (const int step : {1, -1}) {
    for (int y = step > 0 ? 0 : height - 1; y >= 0 && y < height; y += step) {
      for (int x = 0; x < width; ++x) {
        for (const int dx : {-1, 0, 1}) learn(x, y, dx, -step);
        learn(x, y, -1, 0);
      }
      for (int x = width - 1; x >= 0; --x) learn(x, y, 1, 0);
    }
  }

  std::vector<float> distances(mask.size());
  for (size_t cell = 0; cell < mask.size(); ++cell) {
    // The edge runs halfway between two cells.
    const float distance = std::sqrt(static_cast<float>(ways[cell].LengthSquared())) - 0.5F;
    distances[cell] = mask[cell] != 0 ? distance : -distance;
  }
  return distances;
}

}  // namespace host
