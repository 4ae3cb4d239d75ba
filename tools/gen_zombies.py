#!/usr/bin/env python3
"""Writes the zombies: their materials, clips and animation controllers, the walker, runner and
brute templates, the barricade, food and shooter-unit templates, and the zombie test range.

    python3 tools/gen_zombies.py     # rewrites content/templates/zombies/*, anim/zombies/*, ...

A zombie is a rig of primitives in sickly green-grey: the root carries the state manager, the
navigation agent, the animation controller, its voice and a solid capsule (what shots hit); a
"Body" pivot at the feet holds "mixamorig:Hips", under which the limbs hang side by side, each
with a kinematic body, a collider (off until the ragdoll) and a joint to the spine. Clips turn
limbs only, so one clip set serves every body size."""
import json
import os

import gen_soldiers
import gun_models
import soldier_body
from gen_soldiers import ROOT, Ids, write

# "_Rim" lights the edges of enemy bodies so they read against any map, the night one above all.
MATERIALS = {
    "zombie_skin": {"shader": "lit", "color": "#86a07a", "floats": {"_Glossiness": 0.05, "_Rim": 0.7}},
    "zombie_skin_pale": {"shader": "lit", "color": "#9aab8e", "floats": {"_Glossiness": 0.05, "_Rim": 0.7}},
    "zombie_skin_dark": {"shader": "lit", "color": "#5f7656", "floats": {"_Glossiness": 0.05, "_Rim": 0.7}},
    "zombie_cloth": {"shader": "lit", "color": "#4b5046", "floats": {"_Glossiness": 0.02, "_Rim": 0.7}},
    "zombie_shirt": {"shader": "lit", "color": "#6d6657", "floats": {"_Glossiness": 0.02, "_Rim": 0.7}},
    "zombie_wound": {"shader": "lit", "color": "#5e1616", "floats": {"_Glossiness": 0.4, "_Rim": 0.7}},
    "zombie_eyes": {"shader": "unlit", "color": "#e4f26b"},
    "zombie_hair": {"shader": "lit", "color": "#2e2b22", "floats": {"_Glossiness": 0.05, "_Rim": 0.7}},
    "zombie_fade": {"shader": "fade", "color": "#ffffff"},
    # One board of the planks tile spans a plank's 0.28 m face, its gaps on the plank's edges.
    "barricade_plank": {"shader": "lit", "color": "#8a6a45", "floats": {"_Glossiness": 0.1},
                        "pattern": {"kind": "planks", "color2": "#6a4c2c", "scale": 0.893, "strength": 0.5},
                        "textureOffsets": {"_MainTex": [0, 0.125]}},
    "barricade_post": {"shader": "lit", "color": "#5a4630", "floats": {"_Glossiness": 0.1},
                       "pattern": {"kind": "planks", "color2": "#45341f", "scale": 2.0, "strength": 0.5}},
    "zombie_food": {"shader": "lit", "color": "#9c2f2f", "floats": {"_Glossiness": 0.5}},
    "zombie_food_bone": {"shader": "lit", "color": "#e8e2cf", "floats": {"_Glossiness": 0.2}},
    "gunner_body": {"shader": "lit", "color": "#3f6fb0", "floats": {"_Glossiness": 0.2}},
    "noise_marker": {"shader": "unlit", "color": "#ffcc33"},
}

# Layers of project.json the zombies use by name.
L = {"Default": 0, "Ignore Raycast": 2, "Player": 8, "Ground": 10, "Zombie": 15, "Ragdoll": 14,
     "Destination": 17, "AwarenessTrigger": 18, "Food": 19, "ZombieSensor": 20, "Barricade": 21}


def mask(*names):
    m = 0
    for n in names:
        m |= 1 << L[n]
    return m


SIGHT_MASK = mask("Player", "Food")
ATTACK_MASK = mask("Player", "Ignore Raycast")  # the player and the search volumes of barricades and allies
OBSTACLE_MASK = mask("Default")  # walls; the ground under a ray along the feet is no obstacle
# A shot through the head deals three times its damage: a level-1 zombie falls to one carbine round
# there, two on the body.
HEAD_MULTIPLIER = 3.0
# About one zombie in three drops as a ragdoll instead of playing a death clip.
RAGDOLL_SHARE = 0.3

# Level 1 must be fair with the starting carbine: walkers shuffle, runners are few, brutes slow.
TYPES = {
    "walker": dict(title="Zombie_Walker", scale=1.0, skin="zombie_skin", shirt="zombie_shirt", speed=1.1,
                   run=False, sight=11.0, cone=120.0, reach=1.9, damage=(5, 10), death=1, idle=0.0,
                   moan=(5.0, 10.0), hits=3, hair="patchy"),
    "runner": dict(title="Zombie_Runner", scale=0.93, skin="zombie_skin_pale", shirt="zombie_cloth", speed=2.4,
                   run=True, sight=14.0, cone=140.0, reach=1.8, damage=(4, 8), death=2, idle=1.0,
                   moan=(3.5, 7.0), hits=2, hair="long"),
    "brute": dict(title="Zombie_Brute", scale=1.22, skin="zombie_skin_dark", shirt="zombie_cloth", speed=0.85,
                  run=False, sight=10.0, cone=110.0, reach=2.4, damage=(9, 15), death=3, idle=0.0,
                  moan=(6.0, 12.0), hits=3, hair="bald"),
}

BONES = ["Body", "mixamorig:Spine", "mixamorig:Head", "mixamorig:LeftArm", "mixamorig:RightArm",
         "mixamorig:LeftUpLeg", "mixamorig:RightUpLeg"]


def r3(v):
    return [round(x, 3) for x in v]


def mesh(kind, size, material):
    return gen_soldiers.mesh(kind, r3(size), material)


# ---- clips -------------------------------------------------------------------------------------

ARM_REST = -80.0  # arms reach forward


def rot(bone, keys):
    return {"bone": bone, "channel": "rotation", "keys": [[round(t, 3)] + [round(a, 2) for a in e] for t, e in keys]}


def cycle(bone, length, amp, axis=0, base=(0.0, 0.0, 0.0), phase=0.0, steps=4):
    """A looping swing of `amp` degrees about one axis, sampled at `steps` keys plus the closing one."""
    import math
    keys = []
    for i in range(steps + 1):
        t = length * i / steps
        e = list(base)
        e[axis] += amp * math.sin(2 * math.pi * (i / steps + phase))
        keys.append((t, e))
    return rot(bone, keys)


