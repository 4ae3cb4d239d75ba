"""Ambience props of the level maps, built from the scene effect components: spinning fans and
radar dishes, flickering lamps, lights switched off far from the player, scrolling conveyors,
water and screens, smoke plumes, a refinery flare, smoking chimneys, camera-facing glows, bobbing
pickups, the game's own pointer.

gen_maps.py calls one function per map before writing it; this module also writes the
effect materials and the pointer picture."""
import json
import math
import os
import struct
import zlib

import effect_particles

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
CURSOR = "textures/cursor.png"

MATERIALS = {
    "fx_conveyor": {"shader": "lit", "color": "#3c3c40", "pattern": {"kind": "stripes", "color2": "#1c1c1e",
                                                                      "scale": 4.0, "strength": 0.8}},
    "fx_water": {"shader": "lit", "color": "#3f6f8f", "floats": {"_Glossiness": 0.9},
                 "pattern": {"kind": "noise", "color2": "#2c5670", "scale": 1.5, "strength": 0.6}},
    "fx_screen": {"shader": "unlit", "color": "#5ad0ff", "pattern": {"kind": "stripes", "color2": "#1a3a66",
                                                                      "scale": 6.0, "strength": 0.9}},
    "fx_fan": {"shader": "lit", "color": "#9aa0a6", "floats": {"_Glossiness": 0.5}},
}


def write_assets():
    for name, m in MATERIALS.items():
        with open(os.path.join(ROOT, "materials", name + ".json"), "w") as f:
            json.dump(m, f, indent=1)
            f.write("\n")
    write_cursor(os.path.join(ROOT, CURSOR))


def write_png(path, size, pixel):
    """An RGBA picture of `size` x `size` whose pixel (x, y) is pixel(x, y) -> 4 bytes."""
    rows = [b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(size)) for y in range(size)]

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) + \
        chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def write_cursor(path, size=32):
    """A white arrow with a dark outline, its tip at the top-left corner (the hot spot)."""
    def inside(x, y):
        return 0 <= x <= y * 0.55 and y < size * 0.8
    def pixel(x, y):
        if not inside(x, y):
            return (0, 0, 0, 0)
        edge = not (inside(x - 1, y) and inside(x + 1, y) and inside(x, y + 1) and inside(x, y - 1))
        return (20, 20, 24, 255) if edge else (250, 250, 250, 255)
    write_png(path, size, pixel)


def mesh(mesh_kind, size, material):
    return {"type": "MeshRenderer", "fields": {"mesh": mesh_kind, "size": list(size),
                                               "material": "materials/%s.json" % material}}


def fan(m, name, pos, rot_y=0.0, speed=240):
    """A wall fan: a housing and blades spinning about the axis it faces."""
    m.add({"name": name, "position": list(pos), "rotation": [0, rot_y, 0], "children": [
        {"name": "Housing", "components": [mesh("cylinder", (1.6, 0.3, 1.6), "metal")], "rotation": [90, 0, 0]},
        {"name": "Blades", "position": [0, 0, -0.2],
         "components": [mesh("box", (1.4, 0.18, 0.05), "fx_fan"),
                        {"type": "ParticleRotation", "fields": {"RotateSpeed": speed, "RotateZ": True}}],
         "children": [{"name": "Blade2", "rotation": [0, 0, 90], "components": [mesh("box", (1.4, 0.18, 0.05), "fx_fan")]}]}]})


def radar(m, name, pos, speed=40):
    """A radar dish on a mast, turning about the vertical."""
    m.add({"name": name, "position": list(pos), "children": [
        {"name": "Mast", "position": [0, 1, 0], "components": [mesh("cylinder", (0.3, 2, 0.3), "metal")]},
        {"name": "Dish", "position": [0, 2.2, 0], "components": [
            {"type": "tazo_rotate", "fields": {"rotate_y": speed}}], "children": [
            {"name": "Reflector", "position": [0, 0.4, 0.3], "rotation": [-60, 0, 0],
             "components": [mesh("cylinder", (2.2, 0.15, 2.2), "metal")]},
            {"name": "Feed", "position": [0, 0.9, 0.9], "components": [mesh("box", (0.15, 0.15, 0.8), "hazard")]}]}]})


def smoke(m, name, pos, **look):
    """A plume rising from a chimney, tower or vent (particles fading as they spread)."""
    m.add(effect_particles.emitter(name, pos, effect_particles.smoke_fields(**look)))


STEAM = dict(startColor=[0.92, 0.92, 0.9, 0.55], endColor=[0.95, 0.95, 0.95, 0.0], startSize=3.5, endSize=10,
             rateOverTime=1.6)
SOOT = dict(startColor=[0.16, 0.15, 0.15, 0.6], endColor=[0.3, 0.3, 0.32, 0.0], rateOverTime=1.8)


