#!/usr/bin/env python3
"""Writes the close-combat and explosive content: the grenade, its thrower, the rifles' swing,
the fists, the explosion (also left by barrels) and their clips, and wires them into the player
template (thrower and swing under the camera, fists in slot 8, GRENADE, MELEE and KNIFE
buttons). Run from the repository root; safe to run again."""
import json
import math
import os
import struct
import zlib

import effect_particles
import gen_effects
import view_hands

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
WEAPON = 11          # the weapon camera's layer
GRENADE_LAYER = 0    # Default: the firer's rays reach it, so a punch or a shot sets it off
PLAYER = "templates/player.json"
THROWER_ID, SWING_ID = 7, 8
# The scope's HUD parts in the player template.
AIM_SLIDER_ID, NORMAL_SLIDER_ID, ZOOM_IMAGE_ID = 70, 74, 78


def write(rel, doc):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def mesh(name, shape, size, material, pos=(0, 0, 0), rot=None, layer=WEAPON, children=None, oid=None):
    o = {"name": name, "layer": layer, "position": list(pos),
         "components": [{"type": "MeshRenderer", "fields": {"mesh": shape, "size": list(size), "material": material}}]}
    if rot: o["rotation"] = list(rot)
    if oid: o["id"] = oid
    if children: o["children"] = children
    return o


def track(bone, channel, keys):
    return {"bone": bone, "channel": channel, "keys": [list(k) for k in keys]}


# ---- materials ----
def materials():
    write("materials/weapons/grenade_body.json", {"shader": "lit", "color": "#4a5a2e"})
    write("materials/weapons/skin.json", {"shader": "lit", "color": "#c89a78"})
    write("materials/weapons/glove.json", {"shader": "lit", "color": "#3a3530"})
    write("materials/weapons/scorch.json", {"shader": "decal", "color": "#2a2521e6", "pattern": {"kind": "scorch"}})
    write("materials/weapons/blast_debris.json", {"shader": "lit", "color": "#3d3a36"})


# ---- the grenade and its blast ----
def grenade():
    write("templates/weapons/grenade.json", {"objects": [{
        "id": 1, "name": "Grenade", "layer": GRENADE_LAYER,
        "components": [
            {"type": "SphereCollider", "fields": {"radius": 0.07}},
            # Light, so the thrower's 200 carry it about fifteen metres; drag lets it roll to a stop.
            {"type": "Rigidbody", "fields": {"mass": 0.3, "drag": 0.1, "angularDrag": 0.8}},
            {"type": "grenade", "fields": {"explosion": "templates/impacts/grenade_explosion.json",
                                           "waitTime": 2.0, "hitpoints": 50}},
        ],
        "children": [
            mesh("Body", "sphere", (0.12, 0.14, 0.12), "materials/weapons/grenade_body.json", layer=GRENADE_LAYER),
            mesh("Lever", "box", (0.02, 0.08, 0.03), "materials/weapons/gunmetal.json", (0.05, 0.05, 0),
                 layer=GRENADE_LAYER),
            {"name": "Trail", "layer": GRENADE_LAYER, "components": [{"type": "ParticleSystem", "fields": {
                "preset": "muzzleSmoke", "looping": True, "rateOverTime": 18, "startSize": 0.08, "endSize": 0.35,
                "startLifetimeMin": 0.3, "startLifetimeMax": 0.6, "worldSpace": True}}]},
        ]}]})

    fireball, particles = effect_particles.blast()
    flash = {"name": "Flash", "position": [0, 0.6, 0], "components": [
        {"type": "Light", "fields": {"type": "Point", "color": [1.0, 0.7, 0.35, 1], "intensity": 6, "range": 14}},
        {"type": "SelfDestruct", "fields": {"selfdestruct_in": 0.12}}]}
    scorch = mesh("Scorch", "quad", (3.2, 3.2, 1), "materials/weapons/scorch.json", (0, 0.02, 0), (90, 0, 0),
                  layer=0)
    scorch["components"].append({"type": "ImpactDecal", "fields": {"holdSeconds": 12, "fadeSeconds": 4,
                                                                   "settleOnGround": True}})
    write("templates/impacts/grenade_explosion.json", {"objects": [{
        "id": 1, "name": "Explosion",
        "components": [
            {"type": "ParticleSystem", "fields": fireball},
            {"type": "AudioSource", "fields": {"playOnAwake": False, "spatialBlend": 1, "minDistance": 6}},
            {"type": "explosionForce", "fields": {
                "radius": 5, "power": 200, "waitTime": 5, "damage": 150, "myrotation": [0, 0, 0],
                "explodeSounds": ["synth/explosion", "synth/explosion_2", "synth/explosion_3"]}},
            {"type": "BlastShake", "fields": {"reach": 18, "strength": 4, "duration": 0.55}},
        ],
        "children": [flash] + particles + [scorch]}]})

    barrel_path = os.path.join(ROOT, "templates/explosive_barrel.json")
    barrel = json.load(open(barrel_path))
    for c in barrel["objects"][0]["components"]:
        if c["type"] == "explosive":
            c["fields"]["explosion"] = "templates/impacts/grenade_explosion.json"
    write("templates/explosive_barrel.json", barrel)


