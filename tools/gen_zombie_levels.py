#!/usr/bin/env python3
"""The zombie mode of the "NukeArea" scene: the twenty zombie levels (waves, zombies per wave,
zombie health, bite, pace, grenades, reward), their start points, spawn points all over the yard,
the zombie-only scenery (dusk light and fog, barricades, food, noise sources, waypoints and the
yard zombies that walk them) and the zombie HUD (wave read-out, survival clock, wave banner).

tools/gen_scenes.py places these objects in content/scenes/nuke_area.json:

    objects += gen_zombie_levels.scene_objects(refs)

The level rules are the functions below (docs/GAME_DESIGN.md has the table). A wave's zombies
come out at spawn points near the player but out of its view, so a wave finds the player
wherever they stand. From level 10 an allied gunner stands by the start point."""
import glob
import json
import math
import os
import gen_zombies
import ui_style

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
LEVELS = 20
STARTS = 5
RING = (8.0, 13.0)
FIRST_ID = 5000  # clear of the ids gen_scenes.py hands out
MANAGER_ID = FIRST_ID - 1  # the LevelManager, named by the zombie victory panel's button


# Danger rises with the level more than length does: waves grow slowly, while more of a wave is
# out at once and every bite hurts more.
def waves(n): return min(5, 2 + n // 5)
def zombies_per_wave(n): return min(15, 6 + n // 2)
# Twelve more per level: the autoplay's head shots (102 with the starting carbine) fell most
# zombies before they bite, so from level 5 a zombie takes two through the head, at level 20
# (288) three, or nine body rounds.
def zombie_health(n): return 60 + 12 * (n - 1)
# Bite strength, percent of the templates' bite.
def zombie_damage(n): return 150 + 30 * (n - 1)
# Pace, percent of the templates': a level-20 walker shuffles at 3.2 m/s, a runner sprints at 7.0.
# Pace, more than bite, brings zombies to a player who backs away, and spreads the bites over the run.
def zombie_speed(n): return 120 + 9 * (n - 1)
def extra_runners(n): return 2 + 2 * n // 3
# Few: a grenade fells a whole crowd, and the levels with one more were the easy ones.
def grenades(n): return 3 + n // 10
def reward(n): return 300 + 100 * (n - 1)
# From this level on an allied gunner holds the start point with the player.
ALLY_FROM = 10
# Zombies of a wave out at once (from level 9 the whole wave): a crowd gets through where a few
# at a time are shot on the way in.
def max_alive(n): return 6 + n
def wave_delay(n): return 5 if n <= 10 else 4
# Spawn points: one every YARD_SPACING metres over the yard; a zombie comes out of view, at least
# SPAWN_NEAREST metres from the player, at one of the nearest few within SPAWN_REACH.
YARD_SPACING = 9.0
NOISE_SOURCES = "NoiseSources"
# (ground, roof) ends of the roof climbs: south of ContainersB_1 and north of ContainersB_2.
ROOF_LINKS = [((8.0, 0.0, -9.7), (8.0, 2.6, -8.3)), ((11.2, 0.0, -2.3), (11.2, 2.6, -3.7))]
YARD_ZOMBIES = [("walker", -38, 36), ("brute", 38, -36), ("walker", 36, 38)]
YARD_EXTENT = 50.0
SPAWN_NEAREST = 5.0
SPAWN_REACH = 20.0


def wave_types(types, n):
    """Every type once, then the runner again EXTRA_RUNNERS(n) times: the random fill of a wave
    takes each listed entry by turns, so later levels bring more runners."""
    runner = [t for t in types if t.endswith("runner.json")]
    return types + runner * extra_runners(n)


def zombie_templates():
    """Every zombie template the zombie subsystem ships (a root with the zombie state manager)."""
    out = []
    for path in sorted(glob.glob(os.path.join(ROOT, "templates", "zombies", "*.json"))):
        with open(path) as f:
            doc = json.load(f)
        roots = doc.get("objects", [])
        if roots and any(c.get("type") == "Rotwalk.RotwalkZombieStateManager" for c in roots[0].get("components", [])):
            out.append(os.path.relpath(path, ROOT))
    return out


def open_points():
    with open(os.path.join(ROOT, "tables", "NukeArea_points.json")) as f:
        return [tuple(p) for p in json.load(f)["open"]]


def ring_around(start, points):
    """One open point per octant between RING metres of `start`, nearest the middle of the band."""
    best = {}
    mid = sum(RING) / 2
    for p in points:
        d = math.dist((p[0], p[2]), (start[0], start[2]))
        if not RING[0] <= d <= RING[1]:
            continue
        octant = int(((math.degrees(math.atan2(p[0] - start[0], p[2] - start[2])) + 360 + 22.5) % 360) // 45)
        if octant not in best or abs(d - mid) < abs(best[octant][1] - mid):
            best[octant] = (p, d)
    return [best[k][0] for k in sorted(best)]


def yard_points(points):
    """Spawn points all over the yard, about YARD_SPACING metres apart, so that a wave finds the
    player wherever they stand."""
    chosen = []
    for p in sorted(points, key=lambda p: (p[0], p[2])):
        if abs(p[0]) > YARD_EXTENT or abs(p[2]) > YARD_EXTENT:
            continue
        if all(math.dist((p[0], p[2]), (q[0], q[2])) >= YARD_SPACING for q in chosen):
            chosen.append(p)
    return chosen


def choose_starts(points):
    """STARTS start points spread over the yard, each with spawn points on at least six sides."""
    candidates = [p for p in points if abs(p[0]) <= 36 and abs(p[2]) <= 36]
    scored = sorted(candidates, key=lambda p: (-len(ring_around(p, points)), math.dist((p[0], p[2]), (0, 0))))
    chosen = []
    for p in scored:
        if len(ring_around(p, points)) < 6:
            break
        if all(math.dist((p[0], p[2]), (q[0], q[2])) >= 24 for q in chosen):
            chosen.append(p)
        if len(chosen) == STARTS:
            break
    assert len(chosen) == STARTS, "too few open start points with spawn points all round"
    return chosen


class LinkIds:
    """The id source gen_zombies.link expects, drawing on this generator's ids."""
    def __init__(self, ids): self.ids = ids
    def next(self): return self.ids()


class Ids:
    def __init__(self): self.n = FIRST_ID - 1
    def __call__(self):
        self.n += 1
        return self.n


def rect(amin, amax, pos, size):
    return {"type": "RectTransform", "fields": {"anchorMin": list(amin), "anchorMax": list(amax),
                                                "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def label(oid, name, txt, amin, pos, size, font, color="#ffffff"):
    return {"id": oid, "name": name, "layer": "UI", "components": [
        rect(amin, amin, pos, size), {"type": "Text", "fields": {"text": txt, "fontSize": font, "alignment": "MiddleCenter",
                                                                 "color": color}}]}


def zombie_hud(ids, kills_id, timer_id, banner_id):
    banner = {"id": banner_id, "name": "WavesHUD", "layer": "UI", "active": False, "components": [
        rect((0, 0.5), (1, 0.5), (0, 150), (0, 160)), {"type": "CanvasGroup", "fields": {"alpha": 0}}], "children": [
        label(ids(), "WaveText", "Wave 1", (0.5, 0.5), (0, 0), (900, 80), 60, "#e8f5c8"),
        label(ids(), "WaveIncoming", "THEY ARE COMING", (0.5, 0.5), (0, -48), (700, 36), 24, "#ff8c6b"),
        {"id": ids(), "name": "WaveStripe", "layer": "UI", "components": [
            rect((0.5, 0.5), (0.5, 0.5), (0, 46), (520, 6)), {"type": "Image", "fields": {"color": "#9fdc5ac0"}}]}]}
    wave_id, left_id, next_id = ids(), ids(), ids()
    # The kill count is the HUD's own KILLS row; the zombie HUD tells how the waves stand instead.
    kills = label(kills_id, "KillsText", "Kills = 0", (1, 1), (-220, -50), (220, 50), 30, "#e8f5c8")
    kills["active"] = False
    next_wave = ui_style.on_readout(label(next_id, "NextWaveText", "NEXT WAVE IN 5", (0.5, 1), (0, -126), (340, 44), 28,
                                          "#ffb07a"))
    return {"id": ids(), "name": "ZombieHUD", "layer": "UI", "components": [
        {"type": "Canvas", "fields": {"sortOrder": 12, "referenceResolution": [1280, 720]}},
        {"type": "Timer", "fields": {"timer": timer_id}},
        {"type": "Rotwalk.WaveReadout", "fields": {"waveText": wave_id, "leftText": left_id, "nextWaveText": next_id}}],
        "children": [
        kills,
        ui_style.on_readout(label(wave_id, "WaveCountText", "WAVE 1 OF 2", (1, 1), (-250, -46), (300, 46), 30, "#e8f5c8")),
        ui_style.on_readout(label(left_id, "ZombiesLeftText", "6 ZOMBIES LEFT", (1, 1), (-250, -96), (300, 40), 26)),
        ui_style.on_readout(label(timer_id, "SurvivalClock", "00:00", (0.5, 1), (0, -36), (200, 50), 32)),
        next_wave,
        banner]}


def dusk_look(ids):
    return {"id": ids(), "name": "DuskLook", "children": [
        {"id": ids(), "name": "DuskSettings", "components": [{"type": "RenderSettings", "fields": {
            "ambientLight": "#3c3442", "fog": True, "fogMode": "Linear", "fogColor": "#5b4a5a", "fogStartDistance": 12,
            "fogEndDistance": 75, "skyTopColor": "#1f2040", "skyHorizonColor": "#b8604a", "skyBottomColor": "#2a2326"}}]},
        {"id": ids(), "name": "DuskSun", "rotation": [12, -70, 0], "components": [
            {"type": "Light", "fields": {"type": "Directional", "color": "#ff9a5a", "intensity": 0.75}}]},
        {"id": ids(), "name": "DuskFill", "rotation": [35, 110, 0], "components": [
            {"type": "Light", "fields": {"type": "Directional", "color": "#6a70b0", "intensity": 0.3}}]}]}


def scenery(ids, starts):
    """Barricades by the starts, food, noise sources and a patrol path (the zombie subsystem's
    templates and components), for the zombies to break, eat and follow."""
    children = [dusk_look(ids)]
    barricades = []
    for i, s in enumerate(starts):
        # Across two of the diagonals, clear of the view the player starts with.
        for k, (dx, dz, yaw) in enumerate([(-5, -5, 45), (5, -5, -45)]):
            barricades.append({"id": ids(), "name": "Barricade%d_%d" % (i, k), "template": "templates/zombies/barricade.json",
                               "position": [s[0] + dx, 0, s[2] + dz], "rotation": [0, yaw, 0]})
    children.append({"id": ids(), "name": "Barricades", "children": barricades})
    children.append({"id": ids(), "name": "Food", "children": [
        {"id": ids(), "name": "Food%d" % i, "template": "templates/zombies/food.json", "position": [x, 0, z]}
        for i, (x, z) in enumerate([(-30, 30), (30, -30), (-40, -10), (12, 38)])]})
    noises, indicators = [], []
    for i, (x, z) in enumerate([(-20, -30), (25, 0), (0, 30)]):
        nid, mid = ids(), ids()
        noises.append({"id": nid, "name": "Noise%d" % i, "position": [x, 0, z], "components": [
            {"type": "Rotwalk.AudioTarget", "fields": {"enableAtStart": False, "clipToPlay": "synth/explosion",
                                                     "AudioRange": 8.0}}], "children": [
            {"id": mid, "name": "Indicator", "position": [0, 0.6, 0], "components": [
                {"type": "MeshRenderer", "fields": {"mesh": "box", "size": [0.3, 0.3, 0.3],
                                                    "material": "materials/noise_marker.json"}},
                {"type": "Rotwalk.SimpleRotation"}]}]})
        indicators.append(mid)
    children.append({"id": ids(), "name": NOISE_SOURCES, "components": [
        {"type": "Rotwalk.AudioTargetEnabler", "fields": {"_targets": [n["id"] for n in noises], "Indicators": indicators,
                                                         "i": -1}}], "children": noises})
    waypoints = [{"id": ids(), "name": "Waypoint%d" % i, "position": [x, 0, z]}
                 for i, (x, z) in enumerate([(-40, 40), (40, 40), (40, -40), (-40, -40), (0, 0)])]
    path_id = ids()
    children.append({"id": path_id, "name": "PatrolPath", "components": [
        {"type": "Rotwalk.WaypointsPath", "fields": {"waypoints": [w["id"] for w in waypoints]}}], "children": waypoints})
    # Climbs onto two container roofs and drops back down, for zombies after a player up there
    # (the zombie templates carry the "Climb" and "Drop" crossings).
    link_ids = LinkIds(ids)
    children.append({"id": ids(), "name": "ZombieLinks", "children": [
        gen_zombies.link(link_ids, "RoofLink%d" % i, ground, roof, "Climb", "Drop")
        for i, (ground, roof) in enumerate(ROOF_LINKS)]})
    # Zombies of the yard itself, without a wave: they walk the patrol path from the start, go
    # to the noises each wave sets off and come for the player they see.
    children.append({"id": ids(), "name": "YardZombies", "children": [
        {"id": ids(), "name": "YardZombie%d" % i, "template": "templates/zombies/%s.json" % kind,
         "position": [x, 0, z], "active": True, "overrides": {"Rotwalk.RotwalkZombieStateManager": {
             "patrolBehaviour": {"PatrolPath": path_id, "PatrolDelay": 3}}}}
        for i, (kind, x, z) in enumerate(YARD_ZOMBIES)]})
    return children


def scene_objects(refs):
    """The zombie-mode objects of the NukeArea scene. `refs` names ids of the rest of the scene:
    player, game_manager, reward_text, double_reward_text, fail_kills, and the lists campaign_only
    (hidden in zombie mode) and zombie_only (shown)."""
    types = zombie_templates()
    assert types, "no zombie templates under content/templates/zombies/"
    ids = Ids()
    points = open_points()
    starts = choose_starts(points)
    kills_id, timer_id, banner_id = ids(), ids(), ids()

    start_ids, start_nodes = [], []
    for i, s in enumerate(starts):
        sid = ids()
        start_ids.append(sid)
        yaw = round(math.degrees(math.atan2(-s[0], -s[2])), 1) if (s[0], s[2]) != (0, 0) else 0.0
        start_nodes.append({"id": sid, "name": "ZombieStart%d" % i, "position": [s[0], 0.0, s[2]],
                            "rotation": [0, yaw, 0]})
    yard = [{"id": ids(), "name": "SpawnPoint%d" % k, "position": [p[0], 0.0, p[2]]}
            for k, p in enumerate(yard_points(points))]
    spawn_ids = [n["id"] for n in yard]
    start_nodes.append({"id": ids(), "name": "SpawnPoints", "children": yard})

    scenery_id = ids()
    look_children = scenery(ids, starts)
    look_id = look_children[0]["id"]
    noise_id = next(c["id"] for c in look_children if c.get("name") == NOISE_SOURCES)
    hud = zombie_hud(ids, kills_id, timer_id, banner_id)
    zombie_scenery = {"id": scenery_id, "name": "ZombieScenery", "active": False,
                      "components": [{"type": "ZombieWaveSupply"}],
                      "children": look_children + start_nodes + [hud]}

    groups, yaws = [], []
    for n in range(1, LEVELS + 1):
        s = (n - 1) % STARTS
        wave_list = [{"NoOfZombies": zombies_per_wave(n), "_ZombieTypes": wave_types(types, n)} for _ in range(waves(n))]
        start = starts[s]
        allies = [] if n < ALLY_FROM else [
            {"id": ids(), "name": "AllyGunner%d" % n, "template": "templates/zombies/ally_gunner.json",
             "position": [start[0] + 2.0, 0, start[2] - 2.5]}]
        groups.append({"id": ids(), "name": "ZombieLevel%d" % n, "active": False, "children": allies, "components": [
            {"type": "Rotwalk.WaveSpawner", "fields": {
                "Target": refs["player"], "maxSpawnDistance": SPAWN_REACH, "UIDuration": 2,
                "WaveStartDelay": wave_delay(n), "_Waves": wave_list,
                "_SpawnPoints": [{"SpawnPoint": p, "maxAllowed": 1} for p in spawn_ids],
                "chooseByDistance": True, "minSpawnDistance": SPAWN_NEAREST, "spawnOutOfView": True,
                "maxAlive": max_alive(n), "waveNoise": noise_id,
                "_soundProperties": {"WaveStartClip": "synth/wave_start", "WaveEndClip": "synth/wave_end",
                                     "WaveFinishClip": "synth/wave_finish"},
                "WavesHUD": banner_id}}]})
        yaws.append(start_nodes[s]["rotation"][1])

    manager = {"id": MANAGER_ID, "name": "LevelManager", "components": [{"type": "LevelManager", "fields": {
        "coinsText": kills_id,
        "moveableObjects": refs["campaign_only"],
        "enableObjects": [scenery_id] + refs["zombie_only"],
        "levelRewardText": refs["reward_text"], "doubleRewardText": refs["double_reward_text"],
        "levelsList": [g["id"] for g in groups],
        "totalZombie": [waves(n) * zombies_per_wave(n) for n in range(1, LEVELS + 1)],
        "grenades": [grenades(n) for n in range(1, LEVELS + 1)],
        "levelsCash": [reward(n) for n in range(1, LEVELS + 1)],
        "playerSpwanPosition": [start_ids[(n - 1) % STARTS] for n in range(1, LEVELS + 1)],
        "playerRotationAngle": yaws,
        "gameManager": refs["game_manager"],
        "ZombieModeStart": banner_id,
        "ZombiesHealth": [zombie_health(n) for n in range(1, LEVELS + 1)],
        "ZombiesDamage": [zombie_damage(n) for n in range(1, LEVELS + 1)],
        "ZombiesSpeed": [zombie_speed(n) for n in range(1, LEVELS + 1)],
        "ZombiesFailKills": refs["fail_kills"],
        "zombieLook": look_id}}],
        "children": [zombie_scenery, {"id": ids(), "name": "ZombieLevels", "children": groups}]}
    return [manager]
