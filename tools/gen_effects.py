#!/usr/bin/env python3
"""Writes the weapon and blast effects: the sprite pictures (flash star and plume, smoke puff,
flame tongue), their materials, the muzzle flash templates (the player's, drawn by the weapon
camera, and the world one the soldiers carry), the tracer, the spent case, and the particle
look of the surface impacts. The maps' smoke and fire (map_effects.py) and the blast
(gen_close_combat.py) take their emitters from here. Run from the repository root; safe to run
again."""
import json
import math
import os
import random

import effect_particles
from effect_particles import FLAME, SMOKE
from gen_levels import write
from map_effects import write_png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
WEAPON = 11  # the weapon camera's layer

STAR = "textures/fx_flash_star.png"
PLUME = "textures/fx_flash_plume.png"


# ---- pictures ----
def _noise(seed, cells):
    """Smooth value noise on a `cells` x `cells` lattice, wrapping, sampled at (u, v) in [0, 1)."""
    rng = random.Random(seed)
    grid = [[rng.random() for _ in range(cells)] for _ in range(cells)]

    def at(u, v):
        x, y = u * cells, v * cells
        x0, y0 = int(math.floor(x)) % cells, int(math.floor(y)) % cells
        x1, y1 = (x0 + 1) % cells, (y0 + 1) % cells
        fx, fy = x - math.floor(x), y - math.floor(y)
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        top = grid[y0][x0] * (1 - fx) + grid[y0][x1] * fx
        bottom = grid[y1][x0] * (1 - fx) + grid[y1][x1] * fx
        return top * (1 - fy) + bottom * fy
    return at


def _fbm(seed):
    octaves = [_noise(seed + i, 4 << i) for i in range(4)]
    return lambda u, v: sum(o(u, v) * 0.5 ** i for i, o in enumerate(octaves)) / 1.875


def _flash_colour(heat):
    """White-hot at 1, through yellow to deep orange at 0."""
    heat = max(0.0, min(1.0, heat))
    return (255, int(120 + 135 * heat ** 0.6), int(40 + 215 * heat ** 2.2))


def _rgba(colour, alpha):
    return (colour[0], colour[1], colour[2], int(255 * max(0.0, min(1.0, alpha))))


