#!/usr/bin/env python3
"""Writes the static geometry of the three level maps, their materials and a list of open
ground points per map (for level tables) from one deterministic layout per map.

    python3 tools/gen_maps.py            # rewrites content/templates/maps/*.json etc.

Maps are about 100 x 100 m with three lanes of approach, cover every 8-12 m and at least one
height change, built from primitives only."""
import json
import math
import os
import random

import map_props
import map_dressing
import map_effects
import prop_models

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

MATERIALS = {
    # name: (colour, pattern kind, colour2, tiles per metre, strength, glossiness)
    "ground_yard": ("#8a867b", "slabs", "#6b6151", 0.25, 0.75, 0.05),
    "ground_refinery": ("#55555a", "oily", "#1a1918", 0.2, 0.9, 0.15),
    "ground_city": ("#8b8880", "slabs", "#6d6a64", 0.5, 0.5, 0.05),
    "road": ("#3d3e42", "asphalt", "#4a4a4c", 0.5, 0.6, 0.05),
    "road_marking": ("#d8d4c4", "concrete", "#a9a597", 1.0, 0.8, 0.1),
    "concrete": ("#a8a59c", "concrete", "#8c887e", 0.25, 0.6, 0.1),
    "concrete_dark": ("#6e6c68", "concrete", "#57554f", 0.3, 0.6, 0.1),
    "brick": ("#8c4a3a", "brick", "#b0a89a", 1.6, 0.85, 0.05),
    "building_warm": ("#b07a55", "brick", "#d2c6b2", 1.6, 0.8, 0.05),
    "building_cool": ("#7f8fa6", "panels", "#56637a", 1.0 / 3.0, 0.5, 0.25),
    "container_red": ("#a8402f", "ribs", "#6a2a1e", 1.0, 0.6, 0.3),
    "container_blue": ("#2f5d8c", "ribs", "#1c3a5c", 1.0, 0.6, 0.3),
    "container_green": ("#3f7a4a", "ribs", "#27502e", 1.0, 0.6, 0.3),
    "metal": ("#8d949b", "plate", "#6d737a", 1.0, 0.5, 0.6),
    "tank": ("#c9c6bd", "rust", "#8a4a2a", 0.25, 0.8, 0.45),
    "hazard": ("#e0b020", "stripes", "#202020", 2.0, 1.0, 0.2),
    "wood": ("#9a6b3a", "planks", "#7a5028", 1.0, 0.5, 0.05),
    "car_red": ("#b8322a", "none", "#000000", 1.0, 0.0, 0.7),
    "car_white": ("#dcdcd8", "none", "#000000", 1.0, 0.0, 0.7),
    "car_black": ("#26282c", "none", "#000000", 1.0, 0.0, 0.7),
    "glass": ("#8fb4cc", "none", "#000000", 1.0, 0.0, 0.9),
    "lamp": ("#ffd27a", "none", "#000000", 1.0, 0.0, 0.0),
    "grass": ("#4f7a3a", "noise", "#3f6a2e", 1.0, 0.6, 0.0),
}


def write_materials():
    os.makedirs(os.path.join(ROOT, "materials"), exist_ok=True)
    for name, (colour, kind, colour2, scale, strength, gloss) in MATERIALS.items():
        m = {"shader": "lit", "color": colour, "floats": {"_Glossiness": gloss}}
        if kind != "none":
            m["pattern"] = {"kind": kind, "color2": colour2, "scale": round(scale, 4), "strength": strength}
        if name == "lamp":
            m["shader"] = "unlit"
        with open(os.path.join(ROOT, "materials", name + ".json"), "w") as f:
            json.dump(m, f, indent=1)
            f.write("\n")


