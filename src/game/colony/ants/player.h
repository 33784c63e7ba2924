#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace engine {
class FollowRig;
}

namespace game {

class InputManager;
class ItemBox;
class Worker;

/// Steers the player ant: the joystick gives it a speed and a destination a short way ahead.
class Player final : public engine::Component, public engine::SceneSingleton<Player> {
 public:
  void Describe(engine::Fields& fields) override;
  void Wake() override;
  void FirstFrame() override;
  void Update() override;

  Worker& Ant() const { return *ant; }
  ItemBox& MyBox() const;

  engine::FollowRig& VCam() const { return *vCam; }
  /// The height of the follow camera.
  float CameraRange() const;
  void SetCameraRange(float height);

  /// The steering velocity.
  engine::Vec3 Vel() const { return vel; }
  void SetVel(engine::Vec3 value) { vel = value; }
  engine::Vec3 MovePoint() const;
  /// A factor on the steering speed. Above 1 the ant shows its speed effect.
  void SetSpeedRate(float value);
  float SpeedRate() const { return _speedRate; }

  /// Walks to `targetPos` with the steering off. Ignored while such a walk runs.
  void NavMove(engine::Vec3 targetPos);
  void UpdateMaxBoxIcon(const ItemBox& box);
  void DebugFullPower();

  /// At the next movement of the joystick.
  engine::Event<> OnMoveOneShot;

 private:
  void Stop();
  void Steer(engine::Vec2 drag);

  engine::Handle<Worker> ant;
  engine::Handle<InputManager> inputManager;
  float speed = 3;
  float navOffsetScale = 0.25F;
  engine::Handle<engine::FollowRig> vCam;
  engine::Handle<engine::SceneObject> maxBoxIcon;
  float _speedRate = 1;
  engine::Vec3 vel{0};
};

}  // namespace game
