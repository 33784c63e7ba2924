/*
 * Callers queue lines in memory under a mutex, and one writer thread takes them in batches and
 * appends them to the file, which it first cuts to its newest half if the batch would not fit.
 */
#include "services/local/bounded_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

namespace services {

namespace fs = std::filesystem;

BoundedFile::BoundedFile(std::string path, std::size_t limit)
    : path(std::move(path)), limit(limit), writer([this] { WriteUntilClosed(); }) {}

BoundedFile::~BoundedFile() {
  {
    const std::lock_guard lock(mutex);
    isClosing = true;
  }
  changed.notify_one();
  writer.join();
}

void BoundedFile::Append(const std::string& line) {
  {
    const std::lock_guard lock(mutex);
    // No more may wait than fits beside the half that is kept.
    if (waiting.size() + line.size() >= limit / 2) return;
    waiting.append(line).push_back('\n');
  }
  changed.notify_one();
}

void BoundedFile::WriteUntilClosed() {
  while (true) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return isClosing || !waiting.empty(); });
    // Nothing waiting at this point means closing, so lines queued before the destructor ran are
    // still written first.
    if (waiting.empty()) return;
    const std::string lines = std::exchange(waiting, {});
    // Writing without the lock lets `Append` go on during slow disk work.
    lock.unlock();
    Write(lines);
  }
}

void BoundedFile::Write(const std::string& lines) const {
  std::error_code error;
  if (fs::exists(path, error)) {
    // Anything but a plain file has no size, and opening it might never return.
    const std::size_t size = fs::file_size(path, error);
    // With a limit of 1000, a file of 900 and a batch of 200 do not fit, so at most 500 old bytes
    // stay beside the 200.
    if (error || (size + lines.size() > limit && !KeepNewest(size))) return;
  }
  std::ofstream(path, std::ios::binary | std::ios::app) << lines;
}

bool BoundedFile::KeepNewest(std::size_t size) const {
  std::string newest(std::min(size, limit / 2), '\0');
  const auto length = static_cast<std::streamsize>(newest.size());
  if (!std::ifstream(path, std::ios::binary).seekg(-length, std::ios::end).read(newest.data(), length)) return false;
  // The tail may start inside a line, so all up to its first line break goes, or the whole tail if
  // it has none.
  const std::size_t cutLineEnd = newest.find('\n');
  newest.erase(0, cutLineEnd == std::string::npos ? cutLineEnd : cutLineEnd + 1);
  return (std::ofstream(path, std::ios::binary | std::ios::trunc) << newest).good();
}

}  // namespace services
