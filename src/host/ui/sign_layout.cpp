#include "host/ui/sign_layout.h"

#include <algorithm>
#include <vector>

namespace host {
namespace {

using engine::Rect;
using engine::Vec2;

/// How much a pixel up or down costs against one sideways.
constexpr float kUpright = 3;
/// How much nearer a sign counts a place on the side it took last, so that two places about as good do not take turns.
constexpr float kStickiness = 0.15F;
/// How alike two directions must be to count as one side.
constexpr float kSameSide = 0.9F;
/// Overlaps smaller than this are only touches.
constexpr float kTouching = 0.01F;

Rect Moved(const Rect& rect, Vec2 by) { return {rect.x + by.x, rect.y + by.y, rect.width, rect.height}; }

/// Larger by `by` on every side; smaller for a negative `by`.
Rect Grown(const Rect& rect, float by) { return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by}; }

bool Overlap(const Rect& a, const Rect& b) {
  const Vec2 low = glm::max(a.Min(), b.Min());
  const Vec2 high = glm::min(a.Max(), b.Max());
  return high.x - low.x > kTouching && high.y - low.y > kTouching;
}

/// The shift that puts `rect` moved by `shift` within `room`, as near as it can; centred where it does not fit.
Vec2 KeptWithin(const Rect& rect, Vec2 shift, const Rect& room) {
  const Rect moved = Moved(rect, shift);
  Vec2 kept = shift;
  for (int axis = 0; axis < 2; ++axis) {
    const float low = room.Min()[axis] - moved.Min()[axis];
    const float high = room.Max()[axis] - moved.Max()[axis];
    kept[axis] += low > high ? (low + high) / 2 : std::clamp(0.0F, low, high);
  }
  return kept;
}

/// The cheapest of the shifts offered.
struct Choice {
  void Offer(Vec2 offered, float offeredCost) {
    if (isMade && cost <= offeredCost) return;
    isMade = true;
    shift = offered;
    cost = offeredCost;
  }

  bool isMade = false;
  Vec2 shift{0};
  float cost = 0;
};

float Cost(Vec2 shift) { return std::abs(shift.x) + kUpright * std::abs(shift.y); }

bool IsOnTheSameSide(Vec2 shift, Vec2 previous) {
  const float lengths = glm::length(shift) * glm::length(previous);
  return lengths > 0 && glm::dot(shift, previous) > kSameSide * lengths;
}

}  // namespace

float Apart(const Rect& a, const Rect& b) {
  const Vec2 between = glm::max(glm::max(a.Min() - b.Max(), b.Min() - a.Max()), Vec2(0));
  return glm::length(between);
}

void ArrangeSigns(std::span<Sign> signs, const SignRoom& room) {
  Rect inside = Grown(room.inside, -room.gap);
  for (const Rect& pill : room.hud) {
    const float top = std::min(inside.Max().y, pill.y - room.gap);
    inside.height = std::max(top - inside.y, 0.0F);
  }
  std::vector<Rect> taken;
  for (const Rect& rect : room.outside) taken.push_back(Grown(rect, room.gap));
  std::vector<Vec2> tries;

  const auto place = [&](Sign& sign) {
    const Rect& rest = sign.rest;
    // The shifts that, from `from`, just clear one of the rectangles in the way of `rest` moved by `from`, or of all.
    const auto addClears = [&](Vec2 from, bool onlyInTheWay) {
      const Rect moved = Moved(rest, from);
      for (const Rect& other : taken) {
        if (onlyInTheWay && !Overlap(moved, other)) continue;
        tries.push_back(from + Vec2(other.x - moved.Max().x, 0));
        tries.push_back(from + Vec2(other.Max().x - moved.x, 0));
        tries.push_back(from + Vec2(0, other.y - moved.Max().y));
        tries.push_back(from + Vec2(0, other.Max().y - moved.y));
      }
    };
    const auto isFree = [&](Vec2 shift) {
      const Rect moved = Moved(rest, shift);
      return std::none_of(taken.begin(), taken.end(), [&](const Rect& other) { return Overlap(moved, other); });
    };

    // Its place, its last shift, each place that clears one of those in the way, and from each of those that is
    // still blocked, each place that clears what blocks it.
    tries = {Vec2(0), sign.previous};
    addClears(Vec2(0), false);
    const std::size_t firstStep = tries.size();
    for (std::size_t i = 0; i < firstStep; ++i) {
      const Vec2 shift = KeptWithin(rest, tries[i], inside);
      if (!isFree(shift)) addClears(shift, true);
    }

    // The cheapest free place near enough to read as its thing's; for a needed sign, else the cheapest free one.
    Choice near;
    Choice farther;
    for (const Vec2& shift : tries) {
      const Vec2 kept = KeptWithin(rest, shift, inside);
      if (!isFree(kept)) continue;
      const float cost = Cost(kept) * (IsOnTheSameSide(kept, sign.previous) ? 1 - kStickiness : 1);
      (Apart(Moved(rest, kept), rest) <= room.spread ? near : farther).Offer(kept, cost);
    }
    bool isShown = near.isMade;
    sign.shift = near.shift;
    if (sign.isNeeded && !isShown) {
      isShown = true;
      sign.shift = farther.isMade ? farther.shift : KeptWithin(rest, Vec2(0), inside);
    }

    // Its thing stands about where its middle is; under the HUD, it is still in view.
    const Vec2 middle = rest.Center();
    const float beyondEdge = glm::length(middle - glm::clamp(middle, room.inside.Min(), room.inside.Max()));
    sign.opacity =
        isShown && beyondEdge <= room.reach ? 1 - glm::smoothstep(room.reach / 2, room.reach, beyondEdge) : 0;
    if (sign.opacity > 0) taken.push_back(Grown(Moved(rest, sign.shift), room.gap));
  };

  for (Sign& sign : signs) {
    if (sign.isNeeded) place(sign);
  }
  for (Sign& sign : signs) {
    if (!sign.isNeeded) place(sign);
  }
}

}  // namespace host
