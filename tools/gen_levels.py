#!/usr/bin/env python3
"""Writes the level tables of the campaign maps and the sniper mode as level-controller
templates, from the open ground points and blockers of the maps (tools/gen_maps.py).

    python3 tools/gen_levels.py      # rewrites content/templates/levels/*.json

Campaign level n (1-50): 4 + (n - 1) // 7 soldiers, the first four nearer the player and spread
over the three lanes, the rest further back; enemiesWave 1; reward 100 + 20 (n - 1).
Sniper level n (1-10): 3 + (n + 1) // 2 targets 40-120 m from the perch and in its sight, 1
active at a time up to level 4 and 2 from level 5; reward 300 + 100 (n - 1). Scenes place a
level template with one object entry:
{"template": "templates/levels/NukeArea_campaign.json"}."""
import json
import math
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
CAMPAIGN_LEVELS = 50
SNIPER_LEVELS = 10
SOLDIERS = ["templates/soldiers/soldier_%s.json" % k for k in "ABCD"]
SNIPER_TARGETS = ["templates/soldiers/sniper_%s.json" % k for k in "AB"]
POOL = 40  # spawn points per campaign map, shared by its levels
# How well soldiers see on each map: OctaneGhost is played at night.
LIGHT = {"NukeArea": 1.0, "OctaneGhost": 0.8, "CityArea": 0.8}


def load(path):
    with open(os.path.join(ROOT, path)) as f:
        return json.load(f)


def blockers(map_name):
    """Boxes (centre, half size, yaw) of every box collider of a map, for sight tests."""
    out = []

    def walk(node, offset):
        pos = node.get("position", [0, 0, 0])
        world = [offset[i] + pos[i] for i in range(3)]
        yaw = node.get("rotation", [0, 0, 0])[1] if isinstance(node.get("rotation"), list) else 0
        for c in node.get("components", []):
            if c.get("type") == "BoxCollider" and not c.get("fields", {}).get("isTrigger"):
                size = c.get("fields", {}).get("size", [1, 1, 1])
                out.append((world, [s / 2 for s in size], math.radians(yaw)))
        for ch in node.get("children", []):
            walk(ch, world)

    for o in load("templates/maps/%s.json" % map_name)["objects"]:
        walk(o, [0, 0, 0])
    return out


def blocked(a, b, boxes, step=0.5):
    n = max(2, int(math.dist(a, b) / step))
    for i in range(1, n):
        t = i / n
        p = [a[k] + (b[k] - a[k]) * t for k in range(3)]
        for (c, h, yaw) in boxes:
            dx, dy, dz = p[0] - c[0], p[1] - c[1], p[2] - c[2]
            if abs(dy) > h[1]:
                continue
            cs, sn = math.cos(yaw), math.sin(yaw)
            lx, lz = dx * cs - dz * sn, dx * sn + dz * cs
            if abs(lx) <= h[0] and abs(lz) <= h[2]:
                return True
    return False


def point(ids, name, pos, yaw):
    i = ids[0]
    ids[0] += 1
    return {"id": i, "name": name, "position": [round(v, 2) for v in pos], "rotation": [0, yaw, 0]}, i


def spread(points, count, min_gap, rng):
    chosen = []
    for p in sorted(points, key=lambda _: rng.random()):
        if all(math.dist(p, q) >= min_gap for q in chosen):
            chosen.append(p)
        if len(chosen) == count:
            break
    return chosen


