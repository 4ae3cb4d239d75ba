"""The main menu scene (build index 1): a slowly circling view of a map behind fifteen main
panels, the top bar (back, coins), the weapon shop, the tutorial overlay and the keyboard/pad
focus frame. tools/gen_scenes.py writes it; `menu_scene()` returns the scene document.

Object names that scripts and the menu code rely on: the mode buttons "Campaign", "Sniper",
"Zombie", "MultiPlayer" and "Training"; the campaign map buttons "NukeArea", "OctaneGhost",
"CityArea"; the team-deathmatch map buttons "Map1" and "Map2"; "Level N" in every level grid;
"Weapon N" for the shop thumbnails; "Buy", "Equip", "Shop", "Settings", "Back", "Play" (quick
play), "Modes", "DailyReward", "FreeCoins", "HowToPlay", "Quit", "Stay", "TutorialDone"."""

import json
import os

import gun_models
import ui_style
from ui_style import type_size

REF_W, REF_H = 1280, 720
MENU, SHOP, BACK, TUTORIAL, DAILY, SETTING = 500, 501, 502, 504, 505, 506  # fixed ids the buttons name
TOUCH_EDITOR = 507

# Weapons of the shop, slot by slot (GAME_DESIGN "Weapons"): name, price, damage per shot
# (pellets multiplied in), shots per second, spread from the hip and aimed, art colour.
WEAPONS = [
    ("Scout Carbine", 0, 34, 8.0, 0.06, 0.015, "#8a9aa8"),
    ("Ranger AR", 1500, 40, 9.0, 0.06, 0.015, "#6f8f5a"),
    ("Vector SMG", 3000, 26, 14.0, 0.09, 0.03, "#4f6fa8"),
    ("Bulwark LMG", 6000, 38, 11.0, 0.10, 0.04, "#8a7a4a"),
    ("Tempest AR", 10000, 48, 10.0, 0.05, 0.012, "#a85a4f"),
    ("Havoc Shotgun", 15000, 18 * 8, 1.5, 0.12, 0.08, "#7a5a3a"),
    ("Warden DMR", 22000, 90, 3.0, 0.03, 0.005, "#5a6a7a"),
]
CARD_CAPTION = 15  # shop thumbnails' names, canvas units
LEVELS = {"City": 50, "Nuke": 50, "Octane": 50, "Sniper": 10, "Zombie": 20}

# The daily calendar (GAME_DESIGN "Economy"): 14 slots a fortnight. Reaching slot 14 switches to
# the second list and starts over, so each list carries a 15th entry that never shows.
# An item: caption, coins, weapon index (None for coins only).
DAILY_SLOTS = 14
DAILY_WEEKS = [
    [("100", 100, None), ("150", 150, None), ("200", 200, None), ("250", 250, None), ("300", 300, None),
     ("400", 400, None), ("RANGER AR", 300, 1), ("300", 300, None), ("350", 350, None), ("400", 400, None),
     ("450", 450, None), ("500", 500, None), ("600", 600, None), ("VECTOR SMG", 500, 2), ("", 0, None)],
    [("200", 200, None), ("250", 250, None), ("300", 300, None), ("350", 350, None), ("400", 400, None),
     ("500", 500, None), ("1000", 1000, None), ("300", 300, None), ("350", 350, None), ("400", 400, None),
     ("450", 450, None), ("500", 500, None), ("600", 600, None), ("1500", 1500, None), ("", 0, None)],
]
# The seven-day calendar's own counters; the sixth day's 2500 goes to the coins.
SEVEN_DAY_COINS = [400, 800, 1200, 1600, 2000, 2500, 3000]
SEVEN_DAY_GEMS = 15


def reward_item(caption, cash, weapon):
    item = {"rewardName": caption, "rewardicons": "icon-ammo" if weapon is not None else "icon-coin",
            "cashReward": cash}
    if weapon is not None:
        item.update(weapon=True, index=weapon)
    return item


# Menu sound: interface clicks (clip 2 is the shop's equip) and the menu's music.
UI_CLIPS = ["synth/ui_click_1", "synth/ui_click_2", "synth/ui_click_3"]
MENU_MUSIC = "audio/music/menu.ogg"  # tools/gen_audio.py

GOLD, GREEN, BLUE, GREY, RED = "#f2b632", "#2fa84f", "#2f6fd6", "#3a4656", "#c0392b"
INK, PANEL_BG, CARD = "#ffffff", "#0b1320c8", "#162235e6"


# Shop slot i shows this gun of gun_models (the same order as WEAPONS).
SHOP_GUNS = ["scout_carbine", "ranger_ar", "vector_smg", "bulwark_lmg", "tempest_ar", "havoc_shotgun", "warden_dmr"]
CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
# The stage is dark: part colours are lifted by this much so the gun reads on it.
PREVIEW_LIFT = 1.6


def _lifted(material):
    with open(os.path.join(CONTENT, material)) as f:
        hex_colour = json.load(f)["color"].lstrip("#")
    rgb = [min(255, int(int(hex_colour[k:k + 2], 16) * PREVIEW_LIFT + 18)) for k in (0, 2, 4)]
    return "#%02x%02x%02x" % tuple(rgb)


def gun_side_view(i, width):
    """(name, centre, size, colour, sprite, tilt) per part of shop gun i from its right side: the
    barrel's +z runs to the right, y up; farther parts first, so nearer ones cover them."""
    gun = gun_models.WEAPONS[SHOP_GUNS[i]]()
    parts = [p for p in gun.parts if p["kind"] in ("box", "cylinder", "sphere")]
    if not any(p["name"] == "MagazineTube" for p in parts):
        mag = gun.magazine_size
        parts.append(gun_models.box("Magazine", mag, (0, -0.03 - mag[1] / 2, 0.05), gun.magazine_material))
    def extent(p):  # (along, up) sizes in the side view
        sx, sy, sz = p["size"]
        return (sy, sx) if p["kind"] == "cylinder" else (sz, sy)
    lo_z = min(p["pos"][2] - extent(p)[0] / 2 for p in parts)
    hi_z = max(p["pos"][2] + extent(p)[0] / 2 for p in parts)
    lo_y = min(p["pos"][1] - extent(p)[1] / 2 for p in parts)
    hi_y = max(p["pos"][1] + extent(p)[1] / 2 for p in parts)
    scale = width / (hi_z - lo_z)
    mid_z, mid_y = (lo_z + hi_z) / 2, (lo_y + hi_y) / 2
    out = []
    for p in sorted(parts, key=lambda p: p["pos"][0]):
        along, up = extent(p)
        centre = (round((p["pos"][2] - mid_z) * scale, 1), round((p["pos"][1] - mid_y) * scale, 1))
        size = (round(max(along * scale, 1.5), 1), round(max(up * scale, 1.5), 1))
        sprite = "circle" if p["kind"] == "sphere" else None
        tilt = -p.get("rotation", [0, 0, 0])[0] if p["kind"] == "box" else 0
        out.append((p["name"], centre, size, _lifted(p["material"]), sprite, tilt))
    return out


