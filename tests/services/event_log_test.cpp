/*
 * Runs the event log against a real folder and reads back the file it leaves. Each call of Send is
 * a run with a log of its own, gone when the call returns, so a later call meets the file as the
 * earlier one left it. Lines parses that file, and a broken line throws, which fails the test.
 */
#include "services/local/event_log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/shared.h"
#include "support/temp_folder.h"

namespace services {
namespace {

namespace fs = std::filesystem;

class EventFile : public testing::Test {
 protected:
  /// One run that sends the numbers from `first` on.
  void Send(int first, int count, const std::string& text = "") {
    EventLog log;
    log.WriteTo(folder.Path());
    for (int i = first; i < first + count; ++i) log.Record("test", "n", {{"n", std::to_string(i)}, {"text", text}});
    // This must hold even when a pipe or a folder stands where the file should be.
    EXPECT_EQ(log.Recent().size(), std::min<std::size_t>(count, EventLog::kRecentLimit));
  }

  std::vector<nlohmann::json> Lines() const {
    std::vector<nlohmann::json> lines;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }

  engine::SharedStore store;
  test::TempFolder folder;
  std::string file = folder.Path() + "/events.jsonl";
};

TEST_F(EventFile, AnyTextStaysOneLineOfJsonAndLaterRunsAppend) {
  Send(0, 1, "a \"line\"\nbreak \xFF");
  Send(1, 1);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0]["text"], "a \"line\"\nbreak \uFFFD");
  EXPECT_EQ(lines[1]["n"], "1");
}

TEST_F(EventFile, ItKeepsToItsLimitWithTheNewestWholeLines) {
  for (int run = 0; run < 12; ++run) {
    Send(run * 300, 300, std::string(400, 'x'));
    ASSERT_LE(fs::file_size(file), EventLog::kFileLimit);
  }
  const auto lines = Lines();
  ASSERT_GT(lines.size(), 300U);
  // Twelve runs of 300 number the records 0 to 3599. If 500 lines are left, they must run from
  // 3100 to 3599 without a gap.
  for (std::size_t i = 0; i < lines.size(); ++i) ASSERT_EQ(lines[i]["n"], std::to_string(3600 - lines.size() + i));
}

TEST_F(EventFile, WhateverStandsInItsPlaceNeitherStallsNorFailsTheGame) {
  // A plain open of a pipe for writing blocks until something reads it, and nothing does here.
  ASSERT_EQ(mkfifo(file.c_str(), S_IRWXU), 0);
  Send(0, 3);
  fs::remove(file);
  fs::create_directory(file);
  Send(0, 3);
  fs::remove(file);

  std::ofstream(file) << std::string(3 * EventLog::kFileLimit, 'x');
  Send(0, 3);
  EXPECT_EQ(Lines().size(), 3U);
}

}  // namespace
}  // namespace services