def hold(bone, euler, length):
    return rot(bone, [(0.0, euler), (length, euler)])


def clips():
    c = []

    def clip(name, length, tracks, loop=False):
        c.append({"name": name, "length": length, "loop": loop, "tracks": tracks})

    clip("idle", 2.4, [cycle("Body", 2.4, 3, axis=2, base=(6, 0, 0)),
                       cycle("mixamorig:Head", 2.4, 6, axis=2, base=(12, 0, 14), phase=0.25),
                       cycle("mixamorig:LeftArm", 2.4, 5, base=(ARM_REST + 15, 0, -8)),
                       cycle("mixamorig:RightArm", 2.4, 5, base=(ARM_REST + 10, 0, 8), phase=0.5),
                       hold("mixamorig:LeftUpLeg", (0, 0, 0), 2.4), hold("mixamorig:RightUpLeg", (0, 0, 0), 2.4)],
         loop=True)
    clip("idle_sway", 3.0, [cycle("Body", 3.0, 6, axis=2, base=(10, 0, 0)),
                            cycle("mixamorig:Head", 3.0, 10, axis=2, base=(20, 0, -10)),
                            cycle("mixamorig:LeftArm", 3.0, 8, base=(-20, 0, -5)),
                            cycle("mixamorig:RightArm", 3.0, 8, base=(-25, 0, 5), phase=0.5)], loop=True)
    clip("walk", 1.4, [cycle("Body", 1.4, 5, axis=2, base=(8, 0, 0)),
                       cycle("mixamorig:Head", 1.4, 8, axis=2, base=(10, 0, 12), phase=0.25),
                       cycle("mixamorig:LeftUpLeg", 1.4, 24), cycle("mixamorig:RightUpLeg", 1.4, 24, phase=0.5),
                       cycle("mixamorig:LeftArm", 1.4, 8, base=(ARM_REST, 0, -6), phase=0.5),
                       cycle("mixamorig:RightArm", 1.4, 8, base=(ARM_REST, 0, 6))], loop=True)
    clip("run", 0.7, [cycle("Body", 0.7, 4, axis=2, base=(18, 0, 0)),
                      cycle("mixamorig:Head", 0.7, 6, base=(-10, 0, 8)),
                      cycle("mixamorig:LeftUpLeg", 0.7, 42), cycle("mixamorig:RightUpLeg", 0.7, 42, phase=0.5),
                      cycle("mixamorig:LeftArm", 0.7, 25, base=(ARM_REST + 10, 0, -10), phase=0.5),
                      cycle("mixamorig:RightArm", 0.7, 25, base=(ARM_REST + 10, 0, 10))], loop=True)
    for name, sign in (("turn_left", -1), ("turn_right", 1)):
        clip(name, 0.8, [rot("Body", [(0, (8, 0, 0)), (0.4, (8, 0, 6 * sign)), (0.8, (8, 0, 0))]),
                         rot("mixamorig:LeftUpLeg", [(0, (0, 0, 0)), (0.4, (-20, 0, 0)), (0.8, (0, 0, 0))]),
                         rot("mixamorig:RightUpLeg", [(0, (0, 0, 0)), (0.4, (15, 0, 0)), (0.8, (0, 0, 0))]),
                         hold("mixamorig:LeftArm", (ARM_REST, 0, -6), 0.8),
                         hold("mixamorig:RightArm", (ARM_REST, 0, 6), 0.8)])
    # Both arms up and down onto the victim.
    clip("attack_1", 1.0, [rot("Body", [(0, (8, 0, 0)), (0.3, (-6, 0, 0)), (0.5, (24, 0, 0)), (1.0, (8, 0, 0))]),
                           rot("mixamorig:LeftArm", [(0, (ARM_REST, 0, -6)), (0.3, (-160, 0, -10)),
                                                     (0.5, (-40, 0, -4)), (1.0, (ARM_REST, 0, -6))]),
                           rot("mixamorig:RightArm", [(0, (ARM_REST, 0, 6)), (0.3, (-160, 0, 10)),
                                                      (0.5, (-40, 0, 4)), (1.0, (ARM_REST, 0, 6))]),
                           rot("mixamorig:Head", [(0, (10, 0, 0)), (0.5, (30, 0, 0)), (1.0, (10, 0, 0))])])
    # A sideways rake of the right arm with a lunge of the head: the bite.
    clip("attack_2", 1.0, [rot("Body", [(0, (8, 0, 0)), (0.35, (14, -20, 0)), (0.55, (22, 25, 0)), (1.0, (8, 0, 0))]),
                           rot("mixamorig:RightArm", [(0, (ARM_REST, 0, 6)), (0.35, (-95, 0, 60)),
                                                      (0.55, (-70, 0, -40)), (1.0, (ARM_REST, 0, 6))]),
                           rot("mixamorig:LeftArm", [(0, (ARM_REST, 0, -6)), (1.0, (ARM_REST, 0, -6))]),
                           rot("mixamorig:Head", [(0, (10, 0, 0)), (0.5, (40, 0, 0)), (1.0, (10, 0, 0))])])
    clip("eat", 1.2, [hold("Body", (38, 0, 0), 1.2), cycle("mixamorig:Head", 1.2, 18, base=(30, 0, 0)),
                      cycle("mixamorig:LeftArm", 1.2, 10, base=(-30, 0, -10)),
                      cycle("mixamorig:RightArm", 1.2, 10, base=(-35, 0, 10), phase=0.5),
                      hold("mixamorig:LeftUpLeg", (-30, 0, 0), 1.2), hold("mixamorig:RightUpLeg", (-25, 0, 0), 1.2)],
         loop=True)
    for i, (bx, bz) in enumerate([(-18, 0), (-10, 14), (-10, -14)], start=1):
        clip("hit_%d" % i, 0.6, [rot("Body", [(0, (8, 0, 0)), (0.12, (bx, 0, bz)), (0.6, (8, 0, 0))]),
                                 rot("mixamorig:Head", [(0, (10, 0, 0)), (0.1, (-30, 0, bz)), (0.6, (10, 0, 0))]),
                                 rot("mixamorig:LeftArm", [(0, (ARM_REST, 0, -6)), (0.15, (-30, 0, -30)),
                                                           (0.6, (ARM_REST, 0, -6))]),
                                 rot("mixamorig:RightArm", [(0, (ARM_REST, 0, 6)), (0.15, (-30, 0, 30)),
                                                            (0.6, (ARM_REST, 0, 6))])])
    for name, end in (("death_back", (-90, 0, 0)), ("death_front", (88, 0, 0)), ("death_side", (4, 0, 88))):
        clip(name, 1.0, [rot("Body", [(0, (8, 0, 0)), (0.2, (8 + end[0] * 0.1, 0, end[2] * 0.1)), (0.75, end),
                                      (0.85, (end[0] * 0.95, 0, end[2] * 0.95)), (1.0, end)]),
                         rot("mixamorig:Head", [(0, (10, 0, 0)), (0.75, (-20, 0, 25)), (1.0, (-20, 0, 25))]),
                         rot("mixamorig:LeftArm", [(0, (ARM_REST, 0, -6)), (0.6, (-150, 0, -40)),
                                                   (1.0, (-160, 0, -50))]),
                         rot("mixamorig:RightArm", [(0, (ARM_REST, 0, 6)), (0.6, (-120, 0, 50)),
                                                    (1.0, (-100, 0, 60))]),
                         rot("mixamorig:LeftUpLeg", [(0, (0, 0, 0)), (1.0, (-15, 0, -8))]),
                         rot("mixamorig:RightUpLeg", [(0, (0, 0, 0)), (1.0, (10, 0, 8))])])
    clip("vault", 0.8, [rot("Body", [(0, (10, 0, 0)), (0.4, (35, 0, 0)), (0.8, (10, 0, 0))]),
                        rot("mixamorig:LeftUpLeg", [(0, (0, 0, 0)), (0.4, (-70, 0, 0)), (0.8, (0, 0, 0))]),
                        rot("mixamorig:RightUpLeg", [(0, (0, 0, 0)), (0.4, (-55, 0, 0)), (0.8, (0, 0, 0))]),
                        hold("mixamorig:LeftArm", (-100, 0, -10), 0.8), hold("mixamorig:RightArm", (-100, 0, 10), 0.8)],
         loop=True)
    clip("climb", 1.0, [hold("Body", (-5, 0, 0), 1.0),
                        cycle("mixamorig:LeftArm", 1.0, 25, base=(-165, 0, -10)),
                        cycle("mixamorig:RightArm", 1.0, 25, base=(-165, 0, 10), phase=0.5),
                        cycle("mixamorig:LeftUpLeg", 1.0, 35, base=(-30, 0, 0), phase=0.5),
                        cycle("mixamorig:RightUpLeg", 1.0, 35, base=(-30, 0, 0))], loop=True)
    clip("drop", 0.8, [hold("Body", (20, 0, 0), 0.8), hold("mixamorig:LeftArm", (-150, 0, -35), 0.8),
                       hold("mixamorig:RightArm", (-150, 0, 35), 0.8), hold("mixamorig:LeftUpLeg", (-25, 0, 0), 0.8),
                       hold("mixamorig:RightUpLeg", (-10, 0, 0), 0.8)], loop=True)
    return {"clips": c}