# ---- the hands ----
def hand(name, pos, oid=None):
    return {"name": name, "layer": WEAPON, "position": list(pos), **({"id": oid} if oid else {}), "children": [
        mesh("Sleeve", "box", (0.09, 0.09, 0.3), "materials/weapons/glove.json", (0, 0, -0.16)),
        mesh("Fist", "box", (0.085, 0.085, 0.1), "materials/weapons/skin.json")]}


def thrower():
    write("anim/weapons/grenade_thrower.json", {"clips": [{"name": "throwAnim", "length": 1.3, "tracks": [
        track("Arm", "position", [(0, 0.22, -0.4, 0.75), (0.35, 0.24, -0.12, 0.72), (0.9, 0.25, -0.08, 0.68),
                                  (1.05, 0.08, 0.0, 1.15), (1.3, 0.22, -0.4, 0.75)]),
        track("Arm", "rotation", [(0, 20, 0, 0), (0.9, -40, 0, 0), (1.05, 30, 0, 0), (1.3, 20, 0, 0)])]}]})
    arm = hand("Arm", (0.22, -0.4, 0.75))
    arm["children"].append(mesh("HeldGrenade", "sphere", (0.07, 0.085, 0.07), "materials/weapons/grenade_body.json",
                                (0, 0.06, 0.04)))
    write("templates/weapons/grenade_thrower.json", {"objects": [{
        "id": 1, "name": "GrenadeThrower", "layer": WEAPON, "position": [0.2, -0.05, 0.7],
        "components": [
            {"type": "ClipPlayer", "fields": {"clips": "anim/weapons/grenade_thrower.json", "clip": "throwAnim",
                                              "playAutomatically": False}},
            {"type": "AudioSource", "fields": {"playOnAwake": False}},
            {"type": "throwgrenade", "fields": {"throwforce": 200, "ejectdelay": 0.95,
                                                "projectile": "templates/weapons/grenade.json",
                                                "throwSound": "synth/grenade_throw", "myAudioSource": {"ref": 1}}}],
        "children": [{"name": "Model", "layer": WEAPON, "position": [-0.2, 0.05, -0.7], "children": [arm]}]}]})


def swing():
    write("anim/weapons/melee_swing.json", {"clips": [
        {"name": "swing1", "length": 0.55, "tracks": [
            track("Butt", "position", [(0, 0.3, -0.35, 0.75), (0.15, 0.06, -0.1, 0.95), (0.3, -0.05, -0.12, 1.0),
                                       (0.55, 0.3, -0.35, 0.75)]),
            track("Butt", "rotation", [(0, 0, 30, 0), (0.15, -10, -10, 0), (0.55, 0, 30, 0)])]},
        {"name": "swing2", "length": 0.6, "tracks": [
            track("Butt", "position", [(0, -0.25, -0.38, 0.75), (0.18, 0.0, -0.09, 0.98), (0.35, 0.1, -0.1, 1.0),
                                       (0.6, -0.25, -0.38, 0.75)]),
            track("Butt", "rotation", [(0, 0, -30, 0), (0.18, -15, 10, 0), (0.6, 0, -30, 0)])]}]})
    butt = {"name": "Butt", "layer": WEAPON, "position": [0.3, -0.35, 0.75], "children": [
        mesh("Stock", "box", (0.06, 0.12, 0.28), "materials/weapons/wood_stock.json"),
        mesh("Plate", "box", (0.065, 0.13, 0.02), "materials/weapons/gunmetal.json", (0, 0, 0.14)),
        hand("Hand", (0.0, -0.07, -0.12))]}
    write("templates/weapons/melee_swing.json", {"objects": [{
        "id": 1, "name": "MeleeSwing", "layer": WEAPON,
        "components": [
            {"type": "ClipPlayer", "fields": {"clips": "anim/weapons/melee_swing.json", "clip": "swing1",
                                              "playAutomatically": False}},
            {"type": "AudioSource", "fields": {"playOnAwake": False}},
            {"type": "meleeWeapon", "fields": {"attackSound": "synth/melee_swing", "myAudioSource": {"ref": 1},
                                               "attackAnims": ["swing1", "swing2"], "firedelay": 0.2}}],
        "children": [butt]}]})


