#include "engine/prefs/log_copier.h"

#include <cassert>

namespace engine {

LogCopier::LogCopier(const std::filesystem::path& path, PrefsFile& writer) : file(PrefsFile::Companion(path)) {
  // The writer commits only while it holds `mutex`, so its hook may touch what the thread reads.
  writer.WatchLog([this](int pages) {
    logPages = pages;
    WakeIfDue();
  });
  // The first commit into a new log waits for the disk, so this one is made while the game is still loading.
  try {
    logPages = pagesAfterCopy = file.CopyBack();
  } catch (const PrefsFile::Failure&) {
    // Then the writer's first commit starts the log.
  }
}

LogCopier::~LogCopier() {
  {
    const std::scoped_lock held(mutex);
    if (!thread.joinable()) return;
    isStopping = true;
    WakeIfDue();
  }
  thread.join();
}

void LogCopier::Ask([[maybe_unused]] const std::unique_lock<std::mutex>& held) {
  assert(held.mutex() == &mutex && held.owns_lock());
  isAsked = true;
  WakeIfDue();
}

void LogCopier::WakeIfDue() {
  isDue = IsDue();
  if (!isDue) return;
  // The thread begins with the first copy that is due, once play has begun. One begun with the store, before the
  // window's libraries are loaded, made the leak check of the sanitized build fail at exit.
  if (!thread.joinable()) thread = std::thread([this] { CopyUntilStopped(); });
  wake.notify_one();
}

void LogCopier::CopyUntilStopped() {
  std::unique_lock held(mutex);
  for (bool isLast = false; !isLast;) {
    // The writer may have copied back all itself meanwhile.
    wake.wait(held, [this] { return isDue = IsDue(); });
    isLast = isStopping;
    // Mostly the store has just saved all itself.
    if (isLast && !isAsked && logPages <= pagesAfterCopy) break;
    isAsked = false;
    try {
      logPages = file.CopyBack();
    } catch (const PrefsFile::Failure&) {
      // The log keeps what could not be copied; the writer's commits fail once it cannot grow, and say so.
    }
    pagesAfterCopy = logPages;
  }
}

}  // namespace engine
