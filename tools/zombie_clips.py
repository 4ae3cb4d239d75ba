"""The zombies' clips and controllers on the soldiers' skeleton (called from gen_zombies.py).

    anim/zombies/zombie_clips.json     every clip, baked at size 1 (a zombie's "Body" carries its
                                       size, so one set serves every build)
    anim/zombies/zombie.json           the walker: shamble, and a lurch when hurt into a run
    anim/zombies/zombie_runner.json    the runner: a limp about, a sprint on the chase
    anim/zombies/zombie_brute.json     the brute: a heavy, slow tread and a heavy lurch

Legs are placed as the soldiers' are (soldier_clips.gait_pose): a stance foot slides back under
the body at the clip's own ground speed, and a moving state plays at the body's pace ("Pace",
metres per second at size 1) over that speed, so planted feet stay still. Arms reach, heads
loll, and every clip keys every bone, so whatever played last leaves nothing behind."""
import math

import soldier_clips as sc
import soldier_rig as rig
from soldier_clips import cond, kick, smooth, track
from soldier_rig import CHEST, HEAD, HIPS, NECK, SPINE, euler

BONES = sc.LEG_BONES + sc.UPPER_BONES

# Ground speed (m/s at size 1) and the rest as soldier_clips.GAITS; `drag` keeps one foot low
# and drops the hips onto it, `reach` how far forward the arms hang (0 down, 1 straight out).
GAITS = {
    "shamble": dict(speed=0.9, period=1.1, duty=0.62, hips=0.86, bob=0.03, lift=0.06, lean=12, dir=(0, 1),
                    reach=0.8, loll=16),
    "limp": dict(speed=0.8, period=1.2, duty=0.62, hips=0.86, bob=0.035, lift=0.08, lean=10, dir=(0, 1),
                 drag=0.8, reach=0.4, loll=22),
    "run": dict(speed=3.2, period=0.7, duty=0.32, hips=0.82, bob=0.035, lift=0.2, lean=20, dir=(0, 1),
                reach=0.9, loll=6),
    "lurch": dict(speed=1.8, period=0.8, duty=0.5, hips=0.83, bob=0.04, lift=0.1, lean=22, dir=(0, 1),
                  drag=0.4, reach=1.0, loll=12),
    "brute_walk": dict(speed=0.7, period=1.3, duty=0.66, hips=0.83, bob=0.04, lift=0.05, lean=8, dir=(0, 1),
                       reach=0.5, loll=8),
    "brute_lurch": dict(speed=1.4, period=1.0, duty=0.5, hips=0.8, bob=0.05, lift=0.08, lean=16, dir=(0, 1),
                        drag=0.3, reach=0.9, loll=8),
}
# The gaits each kind walks and runs with.
KINDS = {"walker": ("shamble", "lurch"), "runner": ("limp", "run"), "brute": ("brute_walk", "brute_lurch")}
CONTROLLERS = {"walker": "anim/zombies/zombie.json", "runner": "anim/zombies/zombie_runner.json",
               "brute": "anim/zombies/zombie_brute.json"}
CLIPS_PATH = "anim/zombies/zombie_clips.json"
# Where in each attack clip the blow lands (seconds): the arms coming down, the bite closing.
ATTACK_HITS = {"attack_1": 0.45, "attack_2": 0.45}

HAND_FORWARD = euler(-90, 0, 0)
HAND_DOWN = rig.IDENTITY


def arm_at(pose, side, wrist, hand=HAND_FORWARD):
    """A wrist at `wrist` (chest frame, x to the zombie's right) with the elbow out and down."""
    x = -1 if side == "Left" else 1
    pose.arm(side, wrist, hand, (0.6 * x, -1.0, -0.3))


def reaching(pose, reach, t, period, spread=0.2, drop=0.0):
    """Both arms out in front by `reach`, swaying against each other with the stride."""
    for side, phase in (("Left", 0.0), ("Right", 0.5)):
        x = -1 if side == "Left" else 1
        swing = math.sin(2 * math.pi * (t / period + phase))
        k = reach
        wrist = (x * spread, -0.5 + 0.45 * k - drop + 0.03 * swing, 0.1 + 0.4 * k + 0.05 * swing)
        arm_at(pose, side, wrist, HAND_FORWARD if k > 0.3 else HAND_DOWN)


def head(pose, chest=(0, 0, 0), neck=(0, 0, 0), head=(0, 0, 0)):
    sc.body(pose, chest, neck, head)


def gait(g, t):
    pose = sc.gait_pose(g, 1.0, t, drag=g.get("drag", 0.0))
    p = t / g["period"]
    roll = g["loll"] * math.sin(2 * math.pi * p)
    # The shoulders swing against the hips and drop twice a stride with the steps.
    chest = (8 + 3 * math.sin(4 * math.pi * p), -8 * math.sin(2 * math.pi * p), -roll * 0.2)
    head(pose, chest=chest, neck=(10, 0, roll * 0.3), head=(6, 0, roll * 0.6 + 8))
    reaching(pose, g["reach"], t, g["period"])
    return pose


