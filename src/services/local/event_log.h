#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace services {

class BoundedFile;

/// What the local services were sent. They leave keys, tokens and the device's identifier out of it.
class EventLog {
 public:
  using Details = std::vector<std::pair<std::string_view, std::string_view>>;

  static constexpr std::size_t kFileLimit = std::size_t{512} * 1024;
  static constexpr std::size_t kRecentLimit = 256;

  EventLog();
  ~EventLog();

  /// From now on each event is also appended to `events.jsonl` in `folder`, as one JSON object.
  void WriteTo(const std::string& folder);
  void Record(std::string_view service, std::string_view event, const Details& details = {});

  /// The latest events, oldest first, each like "analytics design name=Opened value=3".
  const std::deque<std::string>& Recent() const { return recent; }
  /// Those of them that hold `text`.
  std::vector<std::string> Recent(std::string_view text) const;

 private:
  std::deque<std::string> recent;
  std::unique_ptr<BoundedFile> file;
};

}  // namespace services
