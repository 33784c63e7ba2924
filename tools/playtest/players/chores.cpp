/*
 * Picks where the player walks next by weighing the colony's chores against each other. Next runs
 * the whole choice: an egg in hand goes first, then the round under way, then what is still
 * carried, then a new round. The round and the seconds of neglect per chore carry over between
 * calls, while the places are worked out afresh each time, so a chore whose last place disappears
 * simply ends. PlacesFor lists where a chore can be done, and Nearest reduces such a list to the
 * closest place that can be walked to.
 */
#include "playtest/players/chores.h"

#include <algorithm>

#include "game/colony/ants/ai_ant_pack.h"
#include "game/colony/ants/ants_manager.h"
#include "game/colony/ants/queen.h"
#include "game/colony/ants/worker.h"
#include "game/colony/items/item_box.h"
#include "game/colony/items/item_distributor.h"
#include "game/colony/items/item_sweeper.h"
#include "game/colony/map_manager.h"
#include "game/colony/work/work_space.h"
#include "game/enemies/enemy.h"
#include "game/rewards/reward_item.h"
#include "game/unlocks/gem_rock.h"
#include "game/unlocks/unlock_area.h"
#include "game/upgrades/level_menu_entry_service.h"

namespace playtest {
namespace {

using game::Enemy;
using game::ItemType;
using game::WorkerType;

// In seconds, counted from the start of the round with the walking included; kLongestWork limits
// only the part spent at work.
constexpr float kLongestRound = 90;
constexpr float kLongestWork = 30;
/// Once work has begun, a round goes on only to places this near.
constexpr float kNextDoor = 6;
/// What beginning any round is worth in walking, so that a chore next door does not always win.
constexpr float kRoundOverhead = 20;
/// A feeder copes with this many fallen ants.
constexpr std::size_t kFallenPerFeeder = 3;

// How much a second of neglect counts.
constexpr float kUrgent = 20;
constexpr float kPressing = 3;
constexpr float kUsual = 1;
constexpr float kCanWait = 0.4F;

Place PlaceOf(const engine::Component* part) { return part != nullptr ? &part->Object() : nullptr; }

/// The place that `where` gives for each of `things`, if it gives one and that is shown.
template <class Thing, class Where>
std::vector<Place> PlacesOf(const WorldView::List<Thing>& things, const Where& where) {
  // Null and hidden places are dropped here, so the chores can return nullptr for a thing that
  // doesn't qualify.
  std::vector<Place> places;
  for (const Thing* thing : things) {
    if (const Place place = PlaceOf(where(*thing)); place && place->IsActiveInHierarchy()) places.push_back(place);
  }
  return places;
}

std::vector<Place> InsectsIn(const WorldView::List<Enemy>& enemies, Enemy::Mode mode) {
  return PlacesOf(enemies,
                  [&](const Enemy& enemy) { return enemy.BeginMode() == mode ? enemy.GetWorkPoint() : nullptr; });
}

// Both arguments are worked out before the call, so `condition` does not guard the lookup of
// `place`.
std::vector<Place> OnlyIf(bool condition, Place place) {
  return condition && place ? std::vector{place} : std::vector<Place>{};
}

const game::Queen& TheQueen() { return *game::Queen::Main(); }

Place Store(bool isForTaking) { return PlaceOf(game::MapManager::GetFoodBoxPoint(isForTaking)); }

/// Out of ten ants, how many should be of a kind.
float ShareOf(WorkerType kind) { return kind == WorkerType::Sheff ? 2.5F : 3.75F; }

}  // namespace

Place Chores::Next(float seconds, bool isAtWork) {
  for (float& neglect : secondsNeglected) neglect += seconds;
  // With an egg in hand and a slot to reach, the round is left as it stands and its clocks don't
  // run; without such a slot the usual order applies.
  if (world.Ant().MyBox().FindItem(ItemType::Egg)) {
    if (const Place slot = SlotForEgg()) return slot;
  }
  if (round) {
    round->seconds += seconds;
    if (isAtWork) round->secondsAtWork += seconds;
    if (const Place place = GoOn()) return place;
    // Only the chore just ended starts again from zero. Its score is then 0, so BeginRound can't
    // choose it again in this same call.
    secondsNeglected.at(static_cast<std::size_t>(round->chore)) = 0;
    round.reset();
  }
  const Place drop = Unload();
  return drop ? drop : BeginRound();
}

// Leaves the round and the neglect untouched, so asking does not change what Next will choose.
Place Chores::NearestWaveEnemy() const {
  return Nearest(InsectsIn(WorldView::WaveEnemies(), Enemy::Mode::Battle)).place;
}

Place Chores::GoOn() {
  if (round->seconds > kLongestRound || round->secondsAtWork > kLongestWork) return nullptr;
  if (world.Ant().MyBox().IsMax() || world.Ant().IsDie()) return nullptr;
  const Trip trip = Nearest(PlacesFor(round->chore));
  // Before any work is done the round may lead any distance; afterwards, a nearest place more than
  // kNextDoor away ends it.
  return round->secondsAtWork > 0 && trip.distance > kNextDoor ? nullptr : trip.place;
}

Place Chores::Unload() const {
  const game::ItemBox& box = world.Ant().MyBox();
  std::vector<Place> places = OnlyIf(box.FindItem(ItemType::Sand), PlaceOf(game::MapManager::Main()->GetDoorPoint()));
  if (box.FindItem(ItemType::Food)) {
    // Food goes to a fallen ant first, then to the queen if she is eating, and to the store only
    // when neither wants it. With sand in the box too, the nearer of the two drops comes first.
    const Place fallen = Nearest(FallenAnts()).place;
    places.push_back(fallen ? fallen : TheQueen().IsEatActive() ? PlaceOf(&TheQueen().MyWorkSpace()) : Store(false));
  }
  return Nearest(places).place;
}

Place Chores::BeginRound() {
  Place best;
  float bestScore = 0;
  for (int i = 0; i < kChoreCount; ++i) {
    const auto chore = static_cast<Chore>(i);
    const Trip trip = Nearest(PlacesFor(chore));
    if (!trip.place) continue;
    // For example, a usual chore (1) neglected for 60 seconds at distance 10 scores 60 / 30 = 2,
    // and so does a pressing one (3) at distance 70, with 180 / 90. On such a tie the earlier
    // chore in the enum stays chosen.
    const float score = Weight(chore) * secondsNeglected.at(i) / (trip.distance + kRoundOverhead);
    if (score <= bestScore) continue;
    bestScore = score;
    best = trip.place;
    // Overwritten at each better score, so it ends up matching `best`; if nothing scores above 0,
    // no round begins.
    round = Round{chore};
  }
  return best;
}

float Chores::Weight(Chore chore) const {
  switch (chore) {
    case Chore::FetchEgg:
      return kUrgent;
    case Chore::Rescue:
      return kPressing;
    // Food is what holds the colony back while a slot stands empty, and sand when none does.
    case Chore::Haul:
    case Chore::FeedQueen:
      return SlotForEgg() ? kPressing : kCanWait;
    case Chore::Dig:
      return SlotForEgg() ? kUsual : kPressing;
    case Chore::TakeGift:
    case Chore::Shop:
    case Chore::Fight:
    case Chore::Mine:
      break;
  }
  return kUsual;
}

std::vector<Place> Chores::PlacesFor(Chore chore) const {
  switch (chore) {
    case Chore::FetchEgg:
      return OnlyIf(TheQueen().HaveEgg() && SlotForEgg(), PlaceOf(&TheQueen().EggDistributor().MyWorkSpace()));
    case Chore::TakeGift:
      // Without `takesRewards` no gift yields a place, so this chore never begins.
      return PlacesOf(world.Gifts(),
                      [&](const auto& gift) { return takesRewards && gift.IsActive() ? &gift : nullptr; });
    case Chore::Shop:
      return OnlyIf(WorldView::CheapestUpgrade().has_value(), world.UpgradePad().TutorialPoint());
    case Chore::Rescue:
      // Rescue only fetches: the place is where food is taken, and once the round ends Unload
      // carries it to the fallen ant. FeedQueen works the same way.
      return OnlyIf(!FallenAnts().empty(), Store(true));
    case Chore::Fight: {
      std::vector<Place> places = InsectsIn(WorldView::Enemies(), Enemy::Mode::Butcher);
      // Living insects outside the wave count only while the wave offers no place; those to
      // butcher are listed in either case.
      std::vector<Place> alive = InsectsIn(WorldView::WaveEnemies(), Enemy::Mode::Battle);
      if (alive.empty()) alive = InsectsIn(WorldView::Enemies(), Enemy::Mode::Battle);
      places.insert(places.end(), alive.begin(), alive.end());
      return places;
    }
    case Chore::Haul:
      return InsectsIn(WorldView::Enemies(), Enemy::Mode::FoodBox);
    case Chore::FeedQueen:
      return OnlyIf(TheQueen().IsEatActive(), Store(true));
    case Chore::Mine:
      return PlacesOf(world.Rocks(), [](const auto& rock) { return rock.IsActive() ? rock.MyWorkSpace() : nullptr; });
    case Chore::Dig:
      return PlacesOf(world.Areas(), [](const game::UnlockArea& area) {
        return !area.IsCompletedMode() && area.StackSandCount() > 0 ? area.UnlockPoint() : nullptr;
      });
  }
  return {};
}

// Places without a walkable route are skipped, and `place` stays null if none is left. Entries
// must not be null, as each is dereferenced.
Chores::Trip Chores::Nearest(const std::vector<Place>& places) const {
  Trip nearest;
  for (const Place place : places) {
    const std::optional<float> distance = world.WalkTo(place->Position());
    if (distance && (!nearest.place || *distance < nearest.distance)) nearest = {place, *distance};
  }
  return nearest;
}

Place Chores::SlotForEgg() const {
  std::array kinds{WorkerType::Sheff, WorkerType::Battle, WorkerType::Work};
  // Sorts the kinds by how far they fall short of their share. With 1 Sheff, 3 Battle and 2 Work
  // the ratios are 0.4, 0.8 and 0.53, so the order is Sheff, Work, Battle. Equal ratios keep the
  // order of the list above, and a kind with no reachable empty slot gives way to the next.
  std::stable_sort(kinds.begin(), kinds.end(), [&](WorkerType a, WorkerType b) {
    return static_cast<float>(CountAnts(a)) / ShareOf(a) < static_cast<float>(CountAnts(b)) / ShareOf(b);
  });
  for (const WorkerType kind : kinds) {
    const auto emptyOfKind = [&](const game::AIAntPack& slot) {
      const bool fits = slot.AntWorker().Type() == kind && !slot.AntWorker().IsActive();
      return fits ? &slot.EggSweeper().WorkSpace() : nullptr;
    };
    if (const Place slot = Nearest(PlacesOf(world.Slots(), emptyOfKind)).place) return slot;
  }
  return nullptr;
}

std::vector<Place> Chores::FallenAnts() const {
  const std::vector<Place> fallen = PlacesOf(world.Slots(), [](const game::AIAntPack& slot) {
    const game::Worker& ant = slot.AntWorker();
    return ant.IsActive() && ant.IsDie() ? &ant.FoodSweeper().WorkSpace() : nullptr;
  });
  // Feeders help themselves only to the store's surplus.
  const bool canFeedersHelp = game::AntsManager::Main()->GetFoodBox()->FindAnyOverFlowItem();
  // With surplus food and two feeders, up to six fallen ants are left to them; a seventh puts all
  // seven on the list.
  const bool doFeedersCope = canFeedersHelp && fallen.size() <= kFallenPerFeeder * CountAnts(WorkerType::Sheff);
  return doFeedersCope ? std::vector<Place>{} : fallen;
}

// Fallen ants that are still active count too, so a kind doesn't seem short of ants while its
// slots are taken.
int Chores::CountAnts(WorkerType kind) const {
  return static_cast<int>(std::count_if(world.Slots().begin(), world.Slots().end(), [&](const game::AIAntPack* slot) {
    return slot->AntWorker().Type() == kind && slot->AntWorker().IsActive();
  }));
}

}  // namespace playtest
