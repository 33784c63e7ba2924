/*
 * Counts frame times in geometrically widening buckets and finds percentiles by summing from the
 * shortest up.
 */
#include "playtest/players/frame_times.h"

#include <algorithm>
#include <cmath>

namespace playtest {

void FrameTimes::Add(double microseconds) {
  // Rounds up to the bucket's end: 2 microseconds give 69.66, so bucket 70, ending near 2.007.
  const double bucket = std::ceil(std::log(std::max(microseconds, 1.0)) / std::log(kGrowth));
  ++buckets.at(std::min(static_cast<int>(bucket), kBuckets - 1));
  ++count;
  sum += microseconds;
}

double FrameTimes::Percentile(double share) const {
  std::int64_t within = 0;
  for (int i = 0; i < kBuckets; ++i) {
    within += buckets.at(i);
    if (within > 0 && static_cast<double>(within) >= share * static_cast<double>(count)) return std::pow(kGrowth, i);
  }
  return 0;
}

}  // namespace playtest
