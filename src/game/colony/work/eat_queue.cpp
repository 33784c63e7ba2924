/*
 * Keeps the waiting workers in order and reports each one that joins or leaves to the ants
 * manager.
 */
#include "game/colony/work/eat_queue.h"

#include <algorithm>

#include "game/colony/ants/ants_manager.h"
#include "game/colony/ants/worker.h"

namespace game {

void EatQueue::Add(Worker& addWorker) {
  if (std::find(hungriness.begin(), hungriness.end(), &addWorker) != hungriness.end()) return;
  hungriness.emplace_back(&addWorker);
  // `Remove` leaves `watched` alone, so a worker that comes back gets no second handler.
  if (std::find(watched.begin(), watched.end(), &addWorker) == watched.end()) {
    watched.emplace_back(&addWorker);
    addWorker.OnMaxFood.Add(this, [this, &addWorker] { Remove(addWorker); });
  }
  AntsManager::Main()->AddHungry(addWorker);
}

void EatQueue::Remove(Worker& removeWorker) {
  if (std::erase(hungriness, &removeWorker) > 0) AntsManager::Main()->RemoveHungryAnt(removeWorker);
}

}  // namespace game
