#pragma once

#include <array>
#include <cstdint>

namespace playtest {

/// What frames took, in microseconds. It keeps a histogram, so it stays the same size however long a run lasts.
class FrameTimes {
 public:
  void Add(double microseconds);

  double Mean() const { return count > 0 ? sum / static_cast<double>(count) : 0; }
  /// The time that `share` of the frames kept within, rounded up by at most one percent.
  double Percentile(double share) const;

 private:
  /// Bucket i ends at kGrowth to the power of i: from a microsecond to over a minute.
  static constexpr double kGrowth = 1.01;
  static constexpr int kBuckets = 1850;

  std::array<std::int64_t, kBuckets> buckets{};
  std::int64_t count = 0;
  double sum = 0;
};

}  // namespace playtest