def fists():
    rest_l, rest_r = (-0.22, -0.2, 0.75), (0.22, -0.2, 0.75)
    write("anim/weapons/fists.json", {"clips": [
        {"name": "punch", "length": 0.55, "tracks": [
            track("RightFist", "position", [(0, *rest_r), (0.25, 0.04, -0.07, 1.1), (0.32, 0.04, -0.07, 1.12),
                                            (0.55, *rest_r)]),
            track("LeftFist", "position", [(0, *rest_l), (0.3, -0.25, -0.24, 0.62), (0.55, *rest_l)])]},
        {"name": "ready", "length": 0.35, "tracks": [
            track("RightFist", "position", [(0, 0.22, -0.55, 0.6), (0.35, *rest_r)]),
            track("LeftFist", "position", [(0, -0.22, -0.55, 0.6), (0.35, *rest_l)])]},
        {"name": "hide", "length": 0.2, "tracks": [
            track("RightFist", "position", [(0, *rest_r), (0.2, 0.22, -0.55, 0.6)]),
            track("LeftFist", "position", [(0, *rest_l), (0.2, -0.22, -0.55, 0.6)])]}]})
    write("templates/weapons/fists.json", {"objects": [{
        "id": 1, "name": "Fists", "layer": WEAPON,
        "components": [
            {"type": "ClipPlayer", "fields": {"clips": "anim/weapons/fists.json", "clip": "ready",
                                              "playAutomatically": False}},
            {"type": "AudioSource", "fields": {"clip": "synth/reload_short", "playOnAwake": False}},
            {"type": "PunchHit", "fields": {
                "normalposition": [0, 0, 0], "speed": 2, "myAudioSource": {"ref": 1}, "fireAudioSource": {"ref": 2},
                "fireAnimsA": "punch", "hideA": "hide", "normalFOV": 65, "weaponnormalFOV": 32,
                "inaccuracy": 0.02, "force": 500, "damage": 50, "range": 2, "retractPos": [0, -0.5, -0.1],
                "runXrotation": 20, "runYrotation": -20, "runposition": [0, -0.05, 0]}}],
        "children": [hand("RightFist", rest_r), hand("LeftFist", rest_l),
                     {"id": 2, "name": "PunchSound", "layer": WEAPON, "components": [
                         {"type": "AudioSource", "fields": {"clip": "synth/melee_swing", "playOnAwake": False}}]}]}]})


# ---- what the player leaves at death ----
EYE_HEIGHT = 1.75


def dead_player():
    """The view a player dies into: the eye drops from standing height to the ground and rolls
    onto its side, and stays there behind the defeat panel (the player's own camera goes with
    the player)."""
    write("anim/player/dead_player.json", {"clips": [{"name": "fall", "length": 0.9, "tracks": [
        track("DeathCamera", "position", [(0, 0, EYE_HEIGHT, 0), (0.35, 0, 1.1, 0.1), (0.9, 0, 0.3, 0.25)]),
        track("DeathCamera", "rotation", [(0, 0, 0, 0), (0.35, 8, 0, 20), (0.9, -12, 0, 75)])]}]})
    write("templates/dead_player.json", {"objects": [{
        "name": "DeadPlayer",
        "components": [{"type": "ClipPlayer", "fields": {"clips": "anim/player/dead_player.json", "clip": "fall",
                                                         "playAutomatically": True}}],
        "children": [{"name": "DeathCamera", "tag": "MainCamera", "layer": "Player", "position": [0, EYE_HEIGHT, 0],
                      "components": [
                          {"type": "Camera", "fields": {"fieldOfView": 60, "nearClipPlane": 0.1, "farClipPlane": 600,
                                                        "depth": 0, "cullingMask": -2049}},
                          {"type": "AudioListener"}]}]}]})


