"""The look of a soldier: rounded limbs, a head with a helmet and its bright band, hands, boots
and the colour blocks of each type, hung under the bones of the soldier rig.

Used by gen_soldiers.py (enemies, and through it gen_tdm.py's sides) and gen_zombies.py (the
zombie mode's allied gunner). Parts are laid out in the soldier's own frame (feet at y = 0,
facing +z) and handed back per bone, relative to that bone's origin, so the hit boxes, joints
and ragdoll of the rig stay exactly as they are. The arms are posed holding the gun; the
capsule colliders of the arms are not, since shots and the ragdoll need nothing finer."""
import math

import gun_models
import soldier_rig


def r3(v):
    return [round(x, 3) for x in v]


# Bone origins in the soldier's frame at scale 1; the rig (gen_soldiers.py) places its limbs
# from these, scaled by the type's size in height and width (`bone_origin`).
HIPS_Y = 0.95
BONES = {
    "mixamorig:Spine": (0.0, 1.25, 0.0),
    "mixamorig:Head": (0.0, 1.73, 0.0),
    "mixamorig:LeftArm": (-0.32, 1.27, 0.05),
    "mixamorig:RightArm": (0.32, 1.27, 0.05),
    "mixamorig:LeftUpLeg": (-0.13, 0.5, 0.0),
    "mixamorig:RightUpLeg": (0.13, 0.5, 0.0),
}
# Where the gun's grip sits, in front of the right chest.
GUN_AT = (0.14, 1.36, 0.2)

# Per type: widths of the torso and limbs (lean scouts, bulky heavies) and what it wears.
BUILDS = {
    "A": dict(width=1.0, limb=1.0, vest=True, pouches=True),
    "B": dict(width=1.05, limb=1.05, vest=True, backpack=True),
    "C": dict(width=0.88, limb=0.85, goggles=True, scarf=True),
    "D": dict(width=1.15, limb=1.2, plates=True, visor=True),
}

# Material roles -> the enemy materials (gen_tdm.py maps them onto a side's own).
ENEMY = {"jacket": "soldier_body", "trousers": "soldier_dark", "skin": "soldier_skin", "helmet": "soldier_helmet",
         "stripe": "soldier_stripe", "vest": "soldier_vest", "gear": "soldier_gear", "armour": "soldier_heavy",
         "brow": "soldier_brow"}


# Capsules share one mesh per height-to-width proportion, and one draw per mesh and material:
# every rounded limb of soldiers and zombies keeps to these few.
CAPSULE_RATIOS = (1.5, 2.5, 3.0, 3.5, 4.0)


def mesh(kind, size, material):
    return {"type": "MeshRenderer", "fields": {"mesh": kind, "size": r3(size), "material": "materials/%s.json" % material}}


def bone_origin(bone, s):
    """Where a bone of a soldier of size `s` sits in its frame (depth does not scale)."""
    x, y, z = BONES[bone]
    return [x * s, y * s, z]


def offset_from_hips(bone, s):
    """A bone's place under "mixamorig:Hips", as the rig lays it out."""
    o = bone_origin(bone, s)
    return [round(o[0], 4), round(o[1] - HIPS_Y * s, 4), round(o[2], 4)]


class Body:
    """Collects parts in the soldier's frame, each under the bone it moves with. `origins` gives
    the bones' places: the still figure's (`bone_origin`) or the animated rig's rest pose."""

    def __init__(self, s, mats, origins=None):
        self.s = s
        self.mats = mats
        self.origins = origins or bone_origin
        self.parts = {}

    def origin(self, bone):
        return self.origins(bone, self.s)

    def add(self, bone, name, kind, size, at, role, rotation=None):
        o = self.origin(bone)
        node = {"name": name, "position": r3([at[i] * self.s - o[i] for i in range(3)]),
                "components": [mesh(kind, [c * self.s for c in size], self.mats[role])]}
        if rotation:
            node["rotation"] = rotation
        self.parts.setdefault(bone, []).append(node)

    def capsule(self, bone, name, a, b, diameter, role):
        """A rounded limb segment from point a to point b (caps included), its thickness nudged
        to one of the shared proportions."""
        d = [b[i] - a[i] for i in range(3)]
        length = math.sqrt(sum(c * c for c in d))
        ratio = min(CAPSULE_RATIOS, key=lambda r: abs(r - (length + diameter) / diameter))
        diameter = length / (ratio - 1)
        mid = [(a[i] + b[i]) / 2 for i in range(3)]
        self.add(bone, name, "capsule", (diameter, ratio * diameter, diameter), mid, role,
                 gun_models.direction_euler(d))

    def tube(self, bone, name, a, b, diameter, role):
        """A limb segment whose both ends sink into rounder parts (the elbow or knee cap of the
        segment before it, a hand, a boot): a cylinder draws it in a sixth of a capsule's
        triangles."""
        d = [b[i] - a[i] for i in range(3)]
        length = math.sqrt(sum(c * c for c in d))
        mid = [(a[i] + b[i]) / 2 for i in range(3)]
        self.add(bone, name, "cylinder", (diameter, length, diameter), mid, role, gun_models.direction_euler(d))


