#!/usr/bin/env python3
"""Writes the enemy soldier templates (campaign types A-D, sniper types A-B), their bullet,
materials and the pickups a dying soldier leaves.

    python3 tools/gen_soldiers.py        # rewrites content/templates/soldiers/*.json etc.

A soldier is a rig of primitives with the names the game expects: the root carries health,
targeting, the mind, the voice, the off-screen marker, the aim outline and a trigger for the
player's touch and the legs' animator; "mixamorig:Hips" is the root of the skeleton of
soldier_rig.py, whose main limbs carry a body, a collider on the "Ragdoll" layer, a hit box and a
joint to the limb above for the ragdoll; the chest carries the upper body's animator and the gun
rides in the right hand and fires the bullet template. The clips are soldier_clips.py's."""
import json
import os

import gen_effects
import gun_models
import prop_models
import soldier_body
import soldier_clips
import soldier_rig as rig

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

# "_Rim" lights the edges of enemy bodies so they read against any map, the night one above all.
MATERIALS = {
    "soldier_body": {"shader": "lit", "color": "#8a4b32", "floats": {"_Glossiness": 0.15, "_Rim": 0.7}},
    "soldier_dark": {"shader": "lit", "color": "#4a2e22", "floats": {"_Glossiness": 0.1, "_Rim": 0.7}},
    "soldier_skin": {"shader": "lit", "color": "#c8946e", "floats": {"_Glossiness": 0.1, "_Rim": 0.7}},
    "soldier_brow": {"shader": "lit", "color": "#2a1c14", "floats": {"_Glossiness": 0.1, "_Rim": 0.7}},
    "soldier_helmet": {"shader": "lit", "color": "#5a3a2a", "floats": {"_Glossiness": 0.3, "_Rim": 0.7}},
    "soldier_stripe": {"shader": "unlit", "color": "#ffd21f"},
    "soldier_heavy": {"shader": "lit", "color": "#3e3b3c", "floats": {"_Glossiness": 0.55, "_Rim": 0.7}},
    "soldier_vest": {"shader": "lit", "color": "#7a6442", "floats": {"_Glossiness": 0.1, "_Rim": 0.7}},
    "soldier_gear": {"shader": "lit", "color": "#2c211a", "floats": {"_Glossiness": 0.1, "_Rim": 0.7}},
    "health_back": {"shader": "unlit", "color": "#1a1a1a"},
    "health_fill": {"shader": "unlit", "color": "#e8342a"},
    "bullet_tracer": {"shader": "unlit", "color": "#ffe08a"},
    "pickup_medkit": {"shader": "lit", "color": "#e6e2d8", "floats": {"_Glossiness": 0.35}},
    "pickup_grenade_body": {"shader": "lit", "color": "#4d5a2c", "floats": {"_Glossiness": 0.3}},
}

# type: look (soldier_body.BUILDS), role, hearing, health, shields, blocking, walk, run, bursts, pause, dodge, range, drop flag, jacket
# material, scale and the gun it carries (a first-person model of gun_models.py)
TYPES = {
    "A": dict(look="A", role="rifleman", hearing=1.0, health=100, shields=25, block=False, walk=3.0, run=5.0, burst=(3, 4), pause=1.6, dodge=0.2,
              range=14, drop="isWeapons", body="soldier_body", scale=1.0, gun="ranger_ar"),
    "B": dict(look="B", role="gunner", hearing=1.0, health=150, shields=25, block=False, walk=2.4, run=4.2, burst=(5, 8), pause=1.8, dodge=0.12,
              range=18, drop="isGrenade", body="soldier_body", scale=1.05, gun="bulwark_lmg"),
    "C": dict(look="C", role="scout", hearing=1.3, health=80, shields=0, block=False, walk=4.5, run=6.5, burst=(2, 3), pause=1.3, dodge=0.45,
              range=11, drop="isHealth", body="soldier_dark", scale=0.95, gun="vector_smg"),
    "D": dict(look="D", role="heavy", hearing=0.9, health=250, shields=50, block=True, walk=2.0, run=3.4, burst=(6, 10), pause=2.0, dodge=0.05,
              range=20, drop="isWeapons", body="soldier_body", scale=1.15, gun="bulwark_lmg"),
}

