#!/usr/bin/env python3
"""Writes scenes/test_ranges/soldier_range.json: a bare yard with the player, an ally and a
soldier of each type close by, to watch them walk, aim, fire, reload and fall at a player's
distance.

    gunfront --scene-file scenes/test_ranges/soldier_range.json

It is not in the menu or the build index list."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

# name, template, place, facing (degrees), a post it walks to either side of until alerted (m)
SOLDIERS = [
    ("RangeRifleman", "soldier_A", (3, 0, 9), 180, 0),
    ("RangeScout", "soldier_C", (-5, 0, 12), 160, 0),
    ("RangeGunner", "soldier_B", (-1, 0, 18), 180, 0),
    ("RangeHeavy", "soldier_D", (7, 0, 15), 200, 0),
    ("RangeSentry", "sniper_A", (-8, 0, 6), 90, 4),
    # The player's side, as in team deathmatch.
    ("RangeAlly", "tdm_ally", (2.5, 0, -1), 0, 0),
]


def box(name, at, size, material, layer="Default"):
    return {"name": name, "layer": layer, "position": list(at), "components": [
        {"type": "MeshRenderer", "fields": {"mesh": "box", "size": list(size), "material": "materials/%s.json" % material}},
        {"type": "BoxCollider", "fields": {"size": list(size)}}]}


def soldier_range():
    objs = [
        {"name": "RenderSettings", "components": [{"type": "RenderSettings", "fields": {"ambientLight": "#5a5f66"}}]},
        {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "Light", "fields": {
            "type": "Directional", "color": "#fff1dc", "intensity": 1.0}}]},
        {"name": "Fill", "rotation": [30, 200, 0], "components": [{"type": "Light", "fields": {
            "type": "Directional", "color": "#9fb5d0", "intensity": 0.35}}]},
        {"name": "NavMeshSurface", "components": [{"type": "NavMeshSurface", "fields": {"agentRadius": 0.35}}]},
        box("Ground", (0, -0.5, 0), (60, 1, 60), "ground_yard", layer="Ground"),
        # Low cover the soldiers can crouch behind.
        box("Crates", (4, 0.5, 5), (2.4, 1.0, 1.0), "concrete"),
        box("Wall", (-4, 0.6, 8), (3.0, 1.2, 0.5), "concrete"),
        {"id": 1, "template": "templates/player.json", "position": [0, 0, -4]},
    ]
    for i, (name, tmpl, at, yaw, beat) in enumerate(SOLDIERS):
        place = {"id": 10 + i, "name": name, "template": "templates/soldiers/%s.json" % tmpl, "position": list(at),
                 "rotation": [0, yaw, 0], "active": True}
        if beat:
            place["overrides"] = {"Skirmark.BaseScript": {"holdPosition": True, "beat": beat}}
        objs.append(place)
    return {"objects": objs}


def main():
    path = os.path.join(ROOT, "scenes", "test_ranges", "soldier_range.json")
    with open(path, "w") as f:
        json.dump(soldier_range(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
