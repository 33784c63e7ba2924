/*
 * Holds one save's folder and sees that play starts from a readable save. The constructor makes
 * and locks the folder, and Load then opens the save, replacing it once if its contents are
 * damaged. A replacement is finished under its own name before the old files move, so Open can
 * complete an exchange that a kill cut short.
 */
#include "engine/prefs/save_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSave = "prefs.db";
constexpr const char* kCopy = "prefs.backup.db";
/// The next save, complete before the old one is moved: a kill between the two steps loses nothing.
constexpr const char* kSuccessor = "prefs.next.db";
/// A database is these files together. A log left beside another file would be played into it.
constexpr std::array kSuffixes{"", "-wal", "-shm", "-journal"};

bool AnyPartExists(const fs::path& database) {
  for (const char* suffix : kSuffixes) {
    if (fs::exists(database.string() + suffix)) return true;
  }
  return false;
}

}  // namespace

SaveFolder::Lock::~Lock() {
  // Closing gives up the lock; -1 means that the folder was never opened.
  if (descriptor >= 0) close(descriptor);
}

SaveFolder::SaveFolder(const std::string& saveDir) : folder(saveDir) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) Refuse(error.message());
  // The lock belongs to this open folder, so O_CLOEXEC keeps a program started from here from
  // holding it on.
  lock.descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock.descriptor < 0 || access(folder.c_str(), W_OK) != 0) Refuse(std::generic_category().message(errno));
  if (flock(lock.descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error(fmt::format("The save in {} is in use: the game is already running.", Name()));
  }
}

std::vector<PrefRow> SaveFolder::Load() {
  try {
    // Only the first Open is inside this inner try: damage found by the second goes to Refuse, not
    // to another Restore.
    try {
      return Open();
    } catch (const PrefsFile::Damaged& damage) {
      Restore(damage.what());
      return Open();
    }
  } catch (const std::runtime_error& failure) {
    Refuse(failure.what());
  }
}

std::vector<PrefRow> SaveFolder::Open() {
  if (!fs::exists(folder / kSave)) {
    // A successor already here is complete and may hold restored rows, so it is used rather than
    // overwritten with an empty save.
    if (!fs::exists(folder / kSuccessor)) PrefsFile::Create(folder / kSuccessor, {});
    SetAside();
    fs::rename(folder / kSuccessor, folder / kSave);
  }
  file.emplace(folder / kSave);
  std::vector<PrefRow> rows = file->Read();
  file->BeginWriting();
  KeepCopy(rows);
  // Syncing the folder puts the renames made above on the disk.
  fsync(lock.descriptor);
  return rows;
}

fs::path SaveFolder::SavePath() const { return folder / kSave; }

void SaveFolder::Restore(const std::string& damage) {
  file.reset();
  std::vector<PrefRow> rows;
  const char* outcome = "Play goes on from the copy made at the last good start.";
  try {
    // A missing copy has size 0 and so counts as damaged too. A disk failure passes through
    // instead, before anything has been moved.
    rows = PrefsFile(folder / kCopy).Read();
  } catch (const PrefsFile::Damaged&) {
    outcome = "There is no sound copy, so a new game begins.";
  }
  PrefsFile::Create(folder / kSuccessor, rows);
  const fs::path aside = SetAside();
  LogWarning("The save could not be read ({}) and was set aside as {}. {}", damage, aside.string(), outcome);
}

/// Moves whatever there is of the save to a name that nothing has yet.
fs::path SaveFolder::SetAside() const {
  fs::path aside;
  // A number is free only if all four names are: a lone prefs.damaged-1.db-wal makes this choose
  // 2.
  for (int number = 1; aside.empty() || AnyPartExists(aside); ++number) {
    aside = folder / fmt::format("prefs.damaged-{}.db", number);
  }
  for (const char* suffix : kSuffixes) {
    const fs::path part = (folder / kSave).string() + suffix;
    if (fs::exists(part)) fs::rename(part, aside.string() + suffix);
  }
  return aside;
}

void SaveFolder::KeepCopy(const std::vector<PrefRow>& rows) const {
  try {
    // Create replaces the former copy only by a finished one, so a failure here costs no more than
    // freshness.
    PrefsFile::Create(folder / kCopy, rows);
  } catch (const PrefsFile::Failure& failure) {
    LogWarning("No fresh copy of the save could be made in {}: {}.", Name(), failure.what());
  }
}

void SaveFolder::Refuse(const std::string& reason) const {
  throw std::runtime_error(
      fmt::format("The save folder {} is full or cannot be written: {}. Any save in it is intact.", Name(), reason));
}

}  // namespace engine
