"""Dressing that gives every map detail at every range without touching how it plays: pallets,
drums, barriers, parked vehicles and weeds in the strip along the perimeter wall, barbed wire and
signs on the wall, pipes on the pipe racks and along the walls, cables between the lamps, and
litter, planks and stains on the ground.

Imported by gen_maps.py; `dress(m, kind)` runs before a map is written. Nothing here is a blocker:
the perimeter strip lies beyond the open ground points (they stop 3 m from the wall, the free test
2.5 m), so the open points and the level tables built from them stay as they are. What stands in
the strip is solid; what lies on the ground elsewhere is a few centimetres high and has no
collider, so it stops neither walkers, nor shots, nor a sniper's line of sight."""
import math
import random

import prop_models

# The strip along the inside of the perimeter wall: from the free test's edge to the wall's face.
STRIP_INNER, STRIP_OUTER = 2.6, 0.6  # metres in from size / 2
# Ground litter stays this flat: it must not read as cover nor catch a foot.
FLAT = 0.04


def _r(v):
    return [round(x, 3) for x in v]


def deco(m, name, kind, size, pos, material, rotation=(0, 0, 0)):
    """Drawn only: no collider."""
    m.add({"name": name, "position": _r(pos), "rotation": list(rotation), "components": [
        {"type": "MeshRenderer", "fields": {"mesh": kind, "size": _r(size), "material": "materials/%s.json" % material}}]})


def solid(m, name, size, pos, material, rot_y=0.0, tag="Metal", parts=None):
    """A solid prop in the strip: its box stops shots and walkers but is no blocker."""
    obj = m.add_box(name, pos, size, material, rot_y=rot_y, tag=tag, block=False)
    if parts:
        prop_models.dress(obj, parts)
    return obj


def _strip_slots(m, rng, step, keep_clear):
    """(name, x, z, yaw) along the four sides, yaw turning a prop's length along the wall."""
    half = m.size / 2
    depth = half - (STRIP_INNER + STRIP_OUTER) / 2
    slots = []
    for side, (sx, sz, yaw) in enumerate([(0, 1, 90), (0, -1, 90), (1, 0, 0), (-1, 0, 0)]):
        t = -half + 6 + rng.uniform(0, step)
        while t < half - 6:
            x, z = (t, sz * depth) if sx == 0 else (sx * depth, t)
            if not any(abs(x - cx) < r and abs(z - cz) < r for (cx, cz, r) in keep_clear):
                slots.append(("S%d_%d" % (side, len(slots)), x, z, yaw))
            t += step * rng.uniform(0.8, 1.3)
    return slots


def pallet_stack(m, name, x, z, yaw, rng):
    layers = rng.randint(2, 5)
    h = 0.15 * layers
    # The stack's boards and the dark gaps between them: two boxes, whatever the height.
    solid(m, name, (1.2, h, 1.0), (x, h / 2, z), "wood", yaw + rng.uniform(-8, 8), "Wood", [
        prop_models.part("Boards", "box", (1.2, h, 1.0), (0, 0, 0), "wood"),
        prop_models.part("Gaps", "box", (1.22, h * 0.5, 0.8), (0, -h * 0.1, 0), "prop_wood_dark")])


