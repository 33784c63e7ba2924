/*
 * Runs one enemy through its saved modes: it fights, is butchered, lies as a food box and is
 * disabled once the box is empty. The To methods switch the zones, the avatar and the food box to
 * suit a mode, store it and raise its event. Finished jobs in the battle zone become damage, and
 * the death event of the hit points leads through Die to the butchering. Init must run before any
 * of this works, since it connects those events. While nobody fights it, Update lets the enemy
 * walk its band.
 */
#include "game/enemies/enemy.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "game/colony/ants/player.h"
#include "game/colony/ants/worker.h"
#include "game/colony/hit_point.h"
#include "game/colony/items/item_box.h"
#include "game/colony/items/item_distributor.h"
#include "game/colony/work/work_space.h"
#include "game/design/level_designer.h"
#include "game/enemies/enemy_manager.h"
#include "game/enemies/food_emitter.h"
#include "game/enemies/wanted_manager.h"
#include "game/foundation/effect_manager.h"
#include "game/foundation/level_value.h"
#include "game/foundation/sound_manager.h"

namespace game {
namespace {

constexpr auto kAttackTrigger = engine::Animator::Id("AttackTrigger");
constexpr auto kIsDie = engine::Animator::Id("IsDie");
constexpr auto kSpeed = engine::Animator::Id("Speed");

constexpr float kWalkingHeight = -1;
constexpr float kPlacementJitter = 1;
constexpr float kGaitChangeSeconds = 0.5F;
// The bonuses lie far enough apart to form ranks: being fought adds 100, more than any mode (at
// most 3), and the player's opponent gets 1000, more than both together (103).
constexpr int kPlayerOpponentPriority = 1000;
constexpr int kFoughtPriority = 100;

}  // namespace

void Enemy::Describe(engine::Fields& fields) {
  fields.Required("avatar", avatar);
  fields.Required("battleArea", battleArea);
  fields.Required("butcherArea", butcherArea);
  fields.Optional("attackSpeed", attackSpeed);
  fields.Required("hp", hp);
  fields.Optional("atk", atk);
  fields.Required("foodEmitter", foodEmitter);
  fields.Required("myBox", myBox);
  fields.Required("distributor", distributor);
  fields.Required("beginMode", beginMode);
  fields.Optional("maxSpawnIndex", maxSpawnIndex);
  fields.Required("spawnRange", spawnRange);
  fields.Required("floatingObject", floatingObject);
  fields.Optional("deadSpawnRate", deadSpawnRate);
  fields.Optional("walkSpeed", walkSpeed);
  fields.Required("tutorialPoint", tutorialPoint);
  fields.Optional("isConstEnemy", isConstEnemy);
}

void Enemy::Update() {
  if (battleArea->IsAnyFastWorker()) {
    SetWalking(false);
    attackTimer += Time().Step() * attackSpeed;
    if (attackTimer < 1) return;
    // Subtracting 1 keeps the remainder, so the rhythm does not drift with the frame time: 1.2
    // leaves 0.2 for the next attack. The beat is spent even if no worker stands ready to be hit.
    attackTimer -= 1;
    if (battleArea->IsAnyStopActiveWorker()) Attack();
    return;
  }
  SetWalking(true);
  // Bodies and food boxes get this far too, as nobody is in their battle zone, but they must stay
  // where they lie.
  if (BeginMode() == Mode::Battle) Walk();
}

void Enemy::Init(Action onDieAction, float mapSize) {
  // SetState comes before Register, which connects the manager's events, so the first entry into
  // the saved mode is not passed on to it.
  SetMapSize(mapSize);
  SetState();
  SetRandomPlaybackTime(*avatar);
  // A second Init stops here. Otherwise the handlers below would be added twice, and one death
  // would run `onDieAction` twice.
  if (!EnemyManager::Main()->Register(*this)) return;

  myBox->Init();
  hp->OnDie.Add(this, [this, onDieAction = std::move(onDieAction)] { Die(onDieAction); });
  myBox->OnChangeValue.Add(this, [this](ItemBox& box) { ChangeBox(box); });
  // A box restored without food never changes again, and would hold the fighters for ever.
  LeaveIfEmptied();
}

void Enemy::SetState() {
  // More hit points than it was born with can only come from a damaged save, and no wave would end.
  if (hp->HPValue() > hp->HP().DefaultValue()) hp->ResetValue();

  switch (BeginMode()) {
    case Mode::Disable:
      ToDisable();
      break;
    case Mode::Battle:
      // A save can hold `Battle` together with hit points of 0, and such an enemy goes straight to
      // butchering.
      if (hp->IsDie()) {
        ToButcher();
      } else {
        ToBattle();
      }
      break;
    case Mode::Butcher:
      ToButcher();
      break;
    case Mode::FoodBox:
      ToFoodBox();
      break;
  }
  // Drops an attack still waiting in the animator, so that it does not play in the mode just
  // entered.
  avatar->ResetTrigger(kAttackTrigger);
}

void Enemy::Spawn(int initRange, Mode /*isForceSpawnMode*/) {
  floatingObject->SetActive(true);
  SetPoint(initRange);
  // Stores the range without the jitter that SetPoint adds to the position.
  spawnRange->SetValue(initRange);
  Object().SetActive(true);
  myBox->Init();
  // Must precede ToBattle, which stores the mode: `Battle` saved with hit points of 0 would be
  // restored as a body.
  hp->ResetValue();
  ToBattle();
}

void Enemy::SetPoint(int initRange) {
  const float x = static_cast<float>(initRange) + engine::Rng().Range(-kPlacementJitter, kPlacementJitter);
  Object().SetPosition({x, kWalkingHeight, 0});
  // An enemy on the left faces +x and one on the right faces -x, so both set out towards the
  // middle.
  Flip(x < 0);
}

void Enemy::LoadPoint() { SetPoint(std::clamp(SpawnRange(), -kFarthestPoint, kFarthestPoint)); }

void Enemy::Flip(bool flipFlag) {
  // Written out, because the least error in a half turn would carry the enemy off its line as it walks.
  const engine::Quat halfTurnAboutZ{0, 0, 0, 1};
  Object().SetRotation(flipFlag ? engine::kNoRotation : halfTurnAboutZ);
}

void Enemy::ToDisable() {
  SetWalking(false);
  Object().SetActive(false);
  // Here as in the other To methods, the mode is stored before the event is raised, so a listener
  // that asks for BeginMode gets the new one.
  SetBeginMode(Mode::Disable);
  OnToDisable();
  UpdateSpawnRange();
}

void Enemy::ToBattle() {
  SetWalking(false);
  Object().SetActive(true);
  battleArea->RemoveAllWorker();
  battleArea->Object().SetActive(true);
  battleArea->SetWork(this, true);
  butcherArea->Object().SetActive(false);
  avatar->Object().SetActive(true);
  avatar->SetBool(kIsDie, false);
  distributor->Object().SetActive(false);
  floatingObject->SetActive(true);
  // The place is not saved on this path, unlike in the other modes. An enemy restored in `Battle`
  // starts from the place stored last, such as the one from Spawn.
  SetBeginMode(Mode::Battle);
  OnToBattle();
}

void Enemy::ToButcher() {
  SetWalking(false);
  Object().SetActive(true);
  battleArea->Object().SetActive(false);
  avatar->Object().SetActive(true);
  avatar->SetBool(kIsDie, true);
  butcherArea->RemoveAllWorker();
  butcherArea->Object().SetActive(true);
  butcherArea->SetWork(foodEmitter.Get(), true);
  // A restored body enters this mode several times, and is butchered once.
  butcherArea->OnCompleteOneShot.Remove(butcheredHandler);
  butcheredHandler = butcherArea->OnCompleteOneShot.Add(this, [this] { ToFoodBox(); });
  distributor->Object().SetActive(false);
  floatingObject->SetActive(false);
  SetBeginMode(Mode::Butcher);
  OnToButcher();
  OnToButcherOneShot.RunOnce();
  UpdateSpawnRange();
}

void Enemy::ToFoodBox() {
  SetWalking(false);
  Object().SetActive(true);
  distributor->Object().SetActive(true);
  battleArea->Object().SetActive(false);
  butcherArea->Object().SetActive(false);
  avatar->SetBool(kIsDie, true);
  avatar->Object().SetActive(false);
  floatingObject->SetActive(false);
  SetBeginMode(Mode::FoodBox);
  OnToFoodBox();
  OnToFoodBoxOneShot.RunOnce();
  UpdateSpawnRange();
}

void Enemy::ChangeBox(ItemBox& /*box*/) {
  LeaveIfEmptied();
  EnemyManager::Main()->AnyFoodGetAction();
}

void Enemy::ICompleteAction(Worker& beginWorker) {
  // The battle zone is switched off outside `Battle`, so a job that finishes after the death deals
  // no further blow.
  if (!battleArea->Object().IsActiveSelf()) return;
  EffectManager::Main()->PlayFacingCamera(EffectManager::kHit, Position() + engine::kForward);
  if (const auto sound = SoundManager::Main()) sound->PlayClipFrom3DSpeaker(SoundManager::kHitClip, Position());
  TakeDamage(beginWorker.GetAttackDamage());
}

void Enemy::TakeDamage(int damage) { hp->TakeDamage(damage); }

void Enemy::ClearSaveData() {
  hp->ClearSaveData();
  spawnRange->ClearSaveData();
  beginMode->ClearSaveData();
  myBox->ClearSaveData();
}

// The cast cuts towards zero: -3.7 is saved as -3. LoadPoint then adds jitter, so a restored enemy
// stands near its old place, not exactly on it.
void Enemy::UpdateSpawnRange() { spawnRange->SetValue(static_cast<int>(Position().x)); }

// Covers the same four saved parts as ClearSaveData. A part added to one belongs in the other as
// well.
void Enemy::AutoPathInit() {
  hp->AutoInitPath();
  spawnRange->SetConstIDFromPath();
  beginMode->SetConstIDFromPath();
  myBox->UpdateMyPath();
}

void Enemy::PresetState(int vit, int str, float agi, int butcherWorkPoint, int foodCount, float speed) {
  hp->HP().SetDefaultValue(vit);
  atk = str;
  attackSpeed = agi;
  butcherArea->SetBaseWorkTime(static_cast<float>(butcherWorkPoint));
  foodEmitter->SetFoodCount(foodCount);
  walkSpeed = speed;
}

void Enemy::SetRandomPlaybackTime(engine::Animator& animator) {
  animator.Play(animator.CurrentState().name, engine::Rng().Value());
}

Enemy::Mode Enemy::BeginMode() const {
  // The number comes from storage and is checked before use, because the switches over the mode
  // have no default branch.
  const auto mode = static_cast<Mode>(beginMode->Value());
  return mode >= Mode::Disable && mode <= Mode::FoodBox ? mode : Mode::Disable;
}

void Enemy::SetBeginMode(Mode mode) { beginMode->SetValue(static_cast<int>(mode)); }

WorkSpace* Enemy::GetWorkPoint() const {
  switch (BeginMode()) {
    case Mode::Battle:
      return battleArea;
    case Mode::Butcher:
      return butcherArea;
    case Mode::FoodBox:
      return &distributor->MyWorkSpace();
    case Mode::Disable:
      break;
  }
  return nullptr;
}

int Enemy::Priority() const {
  // The modes count from 0 to 3, so an unattended food box scores 3, and a fighting enemy that is
  // also the player's opponent and being fought scores 1 + 1000 + 100 = 1101.
  int priority = static_cast<int>(BeginMode());
  if (const auto player = Player::Main()) {
    const auto& zones = player->Ant().BeginWorks();
    if (!zones.empty() && zones.front() == battleArea) priority += kPlayerOpponentPriority;
  }
  if (battleArea->IsAnyStopActiveWorker()) priority += kFoughtPriority;
  return priority;
}

int Enemy::SpawnRange() const { return spawnRange->Value(); }

int Enemy::FoodBoxCount() const { return static_cast<int>(myBox->Items().size()); }

bool Enemy::IsBoss() const { return LevelDesigner::IsBossIndex(prefabIndex); }

void Enemy::SetWalking(bool value) {
  // Update calls this every frame. Without the early return the blend would start anew each time
  // and never reach its end.
  if (value == _isWalking) return;
  _isWalking = value;
  // Read before the running blend is completed, so the new one starts from the speed shown now and
  // not from the old target.
  const float from = avatar->GetFloat(kSpeed);
  const float to = value ? walkSpeed : 0;
  DoMoveSpeed.Complete();
  DoMoveSpeed = Animate(this, {.seconds = kGaitChangeSeconds},
                        [this, from, to](float t) { avatar->SetFloat(kSpeed, glm::mix(from, to, t)); });
}

void Enemy::Walk() {
  // Movement follows the object's right side, so the rotation set by Flip is also the direction of
  // travel.
  const Vec3 next = Position() + Object().Right() * walkSpeed * Time().Step();
  // Sets a fixed facing and does not toggle it. An enemy at 10.3 in a band of 10 may need several
  // frames to get back inside, and keeps heading inwards all the while.
  if (next.x > _mapSize) Flip(false);
  if (next.x < -_mapSize) Flip(true);
  Object().SetPosition(next);
}

void Enemy::Attack() {
  const auto& workers = battleArea->BeginWorkers();
  if (!battleArea->IsSetAnyWork() || workers.empty()) return;
  // The player is hit first if present, otherwise the first worker in the list.
  const auto player = std::find_if(workers.begin(), workers.end(),
                                   [](const auto& worker) { return worker->Type() == Worker::WorkerType::Player; });
  Worker& target = player != workers.end() ? **player : *workers.front();
  avatar->SetTrigger(kAttackTrigger);
  target.TakeDamage(atk, true);
}

void Enemy::Die(const Action& onDieAction) {
  // Saved hit points of 0 report a death again at every start. A body that is food already must not yield twice.
  if (BeginMode() == Mode::FoodBox) return;
  // The mode changes first, so the death action and the wanted boards already find a body. The
  // constant enemies pass no action, which RunIfSet allows for.
  ToButcher();
  RunIfSet(onDieAction);
  WantedManager::Main()->UpdateWantedStates();
}

void Enemy::LeaveIfEmptied() {
  if (BeginMode() != Mode::FoodBox || myBox->FindAnyItem()) return;
  // Cleared before ToDisable, which stores the mode and the place again. In the reverse order the
  // stored `Disable` would be wiped as well.
  ClearSaveData();
  ToDisable();
}

}  // namespace game
