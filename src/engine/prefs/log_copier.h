#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/prefs/prefs_file.h"

namespace engine {

/// Keeps the log of an open save short on a thread of its own, with a connection of its own, so that no commit waits
/// for the disk.
///
/// Left to itself the log grows to 4 MB before it is copied back. On a small disk it would take all the room first,
/// and then the copy, which needs the file to grow, could never be made: nothing more would be saved. A short log lets
/// the file grow to the save's size while there is room.
///
/// Once the log has grown by PrefsFile::kLogPages, or when asked, the thread copies it back into the file, and
/// meanwhile holds the save: the writer may then not commit, and keeps its changes for a later frame instead of
/// waiting. The thread writes no value and decides nothing that play sees; it logs nothing either, as a failed copy
/// shows in the writer's next commits.
class LogCopier {
 public:
  /// Watches the log of the save at `path`, which `writer` fills. The thread starts with the first copy that is due.
  LogCopier(const std::filesystem::path& path, PrefsFile& writer);

  /// Copies back what is left, and stops the thread.
  ~LogCopier();

  LogCopier(const LogCopier&) = delete;
  LogCopier& operator=(const LogCopier&) = delete;

  /// The right to commit to the save, or none while a copy is due or being made. Otherwise the thread holds the save
  /// only for as long as it takes to see that nothing is due.
  std::unique_lock<std::mutex> HoldUnlessCopying() {
    // Only the writer makes a copy due, so one that is not due now cannot become due before the writer holds the save.
    if (isDue.load()) return {};
    return std::unique_lock(mutex);
  }
  /// The same, waiting for it.
  std::unique_lock<std::mutex> Hold() { return std::unique_lock(mutex); }

  /// Asks for a copy soon, which makes every commit so far durable. `held` is the writer's hold.
  void Ask(const std::unique_lock<std::mutex>& held);

 private:
  void CopyUntilStopped();
  bool IsDue() const { return isAsked || isStopping || logPages >= pagesAfterCopy + PrefsFile::kLogPages; }
  void WakeIfDue();

  PrefsFile file;
  std::mutex mutex;
  std::condition_variable wake;
  // These are the writer's and the thread's alike, under `mutex`.
  int logPages = 0;
  int pagesAfterCopy = 0;
  bool isAsked = false;
  bool isStopping = false;
  /// IsDue() as the writer may read it without holding `mutex`.
  std::atomic<bool> isDue = false;
  std::thread thread;
};

}  // namespace engine