# ---- controllers -------------------------------------------------------------------------------

def cond(p, mode, value=None):
    c = {"parameter": p, "mode": mode}
    if value is not None:
        c["value"] = value
    return c


PARAMETERS = [("Vertical", "float"), ("ZombieTurn", "int"), ("ZombieIsTurning", "bool"), ("DisableMotion", "bool"),
              ("LocomotionMirror", "bool"), ("idleAnimation", "float"), ("isAttacking", "bool"),
              ("AttackMirror", "bool"), ("Attack", "trigger"), ("Attack 2", "trigger"), ("Null", "trigger"),
              ("Eating", "bool"), ("HitReaction", "trigger"), ("HitID", "int"), ("Death", "trigger"),
              ("DeathMirror", "bool"), ("DeathID", "int"), ("Vault", "bool"), ("Climb", "bool"), ("Drop", "bool")]

TRAVERSALS = [("Vault", "vault"), ("Climb", "climb"), ("Drop", "drop")]


def death_transitions():
    return [
        {"to": "Death Back", "conditions": [cond("Death", "if"), cond("DeathID", "equals", 1), cond("DeathMirror", "ifNot")],
         "duration": 0.1, "canTransitionToSelf": False},
        {"to": "Death Front", "conditions": [cond("Death", "if"), cond("DeathID", "equals", 1), cond("DeathMirror", "if")],
         "duration": 0.1, "canTransitionToSelf": False},
        {"to": "Death Side", "conditions": [cond("Death", "if"), cond("DeathID", "notEqual", 1)],
         "duration": 0.1, "canTransitionToSelf": False},
    ]


def death_states():
    return [{"name": "Death Back", "clip": "death_back", "loop": False},
            {"name": "Death Front", "clip": "death_front", "loop": False},
            {"name": "Death Side", "clip": "death_side", "loop": False}]


def locomotion_exits(state):
    """What every standing or moving state may go to: traversals, eating and turns."""
    out = [{"to": b, "conditions": [cond(b, "if")], "duration": 0.1} for b, _ in TRAVERSALS]
    out.append({"to": "Biting Loop", "conditions": [cond("Eating", "if")], "duration": 0.3})
    if state != "Run":
        out.append({"to": "Turn Left", "conditions": [cond("ZombieTurn", "less", -0.5)], "duration": 0.15})
        out.append({"to": "Turn Right", "conditions": [cond("ZombieTurn", "greater", 0.5)], "duration": 0.15})
    return out