def torso(b, build):
    w = build["width"]
    spine = "mixamorig:Spine"
    b.add(spine, "Torso", "box", (0.4 * w, 0.56, 0.25 * w), (0, 1.29, 0), "jacket")
    b.add(spine, "Pelvis", "box", (0.36 * w, 0.16, 0.24 * w), (0, 0.99, 0), "trousers")
    if build.get("vest"):
        b.add(spine, "Vest", "box", (0.43 * w, 0.32, 0.29 * w), (0, 1.36, 0), "vest")
    if build.get("pouches"):
        b.add(spine, "Pouches", "box", (0.3, 0.1, 0.06), (0, 1.17, 0.14), "gear")
    if build.get("backpack"):
        b.add(spine, "Backpack", "box", (0.34, 0.42, 0.18), (0, 1.32, -0.22 * w), "gear")
        b.add(spine, "Bedroll", "cylinder", (0.12, 0.38, 0.12), (0, 1.58, -0.22 * w), "vest", [0, 0, 90])
    if build.get("scarf"):
        b.add(spine, "Scarf", "box", (0.3, 0.07, 0.22), (0, 1.54, 0.0), "trousers")
        b.add(spine, "Sling", "box", (0.05, 0.62, 0.27), (0, 1.3, 0), "gear", [0, 0, 38])
    if build.get("plates"):
        # Front and back plates over the jacket make the heavy's bulk.
        b.add(spine, "ChestPlate", "box", (0.42 * w, 0.36, 0.08), (0, 1.36, 0.14 * w), "armour")
        b.add(spine, "BackPlate", "box", (0.4 * w, 0.38, 0.08), (0, 1.35, -0.14 * w), "armour")


def face(b, h, build):
    """Features on the face's front (+z) that read at fighting range in four parts (a soldier's
    parts are drawn for every soldier in view): dark eyes under one heavy brow, and a mouth. A
    visor covers the eyes and brow."""
    if not build.get("visor"):
        for side, x in (("L", -0.046), ("R", 0.046)):
            b.add(h, "Eye" + side, "box", (0.036, 0.03, 0.02), (x, 1.742, 0.106), "brow")
        b.add(h, "Brow", "box", (0.15, 0.02, 0.03), (0, 1.768, 0.104), "brow")
    b.add(h, "Mouth", "box", (0.06, 0.014, 0.02), (0, 1.655, 0.103), "brow")


def head(b, build):
    h = "mixamorig:Head"
    b.add(h, "Face", "sphere", (0.22, 0.3, 0.24), (0, 1.71, 0.0), "skin")
    face(b, h, build)
    b.add(h, "Helmet", "sphere", (0.3, 0.2, 0.31), (0, 1.82, -0.005), "helmet")
    # The bright band reads from every side, as the type's helmet stripe.
    b.add(h, "HelmetStripe", "cylinder", (0.3, 0.035, 0.31), (0, 1.79, -0.005), "stripe")
    if build.get("goggles"):
        b.add(h, "Goggles", "box", (0.2, 0.05, 0.05), (0, 1.85, 0.13), "gear")
    if build.get("visor"):
        b.add(h, "Visor", "box", (0.19, 0.07, 0.04), (0, 1.75, 0.115), "gear")


def arms(b, build, gun):
    t = build["limb"]
    g = GUN_AT
    # The right hand on the pistol grip, the left under the fore-end.
    hands = {"mixamorig:RightArm": (g[0], g[1] - 0.1, g[2] - 0.05),
             "mixamorig:LeftArm": (g[0] + gun.support[0], g[1] - 0.06, g[2] + gun.support[2])}
    shoulders = {"mixamorig:RightArm": (0.25 * build["width"], 1.5, 0.0),
                 "mixamorig:LeftArm": (-0.25 * build["width"], 1.5, 0.0)}
    elbows = {"mixamorig:RightArm": (0.29 * build["width"], 1.23, -0.02),
              "mixamorig:LeftArm": (-0.2 * build["width"], 1.25, 0.18)}
    for bone in ("mixamorig:LeftArm", "mixamorig:RightArm"):
        s, e, h = shoulders[bone], elbows[bone], hands[bone]
        b.capsule(bone, "UpperArm", s, e, 0.12 * t, "jacket")
        b.tube(bone, "Forearm", e, h, 0.1 * t, "jacket")
        b.add(bone, "Hand", "box", (0.08, 0.08, 0.1), h, "gear")
    if build.get("plates"):
        for bone, x in (("mixamorig:LeftArm", -1), ("mixamorig:RightArm", 1)):
            b.add(bone, "ShoulderPad", "box", (0.17, 0.08, 0.2), (x * 0.27 * build["width"], 1.53, 0.0), "armour",
                  [0, 0, -x * 18])


