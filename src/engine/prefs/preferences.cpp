/*
 * Serves reads from a map in memory and queues each changed entry once, until a commit writes the
 * queue in one transaction. Setters go through Set and Change; Commit decides whether to try,
 * Write does the file work, and only after it succeeds are the changed flags and the queue
 * cleared. A store without a folder takes the same path but skips Write.
 */
#include "engine/prefs/preferences.h"

#include <cmath>
#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/prefs/log_copier.h"
#include "engine/prefs/save_folder.h"

namespace engine {
namespace {

bool IsAbsent(const PrefValue& value) { return std::holds_alternative<std::monostate>(value); }

}  // namespace

Preferences::Preferences() = default;

Preferences::Preferences(const std::string& saveDir) : folder(std::make_unique<SaveFolder>(saveDir)) {
  // Fills the entries directly rather than through Set, so loaded values do not count as changes.
  for (PrefRow& row : folder->Load()) entries[std::move(row.key)].value = std::move(row.value);
  // The copier hooks into the folder's file, so the folder comes first. Members are destroyed in
  // reverse order, which ends the copier's thread before the folder goes.
  copier = std::make_unique<LogCopier>(folder->SavePath(), folder->File());
}

Preferences::~Preferences() {
  if (std::uncaught_exceptions() > 0) return;
  Save();
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
  const auto entry = entries.find(key);
  return entry == entries.end() ? nullptr : std::get_if<T>(&entry->second.value);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool Preferences::HasKey(std::string_view key) const {
  const auto entry = entries.find(key);
  return entry != entries.end() && !IsAbsent(entry->second.value);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) {
  // NaN and infinity are stored as absent, which deletes the key.
  Set(key, std::isfinite(value) ? PrefValue(value) : PrefValue());
}

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::DeleteKey(std::string_view key) {
  // The entry stays in the map as absent until a commit has deleted its row from the file.
  if (const auto entry = entries.find(key); entry != entries.end()) Change(entry, {});
}

std::vector<PrefRow> Preferences::Rows() const {
  std::vector<PrefRow> rows;
  for (const auto& [key, entry] : entries) {
    if (!IsAbsent(entry.value)) rows.push_back({key, entry.value});
  }
  return rows;
}

void Preferences::Set(std::string_view key, PrefValue value) {
  auto entry = entries.find(key);
  if (entry == entries.end()) {
    // Even an absent value for a new key goes on to Change, and the next commit drops the entry
    // again.
    entry = entries.emplace(key, Entry{}).first;
  } else if (entry->second.value == value) {
    return;
  }
  Change(entry, std::move(value));
}

void Preferences::Change(Entries::iterator entry, PrefValue value) {
  entry->second.value = std::move(value);
  // Map iterators stay valid while other entries come and go, so the queue can hold them. The flag
  // keeps an entry from being queued twice, and an entry must not be erased while it is queued.
  if (!std::exchange(entry->second.changed, true)) changes.push_back(entry);
}

bool Preferences::IsSaved(std::string_view key) const {
  if (!failing) return true;
  const auto entry = entries.find(key);
  return entry == entries.end() || !entry->second.changed;
}

bool Preferences::Commit() { return Commit(false); }

bool Preferences::Save() {
  // The wanted flush gets Commit past its early return when nothing has changed, and past the
  // countdown after a failure.
  Flush();
  return Commit(true);
}

bool Preferences::Commit(bool waits) {
  const bool flush = std::exchange(flushWanted, false);
  if (changes.empty() && !flush && !failing) return true;
  // A flush is tested first and skips the countdown without using it up. From 120, the next 120
  // calls return false and the one after tries again.
  if (failing && !flush && framesUntilRetry-- > 0) return false;
  // The failed commit may have been a flush, so a retry always is one.
  if (folder && !Write(flush || failing, waits)) {
    // When the copier was busy, the flush has to be asked for again. After a failure there is no
    // need, as each retry is durable anyway.
    flushWanted |= flush && !failing;
    return false;
  }

  for (const auto entry : changes) {
    entry->second.changed = false;
    // Erasing one entry leaves the other queued iterators valid; this one is not used again before
    // the queue is cleared.
    if (IsAbsent(entry->second.value)) entries.erase(entry);
  }
  changes.clear();
  return true;
}

bool Preferences::Write(bool durably, bool waits) {
  const std::unique_lock held = waits ? copier->Hold() : copier->HoldUnlessCopying();
  // The copier is waiting for the disk. This frame's changes join the next one's rather than wait with it.
  if (!held) return false;
  PrefsFile& file = folder->File();
  try {
    file.Transact([&] {
      for (const auto entry : changes) file.Put(entry->first, entry->second.value);
    });
    // A caller that waits copies the log back itself, under the hold; otherwise the copier's
    // thread is asked to. If the copy throws, the transaction is already made, but the changes
    // stay queued and are put again.
    if (durably && waits) {
      file.CopyBack();
    } else if (durably) {
      copier->Ask(held);
    }
  } catch (const PrefsFile::Failure& failure) {
    if (!std::exchange(failing, true)) {
      LogError("Progress cannot be saved in {}: {}. The earlier save is intact, and saving will be tried again.",
               folder->Name(), failure.what());
    }
    framesUntilRetry = kRetryFrames;
    return false;
  }
  if (std::exchange(failing, false)) LogInfo("Progress is being saved in {} again.", folder->Name());
  return true;
}

}  // namespace engine