class Map:
    def __init__(self, name, ground_material, ground_tag, size=110.0):
        self.name = name
        self.children = []
        self.blockers = []  # (min x, min z, max x, max z) footprints that block walking
        self.size = size
        self.add_box("Ground", (0, -0.5, 0), (size, 1, size), ground_material, tag=ground_tag, layer="Ground",
                     block=False)
        half = size / 2
        for i, (pos, dims) in enumerate([((0, 2, half), (size, 4, 1)), ((0, 2, -half), (size, 4, 1)),
                                          ((half, 2, 0), (1, 4, size)), ((-half, 2, 0), (1, 4, size))]):
            self.add_box("Fence%d" % i, pos, dims, "concrete_dark")

    def add(self, obj):
        self.children.append(obj)

    def add_box(self, name, pos, size, material, rot_y=0.0, tag="Untagged", layer="Default", block=True,
                mesh="box", collider=True):
        comps = [{"type": "MeshRenderer", "fields": {"mesh": mesh, "size": list(size),
                                                      "material": "materials/%s.json" % material}}]
        if collider:
            if mesh == "ramp":
                comps.append({"type": "MeshCollider", "fields": {"primitive": "ramp", "size": list(size)}})
            else:
                comps.append({"type": "BoxCollider", "fields": {"size": list(size)}})
        obj = {"name": name, "tag": tag, "layer": layer, "position": [round(v, 3) for v in pos],
               "rotation": [0, round(rot_y, 2), 0], "components": comps}
        self.add(obj)
        if block:
            c, s = math.cos(math.radians(rot_y)), math.sin(math.radians(rot_y))
            hx, hz = size[0] / 2, size[2] / 2
            xs = [pos[0] + dx * c + dz * s for dx in (-hx, hx) for dz in (-hz, hz)]
            zs = [pos[2] - dx * s + dz * c for dx in (-hx, hx) for dz in (-hz, hz)]
            self.blockers.append((min(xs), min(zs), max(xs), max(zs)))
        return obj

    def add_cylinder(self, name, pos, diameter, height, material, tag="Metal"):
        # Cylinders collide as the box that fits inside them: close enough for cover and bullets.
        inner = diameter * 0.85
        obj = {"name": name, "tag": tag, "layer": "Default", "position": list(pos),
               "components": [{"type": "MeshRenderer", "fields": {"mesh": "cylinder",
                                                                  "size": [diameter, height, diameter],
                                                                  "material": "materials/%s.json" % material}},
                              {"type": "BoxCollider", "fields": {"size": [inner, height, inner]}}]}
        self.add(obj)
        r = diameter / 2
        self.blockers.append((pos[0] - r, pos[2] - r, pos[0] + r, pos[2] + r))

    def add_light(self, name, pos, colour, intensity, rng):
        self.add({"name": name, "position": list(pos),
                  "components": [{"type": "Light", "fields": {"type": "Point", "color": colour,
                                                              "intensity": intensity, "range": rng}}]})
        prop_models.lamp(self, name, pos)

    def add_sun(self, rotation, colour, intensity, fill_colour, fill_intensity):
        self.add({"name": "Sun", "rotation": list(rotation),
                  "components": [{"type": "Light", "fields": {"type": "Directional", "color": colour,
                                                              "intensity": intensity}}]})
        self.add({"name": "Fill", "rotation": [30, rotation[1] + 160, 0],
                  "components": [{"type": "Light", "fields": {"type": "Directional", "color": fill_colour,
                                                              "intensity": fill_intensity}}]})

    def add_settings(self, **fields):
        self.add({"name": "RenderSettings", "components": [{"type": "RenderSettings", "fields": fields}]})

    def add_ramp(self, name, pos, size, rot_y, material="concrete"):
        """A ramp rising towards local +z; `pos` is its centre."""
        self.add_box(name, pos, size, material, rot_y=rot_y, mesh="ramp", block=False)

    def add_platform(self, name, pos, size, material="metal"):
        self.add_box(name, pos, size, material, tag="Metal")

    def crate_cluster(self, name, x, z, rng, count=3):
        for i in range(count):
            s = rng.choice([1.2, 1.4, 1.6])
            dx, dz = rng.uniform(-1.5, 1.5), rng.uniform(-1.5, 1.5)
            prop_models.crate(self.add_box("%s_%d" % (name, i), (x + dx, s / 2, z + dz), (s, s, s), "wood",
                                           rot_y=rng.uniform(0, 90), tag="Wood"))

    def free(self, x, z, margin):
        for (x0, z0, x1, z1) in self.blockers:
            if x0 - margin <= x <= x1 + margin and z0 - margin <= z <= z1 + margin:
                return False
        lim = self.size / 2 - 2.5
        return -lim < x < lim and -lim < z < lim

    def open_points(self, step=4.0, margin=1.2):
        pts = []
        lim = self.size / 2 - 3
        z = -lim
        while z <= lim:
            x = -lim
            while x <= lim:
                if self.free(x, z, margin):
                    pts.append([round(x, 2), 0.0, round(z, 2)])
                x += step
            z += step
        return pts

    def write(self, extra=None):
        map_props.add_props(self)
        doc = {"objects": [{"name": "Map_" + self.name, "children": self.children}]}
        path = os.path.join(ROOT, "templates", "maps", self.name + ".json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")
        points = {"map": self.name, "open": self.open_points()}
        if extra:
            points.update(extra)
        with open(os.path.join(ROOT, "tables", self.name + "_points.json"), "w") as f:
            json.dump(points, f, indent=1)
            f.write("\n")


