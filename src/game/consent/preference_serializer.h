#pragma once

#include <atomic>
#include <exception>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/core/shared.h"
#include "engine/prefs/prefs.h"

namespace game::PombrelKit::Common {

/// Keeps records in the save as JSON texts. It brings the JSON library with it: include it from source files only.
class PreferenceSerializer {
 public:
  /// None when the text is absent, empty or not a T.
  template <class T>
  static std::optional<T> FindData(std::string_view key) {
    try {
      return nlohmann::json::parse(engine::Prefs().GetString(key)).get<T>();
    } catch (const nlohmann::json::exception&) {
      return std::nullopt;
    }
  }

  template <class T>
  static T GetData(std::string_view key, const T& defaultValue) {
    return FindData<T>(key).value_or(defaultValue);
  }

  /// Tells whether the record was stored. It never flushes.
  template <class T>
  static bool SetData(std::string_view key, const T& data) {
    engine::Shared<State>()._hasChange = true;
    try {
      engine::Prefs().SetString(key, nlohmann::json(data).dump());
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }

  /// Flushes the save when a record was set since the last call.
  static void Save() {
    State& state = engine::Shared<State>();
    const std::scoped_lock lock(state.LockObject);
    if (!state._hasChange) return;
    engine::Prefs().Flush();
    state._hasChange = false;
  }

 private:
  struct State {
    std::atomic<bool> _hasChange = false;
    std::mutex LockObject;
  };
};

}  // namespace game::PombrelKit::Common
