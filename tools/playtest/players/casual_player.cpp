#include "playtest/players/casual_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/device.h"
#include "engine/ground/ground.h"
#include "engine/ui/button.h"
#include "engine/ui/pointers.h"
#include "engine/ui/ui_rect.h"
#include "game/colony/ants/ai_ant_pack.h"
#include "game/colony/ants/player.h"
#include "game/colony/ants/queen.h"
#include "game/colony/ants/worker.h"
#include "game/colony/items/item_box.h"
#include "game/colony/items/item_distributor.h"
#include "game/colony/items/item_sweeper.h"
#include "game/colony/map_manager.h"
#include "game/colony/work/work_space.h"
#include "game/enemies/enemy.h"
#include "game/foundation/input_manager.h"
#include "game/rewards/reward_dialog.h"
#include "game/rewards/reward_item.h"
#include "game/tutorial/arrow_manager.h"
#include "game/unlocks/gem_rock.h"
#include "game/unlocks/unlock_area.h"
#include "game/upgrades/level_menu.h"
#include "game/upgrades/level_menu_entry_service.h"
#include "game/widgets/transition_switch.h"
#include "playtest/players/pilot.h"

namespace playtest {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using game::ItemType;
using game::WorkerType;
using game::WorkSpace;

constexpr double kMinute = 60;
// A person's hours: sittings, the breaks between them, and the odd rest within one.
constexpr double kShortestSitting = 5 * kMinute;
constexpr double kLongestSitting = 20 * kMinute;
constexpr double kShortestBreak = 2 * kMinute;
constexpr double kLongestBreak = 30 * kMinute;
constexpr double kShortestRest = 20;
constexpr double kLongestRest = 40;
constexpr double kRestsApartLeast = 3 * kMinute;
constexpr double kRestsApartMost = 12 * kMinute;

/// From a cue to the finger's answer.
constexpr float kQuickest = 0.5F;
constexpr float kSlowest = 2;
/// How often it looks again at where the ant heads, and how far off its push may be.
constexpr float kAimQuickest = 0.2F;
constexpr float kAimSlowest = 0.4F;
constexpr float kAimError = 20;
/// A thumb pushes past the stick's reach, by this share or more.
constexpr float kWeakestPush = 1;
constexpr float kStrongestPush = 1.5F;
/// Within this of the goal it eases off the stick, down to a share of a push.
constexpr float kEaseDistance = 1;
constexpr float kGentlest = 0.4F;
/// How deep inside a ring it stops, as a share of the radius from the rim inward.
constexpr float kShallowest = 0.15F;
constexpr float kDeepest = 0.7F;
/// Without a ring, as near as one would call there.
constexpr float kThere = 0.4F;

constexpr float kWaitForWorkLeast = 2;
constexpr float kWaitForWorkMost = 4;
constexpr int kTries = 3;
constexpr float kStepOutSeconds = 0.6F;
constexpr float kLongestWalk = 120;
/// An ant that makes less headway than this, in units a second, for this long against a push stands still to the eye.
constexpr float kStillSpeed = 0.3F;
constexpr float kStillSeconds = 2;
constexpr double kShunSeconds = 90;
constexpr float kSecondsToRegrip = 0.5F;
/// It wanders no farther than this from where it looked around, in one go.
constexpr float kNearEnough = 0.8F;
/// How long one screenful holds its interest, and how long it then leaves that place be.
constexpr double kInterestLeast = 5 * kMinute;
constexpr double kInterestMost = 15 * kMinute;
constexpr double kTiredLeast = 3 * kMinute;
constexpr double kTiredMost = 10 * kMinute;
/// Now and then it goes to look at a room it has not seen for a while, such as how the queen is doing.
constexpr double kRevisitLeast = 3 * kMinute;
constexpr double kRevisitMost = 10 * kMinute;
/// Two rooms' middles this near are one room.
constexpr float kSameRoom = 0.5F;
/// How many screens it walks on after an insect that it lost sight of.
constexpr int kChaseSteps = 4;
/// What stood this far inside the view's edge would be seen if it still stood there.
constexpr float kWellInside = 0.5F;

constexpr std::size_t IndexOf(WorkerType kind) { return static_cast<std::size_t>(kind); }

bool IsUp(const engine::Button* button) {
  return button != nullptr && button->IsSwitchedOn() && button->Object().IsActiveInHierarchy();
}

Place PlaceOf(const engine::Component* part) { return part != nullptr ? &part->Object() : nullptr; }

const SceneObject* ChildNamed(const SceneObject& parent, std::string_view name) {
  for (const SceneObject* child : parent.Children()) {
    if (child->Name() == name) return child;
  }
  return nullptr;
}

Vec2 Turned(Vec2 direction, float degrees) {
  const float radians = glm::radians(degrees);
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {c * direction.x - s * direction.y, s * direction.x + c * direction.y};
}

}  // namespace

