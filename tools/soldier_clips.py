"""The soldiers' clips and their two controllers (called from gen_soldiers.py).

    anim/soldiers/legs_<size>.json     hips, spine and legs: locomotion, crouch, cover, dodge, stagger
    anim/soldiers/upper.json           chest, neck, head and arms: carry, aim, fire, reload, throw,
                                       flinches, stagger (an animator on the chest)

The legs' controller plays on the soldier's root and the upper body's on its chest, so the two
halves run apart: legs walk one way while the chest aims, reloads or flinches. Skirmark's
SoldierAnimation sets the parameters. Feet are placed, not swung: a stance foot moves back under
the body at exactly the clip's ground speed, so the player of a clip scales it by the mover's
speed over the speed written here and the planted foot stays put on the ground. The legs' clips
differ per body size only by the height of the hips."""
import json
import math

import soldier_rig as rig
from soldier_rig import CHEST, HEAD, HIPS, NECK, SPINE, euler, qmul

LEG_BONES = [HIPS, SPINE] + [rig.bone(p, s) for s in ("Left", "Right") for p in ("UpLeg", "Leg", "Foot")]
UPPER_BONES = [CHEST, NECK, HEAD] + [rig.bone(p, s) for s in ("Left", "Right") for p in ("Arm", "ForeArm", "Hand")]

# Gaits: ground speed (m/s at size 1), cycle length (s), share of the cycle a foot is down, hips
# height, their bob, how high a swinging foot lifts, forward lean and the direction walked in the
# soldier's frame (x right, z forward).
GAITS = {
    "walk": dict(speed=1.1, period=0.9, duty=0.6, hips=0.88, bob=0.018, lift=0.09, lean=3, dir=(0, 1)),
    "run": dict(speed=3.6, period=0.7, duty=0.3, hips=0.84, bob=0.03, lift=0.2, lean=10, dir=(0, 1)),
    "walk_back": dict(speed=1.0, period=0.9, duty=0.6, hips=0.88, bob=0.015, lift=0.08, lean=-2, dir=(0, -1)),
    "strafe_left": dict(speed=1.8, period=0.7, duty=0.45, hips=0.87, bob=0.015, lift=0.09, lean=2, dir=(-1, 0)),
    "strafe_right": dict(speed=1.8, period=0.7, duty=0.45, hips=0.87, bob=0.015, lift=0.09, lean=2, dir=(1, 0)),
    "crouch_walk": dict(speed=0.8, period=1.0, duty=0.65, hips=0.58, bob=0.012, lift=0.08, lean=20, dir=(0, 1)),
}
# Locomotion states, the clip each plays and the value of "Gait" that selects it; the ones that
# move scale their pace by "MoveScale".
LOCOMOTION = [("Idle", "idle", 0), ("Walk", "walk", 1), ("Run", "run", 2), ("WalkBack", "walk_back", 3),
              ("StrafeLeft", "strafe_left", 4), ("StrafeRight", "strafe_right", 5),
              ("CrouchIdle", "crouch_idle", 6), ("CrouchWalk", "crouch_walk", 7), ("Cover", "cover_crouch_peek", 8)]
FOOT_X = 0.11


def smooth(x):
    x = max(0.0, min(1.0, x))
    return x * x * (3 - 2 * x)


def kick(t, rise, fall):
    """A jolt: up to 1 in `rise` seconds, then dying away over about `fall`."""
    return t / rise if t < rise else math.exp(-(t - rise) / fall)


def track(keys, t):
    """Smooth interpolation between (time, value-tuple) keys."""
    if t <= keys[0][0]:
        return keys[0][1]
    for (t0, a), (t1, b) in zip(keys, keys[1:]):
        if t <= t1:
            k = smooth((t - t0) / (t1 - t0))
            return tuple(a[i] + (b[i] - a[i]) * k for i in range(len(a)))
    return keys[-1][1]


# --- legs ---------------------------------------------------------------------------------------

