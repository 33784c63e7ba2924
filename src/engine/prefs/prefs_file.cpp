#include "engine/prefs/prefs_file.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <string>
#include <system_error>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// SQLite's page, and a frame's header in the log.
constexpr int kLogPageBytes = 4096 + 24;

std::string Text(sqlite3_stmt* row, int column) {
  const unsigned char* text = sqlite3_column_text(row, column);
  return {text, text + sqlite3_column_bytes(row, column)};
}

PrefValue Value(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 number = sqlite3_column_int64(row, column);
      return std::in_range<int>(number) ? PrefValue(static_cast<int>(number)) : PrefValue();
    }
    case SQLITE_FLOAT: {
      const double number = sqlite3_column_double(row, column);
      const bool fits = std::abs(number) <= std::numeric_limits<float>::max();
      return fits ? PrefValue(static_cast<float>(number)) : PrefValue();
    }
    case SQLITE_TEXT:
      return Text(row, column);
    default:
      return {};
  }
}

int BindText(sqlite3_stmt* statement, int parameter, std::string_view text) {
  return sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// 0 for anything but a plain file.
std::uintmax_t SizeOf(const fs::path& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  return error ? 0 : size;
}

}  // namespace

void PrefsFile::Closer::operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
void PrefsFile::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

void PrefsFile::Create(const fs::path& path, const std::vector<PrefRow>& rows) {
  const fs::path draft = path.string() + ".tmp";
  std::error_code error;
  fs::remove(draft, error);
  try {
    PrefsFile file;
    file.Connect(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    file.Run(file.Prepare("PRAGMA journal_mode = MEMORY"));
    file.Run(file.Prepare("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)"));
    file.PrepareWrites();
    file.Transact([&] {
      for (const PrefRow& row : rows) file.Put(row.key, row.value);
    });
  } catch (const Failure&) {
    fs::remove(draft, error);
    throw;
  }
  fs::rename(draft, path, error);
  if (error) throw Failure(error.message());
}

PrefsFile::PrefsFile(const fs::path& path) {
  // SQLite would take an empty file for a new database, and delete the log beside it.
  if (SizeOf(path) == 0) throw Damaged("it is empty");
  if (access(path.c_str(), R_OK) != 0) throw Damaged("permission denied");
  Connect(path, SQLITE_OPEN_READWRITE);
  // Closing would otherwise copy the log into a file that turned out to be damaged.
  sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Verify(path);
  PrepareWrites();
}

PrefsFile PrefsFile::Companion(const fs::path& path) {
  PrefsFile file;
  file.Connect(path, SQLITE_OPEN_READWRITE);
  sqlite3_db_config(file.connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  file.Configure();
  return file;
}

void PrefsFile::Connect(const fs::path& path, int flags) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(path.c_str(), &opened, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  connection.reset(opened);
  Require(result);
}

void PrefsFile::Verify(const fs::path& path) {
  const Statement check = Prepare("PRAGMA integrity_check(1)");
  if (!Step(check) || Text(check.get(), 0) != "ok") throw Damaged("its contents do not add up");

  // SQLite fills a cut-off last page with zeroes. That is harmless only while the log still holds the page.
  const Statement pageSize = Prepare("PRAGMA page_size");
  Step(pageSize);
  const bool endsInMidPage = SizeOf(path) % static_cast<std::uintmax_t>(sqlite3_column_int(pageSize.get(), 0)) != 0;
  if (endsInMidPage && SizeOf(path.string() + "-wal") == 0) throw Damaged("its end is missing");
}

void PrefsFile::PrepareWrites() {
  begin = Prepare("BEGIN");
  commit = Prepare("COMMIT");
  upsert = Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
  erase = Prepare("DELETE FROM prefs WHERE key = ?1");
}

std::vector<PrefRow> PrefsFile::Read() {
  std::vector<PrefRow> rows;
  const Statement select = Prepare("SELECT key, value FROM prefs WHERE typeof(key) = 'text'");
  while (Step(select)) rows.push_back({Text(select.get(), 0), Value(select.get(), 1)});
  return rows;
}

void PrefsFile::BeginWriting() {
  if (sqlite3_db_readonly(connection.get(), "main") != 0) throw Failure("the file is read-only");
  Run(Prepare("PRAGMA journal_mode = WAL"));
  Configure();
  sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void PrefsFile::Configure() {
  Run(Prepare("PRAGMA synchronous = NORMAL"));
  // Left to itself SQLite copies the log back inside a commit, which then waits for the disk. Whoever keeps the log
  // short (see LogCopier) does it instead.
  Run(Prepare("PRAGMA wal_autocheckpoint = 0"));
  // The log is written from its start again once copied back; beyond this, what it grew to is given back to the disk.
  Run(Prepare(fmt::format("PRAGMA journal_size_limit = {}", kLogPages * kLogPageBytes).c_str()));
}

void PrefsFile::WatchLog(std::function<void(int pages)> grown) {
  logGrown = std::make_unique<std::function<void(int)>>(std::move(grown));
  sqlite3_wal_hook(
      connection.get(),
      [](void* watcher, sqlite3*, const char*, int pages) {
        (*static_cast<std::function<void(int)>*>(watcher))(pages);
        return SQLITE_OK;
      },
      logGrown.get());
}

void PrefsFile::Transact(const std::function<void()>& puts) {
  try {
    TransactOnce(puts);
  } catch (const Failure&) {
    // On a nearly full disk it is the log that cannot grow. Once synced, it is written from its start again.
    Sync();
    TransactOnce(puts);
  }
}

void PrefsFile::TransactOnce(const std::function<void()>& puts) {
  try {
    Run(begin);
    puts();
    Run(commit);
  } catch (...) {
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void PrefsFile::Put(std::string_view key, const PrefValue& value) {
  const Statement& statement = std::holds_alternative<std::monostate>(value) ? erase : upsert;
  Require(BindText(statement.get(), 1, key));
  if (const auto* whole = std::get_if<int>(&value)) Require(sqlite3_bind_int(statement.get(), 2, *whole));
  if (const auto* real = std::get_if<float>(&value)) Require(sqlite3_bind_double(statement.get(), 2, *real));
  if (const auto* text = std::get_if<std::string>(&value)) Require(BindText(statement.get(), 2, *text));
  Run(statement);
}

void PrefsFile::Sync() {
  Require(sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr));
}

int PrefsFile::CopyBack() {
  int logged = 0;
  int copied = 0;
  Require(sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied));
  if (copied < logged) return logged;
  // The first commit into a log that starts again, or anew, waits until the log's new header is on the disk, lest a
  // power cut mix old pages with new ones. Rewriting a number that nothing reads makes this connection that commit.
  const Statement read = Prepare("PRAGMA user_version");
  Step(read);
  const int version = sqlite3_column_int(read.get(), 0);
  Require(sqlite3_reset(read.get()));
  Run(Prepare("BEGIN IMMEDIATE"));
  try {
    Run(Prepare(fmt::format("PRAGMA user_version = {}", version).c_str()));
    Run(Prepare("COMMIT"));
  } catch (...) {
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  return 1;
}

PrefsFile::Statement PrefsFile::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Require(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

/// Whether the statement gave a row. Once it gives none it is ready to run again.
bool PrefsFile::Step(const Statement& statement) {
  if (sqlite3_step(statement.get()) == SQLITE_ROW) return true;
  Require(sqlite3_reset(statement.get()));
  return false;
}

void PrefsFile::Run(const Statement& statement) {
  while (Step(statement)) {
  }
}

void PrefsFile::Require(int result) {
  if (result == SQLITE_OK) return;
  std::string reason = sqlite3_errmsg(connection.get());
  // Our statements are fixed, so a plain error means that the table is not ours.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw Damaged(reason);
  if (const int cause = sqlite3_system_errno(connection.get()); cause != 0 && result == SQLITE_IOERR) {
    reason += " (" + std::generic_category().message(cause) + ")";
  }
  throw Failure(reason);
}

}  // namespace engine
