/*
 * Keeps reusable components in one pool per object name, each with a waiting queue, a list of
 * those handed out and a hidden container. Dequeue moves a component from the queue to the list,
 * and RePool brings it back through Enqueue. Check creates a pool on first use of its name, and
 * both lookups call it first, so a new name needs no setup.
 */
#include "game/foundation/pool_manager.h"

#include <algorithm>

namespace game {
namespace {

bool IsGone(const Handle<engine::Component>& pooled) { return !pooled || pooled->IsEnding(); }

}  // namespace

int PoolManager::PoolSet::ActiveCount() {
  std::erase_if(EnableObjects, IsGone);
  return static_cast<int>(EnableObjects.size());
}

engine::Component* PoolManager::PoolSet::Dequeue(const std::function<engine::Component&()>& makeNew) {
  std::erase_if(DisableQueue, IsGone);
  if (DisableQueue.empty() && !makeNew) return nullptr;
  if (DisableQueue.empty()) DisableQueue.emplace_back(&makeNew());

  engine::Component* taken = DisableQueue.front();
  DisableQueue.pop_front();
  taken->Object().SetParent(nullptr);
  EnableObjects.emplace_back(taken);
  PublishCounts();
  taken->Object().SetActive(false);
  return taken;
}

void PoolManager::PoolSet::Enqueue(engine::Component& returned) {
  // A second return is ignored; two entries would hand the same object to two takers.
  if (std::find(DisableQueue.begin(), DisableQueue.end(), &returned) != DisableQueue.end()) return;
  DisableQueue.emplace_back(&returned);
  std::erase(EnableObjects, &returned);
  PublishCounts();
}

void PoolManager::RePool(engine::Component& obj) {
  if (obj.IsEnding()) return;
  SceneObject& object = obj.Object();
  PoolSet& pool = GetPoolSet(object.Name());
  object.SetParent(&GetPoolView(object.Name()));
  object.SetActive(false);
  pool.Enqueue(obj);
  // Runs after the object is back in the queue, so an action can take it out again.
  pool.OnRePool();
}

void PoolManager::Check(const std::string& queueName) {
  PoolManager& pools = Shared<PoolManager>();
  // A known name keeps its pool and container.
  if (!pools.QueueModels.try_emplace(queueName, queueName).second) return;
  SceneObject& container = Scenes().Create(queueName);
  container.KeepAcrossLoads();
  container.SetActive(false);
  pools.QueueViews.emplace(queueName, &container);
}

SceneObject& PoolManager::GetPoolView(const std::string& queueName) {
  Check(queueName);
  return *Shared<PoolManager>().QueueViews.at(queueName);
}

PoolManager::PoolSet& PoolManager::GetPoolSet(const std::string& queueName) {
  Check(queueName);
  return Shared<PoolManager>().QueueModels.at(queueName);
}

}  // namespace game
