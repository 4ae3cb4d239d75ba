"""The soldier skeleton and the little kinematics its clips are authored with.

Every bone rests unrotated, so in the rest pose a limb hangs straight down its bone's -y: arms
by the sides, legs straight. Clips key local rotations (Euler degrees, the engine's y-x-z order)
and the hips' position; poses are built from where hands and feet should be (two-bone IK) and
baked into keys, so a planted foot stays where it was put for as long as the clip says."""
import math

HIPS = "mixamorig:Hips"
SPINE = "mixamorig:Spine"
CHEST = "mixamorig:Spine2"
NECK = "mixamorig:Neck"
HEAD = "mixamorig:Head"

# name, parent, origin at scale 1 in the soldier's frame (feet at y = 0, facing +z). The spine
# and head keep the places the aim points and hit boxes always used.
SKELETON = [
    (HIPS, None, (0.0, 0.95, 0.0)),
    (SPINE, HIPS, (0.0, 1.25, 0.0)),
    (CHEST, SPINE, (0.0, 1.42, 0.0)),
    (NECK, CHEST, (0.0, 1.56, 0.0)),
    (HEAD, NECK, (0.0, 1.73, 0.0)),
]
for side, x in (("Left", -1), ("Right", 1)):
    SKELETON += [
        ("mixamorig:%sArm" % side, CHEST, (0.21 * x, 1.48, 0.0)),
        ("mixamorig:%sForeArm" % side, "mixamorig:%sArm" % side, (0.21 * x, 1.18, 0.0)),
        ("mixamorig:%sHand" % side, "mixamorig:%sForeArm" % side, (0.21 * x, 0.90, 0.0)),
        ("mixamorig:%sUpLeg" % side, HIPS, (0.11 * x, 0.92, 0.0)),
        ("mixamorig:%sLeg" % side, "mixamorig:%sUpLeg" % side, (0.11 * x, 0.50, 0.0)),
        ("mixamorig:%sFoot" % side, "mixamorig:%sLeg" % side, (0.11 * x, 0.08, 0.0)),
    ]
PARENT = {name: parent for name, parent, _ in SKELETON}
REST = {name: pos for name, _, pos in SKELETON}
NAMES = [name for name, _, _ in SKELETON]
UPPER_ARM, FOREARM = 0.30, 0.28
THIGH, SHIN = 0.42, 0.42
ANKLE_Y = 0.08


def bone(part, side):
    return "mixamorig:%s%s" % (side, part)


def rest(name, s=1.0):
    x, y, z = REST[name]
    return (x * s, y * s, z)


def offset(name, s=1.0):
    """A bone's place in its parent's frame (the rig's local position)."""
    p = rest(name, s)
    if PARENT[name] is None:
        return p
    q = rest(PARENT[name], s)
    return tuple(p[i] - q[i] for i in range(3))


# --- vectors and quaternions (w, x, y, z) -------------------------------------------------------

def add(a, b):
    return tuple(a[i] + b[i] for i in range(3))


def sub(a, b):
    return tuple(a[i] - b[i] for i in range(3))


def scale(a, k):
    return tuple(c * k for c in a)


def dot(a, b):
    return sum(a[i] * b[i] for i in range(3))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def length(a):
    return math.sqrt(dot(a, a))


def unit(a):
    n = length(a)
    return scale(a, 1.0 / n) if n > 1e-9 else (0.0, 0.0, 0.0)


IDENTITY = (1.0, 0.0, 0.0, 0.0)


def qmul(a, b):
    aw, ax, ay, az = a
    bw, bx, by, bz = b
    return (aw * bw - ax * bx - ay * by - az * bz,
            aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw)


def qinv(q):
    return (q[0], -q[1], -q[2], -q[3])


def qrot(q, v):
    w = qmul(qmul(q, (0.0,) + tuple(v)), qinv(q))
    return w[1:]


def axis_angle(axis, degrees):
    a = unit(axis)
    h = math.radians(degrees) / 2
    return (math.cos(h),) + scale(a, math.sin(h))


def euler(x=0.0, y=0.0, z=0.0):
    """The engine's Euler convention: yaw of the pitch of the roll."""
    return qmul(qmul(axis_angle((0, 1, 0), y), axis_angle((1, 0, 0), x)), axis_angle((0, 0, 1), z))


def to_euler(q):
    w, x, y, z = q
    # Rotation matrix rows.
    r = [[1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)],
         [2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)],
         [2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y)]]
    sx = max(-1.0, min(1.0, -r[1][2]))
    ex = math.asin(sx)
    if abs(sx) < 0.99999:
        ey = math.atan2(r[0][2], r[2][2])
        ez = math.atan2(r[1][0], r[1][1])
    else:
        ey = math.atan2(-r[2][0], r[0][0])
        ez = 0.0
    return tuple(math.degrees(a) for a in (ex, ey, ez))