# ---- the bolt-action rifle ----
TRIGGER_HAND, SUPPORT_HAND = (0.0, -0.09, -0.08), (-0.02, -0.07, 0.32)
# The bolt handle's knob in the bolt's frame.
BOLT_KNOB = (0.058, 0.0, -0.02)


def sniper():
    gm, wood, brass = "materials/weapons/gunmetal.json", "materials/weapons/wood_stock.json", "materials/weapons/brass.json"
    write("materials/weapons/scope_lens.json", {"shader": "lit", "color": "#1c3a4a"})
    rest = [(0, 0, 0, 0)]
    # Lift the bolt, draw it back, push it home, turn it down: the trigger hand works its knob.
    bolt_rot = [(0, 0, 0, 0), (0.15, 0, 0, 70), (0.65, 0, 0, 70), (0.8, 0, 0, 0), (0.9, 0, 0, 0)]
    bolt_pos = [(0, 0.035, 0.045, 0.0), (0.15, 0.035, 0.045, 0.0), (0.35, 0.035, 0.045, -0.09),
                (0.55, 0.035, 0.045, -0.09), (0.7, 0.035, 0.045, 0.0), (0.9, 0.035, 0.045, 0.0)]
    reload = {"name": "reload", "length": 2.2, "tracks": [
        track("Model", "rotation", [(0, 0, 0, 0), (0.3, 8, 0, 20), (1.9, 8, 0, 20), (2.2, 0, 0, 0)]),
        track("Magazine", "position", [(0, 0, -0.07, 0.03), (0.4, 0, -0.25, 0.03), (1.1, 0, -0.25, 0.03),
                                       (1.6, 0, -0.07, 0.03), (2.2, 0, -0.07, 0.03)])]}
    write("anim/weapons/bolt_rifle.json", {"clips": [
        {"name": "fire", "length": 0.35, "tracks": [
            track("Model", "position", [(0, 0, 0, 0), (0.06, 0, 0.01, -0.07), (0.35, 0, 0, 0)]),
            track("Model", "rotation", [(0, 0, 0, 0), (0.06, -6, 0, 0), (0.35, 0, 0, 0)])]},
        {"name": "bolt", "length": 0.9, "tracks": [
            track("Bolt", "rotation", bolt_rot), track("Bolt", "position", bolt_pos),
            track("Model", "rotation", [(0, 0, 0, 0), (0.3, 0, 0, -8), (0.7, 0, 0, -8), (0.9, 0, 0, 0)])] +
            view_hands.tracks("TriggerHand", view_hands.bolt_hand(0.9, TRIGGER_HAND, [list(k) for k in bolt_pos],
                                                                  [list(k) for k in bolt_rot], BOLT_KNOB))},
        view_hands.with_hands(reload, SUPPORT_HAND, beside=True),
        {"name": "ready", "length": 0.6, "tracks": [
            track("Model", "rotation", [(0, 30, 0, 0), (0.6, 0, 0, 0)])]},
        {"name": "hide", "length": 0.3, "tracks": [
            track("Model", "rotation", [(0, 0, 0, 0), (0.3, 30, 0, 0)])]}]})
    model = {"id": 2, "name": "Model", "layer": WEAPON, "children": [
        mesh("Receiver", "box", (0.06, 0.08, 0.3), gm, (0, 0, 0.03)),
        mesh("Barrel", "cylinder", (0.026, 0.3, 0.026), gm, (0, 0.015, 0.48), (90, 0, 0)),
        mesh("Brake", "cylinder", (0.036, 0.03, 0.036), gm, (0, 0.015, 0.785), (90, 0, 0)),
        mesh("Stock", "box", (0.055, 0.11, 0.26), wood, (0, -0.025, -0.24)),
        mesh("Cheek", "box", (0.05, 0.03, 0.12), wood, (0, 0.04, -0.22)),
        mesh("Grip", "box", (0.04, 0.1, 0.05), wood, (0, -0.08, -0.07), (-15, 0, 0)),
        mesh("Guard", "box", (0.06, 0.05, 0.3), wood, (0, -0.03, 0.3)),
        mesh("Scope", "cylinder", (0.045, 0.16, 0.045), gm, (0, 0.085, 0.03), (90, 0, 0), oid=11, children=[
            mesh("FrontBell", "cylinder", (0.06, 0.05, 0.06), gm, (0, 0.18, 0)),
            mesh("RearBell", "cylinder", (0.055, 0.04, 0.055), gm, (0, -0.17, 0)),
            mesh("Turret", "cylinder", (0.025, 0.04, 0.025), brass, (0, 0, -0.03), (90, 0, 0))]),
        dict(mesh("ScopeLens", "quad", (0.05, 0.05, 1), "materials/weapons/scope_lens.json", (0, 0.085, -0.15)),
             id=12, active=False),
        {"id": 8, "name": "Bolt", "layer": WEAPON, "position": [0.035, 0.045, 0.0], "children": [
            mesh("BoltBody", "box", (0.02, 0.02, 0.08), gm),
            mesh("BoltHandle", "box", (0.05, 0.012, 0.012), gm, (0.03, 0, -0.02)),
            mesh("BoltKnob", "sphere", (0.022, 0.022, 0.022), gm, (0.058, 0, -0.02))]},
        mesh("Magazine", "box", (0.05, 0.07, 0.09), gm, (0, -0.07, 0.03), oid=10),
        {"id": 31, "name": "ShellPos", "layer": WEAPON, "position": [0.05, 0.04, 0.02], "rotation": [0, 90, 0]},
        gen_effects.flash_placement(32, (0, 0.015, 0.81), view=True),
        {"id": 33, "name": "MuzzleSmoke", "layer": WEAPON, "position": [0, 0.015, 0.81], "components": [
            {"type": "ParticleSystem", "fields": effect_particles.muzzle_smoke_fields()}]}]}
    arms = {"id": 13, "name": "Arms", "layer": WEAPON, "children": [
        hand("TriggerHand", TRIGGER_HAND), hand("SupportHand", SUPPORT_HAND)]}
    write("templates/weapons/bolt_rifle.json", {"objects": [{
        "id": 1, "name": "Bolt Rifle", "layer": WEAPON, "position": [0.22, -0.22, 0.45],
        "components": [
            {"type": "ClipPlayer", "fields": {"clips": "anim/weapons/bolt_rifle.json", "clip": "ready",
                                              "playAutomatically": False}},
            {"type": "AudioSource", "fields": {"playOnAwake": False}},
            {"type": "sniper", "fields": {
                "normalposition": [0.22, -0.22, 0.45], "aimposition": [0.0, -0.12, 0.3],
                "retractPos": [0.22, -0.8, 0.3], "runposition": [0.12, -0.3, 0.38], "runXrotation": 20,
                "runYrotation": -35, "speed": 1.0, "aimFOV": 25, "normalFOV": 65, "weaponnormalFOV": 32,
                "weaponaimFOV": 20, "myAudioSource": {"ref": 1}, "fireAudioSource": {"ref": 20},
                "emptySound": "synth/empty_click", "fireSound": "synth/sniper_shot", "readySound": "synth/reload_short",
                "reloadSound": "synth/reload_full", "projectilecount": 1, "inaccuracy": 0.04, "spreadNormal": 0.04,
                "spreadAim": 0.0, "force": 800, "damage": 150, "range": 400, "recoil": 12, "fireAnim": "fire",
                "reloadAnim": "reload", "readyAnim": "ready", "ejectshellAnim": "bolt",
                "shell": "templates/weapons/shell.json", "shellPos": {"ref": 31}, "shellejectdelay": 0.35,
                "ammo": 40, "currentammo": 5, "clipSize": 5, "muzzle": {"ref": 32}, "muzzlesmoke": {"ref": 33},
                "clipShell": {"ref": 10}, "scopeOriginal": {"ref": 2}, "scopeQuad": {"ref": 12}, "arms": {"ref": 13}}}],
        "children": [model, arms, {"id": 20, "name": "FireAudio", "layer": WEAPON,
                                   "components": [{"type": "AudioSource", "fields": {"playOnAwake": False}}]}]}]})


