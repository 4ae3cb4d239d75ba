#!/usr/bin/env python3
"""Puts the support hand into the reload clips of the first-person automatic weapons
(anim/weapons/<weapon>.json, see view_hands.py): the hand takes the magazine out and back in,
slaps it and racks the bolt, on the magazine's and the bolt's own keys. The rest of each clip
file stays as it is.

    python3 tools/gen_weapon_clips.py"""
import json
import os

import gun_models
import view_hands

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")


def clip_file(weapon):
    with open(os.path.join(ROOT, "templates", "weapons", weapon + ".json")) as f:
        root = json.load(f)["objects"][0]
    return next(c for c in root["components"] if c["type"] == "ClipPlayer")["fields"]["clips"]


def main():
    for name, design in gun_models.WEAPONS.items():
        path = os.path.join(ROOT, clip_file(name))
        with open(path) as f:
            doc = json.load(f)
        support = design().support
        doc["clips"] = [view_hands.with_hands(c, support) if c["name"].startswith("reload") else c
                        for c in doc["clips"]]
        with open(path, "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
