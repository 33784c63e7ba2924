"""Starts the built programs and reads their saves. Nothing here asserts how long anything takes."""

import contextlib
import json
import os
import resource
import shutil
import sqlite3
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(os.environ["BUILD_DIR"]).resolve()
GAME = BUILD / "formicary"
PLAYTEST = BUILD / "playtest"

# Seconds after which a wait is given up as a hang. Ample for a busy machine under the sanitizers.
PATIENCE = 300

NO_DISPLAY = {"SDL_AUDIODRIVER": "dummy"}
OFFSCREEN = NO_DISPLAY | {"SDL_VIDEODRIVER": "offscreen"}


def happens(condition, seconds):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


def leave_room(process_id, size=resource.RLIM_INFINITY):
    """Lets the process write no file beyond `size`, which stands in for a full disk and needs no privileges."""
    resource.prlimit(process_id, resource.RLIMIT_FSIZE, (size, resource.RLIM_INFINITY))


def processes():
    """Every running process as (pid, parent pid, process group). Zombies hold nothing and are left out."""
    found = []
    for entry in Path("/proc").glob("[0-9]*"):
        try:
            stat = (entry / "stat").read_text()
        except OSError:
            continue  # it has just ended
        # The name in parentheses may hold spaces or parentheses of its own.
        state, parent, group = stat[stat.rindex(")") + 2:].split()[:3]
        if state != "Z":
            found.append((int(entry.name), int(parent), int(group)))
    return found


def descendants(process_id):
    """The pids and process groups of every process that `process_id` started, and of theirs."""
    running = processes()
    pids = {process_id}
    while grown := {pid for pid, parent, _ in running if parent in pids} - pids:
        pids |= grown
    pids.discard(process_id)
    return pids, {group for pid, _, group in running if pid in pids}


def any_left(pids, groups):
    return any(pid in pids or group in groups for pid, _, group in processes())


class Process(subprocess.Popen):
    """A program that sees no display but the one in `environment`. Its log is gathered as it comes."""

    def __init__(self, command, environment, **options):
        inherited = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        # Python ignores SIGXFSZ, and passing that on makes a write beyond `leave_room` fail like one to a full disk.
        super().__init__([str(word) for word in command], env=inherited | environment, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE, text=True, restore_signals=False, **options)
        os.set_blocking(self.stderr.fileno(), False)
        self._log = b""

    def log(self):
        self._log += self.stderr.buffer.read() or b""
        return self._log.decode(errors="replace")

    def complaints(self):
        return [line for line in self.log().splitlines() if line.startswith(("warning:", "error:"))]

    def finish(self):
        """Waits for the end, and gives the exit code."""
        if not happens(lambda: self.log() is not None and self.poll() is not None, PATIENCE):
            raise AssertionError(f"{self.args} hangs:\n{self.log()}")
        return self.returncode


class SystemTest(unittest.TestCase):
    """Has a scratch folder with `save_dir` in it, and ends whatever it started."""

    def setUp(self):
        self.scratch = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="formicary-")))
        self.save_dir = self.scratch / "save"

    def start(self, *command, environment=OFFSCREEN, **options):
        process = self.enterContext(Process(command, environment, cwd=self.scratch, **options))
        self.addCleanup(process.kill)
        return process

    def start_game(self, program=GAME, size="135x240", **options):
        return self.start(program, "--save-dir", self.save_dir, "--size", size, "--seed", 1, **options)

    def start_playtest(self, *arguments, **options):
        return self.start(PLAYTEST, "--save-dir", self.save_dir, "--fps", 20, *arguments, **options)

    def playtest(self, *arguments):
        """Plays to a successful end, and gives the report."""
        process = self.start_playtest(*arguments)
        self.assertEqual(process.finish(), 0, process.log())
        return json.loads(process.stdout.readlines()[-1])

    def saved(self):
        """The save's values. They are read from a copy, so that the game finds its files as it left them."""
        with tempfile.TemporaryDirectory(dir=self.scratch) as copy:
            for file in self.save_dir.glob("prefs.db*"):
                shutil.copy(file, copy)
            with contextlib.closing(sqlite3.connect(Path(copy, "prefs.db"))) as database:
                return dict(database.execute("SELECT key, value FROM prefs"))

    def saved_now(self):
        """The values of a running game; none while there is no save, or when the copy catches it in mid-write."""
        try:
            return self.saved()
        except (OSError, sqlite3.Error):
            return {}

    def wait_for(self, game, what, condition):
        has_happened = happens(lambda: game.poll() is not None or condition(), PATIENCE)
        self.assertTrue(has_happened and game.poll() is None, f"waited in vain for {what}:\n{game.log()}")

    def wait_for_game_scene(self, game):
        """For a new save only."""
        self.wait_for(game, "the game scene", lambda: "TutorialLevel" in self.saved_now())

    def assert_quits(self, game, signal):
        game.send_signal(signal)
        self.assertEqual(game.finish(), 0, game.log())

    def assert_refuses(self, process, reason):
        """It fails with one line of its own, which matches `reason`."""
        self.assertEqual(process.finish(), 1, process.log())
        self.assertRegex(process.log(), rf"\A(formicary|playtest): .*{reason}.*\n\Z")
