#!/usr/bin/env python3
"""One whole game, killed again and again. Where the kills fall varies from run to run; what is asserted holds anywhere.

ROWS_PER_LIFE=1 kills much more often, and SEED=N plays another game.
"""

import os
import random
import signal
import time
import unittest

from support import SystemTest

# A life lasts for up to this many new rows of the timeline, so kills fall all through the game on any machine.
ROWS_PER_LIFE = int(os.environ.get("ROWS_PER_LIFE", 10))
SEED = int(os.environ.get("SEED", 1))
MOST_LIVES = 2000
EGG = "2"
# A new colony has a feeder and two fighters before the queen lays her first egg.
ANTS_AT_START = 3


def ending(save, suffix):
    return {key: value for key, value in save.items() if key.endswith(suffix)}


class Kills(SystemTest):
    def assert_follows(self, before, after):
        for suffix in ("Area/Mode", "/Level", "UpgradeSaveData", "WaveLevel", "Queen/Exp"):
            for key, value in ending(before, suffix).items():
                self.assertGreaterEqual(after[key], value, key)
        for key, value in ending(before, "Area/Sand").items():
            self.assertLessEqual(after[key], value, key)

        laid = sum(ending(after, "Queen/Level").values())
        hatched = sum(level for key, level in ending(after, "Ant/Level").items() if "/Slots/" in key)
        about = "".join(ending(after, "Item").values()).count(EGG)
        self.assertEqual(laid + ANTS_AT_START, hatched + about, "an egg was lost or doubled")

    def test_a_game_that_is_killed_all_the_way_through_loses_nothing_and_is_finished(self):
        chance = random.Random(SEED)
        save, kills, start_seconds = {}, 0, 0
        for life in range(MOST_LIVES):
            began = time.monotonic()
            process = self.start_playtest("--until", "complete", "--seed", SEED * MOST_LIVES + life)
            if life % 3 == 2:
                # While it opens the save and restores the scene.
                time.sleep(start_seconds * chance.uniform(0.5, 1.1))
            else:
                process.stdout.readline()  # the heading
                process.stdout.readline()  # where this life begins
                start_seconds = time.monotonic() - began
                for _ in range(chance.randint(1, ROWS_PER_LIFE)):
                    process.stdout.readline()
                time.sleep(chance.uniform(0, 0.02))
            process.kill()
            self.assertIn(process.finish(), (0, -signal.SIGKILL), process.log())
            # A save that had to be set aside or mended would be reported here.
            self.assertEqual(process.log(), "")

            before, save = save, self.saved()
            self.assert_follows(before, save)
            if process.returncode == 0:
                break
            kills += 1
        self.assertEqual(process.returncode, 0, "the game was never finished")
        self.assertGreater(kills, 3)
        print(f"finished after {kills} kills")


if __name__ == "__main__":
    unittest.main()
