"""The shapes of the guns, shared by the first-person weapons (gen_weapon_models.py) and the guns
soldiers carry (soldier_body.py).

A gun is laid out in its own frame: +z along the barrel, the bore on y = BORE_Y, the pistol grip
just behind the origin. Each part says whether a soldier's gun keeps it too (`carry`): seen from
a few metres away only the silhouette counts, so soldiers' guns stay at four to six parts; the
muzzle device is always among them, since the muzzle point sits at its end."""
import math

BORE_Y = 0.015

GUNMETAL = "materials/weapons/gunmetal.json"
POLYMER = "materials/weapons/polymer.json"
WOOD = "materials/weapons/wood_stock.json"
BRASS = "materials/weapons/brass.json"
LENS = "materials/weapons/scope_lens.json"


def r3(v):
    return [round(x, 4) for x in v]


def part(name, kind, size, pos, material, rotation=None, carry=False):
    p = {"name": name, "kind": kind, "size": r3(size), "pos": r3(pos), "material": material, "carry": carry}
    if rotation:
        p["rotation"] = list(rotation)
    return p


def box(name, size, pos, material, rotation=None, carry=False):
    return part(name, "box", size, pos, material, rotation, carry)


def tube(name, diameter, z0, z1, material, y=BORE_Y, x=0.0, carry=False):
    """A cylinder along the barrel axis from z0 to z1."""
    return part(name, "cylinder", (diameter, z1 - z0, diameter), (x, y, (z0 + z1) / 2), material, (90, 0, 0), carry)


def grip(material, tilt=-15):
    return box("Grip", (0.036, 0.095, 0.046), (0, -0.085, -0.05), material, (tilt, 0, 0))


def rifle_lower(receiver, length=0.32, lower=POLYMER):
    return [box("Receiver", (0.06, 0.075, length), (0, 0.005, 0.05), receiver, carry=True),
            box("LowerReceiver", (0.052, 0.035, 0.15), (0, -0.045, 0.01), lower),
            box("TriggerGuard", (0.012, 0.012, 0.07), (0, -0.07, 0.02), GUNMETAL)]


class Gun:
    """One gun's parts, where its muzzle is (the barrel's far end) and its magazine's shape."""

    def __init__(self, parts, muzzle_z, magazine_size, magazine_material=GUNMETAL, support_z=0.3):
        self.parts = parts
        # Where the other hand holds the fore-end (first person) or the soldier's left hand goes.
        self.support = [-0.01, -0.05, round(support_z, 4)]
        self.muzzle = [0.0, BORE_Y, round(muzzle_z, 4)]
        self.magazine_size = r3(magazine_size)
        self.magazine_material = magazine_material

    def carried(self):
        return [p for p in self.parts if p["carry"]]


def scout_carbine():
    tip = 0.515
    return Gun(rifle_lower(POLYMER, 0.30) + [
        tube("Handguard", 0.056, 0.2, 0.4, POLYMER, y=0.012, carry=True),
        tube("Barrel", 0.02, 0.4, 0.48, GUNMETAL, carry=True),
        tube("FlashHider", 0.028, 0.47, tip, GUNMETAL, carry=True),
        box("FrontSight", (0.012, 0.05, 0.014), (0, 0.05, 0.38), GUNMETAL),
        box("RearSight", (0.03, 0.028, 0.03), (0, 0.056, -0.07), GUNMETAL),
        tube("StockTube", 0.03, -0.29, -0.1, GUNMETAL, y=0.0),
        box("ButtPad", (0.045, 0.11, 0.035), (0, -0.025, -0.3), POLYMER, carry=True),
        grip(POLYMER),
    ], tip, (0.045, 0.12, 0.06))