def stats(damage, rate, hip, aim):
    """The shop's four bars, 0 to 100: power (damage x rate), damage, grip (steadiness from the
    hip) and range (steadiness aimed)."""
    clamp = lambda v: max(0, min(100, int(round(v))))
    return (clamp(damage * rate / 5.0), clamp(damage / 1.5), clamp(100 * (1 - hip / 0.15)),
            clamp(100 * (1 - aim / 0.1)))


class Menu:
    def __init__(self):
        self.n = 0

    def id(self):
        self.n += 1
        while self.n in (MENU, SHOP, BACK, TUTORIAL, DAILY, SETTING, TOUCH_EDITOR):
            self.n += 1
        return self.n

    # ---- building blocks ----
    @staticmethod
    def rect(pos=(0, 0), size=(100, 100), amin=(0.5, 0.5), amax=None, pivot=None):
        f = {"anchorMin": list(amin), "anchorMax": list(amax or amin), "anchoredPosition": list(pos),
             "sizeDelta": list(size)}
        if pivot:
            f["pivot"] = list(pivot)
        return {"type": "RectTransform", "fields": f}

    def node(self, name, rect, components=(), children=(), active=True, oid=None):
        o = {"id": oid or self.id(), "name": name, "layer": "UI", "components": [rect] + list(components)}
        if children:
            o["children"] = list(children)
        if not active:
            o["active"] = False
        return o

    def stretch(self, name, children=(), color=None, active=True, oid=None, inset=0):
        comps = [{"type": "Image", "fields": {"color": color}}] if color else []
        return self.node(name, self.rect((0, 0), (-2 * inset, -2 * inset), (0, 0), (1, 1)), comps, children,
                         active, oid)

    def label(self, name, txt, pos=(0, 0), size=(400, 60), font=30, color=INK, amin=(0.5, 0.5),
              align="MiddleCenter", oid=None, extra=()):
        return self.node(name, self.rect(pos, size, amin), [{"type": "Text", "fields": {
            "text": txt, "fontSize": type_size(font), "alignment": align, "color": color, "outline": True,
            "outlineColor": "#00000099", "outlineDistance": [1.5, -1.5]}}] + list(extra), oid=oid)

    def box(self, name, color, pos=(0, 0), size=(100, 100), amin=(0.5, 0.5), sprite="rounded", children=(),
            active=True, oid=None, hit=False, extra=()):
        fields = {"color": color, "raycastTarget": hit}
        if sprite:
            fields["sprite"] = sprite
        if sprite == "rounded" and min(size) > 120:  # cards lift off the backdrop
            fields.update(shadow=0.4, borderColor=ui_style.RIM)
        return self.node(name, self.rect(pos, size, amin), [{"type": "Image", "fields": fields}] + list(extra),
                         children, active, oid)

    def frame(self, name, color, pos=(0, 0), size=(100, 100), active=True, oid=None, amin=(0.5, 0.5), **_):
        """A hollow rounded rectangle: a highlight around a card or button."""
        return self.node(name, self.rect(pos, size, amin), [
            {"type": "Image", "fields": {"color": color, "sprite": "outline", "raycastTarget": False}}], (),
            active, oid)

    def button(self, name, txt, calls, pos, size=(260, 84), color=BLUE, font=32, amin=(0.5, 0.5), children=(),
               extra=(), oid=None, active=True, interactable=True, click=True, icon=None):
        """`icon` (sprite, colour) puts a painted icon before the caption."""
        if calls and click:  # every working button clicks (equip has a sound of its own)
            calls = list(calls) + [(SETTING, "Setting", "ClickAudio", 0)]
        bound = [dict({"target": t, "component": c, "operation": op}, **({"argument": a} if a is not None else {}))
                 for (t, c, op, a) in calls]
        kids = list(children)
        shift = 0
        if icon:
            side = min(size[1] * 0.42, 40)
            kids.append(self.icon("Icon", icon[0], icon[1], (-size[0] / 2 + side * 0.5 + 18, 0), side))
            shift = side * 0.5 + 6
        if txt:
            kids.append(self.node("Label", self.rect((shift, 0), (0, 0), (0, 0), (1, 1)), [{"type": "Text", "fields": {
                "text": txt, "fontSize": type_size(font), "alignment": "MiddleCenter", "color": INK, "outline": True,
                "outlineColor": "#00000080", "outlineDistance": [1.5, -1.5]}}]))
        image = {"color": color, "sprite": "rounded"}
        return self.node(name, self.rect(pos, size, amin), [
            {"type": "Image", "fields": image},
            {"type": "Button", "fields": {"onClick": bound, "interactable": interactable,
                                          "pressedColor": "#b0b0b0", "disabledColor": "#8a8a8a"}}] + list(extra),
            kids, active, oid)

    def panel(self, name, title, children, color=PANEL_BG, subtitle=None):
        head = [self.label("Title", title, (0, 280), (1000, 80), 56, "#ffe066")] if title else []
        if subtitle:
            head.append(self.label("Subtitle", subtitle, (0, 228), (1000, 40), 24, "#c8d2de"))
        p = self.stretch(name, head + list(children), color)
        p["components"].append(ui_style.transition())
        return p

    def icon(self, name, sprite, color, pos=(0, 0), size=40, active=True, oid=None):
        return self.box(name, color, pos, (size, size), sprite=sprite, active=active, oid=oid)

    def lock_icon(self, name="Lock", pos=(0, 0), scale=1.0, active=True):
        return self.icon(name, "icon-lock", "#d7dde4", pos, 46 * scale, active)

    def coin(self, pos=(0, 0), size=34):
        return self.icon("Coin", "icon-coin", GOLD, pos, size)

    def menu_call(self, op, arg=None):
        return (MENU, "MenuManager", op, arg)

    def open_panel(self, index):
        return self.menu_call("EnablePanel", index)

    # ---- level grids ----
    def level_button(self, n, ids_out):
        b = self.id()
        ids_out.append(b)
        normal, selected, locked, number = self.id(), self.id(), self.id(), self.id()
        obj = self.node("Level %d" % n, self.rect((0, 0), (80, 66)), [
            {"type": "Image", "fields": {"color": "#00000001"}},
            {"type": "Button", "fields": {"disabledColor": "#ffffff", "pressedColor": "#c0c0c0"}},
            {"type": "LvlBtn", "fields": {"lvlNumber": n, "lvlText": number, "normalObject": normal,
                                          "selectedObject": selected, "lockedObject": locked}}], [
            self.box("Normal", "#2c5fa8", size=(80, 66), oid=normal, children=[
                self.label("Number", str(n), size=(80, 66), font=30, oid=number)]),
            self.frame("Selected", "#ffd23f", size=(88, 74), width=5, oid=selected),
            self.box("Locked", "#2a313b", size=(80, 66), oid=locked, children=[self.lock_icon(scale=0.75)])],
            oid=b)
        return obj

    def grid(self, name, count, columns, ids_out, pos=(110, -10), pitch=(88, 76), active=True, children=()):
        rows = (count + columns - 1) // columns
        buttons = []
        for i in range(count):
            r, c = divmod(i, columns)
            bt = self.level_button(i + 1, ids_out)
            bt["components"][0]["fields"]["anchoredPosition"] = [(c - (columns - 1) / 2) * pitch[0],
                                                                  ((rows - 1) / 2 - r) * pitch[1]]
            buttons.append(bt)
        return self.node(name, self.rect(pos, (columns * pitch[0], rows * pitch[1])), [], buttons + list(children),
                         active)

    def play_button(self, op, pos=(440, -280), target=None):
        # The mode event goes first: the start call may leave the menu.
        return self.button("Play", "PLAY", [self.menu_call("CurrentModeAnalytics"), target or self.menu_call(op)], pos,
                           (260, 84), GREEN, 36)

    # ---- panels ----
    def home(self, refs):
        mode_text = self.id()
        refs["currentModeText"] = mode_text
        return self.panel("HomePanel", None, [
            self.label("Logo", "GUNFRONT", (-270, 150), (620, 140), 100, "#ffe066"),
            self.label("Tagline", "FRONTLINE OPERATIONS", (-270, 70), (620, 40), 28, "#c8d2de"),
            self.label("SelectionLabel", "NEXT MISSION", (330, 120), (460, 36), 22, "#c8d2de"),
            self.label("Selection", "", (330, 80), (560, 48), 32, INK, oid=mode_text),
            self.button("Play", "PLAY", [self.menu_call("QuickPlay")], (330, -10), (380, 110), GREEN, 52),
            self.button("Modes", "MODES", [self.open_panel(1)], (330, -130), (380, 84), BLUE, 34),
            self.button("Shop", "SHOP", [self.open_panel(7)], (-485, -270), (180, 90), "#b7791f", 30,
                        icon=("icon-ammo", INK)),
            self.button("DailyReward", "DAILY", [self.open_panel(11)], (-291, -270), (180, 90), "#8e44ad", 30,
                        icon=("icon-coin", GOLD)),
            self.button("FreeCoins", "FREE COINS", [self.open_panel(12)], (-97, -270), (180, 90), "#16a085", 24),
            self.button("HowToPlay", "HOW TO PLAY", [self.open_panel(13)], (97, -270), (180, 90), GREY, 22),
            self.button("Settings", "SETTINGS", [self.open_panel(9)], (291, -270), (180, 90), GREY, 26),
            self.button("Quit", "QUIT", [self.menu_call("Exit")], (485, -270), (180, 90), "#5a2a2a", 28),
        ], color="#0b132060")

    def emblem(self, mode):
        """A small sign at the top of a mode card."""
        at = (0, 125)
        if mode == "Campaign":
            parts = [self.box("Ring", "#ffffff", size=(64, 64), sprite="ring"),
                     self.box("Dot", "#ffffff", size=(14, 14), sprite="circle")]
        elif mode == "Sniper":
            parts = [self.box("Ring", "#ffffff", size=(64, 64), sprite="ring"),
                     self.box("Across", "#ffffff", size=(64, 4), sprite=None),
                     self.box("Down", "#ffffff", size=(4, 64), sprite=None)]
        elif mode == "Zombie":
            parts = [self.icon("Skull", "icon-kills", "#b8d6a0", size=64)]
        else:
            parts = [self.box("Blue", "#5f9bff", (-20, 0), (44, 44), sprite="circle"),
                     self.box("Red", "#ff7b6b", (20, 0), (44, 44), sprite="circle")]
        return self.node("Emblem", self.rect(at, (70, 70)), [], parts)

    def modes(self, refs):
        cards = []
        specs = [("Campaign", "CAMPAIGN", "Three maps of soldiers\n50 levels each", "#2c5fa8"),
                 ("Sniper", "SNIPER", "Hold the roof\npick off targets", "#6a4fa8"),
                 ("Zombie", "ZOMBIE", "Survive the waves\nof the dead", "#4f7a3a"),
                 ("MultiPlayer", "TEAM\nDEATHMATCH", "4 vs 4\nfirst to 30 kills", "#a8452f")]
        highlights = []
        for i, (name, title, blurb, color) in enumerate(specs):
            hl = self.id()
            highlights.append(hl)
            extra, kids = [], [self.label("Blurb", blurb, (0, -60), (250, 90), 21, "#e0e6ee")]
            if name == "MultiPlayer":
                wifi = self.id()
                extra = [{"type": "Ui_MPBtn", "fields": {"wifiImg": wifi}}]
                kids.append(self.box("NoNetwork", RED, (100, 120), (44, 44), sprite="circle", oid=wifi, children=[
                    self.label("Mark", "!", size=(44, 44), font=30)]))
            kids.insert(0, self.frame("Highlight", "#ffd23f", size=(282, 352), width=7, oid=hl, active=False))
            kids.insert(1, self.emblem(name))
            btn = self.button(name, "", [self.menu_call("SelectMode")], ((i - 1.5) * 285, 0), (260, 330), color,
                              children=kids + [self.label("Name", title, (0, 60), (250, 80), 26)], extra=extra)
            cards.append(btn)
        refs["modeClicked"] = highlights
        training = self.id()
        refs["trainingButton"] = training
        cards.append(self.button("Training", "TRAINING GROUND", [self.menu_call("StartTraining")], (0, -240),
                                 (420, 80), GREY, 28, oid=training))
        return self.panel("ModesPanel", "CHOOSE A MODE", cards, subtitle="Your equipped weapon goes with you")

    def campaign(self, refs):
        maps = [("CityArea", "CITY AREA", "City", "SetLevel3", "#c97a4a"),
                ("NukeArea", "NUKE AREA", "Nuke", "SetLevel", "#6b7a5a"),
                ("OctaneGhost", "OCTANE GHOST", "Octane", "SetLevel2", "#4a5a8a")]
        map_buttons, grids, highlights = [], [], []
        for i, (name, title, grid, quick, color) in enumerate(maps):
            hl = self.id()
            highlights.append(hl)
            map_buttons.append(self.button(name, title, [self.menu_call("SelectCampaignMap", i)],
                                           (-470, 120 - 130 * i), (200, 110), color, 22, children=[
                    self.frame("Highlight", "#ffd23f", size=(216, 126), width=6, oid=hl, active=False)]))
            ids = []
            g = self.grid(grid + "Levels", LEVELS[grid], 10, ids, children=[])
            grids.append(g["id"])
            g["children"].append(self.play_button(quick, pos=(310, -260)))
            refs["levels" + grid] = ids
            map_buttons.append(g)
        refs["campaignMapLevels"] = grids
        refs["selectedMap"] = highlights
        p = self.panel("CampaignPanel", "CAMPAIGN", map_buttons, subtitle="Pick a map, then a level")
        p["components"].append({"type": "UILvlOpen"})
        return p

    def zombie(self, refs):
        ids = []
        kills, time, waves = self.id(), self.id(), self.id()
        refs.update(levelsZombie=ids, MaxKillsTXT=kills, MAXTime=time, MAXWaves=waves)
        stat = lambda y, name, oid: [self.label(name + "Label", name, (-110, y), (240, 44), 24, "#c8d2de",
                                                align="MiddleLeft"),
                                     self.label(name + "Value", "0", (110, y), (200, 44), 30, "#ffd23f",
                                                align="MiddleRight", oid=oid)]
        box = self.box("BestRun", CARD, (0, -160), (520, 190), children=[
            self.label("Head", "BEST RUN", (0, 66), (400, 40), 26, "#ffe066")] + stat(16, "KILLS", kills) +
            stat(-30, "TIME", time) + stat(-76, "WAVE", waves))
        return self.panel("ZombiePanel", "ZOMBIE SURVIVAL", [
            self.grid("ZombieLevels", LEVELS["Zombie"], 10, ids, pos=(0, 80)), box,
            self.play_button("SetZombieLevel")], subtitle="Survive every wave to clear a level")

    def sniper(self, refs):
        ids = []
        refs["levelsSniper"] = ids
        return self.panel("SniperPanel", "SNIPER", [
            self.grid("SniperLevels", LEVELS["Sniper"], 5, ids, pos=(0, 40), pitch=(110, 90)),
            self.label("Hint", "Take the perch. Every kill brings the next target.", (0, -140), (900, 40), 24,
                       "#c8d2de"),
            self.play_button("SetSniperLevel")], subtitle="Ten levels of long shots")

    def tdm(self, refs):
        markers = [self.id() for _ in range(4)]
        refs["tdmModeSelected"] = markers
        cards = []
        for i, (name, title, blurb, color) in enumerate([("Map1", "PLANT YARD", "Containers and catwalks",
                                                          "#6b7a5a"),
                                                         ("Map2", "REFINERY", "Night among the fuel tanks",
                                                          "#4a5a8a")]):
            cards.append(self.button(name, "", [self.menu_call("SelectTdmEnv")], ((i - 0.5) * 420, 20),
                                     (380, 260), color, children=[
                    self.frame("Selected", "#ffd23f", size=(398, 278), width=7, oid=markers[i], active=False),
                    self.label("Name", title, (0, 40), (360, 60), 36),
                    self.label("Blurb", blurb, (0, -20), (360, 40), 22, "#e0e6ee"),
                    self.label("Check", "SELECTED", (0, -90), (300, 40), 24, "#ffd23f", oid=markers[i + 2])]))
            cards[-1]["children"][-1]["active"] = False
        return self.panel("TdmPanel", "TEAM DEATHMATCH", cards + [
            self.label("Rules", "You and three allies against four. First team to 30 kills wins.", (0, -170),
                       (1000, 40), 24, "#c8d2de"),
            self.play_button("GoToMatchMaking")], subtitle="Choose the battleground")

    def matchmaking(self):
        return self.panel("MatchMakingPanel", "FINDING PLAYERS", [
            self.box("Radar", "#ffd23f", (0, 20), (120, 120), sprite="ring", extra=[
                {"type": "ShakeTween", "fields": {"duration": 1.5, "strength": 40, "playOnEnable": True}}],
                children=[self.radar_sweep()]),
            self.label("Status", "Matching you with seven soldiers...", (0, -100), (900, 44), 28, "#c8d2de"),
            self.label("Note", "Press Back to leave the queue", (0, -150), (900, 36), 22, "#8a96a6")])

    def radar_sweep(self):
        """A hand that sweeps the radar ring once a second and a half, so the wait is seen to go on."""
        hand = self.box("Hand", "#ffd23f", (0, 26), (6, 52))
        return self.node("Sweep", self.rect((0, 0), (0, 0)), [
            {"type": "tazo_rotate", "fields": {"rotate_z": 240.0}}], [hand])

    def shop_panel(self):
        return self.panel("ShopPanel", "ARMORY", [], subtitle="Buy with coins, equip for your next mission")

    def exit_panel(self):
        return self.panel("ExitPanel", "LEAVING ALREADY?", [
            self.button("Stay", "STAY", [self.open_panel(0)], (-170, -20), (280, 90), GREEN, 34),
            self.button("Quit", "QUIT", [self.menu_call("GameQuit")], (170, -20), (280, 90), RED, 34)])

    def settings_panel(self, refs):
        """Panel 9: the three switches (music, sound, auto-shoot), invert look and the look and HUD
        sliders. `Setting` lives on its own object so that a first menu visit stores the switches
        even before the panel is opened."""
        f = {}
        call = lambda op: (SETTING, "Setting", op, None)

        def switch(name, caption, y, on_op, off_op, key):
            on, off = self.id(), self.id()
            f[key + "On"], f[key + "Off"] = on, off
            return self.node(name, self.rect((-300, y), (460, 80)), [], [
                self.label("Label", caption, (-90, 0), (280, 60), 30, INK, align="MiddleLeft"),
                # The visible state is the button: tapping ON switches off, OFF switches on.
                self.button(name + "On", "ON", [call(off_op)], (150, 0), (150, 70), GREEN, 30, oid=on),
                self.button(name + "Off", "OFF", [call(on_op)], (150, 0), (150, 70), GREY, 30, oid=off,
                            active=False)])

        def slider(name, caption, y, lo, hi, value, op, key, whole=False):
            bar, fill, text = self.id(), self.id(), self.id()
            f[key], f[key + "Text"] = bar, text
            return self.node(name, self.rect((300, y), (520, 80)), [], [
                self.label("Label", caption, (-60, 22), (380, 36), 24, "#c8d2de", align="MiddleLeft"),
                self.label("Value", "", (200, 22), (120, 36), 24, "#ffd23f", oid=text),
                self.node(name + "Bar", self.rect((0, -16), (500, 30)), [
                    {"type": "Image", "fields": {"color": "#1c2736", "sprite": "rounded"}},
                    {"type": "Slider", "fields": {"fillRect": fill, "value": value, "minValue": lo, "maxValue": hi,
                                                  "wholeNumbers": whole, "onValueChanged": [
                                                      {"target": SETTING, "component": "Setting",
                                                       "operation": op}]}}], [
                    self.node("Fill", self.rect((0, 0), (0, 0), (0, 0), (0, 1)), [
                        {"type": "Image", "fields": {"color": GOLD, "sprite": "rounded", "raycastTarget": False}}],
                        oid=fill)], oid=bar)])

        rows = [switch("Music", "MUSIC", 170, "MusicVoluneOn", "MusicVoluneOff", "music"),
                switch("Sound", "SOUND EFFECTS", 85, "SfxVolumeOn", "SfxVolumeOff", "sound"),
                switch("AutoShoot", "AUTO SHOOT", 0, "AutoShootOn", "AutoShootOff", "autoShoot"),
                switch("InvertLook", "INVERT LOOK", -85, "InvertLookOn", "InvertLookOff", "invertLook"),
                self.stick_switch(f, -170),
                slider("LookSensitivity", "LOOK SENSITIVITY", 150, 0.5, 10.0, 2.0, "LookSensitivityChanged",
                       "lookSensitivity"),
                slider("ScopedSensitivity", "AIMED / SCOPED SENSITIVITY", 50, 0.2, 2.0, 1.0,
                       "ScopedSensitivityChanged", "scopedSensitivity"),
                slider("FieldOfView", "FIELD OF VIEW", -50, 50, 90, 65, "FieldOfViewChanged", "fieldOfView",
                       whole=True),
                slider("HudScale", "HUD SIZE", -150, 0.8, 1.2, 1.0, "HudScaleChanged", "hudScale")]
        music, sfx = self.id(), self.id()
        f.update(musicSource=music, sfxSource=sfx, uiClips=list(UI_CLIPS))
        refs["_setting_object"] = {"id": SETTING, "name": "Setting", "components": [
            {"type": "Setting", "fields": f}], "children": [
            {"id": music, "name": "MenuMusic", "components": [{"type": "AudioSource", "fields": {
                "clip": MENU_MUSIC, "loop": True, "playOnAwake": True, "volume": 0.6, "group": "Music"}}]},
            {"id": sfx, "name": "MenuSfx", "components": [{"type": "AudioSource", "fields": {
                "playOnAwake": False}}]}]}
        return self.panel("SettingsPanel", "SETTINGS", rows + [
            self.analytics_toggle((-280, -232)),
            self.button("TouchLayout", "TOUCH LAYOUT", [(TOUCH_EDITOR, "TouchLayoutEditor", "Open", None)],
                        (260, -232), (240, 64), BLUE, 26),
            self.links_row((0, -312)),
            self.keys_view()])  # last, so its page covers the panel

    def stick_switch(self, f, y):
        """The move stick's kind: floating (the default; the ring goes where the thumb lands) or
        fixed. The visible button names the kind in use and switches to the other one."""
        floating, fixed = self.id(), self.id()
        f.update(stickFloating=floating, stickFixed=fixed)
        call = lambda op: (SETTING, "Setting", op, None)
        return self.node("StickKind", self.rect((-300, y), (460, 80)), [], [
            self.label("Label", "MOVE STICK", (-90, 0), (280, 60), 30, INK, align="MiddleLeft"),
            self.button("StickFloating", "FLOATING", [call("StickFixed")], (150, 0), (150, 70), GREEN, 26,
                        oid=floating),
            self.button("StickFixed", "FIXED", [call("StickFloating")], (150, 0), (150, 70), GREY, 26, oid=fixed,
                        active=False)])

    def keys_view(self):
        """The "Keys" button and the page it opens: what each action is bound to now (the
        settings file's [keys] over the defaults), read from the input module when shown."""
        holder, page, text = self.id(), self.id(), self.id()
        self.keys_page = page  # an overlay: the back key closes it first
        actions = [("MOVE FORWARD", "Vertical", 1), ("MOVE BACK", "Vertical", -1), ("MOVE LEFT", "Horizontal", -1),
                   ("MOVE RIGHT", "Horizontal", 1), ("FIRE", "Fire1", 1), ("AIM", "Aim", 1), ("JUMP", "Jump", 1),
                   ("CROUCH", "Crouch", 1), ("SPRINT", "Sprint", 1), ("RELOAD", "Reload", 1),
                   ("GRENADE", "ThrowGrenade", 1), ("MELEE", "Melee", 1), ("KNIFE", "Knife", 1),
                   ("PICK UP", "PickUp", 1), ("PAUSE", "Cancel", 1)]
        call = lambda op: [(holder, "KeyBindingsView", op, None)]
        card = self.stretch("KeysPage", [self.box("Card", CARD, (0, -10), (820, 640), children=[
            self.label("Title", "KEYS", (0, 280), (600, 56), 40, "#ffe066"),
            self.label("KeyList", "", (0, -10), (640, 500), 24, INK, align="MiddleLeft", oid=text,
                       extra=[]),
            self.label("Hint", "Change them in the [keys] section of gunfront.toml", (0, -265), (780, 36), 22,
                       "#c8d2de"),
            self.button("KeysClose", "CLOSE", call("Hide"), (300, 280), (160, 60), GREY, 26)])],
            "#000000c0", active=False, oid=page)
        return self.node("KeysView", self.rect((0, 0), (0, 0), (0, 0), (1, 1)), [{"type": "KeyBindingsView", "fields": {
            "page": page, "list": text, "captions": [a[0] for a in actions], "controls": [a[1] for a in actions],
            "values": [float(a[2]) for a in actions]}}], [
            self.button("Keys", "KEYS", call("Show"), (520, -232), (150, 64), BLUE, 26), card], oid=holder)

    def touch_layout_editor(self):
        """The touch layout editor: a canvas of its own over the menu, scaled like the player's
        HUD canvas, so the copies of the HUD's controls sit where the level puts them."""
        page, preview, text = self.id(), self.id(), self.id()
        self.editor_page = page  # an overlay: the back key leaves it without storing
        op = lambda name: [(TOUCH_EDITOR, "TouchLayoutEditor", name, None)]
        tools = [self.label("EditorHint", "", (0, 300), (900, 50), 28, "#ffe066", oid=text),
                 self.button("LayoutDone", "DONE", op("Done"), (-330, 220), (200, 70), GREEN, 28),
                 self.button("LayoutReset", "RESET", op("Reset"), (-110, 220), (200, 70), RED, 28),
                 self.button("LayoutSmaller", "-", op("Smaller"), (80, 220), (110, 70), GREY, 40),
                 self.button("LayoutBigger", "+", op("Bigger"), (210, 220), (110, 70), GREY, 40)]
        return {"id": TOUCH_EDITOR, "name": "TouchLayoutCanvas", "layer": "UI", "components": [
            {"type": "Canvas", "fields": {"sortOrder": 20, "referenceResolution": [REF_W, REF_H],
                                          "fitReference": True}},
            {"type": "TouchLayoutEditor", "fields": {"page": page, "preview": preview, "selectedText": text}}],
            "children": [self.stretch("TouchLayoutPage", [self.stretch("TouchLayoutPreview", oid=preview)] + tools,
                                      "#0a1420f2", active=False, oid=page)]}

    def links_row(self, pos):
        row = self.id()
        buttons = [self.button(name, label, [(row, "Links", name, None)], ((i - 1.5) * 200, 0), (180, 50), BLUE, 24)
                   for i, (name, label) in enumerate([("Rate", "RATE US"), ("Share", "SHARE"), ("More", "MORE GAMES"),
                                                      ("Policy", "PRIVACY")])]
        return self.node("Links", self.rect(pos, (800, 56)), [{"type": "Links"}], buttons, oid=row)

    def analytics_toggle(self, pos):
        box, check = self.id(), self.id()
        return self.node("ShareUsage", self.rect(pos, (560, 56)), [], [
            self.node("Box", self.rect((-250, 0), (44, 44)), [{"type": "Image", "fields": {"color": "#ffffff",
                                                                                           "sprite": "rounded"}},
                {"type": "Toggle", "fields": {"graphic": check, "onValueChanged": [
                    {"target": box, "component": "AnalyticsToggle", "operation": "SetAnalytics"}]}},
                {"type": "AnalyticsToggle"}],
                [self.node("Check", self.rect((0, 0), (28, 28)), [{"type": "Image", "fields": {
                    "color": "#16a085", "sprite": "rounded"}}], oid=check)], oid=box),
            self.label("Label", "Share anonymous usage data", (30, 0), (480, 44), 26, INK)])

    def loading(self, refs):
        bar, fill, pct = self.id(), self.id(), self.id()
        refs.update(loadingSlider=bar, loadingProgress=pct)
        return self.panel("LoadingPanel", None, [
            self.label("Loading", "DEPLOYING", (0, 80), (800, 90), 64, "#ffe066"),
            self.node("LoadingBar", self.rect((0, -20), (760, 30)), [
                {"type": "Image", "fields": {"color": "#1c2736", "sprite": "rounded"}},
                {"type": "Slider", "fields": {"fillRect": fill, "value": 0, "interactable": False,
                                              "disabledColor": "#ffffff"}}], [
                self.node("Fill", self.rect((0, 0), (0, 0), (0, 0), (0, 1)), [
                    {"type": "Image", "fields": {"color": GOLD, "sprite": "rounded", "raycastTarget": False}}],
                    oid=fill)], oid=bar),
            self.label("Percent", "0%", (0, -70), (300, 50), 32, INK, oid=pct),
            self.label("Tip", "Tip: a shot to the head ends a fight fastest.", (0, -260), (1000, 36), 22,
                       "#8a96a6")], color="#070b12f0")

    def daily(self, refs):
        """Panel 11: the daily calendar (DailyReward, on its own object so the menu can ask it at
        start) and the seven-day calendar (SevenDayReward, on its page), one page at a time."""
        d = {k: [] for k in ("rewardButton", "LockButton", "SelectedButton", "Collected", "dailyImage",
                             "dailyReward")}
        slots = []
        for i in range(DAILY_SLOTS):
            r, c = divmod(i, 7)
            ids = {k: self.id() for k in d}
            for k in d:
                d[k].append(ids[k])
            slots.append(self.node("Slot%d" % (i + 1), self.rect(((c - 3) * 150, 80 - r * 150), (140, 140)), [], [
                self.box("Selected", "#ffffff", (0, 0), (140, 140), active=False, oid=ids["SelectedButton"]),
                self.button("Day %d" % (i + 1), None, [], (0, 0), (128, 128), CARD, oid=ids["rewardButton"],
                            interactable=False, children=[
                    self.label("Day", "DAY %d" % (i + 1), (0, 44), (124, 30), 20, "#c8d2de"),
                    self.box("Icon", GOLD, (0, 6), (40, 40), sprite="icon-coin", oid=ids["dailyImage"]),
                    self.label("Caption", "", (0, -40), (126, 44), 18, "#ffd23f", oid=ids["dailyReward"])]),
                self.box("Locked", "#05080ccc", (0, 0), (128, 128), oid=ids["LockButton"],
                         children=[self.lock_icon(scale=0.8)]),
                self.box("Collected", "#1e7a3ccc", (0, 0), (128, 128), active=False, oid=ids["Collected"],
                         children=[self.label("Text", "CLAIMED", (0, 0), (124, 40), 22, INK)])]))
        claim, wait, hrs, mins, secs, debug = (self.id() for _ in range(6))
        daily_call = lambda op: (DAILY, "DailyReward", op, None)
        daily_page, weekly_page = self.id(), self.id()
        count = lambda name, oid, x, unit: [
            self.label(name, "0", (x, 40), (70, 44), 34, "#ffe066", oid=oid),
            self.label(name + "Unit", unit, (x + 50, 40), (30, 44), 24, "#c8d2de")]
        page_daily = self.node("DailyPage", self.rect((0, 0), (0, 0), (0, 0), (1, 1)), [], slots + [
            self.button("Claim", "CLAIM", [daily_call("OnClaimButtonClick")], (0, -200), (300, 90), GREEN, 34,
                        oid=claim, active=False),
            self.node("Waiting", self.rect((0, -205), (900, 140)), [], [
                self.label("NextLabel", "NEXT REWARD IN", (-230, 40), (260, 44), 24, "#c8d2de"),
                *count("Hours", hrs, -40, "h"), *count("Minutes", mins, 70, "m"), *count("Seconds", secs, 180, "s"),
                self.button("ClaimNow", "CLAIM NOW: WATCH A VIDEO", [daily_call("ShowRewarded")],
                            (0, -30), (560, 60), GREY, 22)], oid=wait),
            self.node("Debug", self.rect((520, -200), (200, 90)), [], [
                self.button("AdvanceHour", "+1 H", [daily_call("AdvanceHour")], (-50, 0), (90, 60), GREY, 20),
                self.button("AdvanceDay", "+1 DAY", [daily_call("AdvanceDay")], (50, 0), (90, 60), GREY, 20)],
                active=False, oid=debug)], oid=daily_page)

        days, check, bg, cards = [], [], [], []
        for i in range(7):
            b, ck = self.id(), self.id()
            days.append(b)
            check.append(ck)
            bg.append(b)
            coins = SEVEN_DAY_COINS[i]
            amount = "%d\n+%d GEMS" % (coins, SEVEN_DAY_GEMS) if i == 6 else str(coins)
            days_btn = self.button("Week Day %d" % (i + 1), None, [(weekly_page, "SevenDayReward", "Claim", i)],
                                   ((i - 3) * 150, 20), (136, 180), "#1d3a5c" if i < 6 else "#5c3a1d", oid=b,
                                   children=[
                self.label("Day", "DAY %d" % (i + 1), (0, 62), (130, 34), 22, "#c8d2de"),
                self.coin((0, 14), 44),
                self.label("Amount", amount, (0, -38), (130, 50), 22, "#ffd23f"),
                self.box("Check", "#3ddc84", (0, -74), (26, 26), sprite="ring", oid=ck)])
            days_btn["components"][1]["fields"]["sprite"] = "rounded"  # bgSprites swap it once taken
            cards.append(days_btn)
        timer, coins_t, gems_t = self.id(), self.id(), self.id()
        page_weekly = self.node("WeeklyPage", self.rect((0, 0), (0, 0), (0, 0), (1, 1)), [
            {"type": "SevenDayReward", "fields": {
                "claimButtons": days, "checkImage": check, "bgImage": bg, "checkSprite": ["ring", "circle"],
                "bgSprites": ["rounded", "square", "rounded", "square"], "timerText": timer, "coins": coins_t,
                "gems": gems_t}}], cards + [
            self.label("CoinsLabel", "WEEK COINS", (-420, 180), (220, 36), 22, "#c8d2de"),
            self.label("Coins", "0.0", (-420, 148), (220, 40), 32, "#ffd23f", oid=coins_t),
            self.label("GemsLabel", "GEMS", (420, 180), (220, 36), 22, "#c8d2de"),
            self.label("Gems", "0", (420, 148), (220, 40), 32, "#7fe6ff", oid=gems_t),
            self.label("Timer", "", (0, -120), (700, 44), 28, INK, oid=timer),
            self.label("Note", "Tap today's card to claim it.", (0, -170), (900, 36), 22, "#8a96a6")],
            active=False, oid=weekly_page)
        # The tab of the page on screen is lit (blue with a gold rim), the other one stays grey.
        daily_lit, weekly_lit = self.id(), self.id()
        show = lambda on, off: [(on, "GameObject", "SetActive", True), (off, "GameObject", "SetActive", False)]
        lit = lambda oid, active: self.node("Selected", self.rect((0, 0), (0, 0), (0, 0), (1, 1)), [], [
            self.node("Fill", self.rect((0, 0), (0, 0), (0, 0), (1, 1)), [{"type": "Image", "fields": {
                "color": BLUE, "sprite": "rounded", "raycastTarget": False}}]),
            self.frame("Rim", GOLD, size=(208, 58))], active, oid)
        tabs = [self.button("DailyTab", "DAILY", show(daily_page, weekly_page) + show(daily_lit, weekly_lit),
                            (-110, 212), (200, 50), GREY, 24, children=[lit(daily_lit, True)]),
                self.button("WeeklyTab", "7-DAY", show(weekly_page, daily_page) + show(weekly_lit, daily_lit),
                            (110, 212), (200, 50), GREY, 24, children=[lit(weekly_lit, False)])]
        fields = dict(d, Weeks=[{"Rewarditems": [reward_item(*it) for it in week]} for week in DAILY_WEEKS],
                      Debug=debug, ClaimBtn=claim, RewardedClaimBtn=wait, Hrs=hrs, Min=mins, Sec=secs, time=True,
                      advanceDebug=False, selectedColor=GOLD)
        refs["_daily_object"] = {"id": DAILY, "name": "DailyReward", "components": [
            {"type": "DailyReward", "fields": fields}]}
        return self.panel("DailyRewardPanel", "DAILY REWARD", tabs + [page_daily, page_weekly])

    def free_coins(self):
        watch = self.id()  # the button carries the offer and calls it
        return self.panel("FreeCoinsPanel", "FREE COINS", [
            self.coin((0, 60), 110),
            self.label("Offer", "Watch a short video for 200 coins", (0, -40), (900, 44), 30, "#c8d2de"),
            self.button("Watch", "WATCH", [(watch, "GetCoins", "Btn_GetFreeCoins", None)], (0, -160), (300, 90),
                        "#16a085", 34, extra=[{"type": "GetCoins", "fields": {"rewardCoins": 200}}], oid=watch,
                        icon=("icon-coin", GOLD))])

    def how_to_play(self):
        lines = [("TOUCH", "Left stick moves, drag the right side to look,\nbuttons fire, aim, reload and throw."),
                 ("KEYBOARD", "WASD moves, the mouse looks, left click fires,\nright click aims, R reloads, G throws."),
                 ("GAMEPAD", "Left stick moves, right stick looks, RT fires,\nLT aims, X reloads, Y throws.")]
        rows = []
        for i, (head, body) in enumerate(lines):
            rows.append(self.box(head, CARD, (0, 120 - 150 * i), (900, 130), children=[
                self.label("Head", head, (-330, 0), (200, 50), 30, "#ffe066"),
                self.label("Body", body, (110, 0), (660, 110), 24, INK, align="MiddleLeft")]))
        return self.panel("HowToPlayPanel", "HOW TO PLAY", rows)

    def no_network(self):
        return self.panel("NoNetworkPanel", "NO CONNECTION", [
            self.label("Note", "Team deathmatch needs a network connection.", (0, 40), (1000, 44), 30, "#c8d2de"),
            self.button("Ok", "OK", [self.open_panel(1)], (0, -90), (260, 84), BLUE, 32)])

    # ---- the shop ----
    def weapon_art(self, i, width):
        """Weapon i seen from its right side, built from the parts of its model (gun_models):
        each part's outline along the barrel and up, in its material's colour lifted to read on
        the dark stage, the widest span fitted to `width` canvas units."""
        out = []
        for name, pos, size, colour, sprite, tilt in gun_side_view(i, width):
            fields = {"color": colour, "raycastTarget": False}
            if sprite:
                fields["sprite"] = sprite
            # A lit upper edge gives the flat outline some body.
            shine = [self.node("Shine", self.rect((0, size[1] * 0.36), (size[0], size[1] * 0.28)), [
                {"type": "Image", "fields": {"color": "#ffffff30", "raycastTarget": False}}])] if size[1] >= 6 else []
            o = self.node(name, self.rect(pos, size), [{"type": "Image", "fields": fields}], shine)
            if tilt:
                o["rotation"] = [0, 0, tilt]
            out.append(o)
        return out

    def card_caption(self, name):
        """A thumbnail's name: below the type scale's smallest step, which would let the longest
        names run past their 150-unit card."""
        label = self.label("Name", name, (0, -36), (140, 30), 18, "#dfe6ee")
        label["components"][1]["fields"]["fontSize"] = CARD_CAPTION
        return label

    def shop(self, refs):
        models, thumbs, borders, locks = [], [], [], []
        for i, w in enumerate(WEAPONS):
            m = self.node("WeaponModel %d" % i, self.rect((-290, 30), (480, 300)), [], self.weapon_art(i, 440), i == 0)
            models.append(m)
            b, l = self.id(), self.id()
            borders.append(b)
            locks.append(l)
            thumbs.append(self.button("Weapon %d" % i, "", [(SHOP, "Weapon_Manager", "CustomSelect", i)],
                                      ((i - 3) * 160, -262), (150, 110), CARD, children=[
                    self.node("Art", self.rect((0, 14), (150, 70)), [], self.weapon_art(i, 128)),
                    self.card_caption(w[0].upper()),
                    self.frame("Border", "#ffd23f", size=(160, 120), width=5, oid=b, active=i == 0),
                    self.lock_icon("Lock", (54, 30), 0.6, active=i != 0)]))
            thumbs[-1]["children"][-1]["id"] = l
        bars = {}
        rows = []
        for j, (key, title) in enumerate([("power", "POWER"), ("damage", "DAMAGE"), ("grip", "GRIP"),
                                          ("range", "RANGE")]):
            slider, fill, value = self.id(), self.id(), self.id()
            bars[key] = slider
            bars[key + "Value"] = value
            y = 95 - 45 * j
            rows += [self.label(title + "Label", title, (230, y), (150, 40), 24, "#c8d2de", align="MiddleLeft"),
                     self.node(title + "Bar", self.rect((405, y), (200, 20)), [
                         {"type": "Image", "fields": {"color": "#1c2736", "sprite": "rounded", "raycastTarget": False}},
                         {"type": "Slider", "fields": {"minValue": 0, "maxValue": 100, "fillRect": fill,
                                                       "interactable": False, "disabledColor": "#ffffff"}}], [
                         self.node("Fill", self.rect((0, 0), (0, 0), (0, 0), (0, 1)), [
                             {"type": "Image", "fields": {"color": GOLD, "sprite": "rounded",
                                                          "raycastTarget": False}}], oid=fill)], oid=slider),
                     self.label(title + "Value", "0", (545, y), (50, 40), 24, INK, align="MiddleRight", oid=value)]
        name_t, price_t, price_p, equip, buy, notice, marker = (self.id() for _ in range(7))
        content = self.stretch("ShopContent", [
            self.box("Stage", "#22324ad0", (-290, 20), (540, 330), children=[
                self.box("Floor", "#ffffff18", (0, -120), (540, 6), sprite=None)]),
            *models,
            self.label("WeaponName", WEAPONS[0][0].upper(), (380, 200), (400, 60), 40, "#ffe066", oid=name_t),
            self.node("PriceGroup", self.rect((380, 150), (300, 50)), [], [
                self.coin((-60, 0), 34), self.label("Price", "0", (30, 0), (160, 50), 34, "#ffd23f", oid=price_t)],
                oid=price_p),
            *rows,
            self.button("Buy", "BUY", [(SHOP, "Weapon_Manager", "BuyWeapon", None)], (380, -110), (300, 80), GOLD,
                        36, oid=buy, icon=("icon-coin", "#fff4c0")),
            self.button("Equip", "EQUIP", [(SHOP, "Weapon_Manager", "Equip", None)], (380, -110), (300, 80), GREEN,
                        36, oid=equip, click=False),
            self.label("Equipped", "EQUIPPED", (380, -166), (300, 30), 22, "#7ee08a", oid=marker),
            *thumbs,
            self.box("NotEnoughCash", "#2a0b0bf0", (0, 0), (620, 260), active=False, oid=notice, hit=True,
                     children=[self.label("Text", "NOT ENOUGH COINS", (0, 50), (600, 60), 40, "#ff6b6b"),
                               self.label("Hint", "Win levels or claim rewards to earn more.", (0, 0),
                                          (600, 40), 22, "#e0c0c0"),
                               self.button("Ok", "OK", [(SHOP, "Weapon_Manager", "Not_EnoughCashPanel", None)],
                                           (0, -75), (200, 70), BLUE, 30)]),
        ], active=False)
        refs["weaponManager"] = SHOP
        p = lambda xs: list(xs)
        shop_obj = {"id": SHOP, "name": "WeaponManager", "components": [{"type": "Weapon_Manager", "fields": {
            "weapons": [m["id"] for m in models], "equiped": equip, "buy": buy,
            "power": bars["power"], "damage": bars["damage"], "grip": bars["grip"], "range": bars["range"],
            "powerStat": p(stats(*w[2:6])[0] for w in WEAPONS),
            "damageStat": p(stats(*w[2:6])[1] for w in WEAPONS),
            "gripStat": p(stats(*w[2:6])[2] for w in WEAPONS),
            "rangeStat": p(stats(*w[2:6])[3] for w in WEAPONS),
            "specsValue": [bars["damageValue"], bars["gripValue"], bars["rangeValue"], bars["powerValue"]],
            "weaponsNameText": name_t, "weaponNames": [w[0].upper() for w in WEAPONS],
            "weaponPrices": [w[1] for w in WEAPONS], "weaponPrice": price_t, "weaponPriceParent": price_p,
            "notEnoughCash": notice, "parentObject": content["id"], "selectedBorder": borders, "locks": locks,
            "equippedMarker": marker}}]}
        return content, shop_obj, bars

    # ---- the whole scene ----
    def scene(self):
        refs = {}
        panels = [self.home(refs), self.modes(refs), self.campaign(refs), self.zombie(refs), self.sniper(refs),
                  self.tdm(refs), self.matchmaking(), self.shop_panel(), self.exit_panel(), self.settings_panel(refs),
                  self.loading(refs), self.daily(refs), self.free_coins(), self.how_to_play(), self.no_network()]
        daily_object = refs.pop("_daily_object")
        setting_object = refs.pop("_setting_object")
        for p in panels[1:]:
            p["active"] = False
        shop_content, shop_obj, power_bars = self.shop(refs)

        coins = self.id()
        top_bar = self.node("TopBar", self.rect((0, -50), (0, 100), (0, 1), (1, 1)), [], [
            self.button("Back", "BACK", [(BACK, "MenuBack", "Back", None)], (110, 0), (180, 76), GREY, 28,
                        amin=(0, 0.5), oid=self.id(), active=False),
            self.box("CoinPill", "#0b1320d0", (-150, 0), (240, 64), amin=(1, 0.5), children=[
                self.coin((-82, 0), 40),
                self.node("Coins", self.rect((24, 0), (160, 56)), [
                    {"type": "Text", "fields": {"text": "0", "fontSize": 34, "alignment": "MiddleRight",
                                                "color": "#ffd23f", "outline": True, "outlineColor": "#00000099"}},
                    {"type": "CoinCounter"}], oid=coins)])])
        back_button = top_bar["children"][0]["id"]
        tutorial = self.stretch("TutorialOverlay", [
            self.box("Card", CARD, (0, 0), (820, 380), children=[
                self.label("Title", "WELCOME, SOLDIER", (0, 130), (780, 70), 48, "#ffe066"),
                self.label("Body", "PLAY starts your next mission at once.\nMODES picks campaign, sniper, zombie\n"
                           "or team deathmatch. Spend your coins in the SHOP.", (0, 10), (780, 160), 28),
                self.button("TutorialDone", "GOT IT", [(TUTORIAL, "MenuTutorial", "TutorialOne", None),
                                                       self.menu_call("BackCustom")], (0, -130), (280, 84), GREEN,
                            32)])], color="#000000a0", active=False)

        canvas = {"id": self.id(), "name": "MenuCanvas", "layer": "UI", "components": [
            # The whole layout stays on screen from 4:3 to 21:9.
            {"type": "Canvas", "fields": {"sortOrder": 0, "referenceResolution": [REF_W, REF_H],
                                          "fitReference": True}}], "children": [
            self.stretch("Shade", [], "#0a142060")] + panels + [shop_content, top_bar, tutorial]}

        back_targets = [8, 0, 1, 1, 1, 1, 5, 0, 0, 0, -1, 0, 0, 0, 1]
        fields = dict(refs)
        editor = self.touch_layout_editor()
        fields.update(reference=[p["id"] for p in panels],
                      customPanelRef=[tutorial["id"], self.keys_page, self.editor_page], coinsText=[coins])
        objects = [
            {"template": "templates/maps/CityArea.json"},
            {"id": self.id(), "name": "Main Camera", "tag": "MainCamera", "position": [0, 40, -70], "components": [
                {"type": "Camera", "fields": {"clearFlags": "Skybox", "fieldOfView": 50}},
                {"type": "MenuBackdrop", "fields": {"centre": [0, 0, 0], "radius": 80, "height": 38,
                                                    "lookHeight": 6, "degreesPerSecond": 3}}]},
            shop_obj,
            daily_object,
            setting_object,
            {"id": MENU, "name": "MenuManager", "components": [{"type": "MenuManager", "fields": fields}]},
            {"id": BACK, "name": "MenuBack", "components": [{"type": "MenuBack", "fields": {
                "menu": MENU, "backTargets": back_targets, "backButton": back_button,
                "coveringOverlays": [tutorial["id"]]}}]},
            {"id": TUTORIAL, "name": "MenuTutorial", "components": [{"type": "MenuTutorial", "fields": {
                "FirstStep": [{"target": MENU, "component": "MenuManager", "operation": "CustomEnableReference",
                               "argument": 0}]}}]},
            canvas,
            editor,
        ]
        return {"objects": objects}


def menu_scene():
    return Menu().scene()
