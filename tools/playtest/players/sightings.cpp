/*
 * Merges what is drawn in each frame into a remembered list: matches are overwritten, unmatched
 * things are added, and entries whose place is in plain view with no match are dropped. The
 * queries read that list, while Pursued applies a like rule to a single goal without it.
 */
#include "playtest/players/sightings.h"

#include <algorithm>

namespace playtest {

void Sightings::Look(const std::vector<Seen>& drawn, const std::function<bool(engine::Vec3)>& isWellInView) {
  // Flags go by index into `remembered`, so that list must keep its size and order until the swap
  // at the end.
  std::vector<bool> isRefreshed(remembered.size(), false);
  // New things wait here so that two alike ones drawn close together in one frame both become
  // entries, instead of the second matching the first.
  std::vector<Seen> added;
  for (const Seen& thing : drawn) {
    // The nearest of its kind at its place, or the same landmark; each sighting takes in one thing.
    std::size_t match = remembered.size();
    float nearest = kSamePlace;
    for (std::size_t i = 0; i < remembered.size(); ++i) {
      const Seen& old = remembered[i];
      if (isRefreshed[i] || old.kind != thing.kind) continue;
      if (thing.kind == Kind::Landmark || thing.kind == Kind::Marker) {
        if (old.place == thing.place) match = i;
        continue;
      }
      // `nearest` shrinks with each hit: with old beds 0.4 and 0.2 away, the second wins. One
      // exactly 0.5 away is no match.
      if (const float apart = engine::FlatDistance(old.where, thing.where); apart < nearest) {
        nearest = apart;
        match = i;
      }
    }
    if (match == remembered.size()) {
      added.push_back(thing);
    } else {
      remembered[match] = thing;
      isRefreshed[match] = true;
    }
  }
  // It forgets only what it sees gone: where a thing stood in plain view and nothing of its kind is drawn now.
  std::vector<Seen> kept;
  for (std::size_t i = 0; i < remembered.size(); ++i) {
    if (isRefreshed[i] || !isWellInView(remembered[i].where)) kept.push_back(remembered[i]);
  }
  kept.insert(kept.end(), added.begin(), added.end());
  remembered = std::move(kept);
}

std::vector<Sightings::Seen> Sightings::Wanted(Kind kind) const {
  std::vector<Seen> wanted;
  std::copy_if(remembered.begin(), remembered.end(), std::back_inserter(wanted),
               [&](const Seen& seen) { return seen.kind == kind && seen.isWanted; });
  return wanted;
}

// The pointer leads into the remembered list, so it must not be kept past the next Look.
const Sightings::Seen* Sightings::Landmark(Place place, Kind kind) const {
  const auto known = std::find_if(remembered.begin(), remembered.end(),
                                  [&](const Seen& seen) { return seen.kind == kind && seen.place == place; });
  return place && known != remembered.end() ? &*known : nullptr;
}

std::optional<engine::Vec3> Sightings::Pursued(engine::Vec3 was, std::optional<engine::Vec3> drawnAt,
                                               bool isWasWellInView) {
  if (drawnAt && engine::FlatDistance(was, *drawnAt) < kSamePlace) return drawnAt;
  if (isWasWellInView) return std::nullopt;
  return was;
}

}  // namespace playtest
