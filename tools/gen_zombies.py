#!/usr/bin/env python3
"""Writes the zombies: their materials, clips and animation controllers, the walker, runner and
brute templates, the barricade, food and shooter-unit templates, and the zombie test range.

    python3 tools/gen_zombies.py     # rewrites content/templates/zombies/*, anim/zombies/*, ...

A zombie is a rig of primitives in sickly green-grey: the root carries the state manager, the
navigation agent, the animation controller, its voice and a solid capsule (what shots hit); a
"Body" pivot at the feet, scaled to the type's size, holds the soldiers' skeleton
(soldier_rig.py) from "mixamorig:Hips" down, its main limbs each with a body, a collider and a
joint, all off until the ragdoll. The clips are zombie_clips.py's, one set for every size."""
import json
import os

import gen_soldiers
import gun_models
import soldier_body
import soldier_clips
import soldier_rig as rig
import zombie_clips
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



def r3(v):
    return [round(x, 3) for x in v]


def mesh(kind, size, material):
    return gen_soldiers.mesh(kind, r3(size), material)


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
              ("DeathMirror", "bool"), ("DeathID", "int"), ("Vault", "bool"), ("Climb", "bool"), ("Drop", "bool"),
              ("Pace", "float")]
RIG_BONES = {"hips": rig.HIPS, "chest": rig.CHEST, "head": rig.HEAD}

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