def stand(pose, s, hips_y, lean, feet, hips_x=0.0, hips_z=0.0, yaw=0.0, roll=0.0):
    """Hips at a height and lean, each ankle at its (x, lift, z) in the soldier's frame."""
    pose.hips = (hips_x * s, hips_y * s, hips_z * s)
    pose.local[HIPS] = euler(lean * 0.4, yaw, roll)
    pose.local[SPINE] = euler(lean * 0.6, -yaw * 0.8, -roll * 0.5)
    for side, (x, lift, z, pitch) in feet.items():
        pose.leg(side, (x * s, (rig.ANKLE_Y + lift) * s, z * s), pitch)


def swing(stride, duty, q):
    """Where a swinging foot is along the stride at `q` of its swing: it leaves and lands moving
    back under the body as fast as a planted foot does, so in the world it lifts off and touches
    down at rest instead of skidding."""
    tangent = -stride / duty * (1 - duty)
    h00, h10 = 2 * q ** 3 - 3 * q ** 2 + 1, q ** 3 - 2 * q ** 2 + q
    h01, h11 = -2 * q ** 3 + 3 * q ** 2, q ** 3 - q ** 2
    return h00 * (-stride / 2) + h10 * tangent + h01 * (stride / 2) + h11 * tangent


def gait_pose(g, s, t, drag=0.0):
    """A gait's pose at `t`; with a `drag` the right foot scuffs low and the body drops onto it."""
    p = t / g["period"]
    stride = g["speed"] * g["duty"] * g["period"]
    dx, dz = g["dir"]
    feet = {}
    for side, offset in (("Left", 0.0), ("Right", 0.5)):
        phase = (p + offset) % 1.0
        if phase < g["duty"]:
            along, lift, pitch = stride / 2 - stride * phase / g["duty"], 0.0, 0.0
        else:
            q = (phase - g["duty"]) / (1 - g["duty"])
            along, lift = swing(stride, g["duty"], q), g["lift"] * math.sin(math.pi * q)
            if side == "Right":
                lift *= 1.0 - 0.6 * drag
            pitch = 20 * math.sin(math.pi * q) * (1 if dz >= 0 else -1)
        x = FOOT_X * (-1 if side == "Left" else 1)
        # Sideways the feet pass one another a little apart front to back.
        z = (0.07 if side == "Left" else -0.07) * abs(dx)
        feet[side] = (x + dx * along, lift, z + dz * along, pitch)
    # Lowest where both feet are down, twice a cycle; the pelvis turns with the stride.
    hips_y = g["hips"] - g["bob"] * math.cos(4 * math.pi * p) - 0.04 * drag * max(0.0, math.sin(2 * math.pi * p))
    yaw = 6 * math.sin(2 * math.pi * p) * abs(dz)
    sway = 0.02 * (1 + 2 * drag) * math.sin(2 * math.pi * p)
    pose = rig.Pose(s)
    stand(pose, s, hips_y, g["lean"], feet, hips_x=sway, yaw=yaw, roll=(2 + 8 * drag) * math.sin(2 * math.pi * p))
    return pose


def idle_pose(s, t, crouch=0.0):
    breath = math.sin(2 * math.pi * t / 3.2)
    pose = rig.Pose(s)
    if crouch:
        stand(pose, s, 0.56 + 0.005 * breath, 16, {"Left": (-0.15, 0, 0.2, 0), "Right": (0.15, 0, -0.14, 0)})
    else:
        shift = 0.015 * math.sin(2 * math.pi * t / 6.4)
        stand(pose, s, 0.925 + 0.004 * breath, 2, {"Left": (-0.13, 0, 0.04, 0), "Right": (0.13, 0, -0.03, 0)},
              hips_x=shift, roll=-shift * 60)
    return pose


def cover_pose(s, t):
    # Down behind the cover, up for a look over it, down again.
    h, lean = track([(0.0, (0.5, 24)), (2.3, (0.5, 24)), (2.7, (0.8, 6)), (3.4, (0.8, 6)), (3.8, (0.5, 24)),
                     (4.0, (0.5, 24))], t)
    pose = rig.Pose(s)
    stand(pose, s, h, lean, {"Left": (-0.16, 0, 0.22, 0), "Right": (0.16, 0, -0.16, 0)})
    return pose