def standing(t, sway=0.0, reach=0.6):
    breath = math.sin(2 * math.pi * t / 2.4)
    lean = 6 + 3 * sway * math.sin(2 * math.pi * t / 3.0)
    pose = rig.Pose(1.0)
    sc.stand(pose, 1.0, 0.9 + 0.006 * breath, lean, {"Left": (-0.14, 0, 0.05, 0), "Right": (0.14, 0, -0.06, 0)},
             hips_x=0.02 * sway * math.sin(2 * math.pi * t / 3.0), roll=3 * math.sin(2 * math.pi * t / 2.4))
    roll = (6 + 10 * sway) * math.sin(2 * math.pi * t / 2.4 + 1.0)
    head(pose, chest=(8 + 2 * breath, 0, 0), neck=(10, 0, roll * 0.4), head=(8, 0, 12 + roll))
    reaching(pose, reach - 0.4 * sway, t, 2.4)
    return pose


def turn(t, side):
    # A shuffle round: weight onto one foot, the other steps across and back as the body turns.
    k = math.sin(math.pi * min(1.0, t / 0.8))
    lead = "Right" if side > 0 else "Left"
    feet = {"Left": (-0.14, 0, 0.04, 0), "Right": (0.14, 0, -0.04, 0)}
    x, _, z, _ = feet[lead]
    feet[lead] = (x + side * 0.06 * k, 0.07 * k, z + 0.1 * k, 10 * k)
    pose = rig.Pose(1.0)
    sc.stand(pose, 1.0, 0.88 - 0.02 * k, 10, feet, yaw=side * 12 * k, roll=-side * 4 * k)
    head(pose, chest=(8, side * 8 * k, 0), neck=(10, side * 10 * k, 0), head=(8, side * 10 * k, 10))
    reaching(pose, 0.7, t, 0.8)
    return pose


def planted(lean=10, hips=0.87, hips_z=0.0):
    pose = rig.Pose(1.0)
    sc.stand(pose, 1.0, hips, lean, {"Left": (-0.15, 0, 0.12, 0), "Right": (0.15, 0, -0.12, 0)}, hips_z=hips_z)
    return pose


def swipe(t):
    # Both arms up over the head, then clubbed down onto the victim at the hit.
    up, down = track([(0.0, (0.0,)), (0.3, (1.0,)), (0.45, (0.0,)), (1.0, (0.0,))], t)[0], \
        track([(0.0, (0.0,)), (0.3, (0.0,)), (0.45, (1.0,)), (0.7, (1.0,)), (1.0, (0.0,))], t)[0]
    pose = planted(lean=8 + 18 * down - 10 * up, hips_z=0.06 * down)
    head(pose, chest=(6 - 14 * up + 18 * down, 0, 0), neck=(10, 0, 0), head=(8 + 20 * down, 0, 0))
    for side in ("Left", "Right"):
        x = -1 if side == "Left" else 1
        rest = (x * 0.2, -0.14, 0.4)
        high = (x * 0.18, 0.5, 0.15)
        low = (x * 0.15, -0.3, 0.45)
        wrist = tuple(rest[i] + (high[i] - rest[i]) * up + (low[i] - rest[i]) * down for i in range(3))
        arm_at(pose, side, wrist)
    return pose


def bite(t):
    # Hands grab the shoulders in front, the head lunges in and the jaws close at the hit.
    grab = track([(0.0, (0.0,)), (0.3, (1.0,)), (0.75, (1.0,)), (1.0, (0.0,))], t)[0]
    lunge = track([(0.0, (0.0,)), (0.3, (0.0,)), (0.45, (1.0,)), (0.6, (0.8,)), (1.0, (0.0,))], t)[0]
    pose = planted(lean=10 + 16 * lunge, hips_z=0.08 * lunge)
    head(pose, chest=(8 + 14 * lunge, 0, 0), neck=(10 - 20 * lunge, 0, 0), head=(8 + 30 * lunge, 0, 0))
    for side in ("Left", "Right"):
        x = -1 if side == "Left" else 1
        far, near = (x * 0.22, -0.1, 0.5), (x * 0.16, 0.02, 0.36)
        wrist = tuple(far[i] + (near[i] - far[i]) * grab for i in range(3))
        arm_at(pose, side, wrist)
    return pose


