#pragma once

#include <vector>

#include "game/foundation/prelude.h"

namespace engine {
class Hollow;
}

namespace game {

/// Lays a sealed room out from its few lines in the nest's map, so that the picture, the mesh and the plug agree.
///
/// A tunnel curves from the middle of `from` through `plug` and the `bends` to this object; the Hollows below it are
/// the room. The stretch up to the plug shows as soon as `from` does; the rest stays under the soil until `Uncover`.
class AreaPlan final : public engine::Component {
 public:
  /// Also lays the area out, since its obstacle and hollows must be in place before the mesh is baked at import.
  void Describe(engine::Fields& fields) override;
  void Expose(engine::Actions& actions) override;

  /// Shows the room, the way into it, and the ways out of it as far as their plugs.
  void Uncover();

 private:
  void LayOut();
  Handle<engine::Hollow> Carve(const char* name, std::vector<Vec2> points, bool isCovered);

  Handle<SceneObject> from;
  /// In the world's x and z, like the bends.
  Vec2 plug{0, 0};
  std::vector<Vec2> bends;

  /// What is put in place: on the plug, before it, behind it, and above both plug and room.
  std::vector<Handle<SceneObject>> onPlug;
  Handle<SceneObject> digPoint;
  Handle<SceneObject> sign;
  Handle<SceneObject> camera;

  /// The hollows that show together with the room.
  std::vector<Handle<engine::Hollow>> hollows;
};

}  // namespace game