def ranger_ar():
    tip = 0.595
    return Gun(rifle_lower(GUNMETAL) + [
        box("Handguard", (0.064, 0.064, 0.22), (0, 0.012, 0.31), POLYMER, carry=True),
        tube("Barrel", 0.022, 0.42, 0.56, GUNMETAL, carry=True),
        tube("FlashHider", 0.03, 0.545, tip, GUNMETAL, carry=True),
        box("FrontSight", (0.012, 0.06, 0.016), (0, 0.055, 0.44), GUNMETAL),
        box("CarryHandle", (0.024, 0.03, 0.15), (0, 0.07, 0.02), GUNMETAL),
        box("Stock", (0.05, 0.085, 0.2), (0, -0.015, -0.2), POLYMER, carry=True),
        box("ButtPad", (0.054, 0.118, 0.02), (0, -0.025, -0.305), GUNMETAL),
        grip(POLYMER),
    ], tip, (0.045, 0.13, 0.065))


def vector_smg():
    tip = 0.425
    return Gun([
        box("Receiver", (0.06, 0.1, 0.27), (0, -0.005, 0.04), POLYMER, carry=True),
        box("TriggerGuard", (0.012, 0.012, 0.07), (0, -0.07, 0.02), GUNMETAL),
        tube("Shroud", 0.046, 0.175, 0.34, GUNMETAL, carry=True),
        tube("Barrel", 0.02, 0.34, tip, GUNMETAL, carry=True),
        box("Foregrip", (0.034, 0.09, 0.04), (0, -0.08, 0.245), POLYMER, (10, 0, 0)),
        box("RedDot", (0.034, 0.04, 0.07), (0, 0.065, 0.03), GUNMETAL),
        box("StockArmLeft", (0.01, 0.018, 0.2), (-0.022, 0.0, -0.18), GUNMETAL),
        box("StockArmRight", (0.01, 0.018, 0.2), (0.022, 0.0, -0.18), GUNMETAL, carry=True),
        box("ButtPad", (0.055, 0.09, 0.02), (0, -0.015, -0.285), POLYMER, carry=True),
        grip(POLYMER, tilt=-8),
    ], tip, (0.04, 0.18, 0.05), support_z=0.24)


def bulwark_lmg():
    tip = 0.715
    return Gun([
        box("Receiver", (0.08, 0.1, 0.36), (0, 0.005, 0.05), GUNMETAL, carry=True),
        box("FeedCover", (0.076, 0.03, 0.17), (0, 0.066, 0.07), GUNMETAL),
        box("TriggerGuard", (0.012, 0.012, 0.07), (0, -0.07, 0.0), GUNMETAL),
        box("HeatShield", (0.07, 0.07, 0.25), (0, 0.015, 0.355), POLYMER, carry=True),
        tube("Barrel", 0.032, 0.48, 0.68, GUNMETAL, carry=True),
        tube("FlashHider", 0.042, 0.665, tip, GUNMETAL, carry=True),
        tube("BipodLeft", 0.013, 0.42, 0.64, GUNMETAL, y=-0.032, x=-0.022),
        tube("BipodRight", 0.013, 0.42, 0.64, GUNMETAL, y=-0.032, x=0.022),
        box("CarryHandle", (0.02, 0.04, 0.12), (0, 0.08, 0.33), GUNMETAL),
        box("Stock", (0.056, 0.11, 0.24), (0, -0.02, -0.22), POLYMER, carry=True),
        grip(POLYMER),
    ], tip, (0.09, 0.1, 0.11), support_z=0.34)


def tempest_ar():
    tip = 0.635
    return Gun(rifle_lower(GUNMETAL) + [
        box("Handguard", (0.064, 0.06, 0.27), (0, 0.012, 0.33), GUNMETAL, carry=True),
        box("TopRail", (0.03, 0.012, 0.5), (0, 0.048, 0.18), GUNMETAL),
        tube("Barrel", 0.022, 0.465, 0.6, GUNMETAL, carry=True),
        box("MuzzleBrake", (0.04, 0.036, 0.05), (0, BORE_Y, tip - 0.025), GUNMETAL, carry=True),
        tube("Optic", 0.042, -0.02, 0.1, GUNMETAL, y=0.085, carry=True),
        part("OpticLens", "quad", (0.03, 0.03, 1), (0, 0.085, -0.0205), LENS),
        box("AngledGrip", (0.034, 0.06, 0.07), (0, -0.048, 0.32), POLYMER, (-35, 0, 0)),
        box("Stock", (0.05, 0.09, 0.22), (0, -0.015, -0.21), POLYMER),
        box("CheekRest", (0.046, 0.025, 0.12), (0, 0.04, -0.22), POLYMER),
        grip(POLYMER),
    ], tip, (0.045, 0.13, 0.065), POLYMER)