def scope_overlay(width=1280, height=720):
    """The scope seen through: black around a round field, a thin reticle with thick outer posts
    and mil dots. Stretched over the whole screen, so it is drawn at the screen's 16:9."""
    cx, cy, r = width / 2, height / 2, height * 0.46
    rows = []
    for y in range(height):
        row = bytearray([0])
        dy = y + 0.5 - cy
        for x in range(width):
            dx = x + 0.5 - cx
            d = math.hypot(dx, dy)
            a = 0
            if d > r:
                a = min(255, int(255 * (d - r) / 6.0) + 200) if d < r + 8 else 255
            else:
                ax, ay = abs(dx), abs(dy)
                thin = (ax < 0.8 or ay < 0.8) and d > 4
                post = (ay < 3.0 and ax > r * 0.55) or (ax < 3.0 and dy > r * 0.55)
                dot = d < 2.2
                mil = False
                for k in range(1, 5):
                    m = k * r * 0.1
                    if math.hypot(ax - m, ay) < 2.4 or math.hypot(ax, ay - m) < 2.4:
                        mil = True
                vignette = max(0.0, (d - r * 0.8) / (r * 0.2))
                if thin or post or dot or mil:
                    a = 235
                else:
                    a = int(110 * vignette ** 2)
            row += bytes((0, 0, 0, a))
        rows.append(bytes(row))
    raw = b"".join(rows)
    chunk = lambda tag, data: struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(os.path.join(ROOT, "textures/scope_overlay.png"), "wb") as f:
        f.write(png)


