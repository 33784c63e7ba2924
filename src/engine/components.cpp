/*
 * Ties the engine's component types to the names by which content asks for them. The user
 * interface adds its own through a separate call at the end, on the same registry.
 */
#include "engine/components.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera.h"
#include "engine/camera/follow_rig.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/registry.h"
#include "engine/draw/foreground.h"
#include "engine/draw/model_view.h"
#include "engine/ground/ground.h"
#include "engine/ground/hollow.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/nav/nav_surface.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/ui/components.h"

namespace engine {

// A new component has to be added here before content can name it. The string is what content
// refers to, so changing one breaks the content that uses it.
void RegisterComponents(Registry& registry) {
  // What is where.
  registry.Add<Collider>("Collider");
  registry.Add<Hollow>("Hollow");
  registry.Add<NavAgent>("NavAgent");
  registry.Add<NavObstacle>("NavObstacle");
  registry.Add<NavSurface>("NavSurface");

  // What moves and is heard.
  registry.Add<Animator>("Animator");
  registry.Add<AudioListener>("AudioListener");
  registry.Add<AudioSource>("AudioSource");
  registry.Add<Camera>("Camera");
  // Only the type and its name are given here; the fields, such as the target and lag of this one,
  // come from its own Describe.
  registry.Add<FollowRig>("FollowRig");
  registry.Add<ParticleSystem>("ParticleSystem");
  registry.Add<VirtualCamera>("VirtualCamera");

  // What is drawn.
  registry.Add<Foreground>("Foreground");
  registry.Add<Ground>("Ground");
  registry.Add<ModelView>("ModelView");

  // What is on the screen.
  RegisterUiComponents(registry);
}

}  // namespace engine