def flare_stack(m, name, pos, height):
    """A refinery flare: a tall stack beyond the fence burning off gas, lighting the tanks."""
    x, y, z = pos
    top = y + height
    m.add({"name": name, "position": [x, y + height / 2, z], "components": [mesh("cylinder", (1.2, height, 1.2), "metal")]})
    m.add(effect_particles.emitter(name + "Flame", (x, top + 0.2, z), effect_particles.fire_fields(
        startSize=2.2, endSize=0.8, startSpeedMin=2.5, startSpeedMax=4.0, rateOverTime=16, radius=0.4,
        startLifetimeMin=0.5, startLifetimeMax=0.9)))
    m.add({"name": name + "Light", "position": [x, top + 1.5, z], "components": [
        {"type": "Light", "fields": {"type": "Point", "color": "#ff8a30", "intensity": 2.2, "range": 45}},
        {"type": "Lightflicker", "fields": {"minFlickerIntensity": 1.6, "maxFlickerIntensity": 2.6}}]})
    smoke(m, name + "Smoke", (x, top + 3, z), **SOOT)


def chimney(m, building, dx, dz, height=2.5):
    """A chimney on a building's roof, smoking."""
    b = next(o for o in m.children if o.get("name") == building)
    size = b["components"][0]["fields"]["size"]
    x, z = b["position"][0] + dx, b["position"][2] + dz
    roof = size[1]
    m.add({"name": building + "Chimney", "position": [x, roof + height / 2, z],
           "components": [mesh("box", (0.9, height, 0.9), "brick")]})
    smoke(m, building + "Smoke", (x, roof + height + 0.3, z), startColor=[0.35, 0.33, 0.32, 0.5],
          endColor=[0.55, 0.52, 0.5, 0.0], rateOverTime=1.5, startSize=1.5, endSize=5)


def glow(m, name, pos, size=1.6, colour="#ffb45a"):
    """A soft glow around a lamp (the engine's camera-facing sprite)."""
    m.add({"name": name, "position": list(pos), "components": [
        {"type": "SpriteBillboard", "fields": {"size": [size, size], "color": colour + "90", "additive": True}}]})


def scroller(m, name, pos, size, material, rate, rot_y=0.0):
    """A surface whose texture slides along (conveyor belt, water, screen)."""
    m.add({"name": name, "position": list(pos), "rotation": [0, rot_y, 0],
           "components": [mesh("box", size, material),
                          {"type": "TextureScroll", "fields": {"uvAnimationRate": list(rate)}}]})


def bobbing_pickup(m, name, kind, pos):
    m.add({"template": "templates/pickups/%s.json" % kind, "name": name, "position": list(pos),
           "components": [{"type": "Float", "fields": {"amplitude": 18, "frequency": 2.5}}]})


def switch_off_far(m, names, distance):
    """Distance-switched lights: the named lights go dark while the player is far away."""
    for obj in m.children:
        if obj.get("name") in names:
            obj["components"].append({"type": "LightOptimize", "fields": {"availableDistance": distance}})


def flicker(m, names, smooth):
    """Flickering lamps: eased random steps, or smooth noise."""
    for obj in m.children:
        if obj.get("name") in names:
            obj["components"].append({"type": "LightFlicker", "fields": {"MinLightIntensity": 0.5, "MaxLightIntensity": 1.8,
                                                                         "AccelerateTime": 0.12}} if not smooth else
                                     {"type": "Lightflicker", "fields": {"minFlickerIntensity": 0.6,
                                                                         "maxFlickerIntensity": 2.0}})


def pointer(m):
    m.add({"name": "Pointer", "components": [{"type": "CursorChanger", "fields": {"cursor": CURSOR}}]})


def nuke_area(m):
    radar(m, "RadarDish", (30, 6.5, 30))
    for i, (x, z) in enumerate([(21, 35.6), (31, 35.6)]):
        fan(m, "HallFan%d" % i, (x, 4, z), rot_y=0)
    smoke(m, "TowerSteamA", (-34, 18.5, 34), **STEAM)
    smoke(m, "TowerSteamB", (-14, 16.5, 40), **STEAM)
    scroller(m, "Conveyor", (6, 0.45, 30), (2, 0.9, 9), "fx_conveyor", (0, 0.6))
    bobbing_pickup(m, "BonusHealth", "health", (-44, 0.8, -44))
    bobbing_pickup(m, "BonusGrenades", "grenades", (44, 0.8, -44))
    switch_off_far(m, {"YardLight%d" % i for i in range(5)}, 60)
    pointer(m)


def octane_ghost(m):
    flicker(m, {"SodiumLamp1", "SodiumLamp3", "SodiumLamp6"}, smooth=False)
    flicker(m, {"TankLight0", "TankLight4"}, smooth=True)
    for i, (x, z) in enumerate([(-45, -45), (45, 45), (0, 0), (-45, 45), (45, -45), (0, 30), (0, -30)]):
        glow(m, "SodiumGlow%d" % i, (x, 8.2, z))
    radar(m, "RadarDish", (30, 3, 38))
    fan(m, "DockFan", (30, 1.8, 31.9), rot_y=0, speed=300)
    scroller(m, "Conveyor", (-30, 0.45, -4), (9, 0.9, 2), "fx_conveyor", (0.6, 0))
    scroller(m, "SpillPool", (20, 0.03, -2), (6, 0.05, 4), "fx_water", (0.05, 0.03))
    smoke(m, "FlareSmoke", (-30, 11, 30), **SOOT)
    flare_stack(m, "FlareStack", (-64, 0, 60), 26)
    bobbing_pickup(m, "BonusHealth", "health", (-44, 0.8, 40))
    switch_off_far(m, {"SodiumLamp%d" % i for i in (0, 2, 4, 5)}, 55)
    pointer(m)