def campaign(map_name):
    table = load("tables/%s_points.json" % map_name)
    spawn = table["spawn"]
    rng = random.Random("levels-" + map_name)
    ids = [2]
    children = []
    player, player_id = point(ids, "PlayerSpawn", spawn, 0)
    children.append(player)
    # Near points face the player across the middle of the map; far points are the reserves.
    open_pts = [p for p in table["open"] if math.dist(p, spawn) >= 30]
    near = [p for p in open_pts if -12 <= p[2] <= 16]
    far = [p for p in open_pts if p[2] > 16]
    lanes = [[p for p in near if p[0] < -15], [p for p in near if -15 <= p[0] <= 15], [p for p in near if p[0] > 15]]
    pool_near = []
    for lane in lanes:
        pool_near += spread(lane, 6, 5.0, rng)
    pool_far = spread(far, POOL - len(pool_near), 5.0, rng)
    near_ids, far_ids = [], []
    for k, p in enumerate(pool_near):
        node, i = point(ids, "EnemyPointNear%d" % k, p, 180)
        children.append(node)
        near_ids.append(i)
    for k, p in enumerate(pool_far):
        node, i = point(ids, "EnemyPointFar%d" % k, p, 180)
        children.append(node)
        far_ids.append(i)

    records, rewards = [], []
    for n in range(1, CAMPAIGN_LEVELS + 1):
        count = 4 + (n - 1) // 7
        lvl = random.Random("%s-%d" % (map_name, n))
        # One soldier per lane first, then any near point, then the reserves further back.
        first = [lvl.choice(near_ids[j * 6:(j + 1) * 6] or near_ids) for j in range(3)]
        rest_near = [i for i in near_ids if i not in first]
        lvl.shuffle(rest_near)
        first = list(dict.fromkeys(first + rest_near))[:4]
        back = far_ids[:]
        lvl.shuffle(back)
        positions = first + [i for i in back + rest_near if i not in first][:count - 4]
        kinds = [lvl.choice("AB") if n < 10 else lvl.choice("ABCD") for _ in range(count)]
        second = "HeadShot" if n % 2 else "BodyShot"
        records.append({
            "level": "Level %d" % n, "playerSpwanPosition": {"ref": player_id}, "enemiesWave": 1,
            "enemiesType": kinds, "enemiesPosition": [{"ref": i} for i in positions],
            "objectives1": "Health", "obj1": 100, "objectives2": second,
            "obj2": 1 + n // 10 if second == "HeadShot" else max(2, count // 2)})
        rewards.append(100 + 20 * (n - 1))
    assert all(len(r["enemiesPosition"]) == len(r["enemiesType"]) >= 4 for r in records)
    return {"objects": [{"id": 1, "name": "LevelsController", "children": children, "components": [
        {"type": "LevelsController", "fields": {"enemyTemplates": SOLDIERS, "levelReward": rewards,
                                                "levelData": records}},
        {"type": "Skirmark.SightConditions", "fields": {"light": LIGHT.get(map_name, 1.0)}}]}]}


def sniper():
    table = load("tables/CityArea_points.json")
    perch = table["perch"]
    boxes = blockers("CityArea")
    def eye_towards(p, reach):
        # The player looks over the parapet, `reach` metres out on the target's side.
        d = math.dist([p[0], p[2]], [perch[0], perch[2]])
        ex = min(max(perch[0] + (p[0] - perch[0]) / d * reach, perch[0] - 3.9), perch[0] + 3.9)
        ez = min(max(perch[2] + (p[2] - perch[2]) / d * reach, perch[2] - 3.9), perch[2] + 3.9)
        return [ex, perch[1] + 1.7, ez]

    # The body must show from the roof's edge and from a step back from it: a target whose body
    # hides behind a roof edge, head above it, is no fair shot.
    candidates = [p for p in table["open"]
                  if 40 <= math.dist([p[0], 0, p[2]], [perch[0], 0, perch[2]]) <= 120
                  and not blocked(eye_towards(p, 6.0), [p[0], 1.2, p[2]], boxes)
                  and not blocked(eye_towards(p, 3.0), [p[0], 1.2, p[2]], boxes)]
    rng = random.Random("levels-sniper")
    pool = spread(candidates, 16, 6.0, rng)
    assert len(pool) >= 3 + SNIPER_LEVELS, "too few sniper targets in sight of the perch"
    ids = [2]
    children = []
    player, player_id = point(ids, "SniperSpawn", perch, 0)
    children.append(player)
    pool_ids = []
    for k, p in enumerate(pool):
        yaw = math.degrees(math.atan2(perch[0] - p[0], perch[2] - p[2]))
        node, i = point(ids, "SniperTargetPoint%d" % k, p, round(yaw, 1))
        children.append(node)
        pool_ids.append(i)
    ground_id = ids[0]
    # Only the ground itself: a thin volume under the perch's height, out of the way of shots.
    children.append({"id": ground_id, "name": "SniperGroundColider", "layer": "Ignore Raycast", "active": False,
                     "position": [0, 0.1, 0], "components": [
                         {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [110, 0.6, 110]}},
                         {"type": "SniperGroundTrigger", "fields": {}}]})
    records, rewards = [], []
    for n in range(1, SNIPER_LEVELS + 1):
        count = 3 + (n + 1) // 2
        lvl = random.Random("sniper-%d" % n)
        chosen = pool_ids[:]
        lvl.shuffle(chosen)
        records.append({"playerSpwanPosition": {"ref": player_id}, "playerRotationAngle": 0,
                        "enemiesWave": 1 if n <= 4 else 2, "grenades": 3,
                        "enemiesType": [lvl.choice("AB") for _ in range(count)],
                        "enemiesPosition": [{"ref": i} for i in chosen[:count]]})
        rewards.append(300 + 100 * (n - 1))
    assert all(r["enemiesWave"] <= len(r["enemiesType"]) == len(r["enemiesPosition"]) for r in records)
    return {"objects": [{"id": 1, "name": "LevelsControllerSniper", "children": children, "components": [
        {"type": "LevelsControllerSniper", "fields": {"enemies": SNIPER_TARGETS, "levelManager": records,
                                                      "missionReward": rewards,
                                                      "sniperGroundColider": {"ref": ground_id}}}]}]}


def write(path, doc):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def main():
    for m in ("NukeArea", "OctaneGhost", "CityArea"):
        write("templates/levels/%s_campaign.json" % m, campaign(m))
    write("templates/levels/CityArea_sniper.json", sniper())


if __name__ == "__main__":
    main()
