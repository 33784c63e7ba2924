/*
 * Fills the disk under a running game and follows the warning that progress is not saved. A gem
 * count is saved, changed while writing fails, and read back after reopening, first on the full
 * disk and then with room again.
 */
#include <string>

#include "engine/ui/label.h"
#include "game/foundation/level_value.h"
#include "support/disk_game_test.h"

namespace game {
namespace {

class SaveWarningTest : public test::DiskGameTest {
 protected:
  /// How many things on screen say that progress is not saved.
  static int Notes() {
    int notes = 0;
    for (const Handle<engine::Label>& label : engine::Scenes().FindAll<engine::Label>()) {
      const bool says = label->Text().find("not saved") != std::string::npos;
      // A label under a hidden parent does not count as shown.
      notes += says && label->Object().IsActiveInHierarchy() ? 1 : 0;
    }
    return notes;
  }
};

TEST_F(SaveWarningTest, AFailingSaveIsShownOnceUntilAWriteSucceedsAndNothingSavedBeforeIsLost) {
  Open("[{template: game/data}, {template: game/hud}]");
  LevelValue& gems = Get<LevelValue>("Data/GemCount");
  gems.SetValue(7);
  Wait(1);
  EXPECT_EQ(Notes(), 0);

  Fill();
  PlayOnAFullDisk(5);
  gems.SetValue(9);
  EXPECT_EQ(Notes(), 1);
  PlayOnAFullDisk(3 * engine::Preferences::kRetryFrames);
  EXPECT_EQ(Notes(), 1) << "it stays while saving fails, and is never doubled";
  // Many retries have failed by now, yet only one error is logged.
  EXPECT_EQ(log.TakeErrors().size(), 1U);

  Reopen();
  // The 9 never reached the disk, and the 7 saved before it is intact.
  EXPECT_EQ(Get<LevelValue>("Data/GemCount").Value(), 7);
  EXPECT_EQ(Notes(), 0);
  PlayOnAFullDisk(5);
  EXPECT_EQ(Notes(), 1) << "a restart on the full disk";
  EXPECT_EQ(log.TakeErrors().size(), 1U);

  MakeRoom();
  Get<LevelValue>("Data/GemCount").SetValue(11);
  // Leaves time for one full retry interval and 60 frames more.
  ASSERT_TRUE(WaitUntil([] { return Notes() == 0; }, (engine::Preferences::kRetryFrames + 60) * frameSeconds));
  Reopen();
  EXPECT_EQ(Get<LevelValue>("Data/GemCount").Value(), 11);
}

}  // namespace
}  // namespace game
