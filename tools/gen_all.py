#!/usr/bin/env python3
"""Runs every content generator in the order their outputs depend on, so that a change to one
of them, or a merge of two, ends with content that all of them agree on:

    python3 tools/gen_all.py

Several generators patch files another one wrote (the player template, the weapons, the
explosive barrel), so running a single one after a merge can undo another's part. The audio
(gen_audio.py) and the icons (gen_icons.py) need tools of their own and are run by hand."""
import os
import subprocess
import sys

ORDER = ["gen_maps", "gen_soldiers", "gen_levels", "gen_scenes", "gen_zombies", "gen_training_ground",
         "gen_tdm", "gen_soldier_range", "gen_close_combat", "gen_view_motion", "gen_weapon_models", "gen_weapon_clips", "gen_effects", "gen_surface_range"]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(here)
    for name in ORDER:
        result = subprocess.run([sys.executable, os.path.join(here, name + ".py")], cwd=root,
                                stdout=subprocess.DEVNULL)
        if result.returncode != 0:
            sys.exit("gen_all: %s.py failed (exit %d)" % (name, result.returncode))


if __name__ == "__main__":
    main()