def container_row(m, name, x, z, count, rot_y, rng, stack=False):
    colours = ["container_red", "container_blue", "container_green"]
    c, s = math.cos(math.radians(rot_y)), math.sin(math.radians(rot_y))
    for i in range(count):
        off = (i - (count - 1) / 2) * 3.2
        px, pz = x + off * c, z - off * s
        mat = colours[rng.randrange(3)]
        m.add_box("%s_%d" % (name, i), (px, 1.3, pz), (2.6, 2.6, 6.0), mat, rot_y=rot_y, tag="Metal")
        if stack and i % 2 == 0:
            m.add_box("%s_%d_top" % (name, i), (px, 3.9, pz), (2.6, 2.6, 6.0), colours[(i + 1) % 3], rot_y=rot_y,
                      tag="Metal")


def nuke_area():
    rng = random.Random(3)
    m = Map("NukeArea", "ground_yard", "Dirt")
    m.add_sun([55, -35, 0], "#fff4e0", 1.0, "#9fb4d0", 0.35)
    m.add_settings(ambientLight="#6b6e75", fog=True, fogMode="Linear", fogColor="#b9bec4", fogStartDistance=30,
                   fogEndDistance=160, skyTopColor="#8a98a8", skyHorizonColor="#c9ced2", skyBottomColor="#6e6c66")
    # Two cooling towers in the north-west corner.
    m.add_cylinder("CoolingTowerA", (-34, 9, 34), 16, 18, "concrete", tag="Untagged")
    m.add_cylinder("CoolingTowerB", (-14, 8, 40), 12, 16, "concrete", tag="Untagged")
    # Reactor hall in the north-east: four walls with door gaps facing south and west.
    hx, hz = 26, 26
    m.add_box("HallNorth", (hx, 3, hz + 9), (20, 6, 1), "brick")
    m.add_box("HallEastWall", (hx + 10, 3, hz), (1, 6, 18), "brick")
    m.add_box("HallSouthL", (hx - 6.5, 3, hz - 9), (7, 6, 1), "brick")
    m.add_box("HallSouthR", (hx + 6.5, 3, hz - 9), (7, 6, 1), "brick")
    m.add_box("HallWestN", (hx - 10, 3, hz + 5.5), (1, 6, 7), "brick")
    m.add_box("HallWestS", (hx - 10, 3, hz - 5.5), (1, 6, 7), "brick")
    m.add_box("HallRoof", (hx, 6.25, hz), (21, 0.5, 19), "concrete_dark", block=False)
    m.add_cylinder("Reactor", (hx + 2, 2, hz + 2), 5, 4, "metal")
    # Rows of shipping containers across the middle: the centre lane.
    container_row(m, "ContainersA", -20, 4, 4, 90, rng, stack=True)
    container_row(m, "ContainersB", 8, -6, 3, 0, rng, stack=True)
    container_row(m, "ContainersC", 22, 4, 3, 90, rng)
    container_row(m, "ContainersD", -30, -22, 3, 0, rng)
    # Catwalk with a ramp up: the height change of this map.
    m.add_platform("Catwalk", (0, 3, 22), (14, 0.4, 3))
    for i, x in enumerate((-6.5, 6.5)):
        m.add_box("CatwalkPost%d" % i, (x, 1.4, 22), (0.4, 2.8, 0.4), "hazard", tag="Metal")
    m.add_ramp("CatwalkRamp", (-10.5, 1.6, 22), (3, 3.2, 7), 90)
    # Hazard-striped barriers and crates for cover every 8-12 m.
    for i, (x, z, r) in enumerate([(-8, -20, 0), (12, -28, 30), (-38, 0, 90), (38, -12, 90), (0, -40, 0),
                                   (30, -36, 45), (-22, -38, 0), (-2, 8, 0)]):
        m.add_box("Barrier%d" % i, (x, 0.6, z), (4, 1.2, 0.6), "hazard", rot_y=r, tag="Metal")
    for i, (x, z) in enumerate([(-12, -8), (16, 16), (-26, 18), (36, 10), (-40, -38), (40, -40), (10, -44),
                                (-4, 34), (28, -16)]):
        m.crate_cluster("Crates%d" % i, x, z, rng)
    for i, (x, z) in enumerate([(-45, 45), (45, 45), (-45, -45), (45, -45), (0, 0)]):
        m.add_light("YardLight%d" % i, (x, 7, z), "#fff0d0", 0.6, 18)
    # Pipes along the hall's outer east wall and the north and west walls of the yard.
    map_dressing.pipe_run(m, "HallPipe", (37.0, 4.6, 18.5), (37.0, 4.6, 34.5), 0.4)
    map_dressing.pipe_run(m, "HallPipeLow", (37.0, 3.8, 18.5), (37.0, 3.8, 34.5), 0.25)
    map_dressing.wall_pipes(m, 3.0, [(0, 1), (-1, 0)])
    yard = [(-45, 7, 45), (45, 7, 45), (-45, 7, -45), (45, 7, -45), (0, 7, 0)]
    map_dressing.lamp_cables(m, yard, [(0, 1), (2, 3), (0, 2), (1, 3)])
    map_dressing.dress(m, "yard", 31)
    map_effects.nuke_area(m)
    m.write({"spawn": [0, 0, -46], "perch": None})


