#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/prefs_file.h"

namespace engine {

/// The folder of one save, held against other processes for as long as this object lives.
///
///   prefs.db             the save; without it a new game begins
///   prefs.backup.db      a copy made at the last good start
///   prefs.damaged-N.db   a save that could not be read, kept as it was found
class SaveFolder {
 public:
  /// Makes and locks the folder. Throws std::runtime_error when it is in use or cannot be written.
  explicit SaveFolder(const std::string& saveDir);

  /// Opens the save and gives its rows. A damaged save is set aside and the copy takes its place. Throws
  /// std::runtime_error, leaving the save as it is, when the fault lies with the disk.
  std::vector<PrefRow> Load();

  /// The open save; only after Load().
  PrefsFile& File() { return *file; }
  std::string Name() const { return folder.string(); }
  std::filesystem::path SavePath() const;

 private:
  /// The system drops the lock with the process, so a kill leaves none behind.
  struct Lock {
    Lock() = default;
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock();
    int descriptor = -1;
  };

  std::vector<PrefRow> Open();
  void Restore(const std::string& damage);
  std::filesystem::path SetAside() const;
  void KeepCopy(const std::vector<PrefRow>& rows) const;
  [[noreturn]] void Refuse(const std::string& reason) const;

  std::filesystem::path folder;
  Lock lock;
  std::optional<PrefsFile> file;
};

}  // namespace engine
