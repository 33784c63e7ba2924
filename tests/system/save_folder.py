#!/usr/bin/env python3
"""The programs on a save folder that is full, cannot be written, or holds a damaged save.

window.py fills the disk in mid-game.
"""

import os
import random
import shutil
import unittest

from support import SystemTest, leave_room


class SaveFolder(SystemTest):
    def setUp(self):
        super().setUp()
        self.playtest("--until", "tutorial")

    def test_a_folder_that_cannot_be_made_gets_one_line(self):
        self.save_dir = self.save_dir / "prefs.db" / "below a file"
        self.assert_refuses(self.start_game(), "cannot be written")

    def test_a_disk_that_is_full_at_the_start_gets_one_line_and_the_save_is_intact(self):
        before = self.saved()
        self.assert_refuses(self.start_game(preexec_fn=lambda: leave_room(os.getpid(), 0)), "is full")
        self.assertEqual(self.saved(), before)

    def test_play_goes_on_from_the_last_good_start_when_the_file_is_cut_short_or_overwritten(self):
        areas_open = self.playtest("--player", "idle", "--seconds", 3)["areas_open"]
        sound = shutil.copytree(self.save_dir, self.scratch / "sound")
        whole = (sound / "prefs.db").read_bytes()
        noise = random.Random(1).randbytes(len(whole))
        half = len(whole) // 2
        for name, damaged in {"empty": b"", "halved": whole[:half], "a byte short": whole[:-1], "noise": noise,
                              "half noise": whole[:half] + noise[half:]}.items():
            with self.subTest(name):
                self.save_dir = shutil.copytree(sound, self.scratch / name)
                (self.save_dir / "prefs.db").write_bytes(damaged)
                self.assertEqual(self.playtest("--player", "idle", "--seconds", 3)["areas_open"], areas_open)
                self.assertEqual((self.save_dir / "prefs.damaged-1.db").read_bytes(), damaged)


if __name__ == "__main__":
    unittest.main()