def from_to(u, v):
    """The shortest rotation turning direction u onto direction v."""
    u, v = unit(u), unit(v)
    c = dot(u, v)
    if c < -0.999999:
        axis = cross(u, (1, 0, 0)) if abs(u[0]) < 0.9 else cross(u, (0, 1, 0))
        return axis_angle(axis, 180.0)
    axis = cross(u, v)
    w = 1.0 + c
    n = math.sqrt(w * w + dot(axis, axis))
    return (w / n,) + scale(axis, 1.0 / n)


DOWN = (0.0, -1.0, 0.0)


def two_bone(root, target, l1, l2, hint):
    """World rotations of an upper and a lower limb bone (resting along -y) reaching from `root`
    toward `target`, the middle joint bending toward `hint`. An unreachable target is reached
    for along the straight line."""
    d = sub(target, root)
    dist = max(1e-4, min(length(d), (l1 + l2) * 0.9995))
    dist = max(dist, abs(l1 - l2) + 1e-3)
    dn = unit(d)
    cos_a = (l1 * l1 + dist * dist - l2 * l2) / (2 * l1 * dist)
    a = math.acos(max(-1.0, min(1.0, cos_a)))
    side = unit(sub(hint, scale(dn, dot(hint, dn))))
    mid = add(root, add(scale(dn, l1 * math.cos(a)), scale(side, l1 * math.sin(a))))
    end = add(root, scale(dn, dist))
    u1, u2 = unit(sub(mid, root)), unit(sub(end, mid))
    upper = from_to(DOWN, u1)
    lower = qmul(from_to(u1, u2), upper)
    return upper, lower


# --- poses --------------------------------------------------------------------------------------

class Pose:
    """Local rotations per bone and the hips' position under the soldier's root."""

    def __init__(self, s=1.0):
        self.s = s
        self.hips = rest(HIPS, s)
        self.local = {}

    def world(self):
        """World (root-frame) rotation and position of every bone."""
        rot, pos = {}, {}
        for name in NAMES:
            parent = PARENT[name]
            local = self.local.get(name, IDENTITY)
            if parent is None:
                rot[name], pos[name] = local, self.hips
            else:
                rot[name] = qmul(rot[parent], local)
                pos[name] = add(pos[parent], qrot(rot[parent], offset(name, self.s)))
        return rot, pos

    def leg(self, side, ankle, foot_pitch=0.0, knee_out=0.0):
        """Puts the ankle of one leg at `ankle` (root frame), the foot flat but for its pitch."""
        rot, pos = self.world()
        up = bone("UpLeg", side)
        hip_rot = rot[HIPS]
        knee_hint = (knee_out * (-1 if side == "Left" else 1), 0.0, 1.0)
        thigh, shin = two_bone(pos[up], ankle, THIGH * self.s, SHIN * self.s, knee_hint)
        self.local[up] = qmul(qinv(hip_rot), thigh)
        self.local[bone("Leg", side)] = qmul(qinv(thigh), shin)
        self.local[bone("Foot", side)] = qmul(qinv(shin), euler(foot_pitch, 0, 0))

    def arm(self, side, wrist, hand_rot, elbow_hint):
        """Puts a wrist at `wrist` in the chest's frame with the hand turned to `hand_rot`
        (chest frame)."""
        s = self.s
        shoulder = sub(rest(bone("Arm", side), s), rest(CHEST, s))
        upper, lower = two_bone(shoulder, wrist, UPPER_ARM * s, FOREARM * s, elbow_hint)
        self.local[bone("Arm", side)] = upper
        self.local[bone("ForeArm", side)] = qmul(qinv(upper), lower)
        self.local[bone("Hand", side)] = qmul(qinv(lower), hand_rot)


def r(v, n=2):
    return round(v, n) + 0.0


def bake(name, length, loop, frames, bones, hips_position=False, events=None, rate=30):
    """A clip record from `frames` (a function of time giving a Pose), keyed at 30 per second.
    `bones` are the rotations it keys; `hips_position` keys the hips' place as well."""
    steps = max(2, int(round(length * rate)))
    tracks = {b: [] for b in bones}
    hips = []
    for i in range(steps + 1):
        t = length * i / steps
        pose = frames(t)
        for b in bones:
            e = to_euler(pose.local.get(b, IDENTITY))
            tracks[b].append([r(t, 4), r(e[0]), r(e[1]), r(e[2])])
        if hips_position:
            hips.append([r(t, 4)] + [r(c, 4) for c in pose.hips])
    out = [{"bone": b, "channel": "rotation", "keys": tracks[b]} for b in bones]
    if hips_position:
        out.insert(0, {"bone": HIPS, "channel": "position", "keys": hips})
    clip = {"name": name, "length": r(length, 4), "loop": loop, "tracks": out}
    if events:
        clip["events"] = events
    return clip
