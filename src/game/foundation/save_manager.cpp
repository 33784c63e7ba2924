/*
 * Holds saved floats, ints and strings as observables in one table per type. A Get call returns
 * the table's entry, and on the first request for an id creates it from Prefs or the default, with
 * a callback that writes changes back to Prefs. Callers with the same id and type thus share one
 * value.
 */
#include "game/foundation/save_manager.h"

#include "engine/prefs/prefs.h"

namespace game {
namespace {

using engine::Observable;
using engine::Prefs;

template <class T>
std::string Lines(SaveTable<T>& table) {
  std::string lines;
  // Find needs no null check, as the ids are the table's own.
  for (const std::string& id : table.Keys()) lines += fmt::format("{}:\t{}\n", id, table.Find(id)->Value());
  return lines;
}

}  // namespace

Observable<float>& SaveManager::GetFloatProperty(const std::string& id, float defaultValue) {
  Observable<float>* entry = FloatsData().Find(id);
  return entry != nullptr ? *entry : CreateFloat(id, defaultValue);
}

Observable<int>& SaveManager::GetIntProperty(const std::string& id, int defaultValue) {
  Observable<int>* entry = IntsData().Find(id);
  // The default counts only when the entry is created; a later call with another default gets the
  // existing value.
  return entry != nullptr ? *entry : CreateInt(id, defaultValue);
}

Observable<std::string>& SaveManager::GetStringProperty(const std::string& id, const std::string& defaultValue) {
  Observable<std::string>* entry = StringsData().Find(id);
  return entry != nullptr ? *entry : CreateString(id, defaultValue);
}

void SaveManager::ClearIntProperty(const std::string& id, int defaultValue) {
  // Set before the key is deleted, since the change is written to Prefs and would bring the key
  // back.
  if (Observable<int>* entry = IntsData().Find(id)) entry->SetValue(defaultValue);
  Prefs().DeleteKey(id);
}

std::string SaveManager::GetLogString() { return Lines(FloatsData()) + Lines(IntsData()) + Lines(StringsData()); }

Observable<float>& SaveManager::CreateFloat(const std::string& id, float defaultValue) {
  return FloatsData().Add(id, Prefs().GetFloat(id, defaultValue), [id](float value) { Prefs().SetFloat(id, value); });
}

Observable<int>& SaveManager::CreateInt(const std::string& id, int defaultValue) {
  // The callback outlives this call, so it holds its own copy of the id.
  return IntsData().Add(id, Prefs().GetInt(id, defaultValue), [id](int value) { Prefs().SetInt(id, value); });
}

Observable<std::string>& SaveManager::CreateString(const std::string& id, const std::string& defaultValue) {
  return StringsData().Add(id, Prefs().GetString(id, defaultValue),
                           [id](const std::string& value) { Prefs().SetString(id, value); });
}

}  // namespace game
