"""The start-up scene (build index 0): splash, loading slider, the animated bar and the
program-lifetime services. Called by gen_scenes.py; also writes the bar's two UI materials."""
import json
import os

import ui_style

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
ACCENT = "#f2b632"  # the menu's gold


def _rect(amin=(0.5, 0.5), amax=None, pos=(0, 0), size=(100, 100)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(amin), "anchorMax": list(amax or amin),
                                                "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def _full():
    return _rect((0, 0), (1, 1), size=(0, 0))


def _image(oid, name, rect, fields, children=()):
    o = {"id": oid, "name": name, "layer": "UI", "components": [rect, {"type": "Image", "fields": fields}]}
    if children:
        o["children"] = list(children)
    return o


def _text(oid, name, txt, pos, size, font, color="#ffffff"):
    return {"id": oid, "name": name, "layer": "UI", "components": [
        _rect(pos=pos, size=size), {"type": "Text", "fields": {"text": txt, "fontSize": ui_style.type_size(font),
                                                               "alignment": "MiddleCenter", "color": color}}]}


def materials():
    return {
        "materials/ui/loading_bar.json": {"shader": "unlit", "color": ACCENT,
                                          "floats": {"_Fillpercentage": 0.0, "_Globalopacity": 1.0, "_Radius": 0.1}},
        "materials/ui/loading_inner.json": {"shader": "unlit", "color": "#ffffff", "floats": {"_Rotation": 0.0}},
    }


def scene():
    bar, inner, slider, fill = 20, 21, 30, 31
    splash = _image(10, "Splash", _full(), {"color": "#10141c"}, [
        _text(11, "Title", "GUNFRONT", (0, 120), (900, 140), 110, ACCENT),
        _text(12, "Tagline", "Campaign  -  Sniper  -  Zombies  -  Team Deathmatch", (0, 30), (900, 50), 28, "#c9d1dc"),
        _image(inner, "Loading_inner", _rect(pos=(0, -110), size=(64, 64)),
               {"color": "#ffffff", "sprite": "ring", "type": "Filled", "fillMethod": "Radial360", "fillAmount": 0.7,
                "material": "materials/ui/loading_inner.json"}),
        _image(bar, "Loading", _rect(pos=(0, -190), size=(520, 14)),
               {"color": ACCENT, "sprite": "rounded", "material": "materials/ui/loading_bar.json"}),
        {"id": slider, "name": "LoadingSlider", "layer": "UI", "components": [
            _rect(pos=(0, -250), size=(520, 8)), {"type": "Image", "fields": {"color": "#2a3140", "sprite": "pill"}},
            {"type": "Slider", "fields": {"fillRect": fill, "value": 0, "interactable": False}}],
         "children": [_image(fill, "Fill", _full(), {"color": "#e8edf4", "sprite": "pill"})]},
        _text(13, "LoadingLabel", "LOADING", (0, -285), (400, 40), 22, "#8b95a5"),
    ])
    # The inner ring and the bar each carry their own component, as the bar's animation hides the ring.
    splash["children"][2]["components"].append({"type": "Loading_inner", "fields": {"rotationSpeed": 6.0}})
    splash["children"][3]["components"].append({"type": "Loading", "fields": {"loadingBar": bar, "loadingBar_inner": inner}})
    splash["components"].append(ui_style.transition())
    return {"objects": [
        # The program-lifetime services come first: everything after them may call them.
        {"id": 2, "name": "Services", "components": [
            {"type": "AdsManager", "fields": {"overlay": "templates/services/ad_overlay.json"}},
            {"type": "Analyticsmanager"}, {"type": "NotificationManager"}, {"type": "PushMessageListener"},
            {"type": "InAppReviewManager", "fields": {"prompt": "templates/services/review_prompt.json"}}]},
        {"id": 3, "name": "Camera", "components": [{"type": "Camera", "fields": {"clearFlags": "SolidColor", "backgroundColor": "#10141c"}}]},
        {"id": 4, "name": "StartupCanvas", "layer": "UI", "components": [
            {"type": "Canvas", "fields": {"sortOrder": 0, "referenceResolution": [1280, 720]}},
            {"type": "Splash"}, {"type": "LoadingText", "fields": {"loadingSlider": slider}}],
         "children": [splash]},
    ]}


def write_all(write):
    for rel, doc in materials().items():
        os.makedirs(os.path.join(OUT, os.path.dirname(rel)), exist_ok=True)
        write(rel, doc)
    write("scenes/startup.json", scene())
