#!/usr/bin/env python3
"""Writes the first-person weapon holder's motion: clips and controller
(anim/player/weapon_holder*.json) and wires them, with the look sway, onto the player's
WeaponRoot in templates/player.json.

The player controller sets "speed" (ground speed, damped), "grounded", "jump" and "running"; the
holder breathes when still, bobs in a figure of eight with the walk (the pace follows "speed"),
drops into a lowered sprint pose while running, lifts in the air and dips on landing.
`WeaponSway` then leans the weapons against the look on top of the clips."""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
PLAYER = "templates/player.json"
GRAPH = "anim/player/weapon_holder.json"
CLIPS = "anim/player/weapon_holder_clips.json"
WEAPON_ROOT = 5
KEYS_PER_SECOND = 30
# The walk cycle (two steps) at the player's usual 5 m/s; faster or slower ground speed plays it
# faster or slower.
WALK_CYCLE = 0.9
WALK_SPEED = 5.0


def r(v, n=4):
    return round(v, n) + 0.0


def clip(name, length, loop, pose):
    """`pose(t)` gives (position, euler degrees) of the holder."""
    n = max(2, int(round(length * KEYS_PER_SECOND)))
    pos, rot = [], []
    for i in range(n + 1):
        t = length * i / n
        p, e = pose(t)
        pos.append([r(t)] + [r(c) for c in p])
        rot.append([r(t)] + [r(c, 3) for c in e])
    return {"name": name, "length": r(length), "loop": loop, "tracks": [
        {"bone": "WeaponRoot", "channel": "position", "keys": pos},
        {"bone": "WeaponRoot", "channel": "rotation", "keys": rot}]}


def idle(t):
    b = math.sin(2 * math.pi * t / 4.0)
    return (0, 0.002 * b, 0), (0.3 * b, 0, 0)


def bob(t, cycle, size):
    p = 2 * math.pi * t / cycle
    # Side to side once a cycle, down at each footfall.
    return ((0.011 * size * math.sin(p), -0.007 * size * (1 - math.cos(2 * p)) / 2, 0),
            (0.6 * size * math.cos(2 * p), 0.5 * size * math.sin(p), 1.1 * size * math.sin(p)))


def walk(t):
    return bob(t, WALK_CYCLE, 1.0)


# Lowered and turned in across the body while sprinting, bobbing harder.
SPRINT_POSE = ((0.03, -0.045, -0.03), (16.0, -22.0, 12.0))


def sprint(t):
    (x, y, z), (a, b, c) = bob(t, 0.6, 1.8)
    (px, py, pz), (pa, pb, pc) = SPRINT_POSE
    return (x + px, y + py, z + pz), (a + pa, b + pb, c + pc)


def air(t):
    return (0, 0.012, 0), (-1.5, 0, 0)


def land(t):
    # Down fast as the legs take the fall, back up slower.
    k = t / 0.07 if t < 0.07 else math.exp(-(t - 0.07) / 0.09)
    return (0, -0.035 * k, -0.01 * k), (4.0 * k, 0, 0)


def clips():
    return {"clips": [clip("idle", 4.0, True, idle), clip("walk", WALK_CYCLE, True, walk),
                      clip("sprint", 0.6, True, sprint), clip("air", 0.5, True, air),
                      clip("land", 0.4, False, land)]}


def cond(p, mode, value=None):
    c = {"parameter": p, "mode": mode}
    if value is not None:
        c["value"] = value
    return c


def graph():
    moving, still = cond("speed", "greater", 0.6), cond("speed", "less", 0.5)
    return {"clips": CLIPS,
            "parameters": [{"name": "speed", "type": "float"}, {"name": "grounded", "type": "bool", "default": True},
                           {"name": "jump", "type": "bool"}, {"name": "running", "type": "bool"}],
            "defaultState": "Idle",
            "states": [
                {"name": "Idle", "clip": "idle", "transitions": [
                    {"to": "Sprint", "duration": 0.2, "conditions": [cond("running", "if"), moving]},
                    {"to": "Walk", "duration": 0.25, "conditions": [moving]}]},
                {"name": "Walk", "clip": "walk", "speed": round(1.0 / WALK_SPEED, 4), "speedParameter": "speed",
                 "transitions": [
                     {"to": "Sprint", "duration": 0.2, "conditions": [cond("running", "if")]},
                     {"to": "Idle", "duration": 0.3, "conditions": [still]}]},
                {"name": "Sprint", "clip": "sprint", "transitions": [
                    {"to": "Walk", "duration": 0.25, "conditions": [cond("running", "ifNot"), moving]},
                    {"to": "Idle", "duration": 0.3, "conditions": [cond("running", "ifNot")]},
                    {"to": "Idle", "duration": 0.3, "conditions": [still]}]},
                {"name": "Air", "clip": "air", "transitions": [
                    {"to": "Land", "duration": 0.04, "conditions": [cond("grounded", "if")]}]},
                {"name": "Land", "clip": "land", "transitions": [{"to": "Idle", "exitTime": 0.95, "duration": 0.1}]},
            ],
            "anyState": [{"to": "Air", "duration": 0.15, "canTransitionToSelf": False,
                          "conditions": [cond("grounded", "ifNot")]}]}


def write(path, doc):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def find(node, oid):
    if node.get("id") == oid:
        return node
    for c in node.get("children", []):
        hit = find(c, oid)
        if hit:
            return hit
    return None


def wire_player():
    path = os.path.join(ROOT, PLAYER)
    with open(path) as f:
        doc = json.load(f)
    holder = find(doc["objects"][0], WEAPON_ROOT)
    holder["components"] = [{"type": "Animator", "fields": {"controller": GRAPH}},
                            {"type": "WeaponSway", "fields": {"look": {"ref": 2}}}]
    write(PLAYER, doc)


def main():
    write(CLIPS, clips())
    write(GRAPH, graph())
    wire_player()


if __name__ == "__main__":
    main()