# Beyond this a campaign soldier's odds of a hit fall with distance: a squad firing from far off
# keeps the player's head down more than it kills.
ACCURATE_RANGE = 30.0
# Seconds per metre a sniper target adds to its reaction before it makes out a still perch.
SNIPER_REACTION_PER_METRE = 0.12
# Beyond this a sniper target's odds of a hit fall with distance.
SNIPER_ACCURATE_RANGE = 55.0
# Sniper targets carry marksman's rifles: a tighter cone and a heavier round than the campaign's.
SNIPER_HIT_SPREAD = 0.4
# Metres a sniper target walks to either side of its post until it is alerted.
SNIPER_BEAT = 4.0
SNIPER_BULLET_DAMAGE = 15.0

RAGDOLL = "Ragdoll"
RELOAD_TIME = soldier_clips.RELOAD_LENGTH


class Ids:
    def __init__(self):
        self.n = 0

    def next(self):
        self.n += 1
        return self.n


def mesh(kind, size, material):
    return {"type": "MeshRenderer", "fields": {"mesh": kind, "size": size, "material": "materials/%s.json" % material}}


# Bones that carry a ragdoll body and a hit box: collider (in the bone's frame, at size 1),
# mass, the bone it hangs from in the ragdoll and where that joint sits on the bone. The rest
# (chest, neck, hands, feet) ride on the nearest of these.
LIMBS = {
    rig.HIPS: (("box", (0.34, 0.18, 0.24), (0, 0.03, 0)), 12, None, (0, 0, 0)),
    rig.SPINE: (("box", (0.44, 0.5, 0.22), (0, 0.06, 0)), 18, rig.HIPS, (0, -0.2, 0)),
    rig.HEAD: (("sphere", 0.14, (0, 0, 0)), 5, rig.SPINE, (0, -0.15, 0)),
}
for _side in ("Left", "Right"):
    LIMBS.update({
        rig.bone("Arm", _side): (("capsule", 0.06, 0.3, (0, -0.15, 0)), 2.5, rig.SPINE, (0, 0, 0)),
        rig.bone("ForeArm", _side): (("capsule", 0.05, 0.3, (0, -0.14, 0)), 1.5, rig.bone("Arm", _side), (0, 0, 0)),
        rig.bone("UpLeg", _side): (("capsule", 0.085, 0.42, (0, -0.21, 0)), 8, rig.HIPS, (0, 0, 0)),
        rig.bone("Leg", _side): (("capsule", 0.07, 0.4, (0, -0.2, 0)), 4, rig.bone("UpLeg", _side), (0, 0, 0)),
    })
# Knees and elbows bend far; the rest less.
HINGES = {rig.bone(p, side) for p in ("ForeArm", "Leg") for side in ("Left", "Right")}


def collider(shape, s):
    kind = shape[0]
    centre = [round(c * s, 4) for c in shape[-1]]
    if kind == "box":
        return {"type": "BoxCollider", "fields": {"size": [round(c * s, 4) for c in shape[1]], "center": centre}}
    if kind == "sphere":
        return {"type": "SphereCollider", "fields": {"radius": round(shape[1] * s, 4), "center": centre}}
    return {"type": "CapsuleCollider", "fields": {"radius": round(shape[1] * s, 4), "height": round(shape[2] * s, 4),
                                                  "center": centre}}


def skeleton(ids, s, looks, extra_children, limbs=None, hit_boxes=True):
    """The rig's bones as nested objects; ragdoll limbs carry a kinematic body, a collider on the
    "Ragdoll" layer, a hit box and a joint to the limb above, switched on at death. Without hit
    boxes (zombies) the bodies too wait switched off until the ragdoll."""
    limbs = limbs or LIMBS
    nodes = {}
    for name, parent, _ in rig.SKELETON:
        node = {"id": ids.next(), "name": name, "layer": RAGDOLL, "position": [round(c, 4) for c in rig.offset(name, s)],
                "components": [], "children": list(looks.get(name, []))}
        if name in limbs:
            shape, mass, joint_to, anchor = limbs[name]
            body = {"type": "Rigidbody", "fields": {"mass": mass, "isKinematic": True}}
            node["components"] += [body, collider(shape, s)]
            if hit_boxes:
                node["components"].append({"type": "Skirmark.HitBox", "fields": {}})
            else:
                body["enabled"] = False
            if joint_to:
                swing = 70 if name in HINGES else 40
                node["components"].append({"type": "ConeTwistJoint", "enabled": False, "fields": {
                    "connectedBody": {"ref": nodes[joint_to]["id"]}, "anchor": [round(c * s, 4) for c in anchor],
                    "swing1": swing, "swing2": swing, "twist": 20}})
        node["children"] += extra_children.get(name, [])
        nodes[name] = node
        if parent:
            nodes[parent]["children"].append(node)
    return nodes


