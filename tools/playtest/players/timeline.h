#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "playtest/players/progress.h"

namespace playtest {

/// Tells a game's story as a table, to balance it by: a row for each tutorial phase, for each new room, ant or
/// upgrade, for each break and each return from one, and for every fifth minute.
class Timeline {
 public:
  using Printer = std::function<void(const std::string& line)>;

  explicit Timeline(Printer print) : print(std::move(print)) {}

  /// Call it after every frame of the game scene. What the first call finds is the start, and no news. `isAtPlay` is
  /// false while the player is away.
  void Note(double seconds, const Progress& now, bool isAtPlay = true);
  /// Prints the last row, and the longest wait in play for a new room, ant or upgrade, which a break pauses; one that
  /// the end cut short counts.
  void Finish(double seconds);

 private:
  void Row(double seconds, std::string_view what) const;
  void EndWait(double seconds);

  Printer print;
  std::optional<Progress> last;
  double lastSeconds = 0;
  bool wasAtPlay = true;
  double nextMark = 0;
  /// The time in play since the last news, and when that news came.
  double wait = 0;
  double waitBegan = 0;
  double longestWait = 0;
  double longestWaitBegan = 0;
};

}  // namespace playtest
