"""The training ground (build index 5): a firing range where the wave kit sends marching
targets in formations from the far end towards two end zones behind the player.

Run through tools/gen_scenes.py, which calls write_all(); it writes the map template, the
trainee templates, the event channels and content/scenes/training_ground.json."""
import json
import os

import gen_maps
import map_effects
import ui_style

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
EVENTS = "events/training/"
CHANNELS = {"spawner_finished": "BoolEvent", "total_enemies": "IntEvent", "deployed_enemies": "IntEvent",
            "alive_enemies": "IntEvent"}
GOAL_LAYER = 6  # "Goal" in project.json: only the end zones live on it
KIT = "Quorvane.Tidecall."
# Fixed ids above the level scene's own (GameManager 900, player 1000, HUD 1001).
WM, STATS, SPAWN_BTN, WAVE_TEXT = 2000, 2001, 2002, 2003
PLAYER_SPAWN = [0, 0, -26]
MARCH_SPEED = {"rifleman": 2.0, "scout": 2.6, "heavy": 1.6}
TRAINEES = {"rifleman": "soldier_A", "scout": "soldier_C", "heavy": "soldier_D"}


def _dump(rel, doc):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def trainee(kind):
    return "templates/training/trainee_%s.json" % kind


def write_trainees():
    for kind, soldier in TRAINEES.items():
        _dump(trainee(kind), {"objects": [{
            "template": "templates/soldiers/%s.json" % soldier, "name": "Trainee_" + kind, "active": True,
            # Soldiers wait inactive for their level controller; a trainee marches at once and drops nothing.
            "overrides": {"Skirmark.HealthScript": {"isWeapons": False}},
            "components": [
                {"type": "TrainingTarget", "fields": {"marchSpeed": MARCH_SPEED[kind]}},
                {"type": KIT + "Demo.DestroyWhenCollisionWithLayer", "fields": {
                    "layersToCollideWith": [GOAL_LAYER], "eventAliveEnemies": EVENTS + "alive_enemies.json"}}]}]})


def write_channels():
    for name, kind in CHANNELS.items():
        _dump(EVENTS + name + ".json", {"channel": kind})


def training_map():
    m = gen_maps.Map("TrainingGround", "grass", "Dirt", size=90.0)
    m.add_sun([50, 20, 0], "#fff2dc", 1.0, "#a0b4d0", 0.35)
    m.add_settings(ambientLight="#6d7278", fog=True, fogMode="Linear", fogColor="#c4cbd2", fogStartDistance=40,
                   fogEndDistance=170, skyTopColor="#7e94ad", skyHorizonColor="#cfd6dc", skyBottomColor="#6e6c66")
    # The firing line: sandbag walls the player shoots over, with a gap in the middle.
    for i, x in enumerate((-14, -6, 6, 14)):
        m.add_box("FiringLine%d" % i, (x, 0.5, -20), (6, 1.0, 0.8), "wood", tag="Wood")
    # Lane dividers and low cover the targets walk between.
    for i, z in enumerate((-4, 10, 24)):
        m.add_box("LaneMarker%d" % i, (0, 0.4, z), (1.2, 0.8, 6), "hazard", tag="Metal")
    for i, (x, z) in enumerate([(-26, 4), (26, 4), (-24, 22), (24, 22), (-10, 14), (10, 14)]):
        m.add_box("Barrier%d" % i, (x, 0.6, z), (3.5, 1.2, 0.6), "concrete", tag="Untagged")
    # Start pads at the far end, the watch tower and the end zones' gates.
    m.add_box("StartPadLeft", (-16, 0.02, 36), (18, 0.04, 8), "concrete_dark", block=False, collider=False)
    m.add_box("StartPadRight", (16, 0.02, 36), (18, 0.04, 8), "concrete_dark", block=False, collider=False)
    m.add_platform("Tower", (0, 3, 40), (4, 6, 4), "metal")
    for i, x in enumerate((-12, 12)):
        m.add_box("GateL%d" % i, (x - 5.5, 1.5, -38), (0.6, 3, 0.6), "hazard", tag="Metal")
        m.add_box("GateR%d" % i, (x + 5.5, 1.5, -38), (0.6, 3, 0.6), "hazard", tag="Metal")
    for i, (x, z) in enumerate([(-30, -30), (30, -30), (-30, 30), (30, 30)]):
        m.add_light("RangeLight%d" % i, (x, 7, z), "#fff0d0", 0.6, 20)
    map_effects.training_ground(m)
    m.write({"spawn": PLAYER_SPAWN, "perch": None})


def point(oid, name, pos, layer=None):
    o = {"id": oid, "name": name, "position": list(pos)}
    if layer is not None:
        o["layer"] = layer
    return o