def controller():
    to_idle = {"to": "Idle", "exitTime": 1.0, "duration": 0.15}
    states = [
        {"name": "Idle", "clip": "idle", "transitions": locomotion_exits("Idle") + [
            {"to": "Idle Sway", "conditions": [cond("idleAnimation", "greater", 0.5), cond("Vertical", "less", 0.3)],
             "duration": 0.4},
            {"to": "Run", "conditions": [cond("Vertical", "greater", 1.5)], "duration": 0.2},
            {"to": "Walk", "conditions": [cond("Vertical", "greater", 0.5)], "duration": 0.25}]},
        {"name": "Idle Sway", "clip": "idle_sway", "transitions": locomotion_exits("Idle") + [
            {"to": "Walk", "conditions": [cond("Vertical", "greater", 0.5)], "duration": 0.25}]},
        {"name": "Walk", "clip": "walk", "transitions": locomotion_exits("Walk") + [
            {"to": "Run", "conditions": [cond("Vertical", "greater", 1.5)], "duration": 0.2},
            {"to": "Idle", "conditions": [cond("Vertical", "less", 0.3)], "duration": 0.25}]},
        {"name": "Run", "clip": "run", "transitions": locomotion_exits("Run") + [
            {"to": "Walk", "conditions": [cond("Vertical", "less", 1.3)], "duration": 0.2}]},
        {"name": "Turn Left", "clip": "turn_left", "hooks": [{"type": "ZombieTurnOnSpot"}], "transitions": [to_idle]},
        {"name": "Turn Right", "clip": "turn_right", "hooks": [{"type": "ZombieTurnOnSpot"}], "transitions": [to_idle]},
        {"name": "Attack 1", "clip": "attack_1",
         "hooks": [{"type": "ZombieAttack", "fields": {"attackStartTime": 0.3, "attackEndTime": 0.6}}],
         "transitions": [{"to": "Idle", "conditions": [cond("Null", "if")], "duration": 0.1}, to_idle]},
        {"name": "Attack 2", "clip": "attack_2",
         "hooks": [{"type": "ZombieAttack", "fields": {"attackStartTime": 0.35, "attackEndTime": 0.6}}],
         "transitions": [{"to": "Idle", "conditions": [cond("Null", "if")], "duration": 0.1}, to_idle]},
        {"name": "Biting Loop", "clip": "eat",
         "transitions": [{"to": "Idle", "conditions": [cond("Eating", "ifNot")], "duration": 0.3}]},
    ]
    for i in (1, 2, 3):
        states.append({"name": "Hit %d" % i, "clip": "hit_%d" % i,
                       "hooks": [{"type": "ToggleZombieMotion", "fields": {"disableMotionWhileHit": True}}],
                       "transitions": [to_idle]})
    for b, clip in TRAVERSALS:
        states.append({"name": b, "clip": clip,
                       "transitions": [{"to": "Idle", "conditions": [cond(b, "ifNot")], "duration": 0.15}]})
    states += death_states()
    any_state = death_transitions() + [
        {"to": "Attack 1", "conditions": [cond("Attack", "if")], "duration": 0.1, "canTransitionToSelf": False},
        {"to": "Attack 2", "conditions": [cond("Attack 2", "if")], "duration": 0.1, "canTransitionToSelf": False},
    ] + [{"to": "Hit %d" % i, "conditions": [cond("HitReaction", "if"), cond("HitID", "equals", i)],
          "duration": 0.05, "canTransitionToSelf": True} for i in (1, 2, 3)]
    return {"clips": "anim/zombies/zombie_clips.json",
            "parameters": [{"name": n, "type": t} for n, t in PARAMETERS],
            "defaultState": "Idle", "states": states, "anyState": any_state,
            "bones": {"hips": "mixamorig:Hips", "chest": "mixamorig:Spine", "head": "mixamorig:Head"}}


def death_controller():
    """What a dying zombie switches to: the last standing pose and the three falls."""
    return {"clips": "anim/zombies/zombie_clips.json",
            "parameters": [{"name": n, "type": t} for n, t in PARAMETERS if n.startswith("Death")],
            "defaultState": "Dying", "states": [{"name": "Dying", "clip": "idle"}] + death_states(),
            "anyState": death_transitions(),
            "bones": {"hips": "mixamorig:Hips", "chest": "mixamorig:Spine", "head": "mixamorig:Head"}}


# ---- bodies ------------------------------------------------------------------------------------

def limb(ids, name, pivot, collider, visuals, mass, spine_id=None):
    """A limb turning about `pivot` (its object's place); its meshes and collider hang off it."""
    node = {"id": ids.next(), "name": name, "layer": "Ragdoll", "position": r3(pivot),
            # Off until the ragdoll: a live zombie's limbs need no bodies in the physics world.
            "components": [{"type": "Rigidbody", "enabled": False, "fields": {"mass": mass, "isKinematic": True}},
                           collider],
            "children": visuals}
    if spine_id is not None:
        node["components"].append({"type": "ConeTwistJoint", "enabled": False,
                                   "fields": {"connectedBody": {"ref": spine_id},
                                                                        "swing1": 45, "swing2": 45, "twist": 25}})
    return node


def part(name, pos, kind, size, material, rotation=None):
    o = {"name": name, "position": r3(pos), "components": [mesh(kind, size, material)]}
    if rotation:
        o["rotation"] = list(rotation)
    return o


def health_bar(ids, s):
    bar, fill_area, fill = ids.next(), ids.next(), ids.next()
    return {"id": bar, "name": "HealthBar", "layer": "UI", "position": [0, round(2.05 * s, 3), 0],
            "scale": [0.01, 0.01, 0.01],
            "components": [{"type": "Canvas", "fields": {"renderMode": "WorldSpace", "scaleWithScreenSize": False}},
                           {"type": "RectTransform", "fields": {"sizeDelta": [80, 9]}},
                           {"type": "CanvasGroup", "fields": {"alpha": 1.0}},
                           {"type": "Slider", "fields": {"interactable": False, "minValue": 0, "maxValue": 50,
                                                         "value": 50, "fillRect": {"ref": fill}}},
                           {"type": "Rotwalk.Healthbar", "fields": {"lerpDuration": 0.2}}],
            "children": [
                {"id": ids.next(), "name": "Background", "layer": "UI", "components": [
                    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                    {"type": "Image", "fields": {"color": "#1a1a1acc"}}]},
                {"id": fill_area, "name": "Fill Area", "layer": "UI", "components": [
                    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-4, -4]}}],
                 "children": [{"id": fill, "name": "Fill", "layer": "UI", "components": [
                     {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                     {"type": "Image", "fields": {"color": "#9bd84a"}}]}]}]}


def hair(style, s, head_h):
    """Matted hair over the skull: a thin patch, or long locks down the back; brutes go bald
    under a heavy brow."""
    if style == "bald":
        return [part("Brow", (0, 0.19 * s, 0.1 * s), "box", (0.22 * s, 0.045 * s, 0.08 * s), "zombie_skin_dark")]
    out = [part("Hair", (0.02 * s, head_h * 0.78, -0.02 * s), "sphere", (0.25 * s, 0.11 * s, 0.25 * s), "zombie_hair",
                rotation=[0, 0, 8])]
    if style == "long":
        out.append(part("Locks", (0, head_h * 0.45, -0.11 * s), "box", (0.2 * s, 0.26 * s, 0.05 * s), "zombie_hair",
                        rotation=[-12, 0, 0]))
    return out