def octane_ghost():
    rng = random.Random(7)
    m = Map("OctaneGhost", "ground_refinery", "Dirt")
    # Night: the key is the flare's warm glow off the haze, the fill a cool moonlight.
    m.add_sun([50, 140, 0], "#d8a878", 0.3, "#5a6c9c", 0.3)
    m.add_settings(ambientLight="#2b2f3d", fog=True, fogMode="Linear", fogColor="#1c2030", fogStartDistance=20,
                   fogEndDistance=120, skyTopColor="#0b1020", skyHorizonColor="#27304a", skyBottomColor="#151515")
    # Fuel tanks in two clusters.
    for i, (x, z, d) in enumerate([(-30, 30, 12), (-14, 36, 9), (-36, 12, 8), (30, -30, 12), (34, -12, 8),
                                   (14, -38, 9)]):
        m.add_cylinder("FuelTank%d" % i, (x, d * 0.45, z), d, d * 0.9, "tank")
        m.add_light("TankLight%d" % i, (x + d * 0.6, 5, z - d * 0.6), "#ff9a3c", 2.2, 15)
    # Pipe racks: long beams on posts, walkable underneath on the east-west lanes.
    for r, z in enumerate((10, -10)):
        m.add_box("PipeRack%d" % r, (0, 4.2, z), (44, 0.6, 2.4), "metal", tag="Metal", block=False)
        for p in range(-20, 21, 10):
            m.add_box("PipePost%d_%d" % (r, p), (p, 2, z), (0.5, 4, 0.5), "metal", tag="Metal")
    # Tanker trucks for cover.
    for i, (x, z, r) in enumerate([(-8, 0, 90), (12, 2, 80), (0, -26, 0), (-26, -20, 30), (24, 24, 0)]):
        prop_models.tanker_truck(m, i, x, z, r)
    # A loading platform with a ramp: the height change.
    m.add_platform("LoadingDock", (30, 1.5, 36), (16, 3, 8), "concrete_dark")
    m.add_ramp("DockRamp", (19, 1.5, 36), (3, 3, 6), -90)
    for i, (x, z) in enumerate([(-20, -4), (6, 18), (-38, -36), (38, 4), (-2, 40), (20, -20), (-44, 2),
                                (44, -44), (0, -44)]):
        m.crate_cluster("Crates%d" % i, x, z, rng)
    for i, (x, z) in enumerate([(-45, -45), (45, 45), (0, 0), (-45, 45), (45, -45), (0, 30), (0, -30)]):
        m.add_light("SodiumLamp%d" % i, (x, 8, z), "#ffa040", 2.6, 20)
    # Pipes laid along the racks' tops, and along the walls.
    for r, z in enumerate((10, -10)):
        for k, (dz, d) in enumerate([(-0.75, 0.5), (0.0, 0.35), (0.7, 0.45)]):
            map_dressing.pipe_run(m, "RackPipe%d_%d" % (r, k), (-23, 4.5 + d / 2, z + dz), (23, 4.5 + d / 2, z + dz), d,
                                  "tank" if k != 1 else "metal")
    map_dressing.wall_pipes(m, 2.6, [(0, 1)], 0.45)
    sodium = [(-45, 8, -45), (45, 8, 45), (0, 8, 0), (-45, 8, 45), (45, 8, -45), (0, 8, 30), (0, 8, -30)]
    map_dressing.lamp_cables(m, sodium, [(3, 1), (0, 4), (5, 2), (2, 6), (3, 0), (1, 4)])
    map_dressing.dress(m, "refinery", 37)
    map_effects.octane_ghost(m)
    m.write({"spawn": [0, 0, -46], "perch": None})


