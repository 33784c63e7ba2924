#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/observable.h"
#include "game/foundation/prelude.h"

namespace game {

/// Observable values by key. An entry stays, at the same address, for as long as the table does.
template <class T>
class SaveTable {
 public:
  engine::Observable<T>* Find(const std::string& id) {
    const auto found = entries.find(id);
    return found != entries.end() ? &found->second : nullptr;
  }

  /// Makes the entry of `id` with the value that was loaded, and has `store` write it now and at every change.
  engine::Observable<T>& Add(const std::string& id, const T& loaded, const std::function<void(const T&)>& store) {
    const auto [entry, isNew] = entries.try_emplace(id, loaded);
    if (isNew) {
      keys.push_back(id);
      entry->second.Subscribe(engine::Owner::Nobody(), store);
    }
    return entry->second;
  }

  /// In the order they were created.
  const std::vector<std::string>& Keys() const { return keys; }

 private:
  std::map<std::string, engine::Observable<T>> entries;
  std::vector<std::string> keys;
};

/// The run's saved values. There is no save or load step: a value is loaded the first time its key is asked for,
/// and written to the preferences the moment it changes.
class SaveManager : public engine::Component {
 public:
  static SaveTable<float>& FloatsData() { return Shared<SaveTable<float>>(); }
  static SaveTable<int>& IntsData() { return Shared<SaveTable<int>>(); }
  static SaveTable<std::string>& StringsData() { return Shared<SaveTable<std::string>>(); }

  static engine::Observable<float>& GetFloatProperty(const std::string& id, float defaultValue);
  static engine::Observable<int>& GetIntProperty(const std::string& id, int defaultValue);
  static engine::Observable<std::string>& GetStringProperty(const std::string& id, const std::string& defaultValue);

  /// Puts the value back to `defaultValue` and deletes its key, until the next change writes it again.
  static void ClearIntProperty(const std::string& id, int defaultValue);

  /// One line for each entry: the key, a colon, a tab and the value.
  static std::string GetLogString();

  // The same for any record that converts to JSON, in a table of the caller's. See save_manager_records.h.

  template <class T>
  static engine::Observable<T>& GetAnyProperty(SaveTable<T>& table, const std::string& id, const T& defaultValue);
  template <class T>
  static engine::Observable<T>& CreateAny(SaveTable<T>& table, const std::string& id, const T& defaultValue);
  template <class T>
  static T LoadAny(const std::string& id, const T& defaultValue);
  template <class T>
  static void SaveAny(const std::string& id, const T& value);

 private:
  static engine::Observable<float>& CreateFloat(const std::string& id, float defaultValue);
  static engine::Observable<int>& CreateInt(const std::string& id, int defaultValue);
  static engine::Observable<std::string>& CreateString(const std::string& id, const std::string& defaultValue);
};

}  // namespace game
