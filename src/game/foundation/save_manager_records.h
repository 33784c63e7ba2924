/*
 * Keeps a JSON record under one preferences key. A lookup that misses the caller's table parses
 * the stored text into a new observable, whose changes serialise the whole record back.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/prefs/prefs.h"
#include "game/foundation/save_manager.h"

// SaveManager's operations on records, kept apart so that only their users compile the JSON library.
namespace game {

template <class T>
engine::Observable<T>& SaveManager::GetAnyProperty(SaveTable<T>& table, const std::string& id, const T& defaultValue) {
  engine::Observable<T>* entry = table.Find(id);
  return entry != nullptr ? *entry : CreateAny(table, id, defaultValue);
}

template <class T>
engine::Observable<T>& SaveManager::CreateAny(SaveTable<T>& table, const std::string& id, const T& defaultValue) {
  // The callback outlives this call inside the table, so it holds its own copy of the key.
  return table.Add(id, LoadAny(id, defaultValue), [id](const T& value) { SaveAny(id, value); });
}

template <class T>
T SaveManager::LoadAny(const std::string& id, const T& defaultValue) {
  // Malformed text makes parse throw and JSON of the wrong shape makes get throw. Both errors
  // derive from the caught type, so either yields the default.
  try {
    return nlohmann::json::parse(engine::Prefs().GetString(id)).get<T>();
  } catch (const nlohmann::json::exception&) {
    return defaultValue;
  }
}

template <class T>
void SaveManager::SaveAny(const std::string& id, const T& value) {
  engine::Prefs().SetString(id, nlohmann::json(value).dump());
  engine::Prefs().Flush();
}

}  // namespace game