def zombie(kind, t):
    ids = Ids()
    root_id = ids.next()
    s = t["scale"]
    skin, shirt = t["skin"], t["shirt"]
    spine_id = ids.next()
    # The torso: a hunched chest with a torn shirt and a wound; its pivot is the pelvis.
    torso_h = 0.62 * s
    spine = limb(ids, "mixamorig:Spine", (0, 0.02 * s, 0),
                 {"type": "BoxCollider", "fields": {"size": r3([0.44 * s, torso_h, 0.26 * s]),
                                                    "center": r3([0, torso_h / 2, 0])}},
                 [part("Chest", (0, torso_h / 2, 0), "box", (0.44 * s, torso_h, 0.26 * s), shirt),
                  part("Belly", (0.06 * s, 0.16 * s, 0.135 * s), "box", (0.2 * s, 0.18 * s, 0.02), skin),
                  part("Wound", (-0.1 * s, 0.42 * s, 0.135 * s), "box", (0.12 * s, 0.1 * s, 0.03), "zombie_wound"),
                  part("Pelvis", (0, -0.02 * s, 0), "box", (0.4 * s, 0.14 * s, 0.24 * s), "zombie_cloth"),
                  # Rags of the shirt hanging over the belt.
                  part("TatterLeft", (-0.12 * s, -0.02 * s, 0.135 * s), "box", (0.12 * s, 0.14 * s, 0.02), shirt,
                       rotation=[0, 0, 14]),
                  part("TatterRight", (0.1 * s, -0.04 * s, 0.135 * s), "box", (0.1 * s, 0.18 * s, 0.02), shirt,
                       rotation=[0, 0, -9])], 20)
    spine["id"] = spine_id
    ids.n -= 1
    head_h = 0.27 * s
    head = limb(ids, "mixamorig:Head", (0, 0.68 * s, 0.04 * s),
                {"type": "SphereCollider", "fields": {"radius": round(0.14 * s, 3), "center": r3([0, head_h / 2, 0])}},
                [part("Skull", (0, head_h / 2, 0), "sphere", (0.26 * s, head_h, 0.27 * s), skin),
                 part("Neck", (0, -0.03 * s, -0.01 * s), "cylinder", (0.1 * s, 0.16 * s, 0.1 * s), skin)] + hair(t["hair"], s, head_h) + [
                 part("Jaw", (0, 0.03 * s, 0.07 * s), "box", (0.16 * s, 0.06 * s, 0.12 * s), "zombie_skin_dark"),
                 part("LeftEye", (-0.055 * s, 0.15 * s, 0.125 * s), "box", (0.045 * s, 0.03 * s, 0.03 * s), "zombie_eyes"),
                 part("RightEye", (0.055 * s, 0.15 * s, 0.125 * s), "box", (0.045 * s, 0.03 * s, 0.03 * s), "zombie_eyes"),
                 # A face that reads at fighting range: a sunken brow over the glow, a nose stub
                 # and a torn mouth on the jaw.
                 part("Brow", (0, 0.178 * s, 0.122 * s), "box", (0.17 * s, 0.03 * s, 0.04 * s), "zombie_skin_dark"),
                 part("Nose", (0, 0.11 * s, 0.135 * s), "box", (0.035 * s, 0.055 * s, 0.035 * s), skin),
                 part("Mouth", (0, 0.045 * s, 0.13 * s), "box", (0.1 * s, 0.03 * s, 0.02 * s), "zombie_wound")],
                5, spine_id)
    arm_len = 0.62 * s

    def arm(name, side, torn):
        x = side * 0.28 * s
        # A torn sleeve ends above the elbow and bares the arm.
        sleeve = part("Sleeve", (0, -0.09 * s, 0), "capsule", (0.15 * s, 0.225 * s, 0.15 * s), shirt) if torn else \
            part("Sleeve", (0, -0.15 * s, 0), "capsule", (0.15 * s, 0.375 * s, 0.15 * s), shirt)
        return limb(ids, name, (x, 0.58 * s, 0),
                    {"type": "CapsuleCollider", "fields": {"radius": round(0.065 * s, 3), "height": round(arm_len, 3),
                                                           "center": r3([0, -arm_len / 2, 0])}},
                    [sleeve,
                     part("Forearm", (0, -0.4 * s, 0), "capsule", (0.12 * s, 0.42 * s, 0.12 * s), skin),
                     part("Hand", (0, -0.62 * s, 0.01 * s), "box", (0.1 * s, 0.11 * s, 0.07 * s), "zombie_skin_dark",
                          rotation=[12, 0, 0])],
                    4, spine_id)

    leg_len = 0.92 * s

    def leg(name, side, torn):
        x = side * 0.12 * s
        visuals = [part("Thigh", (0, -0.25 * s, 0), "capsule", (0.18 * s, 0.54 * s, 0.18 * s), "zombie_cloth"),
                   part("Shin", (0, -0.66 * s, 0), "cylinder", (0.13 * s, 0.4 * s, 0.13 * s),
                        skin if torn else "zombie_cloth"),
                   part("Foot", (0, -0.9 * s, 0.05 * s), "box", (0.14 * s, 0.07 * s, 0.26 * s), "zombie_skin_dark")]
        return limb(ids, name, (x, 0.0, 0),
                    {"type": "CapsuleCollider", "fields": {"radius": round(0.085 * s, 3), "height": round(leg_len, 3),
                                                           "center": r3([0, -leg_len / 2, 0])}}, visuals, 8, spine_id)

    limbs = [spine, head, arm("mixamorig:LeftArm", -1, True), arm("mixamorig:RightArm", 1, False),
             leg("mixamorig:LeftUpLeg", -1, False), leg("mixamorig:RightUpLeg", 1, True)]
    hips = {"id": ids.next(), "name": "mixamorig:Hips", "position": [0, round(0.94 * s, 3), 0], "children": limbs}
    body = {"id": ids.next(), "name": "Body", "children": [hips]}
    blood_id = ids.next()
    blood = {"id": blood_id, "name": "BloodDrip", "active": False, "position": [0, round(1.3 * s, 3), 0.12],
             "components": [{"type": "ParticleSystem", "fields": {
                 "preset": "blood", "looping": True, "rateOverTime": 6, "burstCount": 0,
                 "startColor": [0.32, 0.42, 0.12, 1]}}]}
    bar = health_bar(ids, s)

    renderers = []

    def collect(node):
        for c in node.get("components", []):
            if c["type"] == "MeshRenderer":
                renderers.append(node)
        for ch in node.get("children", []):
            collect(ch)
    collect(body)
    for n in renderers:
        if "id" not in n:
            n["id"] = ids.next()

    lo, hi = t["damage"]
    manager = {
        "Locomotion": {"mirrorLocomotion": False, "useTurnOnSpot": True, "PatrolAngleThreshold": 65,
                       "ChaseAngleThreshold": 150},
        "idleBehaviour": {"idleTransitionDuration": 5, "idleAnimation": t["idle"]},
        "patrolBehaviour": {"PatrolAnimation": 1, "PatrolDelay": 3},
        "sightBehaviour": {"targetsToDetect": [{"targetTag": "Player", "targetDetectionPriority": 3},
                                               {"targetTag": "AwarenessTrigger", "targetDetectionPriority": 2},
                                               {"targetTag": "Food", "targetDetectionPriority": 1}],
                           "Range": t["sight"], "Angle": t["cone"], "SearchIterationTime": 0.25,
                           "targetMask": SIGHT_MASK, "obstacleMask": OBSTACLE_MASK},
        "chaseBehaviour": {"hitZombie": t["run"], "chaseAnimation": 2, "useHeadTrack": True},
        "attackBehaviour": {"AttackDistance": t["reach"], "Angle": 100, "SearchIterationTime": 0.25,
                            "targetMask": ATTACK_MASK, "obstacleMask": OBSTACLE_MASK, "minDamage": lo,
                            "maxDamage": hi},
        "eatingBehaviour": {"FoodTag": "Food", "EatingPfx": "templates/zombies/eating_blood.json", "Hunger": 100, "depletionRate": 3, "replenishRate": 6,
                            "bellyFilledDuration": 15},
        "offmeshBehaviour": {"currentAnimatorBool": "Vault", "currentTransitDuration": 1.0,
                             "currentOffmeshCurve": {"keys": [[0, 0], [0.5, 0.6], [1, 0]]},
                             "OffMeshAreas": [
                                 {"AnimatorBool": "Vault", "TransitDuration": 0.9,
                                  "offmeshCurve": {"keys": [[0, 0], [0.5, 0.7], [1, 0]]}},
                                 {"AnimatorBool": "Climb", "TransitDuration": 1.6,
                                  "offmeshCurve": {"keys": [[0, 0], [0.7, 0.4], [1, 0]]}},
                                 {"AnimatorBool": "Drop", "TransitDuration": 0.7,
                                  "offmeshCurve": {"keys": [[0, 0], [0.3, 0.25], [1, 0]]}}]},
        "ZombieHealthStats": {"Health": 50, "hitReactionsAvailable": t["hits"], "_DeathType": "Animation",
                              "DeathID": t["death"], "_cooldownTimer": 0.85, "lookAtCameraOnHit": True,
                              "fadeZombieMesh": True, "faderMaterial": "materials/zombie_fade.json",
                              "allRenderers": [{"ref": n["id"]} for n in renderers],
                              "fadeDelay": 0.5, "fadeDuration": 0.5,
                              "headMultiplier": HEAD_MULTIPLIER, "ragdollShare": RAGDOLL_SHARE},
        "ZombieSFX": {"_hurtSFX": ["synth/zombie_groan_2"], "_attackSFX": ["synth/zombie_bite_1", "synth/zombie_bite_2"],
                      "_moanSFX": ["synth/zombie_groan_1", "synth/zombie_groan_3"],
                      "MoanIntervalMin": t["moan"][0], "MoanIntervalMax": t["moan"][1]},
        "bloodParticles": {"ref": blood_id},
        "zombieSpeed": t["speed"],
    }
    height = 1.8 * s
    root = {"id": root_id, "name": t["title"], "active": False, "layer": "Zombie", "tag": "RotwalkZombie",
            "children": [body, blood, bar],
            "components": [
                {"type": "NavMeshAgent", "fields": {"speed": t["speed"], "radius": 0.35, "height": round(height, 3),
                                                    "angularSpeed": 320, "acceleration": 10,
                                                    "stoppingDistance": 0.3}},
                {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
                {"type": "CapsuleCollider", "fields": {"center": [0, round(height / 2, 3), 0], "radius": 0.36,
                                                       "height": round(height, 3)}},
                {"type": "AudioSource", "fields": {"playOnAwake": False, "spatialBlend": 1.0, "minDistance": 2.0,
                                                   "maxDistance": 45.0}},
                {"type": "Animator", "fields": {"controller": "anim/zombies/zombie.json"}},
                {"type": "Rotwalk.RotwalkZombieStateManager", "fields": manager},
            ]}
    return {"objects": [root]}


# ---- props of the zombie scenes ------------------------------------------------------------------

def barricade():
    """Four planks nailed across a doorway 3 m wide, with a search volume zombies find it by."""
    parts = []
    objs = []
    for i, (y, tilt) in enumerate([(0.35, 4), (0.85, -5), (1.35, 3), (1.85, -4)]):
        pid = 10 + i
        parts.append({"ref": pid})
        objs.append({"id": pid, "name": "Plank%d" % i, "layer": "Barricade", "tag": "Wood", "position": [0, y, 0],
                     "rotation": [0, 0, tilt],
                     "components": [mesh("box", (3.0, 0.28, 0.08), "barricade_plank"),
                                    {"type": "Rigidbody", "fields": {"mass": 6, "isKinematic": True}},
                                    {"type": "BoxCollider", "fields": {"size": [3.0, 0.28, 0.08]}}]})
    for x in (-1.55, 1.55):
        objs.append({"name": "Post", "layer": "Barricade", "tag": "Wood", "position": [x, 1.1, 0],
                     "components": [mesh("box", (0.16, 2.2, 0.16), "barricade_post")]})
    return {"objects": [{"id": 1, "name": "Barricade", "tag": "Barricades", "layer": "Ignore Raycast",
                         "components": [{"type": "BoxCollider", "fields": {"isTrigger": True, "size": [3.2, 2.2, 0.7],
                                                                           "center": [0, 1.1, 0]}},
                                        {"type": "Veltroop.DynamicBarricades", "fields": {"parts": parts,
                                                                                          "partLifetime": 3.0}}],
                         "children": objs}]}


def food():
    return {"objects": [{"id": 1, "name": "ZombieFood", "tag": "Food", "layer": "Food",
                         "components": [{"type": "BoxCollider", "fields": {"isTrigger": True, "size": [1.2, 1.0, 1.2],
                                                                           "center": [0, 0.4, 0]}},
                                        {"type": "Rotwalk.RotwalkZombieFood"}],
                         "children": [part("Meat", (0, 0.18, 0), "box", (0.7, 0.3, 0.45), "zombie_food"),
                                      part("Bone", (0.1, 0.36, 0), "capsule", (0.1, 0.8, 0.1), "zombie_food_bone",
                                           rotation=[0, 20, 90])]}]}


def eating_blood():
    """Gore flying from the mouth while a zombie bites into its food."""
    return {"objects": [{"id": 1, "name": "EatingBlood", "components": [{"type": "ParticleSystem", "fields": {
        "preset": "blood", "playOnAwake": False, "looping": True, "rateOverTime": 14, "burstCount": 0,
        "startColor": [0.45, 0.05, 0.05, 1]}}]}]}


# The allied gunner wears the allies' blue over a soldier's body.
GUNNER_LOOK = dict(soldier_body.ENEMY, jacket="gunner_body", trousers="ally_dark", helmet="ally_helmet",
                   stripe="ally_stripe", vest="ally_vest", gear="ally_gear", armour="ally_dark")


def shooter_unit():
    """An allied gunner that holds a post and shoots the zombies it sees."""
    gun = gun_models.ranger_ar()
    # On "Ignore Raycast": zombies' attack searches find it, their sight and the player's shots
    # do not (seen, it would be chased like any tag and the chase would undo every attack).
    return {"objects": [{"id": 1, "name": "AllyGunner", "tag": "ShooterAI", "layer": "Ignore Raycast",
                         "components": [{"type": "CapsuleCollider", "fields": {"center": [0, 0.9, 0], "radius": 0.35,
                                                                               "height": 1.8}},
                                        {"type": "AudioSource", "fields": {"playOnAwake": False, "spatialBlend": 1.0,
                                                                           "minDistance": 3.0, "maxDistance": 80.0}},
                                        {"type": "Veltroop.ShooterAIStateManager", "fields": {
                                            "Health": {"Health": 120},
                                            "AttackBehaviour": {"Range": 22, "FireInterval": 0.7, "Damage": 12,
                                                                "targetMask": mask("Zombie"),
                                                                "obstacleMask": mask("Default", "Barricade")},
                                            "gunHeight": 1.4, "fireSound": "synth/rifle_shot"}}],
                         "children": [{"name": "Body", "children": soldier_body.static_body("A", GUNNER_LOOK, gun)},
                                      {"name": "Gun", "position": soldier_body.gun_at(1.0),
                                       "children": soldier_body.carried_gun(gun)}]}]}


# ---- the test range ------------------------------------------------------------------------------

PLAYER = 1000


def box(name, pos, size, material, layer="Default", tag="Untagged"):
    return {"name": name, "layer": layer, "tag": tag, "position": list(pos),
            "components": [mesh("box", size, material), {"type": "BoxCollider", "fields": {"size": list(size)}}]}


def link(ids, name, start, end, start_bool, end_bool):
    a, b = ids.next(), ids.next()
    return {"id": ids.next(), "name": name, "components": [
        {"type": "OffMeshLink", "fields": {"startTransform": {"ref": a}, "endTransform": {"ref": b},
                                           "biDirectional": True, "radius": 0.5}},
        {"type": "Rotwalk.OffMeshLinkIdentifier", "fields": {"startBoolName": start_bool, "endBoolName": end_bool}}],
        "children": [{"id": a, "name": "Start", "position": list(start)}, {"id": b, "name": "End", "position": list(end)}]}


def zombie_range():
    """A walled yard: open ground to the south for sight and attacks, a wall to hide behind, a
    1.6 m ledge with a climb link, a low wall with a vault link, a patrol path, food, a noise
    source, a barricaded gate and an allied gunner; one zombie of each type."""
    ids = Ids()
    ids.n = 100
    path_id, noise_id, indicator_id = ids.next(), ids.next(), ids.next()
    objs = [
        {"name": "RenderSettings", "components": [{"type": "RenderSettings", "fields": {
            "ambientLight": "#4a5048", "fog": True, "fogMode": "Linear", "fogColor": "#5d6657",
            "fogStartDistance": 25, "fogEndDistance": 90}}]},
        {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "Light", "fields": {
            "type": "Directional", "color": "#ffd9b0", "intensity": 1.0}}]},
        {"name": "Fill", "rotation": [30, 200, 0], "components": [{"type": "Light", "fields": {
            "type": "Directional", "color": "#9fb5d0", "intensity": 0.35}}]},
        {"name": "NavMeshSurface", "components": [{"type": "NavMeshSurface", "fields": {"agentRadius": 0.35}}]},
        box("Ground", (0, -0.5, 0), (60, 1, 60), "ground_yard", layer="Ground", tag="Dirt"),
        box("NorthFence", (0, 1.5, 30), (60, 3, 1), "concrete_dark"),
        box("SouthFence", (0, 1.5, -30), (60, 3, 1), "concrete_dark"),
        box("EastFence", (30, 1.5, 0), (1, 3, 60), "concrete_dark"),
        box("WestFence", (-30, 1.5, 0), (1, 3, 60), "concrete_dark"),
        # Sight blocker: 8 m wide, 3 m tall, across the middle of the west half.
        box("SightWall", (-15, 1.5, 0), (8, 3, 0.6), "brick"),
        # A ledge 1.6 m high in the north-east, climbed by a link from the yard.
        box("Ledge", (18, 0.8, 18), (8, 1.6, 8), "concrete"),
        link(ids, "LedgeLink", (18, 0, 13.3), (18, 1.6, 15.2), "Climb", "Drop"),
        # A low wall in the south-east that zombies vault instead of walking around.
        box("LowWall", (18, 0.45, -12), (20, 0.9, 0.5), "concrete"),
        link(ids, "VaultLink", (18, 0, -13.2), (18, 0, -10.8), "Vault", "Vault"),
        # Gate in the north-west corner: walls either side and a barricade in the gap.
        box("GateWallWest", (-24, 1.5, 20), (11, 3, 0.6), "brick"),
        box("GateWallEast", (-13, 1.5, 20), (5, 3, 0.6), "brick"),
        {"id": ids.next(), "name": "GateBarricade", "template": "templates/zombies/barricade.json", "position": [-17, 0, 20]},
        {"id": ids.next(), "name": "ZombieFood", "template": "templates/zombies/food.json", "position": [8, 0, -22]},
        {"id": ids.next(), "name": "AllyGunner", "template": "templates/zombies/ally_gunner.json", "position": [-24, 0, -24],
         "rotation": [0, 45, 0]},
        {"id": path_id, "name": "PatrolPath", "components": [{"type": "Rotwalk.WaypointsPath", "fields": {
            "waypoints": [{"ref": 301}, {"ref": 302}, {"ref": 303}]}}],
         "children": [{"id": 301, "name": "Waypoint0", "position": [4, 0, 8]},
                      {"id": 302, "name": "Waypoint1", "position": [10, 0, 2]},
                      {"id": 303, "name": "Waypoint2", "position": [4, 0, -4]}]},
        {"id": noise_id, "name": "NoiseSource", "position": [-6, 0, -14], "components": [
            {"type": "Rotwalk.AudioTarget", "fields": {"enableAtStart": False, "clipToPlay": "synth/explosion",
                                                       "AudioRange": 6.0}}],
         "children": [{"id": indicator_id, "name": "Indicator", "position": [0, 0.6, 0], "components": [
             mesh("box", (0.3, 0.3, 0.3), "noise_marker"), {"type": "Rotwalk.SimpleRotation"}]}]},
        {"id": ids.next(), "name": "NoiseEnabler", "components": [{"type": "Rotwalk.AudioTargetEnabler", "fields": {
            "_targets": [{"ref": noise_id}], "Indicators": [{"ref": indicator_id}], "i": -1}}]},
        {"id": PLAYER, "template": "templates/player.json", "position": [0, 0, -20]},
        {"id": ids.next(), "name": "RangeWalker", "template": "templates/zombies/walker.json", "position": [4, 0, 2],
         "active": True, "overrides": {"Rotwalk.RotwalkZombieStateManager": {
             "patrolBehaviour": {"PatrolPath": path_id, "PatrolDelay": 3}, "playerpos": PLAYER}}},
        {"id": ids.next(), "name": "RangeRunner", "template": "templates/zombies/runner.json", "position": [-15, 0, 8],
         "rotation": [0, 180, 0], "active": True,
         "overrides": {"Rotwalk.RotwalkZombieStateManager": {"playerpos": PLAYER}}},
        {"id": ids.next(), "name": "RangeBrute", "template": "templates/zombies/brute.json", "position": [-25, 0, 26],
         "rotation": [0, 180, 0], "active": True,
         "overrides": {"Rotwalk.RotwalkZombieStateManager": {"playerpos": PLAYER}}},
    ]
    return {"objects": objs}