CasualPlayer::CasualPlayer(const WorldView& world, std::uint64_t seed, bool takesRewards)
    : world(world), takesRewards(takesRewards), random(seed * 0x9E3779B97F4A7C15ULL + 0x5CA5) {
  hoursLeft = random.Range(kShortestSitting, kLongestSitting);
  untilIdle = random.Range(kRestsApartLeast, kRestsApartMost);
}

void CasualPlayer::Act(Finger& finger, float seconds) {
  now += seconds;
  // With the phone put down it sees nothing and touches nothing; an advert left up waits for it.
  if (isAway) {
    finger.Lift();
    return KeepHours(seconds, false);
  }
  if (reader.CloseAdvert(finger, seconds)) return;
  const bool isInGame = world.IsInGame();
  const bool isScreenUp = isInGame && (world.Menu().IsActive() || AnswerScreens(finger, 0));
  KeepHours(seconds, isInGame && !isScreenUp && !finger.IsTapping());
  if (!IsAtPlay() || idleLeft > 0 || !isInGame) {
    goal.reset();
    return finger.Lift();
  }
  LookAround();
  if (world.Menu().IsActive()) return AnswerMenu(finger, seconds);
  wasMenuUp = false;
  if (AnswerScreens(finger, seconds)) return;
  Play(finger, seconds);
}

std::vector<std::string> CasualPlayer::Complaints() const {
  std::vector<std::string> lines;
  for (const Complaint& complaint : complaints) {
    lines.push_back(fmt::format("{} at x {:.2f}, z {:.2f}: {} times", complaint.what, complaint.where.x,
                                complaint.where.y, complaint.times));
  }
  return lines;
}

void CasualPlayer::KeepHours(float seconds, bool canLeave) {
  hoursLeft -= seconds;
  if (isAway) {
    if (hoursLeft > 0) return;
    isAway = false;
    hoursLeft = random.Range(kShortestSitting, kLongestSitting);
    thinkLeft = random.Range(kQuickest, kSlowest);
    return;
  }
  if (idleLeft > 0) {
    idleLeft -= seconds;
    return;
  }
  // One finishes with what is open on the screen before putting the phone down.
  if (!canLeave) return;
  if (hoursLeft <= 0) {
    isAway = true;
    hoursLeft = random.Range(kShortestBreak, kLongestBreak);
    return;
  }
  untilIdle -= seconds;
  if (untilIdle <= 0) {
    idleLeft = random.Range(kShortestRest, kLongestRest);
    untilIdle = random.Range(kRestsApartLeast, kRestsApartMost);
  }
}

bool CasualPlayer::AnswerScreens(Finger& finger, float seconds) {
  const SceneObject* control = nullptr;
  // Without an eye for rewards it lets an offer close as it walks on.
  for (const game::Rewards::RewardDialog* offer : world.Offers()) {
    if (!takesRewards || !offer->IsSwitchedOn()) continue;
    control = &offer->Object().Get<game::TransitionSwitch>()->View().GetAllBelow<engine::Button>().front()->Object();
    break;
  }
  if (control == nullptr && game::InputManager::Main()->IsActive()) {
    if (!finger.IsDown() && !Pilot::FindGrip()) control = FrontCloseButton();
    if (control == nullptr && world.WantedDialog().IsActiveInHierarchy()) control = &world.WantedDialog();
  }
  if (control == nullptr) return false;
  if (seconds > 0) Press(*control, finger, seconds);
  return true;
}

void CasualPlayer::Press(const SceneObject& control, Finger& finger, float seconds) {
  if (cue != &control) {
    cue = &control;
    patience = random.Range(kQuickest, kSlowest);
  }
  reader.Press(control, patience, finger, seconds);
  // The same control may ask again; that is a new cue.
  if (finger.IsTapping()) cue = nullptr;
}

