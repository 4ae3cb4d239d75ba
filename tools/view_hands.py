"""The first-person hands' part in the weapon clips: a reload's support hand goes to the
magazine, pulls it out with it, brings it back up, seats and slaps it, then racks the bolt when
the clip works one; a bolt action's trigger hand works the bolt by its knob.

The hands follow the moving parts' own keys, so a clip's timing stays the magazine's and the
bolt's. Positions are in the frame of the parts the clip moves (the weapon's "Model")."""
import math

import soldier_rig as rig

# Where the support hand holds a magazine (below it) and a bolt (beside it, on the handle).
MAG_GRIP = (0.0, -0.05, 0.0)
BOLT_GRIP = (0.03, 0.0, 0.0)
SLAP = (0.0, -0.035, 0.0)
# Seconds for a hand to reach a part, or to go back to its place.
REACH = 0.25
RETURN = 0.3
# The hand's roll while it holds a magazine from below.
PALM_UP = -35.0


def add(a, b):
    return tuple(a[i] + b[i] for i in range(3))


def at(keys, t):
    """A position track's value at `t` (linear between keys)."""
    if t <= keys[0][0]:
        return tuple(keys[0][1:4])
    for k0, k1 in zip(keys, keys[1:]):
        if t <= k1[0]:
            u = (t - k0[0]) / (k1[0] - k0[0]) if k1[0] > k0[0] else 1.0
            return tuple(k0[i] + (k1[i] - k0[i]) * u for i in range(1, 4))
    return tuple(keys[-1][1:4])


def moving_span(keys):
    """The first and last key times of the part away from where it rests, or None."""
    rest = keys[0][1:4]
    away = [i for i, k in enumerate(keys) if any(abs(k[j] - rest[j - 1]) > 1e-6 for j in range(1, 4))]
    if not away:
        return None
    return keys[away[0] - 1][0], keys[min(len(keys) - 1, away[-1] + 1)][0]


def follow(out, keys, start, end, grip):
    """Hand keys riding on a part from `start` to `end`, gripping it at `grip`."""
    out.append((start, add(at(keys, start), grip)))
    out += [(k[0], add(tuple(k[1:4]), grip)) for k in keys if start < k[0] < end]
    out.append((end, add(at(keys, end), grip)))


def reload_hand(length, rest, magazine, bolt=None, seen=None):
    """Position and roll keys of the support hand for a reload of `length` seconds; `magazine`
    and `bolt` are the clip's position keys of those parts (time, x, y, z), `seen` the
    magazine's as the hand's parent sees them when that is not the Model."""
    span = moving_span(magazine)
    if not span:
        return None
    leave, seat = span
    magazine = seen or magazine
    # A magazine that leaves at once is taken a little way into its drop.
    grab = leave if leave >= REACH else (leave + next(k[0] for k in magazine if k[0] > leave)) / 2
    pos = [(0.0, rest)]
    if grab - REACH > 0:
        pos.append((grab - REACH, rest))
    follow(pos, magazine, grab, seat, MAG_GRIP)
    seated = add(at(magazine, seat), MAG_GRIP)
    pos += [(seat + 0.06, add(seated, SLAP)), (seat + 0.12, seated)]
    holding = (grab, seat + 0.12)
    bolt_span = moving_span(bolt) if bolt else None
    if bolt_span and bolt_span[0] > seat + 0.12:
        follow(pos, bolt, bolt_span[0], bolt_span[1], BOLT_GRIP)
    back = min(length, pos[-1][0] + RETURN)
    pos.append((back, rest))
    if back < length:
        pos.append((length, rest))
    roll = [(0.0, 0.0), (holding[0], PALM_UP), (holding[1], PALM_UP), (min(length, holding[1] + RETURN), 0.0)]
    if roll[-1][0] < length:
        roll.append((length, 0.0))
    return clean(pos), clean([(t, (0.0, 0.0, z)) for t, z in roll])


def bolt_hand(length, rest, bolt_pos, bolt_rot, knob):
    """Keys of the trigger hand working a bolt by its knob (`knob` in the bolt's frame)."""

    def knob_at(t):
        x, y, z = at(bolt_pos, t)
        lift = math.radians(at(bolt_rot, t)[2])
        return (x + knob[0] * math.cos(lift) - knob[1] * math.sin(lift),
                y + knob[0] * math.sin(lift) + knob[1] * math.cos(lift), z + knob[2])

    first = bolt_rot[1][0]
    last = bolt_rot[-2][0]
    times = sorted({k[0] for k in bolt_pos + bolt_rot if first <= k[0] <= last})
    pos = [(0.0, rest)] + [(t, knob_at(t)) for t in times] + [(length, rest)]
    return clean(pos)


def clean(keys):
    """Keys in time order, one per time, rounded as the clip files keep them."""
    out = []
    for t, v in keys:
        if out and t <= out[-1][0] + 1e-6:
            out[-1] = (out[-1][0], v) if abs(t - out[-1][0]) < 1e-6 else out[-1]
            continue
        out.append((t, v))
    return [[round(t, 4)] + [round(c, 4) + 0.0 for c in v] for t, v in out]


def tracks(hand, keys_pos, keys_rot=None):
    out = [{"bone": hand, "channel": "position", "keys": keys_pos}]
    if keys_rot:
        out.append({"bone": hand, "channel": "rotation", "keys": keys_rot})
    return out


def beside_model(keys, model_rot, step=0.05):
    """A part's position keys (in the "Model" frame) as seen from beside the Model, which turns
    by `model_rot`: for hands that hang next to the Model rather than under it."""
    times = sorted({k[0] for k in keys} | {k[0] for k in model_rot} |
                   {round(i * step, 4) for i in range(int(keys[-1][0] / step) + 1)})
    out = []
    for t in times:
        e = at(model_rot, t)
        p = rig.qrot(rig.euler(*e), at(keys, t))
        out.append([t] + list(p))
    return out


def with_hands(clip, support_rest, beside=False):
    """`clip` (a reload) with its support hand's tracks put in place of any it had; `beside`
    when the hands hang next to the Model instead of under it."""
    kept = [t for t in clip["tracks"] if t["bone"] != "SupportHand"]
    by = {(t["bone"], t["channel"]): t["keys"] for t in kept}
    mag = by.get(("Magazine", "position"))
    if not mag:
        return clip
    seen = beside_model(mag, by[("Model", "rotation")]) if beside and ("Model", "rotation") in by else None
    made = reload_hand(clip["length"], tuple(support_rest), mag, by.get(("Bolt", "position")), seen)
    if not made:
        return clip
    kept = [t for t in kept if (t["bone"], t["channel"]) != ("Magazine", "rotation")]
    return dict(clip, tracks=kept + [magazine_tilt(mag)] + tracks("SupportHand", *made))


# How far a magazine tips forward on its way out and in.
TILT = 14.0


def magazine_tilt(keys):
    leave, seat = moving_span(keys)
    out = [k[0] for k in keys if leave < k[0] < seat]
    rot = [(0.0, 0.0), (leave, 0.0)] + [(t, TILT) for t in out] + [(seat, 0.0), (keys[-1][0], 0.0)]
    return {"bone": "Magazine", "channel": "rotation", "keys": clean([(t, (x, 0.0, 0.0)) for t, x in rot])}
