#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace test {

/// Keeps the log to itself. An error that the test does not take fails the test.
class LogCapture {
 public:
  LogCapture() {
    engine::SetLogListener([this](engine::LogLevel level, std::string_view line) {
      lines.emplace_back(line);
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() {
    engine::SetLogListener(nullptr);
    if (!errors.empty()) ADD_FAILURE() << errors.size() << " errors were logged, the first: " << errors.front();
  }

  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

  /// How many lines of any level hold `text`.
  int Count(std::string_view text) const {
    int count = 0;
    for (const std::string& line : lines) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
  }

 private:
  std::vector<std::string> lines;
  std::vector<std::string> errors;
};

}  // namespace test