def configurator(start_type, start_picker, spawner, spawner_picker):
    # What WaveConfigurator's assembly leaves behind: the chosen kinds, also as the last assembled.
    kinds = {"startPointType": start_type, "startPointPickerType": start_picker, "spawnerType": spawner,
             "spawnerPickerType": spawner_picker, "endPointsType": "Enabled", "formationType": "Square"}
    fields = dict(kinds)
    for k, v in kinds.items():
        fields["prev" + k[0].upper() + k[1:]] = v
    fields["needSpawnerPicker"] = spawner_picker is not None
    if spawner_picker is None:
        fields["spawnerPickerType"] = fields["prevSpawnerPickerType"] = "InOrder"
    return {"type": KIT + "WaveConfigurator", "fields": fields}


def channels():
    return {"eventSpawnerFinished": EVENTS + "spawner_finished.json",
            "eventDeployedEnemies": EVENTS + "deployed_enemies.json",
            "eventAliveEnemies": EVENTS + "alive_enemies.json", "eventTotalEnemies": EVENTS + "total_enemies.json",
            "enemyParentObject": "WaveManager"}


def end_point(ids_):
    return {"type": KIT + "EndPoints.EndPoint", "fields": {
        "endPoints": [{"name": "End point %d" % (i + 1), "endPoint": oid, "enemies": []} for i, oid in enumerate(ids_)],
        "addColliders": True, "triggerColliders": True, "colliderSize": [10, 4, 3]}}


def spawners():
    left_box, right_a, right_b, right_c, end_a, end_b = 2100, 2101, 2102, 2103, 2104, 2105
    ends = [point(end_a, "EndZoneLeft", (-12, 0, -41), GOAL_LAYER), point(end_b, "EndZoneRight", (12, 0, -41), GOAL_LAYER)]
    # Left lane: set amounts per wave in groups, from a box at the far end.
    left = {"id": 2110, "name": "SpawnerLeft", "position": [-16, 0, 36], "components": [
        configurator("Box", "RandomGuaranteed", "PerWaveCustom", "InOrder"),
        {"type": KIT + "StartPoints.ListOfBoxes", "fields": {"startPoints": [
            {"transform": left_box, "size": [14, 0, 5], "minDistanceFromCenter": [0, 0, 0]}]}},
        {"type": KIT + "StartPoints.StartPointPickers.RandomGuaranteedStartPoint"},
        {"type": KIT + "Spawners.PerWaveCustom", "fields": dict(channels(), **{
            "spawnRate": 0.5, "minTimeForNextDeployment": 5, "maxTimeForNextDeployment": 7, "autoDeploy": True,
            "enemyWaves": [
                {"enemies": [{"gameObject": trainee("rifleman"), "amount": 4, "groupSize": 2}], "deployments": 2},
                {"enemies": [{"gameObject": trainee("rifleman"), "amount": 4, "groupSize": 2},
                             {"gameObject": trainee("scout"), "amount": 2, "groupSize": 2}], "deployments": 2},
                {"enemies": [{"gameObject": trainee("rifleman"), "amount": 6, "groupSize": 3},
                             {"gameObject": trainee("heavy"), "amount": 2, "groupSize": 1}], "deployments": 2}]})},
        {"type": KIT + "Spawners.SpawnerPickers.InOrderSpawner"},
        end_point([end_a]),
        {"type": KIT + "Formations.SquareGroupFormation"}],
        "children": [point(left_box, "StartBox", (0, 0, 0))]}
    # Right lane: a random mix per wave from three marked points, in turn.
    right = {"id": 2111, "name": "SpawnerRight", "position": [16, 0, 36], "components": [
        configurator("ScenePoints", "InOrder", "PerWaveRandomPool", None),
        {"type": KIT + "StartPoints.ListOfTransforms", "fields": {"startPoints": [right_a, right_b, right_c]}},
        {"type": KIT + "StartPoints.StartPointPickers.InOrderStartPoint"},
        {"type": KIT + "Spawners.PerWaveRandomPool", "fields": dict(channels(), **{
            "spawnRate": 0.4, "minTimeForNextDeployment": 6, "maxTimeForNextDeployment": 8, "autoDeploy": True,
            "enemyWaves": [
                {"enemies": [{"gameObject": trainee("rifleman"), "groupSize": 3}], "poolSize": 3, "deployments": 1},
                {"enemies": [{"gameObject": trainee("rifleman"), "groupSize": 2},
                             {"gameObject": trainee("scout"), "groupSize": 2}], "poolSize": 5, "deployments": 2},
                {"enemies": [{"gameObject": trainee("scout"), "groupSize": 2},
                             {"gameObject": trainee("heavy"), "groupSize": 1}], "poolSize": 6, "deployments": 2}]})},
        end_point([end_b]),
        {"type": KIT + "Formations.SquareGroupFormation"}],
        "children": [point(right_a, "StartPointA", (-5, 0, 0)), point(right_b, "StartPointB", (0, 0, 2)),
                     point(right_c, "StartPointC", (5, 0, 0))]}
    return [left, right] + ends