void CasualPlayer::AnswerMenu(Finger& finger, float seconds) {
  goal.reset();
  const game::LevelMenu& menu = world.Menu();
  if (!wasMenuUp) tabsLooked = {};
  wasMenuUp = true;
  if (const engine::UiRect* pointedAt = world.Arrows().CurrentTarget2D()) {
    return Press(pointedAt->Object(), finger, seconds);
  }
  hasSeenMenu = true;
  // It reads the tab in front: a price it can pay, one it cannot, or a full line.
  const WorkerType shown = menu.LastTabType();
  if (IsUp(menu.BtnUpgrade().Get())) {
    prices.at(IndexOf(shown)) = menu.CurrentNeedGem();
    isLineFull.at(IndexOf(shown)) = false;
    return Press(menu.BtnUpgrade()->Object(), finger, seconds);
  }
  const bool isFull = IsUp(menu.BtnUpgradeMax().Get());
  prices.at(IndexOf(shown)) = isFull ? std::nullopt : std::optional(menu.CurrentNeedGem());
  isLineFull.at(IndexOf(shown)) = isFull;
  tabsLooked.at(IndexOf(shown)) = true;
  for (const WorkerType kind : game::kWorkerTypes) {
    const engine::Button* tab = TabOf(menu, kind);
    if (!tabsLooked.at(IndexOf(kind)) && IsUp(tab)) return Press(tab->Object(), finger, seconds);
  }
  Press(menu.BtnBack()->Object(), finger, seconds);
}

void CasualPlayer::Play(Finger& finger, float seconds) {
  if (!game::InputManager::Main()->IsActive()) {
    goal.reset();
    return finger.Lift();
  }
  if (WorldView::IsTutorialOver()) Tire(seconds);
  if (goal) Follow(*goal);
  if (goal && !IsStillWanted(*goal)) EndGoal();
  if (!goal) {
    finger.Lift();
    thinkLeft -= seconds;
    if (thinkLeft > 0) return;
    goal = Choose();
    thinkLeft = random.Range(kQuickest, kSlowest);
    if (!goal) return;
    step = Step::Walking;
    stepSeconds = 0;
    aimLeft = 0;
    attempts = 0;
    hasWorked = false;
    depth = random.Range(kShallowest, kDeepest);
  }
  stepSeconds += seconds;
  switch (step) {
    case Step::Walking:
      return Walk(finger, seconds);
    case Step::Standing:
      return Stand(finger, seconds);
    case Step::SteppingOut:
      return StepOut(finger, seconds);
  }
}

void CasualPlayer::Walk(Finger& finger, float seconds) {
  const float distance = Distance(*goal);
  if (distance < goal->radius * (1 - depth)) {
    finger.Lift();
    step = Step::Standing;
    stepSeconds = 0;
    waitLeft = random.Range(kWaitForWorkLeast, kWaitForWorkMost);
    return;
  }
  if (stepSeconds > kLongestWalk) return GiveUp("could not reach");
  // One sees one's ant stand still against the push, and tries something else.
  const Vec2 here = engine::Flat(world.Ant().Position());
  if (finger.IsDown() && glm::distance(here, lastHere) < kStillSpeed * seconds) {
    stillSeconds += seconds;
    if (stillSeconds > kStillSeconds) {
      stillSeconds = 0;
      return GiveUp("could not get on toward");
    }
  } else {
    stillSeconds = 0;
  }
  lastHere = here;
  aimLeft -= seconds;
  if (aimLeft <= 0) {
    aimLeft = random.Range(kAimQuickest, kAimSlowest);
    const Vec2 toward = sketch.Aim(here, Where(*goal)) - here;
    const Vec2 direction = glm::length(toward) > 0 ? glm::normalize(toward) : Vec2(0, 1);
    aim = Turned(direction, random.Range(-kAimError, kAimError));
    strength = random.Range(kWeakestPush, kStrongestPush);
  }
  Steer(aim, std::max(kGentlest, std::min(1.0F, distance / kEaseDistance)) * strength, finger, seconds);
}

