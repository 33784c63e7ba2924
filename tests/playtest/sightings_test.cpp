// What the casual player keeps in mind of the things it saw, and where it heads for one that it remembers.

#include "playtest/players/sightings.h"

#include <fmt/format.h>

#include "support/scene_test.h"

namespace playtest {
namespace {

using engine::Rect;
using engine::Vec3;
using Kind = Sightings::Kind;

/// An insect's zones: it comes back to life elsewhere with the same zones, and a person cannot tell it from another of
/// its kind.
constexpr const char* kNest = R"(
- {name: Body}
- {name: Heap}
)";

const Vec3 kThere{0, 0, 0};
const Vec3 kElsewhere{10, 0, 0};
/// Screens round the one place, the other, both, and neither.
const Rect kOnThere = Rect::Around({0, 0}, {4, 4});
const Rect kOnElsewhere = Rect::Around({10, 0}, {4, 4});
const Rect kOnBoth = Rect::Between({-2, -2}, {12, 2});
const Rect kOnNeither = Rect::Around({5, 20}, {4, 4});

struct Drawn {
  std::string name;
  Vec3 where;
  bool isWanted = true;
  int amount = 0;
};
struct Look {
  Rect view;
  std::vector<Drawn> drawn;
};
struct Row {
  std::string what;
  std::vector<Look> looks;
  /// What it remembers in the end, as where each was drawn, whether wanted and how much it showed.
  std::vector<Drawn> remembered;
  /// Where a goal set on the first sighting leads in the end; none once it has been seen gone.
  std::optional<Vec3> heading;
};

class SightingsTest : public test::SceneTest {
 protected:
  void SetUp() override { Load(kNest); }

  static std::string Describe(const Drawn& thing) {
    return fmt::format("{} at {:.1f}, {:.1f}{}, {} food", thing.name, thing.where.x, thing.where.z,
                       thing.isWanted ? " wanted" : "", thing.amount);
  }

  static Sightings::Seen Seen(const Drawn& drawn) {
    return {Kind::Leftover, &Find(drawn.name), drawn.where, drawn.isWanted, drawn.amount};
  }
};

TEST_F(SightingsTest, RemembersAThingWhereAndAsLastSeenAndForgetsItOnlyWhereItIsSeenGone) {
  const std::vector<Row> rows = {
      {"an insect's body seen, then out of view and moved: it is sought where it lay, though the insect fights in view "
       "elsewhere",
       {{kOnThere, {{"Body", kThere}}}, {kOnElsewhere, {{"Body", kElsewhere, false}}}},
       {{"Body", kThere}, {"Body", kElsewhere, false}},
       kThere},
      {"its place comes into view empty: it is forgotten, even with the insect drawn elsewhere",
       {{kOnThere, {{"Body", kThere}}}, {kOnNeither, {}}, {kOnBoth, {{"Body", kElsewhere, false}}}},
       {{"Body", kElsewhere, false}},
       std::nullopt},
      {"an alike body seen elsewhere: a second one to fetch, the first unchanged",
       {{kOnThere, {{"Body", kThere}}}, {kOnNeither, {}}, {kOnElsewhere, {{"Body", kElsewhere}}}},
       {{"Body", kThere}, {"Body", kElsewhere}},
       kThere},
      {"a heap eaten down in view: refreshed as it is drawn now",
       {{kOnThere, {{"Heap", kThere, true, 5}}}, {kOnThere, {{"Heap", kThere + Vec3(0.1F, 0, 0), true, 3}}}},
       {{"Heap", kThere + Vec3(0.1F, 0, 0), true, 3}},
       kThere + Vec3(0.1F, 0, 0)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Sightings sightings;
    std::optional<Vec3> heading;
    for (std::size_t i = 0; i < row.looks.size(); ++i) {
      const Look& look = row.looks[i];
      const auto isWellInView = [&](Vec3 point) { return look.view.Contains(engine::Flat(point)); };
      std::vector<Sightings::Seen> drawn;
      for (const Drawn& thing : look.drawn) drawn.push_back(Seen(thing));
      sightings.Look(drawn, isWellInView);
      // The goal is the first thing seen, followed as the player follows it.
      if (i == 0) {
        heading = look.drawn.front().where;
      } else if (heading) {
        std::optional<Vec3> drawnAt;
        for (const Drawn& thing : look.drawn) {
          if (thing.name == row.looks[0].drawn.front().name) drawnAt = thing.where;
        }
        heading = Sightings::Pursued(*heading, drawnAt, isWellInView(*heading));
      }
    }
    std::vector<std::string> remembered;
    for (const Sightings::Seen& seen : sightings.All()) {
      remembered.push_back(Describe({seen.place->Name(), seen.where, seen.isWanted, seen.amount}));
    }
    std::vector<std::string> expected;
    for (const Drawn& thing : row.remembered) expected.push_back(Describe(thing));
    EXPECT_EQ(remembered, expected);
    EXPECT_EQ(heading, row.heading);
  }
}

// The arrows' marker stands on one thing at a time: it is known by that thing wherever it is seen on it, and sought
// where it was last seen while it is out of view.
TEST_F(SightingsTest, TheMarkerIsKnownByWhatItStandsOnWhereverItIsSeenThere) {
  Sightings sightings;
  const Place body = &Find("Body");
  const Place heap = &Find("Heap");
  const auto look = [&](const Rect& view, std::vector<Sightings::Seen> drawn) {
    sightings.Look(drawn, [&](Vec3 point) { return view.Contains(engine::Flat(point)); });
  };
  const auto markedAt = [&](Place place) -> std::optional<Vec3> {
    const Sightings::Seen* seen = sightings.Landmark(place, Kind::Marker);
    return seen != nullptr ? std::optional(seen->where) : std::nullopt;
  };
  look(kOnThere, {{Kind::Marker, body, kThere, true}});
  look(kOnNeither, {});
  EXPECT_EQ(markedAt(body), kThere);
  EXPECT_EQ(sightings.Landmark(body), nullptr) << "a marker is no landmark";
  // The insect under it walked off out of view, and is seen marked far away.
  look(kOnElsewhere, {{Kind::Marker, body, kElsewhere, true}});
  EXPECT_EQ(markedAt(body), kElsewhere);
  EXPECT_EQ(sightings.All().size(), 1);
  // On to the next thing: the last is seen unmarked where it was.
  look(kOnElsewhere, {{Kind::Marker, heap, kElsewhere, true}});
  EXPECT_EQ(markedAt(heap), kElsewhere);
  EXPECT_FALSE(markedAt(body));
}

}  // namespace
}  // namespace playtest