def legs(b, build):
    t = build["limb"]
    for bone, x in (("mixamorig:LeftUpLeg", -0.13), ("mixamorig:RightUpLeg", 0.13)):
        hip, knee, ankle = (x, 0.93, 0.0), (x, 0.52, 0.03), (x, 0.13, 0.0)
        b.capsule(bone, "Thigh", hip, knee, 0.17 * t, "trousers")
        b.tube(bone, "Shin", knee, ankle, 0.14 * t, "trousers")
        b.add(bone, "Boot", "box", (0.13 * t, 0.13, 0.28), (x, 0.065, 0.04), "gear")


def rig_torso(b, build):
    """The torso split at the waist: the chest, its gear and the arms turn with the aim."""
    w = build["width"]
    hips, spine, chest = soldier_rig.HIPS, soldier_rig.SPINE, soldier_rig.CHEST
    b.add(hips, "Pelvis", "box", (0.36 * w, 0.16, 0.24 * w), (0, 0.99, 0), "trousers")
    b.add(spine, "Belly", "box", (0.37 * w, 0.3, 0.235 * w), (0, 1.17, 0), "jacket")
    b.add(chest, "Torso", "box", (0.4 * w, 0.3, 0.25 * w), (0, 1.42, 0), "jacket")
    if build.get("vest"):
        b.add(chest, "Vest", "box", (0.43 * w, 0.32, 0.29 * w), (0, 1.36, 0), "vest")
    if build.get("pouches"):
        b.add(spine, "Pouches", "box", (0.3, 0.1, 0.06), (0, 1.17, 0.14), "gear")
    if build.get("backpack"):
        b.add(chest, "Backpack", "box", (0.34, 0.42, 0.18), (0, 1.32, -0.22 * w), "gear")
        b.add(chest, "Bedroll", "cylinder", (0.12, 0.38, 0.12), (0, 1.58, -0.22 * w), "vest", [0, 0, 90])
    if build.get("scarf"):
        b.add(chest, "Scarf", "box", (0.3, 0.07, 0.22), (0, 1.54, 0.0), "trousers")
        b.add(chest, "Sling", "box", (0.05, 0.62, 0.27), (0, 1.3, 0), "gear", [0, 0, 38])
    if build.get("plates"):
        b.add(chest, "ChestPlate", "box", (0.42 * w, 0.36, 0.08), (0, 1.36, 0.14 * w), "armour")
        b.add(chest, "BackPlate", "box", (0.4 * w, 0.38, 0.08), (0, 1.35, -0.14 * w), "armour")


def rig_limbs(b, build):
    """Arms and legs in the rig's rest pose, hanging straight; the clips bend them."""
    t = build["limb"]
    rest = soldier_rig.rest
    for side in ("Left", "Right"):
        arm, fore, hand = (soldier_rig.bone(p, side) for p in ("Arm", "ForeArm", "Hand"))
        shoulder, elbow, wrist = rest(arm), rest(fore), rest(hand)
        b.capsule(arm, "UpperArm", shoulder, elbow, 0.12 * t, "jacket")
        b.tube(fore, "Forearm", elbow, wrist, 0.1 * t, "jacket")
        b.add(hand, "Hand", "box", (0.08, 0.1, 0.08), (wrist[0], wrist[1], 0.02), "gear")
        if build.get("plates"):
            x = -1 if side == "Left" else 1
            b.add(arm, "ShoulderPad", "box", (0.17, 0.08, 0.2), (x * 0.23, 1.51, 0.0), "armour", [0, 0, -x * 18])
        up, leg, foot = (soldier_rig.bone(p, side) for p in ("UpLeg", "Leg", "Foot"))
        hip, knee, ankle = rest(up), rest(leg), rest(foot)
        b.capsule(up, "Thigh", (hip[0], hip[1] + 0.01, 0), knee, 0.17 * t, "trousers")
        b.tube(leg, "Shin", knee, ankle, 0.14 * t, "trousers")
        b.add(foot, "Boot", "box", (0.13 * t, 0.11, 0.28), (ankle[0], 0.055, 0.05), "gear")


def rig_parts(kind, s, mats):
    """The visible parts of an animated soldier of `kind` at scale `s`, per rig bone."""
    build = BUILDS[kind]
    b = Body(s, mats, soldier_rig.rest)
    rig_torso(b, build)
    head(b, build)
    rig_limbs(b, build)
    return b.parts


def soldier_parts(kind, s, mats, gun):
    """The visible parts of a soldier of `kind` at scale `s`, per bone name."""
    build = BUILDS[kind]
    b = Body(s, mats)
    torso(b, build)
    head(b, build)
    arms(b, build, gun)
    legs(b, build)
    return b.parts


def gun_at(s):
    return r3([c * s for c in GUN_AT])


def carried_gun(gun):
    """A soldier's gun: the parts that make its silhouette, in the gun's frame."""
    return [gun_models.node(p) for p in gun.carried()]


def static_body(kind, mats, gun):
    """The same body as one still figure (no rig): parts placed in the soldier's frame."""
    parts = []
    for bone, nodes in soldier_parts(kind, 1.0, mats, gun).items():
        o = BONES[bone]
        for n in nodes:
            n["position"] = r3([n["position"][i] + o[i] for i in range(3)])
            parts.append(n)
    return parts
