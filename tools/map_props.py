"""Props every campaign map carries on top of its geometry: health and grenade pickups lying
about, explosive barrels beside cover and a ladder up to the map's raised part.

Imported by gen_maps.py; `add_props(m)` runs as a map is written. Props register no blockers, so
the open ground points (and the level tables built from them) stay as they are; the checks below
keep barrels out of walls and off those points."""
import math

BARREL = "templates/explosive_barrel.json"
BARREL_RADIUS = 0.3
PICKUPS = {"health": "templates/pickups/health.json", "grenades": "templates/pickups/grenades.json"}
# The pickup boxes are 0.3 m high and rest on the ground.
PICKUP_Y = 0.15

# Per map: barrels (x, z), pickups (kind, x, z) and one ladder: the foot (x, z), the height of the
# floor it reaches, and the yaw that faces a climber into it (0: climbing towards +z).
PROPS = {
    "NukeArea": {
        "barrels": [(-10.7, -20.0), (-5.2, -19.8), (10.5, -30.1), (-2.6, -40.0), (-37.2, 2.8)],
        "pickups": [("health", -6.0, -30.0), ("grenades", 6.0, -34.0), ("health", 18.0, 0.0),
                    ("grenades", -14.0, 14.0), ("health", 0.0, 14.0)],
        "ladder": (3.0, 20.5, 3.2, 0.0),
    },
    "OctaneGhost": {
        "barrels": [(-10.0, -2.0), (14.9, -0.6), (-2.0, -27.8), (21.2, 33.0), (-24.0, -23.6)],
        "pickups": [("health", -6.0, -36.0), ("grenades", 8.0, -34.0), ("health", 0.0, 6.0),
                    ("grenades", -30.0, 0.0), ("health", 26.0, 18.0)],
        "ladder": (34.0, 32.0, 3.0, 0.0),
    },
    "CityArea": {
        "barrels": [(-3.8, -3.8), (4.2, 4.0), (-10.4, -37.8), (10.2, 32.2), (-22.3, -17.2)],
        "pickups": [("health", -6.0, -43.0), ("grenades", 11.0, -38.0), ("health", -20.0, 0.0),
                    ("grenades", 20.0, 0.0), ("health", 0.0, 22.0)],
        "ladder": (13.0, 40.0, 3.25, 90.0),
    },
}


def _inside(x, z, margin, box):
    x0, z0, x1, z1 = box
    return x0 - margin < x < x1 + margin and z0 - margin < z < z1 + margin


def _check_barrel(m, x, z):
    for box in m.blockers:
        if _inside(x, z, BARREL_RADIUS + 0.05, box):
            raise SystemExit("%s: barrel at (%s, %s) stands inside %s" % (m.name, x, z, box))
    for p in m.open_points():
        if math.dist((x, z), (p[0], p[2])) < 1.0:
            raise SystemExit("%s: barrel at (%s, %s) sits on the open point %s" % (m.name, x, z, p))


def _ladder(m, foot_x, foot_z, height, yaw, first_id):
    """Rails against the raised part's face and a trigger in front of them, reaching a metre
    above the floor it climbs to, with its bottom and top ends as children."""
    c, s = math.cos(math.radians(yaw)), math.sin(math.radians(yaw))
    # Local +z points into the face; the rails stand on it, the trigger half a metre out.
    rails = (foot_x + 0.05 * s, foot_z + 0.05 * c)
    trigger = (foot_x - 0.45 * s, foot_z - 0.45 * c)
    reach = height + 1.0
    # The climber turns to face against the ladder's forward axis, so that axis points out.
    facing_out = (yaw + 180.0) % 360.0
    bottom, top = first_id + 1, first_id + 2
    m.add({"name": "LadderRails", "tag": "Wood", "position": [round(rails[0], 3), round(height / 2, 3),
                                                               round(rails[1], 3)],
           "rotation": [0, yaw, 0], "components": [
               {"type": "MeshRenderer", "fields": {"mesh": "box", "size": [1.0, height, 0.1],
                                                   "material": "materials/wood.json"}},
               {"type": "BoxCollider", "fields": {"size": [1.0, height, 0.1]}}]})
    m.add({"id": first_id, "name": "Ladder", "layer": "Trigger",
           "position": [round(trigger[0], 3), round(reach / 2, 3), round(trigger[1], 3)],
           "rotation": [0, facing_out, 0], "components": [
               {"type": "BoxCollider", "fields": {"size": [1.4, reach, 1.0], "isTrigger": True}},
               {"type": "Ladder", "fields": {"ladderBottom": bottom, "ladderTop": top}}],
           "children": [{"id": bottom, "name": "LadderBottom", "position": [0, round(-reach / 2, 3), 0]},
                        {"id": top, "name": "LadderTop", "position": [0, round(reach / 2, 3), 0]}]})


def add_props(m):
    props = PROPS.get(m.name)
    if not props:
        return
    for i, (x, z) in enumerate(props["barrels"]):
        _check_barrel(m, x, z)
        m.add({"name": "Barrel%d" % i, "template": BARREL, "position": [x, 0.45, z]})
    for i, (kind, x, z) in enumerate(props["pickups"]):
        if any(_inside(x, z, 0.3, box) for box in m.blockers):
            raise SystemExit("%s: pickup at (%s, %s) lies inside the geometry" % (m.name, x, z))
        m.add({"name": "Pickup%d" % i, "template": PICKUPS[kind], "position": [x, PICKUP_Y, z]})
    _ladder(m, *props["ladder"], first_id=9000)