def drums(m, name, x, z, yaw, rng):
    for k in range(2):
        dx, dz = (k % 2) * 0.62 - 0.3, (k // 2) * 0.62 - 0.3
        c, s = math.cos(math.radians(yaw)), math.sin(math.radians(yaw))
        px, pz = x + dx * c + dz * s, z - dx * s + dz * c
        obj = solid(m, "%s_%d" % (name, k), (0.5, 0.9, 0.5), (px, 0.45, pz), "tank")
        prop_models.dress(obj, [prop_models.part("Drum", "cylinder", (0.58, 0.9, 0.58), (0, 0, 0), "tank"),
                                prop_models.part("Band", "cylinder", (0.6, 0.05, 0.6), (0, 0.2, 0), "prop_barrel_band")])


def jersey_barrier(m, name, x, z, yaw, rng):
    solid(m, name, (3.0, 0.8, 0.6), (x, 0.4, z), "concrete", yaw + 90, "Untagged", [
        prop_models.part("Base", "box", (3.0, 0.3, 0.6), (0, -0.25, 0), "concrete"),
        prop_models.part("Top", "box", (3.0, 0.5, 0.3), (0, 0.15, 0), "concrete"),
        prop_models.part("Stripe", "box", (3.02, 0.1, 0.32), (0, 0.3, 0), "hazard")])


def parked_car(m, name, x, z, yaw, rng):
    colour = rng.choice(["car_red", "car_white", "car_black"])
    prop_models.car(m.add_box(name, (x, 0.7, z), (1.9, 1.4, 4.3), colour, rot_y=yaw, tag="Metal", block=False),
                    colour)


def weeds(m, name, x, z, rng):
    for k in range(rng.randint(2, 4)):
        h = rng.uniform(0.2, 0.5)
        deco(m, "%s_%d" % (name, k), "box", (rng.uniform(0.15, 0.35), h, rng.uniform(0.15, 0.35)),
             (x + rng.uniform(-0.8, 0.8), h / 2, z + rng.uniform(-0.8, 0.8)), "grass", (0, rng.uniform(0, 90), 0))


STRIP_PROPS = {"pallets": pallet_stack, "drums": drums, "barrier": jersey_barrier, "car": parked_car}


# A parked car is some twenty parts: a few per map.
MAX_CARS = 3


def perimeter(m, rng, mix, step=7.0, keep_clear=()):
    cars = 0
    for name, x, z, yaw in _strip_slots(m, rng, step, keep_clear):
        kind = rng.choice(mix)
        if kind == "car":
            cars += 1
            if cars > MAX_CARS:
                kind = "pallets"
        STRIP_PROPS[kind](m, "Strip%s_%s" % (kind.title(), name), x, z, yaw, rng)
        if rng.random() < 0.35:
            # Weeds come up where the yard meets the wall, beside what stands there.
            half = m.size / 2 - STRIP_OUTER - 0.4
            wx = max(-half, min(half, x + (2.2 if abs(z) > abs(x) else 0)))
            wz = max(-half, min(half, z + (2.2 if abs(x) >= abs(z) else 0)))
            weeds(m, "Weeds_%s" % name, wx, wz, rng)


def wall_top(m, height=4.0):
    """Two strands of barbed wire along the top of the perimeter wall."""
    half = m.size / 2
    for side, (sx, sz) in enumerate([(0, 1), (0, -1), (1, 0), (-1, 0)]):
        along = (0, 0, 90) if sx == 0 else (90, 0, 0)
        for k, y in enumerate((height + 0.25, height + 0.5)):
            pos = (0, y, sz * half) if sx == 0 else (sx * half, y, 0)
            deco(m, "Wire%d_%d" % (side, k), "cylinder", (0.03, m.size, 0.03), pos, "prop_barrel_band", along)


def wall_signs(m, rng, count, materials):
    """Boards fixed to the inside face of the perimeter wall."""
    half = m.size / 2 - 0.53
    for i in range(count):
        side = i % 4
        t = rng.uniform(-half + 8, half - 8)
        w, h = rng.uniform(1.6, 3.2), rng.uniform(0.8, 1.4)
        mat = materials[i % len(materials)]
        if side < 2:
            z = half if side == 0 else -half
            deco(m, "WallSign%d" % i, "box", (w, h, 0.04), (t, 2.4, z), mat)
            deco(m, "WallSignRim%d" % i, "box", (w + 0.12, h + 0.12, 0.02), (t, 2.4, z + (0.02 if side == 0 else -0.02)),
                 "metal")
        else:
            x = half if side == 2 else -half
            deco(m, "WallSign%d" % i, "box", (0.04, h, w), (x, 2.4, t), mat)
            deco(m, "WallSignRim%d" % i, "box", (0.02, h + 0.12, w + 0.12), (x + (0.02 if side == 2 else -0.02), 2.4, t),
                 "metal")


def cable(m, name, a, b, sag=0.6, segments=4):
    """A sagging cable from a to b, drawn as straight pieces."""
    pts = []
    for k in range(segments + 1):
        f = k / segments
        pts.append([a[i] + (b[i] - a[i]) * f for i in range(3)])
        pts[-1][1] -= sag * 4 * f * (1 - f)
    for k in range(segments):
        p, q = pts[k], pts[k + 1]
        d = [q[i] - p[i] for i in range(3)]
        length = math.sqrt(sum(v * v for v in d))
        yaw = math.degrees(math.atan2(d[0], d[2]))
        pitch = -math.degrees(math.asin(d[1] / length))
        mid = [(p[i] + q[i]) / 2 for i in range(3)]
        deco(m, "%s_%d" % (name, k), "box", (0.03, 0.03, length), mid, "prop_barrel_band",
             (round(pitch, 2), round(yaw, 2), 0))


def pipe_run(m, name, a, b, diameter, material="metal", supports=0.0):
    """A straight pipe from a to b (same height), with support legs every `supports` metres."""
    d = [b[i] - a[i] for i in range(3)]
    length = math.hypot(d[0], d[2])
    yaw = math.degrees(math.atan2(d[0], d[2]))
    mid = [(a[i] + b[i]) / 2 for i in range(3)]
    deco(m, name, "cylinder", (diameter, length, diameter), mid, material, (90, round(yaw, 2), 0))
    if supports:
        n = int(length // supports)
        for k in range(n + 1):
            f = k / max(n, 1)
            at = [a[i] + d[i] * f for i in range(3)]
            deco(m, "%sLeg%d" % (name, k), "box", (0.12, at[1], 0.12), (at[0], at[1] / 2, at[2]), "metal")


def litter(m, rng, count, materials):
    """Flat bits on the open ground: planks, papers, stains. Never on top of geometry."""
    lim = m.size / 2 - 3
    placed = 0
    tries = 0
    while placed < count and tries < count * 20:
        tries += 1
        x, z = rng.uniform(-lim, lim), rng.uniform(-lim, lim)
        if not m.free(x, z, 0.4):
            continue
        kind = rng.randrange(3)
        if kind == 0:
            deco(m, "Plank%d" % placed, "box", (rng.uniform(0.8, 1.8), 0.03, 0.14), (x, 0.015, z), "prop_wood_dark",
                 (0, rng.uniform(0, 180), 0))
        elif kind == 1:
            deco(m, "Paper%d" % placed, "box", (0.22, 0.004, 0.3), (x, 0.006, z), materials[placed % len(materials)],
                 (0, rng.uniform(0, 180), 0))
        else:
            deco(m, "Stain%d" % placed, "cylinder", (rng.uniform(0.8, 1.8), 0.004, rng.uniform(0.6, 1.4)),
                 (x, 0.004, z), "prop_tyre", (0, rng.uniform(0, 180), 0))
        placed += 1


def facade_signs(m, rng, buildings, materials):
    """Shop boards and awnings on the street faces of the city's buildings, flush with the walls."""
    for i, (x, z, w, h) in enumerate(buildings):
        face = rng.choice([(1, 0), (-1, 0), (0, 1), (0, -1)])
        if face[0]:
            pos = (x + face[0] * (w / 2 + 0.03), 3.2, z)
            deco(m, "ShopSign%d" % i, "box", (0.06, 0.9, w * 0.7), pos, materials[i % len(materials)])
            deco(m, "Awning%d" % i, "box", (1.0, 0.06, w * 0.6), (x + face[0] * (w / 2 + 0.5), 2.5, z),
                 materials[(i + 1) % len(materials)], (0, 0, face[0] * -12))
        else:
            pos = (x, 3.2, z + face[1] * (w / 2 + 0.03))
            deco(m, "ShopSign%d" % i, "box", (w * 0.7, 0.9, 0.06), pos, materials[i % len(materials)])
            deco(m, "Awning%d" % i, "box", (w * 0.6, 0.06, 1.0), (x, 2.5, z + face[1] * (w / 2 + 0.5)),
                 materials[(i + 1) % len(materials)], (face[1] * 12, 0, 0))
        if h >= 10:
            # A rooftop water tank on the taller blocks, set back from the edge.
            deco(m, "RoofTank%d" % i, "cylinder", (1.6, 1.4, 1.6), (x - face[0] * 2, h + 0.7, z - face[1] * 2), "tank")


def dress(m, kind, rng_seed):
    rng = random.Random(rng_seed)
    wall_top(m)
    if kind == "yard":
        perimeter(m, rng, ["pallets", "drums", "barrier", "pallets", "car"], keep_clear=[(0, -53.5, 16), (0, 53.5, 16)])
        wall_signs(m, rng, 8, ["hazard", "container_blue", "road_marking"])
        litter(m, rng, 35, ["road_marking", "container_red"])
    elif kind == "refinery":
        perimeter(m, rng, ["drums", "pallets", "drums", "barrier"], step=9.0, keep_clear=[(0, -53.5, 16), (0, 53.5, 16)])
        wall_signs(m, rng, 8, ["hazard", "prop_hazard_label", "container_red"])
        litter(m, rng, 30, ["road_marking", "prop_hazard_label"])
    elif kind == "city":
        streets = [(-16, 53.5, 8), (16, 53.5, 8), (-16, -53.5, 8), (16, -53.5, 8),
                   (53.5, -16, 8), (53.5, 16, 8), (-53.5, -16, 8), (-53.5, 16, 8)]
        perimeter(m, rng, ["car", "pallets", "barrier", "car"], step=8.0, keep_clear=streets)
        litter(m, rng, 40, ["road_marking", "car_white"])


def lamp_cables(m, lamps, pairs, name="Cable"):
    """Cables from post top to post top of the lamps at `lamps` ((x, y, z) as given to add_light)."""
    for k, (i, j) in enumerate(pairs):
        (ax, ay, az), (bx, by, bz) = lamps[i], lamps[j]
        cable(m, "%s%d" % (name, k), (ax - 0.9, ay + 0.1, az), (bx - 0.9, by + 0.1, bz), sag=0.5 + 0.01 * math.dist(
            (ax, az), (bx, bz)), segments=4)


def strip_lamps(m, height, at):
    """Unlit lamp posts standing in the strip: the yard's lights are the map's own."""
    depth = m.size / 2 - (STRIP_INNER + STRIP_OUTER) / 2
    lamps = []
    for k, (sx, sz, t) in enumerate(at):
        pos = (t + 0.9, height, sz * depth) if sx == 0 else (sx * depth + 0.9, height, t)
        prop_models.lamp(m, "StripLamp%d" % k, pos)
        lamps.append(pos)
    return lamps


def wall_pipes(m, height, sides, diameter=0.35):
    """Pipes run along the inside face of the perimeter wall, with a bracket every 10 m."""
    face = m.size / 2 - 0.5 - diameter / 2 - 0.02
    for k, (sx, sz) in enumerate(sides):
        span = m.size / 2 - 1
        if sx == 0:
            a, b = (-span, height, sz * face), (span, height, sz * face)
        else:
            a, b = (sx * face, height, -span), (sx * face, height, span)
        pipe_run(m, "WallPipe%d" % k, a, b, diameter)
        t = -span
        while t <= span:
            pos = (t, height, sz * (face + diameter / 4)) if sx == 0 else (sx * (face + diameter / 4), height, t)
            deco(m, "WallPipeBracket%d_%d" % (k, int(t + span)), "box",
                 (0.08, diameter + 0.1, diameter / 2 + 0.05) if sx == 0 else (diameter / 2 + 0.05, diameter + 0.1, 0.08),
                 pos, "prop_barrel_band")
            t += 10