def listeners():
    def call(target, component, op):
        return {"target": target, "component": component, "operation": op}
    listen = lambda kind, channel, calls: {"type": KIT + "Events.%sEventListener" % kind, "fields": {
        "gameEvent": EVENTS + channel + ".json", "response": calls}}
    return {"id": 2200, "name": "WaveListeners", "components": [
        listen("Bool", "spawner_finished", [call(WM, KIT + "WaveManager", "SpawnerFinished"),
                                            call(WM, KIT + "Demo.ManagerSpawnButton", "SetButtonInteractable")]),
        listen("Int", "total_enemies", [call(STATS, KIT + "Demo.DisplayStats", "SetTotalEnemies")]),
        listen("Int", "deployed_enemies", [call(STATS, KIT + "Demo.DisplayStats", "SetDeployedEnemies")]),
        listen("Int", "alive_enemies", [call(STATS, KIT + "Demo.DisplayStats", "SetAliveEnemies")])]}


def hud(text, image, button, rect, canvas, ids):
    stats = [(2301, "TotalEnemiesText", "Total Enemies: 0"), (2302, "DeployedEnemiesText", "Deployed Enemies: 0"),
             (2303, "AliveEnemiesText", "Alive Enemies: 0")]
    # One read-out pill a counter, in the HUD's own look, under the hit counters.
    rows = []
    for i, (oid, name, label) in enumerate(stats):
        t = text(ids, name, label, pos=(10, -258 - 42 * i), size=(280, 36), font=24, amin=(0, 1))
        t["id"] = oid
        t["components"][0]["fields"]["pivot"] = [0, 0.5]
        rows.append(ui_style.on_readout(t))
    wave = text(ids, "WaveText", "WAVE 1 / 3", pos=(0, -116), size=(700, 36), font=26, color="#ffffff", amin=(0.5, 1))
    wave["id"] = WAVE_TEXT
    spawn = button(ids, "SpawnWave", "SPAWN WAVE", WM, KIT + "WaveManager", "StartAllConfigWaves", pos=(0, 0),
                   size=(240, 64), color="#c98b00", arg=-1)
    spawn["id"] = SPAWN_BTN
    spawn["components"][0] = rect((1, 0.5), (1, 0.5), (-150, 150), (240, 64))
    c = canvas(ids, "TrainingCanvas", 12, rows + [wave, spawn])
    c["id"] = STATS
    c["components"].append({"type": KIT + "Demo.DisplayStats", "fields": {
        "totalEnemiesText": 2301, "deployedEnemiesText": 2302, "AliveEnemiesText": 2303}})
    return c


def training_ground_scene(level_scene, text, image, button, rect, canvas, ids):
    doc = level_scene("TRAINING GROUND", "TrainingGround", [])
    for o in doc["objects"]:
        if o.get("id") == 1000:
            o["position"] = PLAYER_SPAWN
    kit = [
        {"id": WM, "name": "WaveManager", "components": [
            {"type": KIT + "WaveManager"},
            {"type": KIT + "Demo.ManagerSpawnButton", "fields": {"button": SPAWN_BTN}}]},
    ] + spawners() + [listeners(), hud(text, image, button, rect, canvas, ids),
                      {"id": 2400, "name": "TrainingGround", "components": [{"type": "TrainingGround", "fields": {
                          "waveManager": WM, "waveText": WAVE_TEXT, "waveCount": 3, "escapeLimit": 8}}]}]
    # Before the GameManager, which stays last.
    doc["objects"][-1:-1] = kit
    practice_victory_panel(doc)
    return doc


def practice_victory_panel(doc):
    """Practice pays nothing and has no next level: the victory card drops its reward row and
    the NEXT button, and centres RESTART and HOME."""
    def walk(o):
        yield o
        for c in o.get("children", []):
            yield from walk(c)
    panel = next(o for root in doc["objects"] for o in walk(root) if o.get("name") == "VictoryPanel")
    for child in panel["children"]:
        if child["name"] in ("RewardLabel", "LevelRewardText", "RewardCoin", "DoubleReward", "DoubleRewardText",
                             "Next", "ZombieDoubleReward"):
            child["active"] = False
        if child["name"] in ("Restart", "Home"):
            rect = child["components"][0]["fields"]
            rect["anchoredPosition"] = [rect["anchoredPosition"][0] + 125, rect["anchoredPosition"][1]]


def write_all(level_scene, text, image, button, rect, canvas, Ids):
    ids = Ids()
    ids.n = 3000  # clear of the fixed ids above and of the level scene's own
    write_channels()
    write_trainees()
    training_map()
    _dump("scenes/training_ground.json", training_ground_scene(level_scene, text, image, button, rect, canvas, ids))