def add_streets(m):
    """Asphalt strips down the four streets between the blocks, with painted edge lines and a
    dashed centre line. The east-west strips lie a little higher, so crossings show one
    surface, not two fighting."""
    for i, x in enumerate((-16, 16)):
        m.add_box("StreetNS%d" % i, (x, 0.015, 0), (12, 0.03, m.size), "road", layer="Ground", block=False)
        add_markings(m, "StreetNS%d" % i, x, 0.03, True)
    for i, z in enumerate((-16, 16)):
        m.add_box("StreetEW%d" % i, (0, 0.035, z), (12, 0.03, m.size), "road", rot_y=90, layer="Ground",
                  block=False)
        add_markings(m, "StreetEW%d" % i, z, 0.05, False)


def add_markings(m, street, across, top, north_south):
    """Paint one centimetre proud of a street's top: too thin to trip on, thick enough to never
    fight the asphalt for depth."""
    def paint(name, at, along, length, width):
        pos = (across + at, top + 0.005, along) if north_south else (along, top + 0.005, across + at)
        m.add_box(name, pos, (width, 0.01, length), "road_marking", rot_y=0 if north_south else 90,
                  layer="Ground", block=False, collider=False)
    half = m.size / 2 - 1
    for side, at in (("L", -5.2), ("R", 5.2)):
        paint("%sEdge%s" % (street, side), at, 0.0, 2 * half, 0.15)
    along, k = -half + 1.5, 0
    while along < half - 1.5:
        paint("%sDash%d" % (street, k), 0.0, along, 3.0, 0.15)
        along += 6.0
        k += 1


