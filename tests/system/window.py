#!/usr/bin/env python3
"""The real program in a real window under Xvfb, driven by real mouse events and judged by its save."""

import signal
import unittest

from support import GAME, NO_DISPLAY, SystemTest, any_left, descendants, happens, leave_room

# The window fills the screen, so these are pixels of both, from the top left.
SIZE = "540x960"
GEAR = (501, 37)
SOUND_SWITCH = (270, 348)
# Up the shaft and to the right: the ant slides into the first tunnel and comes to rest against its plug.
DRAG = (200, 700), (400, 600)

# The two answers of the consent screen.
ALLOW = (375, 661)
DECLINE = (163, 661)

SAND = "Nest/FirstRoom/Area/Sand"
MOST_TRIES = 12
# Seconds within which a signal ends a program that has nothing to save.
PROMPTLY = 2


class Window(SystemTest):
    def setUp(self):
        super().setUp()
        server = self.start("Xvfb", "-displayfd", 1, "-screen", 0, f"{SIZE}x24", "-nolisten", "tcp", "-noreset")
        self.addCleanup(server.wait)
        self.addCleanup(server.terminate)
        self.desktop = NO_DISPLAY | {"DISPLAY": ":" + server.stdout.readline().strip()}

    def mouse(self, *words):
        xdotool = self.start("xdotool", *words, environment=self.desktop)
        self.assertEqual(xdotool.finish(), 0, xdotool.log())

    def repeat_until(self, game, gesture, has_worked):
        """Makes the gesture more slowly each time, since a busy machine may show few frames."""
        for pause in range(1, MOST_TRIES + 1):
            gesture(pause)
            if happens(has_worked, 3 * pause):
                return
            self.assertIsNone(game.poll(), game.log())
        self.fail(f"{gesture.__name__} had no effect:\n{game.log()}")

    def drag_to_the_plug(self, pause):
        self.mouse("mousemove", *DRAG[0], "mousedown", 1, "sleep", pause / 4, "mousemove", *DRAG[1], "sleep", 2 * pause,
                   "mouseup", 1)

    def flip_the_sound_switch(self, pause):
        self.mouse("mousemove", *GEAR, "click", 1, "sleep", pause, "mousemove", *SOUND_SWITCH, "click", 1)

    def test_the_mouse_digs_and_mutes_and_both_survive_a_kill(self):
        game = self.start_game(size=SIZE, environment=self.desktop)
        self.wait_for_game_scene(game)
        all_sand = self.saved()[SAND]

        self.repeat_until(game, self.drag_to_the_plug, lambda: self.saved_now().get(SAND) in range(all_sand))
        self.repeat_until(game, self.flip_the_sound_switch, lambda: self.saved_now().get("IsMuteAudio") == 1)
        game.kill()
        game.finish()
        self.assertEqual(game.complaints(), [])
        self.assertEqual(self.saved()["IsMuteAudio"], 1)

        # The switch can only go back to sound if the game has read that it was muted.
        game = self.start_game(size=SIZE, environment=self.desktop)
        self.repeat_until(game, self.flip_the_sound_switch, lambda: self.saved_now().get("IsMuteAudio") == 0)
        self.assert_quits(game, signal.SIGTERM)
        self.assertEqual(game.complaints(), [])
        self.assertLess(self.saved()[SAND], all_sand)

    def windows(self):
        """The ids of the desktop's windows. An empty class matches every one, and a name would miss a message box."""
        search = self.start("xdotool", "search", "--class", "", environment=self.desktop)
        search.finish()
        return set(search.stdout.read().split())

    def test_a_second_start_on_the_same_save_says_why_in_a_box_too(self):
        game = self.start_game(size=SIZE, environment=self.desktop)
        self.wait_for_game_scene(game)
        before = self.windows()
        second = self.start_game(size=SIZE, environment=self.desktop)
        # Its own window is gone by the time it says why.
        self.wait_for(second, "the box", lambda: "already running" in second.log() and self.windows() - before)

        (box,) = self.windows() - before
        geometry = self.start("xdotool", "getwindowgeometry", "--shell", box, environment=self.desktop)
        geometry.finish()
        size = dict(line.split("=") for line in geometry.stdout.read().split())
        # The one button stands at the foot of the box, in the middle.
        self.mouse("mousemove", "--window", box, int(size["WIDTH"]) // 2, int(size["HEIGHT"]) - 28, "click", 1)
        self.assert_refuses(second, "already running")
        self.assert_quits(game, signal.SIGTERM)

    def test_a_second_start_on_the_same_save_ends_at_once_when_signalled_with_or_without_its_box(self):
        game = self.start_game(size=SIZE, environment=self.desktop)
        self.wait_for_game_scene(game)
        before = self.windows()
        # SIGKILL, as a task manager sends, gives the second start no chance to end its box itself.
        for quit_signal in (signal.SIGTERM, signal.SIGINT, signal.SIGKILL):
            with self.subTest("box up", signal=quit_signal.name):
                second = self.start_game(size=SIZE, environment=self.desktop)
                self.wait_for(second, "the box", lambda: "already running" in second.log() and self.windows() - before)
                # The box's processes and whatever they started, counted while the box is surely up.
                pids, groups = descendants(second.pid)
                self.assertTrue(pids, "the box has no process of its own")
                self.assert_ends_promptly(second, quit_signal)
                self.assertTrue(happens(lambda: not any_left(pids, groups), PROMPTLY), "a process of the box is left")
                self.assertTrue(happens(lambda: self.windows() == before, PROMPTLY), "the box stays")
            with self.subTest("signalled as it starts", signal=quit_signal.name):
                second = self.start_game(size=SIZE, environment=self.desktop)
                second.send_signal(quit_signal)
                self.assertNotEqual(second.finish(), 0, second.log())
        self.assert_quits(game, signal.SIGTERM)

    def assert_ends_promptly(self, process, quit_signal):
        process.send_signal(quit_signal)
        self.assertTrue(happens(lambda: process.poll() is not None, PROMPTLY), f"still running:\n{process.log()}")
        self.assertNotEqual(process.returncode, 0, process.log())

    def allow(self, pause):
        self.mouse("mousemove", *ALLOW, "sleep", pause / 4, "click", 1)

    def decline(self, pause):
        self.mouse("mousemove", *DECLINE, "sleep", pause / 4, "click", 1)

    def sent(self, text):
        """How often the services were sent what holds `text`."""
        events = self.save_dir / "events.jsonl"
        return events.read_text().count(text) if events.exists() else 0

    def start_in_the_consent_region(self):
        return self.start(GAME, "--save-dir", self.save_dir, "--size", SIZE, "--consent-region",
                          environment=self.desktop)

    def test_in_the_consent_region_the_game_waits_for_an_answer_that_is_asked_again_until_it_is_saved(self):
        game = self.start_in_the_consent_region()
        self.wait_for(game, "the question", lambda: self.sent('"consent_flow"') == 1)
        self.assertNotIn("TutorialLevel", self.saved_now())
        leave_room(game.pid, 0)
        self.repeat_until(game, self.allow, game.complaints)
        game.kill()
        game.finish()

        game = self.start_in_the_consent_region()
        self.wait_for(game, "the question again", lambda: self.sent('"consent_flow"') == 2)
        self.assertNotIn("LocalMediation.HasUserConsent", self.saved_now())
        self.repeat_until(game, self.decline, lambda: "TutorialLevel" in self.saved_now())
        self.assert_quits(game, signal.SIGTERM)
        self.assertEqual(self.saved()["LocalMediation.HasUserConsent"], 0)
        self.assertEqual(self.sent('"consent","given":"false"'), 1)

        started = self.sent('"service":"bidding"')
        game = self.start_in_the_consent_region()
        self.wait_for(game, "the start-up", lambda: self.sent('"service":"bidding"') > started)
        self.assert_quits(game, signal.SIGTERM)
        self.assertEqual(self.sent('"consent_flow"'), 2)

    def test_a_disk_that_fills_in_mid_game_is_reported_once_and_saving_goes_on_when_there_is_room(self):
        game = self.start_game(size=SIZE, environment=self.desktop)
        self.wait_for_game_scene(game)
        leave_room(game.pid, 0)
        before = self.saved()
        self.repeat_until(game, self.flip_the_sound_switch, game.complaints)
        self.assertEqual(self.saved(), before)

        leave_room(game.pid)
        self.wait_for(game, "saving to go on", lambda: "is being saved" in game.log())
        self.assert_quits(game, signal.SIGTERM)
        self.assertEqual(self.saved()["IsMuteAudio"], 1)
        (complaint,) = game.complaints()
        self.assertRegex(complaint, "cannot be saved.*earlier save is intact")


if __name__ == "__main__":
    unittest.main()
