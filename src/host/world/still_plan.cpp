#include "host/world/still_plan.h"

#include <algorithm>

namespace host {
namespace {

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// The live pieces seen so far in painting order, which a later piece may not be kept under. It starts empty, in
/// storage that is used again from frame to frame.
class LiveArea {
 public:
  explicit LiveArea(std::vector<engine::Rect>& storage) : live(storage) { live.clear(); }

  bool Covers(const engine::Rect& bounds) const {
    return std::any_of(live.begin(), live.end(), [&](const engine::Rect& other) { return Overlap(bounds, other); });
  }
  void Add(const engine::Rect& bounds) { live.push_back(bounds); }

 private:
  std::vector<engine::Rect>& live;
};

bool IsBefore(const StillPlan::Age& a, const StillPlan::Age& b) { return a.look < b.look; }

}  // namespace

int StillPlan::AgeOf(std::uint64_t look, const std::vector<Age>& ages) {
  const auto found = std::lower_bound(ages.begin(), ages.end(), Age{look, 0}, IsBefore);
  return found != ages.end() && found->look == look ? found->frames : 0;
}

StillPlan::Use StillPlan::Plan(bool isBackgroundSame, std::span<const Piece> pieces, float top,
                               std::vector<bool>& isKept) {
  std::swap(ages, agesBefore);
  ages.clear();
  for (const Piece& piece : pieces) ages.push_back({piece.look, AgeOf(piece.look, agesBefore) + 1});
  std::sort(ages.begin(), ages.end(), IsBefore);
  // Pieces that look the same share an age.
  ages.erase(std::unique(ages.begin(), ages.end(), [](const Age& a, const Age& b) { return a.look == b.look; }),
             ages.end());

  if (!isBackgroundSame) {
    isValid = false;
    backgroundAge = 0;
  }
  ++framesSinceDrawn;
  // A background that changes in every frame, as when the view follows the player, is not worth keeping.
  if (++backgroundAge < kSettleFrames) {
    isKept.assign(pieces.size(), false);
    return Use::None;
  }

  if (isValid && Match(pieces, top, isKept)) {
    const auto keptCount = static_cast<std::size_t>(std::count(isKept.begin(), isKept.end(), true));
    if (framesSinceDrawn < kAddFrames) return Use::Reuse;
    Choose(pieces, top, chosen);
    if (static_cast<std::size_t>(std::count(chosen.begin(), chosen.end(), true)) <= keptCount) return Use::Reuse;
  }

  Choose(pieces, top, isKept);
  kept.clear();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (isKept[i]) kept.push_back(pieces[i].look);
  }
  isValid = true;
  framesSinceDrawn = 0;
  return Use::Redraw;
}

void StillPlan::Forget() {
  isValid = false;
  backgroundAge = 0;
}

bool StillPlan::Match(std::span<const Piece> pieces, float top, std::vector<bool>& isKept) const {
  isKept.assign(pieces.size(), false);
  LiveArea live(liveBounds);
  std::size_t next = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    if (next < kept.size() && piece.look == kept[next]) {
      if (live.Covers(piece.bounds) || piece.bounds.Max().y >= top) return false;
      isKept[i] = true;
      ++next;
    } else {
      live.Add(piece.bounds);
    }
  }
  // A kept piece that is gone, or has come before another, would still show.
  return next == kept.size();
}

void StillPlan::Choose(std::span<const Piece> pieces, float top, std::vector<bool>& isKept) {
  isKept.assign(pieces.size(), false);
  LiveArea live(liveBounds);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    isKept[i] = AgeOf(piece.look, ages) >= kSettleFrames && piece.bounds.Max().y < top && !live.Covers(piece.bounds);
    if (!isKept[i]) live.Add(piece.bounds);
  }
}

}  // namespace host