def side_step_pose(s, t, side):
    # One quick step out: the far foot pushes off, the near one lands wide.
    k = smooth(t / 0.45)
    hop = math.sin(math.pi * min(1.0, t / 0.45))
    x = side
    lead, trail = ("Right", "Left") if side > 0 else ("Left", "Right")
    feet = {lead: (x * (FOOT_X + 0.35 * (1 - k)), 0.1 * hop * (1 - k), 0.05, 0),
            trail: (-x * FOOT_X + x * 0.35 * (1 - k) * 0, 0.12 * hop * k, -0.05, 0)}
    pose = rig.Pose(s)
    stand(pose, s, 0.84 + 0.05 * k, 6, feet, hips_x=-x * 0.08 * (1 - k), roll=-x * 12 * hop)
    return pose


def stagger_pose(s, t):
    k = kick(t, 0.12, 0.25)
    back = smooth(t / 0.3)
    feet = {"Left": (-FOOT_X, 0, 0.02, 0),
            "Right": (FOOT_X, 0.12 * math.sin(math.pi * min(1.0, t / 0.3)), 0.02 - 0.3 * back, 0)}
    pose = rig.Pose(s)
    stand(pose, s, 0.9 - 0.06 * k, -14 * k, feet, hips_z=-0.1 * back)
    return pose


def leg_clips(s):
    clips = []

    def add(name, length, loop, frames, events=None):
        clips.append(rig.bake(name, length, loop, frames, LEG_BONES, hips_position=True, events=events))

    add("idle", 6.4, True, lambda t: idle_pose(s, t))
    add("crouch_idle", 3.2, True, lambda t: idle_pose(s, t, crouch=1.0))
    for name, g in GAITS.items():
        # Each foot comes down at the start of its stance: the left at 0, the right half a cycle on.
        steps = [[0.0, "Footstep"], [round(g["period"] / 2, 4), "Footstep"]]
        add(name, g["period"], True, lambda t, g=g: gait_pose(g, s, t), steps)
    add("cover_crouch_peek", 4.0, True, lambda t: cover_pose(s, t))
    add("side_step_left", 0.5, False, lambda t: side_step_pose(s, t, -1))
    add("side_step_right", 0.5, False, lambda t: side_step_pose(s, t, 1))
    add("stagger", 0.7, False, lambda t: stagger_pose(s, t))
    return clips


# --- upper body ---------------------------------------------------------------------------------

# The gun in the right hand: where the gun sits in the hand's frame, and where the left hand's
# wrist holds it, in the gun's frame (+z along the barrel).
GUN_IN_HAND = (0.0, 0.09, 0.06)
SUPPORT_WRIST = (-0.03, -0.1, 0.24)
RIGHT_ELBOW = (1.0, -1.0, -0.6)
LEFT_ELBOW = (-0.5, -1.0, -0.2)
# The gun's place in the chest's frame (chest origin, +z forward): carried low, shouldered.
CARRY = ((0.12, -0.17, 0.2), (22, -12, 0))
AIM = ((0.1, -0.05, 0.16), (0, 0, 0))
MAGAZINE = (0.0, -0.14, 0.07)
POUCH = (-0.1, -0.42, 0.14)


def hold(pose, s, gun_at, gun_rot, left_wrist=None, left_rot=None):
    """Both hands on the gun placed at `gun_at` (chest frame) turned to `gun_rot`; the left hand
    goes to `left_wrist` instead when given."""
    rg = gun_rot
    right = rig.sub(rig.scale(gun_at, s), rig.qrot(rg, rig.scale(GUN_IN_HAND, s)))
    pose.arm("Right", right, rg, RIGHT_ELBOW)
    if left_wrist is None:
        left_wrist = rig.add(rig.scale(gun_at, s), rig.qrot(rg, rig.scale(SUPPORT_WRIST, s)))
        left_rot = qmul(rg, euler(0, 0, -60))
    pose.arm("Left", left_wrist, left_rot or rg, LEFT_ELBOW)


