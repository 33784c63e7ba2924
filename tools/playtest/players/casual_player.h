#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "playtest/players/map_sketch.h"
#include "playtest/players/reader.h"
#include "playtest/players/scripted_player.h"
#include "playtest/players/sightings.h"
#include "playtest/players/world_view.h"

namespace playtest {

/// A person who plays in sittings, and sees only the screen: what lies in the camera's view, the HUD, the arrows and
/// the dialogs. It reacts a moment after something turns up, pushes the stick straight at what it wants with a
/// thumb's error, turns only where the drawing opens, and stops anywhere inside a zone's ring. In the tutorial it
/// follows the arrows; afterwards it goes for the nearest thing that the screen offers, not the best.
class CasualPlayer final : public ScriptedPlayer {
 public:
  /// All its whims come from `seed`, from a generator of its own.
  CasualPlayer(const WorldView& world, std::uint64_t seed, bool takesRewards);

  void Act(Finger& finger, float seconds) override;
  /// A rest within a sitting is part of it.
  bool IsAtPlay() const override { return !isAway; }
  std::vector<std::string> Complaints() const override;

 private:
  /// Somewhere to go: a thing in the world where it was last seen, or a point of the sketch to look around from.
  struct Goal {
    Place place;
    engine::Vec3 point{0};
    /// How near it must come; a zone's drawn ring.
    float radius = 0;
    bool isTutorial = false;
    bool isLook = false;
  };
  enum class Step { Walking, Standing, SteppingOut };
  struct Complaint {
    std::string what;
    engine::Vec2 where{0};
    int times = 0;
  };
  void KeepHours(float seconds, bool canLeave);
  bool AnswerScreens(Finger& finger, float seconds);
  void Press(const engine::SceneObject& control, Finger& finger, float seconds);
  void AnswerMenu(Finger& finger, float seconds);
  void Play(Finger& finger, float seconds);
  void Walk(Finger& finger, float seconds);
  void Stand(Finger& finger, float seconds);
  void StepOut(Finger& finger, float seconds);
  void Steer(engine::Vec2 toward, float push, Finger& finger, float seconds);
  void EndGoal();
  void GiveUp(std::string_view what);

  void LookAround();
  std::optional<Goal> Choose();
  std::optional<Goal> ChooseAfterTutorial();
  /// After the insect of the wave that it saw last, where it has gone out of sight.
  std::optional<Goal> Chase();
  /// Where what it carries goes; none when that may wait.
  std::optional<Goal> Deliver();
  /// What the screen offers to do, and what it remembers to be done out of sight.
  std::vector<Goal> Offers() const;
  std::vector<Goal> Plugs() const;
  std::vector<Goal> Wanted(Sightings::Kind kind) const;
  /// The landmark `place` where it was last seen; none before it has been.
  std::optional<Goal> Known(Place place) const;
  std::optional<Goal> Nearest(const std::vector<Goal>& goals) const;
  /// Takes in where the goal is drawn while it is watched there; out of sight it stays where it was last seen.
  void Follow(Goal& goal) const;
  /// To a room it has seen, to look around there.
  std::optional<Goal> GoLooking();
  /// To the room it has seen longest ago, away from the place that it has had enough of; none before it has seen two.
  std::optional<Goal> Revisit();
  /// Its interest in the screenful where it has long been at work fades: for a while it leaves that place be.
  void Tire(float seconds);
  bool IsTiredOf(const Goal& goal) const;
  /// Whether the upgrade menu, when it last read it, had anything left to buy; gems matter only then.
  bool IsAnythingLeftToBuy() const;
  /// The lowest price the menu showed when it last read each line; none before it has seen one to pay.
  std::optional<int> CheapestPrice() const;
  /// Whether more gems would buy anything: there is something left, and the counter shows less than its price. One
  /// who can already pay goes to spend before mining on.
  bool IsShortOfGems() const;
  bool IsStillWanted(const Goal& goal) const;
  bool IsShut(Place place) const;
  static engine::Vec2 Where(const Goal& goal);
  /// Where the arrows show `target` to lie: where its marker was last seen drawn, or else a screen's width on along
  /// the way that the compass arrow points; none while neither shows.
  std::optional<engine::Vec3> ArrowsShow(Place target) const;
  float Distance(const Goal& goal) const;
  /// `place`, seen at `where`: where it is now when that is left out.
  static Goal ToZone(Place place, std::optional<engine::Vec3> where = std::nullopt);

  /// Whether `point` lies in the camera's view, and no soil hides it.
  static bool IsInView(engine::Vec3 point);
  /// Whether `point` lies so far inside the view that what stood there would be seen if it still did; soil hides it
  /// unless what stood there `showsInSoil`.
  static bool IsWellInView(engine::Vec3 point, bool showsInSoil = false);
  /// Whether `place` is drawn in the view: it is there, shown, and not under soil, unless it is a plug.
  static bool IsDrawnInView(Place place);
  /// Where `place` is drawn in the view, if it is.
  static std::optional<engine::Vec3> DrawnAt(Place place);
  static bool IsPlug(Place place);
  /// A plug stands in the soil, and shows all the same.
  static bool IsPlugInView(engine::Vec3 point);
  static bool IsShown(const engine::SceneObject& zone);
  static float RingRadius(const engine::SceneObject& zone);

  const WorldView& world;
  bool takesRewards;
  engine::Random random;
  Reader reader;
  MapSketch sketch;

  double now = 0;
  bool isAway = false;
  double hoursLeft = 0;
  double idleLeft = 0;
  double untilIdle = 0;

  engine::Handle<const engine::SceneObject> cue;
  float patience = 0;

  std::optional<Goal> goal;
  Step step = Step::Walking;
  float stepSeconds = 0;
  float thinkLeft = 0;
  /// How long it stands before it thinks that nothing will happen, or of what comes next.
  float waitLeft = 0;
  float aimLeft = 0;
  engine::Vec2 aim{0};
  float depth = 0.5F;
  int attempts = 0;
  bool hasWorked = false;
  engine::Vec2 grip{0};
  engine::Vec2 lastHere{0};
  float stillSeconds = 0;
  float slackSeconds = 0;
  float strength = 1;

  /// Something it saw and may come back to: an empty bed, a fallen ant, an insect's leftovers, a store, the door.
  Sightings sightings;
  std::vector<std::pair<Place, double>> shunned;
  /// What the upgrade menu last asked for each kind, once seen there; none when that line is full.
  std::array<std::optional<int>, 4> prices{};
  bool hasSeenMenu = false;
  bool wasMenuUp = false;
  std::array<bool, 4> tabsLooked{};
  /// The lines that the menu showed full when it last read them.
  std::array<bool, 4> isLineFull{};

  /// The screenful it has been at work in, and for how long.
  std::optional<engine::Vec2> spot;
  double spotSeconds = 0;
  double interest = 0;
  /// What the screen showed when it tired of it, until it cares for it again.
  engine::Rect tiredOf;
  double tiredUntil = 0;
  bool isTired = false;
  /// When each room it has seen was last in view, and when it next goes to look at one.
  std::vector<std::pair<engine::Vec2, double>> roomsSeen;
  double nextRevisit = 0;
  /// Where it last saw an insect of the wave, and the way that it went.
  std::optional<std::pair<engine::Vec2, engine::Vec2>> insectSeen;
  int chaseSteps = 0;
  std::vector<Complaint> complaints;
};

}  // namespace playtest
