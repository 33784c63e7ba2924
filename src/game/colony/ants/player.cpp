/*
 * Turns joystick drags into orders for the player ant. A touch stores a velocity, each update
 * sends the ant to a point just ahead of it, and the end of the touch clears the velocity and
 * halts the ant. A scripted walk switches this component off, and its arrival switches it on
 * again.
 */
#include "game/colony/ants/player.h"

#include "engine/camera/follow_rig.h"
#include "game/colony/ants/ants_manager.h"
#include "game/colony/ants/worker.h"
#include "game/colony/items/item_box.h"
#include "game/foundation/input_manager.h"

namespace game {
namespace {

/// A longer drag, in units of the longer screen side, makes the ant no faster.
constexpr float kFullDrag = 0.2F;
constexpr float kScriptedWalkSpeed = 3;

}  // namespace

void Player::Describe(engine::Fields& fields) {
  fields.Required("ant", ant);
  fields.Required("inputManager", inputManager);
  fields.Optional("speed", speed);
  fields.Optional("navOffsetScale", navOffsetScale);
  fields.Required("vCam", vCam);
  fields.Required("maxBoxIcon", maxBoxIcon);
}

void Player::Wake() {
  // An ant exists only above level 0, so level 1 brings this one into being.
  ant->SetLevel(1);
  ant->Init(nullptr);
  SetSpeedRate(1);
  ant->OnBattleStart.Add(this, [] { AntsManager::Main()->AIUpdateRequest(WorkerType::Battle); });
}

void Player::FirstFrame() {
  MyBox().OnChangeValue.Add(this, [this](const ItemBox& box) { UpdateMaxBoxIcon(box); });
  // The event reports changes only, so the icon is set once by hand for what the box already
  // holds.
  UpdateMaxBoxIcon(MyBox());

  using Drag = InputManager::Drag;
  inputManager->OnTouchEnter.Add(this, [this](const Drag&) { Stop(); });
  inputManager->OnTouchStay.Add(this, [this](const Drag& drag) { Steer(drag.currentPoint - drag.startPoint); });
  inputManager->OnTouchExit.Add(this, [this](const Drag&) { Stop(); });
  inputManager->OnDisable.Add(this, [this] { Stop(); });
  // Comes last, so that input starts only when its handlers are in place.
  inputManager->SetActive(true);
}

void Player::Update() {
  if (const float steeringSpeed = glm::length(vel); steeringSpeed > 0) {
    ant->SetNavSpeed(steeringSpeed * _speedRate);
    // The target is renewed at each update because it lies only a short way ahead of the moving
    // ant.
    ant->MoveTo(MovePoint());
  } else if (!ant->IsAnyWorking()) {
    // Nothing else would end the pose of a job that is over.
    ant->SetMotion(AntMotion::Move);
  }
}

// The end of a cut-away can switch the joystick on while the ant is dead. Its walk home must go on undisturbed.

void Player::Stop() {
  vel = Vec3(0);
  if (!ant->IsDie()) ant->MoveCancel();
}

// The drag's length sets the pace. With a speed of 3, a drag of 0.1 gives 0.3, and one of 0.5 is
// cut to 0.2 and gives 0.6. The screen's vertical axis becomes z on the ground.
void Player::Steer(Vec2 drag) {
  if (!ant->IsDie()) {
    const Vec2 velocity = engine::ClampLength(drag, kFullDrag) * speed;
    vel = {velocity.x, 0, velocity.y};
    ant->Object().LookAlong(vel);
  }
  OnMoveOneShot.RunOnce();
}

Vec3 Player::MovePoint() const { return ant->Position() + engine::Direction(vel) * navOffsetScale; }

void Player::NavMove(Vec3 targetPos) {
  if (!IsEnabled() || ant->IsDie()) return;
  // Being off also marks a walk as running, which is what the test above relies on. It must
  // precede the order to walk: off the mesh the arrival callback runs at once, and switching off
  // after it would leave the steering off.
  SetEnabled(false);
  ant->SetNavSpeed(kScriptedWalkSpeed);
  ant->MoveToAction(targetPos, [player = Handle<Player>(this)] { player->SetEnabled(true); });
}

void Player::SetSpeedRate(float value) {
  ant->SetSpeedBuffEffect(value > 1);
  _speedRate = value;
}

ItemBox& Player::MyBox() const { return ant->MyBox(); }

void Player::UpdateMaxBoxIcon(const ItemBox& box) { maxBoxIcon->SetActive(box.IsMax()); }

float Player::CameraRange() const { return vCam->Offset().y; }

void Player::SetCameraRange(float height) { vCam->SetOffset({vCam->Offset().x, height, vCam->Offset().z}); }

void Player::DebugFullPower() { ant->SetAtk(Worker::kFullPowerAtk); }

}  // namespace game
