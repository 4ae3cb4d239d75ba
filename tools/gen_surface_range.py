#!/usr/bin/env python3
"""Writes content/scenes/test_ranges/surface_range.json: a row of the maps' surfaces under a
noon sun, each with the shipped impact mark it gets when shot, for tests and a close look:

    build/release/src/app/gunfront --scene-file scenes/test_ranges/surface_range.json ..."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

# name, mesh, material, x, impact template on its face (None for none)
SURFACES = [
    ("Container", "box", "container_red", -3.2, "metal"),
    ("Brick", "box", "brick", -1.6, "untagged"),
    ("Crate", "box", "wood", 0.0, "wood"),
    ("Tank", "cylinder", "tank", 1.6, "metal"),
    ("Plate", "box", "metal", 3.2, "metal"),
]
# Facing the camera: the impacts' up axis turned onto the faces' outward normal (-z).
FACE_ROTATION = [-90, 0, 0]


def box(name, pos, size, material, mesh="box", tag="Untagged"):
    return {"name": name, "tag": tag, "position": list(pos), "components": [
        {"type": "MeshRenderer", "fields": {"mesh": mesh, "size": list(size), "material": "materials/%s.json" % material}},
        {"type": "BoxCollider", "fields": {"size": list(size)}}]}


def scene():
    objects = [
        {"name": "RenderSettings", "components": [{"type": "RenderSettings", "fields": {
            "ambientLight": "#6b6e75", "skyTopColor": "#8a98a8", "skyHorizonColor": "#c9ced2",
            "skyBottomColor": "#6e6c66"}}]},
        {"name": "Sun", "rotation": [50, -30, 0], "components": [
            {"type": "Light", "fields": {"type": "Directional", "color": "#fff4e0", "intensity": 1.0}}]},
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1.6, -4.2], "rotation": [14, 0, 0],
         "components": [{"type": "Camera", "fields": {"fieldOfView": 60}}]},
        box("Ground", (0, -0.5, 0), (24, 1, 24), "ground_yard", tag="Dirt"),
        box("Road", (0, 0.015, -2.8), (12, 0.03, 2.0), "road"),
    ]
    for name, mesh, material, x, impact in SURFACES:
        objects.append(box(name, (x, 1.0, 1.5), (1.4, 2.0, 1.0), material, mesh=mesh))
        if impact:
            for k, y in enumerate((0.7, 1.3)):
                objects.append({"name": "%sMark%d" % (name, k), "template": "templates/impacts/%s.json" % impact,
                                "position": [x - 0.25 + 0.5 * k, y, 1.0 if mesh == "box" else 0.82],
                                "rotation": FACE_ROTATION})
    for k, (impact, x, z) in enumerate([("dirt", -1.8, -0.6), ("dirt", -1.5, -0.8), ("blood", 0.2, -0.7),
                                        ("untagged", 1.0, -0.3)]):
        objects.append({"name": "GroundMark%d" % k, "template": "templates/impacts/%s.json" % impact,
                        "position": [x, 0.0, z]})
    objects.append({"name": "Scorch", "position": [2.4, 0.02, -0.5], "rotation": [90, 0, 0], "components": [
        {"type": "MeshRenderer", "fields": {"mesh": "quad", "size": [1.6, 1.6, 1],
                                            "material": "materials/weapons/scorch.json"}},
        {"type": "ImpactDecal", "fields": {"holdSeconds": 12, "fadeSeconds": 4}}]})
    return {"objects": objects}


if __name__ == "__main__":
    path = os.path.join(ROOT, "scenes", "test_ranges", "surface_range.json")
    with open(path, "w") as f:
        json.dump(scene(), f, indent=1)
        f.write("\n")
    print("surface range written")
