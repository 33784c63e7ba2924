#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/core/handle.h"
#include "engine/physics/collider.h"

namespace engine {

/// Compares each frame's overlaps of triggers and bodies with the last frame's, and reports the difference.
///
/// A pair is made of two stints, not of two colliders. So a collider that is switched off forgets its pairs without
/// an exit, and one that is switched on again, even within the same call, has an entry for whatever stands inside.
/// Layers that do not touch make no pair, so a change of layer reads as an exit or an entry.
class Triggers {
 public:
  /// Reports all exits, then all entries, by trigger and then by body in the order they were switched on. A report is
  /// dropped when an earlier one has led to either side being switched off.
  void Report();

  std::uint64_t NewStint() { return ++stints; }

 private:
  struct Side {
    Handle<Collider> collider;
    std::uint64_t stint = 0;

    bool Lasts() const;
  };

  struct Pair {
    Side trigger;
    Side body;

    bool operator<(const Pair& other) const {
      return std::tie(trigger.stint, body.stint) < std::tie(other.trigger.stint, other.body.stint);
    }
  };

  struct Body {
    Footprint outline;
    Collider* collider = nullptr;
  };

  void FindPairs();

  std::uint64_t stints = 0;
  /// Both are sorted.
  std::vector<Pair> pairs;
  std::vector<Pair> lastPairs;
  std::vector<Pair> differences;
  std::vector<Body> bodies;
};

}  // namespace engine