def write_star(path, size=128):
    """The flash seen down the barrel: a hot core and uneven spikes."""
    rng = random.Random(5)
    spikes = [(rng.uniform(0, 2 * math.pi), rng.uniform(0.55, 1.0)) for _ in range(7)]

    def pixel(x, y):
        dx, dy = (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1
        r = math.hypot(dx, dy)
        a = math.atan2(dy, dx)
        ray = 0.0
        for angle, reach in spikes:
            d = abs((a - angle + math.pi) % (2 * math.pi) - math.pi)
            ray = max(ray, math.exp(-(d * 9) ** 2) * max(0.0, 1 - r / reach))
        core = math.exp(-(r * 3.2) ** 2)
        glow = max(0.0, 1 - r) ** 3 * 0.45
        i = min(1.0, core + ray * 0.9 + glow)
        return _rgba(_flash_colour(core * 1.2 + ray * 0.4), i)
    write_png(path, size, pixel)


def write_plume(path, size=128):
    """The flash seen from the side: a ragged flame spindle along u, hottest a third along."""
    fbm = _fbm(11)

    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        n = fbm(u * 0.8, v * 0.4)
        half = 0.3 * math.sin(math.pi * u) ** 0.9 * (0.55 + 0.9 * n)
        across = abs(v - 0.5) / max(half, 1e-3)
        body = max(0.0, 1 - across ** 1.4)
        along = math.exp(-((u - 0.38) / 0.3) ** 2)
        i = body * along * (0.5 + 0.7 * fbm(u * 2.5, v * 1.5))
        return _rgba(_flash_colour(body * along * 0.9), i * 1.4)
    write_png(path, size, pixel)


def write_smoke(path, size=64):
    """A soft, lumpy puff, white (particles tint it): smoke, dust, steam, blood mist."""
    fbm = _fbm(23)

    def pixel(x, y):
        dx, dy = (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1
        r = math.hypot(dx, dy)
        n = fbm((x + 0.5) / size, (y + 0.5) / size)
        lumps = max(0.0, min(1.0, (n - 0.25) * 2.2))
        edge = max(0.0, 1 - r * (0.8 + 0.5 * (1 - n))) ** 1.2
        shade = int(255 * (0.72 + 0.28 * (1 - (dy + 1) / 2) * (0.6 + 0.4 * n)))
        return (shade, shade, shade, int(255 * min(1.0, edge * (0.25 + 1.0 * lumps))))
    write_png(path, size, pixel)


def write_flame(path, size=64):
    """A tongue of flame, hot at its root (bottom), white: fire particles tint it."""
    fbm = _fbm(31)

    def pixel(x, y):
        u, v = (x + 0.5) / size, 1 - (y + 0.5) / size  # v up
        half = 0.42 * (1 - v) ** 0.7 * (0.2 + v * 3.0) / (1 + v * 2.2)
        across = abs(u - 0.5) / max(half, 1e-3)
        body = max(0.0, 1 - across ** 2) * min(1.0, v * 6) * (1 - v) ** 0.5
        n = fbm(u, v * 0.6)
        return _rgba((255, int(235 - 60 * v), int(190 - 150 * v)), body * (0.6 + 0.6 * n))
    write_png(path, size, pixel)


def write_pictures():
    write_star(os.path.join(ROOT, STAR))
    write_plume(os.path.join(ROOT, PLUME))
    write_smoke(os.path.join(ROOT, SMOKE))
    write_flame(os.path.join(ROOT, FLAME))


# ---- materials ----
MATERIALS = {
    "flash_star": {"shader": "additive", "color": "#ffffffff", "texture": STAR},
    "flash_plume": {"shader": "additive", "color": "#ffffffe0", "texture": PLUME},
}


def write_materials():
    for name, m in MATERIALS.items():
        write("materials/effects/%s.json" % name, m)


# ---- the muzzle flash ----
def quad(name, size, material, pos, rot, layer):
    return {"name": name, "layer": layer, "position": list(pos), "rotation": list(rot), "components": [
        {"type": "MeshRenderer", "fields": {"mesh": "quad", "size": [size[0], size[1], 1],
                                            "material": "materials/effects/%s.json" % material}}]}


def muzzle_flash(layer, scale, light_range, light_intensity):
    """A star facing both ways down the barrel and two crossed plumes along it (each face
    twice, as quads have one side), with a short warm light; shown by MuzzleFlash."""
    star, plume_len, plume_w = 0.14, 0.3, 0.1
    mid = plume_len * 0.42
    parts = [
        quad("StarBack", (star, star), "flash_star", (0, 0, 0.01), (0, 0, 0), layer),
        quad("StarFront", (star, star), "flash_star", (0, 0, 0.01), (0, 180, 0), layer),
        quad("PlumeSideL", (plume_len, plume_w), "flash_plume", (0, 0, mid), (0, 90, 0), layer),
        quad("PlumeSideR", (plume_len, plume_w), "flash_plume", (0, 0, mid), (0, -90, 0), layer),
        quad("PlumeTop", (plume_len, plume_w), "flash_plume", (0, 0, mid), (90, 0, 90), layer),
        quad("PlumeBottom", (plume_len, plume_w), "flash_plume", (0, 0, mid), (-90, 0, 90), layer),
        {"name": "FlashLight", "layer": layer, "position": [0, 0, 0.15], "components": [
            {"type": "Light", "fields": {"type": "Point", "color": [1.0, 0.62, 0.28, 1], "intensity": light_intensity,
                                         "range": light_range}}]},
    ]
    return {"objects": [{"id": 1, "name": "MuzzleFlash", "layer": layer, "active": False, "scale": [scale] * 3,
                         "components": [{"type": "MuzzleFlash", "fields": {
                             "framesMin": 1, "framesMax": 2, "scaleMin": 0.8, "scaleMax": 1.25}}],
                         "children": parts}]}


def write_muzzle_flashes():
    write("templates/effects/muzzle_flash_view.json", muzzle_flash(WEAPON, 0.75, 5, 1.3))
    write("templates/effects/muzzle_flash.json", muzzle_flash(0, 2.2, 6, 1.5))


def flash_placement(oid, position, view):
    """A weapon's (`view`) or soldier's flash object: the template placed at the muzzle, off."""
    return {"id": oid, "template": "templates/effects/muzzle_flash%s.json" % ("_view" if view else ""),
            "name": "MuzzleFlash", "active": False, "position": list(position)}


def wire_rifle_flashes():
    """The player's guns carry the view flash as their muzzle object (id 32) and the faint
    wisp of smoke beside it (id 33)."""
    folder = os.path.join(ROOT, "templates", "weapons")
    for fname in sorted(os.listdir(folder)):
        path = os.path.join(folder, fname)
        doc = json.load(open(path))

        def visit(o):
            found = False
            for i, c in enumerate(o.get("children", [])):
                if c.get("id") == 32 and c.get("name") == "MuzzleFlash":
                    o["children"][i] = flash_placement(32, c.get("position", [0, 0, 0]), True)
                    found = True
                elif c.get("id") == 33 and c.get("name") == "MuzzleSmoke":
                    c["components"] = [{"type": "ParticleSystem", "fields": effect_particles.muzzle_smoke_fields()}]
                    found = True
                else:
                    found |= visit(c)
            return found
        if any([visit(o) for o in doc["objects"]]):
            write("templates/weapons/" + fname, doc)


# ---- tracer and case ----
def write_tracer():
    write("templates/weapons/tracer.json", {"objects": [{"id": 1, "name": "Tracer", "components": [
        {"type": "LineRenderer", "fields": {
            "positions": [[0, 0, 0], [0, 0, 0]], "startWidth": 0.012, "endWidth": 0.03,
            "startColor": [1, 0.7, 0.3, 0.0], "endColor": [1, 0.93, 0.7, 0.95], "additive": True}},
        {"type": "Tracer", "fields": {"speed": 380, "length": 7}},
        # Backstop: a streak the frame loop never finishes still goes.
        {"type": "SelfDestruct", "fields": {"selfdestruct_in": 1.0}}]}]})


def write_shell():
    write("templates/weapons/shell.json", {"objects": [{"id": 1, "name": "Shell", "layer": 16, "components": [
        {"type": "MeshRenderer", "fields": {"mesh": "cylinder", "size": [0.012, 0.032, 0.012],
                                            "material": "materials/weapons/brass.json"}},
        {"type": "ShellCasing", "fields": {"gravity": 9.81, "bounce": 0.3, "restTime": 2.5, "shrinkTime": 0.4,
                                           "collideMask": 1 | (1 << 10),
                                           "nearDistance": 1.2}}]}]})


def wire_barrel_fire():
    """A holed explosive barrel burns from its top until it blows (DamageFire)."""
    path = os.path.join(ROOT, "templates", "explosive_barrel.json")
    doc = json.load(open(path))
    root = doc["objects"][0]
    root["components"] = [c for c in root["components"] if c["type"] != "DamageFire"]
    root["children"] = [c for c in root.get("children", []) if c.get("name") != "Fire"]
    flame = effect_particles.fire_fields(startSize=0.55, endSize=0.2, radius=0.18, rateOverTime=22,
                                         startSpeedMin=1.0, startSpeedMax=1.8, maxParticles=30)
    fire = effect_particles.emitter("Fire", (0, 0.5, 0), flame)
    fire.update({"id": 2, "active": False, "children": [
        {"name": "FireLight", "position": [0, 0.6, 0], "components": [
            {"type": "Light", "fields": {"type": "Point", "color": "#ff8c3a", "intensity": 1.6, "range": 7}},
            {"type": "Lightflicker", "fields": {"minFlickerIntensity": 1.0, "maxFlickerIntensity": 2.0}}]},
        effect_particles.emitter("FireSmoke", (0, 0, 1.2), effect_particles.smoke_fields(
            startColor=[0.14, 0.13, 0.13, 0.55], endColor=[0.3, 0.3, 0.3, 0.0], startSize=0.6, endSize=3.0,
            rateOverTime=4, startLifetimeMin=2.5, startLifetimeMax=4.0, maxParticles=20), rotation=(0, 0, 0))]})
    root["children"].append(fire)
    root["components"].append({"type": "DamageFire", "fields": {"fire": {"ref": 2}}})
    write("templates/explosive_barrel.json", doc)


def impact_look():
    """Particle fields of each surface impact, by file: dust and chips by surface, sparks off
    metal, blood mist on bodies."""
    dust = {"texture": SMOKE, "spin": 40}
    return {
        "untagged.json": dict(dust, startColor=[0.62, 0.6, 0.56, 0.7], endColor=[0.62, 0.6, 0.56, 0.0]),
        "dirt.json": dict(dust, startColor=[0.55, 0.47, 0.36, 0.8], endColor=[0.55, 0.47, 0.36, 0.0]),
        "wood.json": dict(dust, startColor=[0.6, 0.43, 0.25, 0.85], endColor=[0.6, 0.45, 0.3, 0.0]),
        "melee.json": dict(dust, startColor=[0.6, 0.58, 0.55, 0.6], endColor=[0.6, 0.58, 0.55, 0.0]),
        "blood.json": {"texture": SMOKE, "spin": 30, "startSize": 0.16, "endSize": 0.45,
                       "startColor": [0.55, 0.02, 0.02, 0.95], "endColor": [0.3, 0.0, 0.0, 0.0]},
        "zombie_blood.json": {"texture": SMOKE, "spin": 30, "startSize": 0.18, "endSize": 0.5,
                              "startColor": [0.3, 0.38, 0.08, 0.95], "endColor": [0.2, 0.25, 0.05, 0.0]},
    }


def patch_impacts():
    """Gives the impacts' own emitters their look; the rest of each file stays as it is."""
    for fname, fields in impact_look().items():
        path = os.path.join(ROOT, "templates", "impacts", fname)
        doc = json.load(open(path))
        for c in doc["objects"][0]["components"]:
            if c["type"] == "ParticleSystem":
                c["fields"].update(fields)
        write("templates/impacts/" + fname, doc)


def main():
    write_pictures()
    write_materials()
    write_muzzle_flashes()
    wire_rifle_flashes()
    write_tracer()
    write_shell()
    patch_impacts()
    wire_barrel_fire()


if __name__ == "__main__":
    main()
