#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/prefab.h"
#include "engine/core/observable.h"
#include "game/foundation/prelude.h"

namespace game {

/// The run's reusable objects, pooled by the name of their template. A copy carries that name, so it must keep it
/// until it is returned. Waiting objects survive scene loads; handed-out ones belong to whoever took them.
class PoolManager {
 public:
  /// How many objects are handed out, and how many wait.
  using Counts = std::pair<int, int>;

  class PoolSet {
   public:
    explicit PoolSet(std::string name) : _myName(std::move(name)) {}

    const std::string& Name() const { return _myName; }
    int Count() const { return static_cast<int>(DisableQueue.size()); }
    /// An object that was destroyed while it was handed out does not count.
    int ActiveCount();

    /// Hands out the object that has waited longest, or else one from `makeNew` when that is given.
    engine::Component* Dequeue(const std::function<engine::Component&()>& makeNew);
    void Enqueue(engine::Component& returned);

    Event<> OnRePool;

   private:
    friend class PoolManager;
    void PublishCounts() { _queueReactive.SetValue({ActiveCount(), Count()}); }

    std::string _myName;
    std::deque<Handle<engine::Component>> DisableQueue;
    std::vector<Handle<engine::Component>> EnableObjects;
    engine::Observable<Counts> _queueReactive;
  };

  /// The object comes switched off and without a parent. An empty pool gives none unless `isAutoNew` is set.
  template <class T>
  static Handle<T> InstantiateObject(const engine::Prefab<T>& prefab, bool isAutoNew) {
    std::function<engine::Component&()> makeNew;
    if (isAutoNew) makeNew = [&]() -> engine::Component& { return NewObject(prefab.Name(), prefab); };
    const engine::Component* taken = GetPoolSet(prefab.Name()).Dequeue(makeNew);
    return taken != nullptr ? taken->Object().Get<T>() : nullptr;
  }

  /// Takes `obj` back into the pool of its object's name, and then runs that pool's return actions.
  static void RePool(engine::Component& obj);

  template <class T>
  static int GetActiveObjectCount(const engine::Prefab<T>& prefab) {
    return GetPoolSet(prefab.Name()).ActiveCount();
  }

  /// Runs `action` after every return to the pool, until `owner` is destroyed.
  template <class T>
  static void OnRePool(const engine::Prefab<T>& prefab, Action action, engine::Owner owner) {
    GetPoolSet(prefab.Name()).OnRePool.Add(owner, std::move(action));
  }

  /// Tells `action` the pool's counts now and at every change, until `linkObject` is destroyed.
  template <class T>
  static void AddOnChangePool(const engine::Prefab<T>& prefab, const std::function<void(const Counts&)>& action,
                              engine::Owner linkObject) {
    GetPoolSet(prefab.Name())._queueReactive.Subscribe(linkObject, action);
  }

  /// Creates the pool and its hidden container when the name is new.
  static void Check(const std::string& queueName);
  static SceneObject& GetPoolView(const std::string& queueName);
  static PoolSet& GetPoolSet(const std::string& queueName);

  template <class T>
  static T& NewObject(const std::string& queueName, const engine::Prefab<T>& prefab) {
    T& copy = prefab.Instantiate();
    copy.Object().SetPosition(kOutOfSight);
    copy.Object().SetName(queueName);
    copy.Object().SetParent(&GetPoolView(queueName));
    return copy;
  }

 private:
  static inline const Vec3 kOutOfSight{100, -100, -100};

  std::map<std::string, Handle<SceneObject>> QueueViews;
  std::map<std::string, PoolSet> QueueModels;
};

}  // namespace game