def eat(t):
    # Down on the knees over the food: the head tears, the hands pull.
    tear = math.sin(2 * math.pi * t / 1.2)
    pose = rig.Pose(1.0)
    sc.stand(pose, 1.0, 0.42, 30, {"Left": (-0.16, 0, -0.35, -60), "Right": (0.16, 0, -0.3, -60)}, hips_z=0.05)
    head(pose, chest=(24 + 4 * tear, 0, 0), neck=(14, 0, 0), head=(10 - 14 * tear, 6 * tear, 0))
    for side, phase in (("Left", 0.0), ("Right", math.pi)):
        x = -1 if side == "Left" else 1
        pull = math.sin(2 * math.pi * t / 1.2 + phase)
        arm_at(pose, side, (x * 0.16, -0.5 + 0.06 * pull, 0.3 - 0.05 * pull), HAND_DOWN)
    return pose


# Hit from the front (thrown back), and on either shoulder (spun round): chest and step.
HITS = {"hit_1": ((-22, 0, 0), (0.0, -0.22)), "hit_2": ((-8, 18, 14), (-0.1, -0.1)),
        "hit_3": ((-8, -18, -14), (0.1, -0.1))}


def hit(t, chest, step):
    k = kick(t, 0.08, 0.18)
    back = smooth(t / 0.3) * (1 - smooth((t - 0.35) / 0.25))
    lift = 0.1 * math.sin(math.pi * min(1.0, t / 0.3))
    feet = {"Left": (-0.14, 0, 0.05, 0),
            "Right": (0.14 + step[0] * back, lift * (1 - smooth((t - 0.3) / 0.1)), 0.0 + step[1] * back, 0)}
    pose = rig.Pose(1.0)
    sc.stand(pose, 1.0, 0.88 - 0.04 * k, 8 + chest[0] * 0.3 * k, feet, hips_z=-0.06 * k)
    head(pose, chest=[(8 if i == 0 else 0) + c * k for i, c in enumerate(chest)], neck=(10, 0, 0),
         head=(8 - 30 * k, chest[1] * 0.5 * k, 10 + chest[2] * k))
    for side in ("Left", "Right"):
        x = -1 if side == "Left" else 1
        arm_at(pose, side, (x * (0.2 + 0.2 * k), -0.14 + 0.2 * k, 0.4 - 0.25 * k))
    return pose


def lying(pose, t, length, fall, pitch, roll, yaw=0.0, knees=0.0):
    """Hips from standing to lying by `fall` (0..1), the body tipped to `pitch`/`roll`."""
    pose.hips = (roll / 90 * -0.35 * fall, 0.88 + (0.14 - 0.88) * fall, pitch / 90 * 0.35 * fall)
    pose.local[HIPS] = euler(pitch * fall, yaw * fall, roll * fall)
    pose.local[SPINE] = euler(8 * (1 - fall), 0, 0)
    for side in ("Left", "Right"):
        x = -1 if side == "Left" else 1
        pose.local[rig.bone("UpLeg", side)] = euler(-knees * (1 - fall) - 10 * fall, 0, x * 6 * fall)
        pose.local[rig.bone("Leg", side)] = euler(knees * 1.6 * (1 - fall) + 8 * fall, 0, 0)
        pose.local[rig.bone("Foot", side)] = euler(0, 0, 0)


def death_back(t):
    # Knocked off the feet backwards: the knees give, the body slams down, the arms fly out.
    fall = smooth(t / 0.7) - 0.06 * math.sin(math.pi * max(0.0, min(1.0, (t - 0.7) / 0.3)))
    pose = rig.Pose(1.0)
    lying(pose, t, 1.0, fall, -90, 0, knees=30)
    head(pose, chest=(-6 * fall, 0, 0), neck=(-10 * fall, 0, 0), head=(-20 * fall, 25 * fall, 0))
    for side in ("Left", "Right"):
        x = -1 if side == "Left" else 1
        arm_at(pose, side, (x * (0.2 + 0.35 * fall), -0.1 + 0.3 * fall, 0.4 - 0.45 * fall), HAND_DOWN)
    return pose


def death_front(t):
    # Down onto the knees first, then forward onto the face.
    kneel = smooth(t / 0.45)
    topple = smooth((t - 0.4) / 0.45)
    pose = rig.Pose(1.0)
    lying(pose, t, 1.2, topple, 88, 0, knees=70 * kneel)
    pose.hips = (0.0, pose.hips[1] - 0.3 * kneel * (1 - topple), pose.hips[2])
    head(pose, chest=(10 * kneel, 0, 0), neck=(10, 0, 0), head=(10 - 40 * topple, -30 * topple, 0))
    for side in ("Left", "Right"):
        x = -1 if side == "Left" else 1
        arm_at(pose, side, (x * (0.2 + 0.15 * topple), -0.3 + 0.5 * topple, 0.3 + 0.1 * topple), HAND_DOWN)
    return pose


