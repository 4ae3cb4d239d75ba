"""The advertising overlay that AdsManager keeps for the whole run (templates/services/
ad_overlay.json): waiting panel, house-network card, banner places. Called by gen_scenes.py."""

WAIT_TEXT = "Please Wait,\n Ad is Loading..."
SLOTS = [  # BannerSlot order: Top, Bottom, AdaptiveTop, AdaptiveBottom, Rectangle
    ("BannerTop", (0.5, 1), (0.5, 1), (0, -25), (728, 50)),
    ("BannerBottom", (0.5, 0), (0.5, 0), (0, 25), (728, 50)),
    ("BannerAdaptiveTop", (0, 1), (1, 1), (0, -45), (0, 90)),
    ("BannerAdaptiveBottom", (0, 0), (1, 0), (0, 45), (0, 90)),
    ("BannerRectangle", (0.5, 0), (0.5, 0), (0, 130), (300, 250)),
]


def _rect(amin=(0.5, 0.5), amax=None, pos=(0, 0), size=(100, 100)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(amin), "anchorMax": list(amax or amin),
                                                "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def _full():
    return _rect((0, 0), (1, 1), size=(0, 0))


def _text(oid, name, txt, rect, font, color="#ffffff", extra=None):
    return {"id": oid, "name": name, "layer": "UI", "components": [rect, {"type": "Text", "fields": dict(
        {"text": txt, "fontSize": font, "alignment": "MiddleCenter", "color": color}, **(extra or {}))}]}


def _image(oid, name, rect, color, children=(), sprite=None, extra_components=()):
    fields = {"color": color}
    if sprite:
        fields["sprite"] = sprite
    o = {"id": oid, "name": name, "layer": "UI",
         "components": [rect, {"type": "Image", "fields": fields}] + list(extra_components)}
    if children:
        o["children"] = list(children)
    return o


def overlay():
    root, wait, card, kind, title, body, count, close = 1, 2, 10, 11, 12, 13, 14, 15
    banners = []
    banner_ids = []
    for i, (name, amin, amax, pos, size) in enumerate(SLOTS):
        oid = 30 + 2 * i
        banner_ids.append(oid)
        banners.append(_image(oid, name, _rect(amin, amax, pos, size), "#1d2430ee", [
            _text(oid + 1, "Label", "", _full(), 20, "#f2b233")]))
    wait_panel = _image(wait, "AdWaitPanel", _full(), "#000000ff", [
        {"id": 3, "name": "AdWaitText", "layer": "UI", "components": [
            {"type": "Canvas", "fields": {"sortOrder": 32766, "referenceResolution": [1280, 720]}}],
         "children": [_text(4, "Text", WAIT_TEXT, _rect((0, 0.5), (1, 0.5), size=(0, 400)), 100, "#ffffffff",
                            {"bestFit": True, "maxSize": 100, "minSize": 10})]}])
    card_panel = {"id": 5, "name": "AdCardCanvas", "layer": "UI", "components": [
        {"type": "Canvas", "fields": {"sortOrder": 32767, "referenceResolution": [1280, 720]}}], "children": [
        _image(card, "HouseAdCard", _full(), "#0b0e14f5", [
            _image(6, "Frame", _rect(size=(760, 420)), "#1d2430", sprite="rounded", children=[
                _text(kind, "Kind", "ADVERTISEMENT", _rect(pos=(0, 170), size=(700, 40)), 22, "#8b95a5"),
                _text(title, "Title", "", _rect(pos=(0, 90), size=(700, 90)), 64, "#f2b233"),
                _text(body, "Body", "", _rect(pos=(0, -10), size=(680, 90)), 28, "#e8edf4"),
                _text(count, "Countdown", "", _rect(pos=(0, -120), size=(500, 50)), 30, "#c9d1dc"),
            ]),
            _image(close, "AdClose", _rect((1, 1), (1, 1), (-60, -60), (72, 72)), "#e8edf4", sprite="circle",
                   children=[_text(16, "Label", "X", _full(), 36, "#10141c")],
                   extra_components=[{"type": "Button", "fields": {"onClick": [
                       {"target": root, "component": "AdOverlay", "operation": "CloseCard"}]}}]),
        ])]}
    return {"objects": [{"id": root, "name": "AdOverlay", "layer": "UI", "components": [
        {"type": "Canvas", "fields": {"sortOrder": 32765, "referenceResolution": [1280, 720]}},
        {"type": "CanvasGroup"},
        {"type": "AdOverlay", "fields": {"panelInter": wait, "card": card, "cardKind": kind, "cardTitle": title,
                                         "cardBody": body, "countdown": count, "banners": banner_ids}}],
        "children": [wait_panel, card_panel] + banners}]}


def _button(oid, name, label, pos, size, color, root, op):
    return _image(oid, name, _rect(pos=pos, size=size), color, sprite="rounded",
                  children=[_text(oid + 1, "Label", label, _full(), 30, "#ffffff")],
                  extra_components=[{"type": "Button", "fields": {"onClick": [
                      {"target": root, "component": "ReviewPrompt", "operation": op}]}}])


def review_prompt():
    root = 1
    return {"objects": [{"id": root, "name": "ReviewPrompt", "layer": "UI", "components": [
        {"type": "Canvas", "fields": {"sortOrder": 32000, "referenceResolution": [1280, 720]}},
        {"type": "ReviewPrompt"}], "children": [
        _image(2, "Shade", _full(), "#000000b0", [
            _image(3, "Dialog", _rect(size=(640, 360)), "#1d2430", sprite="rounded", children=[
                _text(4, "Title", "ENJOYING GUNFRONT?", _rect(pos=(0, 110), size=(600, 60)), 40, "#f2b233"),
                _text(5, "Body", "A rating in the store helps a small team a lot.", _rect(pos=(0, 30), size=(580, 60)),
                      26, "#e8edf4"),
                _button(6, "RateNow", "RATE NOW", (-140, -100), (240, 80), "#16a085", root, "RateNow"),
                _button(8, "Later", "LATER", (140, -100), (240, 80), "#4a5568", root, "Later"),
            ])])]}]}


def write_all(write, out_dir):
    import os
    os.makedirs(os.path.join(out_dir, "templates", "services"), exist_ok=True)
    write("templates/services/ad_overlay.json", overlay())
    write("templates/services/review_prompt.json", review_prompt())