void CasualPlayer::Stand(Finger& finger, float /*seconds*/) {
  finger.Lift();
  if (world.Ant().IsAnyWorking()) {
    // It watches the gauge fill, and thinks of the next thing a moment after the job is done.
    hasWorked = true;
    stepSeconds = 0;
    waitLeft = random.Range(kQuickest, kSlowest);
    return;
  }
  if (Distance(*goal) > goal->radius) {
    step = Step::Walking;
    stepSeconds = 0;
    return;
  }
  if (stepSeconds < waitLeft) return;
  if (hasWorked) return EndGoal();
  if (goal->isTutorial && !goal->place->Get<WorkSpace>()) return;
  if (++attempts >= kTries) return GiveUp("stood inside the ring and nothing began:");
  step = Step::SteppingOut;
  stepSeconds = 0;
  const Vec2 away = engine::Flat(world.Ant().Position()) - Where(*goal);
  aim = glm::length(away) > 0 ? glm::normalize(away) : Turned(Vec2(1, 0), random.Range(0, 360));
  depth = random.Range(depth, kDeepest);
}

void CasualPlayer::StepOut(Finger& finger, float seconds) {
  if (stepSeconds > kStepOutSeconds) {
    step = Step::Walking;
    stepSeconds = 0;
    aimLeft = 0;
    return;
  }
  Steer(aim, 1, finger, seconds);
}

void CasualPlayer::Steer(Vec2 toward, float push, Finger& finger, float seconds) {
  if (!finger.IsDown()) {
    slackSeconds = 0;
    if (const auto pixel = Pilot::FindGrip()) finger.Hold(grip = *pixel);
    return;
  }
  // Whatever came up in between may have taken the finger from the joystick.
  slackSeconds = game::Player::Main()->Vel() == Vec3(0) ? slackSeconds + seconds : 0;
  if (slackSeconds > kSecondsToRegrip) return finger.Lift();
  finger.Hold(grip + toward * (game::InputManager::Main()->StickReachPixels() * push));
}

void CasualPlayer::EndGoal() {
  goal.reset();
  thinkLeft = random.Range(kQuickest, kSlowest);
}

void CasualPlayer::GiveUp(std::string_view what) {
  const Vec2 where = Where(*goal);
  const std::string line = fmt::format("{} {}", what, goal->place ? goal->place->Path() : std::string("a room"));
  const auto same = std::find_if(complaints.begin(), complaints.end(), [&](const Complaint& complaint) {
    return complaint.what == line && glm::distance(complaint.where, where) < 1;
  });
  if (same != complaints.end()) {
    ++same->times;
  } else {
    complaints.push_back({line, where, 1});
  }
  if (goal->place) shunned.emplace_back(goal->place, now + kShunSeconds);
  EndGoal();
}

void CasualPlayer::LookAround() {
  const engine::Rect view = engine::Camera::Main()->View().VisibleArea();
  sketch.Look(view);
  bool isWaveOn = false;
  for (const game::Enemy* insect : WorldView::WaveEnemies()) {
    isWaveOn = true;
    const Vec3 at = insect->Object().Position();
    if (insect->BeginMode() != game::Enemy::Mode::Battle || !IsInView(at)) continue;
    const Vec2 flat = engine::Flat(at);
    const Vec2 moved = insectSeen ? flat - insectSeen->first : Vec2(0);
    const Vec2 heading = glm::length(moved) > 0 ? glm::normalize(moved) : (insectSeen ? insectSeen->second : Vec2(0));
    insectSeen = {flat, heading};
    chaseSteps = 0;
  }
  if (!isWaveOn) insectSeen.reset();
  for (const Vec2& room : sketch.Rooms()) {
    if (!view.Contains(room)) continue;
    const auto known = std::find_if(roomsSeen.begin(), roomsSeen.end(),
                                    [&](const auto& seen) { return glm::distance(seen.first, room) < kSameRoom; });
    if (known == roomsSeen.end()) {
      roomsSeen.emplace_back(room, now);
    } else {
      *known = {room, now};
    }
  }
  using enum Sightings::Kind;
  // What is drawn in view it takes in as it is drawn now.
  std::vector<Sightings::Seen> drawn;
  const auto note = [&](Place place, Sightings::Kind kind, bool isWanted, int amount = 0) {
    if (place && IsInView(place->Position())) drawn.push_back({kind, place, place->Position(), isWanted, amount});
  };
  for (const game::AIAntPack* slot : world.Slots()) {
    const SceneObject& bed = slot->EggSweeper().WorkSpace().Object();
    note(&bed, Bed, IsShown(bed));
    const game::Worker& ant = slot->AntWorker();
    note(&ant.FoodSweeper().WorkSpace().Object(), Fallen, ant.IsActive() && ant.IsDie());
  }
  for (const bool isForTaking : {true, false}) {
    note(PlaceOf(game::MapManager::GetFoodBoxPoint(isForTaking)), Landmark, true);
  }
  // What an insect leaves to butcher or carry lies where it fell; a heap shows how much food is left.
  for (const game::Enemy* insect : WorldView::Enemies()) {
    const game::Enemy::Mode mode = insect->BeginMode();
    const Place zone = PlaceOf(insect->GetWorkPoint());
    if (zone && zone->IsActiveInHierarchy()) {
      const bool isHeap = mode == game::Enemy::Mode::FoodBox;
      note(zone, Leftover, (mode == game::Enemy::Mode::Butcher || isHeap) && IsShown(*zone),
           isHeap ? insect->FoodBoxCount() : 0);
    }
  }
  note(PlaceOf(game::MapManager::Main()->GetDoorPoint()), Landmark, true);
  const Place pad = world.UpgradePad().TutorialPoint().Get();
  note(pad, Landmark, pad && pad->IsActiveInHierarchy());
  // The marker on where the arrows lead shows over the soil.
  const SceneObject& marker = world.Arrows().Marker();
  if (const Place target = world.Arrows().CurrentTarget();
      target && marker.IsActiveInHierarchy() && IsPlugInView(marker.Position())) {
    drawn.push_back({Marker, target, marker.Position(), true});
  }
  sightings.Look(drawn, [](Vec3 point) { return IsWellInView(point); });
}

