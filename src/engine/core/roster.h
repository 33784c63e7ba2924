#pragma once

#include <vector>

#include "engine/core/shared.h"

namespace engine {

/// The run's components of one kind that a system works on, in the order they joined: `Roster<Collider>::Members()`.
/// A component joins when it is switched on and leaves when it is switched off, so no entry dangles. A system
/// whose pass can switch components must walk a copy.
template <class T>
class Roster {
 public:
  static void Join(T* member) { Shared<Roster>().members.push_back(member); }
  static void Leave(T* member) { std::erase(Shared<Roster>().members, member); }

  static const std::vector<T*>& Members() { return Shared<Roster>().members; }
  /// The member that joined last, or none.
  static T* Latest() { return Members().empty() ? nullptr : Members().back(); }

 private:
  std::vector<T*> members;
};

}  // namespace engine