# ---- project layers --------------------------------------------------------------------------

def sense_layer_pairs(project_layers):
    """Collision pairs to ignore so that each sense meets only what it is for: the sensor hears
    noises and feels the player leave, waypoints, food and noise markers meet zombie bodies."""
    meets = {"ZombieSensor": {"AwarenessTrigger", "Player"},
             "Destination": {"Zombie"},
             "Food": {"Zombie"},
             "AwarenessTrigger": {"ZombieSensor", "Zombie"}}
    named = [n for n in project_layers if n]
    pairs = []
    for layer, allowed in meets.items():
        for other in named:
            if other in allowed:
                continue
            pair = sorted([layer, other])
            if pair not in pairs:
                pairs.append(pair)
    return pairs


def wrapped(key, items, indent=2):
    """`"key": [a, b, ...]` wrapped under its bracket at 110 columns, as project.json is laid out."""
    head = " " * indent + json.dumps(key) + ": ["
    lines, line = [], head
    for i, item in enumerate(items):
        text = json.dumps(item, separators=(", ", ": ")) + ("," if i + 1 < len(items) else "]")
        if len(line) + len(text) + 1 > 110 and line != head:
            lines.append(line.rstrip())
            line = " " * len(head)
        line += text + " "
    lines.append(line.rstrip() if items else head + "]")
    return "\n".join(lines)


