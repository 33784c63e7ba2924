#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

/// Everything of which a run has exactly one, by type: clocks, the scene, tables, pools, cached singletons.
/// The store made last is the current one, and what it made goes with it, newest first.
class SharedStore {
 public:
  SharedStore();
  SharedStore(const SharedStore&) = delete;
  SharedStore& operator=(const SharedStore&) = delete;
  ~SharedStore();

  template <class T>
  static T& Get() {
    if (void* found = Find(IndexOf<T>())) return *static_cast<T*>(found);
    if constexpr (std::is_default_constructible_v<T>) {
      const auto made = std::make_shared<T>();
      Keep(IndexOf<T>(), made.get(), made);
      return *made;
    } else {
      ThrowNotProvided();
    }
  }

  template <class T>
  static void Provide(T& value) {
    Keep(IndexOf<T>(), &value, nullptr);
  }

 private:
  template <class T>
  static std::size_t IndexOf() {
    static const std::size_t index = typeCount++;
    return index;
  }

  static void* Find(std::size_t index) {
    return current != nullptr && index < current->byType.size() ? current->byType[index] : nullptr;
  }
  static void Keep(std::size_t index, void* value, std::shared_ptr<void> ownership);
  [[noreturn]] static void ThrowNotProvided();

  static inline SharedStore* current = nullptr;
  static inline std::size_t typeCount = 0;

  SharedStore* previous;
  std::vector<void*> byType;
  std::vector<std::shared_ptr<void>> owned;
};

/// The run's one T, made on first use unless one was provided.
template <class T>
T& Shared() {
  return SharedStore::Get<T>();
}

/// Makes `value` the run's one T. The caller keeps it alive for as long as the run uses it.
template <class T>
void Provide(std::type_identity_t<T>& value) {
  SharedStore::Provide<T>(value);
}

}  // namespace engine
