#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace test {

/// The most that any channel of any pixel differs by between two pictures of the same size. A kept picture laid over
/// what lies below may round a colour otherwise than drawing it there would.
inline int LargestChange(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  int most = 0;
  for (std::size_t index = 0; index < std::min(a.size(), b.size()); ++index) {
    most = std::max(most, std::abs(a[index] - b[index]));
  }
  return most;
}

}  // namespace test
