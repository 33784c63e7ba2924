#!/usr/bin/env python3
"""How the two programs start, refuse to start, and end."""

import signal
import subprocess
import unittest

from support import BUILD, GAME, NO_DISPLAY, PLAYTEST, SystemTest


class CommandLines(SystemTest):
    def files(self):
        return {file.name: file.read_bytes() for file in self.save_dir.iterdir()}

    def test_a_bad_argument_gets_one_line_and_makes_no_save(self):
        for program, *arguments in [(GAME, "--size", "0x0"), (GAME, "--seed", "-1"), (GAME, "--fly"),
                                    (PLAYTEST, "--player", "cat"), (PLAYTEST, "--seconds", "nan")]:
            with self.subTest(arguments):
                self.assert_refuses(self.start(program, "--save-dir", self.save_dir, *arguments), arguments[0])
                self.assertFalse(self.save_dir.exists())

    def test_no_display_gets_one_line_and_makes_no_save(self):
        self.assert_refuses(self.start_game(environment=NO_DISPLAY), "no display")
        self.assertFalse(self.save_dir.exists())

    def test_a_second_process_is_refused_and_a_signal_ends_the_first_well(self):
        for quit_signal in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(quit_signal):
                self.save_dir = self.scratch / quit_signal.name
                game = self.start_game()
                self.wait_for_game_scene(game)
                self.assert_refuses(self.start_game(), "already running")
                self.assert_quits(game, quit_signal)
                self.assertEqual(game.complaints(), [])
                self.assertEqual(self.saved()["TutorialLevel"], 0)

    def test_an_installed_copy_plays_its_own_content_and_spares_the_save_when_that_is_broken(self):
        subprocess.run(["cmake", "--install", BUILD, "--prefix", self.scratch / "prefix"], check=True,
                       stdout=subprocess.DEVNULL)
        moved = (self.scratch / "prefix").rename(self.scratch / "moved elsewhere")
        game = self.start_game(moved / "bin/formicary")
        self.wait_for_game_scene(game)
        self.assert_quits(game, signal.SIGTERM)
        self.assertEqual(game.complaints(), [])

        before = self.files()
        (moved / "share/formicary/content/scenes/Game.yaml").write_text("- {name: Nest}\n- {name: Ant, Wings: {}}\n")
        self.assert_refuses(self.start_game(moved / "bin/formicary"), "Game.yaml:2.*Wings")
        self.assertEqual(self.files(), before)

    def test_playtest_fails_when_its_goal_is_not_reached(self):
        process = self.start_playtest("--player", "idle", "--until", "tutorial", "--seconds", 5)
        self.assertEqual(process.finish(), 1)
        self.assertIn('"reached":false', process.stdout.read())

    def test_the_same_seed_gives_the_same_save_in_another_process(self):
        saves = []
        for name in ("first", "second"):
            self.save_dir = self.scratch / name
            self.playtest("--seed", 5, "--seconds", 900)
            self.playtest("--seed", 6, "--seconds", 120, "--player", "monkey")
            saves.append(self.saved())
        self.assertEqual(*saves)


if __name__ == "__main__":
    unittest.main()