def update_project():
    """Adds the zombie layers and their collision pairs to project.json, keeping its layout."""
    path = os.path.join(ROOT, "project.json")
    with open(path) as f:
        project = json.load(f)
    layers = project["layers"]
    for i, name in ((17, "Destination"), (18, "AwarenessTrigger"), (19, "Food"), (20, "ZombieSensor"),
                    (21, "Barricade")):
        while len(layers) <= i:
            layers.append("")
        assert layers[i] in ("", name), "layer %d is taken by %s" % (i, layers[i])
        layers[i] = name
    pairs = [list(p) for p in project.get("layerCollisions", [])]
    for p in sense_layer_pairs(layers):
        if p not in pairs and p[::-1] not in pairs:
            pairs.append(p)
    project["layerCollisions"] = pairs
    body = []
    for key, value in project.items():
        body.append(wrapped(key, value) if isinstance(value, list) else "  %s: %s" % (json.dumps(key), json.dumps(value)))
    with open(path, "w") as f:
        f.write("{\n" + ",\n".join(body) + "\n}\n")


def main():
    update_project()
    for name, m in MATERIALS.items():
        write("materials/%s.json" % name, m)
    write("anim/zombies/zombie_clips.json", clips())
    write("anim/zombies/zombie.json", controller())
    write("anim/zombies/zombie_death.json", death_controller())
    for kind, t in TYPES.items():
        write("templates/zombies/%s.json" % kind, zombie(kind, t))
    write("templates/zombies/barricade.json", barricade())
    write("templates/zombies/food.json", food())
    write("templates/zombies/eating_blood.json", eating_blood())
    write("templates/zombies/ally_gunner.json", shooter_unit())
    write("scenes/zombie_range.json", zombie_range())


if __name__ == "__main__":
    main()
