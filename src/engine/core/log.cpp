/*
 * Sends a line to the listener if one is set, otherwise to a standard error logger built on first
 * use.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine {
namespace {

std::function<void(LogLevel, std::string_view)> logListener;

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
  if (level == LogLevel::Info) return spdlog::level::info;
  return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

spdlog::logger& Console() {
  static spdlog::logger console = [] {
    // This sink takes no lock, so threads must not log at the same time.
    spdlog::logger logger("console", std::make_shared<spdlog::sinks::stderr_sink_st>());
    logger.set_pattern("%l: %v");
    return logger;
  }();
  return console;
}

}  // namespace

void Log(LogLevel level, std::string_view line) {
  if (logListener) {
    logListener(level, line);
  } else {
    // Passed as a plain message, not a format string, so braces in the line print as they are.
    Console().log(ConsoleLevel(level), spdlog::string_view_t(line.data(), line.size()));
  }
}

void SetLogListener(std::function<void(LogLevel, std::string_view)> listener) { logListener = std::move(listener); }

}  // namespace engine
