/*
 * Keeps each event as a short text in a bounded list in memory and, once `WriteTo` has been
 * called, also appends it to a file as a line of JSON through `BoundedFile`.
 */
#include "services/local/event_log.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/clocks.h"
#include "services/local/bounded_file.h"

namespace services {
namespace {

std::string JsonLine(std::string_view service, std::string_view event, const EventLog::Details& details) {
  constexpr double kMilliseconds = 1000;
  // Rounds to whole milliseconds: 1.23456 becomes 1235 / 1000, which is 1.235.
  const double seconds = std::round(engine::Time().Now(engine::Clock::Real) * kMilliseconds) / kMilliseconds;
  nlohmann::ordered_json line{{"seconds", seconds}, {"service", service}, {"event", event}};
  for (const auto& [key, value] : details) line[std::string(key)] = value;
  // An indent of -1 keeps the object on one line, and invalid UTF-8 is replaced where the default
  // handler would throw.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

EventLog::EventLog() = default;
EventLog::~EventLog() = default;

void EventLog::WriteTo(const std::string& folder) {
  file = std::make_unique<BoundedFile>(folder + "/events.jsonl", kFileLimit);
}

void EventLog::Record(std::string_view service, std::string_view event, const Details& details) {
  // The oldest summary makes room before the new one is added, so the list stays within
  // `kRecentLimit`.
  if (recent.size() == kRecentLimit) recent.pop_front();
  std::string& summary = recent.emplace_back(fmt::format("{} {}", service, event));
  for (const auto& [key, value] : details) summary += fmt::format(" {}={}", key, value);
  if (file) file->Append(JsonLine(service, event, details));
}

std::vector<std::string> EventLog::Recent(std::string_view text) const {
  std::vector<std::string> found;
  for (const std::string& summary : recent) {
    // An empty `text` matches every summary, and matches come out oldest first.
    if (summary.find(text) != std::string::npos) found.push_back(summary);
  }
  return found;
}

}  // namespace services