def body(pose, chest=(0, 0, 0), neck=(0, 0, 0), head=(0, 0, 0)):
    pose.local[CHEST] = euler(*chest)
    pose.local[NECK] = euler(*neck)
    pose.local[HEAD] = euler(*head)


def gun_pose(place, pitch=0.0, back=0.0, up=0.0):
    (x, y, z), (ex, ey, ez) = place
    return (x, y + up, z - back), euler(ex + pitch, ey, ez)


def carry_pose(s, t):
    breath = math.sin(2 * math.pi * t / 3.2)
    look = 8 * math.sin(2 * math.pi * t / 6.4)
    pose = rig.Pose(s)
    body(pose, chest=(1.5 * breath, 0, 0), neck=(2, look * 0.4, 0), head=(-2, look, 0))
    hold(pose, s, *gun_pose(CARRY, pitch=breath * 1.5, up=0.005 * breath))
    return pose


def aim_pose(s, t, kicked=0.0):
    breath = math.sin(2 * math.pi * t / 3.2)
    pose = rig.Pose(s)
    body(pose, chest=(0.6 * breath - 2.5 * kicked, 0, 0), neck=(4, 0, 0), head=(4, 0, 0))
    at, rot = gun_pose(AIM, pitch=-7 * kicked + 0.4 * breath, back=0.045 * kicked, up=0.012 * kicked)
    hold(pose, s, at, rot)
    return pose


def reload_pose(s, t):
    # Tip the gun, strip the magazine, fetch one from the pouch, seat it, slap it, back to aim.
    tilt = track([(0.0, (0.0,)), (0.3, (1.0,)), (1.9, (1.0,)), (2.2, (0.0,))], t)[0]
    at, rot = gun_pose(AIM, pitch=18 * tilt, up=-0.06 * tilt)
    rot = qmul(rot, euler(0, 0, -30 * tilt))
    at = (at[0] - 0.06 * tilt, at[1], at[2] + 0.02 * tilt)
    scaled = rig.scale(at, s)
    mag = rig.add(scaled, rig.qrot(rot, rig.scale(MAGAZINE, s)))
    support = rig.add(scaled, rig.qrot(rot, rig.scale(SUPPORT_WRIST, s)))
    pouch = rig.scale(POUCH, s)
    slap = rig.add(mag, (0, -0.05 * s, 0))
    keys = [(0.0, support), (0.35, mag), (0.45, mag), (0.8, pouch), (1.1, pouch), (1.45, slap), (1.55, mag),
            (1.65, slap), (1.7, mag), (1.95, support), (2.2, support)]
    pose = rig.Pose(s)
    body(pose, chest=(4 * tilt, -6 * tilt, 0), neck=(8 * tilt, 0, 0), head=(12 * tilt, 10 * tilt, 0))
    hold(pose, s, at, rot, left_wrist=track(keys, t), left_rot=qmul(rot, euler(0, 0, -80)))
    return pose


def throw_pose(s, t):
    # Gun down in the right hand; the left fetches a grenade, winds up and lobs it.
    keys = [(0.0, (-0.1, -0.3, 0.12)), (0.25, (-0.12, -0.38, 0.08)), (0.55, (-0.3, 0.26, -0.18)),
            (0.75, (-0.08, 0.22, 0.5)), (1.1, (-0.1, -0.3, 0.12))]
    twist = track([(0.0, (0.0,)), (0.25, (0.0,)), (0.55, (22.0,)), (0.75, (-18.0,)), (1.1, (0.0,))], t)[0]
    pose = rig.Pose(s)
    body(pose, chest=(-4 * abs(twist) / 22, twist, 0), neck=(0, -twist * 0.5, 0), head=(0, -twist * 0.4, 0))
    at, rot = gun_pose(CARRY, pitch=20)
    hold(pose, s, at, rot, left_wrist=rig.scale(track(keys, t), s), left_rot=euler(-60, 0, 0))
    return pose


