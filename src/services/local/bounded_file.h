#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

namespace services {

/// A file of lines that never outgrows `limit` bytes: when it would, its older half goes.
///
/// A thread of its own does the writing, so a slow disk holds up nobody. Lines that cannot be written are dropped.
class BoundedFile {
 public:
  BoundedFile(std::string path, std::size_t limit);
  /// Writes what is still waiting.
  ~BoundedFile();

  BoundedFile(const BoundedFile&) = delete;
  BoundedFile& operator=(const BoundedFile&) = delete;

  void Append(const std::string& line);

 private:
  void WriteUntilClosed();
  void Write(const std::string& lines) const;
  bool KeepNewest(std::size_t size) const;

  const std::string path;
  const std::size_t limit;

  std::mutex mutex;
  std::condition_variable changed;
  std::string waiting;
  bool isClosing = false;
  std::thread writer;
};

}  // namespace services
