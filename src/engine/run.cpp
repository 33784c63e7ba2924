#include "engine/run.h"

#include "engine/animation/animator.h"
#include "engine/async/mailbox.h"
#include "engine/async/task.h"
#include "engine/async/tween.h"
#include "engine/camera/camera.h"
#include "engine/content/builder.h"
#include "engine/content/content.h"
#include "engine/content/prefab.h"
#include "engine/core/clocks.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/triggers.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/pointers.h"

namespace engine {

Run::Run(Content& content, Preferences& preferences, std::uint64_t seed) {
  Provide<Content>(content);
  Provide<Preferences>(preferences);
  Rng() = Random(seed);
}

Run::~Run() { Scenes().Clear(); }

void Run::Step(float seconds, const Input& input) {
  Scene& scene = Scenes();
  Schedule& schedule = Shared<Schedule>();
  Shared<Mailbox>().Collect();

  // 1. A requested scene replaces this one.
  if (scene.BeginRequestedLoad()) {
    const std::vector<SceneObject*> roots = BuildScene(scene.Name());
    Guarded(scene.OnBuilt);
    Scene::Launch(roots);
    Guarded(scene.OnLoaded);
  }

  // 2. Clocks.
  Time().Advance(seconds);

  // 3. First frames.
  schedule.RunFirstFrames();

  // 4. Touches become pointer events, and services answer what was asked in earlier frames.
  Shared<Input>() = input;
  Shared<Pointers>().Deliver(input);
  Shared<Mailbox>().Deliver();

  // 5. Triggers report, unless time stands still.
  if (Time().Step() > 0) Shared<Triggers>().Report();

  // 6. Tasks, updates and tweens.
  Shared<Tasks>().Resume();
  schedule.RunUpdates();
  Shared<Tweens>().Advance();

  // 7. Agents move; animators and particles advance.
  NavAgent::MoveAll(Time().Step());
  Animator::AdvanceAll();
  ParticleSystem::AdvanceAll();

  // 8. Late updates, cameras and layout.
  schedule.RunLateUpdates();
  Camera::AdvanceAll();
  GridLayout::ArrangeAll();

  // 9. Destroyed objects go, and all the frame's writes are saved as one.
  scene.RemoveDestroyed();
  Prefs().Commit();
}

void CheckContent(Content& content) {
  Preferences unsaved;
  const Run run(content, unsaved, 0);
  for (const std::string& name : content.List("scenes")) {
    BuildScene(name);
    Scenes().Clear();
  }
  for (const Action& load : content.Types().NamedContent()) load();
  Shared<Templates>().TryAll();
}

}  // namespace engine
