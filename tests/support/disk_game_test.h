#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/prefs/preferences.h"
#include "support/game_test.h"
#include "support/small_disk.h"
#include "support/temp_folder.h"

namespace test {

/// A GameTest whose save is a real one in a folder of its own, on a disk that the test can fill. Its restarts go
/// through the disk, as a player's do.
class DiskGameTest : public GameTest {
 protected:
  ~DiskGameTest() override {
    run.reset();
    store.reset();
  }

  /// Starts a run on `yaml`, a list of objects, and plays its first frame.
  void Open(const std::string& yaml) {
    content.Override("scenes/Test.yaml", yaml);
    Reopen();
  }

  /// Quits, and starts again on the save in the folder.
  void Reopen() {
    run.reset();
    store.reset();
    store.emplace(folder.Path());
    run.emplace(content, *store, seed);
    PrepareRun();
    engine::Scenes().Load("Test");
    Step();
  }

  /// From now on the disk has no room for anything more.
  void Fill() { disk.Resize(disk.Used()); }
  void MakeRoom() { disk.Resize(SIZE_MAX); }

  /// Plays frames that each change more than a full disk can take.
  void PlayOnAFullDisk(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      store->SetString("Bulk" + std::to_string(frame % 20), std::string(3000, static_cast<char>('a' + frame % 26)));
      Step();
    }
  }

  TempFolder folder;
  SmallDisk disk{folder.Path(), SIZE_MAX};
  std::optional<engine::Preferences> store;
};

}  // namespace test
