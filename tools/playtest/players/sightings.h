#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "playtest/players/world_view.h"

namespace playtest {

/// What a person keeps in mind of the things seen in the nest: each where and as it was last drawn. A person cannot
/// tell two alike things apart, so a sighting is matched by kind and place, not by which thing it was: while its place
/// is in view it is refreshed from a thing of its kind drawn at or near it (a thing that walks in view is so followed
/// from frame to frame, as an eye follows it), and once its place is in view with nothing of its kind there, it is
/// forgotten. A thing seen elsewhere is a new sighting; it does not move an old one.
class Sightings {
 public:
  enum class Kind {
    /// A bed, empty or not.
    Bed,
    /// Where a worker lies fallen, or walks.
    Fallen,
    /// An insect: fighting, or its body to butcher, or its food to carry.
    Leftover,
    /// Something there is one of, told apart by its look: the door, each store, the upgrade pad.
    Landmark,
    /// The marker that the arrows put on where to go, with the thing it stands on. There is one, so like a landmark
    /// it is known wherever it is seen; when it stands on something else, that is a new sighting.
    Marker,
  };
  struct Seen {
    Kind kind = Kind::Landmark;
    /// The zone drawn there, to stand in once one gets there.
    Place place;
    engine::Vec3 where{0};
    /// An empty bed, a fallen ant, an insect's body or food to carry.
    bool isWanted = false;
    /// How much food an insect's heap showed.
    int amount = 0;
  };
  /// Two things of a kind drawn this near are taken for one. A thing in view moves far less from frame to frame.
  static constexpr float kSamePlace = 0.5F;

  /// Takes in `drawn`, all that is drawn in view now, each thing once; `isWellInView` tells whether what stood at a
  /// point would be seen there if it still did.
  void Look(const std::vector<Seen>& drawn, const std::function<bool(engine::Vec3)>& isWellInView);
  const std::vector<Seen>& All() const { return remembered; }
  /// The wanted things of `kind`, where it last saw them.
  std::vector<Seen> Wanted(Kind kind) const;
  /// The landmark drawn as `place`, or the marker drawn on it, where it last saw it; null before it has.
  const Seen* Landmark(Place place, Kind kind = Kind::Landmark) const;

  /// Where a goal last seen at `was` stands now that its thing is drawn at `drawnAt`, if it is drawn in view: there,
  /// when that is near enough to have been watched going there; else still at `was` while that lies out of plain
  /// sight (`isWasWellInView` false); none once it is seen gone from there.
  static std::optional<engine::Vec3> Pursued(engine::Vec3 was, std::optional<engine::Vec3> drawnAt,
                                             bool isWasWellInView);

 private:
  std::vector<Seen> remembered;
};

}  // namespace playtest
