#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/shared.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/schedule.h"

namespace engine {

/// Owns every object of the run: those of the loaded scene, and those kept from earlier ones.
class Scene {
 public:
  /// The name of the scene loaded last.
  const std::string& Name() const { return name; }
  /// Asks for a scene of `content/scenes/` to replace this one at the start of the next frame.
  void Load(std::string sceneName) { requested = std::move(sceneName); }

  /// A new, empty and active object.
  SceneObject& Create(std::string objectName, SceneObject* parent = nullptr);

  const std::vector<SceneObject*>& Roots() const { return roots; }
  /// The object at a path from the top, such as "Colony/Door", or none.
  SceneObject* Find(std::string_view path) const;

  /// Every T in scene order, inactive objects included. It walks the whole scene: keep what it finds.
  template <class T>
  std::vector<Handle<T>> FindAll() const {
    std::vector<Handle<T>> all;
    for (SceneObject* root : roots) {
      for (const Handle<T>& found : root->GetAllBelow<T>()) all.push_back(found);
    }
    return all;
  }

  template <class T>
  Handle<T> FindFirst() const {
    for (SceneObject* root : roots) {
      if (const auto found = root->GetAllBelow<T>(); !found.empty()) return found.front();
    }
    return nullptr;
  }

  /// Raised during each load, when the new scene is built and linked and nothing in it has woken.
  Event<> OnBuilt;
  /// Raised after each load, when the new scene's components have woken.
  Event<> OnLoaded;

  // For the frame and the loader.

  /// When a load was asked for: destroys all that is not kept, takes the new name and returns true.
  bool BeginRequestedLoad();
  /// Lets newly built objects wake, in priority order.
  static void Launch(const std::vector<SceneObject*>& builtRoots);
  void RemoveDestroyed();
  /// Destroys everything, kept objects too.
  void Clear();

 private:
  friend class SceneObject;

  void Remove(const std::vector<Handle<SceneObject>>& batch);

  std::string name;
  std::optional<std::string> requested;
  std::vector<std::unique_ptr<SceneObject>> objects;
  std::vector<SceneObject*> roots;
  std::vector<Handle<SceneObject>> doomed;
  std::uint64_t componentsMade = 0;
};

inline Scene& Scenes() { return Shared<Scene>(); }

/// Gives a component class its `Main()`: the scene's instance, found on first use and again after it was destroyed.
template <class T>
class SceneSingleton {
 public:
  static Handle<T> Main() {
    Handle<T>& main = Shared<Cache>()._main;
    if (!main) main = Scenes().FindFirst<T>();
    return main;
  }

  static void SetMain(T* instance) { Shared<Cache>()._main = instance; }

 private:
  struct Cache {
    Handle<T> _main;
  };
};

}  // namespace engine