def city_area():
    rng = random.Random(11)
    m = Map("CityArea", "ground_city", "Untagged")
    m.add_sun([20, -60, 0], "#ffb070", 1.0, "#6878a8", 0.35)
    m.add_settings(ambientLight="#5a5060", fog=True, fogMode="Linear", fogColor="#d9a48a", fogStartDistance=40,
                   fogEndDistance=200, skyTopColor="#3a4a7a", skyHorizonColor="#f0a070", skyBottomColor="#4a4040")
    # A street grid: blocks of buildings between streets 10 m wide; a plaza in the middle.
    perch = None
    shops = []  # every building but the perch's, for signs and roof tanks
    blocks = [(-32, -32), (-32, 0), (-32, 32), (0, -32), (0, 32), (32, -32), (32, 0), (32, 32)]
    for i, (bx, bz) in enumerate(blocks):
        for j, (dx, dz) in enumerate([(-5.5, -5.5), (5.5, -5.5), (-5.5, 5.5), (5.5, 5.5)]):
            if (i + j) % 3 == 2:
                continue  # an alley through the block
            h = rng.choice([8, 10, 12, 16])
            mat = "building_warm" if (i + j) % 2 else "building_cool"
            if (bx, bz) == (0, -32) and (dx, dz) == (-5.5, -5.5):
                h = 14
                perch = [bx + dx, h, bz + dz]
            m.add_box("Building%d_%d" % (i, j), (bx + dx, h / 2, bz + dz), (9, h, 9), mat)
            if perch != [bx + dx, h, bz + dz]:
                shops.append((bx + dx, bz + dz, 9, h))
    add_streets(m)
    # The sniper perch: a roof with a parapet and stairs-ramp up the back of its building.
    px, ph, pz = perch
    for k, (ox, oz, sx, sz) in enumerate([(0, 4.3, 9, 0.4), (4.3, 0, 0.4, 9), (-4.3, 0, 0.4, 9)]):
        # Low enough that a standing shooter sees the streets over it.
        m.add_box("Parapet%d" % k, (px + ox, ph + 0.25, pz + oz), (sx, 0.5, sz), "concrete")
    # Plaza: a low fountain and benches.
    m.add_cylinder("Fountain", (0, 0.5, 0), 6, 1.0, "concrete", tag="Untagged")
    m.add_box("Plinth", (0, 1.5, 0), (1.5, 2, 1.5), "concrete")
    for i, (x, z, r) in enumerate([(-6, -6, 45), (6, 6, 45), (-6, 6, -45), (6, -6, -45)]):
        m.add_box("Bench%d" % i, (x, 0.4, z), (2.5, 0.8, 0.7), "wood", rot_y=r, tag="Wood")
    # Parked cars along the streets.
    colours = ["car_red", "car_white", "car_black"]
    for i in range(14):
        street = rng.choice([-16, 16])
        along = rng.uniform(-44, 44)
        vertical = i % 2 == 0
        x, z = (street + rng.choice([-3, 3]), along) if vertical else (along, street + rng.choice([-3, 3]))
        if abs(x) < 9 and abs(z) < 9:
            continue
        r = 0 if vertical else 90
        prop_models.car(m.add_box("Car%d" % i, (x, 0.7, z), (1.9, 1.4, 4.3), colours[i % 3], rot_y=r, tag="Metal"),
                        colours[i % 3])
    # A raised walkway with a ramp: the height change at street level.
    m.add_platform("Overpass", (16, 3, 40), (6, 0.5, 10), "concrete_dark")
    m.add_ramp("OverpassRamp", (16, 1.5, 31.5), (6, 3, 7), 0)
    for i, (x, z) in enumerate([(-16, -44), (16, -20), (-16, 20), (44, 16), (-44, -16), (8, 12)]):
        m.crate_cluster("Crates%d" % i, x, z, rng, count=2)
    for i, (x, z) in enumerate([(-16, -16), (16, 16), (-16, 16), (16, -16)]):
        m.add_light("StreetLight%d" % i, (x, 6, z), "#ffd090", 0.9, 18)
    map_dressing.facade_signs(m, rng, shops, ["container_red", "container_blue", "car_white", "hazard"])
    street = [(-16, 6, -16), (16, 6, 16), (-16, 6, 16), (16, 6, -16)]
    map_dressing.lamp_cables(m, street, [(0, 3), (2, 1), (0, 2), (3, 1)])
    map_dressing.dress(m, "city", 41)
    map_effects.city_area(m)
    m.write({"spawn": [0, 0, -46], "perch": perch})


if __name__ == "__main__":
    write_materials()
    prop_models.write_materials()
    prop_models.explosive_barrel("templates/explosive_barrel.json")
    map_effects.write_assets()
    map_effects.write_test_range()
    nuke_area()
    octane_ghost()
    city_area()
    print("maps written")