def materials(t):
    mats = dict(soldier_body.ENEMY, jacket=t["body"])
    if t["body"] == "soldier_dark":
        mats["trousers"] = "soldier_body"
    return mats


# Sniper targets carry a scoped marksman's rifle whatever their type.
SNIPER_GUN = "warden_dmr"


def soldier(name, t, sniper):
    ids = Ids()
    root_id = ids.next()
    s = t["scale"]
    gun_model = gun_models.WEAPONS[SNIPER_GUN if sniper else t["gun"]]()
    looks = soldier_body.rig_parts(t["look"], s, materials(t))

    gun_id, muzzle_id, flash_id = ids.next(), ids.next(), ids.next()
    gun = {"id": gun_id, "name": "Gun", "position": [round(c * s, 4) for c in soldier_clips.GUN_IN_HAND],
           "children": soldier_body.carried_gun(gun_model) + [
               {"id": muzzle_id, "name": "Muzzle", "position": gun_model.muzzle,
                "children": [gen_effects.flash_placement(flash_id, (0, 0, 0), view=False)]}],
           "components": [{"type": "Skirmark.GunScript", "fields": {
                              "bulletTemplate": "templates/soldiers/%s.json" % ("sniper_bullet" if sniper else "bullet"),
                              "hitSpread": SNIPER_HIT_SPREAD if sniper else 0.6, "muzzle": {"ref": muzzle_id}, "flash": {"ref": flash_id},
                              "friendlyTag": "HitBox", "fireRate": 7.0, "burstMin": t["burst"][0],
                              "burstMax": t["burst"][1], "burstPause": t["pause"], "magazine": 24,
                              "reloadTime": RELOAD_TIME, "accurateRange": SNIPER_ACCURATE_RANGE if sniper else ACCURATE_RANGE, "fireSound": "synth/rifle_shot", "audioSource": {"ref": root_id}}}]}
    # The gun rides in the right hand, so the clips carry it and the chest's aim points it.
    bones = skeleton(ids, s, looks, {rig.bone("Hand", "Right"): [gun]})
    hips = bones[rig.HIPS]
    chest = bones[rig.CHEST]
    chest["components"].append({"type": "Animator", "fields": {"controller": soldier_clips.UPPER_PATH}})
    bar_id, fill_id = ids.next(), ids.next()
    bar = {"id": bar_id, "name": "HealthBar", "position": [0, 2.15 * s, 0],
           "children": [{"id": fill_id, "name": "Fill", "position": [0, 0, -0.012],
                         "components": [mesh("box", [0.6, 0.06, 0.02], "health_fill")]}],
           "components": [mesh("box", [0.64, 0.09, 0.02], "health_back")]}

    health = {"health": t["health"], "shields": t["shields"], "shieldsBlockDamage": t["block"],
              "enemyGun": {"ref": gun_id}, "HealthObject": {"ref": bar_id}, "HealthUI": {"ref": fill_id},
              "myTargetScript": {"ref": root_id}, "myAIBaseScript": {"ref": root_id},
              "gunScript": {"ref": gun_id}, "animator": {"ref": root_id},
              "canStagger": True, "staggerThreshhold": 30, "staggerOdds": 0.35, "timeBetweenNextStaggers": 2.0,
              t["drop"]: True}
    mind = {"walkSpeed": t["walk"], "runSpeed": t["run"], "preferredRange": t["range"], "dodgeOdds": t["dodge"],
            "engageRange": 150.0 if sniper else 30.0, "role": t["role"]}
    if sniper:
        mind["beat"] = SNIPER_BEAT
    # Sniper targets need long to make out a still shape on a far roof, and hear a shot from it.
    target = {"sightRange": 160.0 if sniper else 70.0, "viewAngle": 360.0 if sniper else 130.0,
              "reactionPerMetre": SNIPER_REACTION_PER_METRE if sniper else 0.01}
    senses = {"hearing": 2.2 if sniper else t["hearing"], "callOutDelay": 1.5}
    animation = {"legs": {"ref": root_id}, "upper": {"ref": chest["id"]}, "chest": {"ref": chest["id"]}}
    animation.update(soldier_clips.driver_fields(s))
    root = {"id": root_id, "name": name, "active": False, "layer": "Enemy", "children": [hips, bar],
            "components": [
                {"type": "NavMeshAgent", "fields": {"speed": t["walk"], "radius": 0.4, "height": 1.8,
                                                    "angularSpeed": 360, "acceleration": 12}},
                {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
                {"type": "CapsuleCollider", "fields": {"isTrigger": True, "center": [0, 0.9 * s, 0],
                                                       "radius": 0.55, "height": 1.9 * s}},
                {"type": "AudioSource", "fields": {"playOnAwake": False, "spatialBlend": 1.0, "minDistance": 3.0,
                                                   "maxDistance": 120.0}},
                {"type": "Skirmark.HealthScript", "fields": health},
                {"type": "Skirmark.SoldierSenses", "fields": senses},
                {"type": "Skirmark.TargetScript", "fields": target},
                {"type": "Skirmark.BaseScript", "fields": mind},
                {"type": "Skirmark.SoundScript", "fields": {
                    "damagedAudio": ["synth/land"], "suppressedAudio": ["synth/reload_short"],
                    "footstepAudio": ["synth/footstep_1", "synth/footstep_2", "synth/footstep_3"],
                    "reloadClickAudio": "synth/empty_click",
                    "audioSource": {"ref": root_id}}},
                {"type": "Skirmark.OffScreenIndicator", "fields": {}},
                {"type": "Animator", "fields": {"controller": soldier_clips.legs_path(s)}},
                {"type": "Skirmark.SoldierAnimation", "fields": animation},
                {"type": "Outline", "enabled": False, "fields": {}},
            ]}
    return {"objects": [root]}


def bullet(damage=10.0):
    return {"objects": [{"id": 1, "name": "SoldierBullet", "active": False, "components": [
        mesh("box", [0.03, 0.03, 1.2], "bullet_tracer"),
        {"type": "Skirmark.BulletScript", "fields": {
            "speed": 260.0, "damage": damage, "bulletForce": 40.0,
            # Default, Player, Ground and the soldiers' limbs.
            "layerMask": (1 << 0) | (1 << 8) | (1 << 10) | (1 << 14),
            "hitEffect": "templates/impacts/blood.json", "missEffect": "templates/impacts/dirt.json",
            "hitEffectTag": "HitBox", "friendlyTag": "HitBox"}}]}]}


def pickup(name, tag, parts):
    """A pickup drawn by `parts` within the 0.5 x 0.3 x 0.5 m it rests in (origin at its centre)."""
    return {"objects": [{"id": 1, "name": name, "tag": tag, "layer": "Pickup", "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [1.2, 1.2, 1.2], "center": [0, 0.4, 0]}}],
        "children": [dict(prop_models.part(*pt), layer="Pickup") for pt in parts]}]}


def medical_kit():
    """An off-white case with a red cross on the lid and on both long sides, and a carry handle."""
    cross = lambda name, at, flat: [(name + "Bar", "box", (0.2, 0.012, 0.065) if flat else (0.13, 0.042, 0.008),
                                     at, "prop_taillight"),
                                    (name + "Post", "box", (0.065, 0.012, 0.2) if flat else (0.042, 0.13, 0.008),
                                     at, "prop_taillight")]
    return ([("Case", "box", (0.5, 0.24, 0.34), (0, -0.03, 0), "pickup_medkit"),
             ("Seam", "box", (0.51, 0.02, 0.35), (0, 0.05, 0), "metal"),
             ("HandleGrip", "box", (0.16, 0.025, 0.03), (0, 0.135, 0), "prop_tyre"),
             ("HandleLeft", "box", (0.02, 0.04, 0.02), (-0.07, 0.11, 0), "prop_tyre"),
             ("HandleRight", "box", (0.02, 0.04, 0.02), (0.07, 0.11, 0), "prop_tyre")] +
            cross("TopCross", (0, 0.096, 0), True) + cross("FrontCross", (0, -0.03, 0.171), False) +
            cross("BackCross", (0, -0.03, -0.171), False))


def grenade_crate():
    """An open wooden crate with slatted sides, a yellow stencil band and three grenades in it."""
    parts = [("Crate", "box", (0.5, 0.2, 0.4), (0, -0.05, 0), "wood"),
             ("SlatLow", "box", (0.51, 0.03, 0.41), (0, -0.12, 0), "prop_wood_dark"),
             ("SlatHigh", "box", (0.51, 0.03, 0.41), (0, 0.03, 0), "prop_wood_dark"),
             ("Stencil", "box", (0.26, 0.05, 0.006), (0, -0.05, 0.203), "prop_hazard_label"),
             ("StencilBack", "box", (0.26, 0.05, 0.006), (0, -0.05, -0.203), "prop_hazard_label")]
    for i, x in enumerate((-0.13, 0.0, 0.13)):
        parts += [("Grenade%d" % i, "cylinder", (0.085, 0.1, 0.085), (x, 0.08, 0.02 * (i - 1)), "pickup_grenade_body"),
                  ("Fuse%d" % i, "cylinder", (0.03, 0.03, 0.03), (x, 0.14, 0.02 * (i - 1)), "metal"),
                  ("Lever%d" % i, "box", (0.015, 0.07, 0.02), (x + 0.04, 0.11, 0.02 * (i - 1)), "metal")]
    return parts


# Weapon pickups a dying soldier can leave: the player's slot each one gives and the gun it shows.
WEAPON_PICKUPS = {"smg": (2, "vector_smg"), "lmg": (3, "bulwark_lmg"), "shotgun": (5, "havoc_shotgun")}
# Pickups lie bigger than life, so a glance tells which gun it is.
PICKUP_GUN_SCALE = 1.4


def weapon_pickup(slot, gun_name):
    doc = pickup("WeaponPickup", "PickUpWeapon", [])
    root = doc["objects"][0]
    gun = gun_models.WEAPONS[gun_name]()
    # The gun it gives, whole and in its own finish, spinning slowly about the vertical axis.
    shape = {"name": "Gun", "layer": "Pickup", "position": [0, 0.1, round(-0.2 * PICKUP_GUN_SCALE, 3)],
             "scale": [PICKUP_GUN_SCALE] * 3,
             "children": [dict(gun_models.node(p), layer="Pickup") for p in gun.parts]}
    if not any(p["name"] == "MagazineTube" for p in gun.parts):
        shape["children"].append({"name": "Magazine", "layer": "Pickup", "position": [0, -0.08, 0.05],
                                  "components": [mesh("box", gun.magazine_size, "weapons/gunmetal")]})
    root["children"] = [shape]
    root["components"].append({"type": "TriggerWeapon", "fields": {
        "weaponNumber": slot, "DestoryTime": 30.0, "WeaponRotate": [0, 1, 0], "RotationSpeed": 1.0}})
    return doc


def write(path, doc):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def write_text(path, text):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(text)


def main():
    for name, m in MATERIALS.items():
        write("materials/%s.json" % name, m)
    for kind, t in TYPES.items():
        write("templates/soldiers/soldier_%s.json" % kind, soldier("Soldier_" + kind, t, sniper=False))
    for kind in ("A", "B"):
        write("templates/soldiers/sniper_%s.json" % kind, soldier("SniperTarget_" + kind, TYPES[kind], sniper=True))
    soldier_clips.write_all(write, write_text, sorted({t["scale"] for t in TYPES.values()}))
    write("templates/soldiers/bullet.json", bullet())
    write("templates/soldiers/sniper_bullet.json", bullet(SNIPER_BULLET_DAMAGE))
    for name, (slot, gun) in WEAPON_PICKUPS.items():
        write("templates/pickups/weapon_%s.json" % name, weapon_pickup(slot, gun))
    write("templates/pickups/health.json", pickup("HealthPickup", "Health", medical_kit()))
    write("templates/pickups/grenades.json", pickup("GrenadePickup", "Gernade", grenade_crate()))


if __name__ == "__main__":
    main()
