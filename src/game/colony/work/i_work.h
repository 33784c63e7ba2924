#pragma once

namespace game {

class Worker;

/// The job owner of a work zone. The zone times the job; the owner performs its effect.
class IWork {
 public:
  virtual ~IWork() = default;

  /// One job is done, by `beginWorker`.
  virtual void ICompleteAction(Worker& beginWorker) = 0;
};

}  // namespace game
