"""The interface's one look, shared by every generator that builds UI (menu, level panels,
start-up): a small type scale, the palette, and the panel transition.

Type scale (canvas units at 1280x720): caption 18, body 24, label 30, heading 40, title 56,
display 96. `type_size` snaps any size to the nearest step, so panels written with loose
numbers still read as one family."""

TYPE_SCALE = (18, 24, 30, 40, 56, 96)

# Palette: ink and muted text, the accent and title golds, action colours, surfaces.
INK, MUTED, FAINT = "#ffffff", "#c8d2de", "#8a96a6"
ACCENT, TITLE = "#ffd23f", "#ffe066"
PRIMARY, GO, WARN, NEUTRAL, DANGER = "#2f6fd6", "#2fa84f", "#c98b00", "#4a5666", "#c0392b"
SURFACE, CARD = "#0b1320", "#162235"
RIM = "#ffffff30"

# Older greys that stood for "a quiet button" before the palette had one.
_HARMONISED = {"#6b6b6b": NEUTRAL, "#3a4656": NEUTRAL}


def type_size(size):
    return min(TYPE_SCALE, key=lambda step: (abs(step - size), step))


def colour(hex_colour):
    """A colour of the palette for one of the older stand-ins; other colours pass through."""
    return _HARMONISED.get(hex_colour, hex_colour)


def transition():
    """Panels fade up and rise a little when shown; drawing only, taps land at once."""
    return {"type": "PanelTransition", "fields": {"seconds": 0.18, "rise": 16}}


def card(oid, size=(820, 580), color=SURFACE + "e0"):
    """The rounded card a full-screen panel's content sits on."""
    return {"id": oid, "name": "Card", "layer": "UI", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                             "anchoredPosition": [0, 0], "sizeDelta": list(size)}},
        {"type": "Image", "fields": {"color": color, "sprite": "rounded", "shadow": 0.5, "borderColor": RIM,
                                     "raycastTarget": False}}]}


READOUT_COLOUR = "#0b13208c"


def readout():
    """The image behind a HUD read-out: a dark, see-through pill that keeps numbers legible over
    a bright sky without hiding the view."""
    return {"type": "Image", "fields": {"color": READOUT_COLOUR, "sprite": "pill", "borderColor": RIM,
                                        "raycastTarget": False}}


def on_readout(obj):
    """Puts a label on a read-out pill (drawn under its text) with the HUD's dark outline."""
    comps = obj["components"]
    text = next(c for c in comps if c["type"] == "Text")
    text["fields"].update(outline=True, outlineColor="#000000b0", outlineDistance=[1.5, -1.5])
    comps.insert(comps.index(text), readout())
    return obj


def icon(oid, name, sprite, pos, size=40, color=INK):
    """A painted icon ("icon-coin", "icon-health", ...) centred at `pos`."""
    return {"id": oid, "name": name, "layer": "UI", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                             "anchoredPosition": list(pos), "sizeDelta": [size, size]}},
        {"type": "Image", "fields": {"color": color, "sprite": sprite, "raycastTarget": False}}]}