def death_side(t):
    # Spun round by the shot and dropped on one side, an arm under the body.
    fall = smooth(t / 0.8)
    pose = rig.Pose(1.0)
    lying(pose, t, 1.0, fall, 6, 86, yaw=40, knees=25)
    head(pose, chest=(0, -14 * fall, 6 * fall), neck=(0, 0, 10 * fall), head=(0, -20 * fall, 20 * fall))
    arm_at(pose, "Left", (-0.2 - 0.3 * fall, -0.1 + 0.4 * fall, 0.35), HAND_DOWN)
    arm_at(pose, "Right", (0.15, -0.2 - 0.2 * fall, 0.3 - 0.3 * fall), HAND_DOWN)
    return pose


def vault(t):
    k = math.sin(math.pi * t / 0.8)
    pose = rig.Pose(1.0)
    sc.stand(pose, 1.0, 0.88, 10 + 25 * k, {"Left": (-0.14, 0.5 * k, 0.25 * k, 0), "Right": (0.14, 0.4 * k, 0.1 * k, 0)})
    head(pose, chest=(10, 0, 0), neck=(0, 0, 0), head=(0, 0, 0))
    for side in ("Left", "Right"):
        x = -1 if side == "Left" else 1
        arm_at(pose, side, (x * 0.25, -0.35 - 0.1 * k, 0.35), HAND_DOWN)
    return pose


def climb(t):
    # Hand over hand up the face, the knees coming up in turn.
    pose = rig.Pose(1.0)
    p = 2 * math.pi * t / 1.0
    sc.stand(pose, 1.0, 0.88, -4, {"Left": (-0.14, 0.2 + 0.2 * math.sin(p), 0.15, 0),
                                   "Right": (0.14, 0.2 - 0.2 * math.sin(p), 0.15, 0)})
    head(pose, neck=(-10, 0, 0), head=(-10, 0, 0))
    arm_at(pose, "Left", (-0.2, 0.35 + 0.12 * math.sin(p), 0.3), HAND_FORWARD)
    arm_at(pose, "Right", (0.2, 0.35 - 0.12 * math.sin(p), 0.3), HAND_FORWARD)
    return pose


def drop(t):
    pose = rig.Pose(1.0)
    sc.stand(pose, 1.0, 0.8, 18, {"Left": (-0.16, 0.1, 0.15, 0), "Right": (0.16, 0.05, 0.0, 0)})
    head(pose, chest=(10, 0, 0), neck=(5, 0, 0), head=(5, 0, 0))
    for side in ("Left", "Right"):
        x = -1 if side == "Left" else 1
        arm_at(pose, side, (x * 0.4, 0.1, 0.2), HAND_DOWN)
    return pose


def clips():
    out = []

    def add(name, length, loop, frames, events=None, rate=30):
        out.append(rig.bake(name, length, loop, frames, BONES, hips_position=True, events=events, rate=rate))

    add("idle", 2.4, True, lambda t: standing(t))
    add("idle_sway", 3.0, True, lambda t: standing(t, sway=1.0))
    for name, g in GAITS.items():
        steps = [[0.0, "Footstep"], [round(g["period"] / 2, 4), "Footstep"]]
        add(name, g["period"], True, lambda t, g=g: gait(g, t), steps, rate=60)
    add("turn_left", 0.8, False, lambda t: turn(t, -1), [[0.7, "Footstep"]])
    add("turn_right", 0.8, False, lambda t: turn(t, 1), [[0.7, "Footstep"]])
    # A snarl as the arms go up or the head draws back, before the blow's own sound.
    add("attack_1", 1.0, False, swipe, [[0.15, "Snarl"], [ATTACK_HITS["attack_1"], "AttackHit"]])
    add("attack_2", 1.0, False, bite, [[0.15, "Snarl"], [ATTACK_HITS["attack_2"], "AttackHit"]])
    # A snarl over the food each time the head tears at it.
    add("eat", 1.2, True, eat, [[0.3, "Snarl"]])
    for name, (chest, step) in HITS.items():
        add(name, 0.6, False, lambda t, c=chest, st=step: hit(t, c, st), [[0.4, "Footstep"]])
    # The body meets the ground with a thud.
    add("death_back", 1.0, False, death_back, [[0.7, "BodyFall"]])
    add("death_front", 1.2, False, death_front, [[0.45, "BodyFall"], [0.85, "BodyFall"]])
    add("death_side", 1.0, False, death_side, [[0.8, "BodyFall"]])
    add("vault", 0.8, True, vault)
    add("climb", 1.0, True, climb)
    add("drop", 0.8, True, drop)
    return out


def clip_speed(gait_name):
    return GAITS[gait_name]["speed"]


def pace(state, gait_name):
    """A moving state plays at "Pace" over its clip's ground speed."""
    state["speed"] = round(1.0 / clip_speed(gait_name), 4)
    state["speedParameter"] = "Pace"
    return state