std::optional<CasualPlayer::Goal> CasualPlayer::Choose() {
  std::erase_if(shunned, [&](const auto& entry) { return !entry.first || entry.second < now; });
  if (WorldView::IsTutorialOver()) return ChooseAfterTutorial();
  // Where it stood in vain, it does something else for a while, arrow or not.
  if (const Place pointedAt = world.Arrows().CurrentTarget(); pointedAt && !IsShut(pointedAt)) {
    if (const std::optional<Vec3> shown = ArrowsShow(pointedAt)) {
      Goal arrow = ToZone(pointedAt, shown);
      arrow.isTutorial = true;
      return arrow;
    }
  }
  // Where no arrow points, one fights what the wave has brought into sight.
  std::optional<Goal> nearest;
  for (const game::Enemy* enemy : WorldView::WaveEnemies()) {
    const Place zone = PlaceOf(enemy->GetWorkPoint());
    if (!zone || enemy->BeginMode() != game::Enemy::Mode::Battle || IsShut(zone)) continue;
    if (!IsShown(*zone) || !IsInView(zone->Position())) continue;
    if (const Goal fight = ToZone(zone); !nearest || Distance(fight) < Distance(*nearest)) nearest = fight;
  }
  if (nearest) return nearest;
  // The wave is still on: it goes after the insect it saw last, the way that went.
  if (std::optional<Goal> chase = Chase()) return chase;
  // And where there is none in sight either, whatever else it sees, or it looks around for one.
  return ChooseAfterTutorial();
}

std::optional<CasualPlayer::Goal> CasualPlayer::Chase() {
  if (!insectSeen) return std::nullopt;
  const Vec2 here = engine::Flat(world.Ant().Position());
  if (glm::distance(here, insectSeen->first) < kNearEnough) {
    // Not there any more: on along its way, as far again as a screen is wide.
    const float width = engine::Camera::Main()->View().VisibleArea().width;
    insectSeen->first += insectSeen->second * width;
    if (++chaseSteps > kChaseSteps) {
      insectSeen.reset();
      return std::nullopt;
    }
  }
  return Goal{.point = engine::OnFloor(insectSeen->first), .radius = kNearEnough, .isLook = true};
}

std::optional<CasualPlayer::Goal> CasualPlayer::ChooseAfterTutorial() {
  if (std::optional<Goal> delivery = Deliver()) return delivery;
  if (WorldView::IsTutorialOver() && now >= nextRevisit) {
    const bool isFirst = nextRevisit == 0;
    nextRevisit = now + random.Range(kRevisitLeast, kRevisitMost);
    if (std::optional<Goal> room = Revisit(); room && !isFirst) return room;
  }
  if (std::optional<Goal> offer = Nearest(Offers())) return offer;
  // Nothing in sight: it goes to have a look somewhere it has been, elsewhere if it has had enough of here.
  if (isTired) {
    if (std::optional<Goal> room = Revisit()) return room;
  }
  return GoLooking();
}

