"""Shapes of the props on the maps: cars, tanker trucks, crates, lamps and the explosive barrel,
built from a few primitives each so that they read at a glance.

Imported by gen_maps.py. Each prop keeps the collider it had (cover, bullets and the navmesh see
the same boxes as before); only what is drawn changes, as children of the collider's object."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

# name: (shader, colour, glossiness)
MATERIALS = {
    "prop_tyre": ("lit", "#1b1b1d", 0.15),
    "prop_chrome": ("lit", "#b9bec4", 0.9),
    "prop_taillight": ("unlit", "#d8261c", 0.0),
    "prop_wood_dark": ("lit", "#5e3f22", 0.05),
    "prop_barrel_band": ("lit", "#2b2b2b", 0.4),
    "prop_hazard_label": ("unlit", "#f2c21a", 0.0),
}


def write_materials():
    for name, (shader, colour, gloss) in MATERIALS.items():
        m = {"shader": shader, "color": colour}
        if shader == "lit":
            m["floats"] = {"_Glossiness": gloss}
        with open(os.path.join(ROOT, "materials", name + ".json"), "w") as f:
            json.dump(m, f, indent=1)
            f.write("\n")


def r3(v):
    return [round(x, 3) for x in v]


def part(name, kind, size, pos, material, rotation=None):
    o = {"name": name, "position": r3(pos),
         "components": [{"type": "MeshRenderer", "fields": {"mesh": kind, "size": r3(size),
                                                            "material": "materials/%s.json" % material}}]}
    if rotation:
        o["rotation"] = list(rotation)
    return o


def dress(obj, parts):
    """Draws `obj` as `parts` (in its frame) instead of its single mesh; its collider stays."""
    obj["components"] = [c for c in obj["components"] if c["type"] != "MeshRenderer"]
    obj["children"] = obj.get("children", []) + parts
    return obj


def wheels(half_track, axle_z, y, diameter, width):
    out = []
    for i, (sx, z) in enumerate((sx, z) for z in axle_z for sx in (-1, 1)):
        out.append(part("Wheel%d" % i, "cylinder", (diameter, width, diameter), (sx * half_track, y, z), "prop_tyre",
                        (0, 0, 90)))
    return out


def car(obj, colour):
    """A parked car on its box collider (1.9 x 1.4 x 4.3, centred 0.7 m up)."""
    w, h, l = obj["components"][0]["fields"]["size"]
    floor = -h / 2
    return dress(obj, [
        part("Body", "box", (w, 0.62, l), (0, floor + 0.5, 0), colour),
        part("Cabin", "box", (w * 0.84, 0.5, l * 0.5), (0, floor + 1.06, -0.15), colour),
        part("Windows", "box", (w * 0.86, 0.32, l * 0.51), (0, floor + 1.05, -0.15), "glass"),
        # One strip of lights across each end: it reads as lights from any distance, for one part.
        part("Headlights", "box", (w * 0.9, 0.12, 0.04), (0, floor + 0.62, l / 2 + 0.01), "lamp"),
        part("Taillights", "box", (w * 0.9, 0.1, 0.04), (0, floor + 0.64, -l / 2 - 0.01), "prop_taillight"),
    ] + wheels(w / 2 - 0.08, (l * 0.32, -l * 0.32), floor + 0.33, 0.66, 0.26))


def tanker_truck(m, i, x, z, r):
    """A tanker: cab at the front, a bed, and the tank lying along the bed. The tank's collider
    lies along the bed too and inside its footprint, so the ground left open is the same."""
    import math
    s, c = math.sin(math.radians(r)), math.cos(math.radians(r))
    cab = m.add_box("TruckCab%d" % i, (x + 4.2 * s, 1.4, z + 4.2 * c), (2.4, 2.8, 2.4), "car_red", rot_y=r, tag="Metal")
    dress(cab, [
        part("Cab", "box", (2.4, 1.9, 2.3), (0, 0.15, -0.05), "car_red"),
        part("Windscreen", "box", (2.2, 0.7, 0.06), (0, 0.55, 1.12), "glass"),
        part("HeadlightLeft", "box", (0.34, 0.2, 0.05), (-0.85, -0.45, 1.14), "lamp"),
        part("HeadlightRight", "box", (0.34, 0.2, 0.05), (0.85, -0.45, 1.14), "lamp"),
        part("Exhaust", "cylinder", (0.14, 1.0, 0.14), (1.05, 0.9, -1.05), "prop_chrome"),
    ] + wheels(1.1, (0.2,), -0.95, 0.9, 0.34))
    bed = m.add_box("TruckBed%d" % i, (x, 0.6, z), (2.4, 1.2, 6.0), "metal", rot_y=r, tag="Metal")
    dress(bed, [part("Bed", "box", (2.3, 0.35, 6.0), (0, 0.3, 0), "metal"),
                part("Chassis", "box", (1.3, 0.5, 5.6), (0, -0.15, 0), "prop_barrel_band")] +
          wheels(1.1, (-1.6, -2.6), -0.15, 0.9, 0.34))
    tank = m.add_box("TruckTank%d" % i, (x, 2.2, z), (2.0, 2.0, 5.9), "tank", rot_y=r, tag="Metal")
    dress(tank, [
        part("Tank", "cylinder", (2.0, 5.4, 2.0), (0, 0, 0), "tank", (90, 0, 0)),
        part("FrontCap", "sphere", (2.0, 2.0, 0.5), (0, 0, 2.7), "tank"),
        part("RearCap", "sphere", (2.0, 2.0, 0.5), (0, 0, -2.7), "tank"),
        part("BandFront", "cylinder", (2.06, 0.14, 2.06), (0, 0, 1.4), "prop_barrel_band", (90, 0, 0)),
        part("BandRear", "cylinder", (2.06, 0.14, 2.06), (0, 0, -1.4), "prop_barrel_band", (90, 0, 0)),
        part("Hatch", "cylinder", (0.6, 0.2, 0.6), (0, 0.95, 0), "metal"),
        part("HazardPlate", "box", (0.02, 0.5, 0.7), (1.01, 0, -0.8), "prop_hazard_label"),
    ])


def crate(obj):
    """A wooden crate with a darker slat round its top."""
    s = obj["components"][0]["fields"]["size"][0]
    obj["children"] = obj.get("children", []) + [
        part("SlatTop", "box", (s * 1.02, s * 0.12, s * 1.02), (0, s * 0.36, 0), "prop_wood_dark"),
    ]
    return obj


def lamp(m, name, pos):
    """A lamp head over the light on an arm from a post beside it. The post is solid; it stands
    off any blocker list, as the thinnest cover in the map."""
    x, y, z = pos
    arm = 0.9
    m.add({"name": name + "Post", "tag": "Metal", "layer": "Default", "position": r3((x - arm, y / 2, z)),
           "components": [{"type": "MeshRenderer", "fields": {"mesh": "cylinder", "size": [0.18, y + 0.3, 0.18],
                                                              "material": "materials/metal.json"}},
                          {"type": "BoxCollider", "fields": {"size": [0.16, y + 0.3, 0.16]}}]})
    m.add({"name": name + "Lamp", "layer": "Default", "position": r3((x, y + 0.2, z)), "children": [
        part("Arm", "box", (arm + 0.1, 0.08, 0.1), (-arm / 2, 0.05, 0), "metal"),
        part("Head", "box", (0.56, 0.16, 0.4), (0, 0.04, 0), "metal"),
        part("Glow", "box", (0.46, 0.04, 0.3), (0, -0.05, 0), "lamp"),
    ]})


def explosive_barrel(path):
    """Adds the ribs, lid and warning label to the explosive barrel template (its body, collider
    and blast stay)."""
    full = os.path.join(ROOT, path)
    with open(full) as f:
        doc = json.load(f)
    root = doc["objects"][0]
    d, h, _ = root["components"][0]["fields"]["size"]
    root["children"] = [
        part("RibTop", "cylinder", (d * 1.04, 0.035, d * 1.04), (0, h * 0.22, 0), "prop_barrel_band"),
        part("RibBottom", "cylinder", (d * 1.04, 0.035, d * 1.04), (0, -h * 0.22, 0), "prop_barrel_band"),
        part("Lid", "cylinder", (d * 0.96, 0.02, d * 0.96), (0, h / 2 + 0.005, 0), "prop_barrel_band"),
        part("Label", "box", (d * 0.5, h * 0.22, d * 1.01), (0, 0, 0), "prop_hazard_label", (0, 35, 0)),
    ]
    with open(full, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