def controller(kind):
    walk, run = zombie_clips.KINDS[kind]
    to_idle = {"to": "Idle", "exitTime": 1.0, "duration": 0.15}
    states = [
        {"name": "Idle", "clip": "idle", "transitions": locomotion_exits("Idle") + [
            {"to": "Idle Sway", "conditions": [cond("idleAnimation", "greater", 0.5), cond("Vertical", "less", 0.3)],
             "duration": 0.4},
            {"to": "Run", "conditions": [cond("Vertical", "greater", 1.5)], "duration": 0.2},
            {"to": "Walk", "conditions": [cond("Vertical", "greater", 0.5)], "duration": 0.25}]},
        {"name": "Idle Sway", "clip": "idle_sway", "transitions": locomotion_exits("Idle") + [
            {"to": "Walk", "conditions": [cond("Vertical", "greater", 0.5)], "duration": 0.25}]},
        zombie_clips.pace({"name": "Walk", "clip": walk, "transitions": locomotion_exits("Walk") + [
            {"to": "Run", "conditions": [cond("Vertical", "greater", 1.5)], "duration": 0.2},
            {"to": "Idle", "conditions": [cond("Vertical", "less", 0.3)], "duration": 0.25}]}, walk),
        zombie_clips.pace({"name": "Run", "clip": run, "transitions": locomotion_exits("Run") + [
            {"to": "Walk", "conditions": [cond("Vertical", "less", 1.3)], "duration": 0.2}]}, run),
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
    return {"clips": zombie_clips.CLIPS_PATH,
            "parameters": [{"name": n, "type": t} for n, t in PARAMETERS],
            "defaultState": "Idle", "states": states, "anyState": any_state, "bones": RIG_BONES}


def death_controller():
    """What a dying zombie switches to: the last standing pose and the three falls."""
    return {"clips": zombie_clips.CLIPS_PATH,
            "parameters": [{"name": n, "type": t} for n, t in PARAMETERS if n.startswith("Death") or n == "Pace"],
            "defaultState": "Dying", "states": [{"name": "Dying", "clip": "idle"}] + death_states(),
            "anyState": death_transitions(), "bones": RIG_BONES}


# ---- bodies ------------------------------------------------------------------------------------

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


# The zombie's ragdoll limbs are the soldiers' but for the head, whose sphere sits where shots
# have always found it (1.775 m up at size 1, a little forward of the neck).
LIMBS = dict(gen_soldiers.LIMBS)
LIMBS[rig.HEAD] = (("sphere", 0.14, (0, 0.045, 0.04)),) + gen_soldiers.LIMBS[rig.HEAD][1:]


def hair(b, style):
    """Matted hair over the skull: a thin patch, or long locks down the back; brutes go bald
    under a heavy brow."""
    if style == "bald":
        b.add(rig.HEAD, "Brow", "box", (0.22, 0.045, 0.08), (0, 1.83, 0.14), "dark")
        return
    b.add(rig.HEAD, "Hair", "sphere", (0.25, 0.11, 0.25), (0.02, 1.85, 0.02), "hair", [0, 0, 8])
    if style == "long":
        b.add(rig.HEAD, "Locks", "box", (0.2, 0.26, 0.05), (0, 1.76, -0.07), "hair", [-12, 0, 0])


def zombie_parts(t):
    """The visible parts per rig bone at size 1: a hunched body in a torn shirt, one sleeve torn
    off, one trouser leg gone below the knee."""
    mats = {"skin": t["skin"], "shirt": t["shirt"], "cloth": "zombie_cloth", "wound": "zombie_wound",
            "eyes": "zombie_eyes", "hair": "zombie_hair", "dark": "zombie_skin_dark"}
    b = soldier_body.Body(1.0, mats, rig.rest)
    b.add(rig.HIPS, "Pelvis", "box", (0.4, 0.14, 0.24), (0, 0.95, 0), "cloth")
    # Rags of the shirt hanging over the belt.
    b.add(rig.HIPS, "TatterLeft", "box", (0.12, 0.14, 0.02), (-0.12, 0.97, 0.125), "shirt", [0, 0, 14])
    b.add(rig.HIPS, "TatterRight", "box", (0.1, 0.18, 0.02), (0.1, 0.95, 0.125), "shirt", [0, 0, -9])
    b.add(rig.SPINE, "Waist", "box", (0.4, 0.3, 0.25), (0, 1.14, 0), "shirt")
    b.add(rig.SPINE, "Belly", "box", (0.2, 0.16, 0.02), (0.06, 1.12, 0.13), "skin")
    b.add(rig.CHEST, "Chest", "box", (0.44, 0.32, 0.26), (0, 1.42, 0), "shirt")
    b.add(rig.CHEST, "Wound", "box", (0.12, 0.1, 0.03), (-0.1, 1.44, 0.135), "wound")
    b.add(rig.NECK, "Neck", "cylinder", (0.1, 0.18, 0.1), (0, 1.63, 0.01), "skin")
    b.add(rig.HEAD, "Skull", "sphere", (0.26, 0.27, 0.27), (0, 1.775, 0.04), "skin")
    hair(b, t["hair"])
    b.add(rig.HEAD, "Jaw", "box", (0.16, 0.06, 0.12), (0, 1.67, 0.11), "dark")
    for name, x in (("LeftEye", -0.055), ("RightEye", 0.055)):
        b.add(rig.HEAD, name, "box", (0.045, 0.03, 0.03), (x, 1.79, 0.165), "eyes")
    # A face that reads at fighting range: a sunken brow over the glow, a nose stub and a torn
    # mouth on the jaw.
    b.add(rig.HEAD, "Brow", "box", (0.17, 0.03, 0.04), (0, 1.818, 0.162), "dark")
    b.add(rig.HEAD, "Nose", "box", (0.035, 0.055, 0.035), (0, 1.75, 0.175), "skin")
    b.add(rig.HEAD, "Mouth", "box", (0.1, 0.03, 0.02), (0, 1.685, 0.17), "wound")
    for side in ("Left", "Right"):
        arm, fore, hand = (rig.bone(p, side) for p in ("Arm", "ForeArm", "Hand"))
        shoulder, elbow, wrist = rig.rest(arm), rig.rest(fore), rig.rest(hand)
        # The left sleeve is torn off above the elbow and bares the arm.
        torn = (shoulder[0], (shoulder[1] + elbow[1]) / 2, 0)
        b.capsule(arm, "Sleeve", shoulder, torn if side == "Left" else elbow, 0.15, "shirt")
        if side == "Left":
            b.tube(arm, "UpperArm", torn, elbow, 0.11, "skin")
        b.capsule(fore, "Forearm", elbow, wrist, 0.12, "skin")
        b.add(hand, "Hand", "box", (0.1, 0.11, 0.07), (wrist[0], wrist[1] - 0.06, 0.01), "dark", [12, 0, 0])
        up, leg, foot = (rig.bone(p, side) for p in ("UpLeg", "Leg", "Foot"))
        hip, knee, ankle = rig.rest(up), rig.rest(leg), rig.rest(foot)
        b.capsule(up, "Thigh", (hip[0], hip[1] + 0.01, 0), knee, 0.18, "cloth")
        b.tube(leg, "Shin", knee, ankle, 0.13, "skin" if side == "Right" else "cloth")
        b.add(foot, "Foot", "box", (0.14, 0.07, 0.26), (ankle[0], 0.035, 0.05), "dark")
    return b.parts


def zombie(kind, t):
    ids = Ids()
    root_id = ids.next()
    s = t["scale"]
    # The skeleton is built at size 1 under a "Body" that carries the size, so the clips serve
    # every build.
    bones = gen_soldiers.skeleton(ids, 1.0, zombie_parts(t), {}, limbs=LIMBS, hit_boxes=False)
    body = {"id": ids.next(), "name": "Body", "scale": [s, s, s], "children": [bones[rig.HIPS]]}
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
                {"type": "Animator", "fields": {"controller": zombie_clips.CONTROLLERS[kind]}},
                {"type": "Rotwalk.ZombieAnimation", "fields": {
                    "size": s, "footstepAudio": ["synth/footstep_1", "synth/footstep_2", "synth/footstep_3"],
                    "fallAudio": "synth/land", "snarlAudio": ["synth/zombie_groan_1", "synth/zombie_groan_3"]}},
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


def yard(settings, sun):
    """A lit, walkable 60 m yard: render settings, the sun and a cool fill, the navmesh, ground."""
    return [
        {"name": "RenderSettings", "components": [{"type": "RenderSettings", "fields": settings}]},
        {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "Light", "fields": {
            "type": "Directional", "color": sun, "intensity": 1.0}}]},
        {"name": "Fill", "rotation": [30, 200, 0], "components": [{"type": "Light", "fields": {
            "type": "Directional", "color": "#9fb5d0", "intensity": 0.35}}]},
        {"name": "NavMeshSurface", "components": [{"type": "NavMeshSurface", "fields": {"agentRadius": 0.35}}]},
        box("Ground", (0, -0.5, 0), (60, 1, 60), "ground_yard", layer="Ground", tag="Dirt")]


