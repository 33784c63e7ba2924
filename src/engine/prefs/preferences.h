#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/pref_value.h"

namespace engine {

class LogCopier;
class SaveFolder;

/// The save: integers, floats and texts by key.
///
/// Reads come from memory. Writes reach the file only in Commit(), which the run calls at the end of each frame, all
/// in one transaction: a kill loses a whole frame or none of it. A commit never waits for the disk: a thread of the
/// store's own (LogCopier) does. A value of another type than the one asked for reads as absent, and so does a stored
/// number that an int or a finite float cannot hold.
class Preferences {
 public:
  /// How many calls of Commit() leave the disk alone after one has failed.
  static constexpr int kRetryFrames = 120;

  /// A store that lives in memory only.
  Preferences();

  /// The store in `saveDir`, which is made if need be. Throws std::runtime_error, with one line for the player, when
  /// another process holds the folder or it cannot be written. See SaveFolder for what becomes of a damaged file.
  explicit Preferences(const std::string& saveDir);

  /// Saves, unless an exception has cut a frame short.
  ~Preferences();

  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);

  /// Every key that holds a value, in alphabetical order.
  std::vector<PrefRow> Rows() const;

  /// Asks that the next commit also survive a power cut, which it does soon after, with no frame waiting for it.
  /// Writes nothing itself, so it is safe in mid-frame.
  void Flush() { flushWanted = true; }

  /// Writes every change since the last commit, and tells whether all is saved. While the log is being copied back
  /// the changes wait for the next commit instead. A failure keeps the changes, is logged once, and is tried again
  /// after kRetryFrames calls or at the next flush.
  bool Commit();

  /// Commits and waits until all of it would survive a power cut. For going to the background and quitting: in a
  /// frame it would wait for the disk.
  bool Save();

  /// From a commit that failed to the next that succeeds. Meanwhile the changes live only in memory.
  bool IsFailing() const { return failing; }
  /// False while saving fails and `key` has a change that has not reached the disk.
  bool IsSaved(std::string_view key) const;

 private:
  struct Entry {
    PrefValue value;
    bool changed = false;
  };
  using Entries = std::map<std::string, Entry, std::less<>>;

  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, PrefValue value);
  void Change(Entries::iterator entry, PrefValue value);
  bool Commit(bool waits);
  bool Write(bool durably, bool waits);

  std::unique_ptr<SaveFolder> folder;
  std::unique_ptr<LogCopier> copier;
  Entries entries;
  std::vector<Entries::iterator> changes;
  bool flushWanted = false;
  bool failing = false;
  int framesUntilRetry = 0;
};

}  // namespace engine
