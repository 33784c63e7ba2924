/*
 * Checks that the preferences store keeps whole frames through restarts, kills, damaged files and
 * full disks. A test writes through one Preferences object, ends it by scope or by killing a child
 * process, and opens a new one on the same folder to see what lasted. Since a folder in use is
 * refused, the earlier object has to be gone before the next is opened. The fixture owns the
 * folder and gathers each log line above Info in complaints, so tests can also tell how often the
 * store complained.
 */
#include "engine/prefs/preferences.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/log.h"
#include "engine/prefs/prefs_file.h"
#include "support/small_disk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Reads as binary so that bytes compare exactly. A file that is absent gives the same empty string
// as one that is empty.
std::string Contents(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

/// While it lives, no file of this process can be written past `bytes`.
class FullDisk {
 public:
  // With SIGXFSZ ignored, a write past the limit fails with an error where it would otherwise end
  // the process. Only the soft limit is lowered, because an unprivileged process could not raise
  // the hard one again.
  explicit FullDisk(rlim_t bytes = 0) : handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit full{bytes, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() {
    // The limit goes back first: with the old handler in place under the low limit, a write could
    // still raise the signal.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
  }

 private:
  rlimit before{};
  void (*handler)(int);
};

class PreferencesTest : public testing::Test {
 protected:
  PreferencesTest() {
    // Clears what an earlier process with the same id may have left behind.
    fs::remove_all(dir);
    SetLogListener([this](LogLevel level, std::string_view line) {
      if (level != LogLevel::Info) complaints.emplace_back(line);
    });
  }
  ~PreferencesTest() override {
    // The listener holds this fixture, so it has to go before the fixture does.
    SetLogListener({});
    fs::remove_all(dir);
  }

  /// Plays `game` in a child process, which is then killed with the store still open.
  void PlayAndKill(const std::function<void(Preferences&)>& game) {
    const pid_t child = fork();
    if (child == 0) {
      Preferences prefs(dir);
      game(prefs);
      // No destructor runs after SIGKILL, so nothing is saved on closing. Changes to the child's
      // memory, complaints included, do not reach the parent.
      raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  }

  // Works on the file through a plain SQLite connection, so tests can store rows that the setters
  // would not write.
  void RunSql(const char* sql) {
    sqlite3* connection = nullptr;
    sqlite3_open(save.c_str(), &connection);
    EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(connection);
  }

  /// The rest of a frame, in which the store's thread copies the log back. A game's frame is a hundred times longer.
  static void DrawAFrame() { std::this_thread::sleep_for(std::chrono::microseconds(150)); }

  // Returns the message with which the store refuses to open, or an empty string if it opens; in
  // that case it is closed again on return.
  static std::string Refusal(const fs::path& saveDir) {
    try {
      const Preferences prefs(saveDir);
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "";
  }

  const fs::path dir = fs::temp_directory_path() / ("formicary-prefs-" + std::to_string(getpid()));
  // Built from dir, so it has to be declared after it.
  const fs::path save = dir / "prefs.db";
  std::vector<std::string> complaints;
};

TEST_F(PreferencesTest, ValuesAndDeletionsSurviveARestart) {
  // The quote would end an SQL string early if the key were pasted into a statement.
  const std::string oddKey = "'); DROP TABLE prefs; --";
  // The explicit length keeps the zero byte and what follows it.
  const std::string oddText("12\0\xff", 4);
  {
    Preferences prefs(dir);
    prefs.SetInt(oddKey, INT_MIN);
    prefs.SetFloat("float", 2);
    prefs.SetString("text", oddText);
    prefs.SetString("", {});
    prefs.SetInt("gone", 1);
    prefs.SetInt("back", 1);
    prefs.Commit();
    // These changes come after the last Commit, so they last only if closing the store saves them.
    // For "back" the later set wins over the deletion.
    prefs.DeleteKey("gone");
    prefs.DeleteKey("back");
    prefs.SetInt("back", 2);
  }
  const Preferences prefs(dir);
  EXPECT_EQ(prefs.GetInt(oddKey), INT_MIN);
  EXPECT_EQ(prefs.GetFloat("float"), 2);
  EXPECT_EQ(prefs.GetString("text"), oddText);
  EXPECT_EQ(prefs.GetString("", "absent"), "");
  EXPECT_FALSE(prefs.HasKey("gone"));
  EXPECT_EQ(prefs.GetInt("back"), 2);
  EXPECT_TRUE(complaints.empty());
}

TEST_F(PreferencesTest, ValuesOfTheWrongTypeReadAsAbsent) {
  // The temporary store is closed at the end of this statement, which saves the value and frees
  // the folder for RunSql.
  Preferences{dir}.SetInt("int", 3);
  RunSql(
      "INSERT INTO prefs VALUES ('text', '5'), ('real', 5.0), ('big', 2147483648), ('blob', x'05'), ('null', NULL),"
      "('huge', 1e300), (NULL, 1)");
  const Preferences prefs(dir);
  for (const char* key : {"text", "real", "big", "blob", "null"}) EXPECT_EQ(prefs.GetInt(key, -1), -1) << key;
  for (const char* key : {"int", "text", "huge"}) EXPECT_EQ(prefs.GetFloat(key, -1), -1) << key;
  for (const char* key : {"int", "blob"}) EXPECT_EQ(prefs.GetString(key, "absent"), "absent") << key;
  EXPECT_FALSE(prefs.HasKey("big"));
  EXPECT_EQ(prefs.GetInt("int"), 3);
}

TEST_F(PreferencesTest, AFlushNeverCommitsHalfAFrame) {
  PlayAndKill([](Preferences& prefs) {
    prefs.SetInt("gems", 10);
    prefs.Commit();
    // This change belongs to a frame that has no Commit yet, so after the kill the flush must have
    // left 10 in place.
    prefs.SetInt("gems", 0);
    prefs.Flush();
  });
  EXPECT_EQ(Preferences(dir).GetInt("gems"), 10);
}

TEST_F(PreferencesTest, AKillAtAnyMomentLeavesWholeFrames) {
  constexpr int kKills = 30;
  int reached = 0;
  for (int round = 0; round < kKills; ++round) {
    // The child tells each step that it has seen saved; a kill may come while its log is being copied back.
    std::array<int, 2> saved{};
    ASSERT_EQ(pipe(saved.data()), 0);
    const pid_t child = fork();
    if (child == 0) {
      // The parent reads little before the kill, so a blocking write could hold the child up on a
      // full pipe.
      fcntl(saved[1], F_SETFL, O_NONBLOCK);
      Preferences prefs(dir);
      for (int step = prefs.GetInt("step") + 1;; ++step) {
        // All three values follow from the step, so a torn frame shows. At step 50 gems is -50 and
        // bulk has 50 % 7 * 1500 = 1500 characters, and the flush falls between them and the step.
        prefs.SetInt("gems", -step);
        prefs.SetString("bulk", std::string(step % 7 * 1500, 'x'));
        if (step % 50 == 0) prefs.Flush();
        prefs.SetInt("step", step);
        if (!prefs.Commit()) continue;
        // A full pipe drops the news: the parent then holds the child to an earlier step.
        [[maybe_unused]] const ssize_t sent = write(saved[1], &step, sizeof step);
      }
    }
    // While the parent holds a write end, the draining loop below would never see the end of the
    // pipe.
    close(saved[1]);
    // Even rounds strike during the start, odd ones during play.
    int told = reached;
    if (round % 2 == 1) {
      // Blocks until the child has reported a first step, so the kill falls into play.
      ASSERT_EQ(read(saved[0], &told, sizeof told), sizeof told);
    }
    usleep(round * 300);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // The child is dead by now, so this drains what is left in the pipe and ends with the last
    // step it told.
    for (int step = 0; read(saved[0], &step, sizeof step) == sizeof step;) told = step;
    close(saved[0]);

    const Preferences prefs(dir);
    // The step may be higher than told, as the kill can fall between a commit and its report.
    EXPECT_GE(prefs.GetInt("step"), told) << "a step that was told saved is lost";
    reached = prefs.GetInt("step");
    EXPECT_EQ(prefs.GetInt("gems"), -reached);
    EXPECT_EQ(prefs.GetString("bulk").size(), reached % 7 * 1500U);
  }
  EXPECT_TRUE(complaints.empty());
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheLastGoodStartTakesOver) {
  struct Case {
    const char* name;
    bool leavesLog;
    std::function<void()> damage;
  };
  const std::vector<Case> cases = {
      {"emptied", false, [&] { fs::resize_file(save, 0); }},
      {"halved", false, [&] { fs::resize_file(save, fs::file_size(save) / 2); }},
      {"one byte short", false, [&] { fs::resize_file(save, fs::file_size(save) - 1); }},
      {"overwritten", false, [&] { std::ofstream(save) << std::string(9000, 'z'); }},
      {"another table", false, [&] { RunSql("DROP TABLE prefs; CREATE TABLE prefs(a)"); }},
      {"emptied beside its log", true, [&] { fs::resize_file(save, 0); }},
      {"halved beside its log", true, [&] { fs::resize_file(save, fs::file_size(save) / 2); }},
      {"overwritten beside its log", true, [&] { std::ofstream(save) << std::string(9000, 'z'); }},
  };
  int number = 0;
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    // Closes a sound save holding the case's number. The next start finds it good and then commits
    // 1000, so getting the number back proves that the state of that start was restored.
    Preferences{dir}.SetInt("gems", ++number);
    const auto play = [](Preferences& prefs) {
      prefs.SetInt("gems", 1000);
      prefs.Commit();
    };
    if (one.leavesLog) {
      PlayAndKill(play);
    } else {
      Preferences prefs(dir);
      play(prefs);
    }
    one.damage();
    const std::string damaged = Contents(save);
    complaints.clear();

    EXPECT_EQ(Preferences(dir).GetInt("gems"), number);
    // The second start shows that the restored save is sound: it is not set aside again, and there
    // is still one complaint.
    EXPECT_EQ(Preferences(dir).GetInt("gems"), number);
    const fs::path aside = dir / fmt::format("prefs.damaged-{}.db", number);
    // Existence is checked separately because a missing file reads as empty, which would match the
    // emptied cases. Each case sets one file aside, so the file's number equals the case's.
    EXPECT_TRUE(fs::exists(aside) && Contents(aside) == damaged);
    EXPECT_EQ(complaints.size(), 1U);
  }
}

TEST_F(PreferencesTest, ANewGameBeginsWhenNothingSoundIsLeft) {
  Preferences{dir}.SetInt("gems", 5);
  PlayAndKill([](Preferences& prefs) {
    prefs.SetInt("gems", 6);
    prefs.Commit();
  });
  // Only the save is removed; the log of the killed child stays beside it.
  fs::remove(save);
  EXPECT_FALSE(Preferences(dir).HasKey("gems")) << "the old log was played into the new save";

  // With both the save and its backup unreadable, the store starts empty, complains once and still
  // saves.
  std::ofstream(save) << "garbage";
  std::ofstream(dir / "prefs.backup.db") << "garbage";
  Preferences{dir}.SetInt("gems", 1);
  EXPECT_EQ(Preferences(dir).GetInt("gems"), 1);
  EXPECT_EQ(complaints.size(), 1U);
}

TEST_F(PreferencesTest, ASaveInUseIsRefused) {
  {
    const Preferences first(dir);
    EXPECT_NE(Refusal(dir).find("already running"), std::string::npos);
  }
  EXPECT_EQ(Refusal(dir), "");
}

TEST_F(PreferencesTest, AFailedCommitKeepsItsChangesLogsOnceAndIsTriedAgain) {
  PlayAndKill([this](Preferences& prefs) {
    prefs.SetInt("gems", 10);
    prefs.Commit();
    {
      const FullDisk full;
      prefs.SetInt("gems", 0);
      // If a failed commit is followed by kRetryFrames that only wait, attempts fall on frame 0,
      // kRetryFrames + 1 and twice that. All fail, yet one complaint is expected.
      for (int frame = 0; frame <= 2 * (Preferences::kRetryFrames + 1); ++frame) prefs.Commit();
    }
    // The count is stored as a preference because the parent cannot see the child's complaints.
    prefs.SetInt("complaints", static_cast<int>(complaints.size()));
    // There is room again, but this commit still waits. With the kRetryFrames commits after it,
    // the last one tries again.
    prefs.SetInt("waited", prefs.Commit() ? 0 : 1);
    for (int frame = 0; frame < Preferences::kRetryFrames; ++frame) prefs.Commit();
  });
  const Preferences prefs(dir);
  EXPECT_EQ(prefs.GetInt("gems", -1), 0);
  EXPECT_EQ(prefs.GetInt("complaints"), 1);
  EXPECT_EQ(prefs.GetInt("waited"), 1);
}

TEST_F(PreferencesTest, SavingGoesOnWithLittleRoomLeft) {
  Preferences prefs(dir);
  // The limit holds for each file. At one page of 4096 + 24 bytes a commit, a log that only grew
  // would need 206000 bytes for 50 commits.
  const FullDisk nearlyFull(50000);
  int saved = 0;
  for (int frame = 0; frame < 50; ++frame) {
    prefs.SetInt("gems", frame);
    saved += prefs.Commit() ? 1 : 0;
  }
  EXPECT_EQ(saved, 50);
}

// A game's save on a small disk of its own: a few hundred keys, a few of which change in each frame.
TEST_F(PreferencesTest, ASmallDiskTakesALongGameAndOneThatFillsLosesNothingSavedBefore) {
  constexpr int kKeys = 300;
  constexpr int kFrames = 3000;
  const auto key = [](int number) { return "Nest/Room" + std::to_string(number) + "/Level"; };
  fs::create_directories(dir);
  test::SmallDisk disk(dir, 200 * 1024);
  {
    Preferences prefs(dir);
    for (int number = 0; number < kKeys; ++number) prefs.SetInt(key(number), 0);
    int failed = 0;
    for (int frame = 1; frame <= kFrames; ++frame) {
      // Since 7 and 300 share no factor, the changes wander over all keys. Frame 1 writes keys 7,
      // 108 and 209.
      for (int change = 0; change < 3; ++change) prefs.SetInt(key((frame * 7 + change * 101) % kKeys), frame);
      prefs.SetInt("frame", frame);
      prefs.Commit();
      // Counts failures through IsFailing, not through the result of Commit, which can also be
      // false while a commit merely waits.
      failed += prefs.IsFailing() ? 1 : 0;
      DrawAFrame();
    }
    EXPECT_EQ(failed, 0) << "the log took the room that the save needs";
    EXPECT_TRUE(complaints.empty());
  }
  const auto rooms = [&key](const Preferences& prefs) {
    std::vector<int> levels;
    for (int number = 0; number < kKeys; ++number) levels.push_back(prefs.GetInt(key(number), -1));
    return levels;
  };
  const std::vector<int> saved = rooms(Preferences(dir));
  ASSERT_EQ(Preferences(dir).GetInt("frame"), kFrames);

  // Now the disk fills, and stays full through a restart: what still fits is kept, and nothing else is lost.
  int kept = kFrames;
  for (int start = 0; start < 2; ++start) {
    Preferences prefs(dir);
    EXPECT_EQ(rooms(prefs), saved);
    EXPECT_EQ(prefs.GetInt("frame"), kept);
    // Leaves no spare byte beyond what is used now. The limit is not lifted between the two
    // rounds, so the second start opens on a full disk.
    disk.Resize(disk.Used());
    // The end moves with kept: each saved frame extends the loop, which stops only after 2 *
    // kRetryFrames frames in a row went unsaved.
    for (int frame = kept + 1; frame <= kept + 2 * Preferences::kRetryFrames; ++frame) {
      prefs.SetInt("frame", frame);
      prefs.SetString("bulk", std::string(frame % 50 * 200, 'x'));
      if (prefs.Commit()) kept = frame;
    }
    EXPECT_TRUE(prefs.IsFailing());
    EXPECT_FALSE(prefs.IsSaved("frame"));
    // A key that did not change still counts as saved while newer changes to others fail.
    EXPECT_TRUE(prefs.IsSaved(key(0)));
  }
  disk.Resize(SIZE_MAX);
  const Preferences prefs(dir);
  EXPECT_EQ(rooms(prefs), saved);
  EXPECT_EQ(prefs.GetInt("frame"), kept);
  // Running out of room must not be taken for a damaged file.
  EXPECT_FALSE(fs::exists(dir / "prefs.damaged-1.db"));
}

// What would wait for the disk is left to another thread: each commit, the copies of the log into the file that keep it
// short, and flushes. Only a save for going to the background or quitting waits, and then the file alone holds it all.
TEST_F(PreferencesTest, NoCommitOrFlushWaitsForTheDiskButASaveDoes) {
  constexpr int kFrames = 2000;
  fs::create_directories(dir);
  test::SmallDisk disk(dir, SIZE_MAX);
  const std::thread::id frames = std::this_thread::get_id();
  {
    Preferences prefs(dir);
    // Opening the store may sync on this thread, so the count is taken after it, and only later
    // syncs matter.
    const int whileLoading = disk.SyncsOn(frames);
    std::uintmax_t longestLog = 0;
    for (int frame = 1; frame <= kFrames; ++frame) {
      prefs.SetInt("frame", frame);
      prefs.SetString("bulk" + std::to_string(frame % 5), std::string(frame % 3 * 1500, 'x'));
      if (frame % 100 == 0) prefs.Flush();
      prefs.Commit();
      // The log takes 24 bytes of header for each page of 4096, hence the sum in the bound below.
      longestLog = std::max(longestLog, fs::file_size(dir / "prefs.db-wal"));
      DrawAFrame();
    }
    EXPECT_EQ(disk.SyncsOn(frames), whileLoading);
    // The loop flushes 2000 / 100 = 20 times, so more than 20 syncs are needed on other threads.
    EXPECT_GT(disk.SyncsOff(frames), kFrames / 100) << "the log was not copied back, or flushes were not made durable";
    // As long as the copier takes to copy back, commits wait for it and are then gathered: the log stays short.
    EXPECT_LT(longestLog, 4 * PrefsFile::kLogPages * (4096 + 24));
    EXPECT_FALSE(prefs.IsFailing());

    prefs.SetInt("frame", kFrames + 1);
    EXPECT_TRUE(prefs.Save());
    EXPECT_GT(disk.SyncsOn(frames), whileLoading);
    const fs::path alone = dir.string() + "-file";
    fs::create_directories(alone);
    // Copies the main file without its log while the store is still open, so the new value is
    // found only if Save brought it into the file.
    fs::copy_file(save, alone / "prefs.db", fs::copy_options::overwrite_existing);
    EXPECT_EQ(Preferences(alone.string()).GetInt("frame"), kFrames + 1) << "the save stayed in the log";
    // This folder lies beside dir, where the fixture's cleanup does not reach it.
    fs::remove_all(alone);
  }
  EXPECT_EQ(Preferences(dir).GetInt("frame"), kFrames + 1);
  EXPECT_TRUE(complaints.empty());
}

TEST_F(PreferencesTest, AFullOrUnwritableFolderIsSaidClearlyAndLeavesTheSaveIntact) {
  Preferences{dir}.SetInt("gems", 10);
  // A path below a regular file cannot become a folder.
  EXPECT_NE(Refusal(save / "below a file").find("cannot be written"), std::string::npos);

  std::string refusal;
  {
    const FullDisk full;
    refusal = Refusal(dir);
  }
  EXPECT_NE(refusal.find("is full"), std::string::npos) << refusal;
  {
    // The optional lets reset close the store while the limit holds. At the end of the scope the
    // limit would be lifted first, and the save would succeed.
    std::optional<Preferences> prefs(dir);
    const FullDisk nearlyFull(6000);
    prefs->SetInt("gems", 0);
    prefs->SetString("bulk", std::string(20000, 'x'));
    prefs.reset();
  }
  EXPECT_EQ(complaints.size(), 1U);
  // The 20000 characters do not fit into 6000 bytes, and gems, changed along with them, keeps its
  // old value: the changes are saved together or not at all.
  EXPECT_EQ(Preferences(dir).GetInt("gems"), 10);
  EXPECT_FALSE(fs::exists(dir / "prefs.damaged-1.db"));
}

}  // namespace
}  // namespace engine
