#pragma once

#include <sqlite3.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

namespace test {

/// While it lives, the databases in `folder` share `bytes` with every other file there, as on a small disk of their
/// own: a write that would grow a file past the room left fails as SQLite's writes to a full disk do. Other folders
/// are not touched. It counts the waits for the disk by thread. Make it before the store, and let the store end first.
class SmallDisk {
 public:
  SmallDisk(std::filesystem::path folder, std::uintmax_t bytes) : folder(std::move(folder)), room(bytes) {
    real = sqlite3_vfs_find(nullptr);
    vfs = *real;
    vfs.zName = "small-disk";
    vfs.pAppData = this;
    vfs.szOsFile = static_cast<int>(ExtraOffset(real) + sizeof(Extra));
    vfs.xOpen = &Open;
    if (sqlite3_vfs_register(&vfs, 1) != SQLITE_OK) throw std::runtime_error("no small disk");
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk() { sqlite3_vfs_unregister(&vfs); }

  void Resize(std::uintmax_t bytes) { room = bytes; }

  /// How often `thread`, or every other thread, has waited for a file of the folder to reach the disk.
  int SyncsOn(std::thread::id thread) const {
    const std::scoped_lock held(mutex);
    return syncs.contains(thread) ? syncs.at(thread) : 0;
  }
  int SyncsOff(std::thread::id thread) const {
    const std::scoped_lock held(mutex);
    int count = 0;
    for (const auto& [other, times] : syncs) count += other == thread ? 0 : times;
    return count;
  }

  /// What the files of the folder take now.
  std::uintmax_t Used() const {
    std::uintmax_t used = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
      if (entry.is_regular_file(error)) used += entry.file_size(error);
    }
    return used;
  }

 private:
  // The real file keeps its own layout at the front, so its own methods work on it unchanged. After it comes this.
  struct Extra {
    const sqlite3_io_methods* realMethods;
    sqlite3_io_methods methods;
    SmallDisk* disk;
  };

  static std::size_t ExtraOffset(const sqlite3_vfs* vfs) {
    const std::size_t align = alignof(Extra);
    return (static_cast<std::size_t>(vfs->szOsFile) + align - 1) / align * align;
  }
  static Extra& ExtraOf(sqlite3_file* file) {
    auto* disk = static_cast<SmallDisk*>(sqlite3_vfs_find("small-disk")->pAppData);
    return *std::launder(reinterpret_cast<Extra*>(reinterpret_cast<char*>(file) + ExtraOffset(disk->real)));
  }

  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* disk = static_cast<SmallDisk*>(vfs->pAppData);
    const int result = disk->real->xOpen(disk->real, name, file, flags, outFlags);
    const bool isWatched = name != nullptr && std::filesystem::path(name).parent_path() == disk->folder;
    if (result != SQLITE_OK || file->pMethods == nullptr || !isWatched) return result;
    Extra& extra = *new (reinterpret_cast<char*>(file) + ExtraOffset(disk->real)) Extra{file->pMethods, {}, disk};
    extra.methods = *file->pMethods;
    extra.methods.xWrite = &Write;
    extra.methods.xSync = &Sync;
    file->pMethods = &extra.methods;
    return result;
  }

  static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    Extra& extra = ExtraOf(file);
    sqlite3_int64 size = 0;
    extra.realMethods->xFileSize(file, &size);
    const sqlite3_int64 growth = offset + amount - size;
    if (growth > 0 && extra.disk->Used() + static_cast<std::uintmax_t>(growth) > extra.disk->room) return SQLITE_FULL;
    return extra.realMethods->xWrite(file, data, amount, offset);
  }

  static int Sync(sqlite3_file* file, int flags) {
    Extra& extra = ExtraOf(file);
    {
      const std::scoped_lock held(extra.disk->mutex);
      ++extra.disk->syncs[std::this_thread::get_id()];
    }
    return extra.realMethods->xSync(file, flags);
  }

  std::filesystem::path folder;
  std::atomic<std::uintmax_t> room;
  mutable std::mutex mutex;
  std::map<std::thread::id, int> syncs;
  sqlite3_vfs* real = nullptr;
  sqlite3_vfs vfs{};
};

}  // namespace test