std::optional<CasualPlayer::Goal> CasualPlayer::Deliver() {
  const game::ItemBox& box = world.Ant().MyBox();
  // With an egg one looks for an empty bed until one is found.
  if (box.FindItem(ItemType::Egg)) {
    const std::optional<Goal> bed = Nearest(Wanted(Sightings::Kind::Bed));
    return bed ? bed : GoLooking();
  }
  if (box.FindItem(ItemType::Food)) {
    if (std::optional<Goal> fallen = Nearest(Wanted(Sightings::Kind::Fallen))) return fallen;
    const Place queen = &game::Queen::Main()->MyWorkSpace().Object();
    if (IsShown(*queen) && IsInView(queen->Position()) && !IsShut(queen)) return ToZone(queen);
    if (std::optional<Goal> store = Known(PlaceOf(game::MapManager::GetFoodBoxPoint(false)))) return store;
  }
  if (box.FindItem(ItemType::Sand) && (box.IsMax() || Plugs().empty())) {
    return Known(PlaceOf(game::MapManager::Main()->GetDoorPoint()));
  }
  return std::nullopt;
}

std::vector<CasualPlayer::Goal> CasualPlayer::Offers() const {
  const game::ItemBox& box = world.Ant().MyBox();
  const bool isFull = box.IsMax();
  const bool isEmptyHanded = !isFull && !box.FindItem(ItemType::Food);
  std::vector<Goal> offers;
  if (!isFull) offers = Plugs();
  for (const game::Enemy* enemy : WorldView::Enemies()) {
    const Place zone = PlaceOf(enemy->GetWorkPoint());
    if (!zone || !IsShown(*zone) || !IsInView(zone->Position())) continue;
    if (enemy->BeginMode() != game::Enemy::Mode::FoodBox || !isFull) offers.push_back(ToZone(zone));
  }
  // And what it saw left lying where it no longer looks.
  if (!isFull) {
    for (const Goal& leftover : Wanted(Sightings::Kind::Leftover)) {
      if (!IsInView(leftover.point)) offers.push_back(leftover);
    }
  }
  const Place egg = &game::Queen::Main()->EggDistributor().MyWorkSpace().Object();
  if (isEmptyHanded && IsShown(*egg) && IsInView(egg->Position())) offers.push_back(ToZone(egg));
  // Food for a fallen ant comes from the store.
  if (isEmptyHanded && !Wanted(Sightings::Kind::Fallen).empty()) {
    if (std::optional<Goal> store = Known(PlaceOf(game::MapManager::GetFoodBoxPoint(true)))) offers.push_back(*store);
  }
  // Gems are worth a walk only while the menu has something left to spend them on and the counter shows too few.
  for (const game::Gem::GemRock* rock : world.Rocks()) {
    const Place zone = PlaceOf(rock->MyWorkSpace());
    if (zone && rock->IsActive() && IsShown(*zone) && IsInView(zone->Position()) && IsShortOfGems()) {
      offers.push_back(ToZone(zone));
    }
  }
  for (const game::Rewards::RewardItem* gift : world.Gifts()) {
    if (takesRewards && gift->IsActive() && IsInView(gift->Object().Position())) {
      offers.push_back(ToZone(&gift->Object()));
    }
  }
  const std::optional<int> cheapest = CheapestPrice();
  const bool canBuy = hasSeenMenu ? cheapest && WorldView::Gems() >= *cheapest : WorldView::Gems() > 0;
  const std::optional<Goal> pad = Known(world.UpgradePad().TutorialPoint());
  const Sightings::Seen* padSeen = sightings.Landmark(world.UpgradePad().TutorialPoint().Get());
  const bool isPadUp = padSeen != nullptr && padSeen->isWanted;
  if (canBuy && isPadUp) offers.push_back(*pad);
  // An insect still catches the eye where it has had enough of the rest.
  const WorldView::List<game::Enemy> insects = WorldView::Enemies();
  std::erase_if(offers, [&](const Goal& offer) {
    return IsTiredOf(offer) && std::none_of(insects.begin(), insects.end(), [&](const game::Enemy* insect) {
             return PlaceOf(insect->GetWorkPoint()) == offer.place.Get();
           });
  });
  return offers;
}

std::vector<CasualPlayer::Goal> CasualPlayer::Plugs() const {
  std::vector<Goal> plugs;
  for (const game::UnlockArea* area : world.Areas()) {
    const Place plug = PlaceOf(area->UnlockPoint());
    if (plug && !area->IsCompletedMode() && area->StackSandCount() > 0 && IsShown(*plug) &&
        IsPlugInView(plug->Position())) {
      plugs.push_back(ToZone(plug));
    }
  }
  return plugs;
}

