#!/usr/bin/env python3
"""Rebuilds the visible parts of the first-person automatic weapons from gun_models.py and puts
their muzzle (flash and smoke) at the barrel's far end.

    python3 tools/gen_weapon_models.py     # rewrites the "Model" of content/templates/weapons/*.json

Only the shape parts are replaced. What the weapon's code and clips refer to keeps its id, name
and place: the magazine (moved by the reload clips, with the rounds the ammo count shows), the
bolt, the shell port, and the flash and smoke objects, whose contents stay as they are."""
import json
import os

import gun_models

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
WEAPON_LAYER = 11
MAGAZINE, BOLT, SHELL_PORT, FLASH, SMOKE = 10, 8, 31, 32, 33
KEPT = (MAGAZINE, BOLT, SHELL_PORT, FLASH, SMOKE)
GLOVE = "materials/weapons/glove.json"
SKIN = "materials/weapons/skin.json"
# The weapon camera's field of view at the hip: wide enough that the whole fore half of the gun,
# the hand on it and the muzzle show in the lower right, not just a barrel poking in.
VIEW_FOV = 45


def hand(name, pos):
    """A gloved fist on a sleeve reaching back towards the camera."""
    return {"name": name, "layer": WEAPON_LAYER, "position": pos, "children": [
        {"name": "Sleeve", "layer": WEAPON_LAYER, "position": [0, 0, -0.16],
         "components": [{"type": "MeshRenderer", "fields": {"mesh": "box", "size": [0.09, 0.09, 0.3],
                                                            "material": GLOVE}}]},
        {"name": "Fist", "layer": WEAPON_LAYER, "position": [0, 0, 0],
         "components": [{"type": "MeshRenderer", "fields": {"mesh": "box", "size": [0.085, 0.085, 0.1],
                                                            "material": SKIN}}]}]}


def hands(gun):
    return {"name": "Hands", "layer": WEAPON_LAYER, "children": [
        hand("TriggerHand", [0.0, -0.1, -0.085]), hand("SupportHand", gun.support)]}


def mesh_of(obj):
    return next((c for c in obj.get("components", []) if c["type"] == "MeshRenderer"), None)


def rebuild(model, gun):
    kept = {c["id"]: c for c in model["children"] if c.get("id") in KEPT}
    missing = [i for i in KEPT if i not in kept]
    if missing:
        raise SystemExit("weapon model lacks the objects %s" % missing)
    magazine = mesh_of(kept[MAGAZINE])["fields"]
    magazine["size"] = gun.magazine_size
    magazine["material"] = gun.magazine_material
    for i in (FLASH, SMOKE):
        kept[i]["position"] = list(gun.muzzle)
    model["children"] = [gun_models.node(p, WEAPON_LAYER) for p in gun.parts] + [kept[i] for i in KEPT] + [hands(gun)]


def grenade_parts(diameter, height, layer):
    """The fuse cap, pull ring and waist band of a grenade of the given body size, as its
    body's children."""
    def piece(name, kind, size, pos, material, rotation=None):
        p = gun_models.part(name, kind, size, pos, material, rotation)
        return gun_models.node(p, layer)
    return [piece("Cap", "cylinder", (diameter * 0.42, height * 0.2, diameter * 0.42), (0, height * 0.52, 0),
                  gun_models.GUNMETAL),
            piece("Ring", "cylinder", (diameter * 0.3, diameter * 0.05, diameter * 0.3),
                  (-diameter * 0.28, height * 0.56, 0), gun_models.BRASS, (0, 0, 90)),
            piece("Band", "cylinder", (diameter * 1.04, height * 0.08, diameter * 1.04), (0, 0, 0),
                  gun_models.GUNMETAL)]


def dress_grenade(body, layer):
    size = mesh_of(body)["fields"]["size"]
    body["children"] = grenade_parts(size[0], size[1], layer)


def find(node, name):
    if node.get("name") == name:
        return node
    for child in node.get("children", []):
        found = find(child, name)
        if found:
            return found
    return None


def grenades():
    for name, body, layer in (("grenade", "Body", 0), ("grenade_thrower", "HeldGrenade", WEAPON_LAYER)):
        path = os.path.join(ROOT, "templates", "weapons", name + ".json")
        with open(path) as f:
            doc = json.load(f)
        dress_grenade(find(doc["objects"][0], body), layer)
        with open(path, "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")


def main():
    grenades()
    for name, design in gun_models.WEAPONS.items():
        path = os.path.join(ROOT, "templates", "weapons", name + ".json")
        with open(path) as f:
            doc = json.load(f)
        root = doc["objects"][0]
        model = next(c for c in root["children"] if c.get("name") == "Model")
        rebuild(model, design())
        next(c for c in root["components"] if c["type"] == "machinegun")["fields"]["weaponnormalFOV"] = VIEW_FOV
        with open(path, "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