# Hit from the front, back, left, right: how the chest and head are thrown.
FLINCHES = {"flinch_front": ((-14, 0, 0), (-18, 0, 0)), "flinch_back": ((12, 0, 0), (16, 0, 0)),
            "flinch_left": ((0, 10, -12), (0, 12, -14)), "flinch_right": ((0, -10, 12), (0, -12, 14))}


def flinch_pose(s, t, chest, head):
    k = kick(t, 0.06, 0.12)
    pose = rig.Pose(s)
    body(pose, chest=[c * k for c in chest], neck=(4, 0, 0), head=[4 + c * k if i == 0 else c * k for i, c in enumerate(head)])
    hold(pose, s, *gun_pose(AIM, pitch=-10 * k, up=0.03 * k))
    return pose


def upper_stagger_pose(s, t):
    k = kick(t, 0.12, 0.25)
    pose = rig.Pose(s)
    body(pose, chest=(-16 * k, 0, 4 * k), neck=(-8 * k, 0, 0), head=(-20 * k, 6 * k, 0))
    hold(pose, s, *gun_pose(CARRY, pitch=-40 * k, up=0.1 * k))
    return pose


RELOAD_LENGTH = 2.2


def upper_clips():
    s = 1.0
    clips = []

    def add(name, length, loop, frames, events=None):
        clips.append(rig.bake(name, length, loop, frames, UPPER_BONES, events=events))

    add("carry", 6.4, True, lambda t: carry_pose(s, t))
    add("aim", 3.2, True, lambda t: aim_pose(s, t))
    add("fire", 0.16, False, lambda t: aim_pose(s, t, kick(t, 0.03, 0.04)))
    # Clicks as the magazine leaves, seats and is slapped home.
    add("reload", RELOAD_LENGTH, False, lambda t: reload_pose(s, t),
        [[0.42, "ReloadClick"], [1.45, "ReloadClick"], [1.65, "ReloadClick"]])
    add("throw", 1.1, False, lambda t: throw_pose(s, t))
    for name, (chest, head) in FLINCHES.items():
        add(name, 0.45, False, lambda t, c=chest, h=head: flinch_pose(s, t, c, h))
    add("stagger", 0.7, False, lambda t: upper_stagger_pose(s, t))
    return clips


# --- controllers --------------------------------------------------------------------------------

def cond(parameter, mode, value=None):
    c = {"parameter": parameter, "mode": mode}
    if value is not None:
        c["value"] = value
    return c


def graph(clips, parameters, bases, selector, moving, extras, back_to):
    """Base states reach one another whenever `selector` names them; `extras` are one-shot states
    entered from any state by their conditions that hand back to `back_to` when done."""
    states = []
    for name, clip, value in bases:
        state = {"name": name, "clip": clip, "transitions": [
            {"to": other, "duration": 0.2, "conditions": [cond(selector, "equals", v)]}
            for other, _, v in bases if other != name]}
        if name in moving:
            state["speedParameter"] = moving[name]
        states.append(state)
    any_state = []
    for name, clip, conditions, speed in extras:
        state = {"name": name, "clip": clip, "transitions": [{"to": back_to, "exitTime": 0.9, "duration": 0.12}]}
        if speed:
            state["speedParameter"] = speed
        states.append(state)
        any_state.append({"to": name, "duration": 0.05, "conditions": conditions})
    return {"clips": clips, "parameters": parameters, "defaultState": bases[0][0], "states": states,
            "anyState": any_state, "bones": {"hips": HIPS, "chest": CHEST, "head": HEAD}}


