/*
 * Taps through the settings window and checks the switches by their animator state, the music that
 * plays and the stored mute flags. The scene text leaves out the sound template, so a test that
 * needs music adds it and another can run without a sound manager.
 */
#include "game/scenes/settings_dialog.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/ui_rect.h"
#include "support/game_test.h"

namespace game {
namespace {

const std::string kGear = "Settings/SafeArea/Gear";
const std::string kSound = "Settings/Window/Panel/Switches/Sound";
const std::string kVibration = "Settings/Window/Panel/Switches/Vibration";
const std::string kScene = "- {template: game/data}\n- {template: game/hud}\n- {template: settings/settings}\n";

class Settings : public test::GameTest {
 protected:
  void TapOn(const std::string& path) {
    Tap(Get<engine::UiRect>(path).ScreenRect().Center());
    // Half a second lets the window finish opening or closing. A caller expects the panel at its
    // full scale straight after this.
    Wait(0.5F);
  }

  static std::string_view Look(const std::string& path) { return Get<engine::Animator>(path).CurrentState().name; }
  static bool IsMusicPlaying() { return Get<engine::AudioSource>("Sound/Music").IsPlaying(); }
};

TEST_F(Settings, SoundStaysOffAfterARestartUntilItIsSwitchedOn) {
  Load(kScene + "- {template: game/sound}");
  TapOn(kGear);
  ASSERT_TRUE(IsMusicPlaying());
  TapOn(kSound);
  EXPECT_FALSE(IsMusicPlaying());
  EXPECT_EQ(Look(kSound), "Switch_Off");

  Restart();
  EXPECT_FALSE(IsShown("Settings/Window"));
  TapOn(kGear);
  EXPECT_FALSE(IsMusicPlaying());
  EXPECT_EQ(Look(kSound), "Switch_Off");
  EXPECT_EQ(Look(kVibration), "Switch_On");
  TapOn(kSound);
  EXPECT_TRUE(IsMusicPlaying());
  // The fallback of -1 tells a stored 0 apart from a key that was never written.
  EXPECT_EQ(prefs.GetInt("IsMuteAudio", -1), 0);
}

TEST_F(Settings, WithoutASoundManagerOnlyVibrationSwitches) {
  Load(kScene);
  TapOn(kGear);
  TapOn(kSound);
  TapOn(kVibration);
  // With no sound manager in the scene, the tap on the sound switch must leave audio active, while
  // vibration is still stored as muted.
  EXPECT_TRUE(SettingsDialog::IsActiveAudio());
  EXPECT_EQ(prefs.GetInt("IsMuteHaptic", -1), 1);
  EXPECT_FALSE(IsShown("Settings/Window/Panel/Buttons/Privacy"));
}

TEST_F(Settings, TheWindowOpensAgainAfterEachWayOfClosingIt) {
  Load(kScene);
  // The gear closes the window as well as opening it. It stands at both ends of the list so that
  // it is tried again after the close button.
  for (const std::string& way : {kGear, std::string("Settings/Window/Panel/Buttons/Close"), kGear}) {
    TapOn(kGear);
    ASSERT_TRUE(IsShown("Settings/Window"));
    EXPECT_EQ(Find("Settings/Window/Panel").LocalScale(), Vec3(1));
    TapOn(way);
    ASSERT_FALSE(IsShown("Settings/Window")) << way;
  }
}

}  // namespace
}  // namespace game