std::vector<CasualPlayer::Goal> CasualPlayer::Wanted(Sightings::Kind kind) const {
  std::vector<Goal> goals;
  for (const Sightings::Seen& seen : sightings.Wanted(kind)) {
    if (seen.place) goals.push_back(ToZone(seen.place, seen.where));
  }
  return goals;
}

std::optional<CasualPlayer::Goal> CasualPlayer::Known(Place place) const {
  const Sightings::Seen* seen = sightings.Landmark(place);
  if (seen == nullptr) return std::nullopt;
  return ToZone(place, seen->where);
}

std::optional<CasualPlayer::Goal> CasualPlayer::Nearest(const std::vector<Goal>& goals) const {
  std::optional<Goal> nearest;
  for (const Goal& next : goals) {
    if (!next.place || IsShut(next.place)) continue;
    if (!nearest || Distance(next) < Distance(*nearest)) nearest = next;
  }
  return nearest;
}

void CasualPlayer::Follow(Goal& goal) const {
  if (!goal.place) return;
  if (goal.isTutorial) {
    if (const std::optional<Vec3> shown = ArrowsShow(goal.place)) goal.point = *shown;
    return;
  }
  if (const std::optional<Vec3> at = Sightings::Pursued(goal.point, DrawnAt(goal.place), true)) goal.point = *at;
}

std::optional<Vec3> CasualPlayer::DrawnAt(Place place) {
  return IsDrawnInView(place) ? std::optional(place->Position()) : std::nullopt;
}

std::optional<CasualPlayer::Goal> CasualPlayer::GoLooking() {
  const std::optional<Vec2> room = sketch.Room(random.Value());
  if (!room) return std::nullopt;
  return Goal{.point = engine::OnFloor(*room), .radius = kNearEnough, .isLook = true};
}

std::optional<CasualPlayer::Goal> CasualPlayer::Revisit() {
  const Vec2 here = engine::Flat(world.Ant().Position());
  const std::pair<Vec2, double>* stalest = nullptr;
  for (const auto& seen : roomsSeen) {
    if (glm::distance(seen.first, here) < kNearEnough || (isTired && tiredOf.Contains(seen.first))) continue;
    if (stalest == nullptr || seen.second < stalest->second) stalest = &seen;
  }
  if (stalest == nullptr) return std::nullopt;
  return Goal{.point = engine::OnFloor(stalest->first), .radius = kNearEnough, .isLook = true};
}

void CasualPlayer::Tire(float seconds) {
  if (isTired && now >= tiredUntil) isTired = false;
  const engine::Rect view = engine::Camera::Main()->View().VisibleArea();
  // It goes by what stays on the screen: the spot where it began drops out of it once it has moved on.
  if (!spot || !view.Contains(*spot)) {
    spot = engine::Flat(engine::Viewpoint::DrawnAt(world.Ant().Position()));
    spotSeconds = 0;
    interest = random.Range(kInterestLeast, kInterestMost);
    return;
  }
  spotSeconds += seconds;
  if (spotSeconds < interest) return;
  spot.reset();
  tiredOf = view;
  tiredUntil = now + random.Range(kTiredLeast, kTiredMost);
  isTired = true;
}

bool CasualPlayer::IsTiredOf(const Goal& goal) const {
  return isTired && goal.place && tiredOf.Contains(engine::Flat(engine::Viewpoint::DrawnAt(goal.point)));
}

bool CasualPlayer::IsAnythingLeftToBuy() const {
  return !hasSeenMenu || std::any_of(isLineFull.begin(), isLineFull.end(), [](bool isFull) { return !isFull; });
}

std::optional<int> CasualPlayer::CheapestPrice() const {
  std::optional<int> cheapest;
  for (const std::optional<int>& price : prices) {
    if (price && (!cheapest || *price < *cheapest)) cheapest = price;
  }
  return cheapest;
}

bool CasualPlayer::IsShortOfGems() const {
  const std::optional<int> cheapest = CheapestPrice();
  return IsAnythingLeftToBuy() && !(hasSeenMenu && cheapest && WorldView::Gems() >= *cheapest);
}

