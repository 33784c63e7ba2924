#pragma once

#include "engine/async/task.h"
#include "engine/async/tween.h"
#include "engine/content/fields.h"
#include "engine/core/clocks.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

// The engine's words that nearly every rule of the game uses.
namespace game {

using engine::Action;
using engine::After;
using engine::Animate;
using engine::AuthoredEvent;
using engine::Clock;
using engine::Delay;
using engine::Ease;
using engine::Event;
using engine::Handle;
using engine::NextFrame;
using engine::RunIfSet;
using engine::SceneObject;
using engine::Scenes;
using engine::Shared;
using engine::StartTask;
using engine::Task;
using engine::Time;
using engine::Tween;
using engine::Until;
using engine::Vec2;
using engine::Vec3;

}  // namespace game