def rect(amin, amax, pos, size, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
                                                "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def zoom_slider(oid, name, active, pos):
    """A zoom slider by the left thumb, upright at the screen's left edge so it stays clear of the
    scope's ring at any width: up zooms in, 65 degrees (no zoom) at the bottom down to 8 at the top."""
    return {"id": oid, "name": name, "layer": "UI", "active": active, "components": [
        rect((0, 0.5), (0, 0.5), pos, (40, 300)), {"type": "Image", "fields": {
            "color": [0.1, 0.1, 0.1, 0.55], "sprite": "pill"}},
        {"type": "Slider", "fields": {"minValue": 8, "maxValue": 65, "value": 65, "fillRect": oid + 1,
                                      "handleRect": oid + 2, "direction": "TopToBottom"}}], "children": [
        {"id": oid + 1, "name": "Fill", "layer": "UI", "components": [
            rect((0, 0), (1, 0), (0, 0), (0, 0), (0.5, 0)), {"type": "Image", "fields": {
                "color": [0.9, 0.9, 0.85, 0.5], "sprite": "pill"}}]},
        {"id": oid + 2, "name": "Handle", "layer": "UI", "components": [
            rect((0.5, 0), (0.5, 0), (0, 0), (12, 34)), {"type": "Image", "fields": {"sprite": "circle", "color": [1, 1, 1, 0.9]}}]},
        {"id": oid + 3, "name": "Label", "layer": "UI", "components": [
            rect((0.5, 1), (0.5, 1), (0, 22), (120, 30)), {"type": "Text", "fields": {
                "text": "ZOOM", "fontSize": 18, "alignment": "MiddleCenter", "color": [1, 1, 1, 0.9], "outline": True}}]}]}


def scope_hud():
    overlay = {"id": ZOOM_IMAGE_ID, "name": "ScopeOverlay", "layer": "UI", "active": False, "components": [
        rect((0, 0), (1, 1), (0, 0), (0, 0)), {"type": "Image", "fields": {"sprite": "textures/scope_overlay.png",
                                                                          "color": [1, 1, 1, 1]}}]}
    return [overlay, zoom_slider(AIM_SLIDER_ID, "ZoomSlider", False, (90, -60)),
            zoom_slider(NORMAL_SLIDER_ID, "ScopeSlider", False, (90, -60))]


# ---- the player template ----
def walk(obj):
    yield obj
    for c in obj.get("children", []):
        yield from walk(c)


def touch_button(name, label, button, pos, icon=None):
    """A round touch button in the HUD's look: a thin rim, and an icon above the label when given."""
    rect = lambda amin, amax, p, size: {"type": "RectTransform", "fields": {
        "anchorMin": amin, "anchorMax": amax, "pivot": [0.5, 0.5], "anchoredPosition": p, "sizeDelta": size}}
    # White on a dark fill reads over a bright sky as well as over a dark wall.
    text = {"type": "Text", "fields": {"text": label, "fontSize": 20, "alignment": "MiddleCenter",
                                        "color": [1, 1, 1, 1], "outline": True}}
    children = [{"name": "Rim", "layer": "UI", "components": [
        rect([0, 0], [1, 1], [0, 0], [0, 0]),
        {"type": "Image", "fields": {"color": [1, 1, 1, 0.6], "sprite": "rim", "raycastTarget": False}}]}]
    if icon:
        children += [
            {"name": "Label", "layer": "UI", "components": [rect([0.5, 0.5], [0.5, 0.5], [0, -16], [80, 30]), text]},
            {"name": "Icon", "layer": "UI", "components": [
                rect([0.5, 0.5], [0.5, 0.5], [0, 12], [28, 28]),
                {"type": "Image", "fields": {"color": [1, 1, 1, 0.9], "sprite": icon, "raycastTarget": False}}]}]
    else:
        children.append({"name": "Label", "layer": "UI", "components": [rect([0, 0], [1, 1], [0, 0], [0, 0]), text]})
    return {"name": name, "layer": "UI", "components": [
        rect([1, 0], [1, 0], pos, [96, 96]),
        {"type": "Image", "fields": {"sprite": "circle", "color": [0.06, 0.09, 0.13, 0.55]}},
        {"type": "TouchButton", "fields": {"button": button}}], "children": children}


def player():
    path = os.path.join(ROOT, PLAYER)
    doc = json.load(open(path))
    objs = {o.get("id"): o for o in walk(doc["objects"][0]) if o.get("id") is not None}
    camera = objs[2]
    camera["children"] = [c for c in camera["children"] if c.get("id") not in (THROWER_ID, SWING_ID)]
    camera["children"] += [
        {"id": THROWER_ID, "name": "GrenadeThrower", "template": "templates/weapons/grenade_thrower.json",
         "layer": "Weapon", "active": False, "overrides": {"throwgrenade": {"player": {"ref": 1}}}},
        {"id": SWING_ID, "name": "MeleeSwing", "template": "templates/weapons/melee_swing.json",
         "layer": "Weapon", "active": False, "overrides": {"meleeWeapon": {"rayfirer": {"ref": 4}}}}]
    objs[107].clear()
    objs[107].update({"id": 107, "name": "Weapon7", "template": "templates/weapons/bolt_rifle.json", "layer": "Weapon",
                      "overrides": {"sniper": {
                          "rayfirer": {"ref": 4}, "player": {"ref": 1}, "recoilCamera": {"ref": 2},
                          "weaponcamera": {"ref": 3}, "aimSlider": {"ref": AIM_SLIDER_ID},
                          "normelSlider": {"ref": NORMAL_SLIDER_ID}, "zoomImage": {"ref": ZOOM_IMAGE_ID}}}})
    for oid in range(100, 108):
        gun = objs[oid]["overrides"]
        for kind in gun.values():
            kind["grenadethrower"] = {"ref": THROWER_ID}
            kind["meleeweapon"] = {"ref": SWING_ID}
    slot8 = objs[108]
    slot8.clear()
    slot8.update({"id": 108, "name": "Weapon8", "template": "templates/weapons/fists.json", "layer": "Weapon",
                  "overrides": {"PunchHit": {"player": {"ref": 1}, "rayfirer": {"ref": 4},
                                             "grenadethrower": {"ref": THROWER_ID}, "weaponcamera": {"ref": 3}}}})
    hud = objs[40]
    scope_names = ("ScopeOverlay", "ZoomSlider", "ScopeSlider")
    hud["children"] = [c for c in hud["children"] if c["name"] not in scope_names]
    # The overlay goes first, under every other part of the HUD.
    hud["children"] = scope_hud() + hud["children"]
    body = next(c for c in doc["objects"][0]["components"] if c["type"] == "playercontroller")
    body["fields"]["Deadplayer"] = "templates/dead_player.json"
    touch = next(o for o in walk(doc["objects"][0]) if o["name"] == "TouchControls")
    touch["children"] = [c for c in touch["children"] if c["name"] not in ("MeleeButton", "KnifeButton")]
    touch["children"] += [touch_button("MeleeButton", "MELEE", "Melee", [-120, 545]),
                          touch_button("KnifeButton", "KNIFE", "Knife", [-260, 480])]
    write(PLAYER, doc)


if __name__ == "__main__":
    materials()
    grenade()
    thrower()
    swing()
    fists()
    sniper()
    scope_overlay()
    dead_player()
    player()