def havoc_shotgun():
    tip = 0.68
    return Gun([
        box("Receiver", (0.064, 0.085, 0.28), (0, 0.0, 0.03), GUNMETAL, carry=True),
        box("TriggerGuard", (0.012, 0.012, 0.07), (0, -0.055, 0.0), GUNMETAL),
        tube("Barrel", 0.03, 0.17, tip, GUNMETAL, carry=True),
        tube("MagazineTube", 0.026, 0.17, 0.6, GUNMETAL, y=-0.022),
        box("Pump", (0.062, 0.05, 0.16), (0, -0.022, 0.36), WOOD, carry=True),
        part("Bead", "sphere", (0.012, 0.012, 0.012), (0, 0.036, tip - 0.02), BRASS),
        box("Stock", (0.05, 0.1, 0.26), (0, -0.04, -0.23), WOOD, (8, 0, 0), carry=True),
        box("Wrist", (0.04, 0.075, 0.07), (0, -0.045, -0.07), WOOD, (-25, 0, 0)),
    ], tip, (0.042, 0.05, 0.07), support_z=0.36)


def warden_dmr():
    tip = 0.765
    return Gun([
        box("Receiver", (0.06, 0.075, 0.32), (0, 0.005, 0.05), GUNMETAL, carry=True),
        box("TriggerGuard", (0.012, 0.012, 0.07), (0, -0.065, 0.02), GUNMETAL),
        box("Forend", (0.06, 0.056, 0.3), (0, -0.002, 0.34), WOOD, carry=True),
        tube("Barrel", 0.022, 0.49, 0.73, GUNMETAL, carry=True),
        tube("Brake", 0.032, 0.725, tip, GUNMETAL, carry=True),
        tube("Scope", 0.036, -0.06, 0.16, GUNMETAL, y=0.085, carry=True),
        tube("ScopeBell", 0.048, 0.14, 0.19, GUNMETAL, y=0.085),
        box("ScopeMount", (0.02, 0.03, 0.12), (0, 0.058, 0.05), GUNMETAL),
        box("Stock", (0.05, 0.1, 0.26), (0, -0.025, -0.22), WOOD, carry=True),
        box("Cheek", (0.048, 0.03, 0.12), (0, 0.04, -0.22), WOOD),
        grip(WOOD),
    ], tip, (0.045, 0.08, 0.07), support_z=0.34)


# First-person template file -> its gun.
WEAPONS = {
    "scout_carbine": scout_carbine,
    "ranger_ar": ranger_ar,
    "vector_smg": vector_smg,
    "bulwark_lmg": bulwark_lmg,
    "tempest_ar": tempest_ar,
    "havoc_shotgun": havoc_shotgun,
    "warden_dmr": warden_dmr,
}


def node(p, layer=None):
    """A part as a content object."""
    o = {"name": p["name"], "position": p["pos"],
         "components": [{"type": "MeshRenderer", "fields": {"mesh": p["kind"], "size": p["size"],
                                                            "material": p["material"]}}]}
    if "rotation" in p:
        o["rotation"] = p["rotation"]
    if layer is not None:
        o["layer"] = layer
    return o


def direction_euler(d):
    """Euler angles (x, y; z unused) that turn +y onto the direction d."""
    length = math.sqrt(sum(c * c for c in d))
    x, y, z = (c / length for c in d)
    pitch = math.degrees(math.acos(max(-1.0, min(1.0, y))))
    yaw = math.degrees(math.atan2(x, z)) if abs(x) + abs(z) > 1e-9 else 0.0
    return [round(pitch, 2), round(yaw, 2), 0]