def zombie_range():
    """A walled yard: open ground to the south for sight and attacks, a wall to hide behind, a
    1.6 m ledge with a climb link, a low wall with a vault link, a patrol path, food, a noise
    source, a barricaded gate and an allied gunner; one zombie of each type."""
    ids = Ids()
    ids.n = 100
    path_id, noise_id, indicator_id = ids.next(), ids.next(), ids.next()
    objs = yard({"ambientLight": "#4a5048", "fog": True, "fogMode": "Linear", "fogColor": "#5d6657",
                 "fogStartDistance": 25, "fogEndDistance": 90}, "#ffd9b0") + [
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


def zombie_watch_range():
    """scenes/test_ranges/zombie_range.json: the player in a bare yard with zombies at a player's
    distance: a walker shambling across, one close by that comes to bite, a runner and a brute
    further off. Not in the menu or the build index list."""
    ids = Ids()
    ids.n = 100
    path_id = ids.next()
    objs = yard({"ambientLight": "#5a5f58"}, "#ffe6c8") + [
        {"id": path_id, "name": "CrossingPath", "components": [{"type": "Rotwalk.WaypointsPath", "fields": {
            "waypoints": [{"ref": 301}, {"ref": 302}]}}],
         "children": [{"id": 301, "name": "West", "position": [-7, 0, 9]},
                      {"id": 302, "name": "East", "position": [7, 0, 9]}]},
        {"id": PLAYER, "template": "templates/player.json", "position": [0, 0, -4]},
    ]
    zombies = [("Shambler", "walker", (-7, 0, 9), 90, {"patrolBehaviour": {"PatrolPath": path_id, "PatrolDelay": 1}}),
               ("Biter", "walker", (1.0, 0, 3.0), 180, {}),
               ("FarRunner", "runner", (6, 0, 16), 200, {}),
               ("FarBrute", "brute", (-4, 0, 13), 160, {})]
    for name, kind, at, yaw, fields in zombies:
        objs.append({"id": ids.next(), "name": name, "template": "templates/zombies/%s.json" % kind,
                     "position": list(at), "rotation": [0, yaw, 0], "active": True,
                     "overrides": {"Rotwalk.RotwalkZombieStateManager": dict(fields, playerpos=PLAYER)}})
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
    gen_soldiers.write_text(zombie_clips.CLIPS_PATH, soldier_clips.clips_text(zombie_clips.clips()))
    for kind, path in zombie_clips.CONTROLLERS.items():
        write(path, controller(kind))
    write("anim/zombies/zombie_death.json", death_controller())
    for kind, t in TYPES.items():
        write("templates/zombies/%s.json" % kind, zombie(kind, t))
    write("templates/zombies/barricade.json", barricade())
    write("templates/zombies/food.json", food())
    write("templates/zombies/eating_blood.json", eating_blood())
    write("templates/zombies/ally_gunner.json", shooter_unit())
    write("scenes/zombie_range.json", zombie_range())
    write("scenes/test_ranges/zombie_range.json", zombie_watch_range())


if __name__ == "__main__":
    main()