def legs_graph(clips_path):
    params = [{"name": "Gait", "type": "int"}, {"name": "MoveScale", "type": "float", "default": 1},
              {"name": "StepLeft", "type": "trigger"}, {"name": "StepRight", "type": "trigger"},
              {"name": "Stagger", "type": "trigger"}]
    moving = {n: "MoveScale" for n in ("Walk", "Run", "WalkBack", "StrafeLeft", "StrafeRight", "CrouchWalk")}
    extras = [("SideStepLeft", "side_step_left", [cond("StepLeft", "if")], None),
              ("SideStepRight", "side_step_right", [cond("StepRight", "if")], None),
              ("Stagger", "stagger", [cond("Stagger", "if")], None)]
    return graph(clips_path, params, LOCOMOTION, "Gait", moving, extras, "Idle")


UPPER = [("Carry", "carry", 0), ("Aim", "aim", 1), ("Reload", "reload", 2)]


def upper_graph(clips_path):
    params = [{"name": "Upper", "type": "int"}, {"name": "ReloadScale", "type": "float", "default": 1},
              {"name": "Fire", "type": "trigger"}, {"name": "Throw", "type": "trigger"},
              {"name": "Flinch", "type": "trigger"}, {"name": "HitDir", "type": "int"},
              {"name": "Stagger", "type": "trigger"}]
    extras = [("Fire", "fire", [cond("Fire", "if")], None), ("Throw", "throw", [cond("Throw", "if")], None)]
    for i, name in enumerate(FLINCHES):
        extras.append(("Flinch" + name.split("_")[1].capitalize(), name,
                       [cond("Flinch", "if"), cond("HitDir", "equals", i)], None))
    extras.append(("Stagger", "stagger", [cond("Stagger", "if")], None))
    return graph(clips_path, params, UPPER, "Upper", {"Reload": "ReloadScale"}, extras, "Aim")


def size_tag(s):
    return "%03d" % round(s * 100)


def gait_speed(name, s):
    """Ground speed of a gait clip played at speed 1 on a body of size `s`."""
    return round(GAITS[name]["speed"] * s, 4)


# --- files --------------------------------------------------------------------------------------

UPPER_PATH = "anim/soldiers/upper.json"


def legs_path(s):
    return "anim/soldiers/legs_%s.json" % size_tag(s)


def driver_fields(s):
    """SoldierAnimation's numbers for a body of size `s`: each moving gait's clip speed."""
    return {"walkClipSpeed": gait_speed("walk", s), "runClipSpeed": gait_speed("run", s),
            "backClipSpeed": gait_speed("walk_back", s), "strafeClipSpeed": gait_speed("strafe_left", s),
            "crouchClipSpeed": gait_speed("crouch_walk", s), "reloadClipLength": RELOAD_LENGTH}


def clips_text(clips):
    """One key per line: the clip files stay readable in a diff without a line per number."""
    lines = ['{"clips": [']
    for ci, clip in enumerate(clips):
        lines.append(' {"name": %s, "length": %s, "loop": %s, "tracks": [' % (
            json.dumps(clip["name"]), json.dumps(clip["length"]), json.dumps(clip["loop"])))
        for ti, tr in enumerate(clip["tracks"]):
            lines.append('  {"bone": %s, "channel": %s, "keys": [' % (json.dumps(tr["bone"]), json.dumps(tr["channel"])))
            keys = ["   " + json.dumps(k) for k in tr["keys"]]
            lines.append(",\n".join(keys))
            lines.append("  ]}" + ("," if ti + 1 < len(clip["tracks"]) else ""))
        events = (', "events": %s' % json.dumps(clip["events"])) if clip.get("events") else ""
        lines.append(" ]%s}" % events + ("," if ci + 1 < len(clips) else ""))
    lines.append("]}")
    return "\n".join(lines) + "\n"


def write_all(write, write_text, sizes):
    """Writes the upper body's clips and controller and the legs' for every body size."""
    write_text("anim/soldiers/upper_clips.json", clips_text(upper_clips()))
    write(UPPER_PATH, upper_graph("anim/soldiers/upper_clips.json"))
    for s in sizes:
        clips = "anim/soldiers/legs_clips_%s.json" % size_tag(s)
        write_text(clips, clips_text(leg_clips(s)))
        write(legs_path(s), legs_graph(clips))