bool CasualPlayer::IsStillWanted(const Goal& goal) const {
  if (goal.isTutorial) return world.Arrows().CurrentTarget() == goal.place.Get() && ArrowsShow(goal.place);
  if (goal.isLook) return Distance(goal) > goal.radius;
  if (!goal.place) return false;
  const WorkSpace* zone = goal.place->Get<WorkSpace>();
  if (zone != nullptr) {
    using enum WorkSpace::WorkType;
    const WorkSpace::WorkType type = zone->Type();
    if ((type == GetFood || type == GetSand || type == GetEgg) && world.Ant().MyBox().IsMax()) return false;
  }
  // Watched where it is, the goal has followed it; else it is wanted until its place is seen empty.
  const std::optional<Vec3> drawnAt = DrawnAt(goal.place);
  const std::optional<Vec3> at = Sightings::Pursued(goal.point, drawnAt, IsWellInView(goal.point, IsPlug(goal.place)));
  if (!at || at != drawnAt) return at.has_value();
  if (const auto* gift = goal.place->Get<game::Rewards::RewardItem>()) return gift->IsActive();
  return true;
}

bool CasualPlayer::IsShut(Place place) const {
  return std::any_of(shunned.begin(), shunned.end(), [&](const auto& entry) { return entry.first == place; });
}

Vec2 CasualPlayer::Where(const Goal& goal) { return engine::Flat(goal.point); }

std::optional<Vec3> CasualPlayer::ArrowsShow(Place target) const {
  if (const Sightings::Seen* marked = sightings.Landmark(target, Sightings::Kind::Marker)) return marked->where;
  // Else only the way: the compass arrow by the ant points toward the target, and says nothing of how far it is.
  const game::ArrowManager& arrows = world.Arrows();
  const SceneObject& compass = arrows.Compass();
  if (!compass.IsActiveInHierarchy() || !IsPlugInView(compass.Position())) return std::nullopt;
  const Vec2 way = engine::Flat(compass.Position()) - engine::Flat(arrows.Object().Position());
  if (glm::length(way) <= 0) return std::nullopt;
  const float width = engine::Camera::Main()->View().VisibleArea().width;
  return engine::OnFloor(engine::Flat(world.Ant().Position()) + glm::normalize(way) * width);
}

float CasualPlayer::Distance(const Goal& goal) const {
  return glm::distance(engine::Flat(world.Ant().Position()), Where(goal));
}

CasualPlayer::Goal CasualPlayer::ToZone(Place place, std::optional<Vec3> where) {
  return {.place = place, .point = where.value_or(place->Position()), .radius = RingRadius(*place)};
}

bool CasualPlayer::IsInView(Vec3 point) {
  const bool isOnScreen =
      engine::Camera::Main()->View().VisibleArea().Contains(engine::Flat(engine::Viewpoint::DrawnAt(point)));
  return isOnScreen && !engine::IsBuried(point);
}

bool CasualPlayer::IsWellInView(Vec3 point, bool showsInSoil) {
  engine::Rect view = engine::Camera::Main()->View().VisibleArea();
  view = engine::Rect::Between(view.Min() + kWellInside, view.Max() - kWellInside);
  return view.Contains(engine::Flat(engine::Viewpoint::DrawnAt(point))) && (showsInSoil || !engine::IsBuried(point));
}

bool CasualPlayer::IsDrawnInView(Place place) {
  if (!place || !IsShown(*place)) return false;
  return IsPlug(place) ? IsPlugInView(place->Position()) : IsInView(place->Position());
}

bool CasualPlayer::IsPlug(Place place) {
  const WorkSpace* zone = place ? place->Get<WorkSpace>() : nullptr;
  return zone != nullptr && zone->Type() == WorkSpace::WorkType::GetSand;
}

bool CasualPlayer::IsPlugInView(Vec3 point) {
  return engine::Camera::Main()->View().VisibleArea().Contains(engine::Flat(engine::Viewpoint::DrawnAt(point)));
}

bool CasualPlayer::IsShown(const SceneObject& zone) {
  if (!zone.IsActiveInHierarchy()) return false;
  const SceneObject* marking = ChildNamed(zone, "Marking");
  return marking == nullptr || marking->IsActiveInHierarchy();
}

float CasualPlayer::RingRadius(const SceneObject& zone) {
  const SceneObject* marking = ChildNamed(zone, "Marking");
  const SceneObject* ring = marking != nullptr ? ChildNamed(*marking, "Ring") : nullptr;
  return ring != nullptr ? std::abs(ring->Scale().x) : kThere;
}

}  // namespace playtest
