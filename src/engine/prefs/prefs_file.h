#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/prefs/pref_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// One SQLite file with the table `prefs(key TEXT PRIMARY KEY, value)`. Keys and values reach SQL only as bound
/// parameters. Every operation throws Failure when it cannot be done.
class PrefsFile {
 public:
  class Failure : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  /// The fault lies in the file's contents, not in the disk or the folder.
  class Damaged : public Failure {
   public:
    using Failure::Failure;
  };

  /// The log's length at which it is to be copied into the file. A game commits a page or two every few seconds.
  static constexpr int kLogPages = 16;

  /// Makes `path` a file of `rows`. Whatever happens, `path` is either as it was or complete.
  static void Create(const std::filesystem::path& path, const std::vector<PrefRow>& rows);

  /// Opens an existing file and checks all of it, without changing it.
  explicit PrefsFile(const std::filesystem::path& path);

  /// One more connection to a file that another one has opened and checked, for a thread of its own. It only copies
  /// the log back, and leaves the copy at closing to the first.
  static PrefsFile Companion(const std::filesystem::path& path);

  /// Every row. A value that the store has no type for is given as absent.
  std::vector<PrefRow> Read();

  /// Turns to the write-ahead log, in which a commit survives a kill without waiting for the disk. The log is copied
  /// back into the file only by Sync() and CopyBack(), never in a commit.
  void BeginWriting();

  /// Calls `grown` with the log's length in pages after each commit of this connection.
  void WatchLog(std::function<void(int pages)> grown);

  /// Runs `puts` so that all of its calls of Put() are written, or none.
  void Transact(const std::function<void()>& puts);
  void Put(std::string_view key, const PrefValue& value);

  /// Waits until every commit so far is on the disk.
  void Sync();

  /// Sync(), and then, if all of the log is in the file, one write that starts the log again from its beginning. That
  /// write waits for the disk too, so that the next commit on another connection need not. Gives the log's length in
  /// pages after.
  int CopyBack();

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  PrefsFile() = default;
  void Connect(const std::filesystem::path& path, int flags);
  void PrepareWrites();
  void TransactOnce(const std::function<void()>& puts);
  void Verify(const std::filesystem::path& path);
  Statement Prepare(const char* sql);
  bool Step(const Statement& statement);
  void Run(const Statement& statement);
  void Require(int result);

  void Configure();

  std::unique_ptr<std::function<void(int)>> logGrown;
  std::unique_ptr<sqlite3, Closer> connection;
  Statement begin;
  Statement commit;
  Statement upsert;
  Statement erase;
};

}  // namespace engine