def city_area(m):
    scroller(m, "PlazaScreen", (0, 9, 27.4), (8, 4.5, 0.2), "fx_screen", (0.15, 0))
    scroller(m, "FountainWater", (0, 1.02, 0), (5, 0.05, 5), "fx_water", (0.04, 0.06))
    fan(m, "RoofFan", (32, 12.8, 32), speed=200)
    chimney(m, "Building7_3", 2.5, 2.5)
    chimney(m, "Building2_1", -2.5, -2.0)
    radar(m, "RadarDish", (-32, 16, 32), speed=25)
    for i, (x, z) in enumerate([(-16, -16), (16, 16), (-16, 16), (16, -16)]):
        glow(m, "StreetGlow%d" % i, (x, 6.2, z), 1.2)
    bobbing_pickup(m, "BonusGrenades", "grenades", (-44, 0.8, 44))
    switch_off_far(m, {"StreetLight%d" % i for i in range(4)}, 50)
    pointer(m)


def training_ground(m):
    radar(m, "RadarDish", (0, 6, 40), speed=30)
    fan(m, "TowerFan", (0, 1.5, 37.8), speed=260)
    scroller(m, "ScoreScreen", (0, 4.3, 37.85), (3.8, 2.2, 0.1), "fx_screen", (0.2, 0))
    bobbing_pickup(m, "BonusGrenades", "grenades", (-8, 0.8, -28))
    switch_off_far(m, {"RangeLight%d" % i for i in range(4)}, 60)
    pointer(m)


def write_test_range():
    """A small test range holding every effect component, opened on its own by the effect tests;
    its mode-forcing component sets "Mode" as a level scene opened this way would need."""
    def obj(name, components, **header):
        return dict({"name": name, "components": components}, **header)
    light = {"type": "Light", "fields": {"type": "Point", "intensity": 1.0, "range": 8}}
    objects = [
        obj("ModeForcing", [{"type": "My_Test_Script", "fields": {"zombie": True, "teamDeathMath": True}}]),
        obj("Player", [], tag="Player"),
        obj("Main Camera", [{"type": "Camera"}], tag="MainCamera", rotation=[10, 30, 0]),
        obj("Spinner", [{"type": "ParticleRotation", "fields": {"RotateSpeed": 90, "RotateY": True}}]),
        obj("Still", [{"type": "ParticleRotation", "fields": {"RotateSpeed": 90}}], rotation=[0, 45, 0]),
        obj("Turner", [{"type": "tazo_rotate", "fields": {"rotate_y": 60}}]),
        obj("Stepper", [{"type": "SimpleRotation", "fields": {"rotationSpeed": 3}}]),
        obj("Bob", [{"type": "Float", "fields": {"amplitude": 50, "frequency": 2}}], position=[0, 2, 0]),
        obj("Board", [{"type": "BillBoard"}]),
        obj("SteadyLamp", [light, {"type": "LightFlicker", "fields": {"MinLightIntensity": 0.8,
                                                                      "MaxLightIntensity": 0.8}}]),
        obj("NoiseLamp", [light, {"type": "Lightflicker", "fields": {"minFlickerIntensity": 0.5,
                                                                     "maxFlickerIntensity": 2.5}}]),
        obj("NearLight", [light, {"type": "LightOptimize", "fields": {"availableDistance": 10}}], position=[5, 0, 0]),
        obj("FarLight", [light, {"type": "LightOptimize", "fields": {"availableDistance": 10}}], position=[50, 0, 0]),
        obj("Belt", [mesh("box", (2, 0.2, 6), "fx_conveyor"),
                     {"type": "TextureScroll", "fields": {"uvAnimationRate": [0.5, 0.25]}}]),
        obj("Keeper", [{"type": "SelfDestruct", "fields": {"selfdestruct_in": 0}}]),
        obj("Shell", [{"type": "SelfDestruct", "fields": {"selfdestruct_in": 0.5}}]),
        obj("Pointer", [{"type": "CursorChanger", "fields": {"cursor": CURSOR}}]),
        obj("Overlay", [{"type": "Canvas"}], children=[
            obj("Frame", [{"type": "RectTransform"}, {"type": "Image", "fields": {"sprite": "ring"}},
                          {"type": "ImageThreshHold"}])]),
    ]
    path = os.path.join(ROOT, "scenes", "test_ranges", "effects_range.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump({"objects": objects}, f, indent=1)
        f.write("\n")
