#pragma once

#include <vector>

namespace engine {

/// The components of one kind that a system works on, in the order they joined: `Shared<Roster<Collider>>()`.
/// A component joins when it is switched on and leaves when it is switched off, so no entry dangles. A system
/// whose pass can switch components must walk a copy.
template <class T>
class Roster {
 public:
  void Join(T* member) { members.push_back(member); }
  void Leave(T* member) { std::erase(members, member); }
  const std::vector<T*>& Members() const { return members; }

 private:
  std::vector<T*> members;
};

}  // namespace engine
