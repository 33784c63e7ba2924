/*
 * Runs a worker's life between its zones, its hit points and its feeding. `Init` wires the parts:
 * `OnDie` leads to `ToDie`, the food sweeper's `OnComplete` to `EatFood`, and a change in the box
 * to the collider's layer. `ToDie` drops all work and sends the ant home, where `Die` restarts the
 * player ant or puts a colony ant in the eat queue. Feeding or a refresh then ends in `ReStartAI`.
 * Both restarts go through `Recover`, which brings back the hit points and the collider. Zones and
 * workers list each other, so a zone is left through `RemoveWork`.
 */
#include "game/colony/ants/worker.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "game/colony/ants/ai_ant_pack.h"
#include "game/colony/ants/ant_room.h"
#include "game/colony/hit_point.h"
#include "game/colony/items/item_box.h"
#include "game/colony/items/item_sweeper.h"
#include "game/colony/work/eat_queue.h"
#include "game/colony/work/indicator.h"
#include "game/colony/work/work_space.h"
#include "game/foundation/effect_manager.h"
#include "game/foundation/input_manager.h"
#include "game/foundation/level_value.h"
#include "game/foundation/sound_manager.h"

namespace game {
namespace {

constexpr auto kAttackTrigger = engine::Animator::Id("AttackTrigger");
constexpr auto kIsSpent = engine::Animator::Id("IsSpent");

constexpr std::string_view kWorkerLayer = "Worker";
constexpr std::string_view kWorkerFullLayer = "WorkerFull";

// What one bought step gives.
constexpr int kHitPointsPerStep = 10;
constexpr int kAttackPerStep = 5;
constexpr float kSpeedPerStep = 0.1F;

// The places in a box before any upgrade.
constexpr int kPlayerBoxSize = 3;
constexpr int kColonyBoxSize = 1;

constexpr int kWorkDamage = 10;
const Vec3 kHitEffectOffset{0, 0, 0.1F};

/// The joystick gives the player ant its speed, and is off while it walks home.
constexpr float kPlayerHomeSpeed = 2.5F;

/// The food that would empty the sign's gauge.
constexpr float kFoodGaugeSpan = 3;
constexpr float kFoodGaugeSeconds = 0.5F;

}  // namespace

void Worker::Describe(engine::Fields& fields) {
  Ant::Describe(fields);
  fields.Optional("priority", priority);
  fields.Required("type", type);
  fields.Required("food", food);
  fields.Required("myBox", myBox);
  fields.Sibling("myCollider", myCollider);
  fields.Required("myHome", myHome);
  fields.Required("foodSweeper", foodSweeper);
  fields.Required("floatingObject", floatingObject);
  fields.Optional("speedBuffEffect", speedBuffEffect);
  fields.Optional("spreadIndicator", spreadIndicator);
  fields.Required("hp", hp);
  fields.Optional("atk", atk);
  fields.Optional("sandSpeed", sandSpeed);
  fields.Optional("attackSpeed", attackSpeed);
  fields.Optional("butcherSpeed", butcherSpeed);
  fields.Required("meatRequestObject", meatRequestObject);
  fields.Required("meatRequestGauge", meatRequestGauge);
}

void Worker::Expose(engine::Actions& actions) {
  Ant::Expose(actions);
  actions.AddWith<bool>("SetSpeedBuffEffect", [this](bool flag) { SetSpeedBuffEffect(flag); });
}

void Worker::Import() {
  Ant::Import();
  AutoInitPath();
}

void Worker::AutoInitPath() {
  food->SetConstIDFromPath();
  myBox->UpdateMyPath();
  hp->AutoInitPath();
}

void Worker::Init(AntRoom* antRoom) {
  if (std::exchange(isInitialized, true)) return;
  myRoom = antRoom;

  if (spreadIndicator) Detach(spreadIndicator->Object());
  Detach(*floatingObject);
  floatingObject->LookAlong(engine::kForward);
  Detach(foodSweeper->Object());
  SetUpBody();

  foodSweeper->OnComplete.Add(this, [this] { EatFood(); });
  SetEatingInspector(false);
  myBox->OnChangeValue.Add(this, [this](const ItemBox& box) {
    myCollider->Object().SetLayer(box.IsMax() ? kWorkerFullLayer : kWorkerLayer);
  });
  hp->OnDie.Add(this, [this] { ToDie(); });
}

void Worker::LateUpdate() {
  Ant::LateUpdate();
  // Detached in `Init`, the object no longer follows the ant by itself, so its place is copied
  // after the ant's own late update.
  floatingObject->SetPosition(avatarParent->Position());
}

void Worker::SetActive(bool flag) {
  Object().SetActive(flag);
  animator->Object().SetActive(flag);
}

void Worker::SetMyAI(AIAntPack* pack) { myAI = pack; }

bool Worker::HaveAnyItems() const { return myBox->FindAnyItem(); }

// Strength.

void Worker::SetBuff(int hitPoint, int attack, int itemStock, float miningSpeed, float moveSpeed) {
  // Three bought steps of hit points and two of attack become 30 and 10; two steps of move speed
  // become 0.2.
  myBuffState = {.hp = hitPoint * kHitPointsPerStep,
                 .attack = attack * kAttackPerStep,
                 .itemStock = itemStock,
                 .miningSpeed = miningSpeed * kSpeedPerStep,
                 .moveSpeed = moveSpeed * kSpeedPerStep};
  // This raises only the full value: a hurt ant keeps its present hit points until they are next
  // reset.
  hp->SetBuff(myBuffState.hp);
  // The box only grows. With `itemStock` 2 the player ant gets at least 5 places and a colony ant
  // 3, and a smaller number later takes none away.
  myBox->SetMaxItemCount(itemStock + (type == WorkerType::Player ? kPlayerBoxSize : kColonyBoxSize), kStackStep);
  UpdateNavSpeed();
}

void Worker::SetNavSpeed(float speed) {
  _baseSpeed = speed;
  UpdateNavSpeed();
}

// The base and the buff are kept apart and added anew here, so `SetNavSpeed` and `SetBuff` can
// come in either order.
void Worker::UpdateNavSpeed() { nav->SetSpeed(_baseSpeed + myBuffState.moveSpeed); }

Vec3 Worker::BeginSpeed() const { return nav->Velocity(); }

void Worker::SetSpeedBuffEffect(bool flag) {
  if (speedBuffEffect) speedBuffEffect->SetActive(flag);
}

int Worker::GetAttackDamage() const { return atk + myBuffState.attack; }

float Worker::GetWorkSpeed(WorkType workType) const {
  switch (workType) {
    case WorkType::Battle:
      return attackSpeed;
    case WorkType::Butcher:
      return butcherSpeed;
    case WorkType::GetSand:
      // Two mining steps raise the default 0.5 to 0.7; the battle and butcher speeds take no buff.
      return sandSpeed + myBuffState.miningSpeed;
    default:
      return 1;
  }
}

void Worker::PlayAttackAnimation() { animator->SetTrigger(kAttackTrigger); }

// Work.

bool Worker::FindBeginWork(WorkType workType) const {
  return std::any_of(beginWorks.begin(), beginWorks.end(),
                     [workType](const WorkSpace* work) { return work->Type() == workType; });
}

bool Worker::SetWork(WorkSpace& workSpace) {
  // A zone is not listed twice, so a second entry does not restart the timer below.
  if (std::find(beginWorks.begin(), beginWorks.end(), &workSpace) != beginWorks.end()) return false;
  beginWorks.emplace_back(&workSpace);
  SortMyWorks();
  // Turning to its work must not carry the body off the rings it stands on.
  myCollider->Hold();
  if (workSpace.IsSpreadWork()) ResetPrimalWorkTimer();
  return true;
}

// The sort is stable, so zones with the same queue offset stay in the order in which they were
// added.
void Worker::SortMyWorks() {
  std::stable_sort(beginWorks.begin(), beginWorks.end(),
                   [](const WorkSpace* a, const WorkSpace* b) { return a->QueueOffset() < b->QueueOffset(); });
}

void Worker::RemoveWork(WorkSpace& work) {
  // Each side takes the other off its own list first, so the two calls end.
  if (std::erase(beginWorks, &work) == 0) return;
  work.Remove(*this);
  SetLookTarget(nullptr);
  if (SceneObject* gauge = SpreadWorkGaugeObject()) gauge->SetActive(false);
  OnRemoveWork();
}

void Worker::RemoveAllWork() {
  // `RemoveWork` erases from `beginWorks`, so the loop runs over a copy; otherwise its iterators
  // would break.
  for (WorkSpace* work : std::vector(beginWorks)) RemoveWork(*work);
}

void Worker::SetTargetWorkSpace(WorkSpace* workSpace) { targetWorkSpace = workSpace; }

void Worker::ResetPrimalWorkTimer() {
  beginPrimalWorkTime = 0;
  SetSpreadWorkGauge(0);
}

float Worker::SpreadWorkGauge() const { return spreadIndicator ? spreadIndicator->GetValue() : 0; }

void Worker::SetSpreadWorkGauge(float value) {
  if (spreadIndicator) spreadIndicator->SetNormalizeValue(value);
}

SceneObject* Worker::SpreadWorkGaugeObject() const { return spreadIndicator ? &spreadIndicator->Object() : nullptr; }

// Death and revival.

int Worker::HPValue() const { return hp->HPValue(); }

void Worker::TakeDamage(int damage, bool playEffect) {
  if (playEffect) {
    EffectManager::Main()->PlayFacingCamera(EffectManager::kHit, Position() + kHitEffectOffset);
    if (SoundManager* sound = SoundManager::Main()) sound->PlayClipFrom3DSpeaker(SoundManager::kHitClip, Position());
  }
  hp->TakeDamage(damage);
}

// This goes the same way as a blow, so work can bring the ant down too: at 10 hit points or fewer,
// one more piece does.
void Worker::TakeDamageWork() { hp->TakeDamage(kWorkDamage); }

void Worker::AbsoluteDie() { hp->SetHPValue(0); }

void Worker::ToDie() {
  animator->SetBool(kIsSpent, true);
  meatRequestObject->SetActive(true);
  UpdateMeatRequestGauge();
  // The collider goes off before the work is dropped and stays off until `Recover`, so the body
  // touches no zone on its way home.
  myCollider->SetEnabled(false);
  RemoveAllWork();
  if (type == WorkerType::Player) {
    InputManager::Main()->SetActive(false);
    SetNavSpeed(kPlayerHomeSpeed);
  }
  MoveToAction(myHome->Position(), [this] {
    // A refresh trigger may have revived a colony ant on the way. The player's ant gets its joystick back only here.
    if (type == WorkerType::Player || IsDie()) Die();
  });
}

void Worker::Die() {
  if (type == WorkerType::Player) {
    ReStartPlayer();
    return;
  }
  EatQueue::Main()->Add(*this);
  SetEatingInspector(true);
}

void Worker::Recover() {
  // With the hit points full again, `IsDie` turns false before the collider comes back, so
  // whatever it touches meets a living ant.
  hp->ResetValue();
  myCollider->SetEnabled(true);
  animator->SetBool(kIsSpent, false);
}

void Worker::ReStartPlayer() {
  food->SetValue(0);
  food->ResetToDefaultValue();
  Recover();
  InputManager::Main()->SetActive(true);
  SetEatingInspector(false);
}

void Worker::ReStartAI() {
  food->SetValue(0);
  Recover();
  SetEatingInspector(false);
  // Comes last, so that listeners find the ant with its hit points back, its collider on and its
  // food sign hidden.
  OnMaxFood();
}

void Worker::EatFood() {
  // A negative saved value is no debt to eat off.
  food->SetValue(engine::SaturatingAdd(std::max(food->Value(), 0), 1));
  UpdateMeatRequestGauge();
  // With `MaxFood` at 1 the first piece is enough: 0 becomes 1, which is not below 1, and
  // `ReStartAI` sets the food back to 0 for the next time.
  if (food->Value() < MaxFood) {
    SetEatingInspector(true);
  } else {
    ReStartAI();
  }
}

void Worker::ToRefresh() {
  food->SetValue(MaxFood);
  ReStartAI();
}

void Worker::SetEatingInspector(bool flag) {
  Detach(foodSweeper->Object());
  foodSweeper->Object().SetActive(flag);
  meatRequestObject->SetActive(flag);
  UpdateMeatRequestGauge();
}

void Worker::UpdateMeatRequestGauge() {
  const float start = meatRequestGauge->Fill();
  // The gauge shows what is still wanted: food 0 fills it, 1 leaves two thirds and 3 empties it.
  const float target = 1 - static_cast<float>(food->Value()) / kFoodGaugeSpan;
  // The old run is stopped so that two do not write the same fill; the new one starts from the
  // fill on show, without a jump.
  _doGauge.Kill();
  _doGauge = Animate(this, {.seconds = kFoodGaugeSeconds},
                     [this, start, target](float t) { meatRequestGauge->SetFill(glm::mix(start, target, t)); });
}

}  // namespace game
