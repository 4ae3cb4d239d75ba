#!/usr/bin/env python3
"""Writes the start-up scene, the main menu (tools/gen_menu.py) and the three level scenes.

    python3 tools/gen_scenes.py      # rewrites content/scenes/*.json

A level scene places its map, the player, the level controllers of the modes that use it and the
HUD from their templates, then the level-run canvas (in-play holder, pause, victory, defeat,
loading, rank-up and the two team-deathmatch end panels, the victory and defeat effects) and,
last, the GameManager that drives them."""
import json
import os

import gen_services
import gen_startup
import gen_tdm
import gen_menu
import gen_zombie_levels
import ui_style

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
GM, PLAYER, HUD = 900, 1000, 1001  # fixed ids, so that buttons and the level run can name them

class Ids:
    def __init__(self): self.n = 0
    def __call__(self):
        self.n += 1
        return self.n

# Radio lines the campaign plays now and then over the music.
CAMPAIGN_VOICES = ["audio/voice/%s.ogg" % v for v in ("contact", "push", "corners", "thinning", "ammo", "hold")]
# The music of each mode (tools/gen_audio.py renders it); every level scene lists all of them.
MODE_MUSIC = [{"mode": m, "clip": "audio/music/%s.ogg" % f} for m, f in (
    ("Campaign", "campaign"), ("Sniper", "sniper"), ("Zombie", "zombie"), ("MultiPlayer", "tdm"),
    ("Training", "campaign"))]

def rect(amin=(0.5,0.5), amax=(0.5,0.5), pos=(0,0), size=(100,100), pivot=None):
    f = {"anchorMin": list(amin), "anchorMax": list(amax), "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot: f["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": f}

def full(): return rect((0,0),(1,1),(0,0),(0,0))

def text(ids, name, txt, pos=(0,0), size=(400,60), font=32, color="#ffffff", amin=(0.5,0.5), amax=None, align="MiddleCenter"):
    return {"id": ids(), "name": name, "layer": "UI", "components": [rect(amin, amax or amin, pos, size),
            {"type": "Text", "fields": {"text": txt, "fontSize": ui_style.type_size(font), "alignment": align, "color": color}}]}

def image(ids, name, color, pos=(0,0), size=(100,100), amin=(0.5,0.5), amax=None, extra=None, children=None, active=True):
    o = {"id": ids(), "name": name, "layer": "UI", "components": [rect(amin, amax or amin, pos, size),
         {"type": "Image", "fields": dict({"color": color}, **(extra or {}))}]}
    if children: o["children"] = children
    if not active: o["active"] = False
    return o

def button(ids, name, label, target, component, op, pos, size=(220,64), color="#2f6fd6", arg=None):
    b = {"id": ids(), "name": name, "layer": "UI", "components": [rect((0.5,0.5),(0.5,0.5),pos,size),
         {"type": "Image", "fields": {"color": ui_style.colour(color), "sprite": "rounded"}},
         {"type": "Button", "fields": {"onClick": [dict({"target": target, "component": component, "operation": op},
                                                          **({"argument": arg} if arg is not None else {}))]}}],
         "children": [text(ids, "Label", label, size=size, font=26, amin=(0.5,0.5))]}
    b["children"][0]["components"][0] = full()
    return b

def panel(ids, name, color, children):
    return {"id": ids(), "name": name, "layer": "UI", "components": [full(), {"type": "Image", "fields": {"color": color}},
            ui_style.transition()], "children": [ui_style.card(ids())] + children}

def canvas(ids, name, sort, children):
    return {"id": ids(), "name": name, "layer": "UI", "components": [
        {"type": "Canvas", "fields": {"sortOrder": sort, "referenceResolution": [1280, 720], "fitReference": True}}],
        "children": children}

def pause_settings(ids, pause, level_canvas):
    """The pause panel's way to the in-level settings: a SETTINGS button, and a page (title and
    BACK) that stands in for the pause panel while the player's and the HUD's settings groups show."""
    page = {"id": ids(), "name": "SettingsPage", "layer": "UI", "active": False, "components": [full()], "children": [
        text(ids, "Title", "SETTINGS", pos=(0, 300), size=(600, 80), font=54),
        button(ids, "Back", "BACK", pause["id"], "PauseSettings", "Close", pos=(0, -300), color="#6b6b6b")]}
    pause["children"].append(button(ids, "Settings", "SETTINGS", pause["id"], "PauseSettings", "Open", pos=(0, -230),
                                    color="#c98b00"))
    pause["components"].append({"type": "PauseSettings", "fields": {"pausePanel": pause["id"], "settingsPanel": page["id"]}})
    level_canvas["children"].append(page)

def defeat_kill_rows(ids, defeat):
    """The defeat panel's kill rows belong to zombie mode; the soldier modes show how many
    soldiers were still standing instead. Returns the id of that count."""
    zombie_rows = [c for c in defeat["children"] if c["name"] in ("KillsLabel", "ZombiesFailKills", "ZombiesKills")]
    defeat["children"] = [c for c in defeat["children"] if c not in zombie_rows]
    left = text(ids, "EnemiesLeft", "0", pos=(110, 20), size=(160, 60), font=34)
    defeat["children"] += [
        {"id": ids(), "name": "ZombieKillRow", "layer": "UI", "components": [full(), {"type": "ModeShown", "fields": {
            "modes": ["Zombie"]}}], "children": zombie_rows},
        {"id": ids(), "name": "EnemiesLeftRow", "layer": "UI", "components": [full(), {"type": "ModeShown", "fields": {
            "modes": ["Campaign", "Sniper"]}}], "children": [
            text(ids, "EnemiesLeftLabel", "ENEMIES LEFT", pos=(-120, 20), size=(300, 60), font=26), left]}]
    return left["id"]

def level_scene(title, map_name, level_templates, zombie=False, team_deathmatch=False):
    ids = Ids()
    # Texts and images of the panels, referenced by the controllers below.
    lvl_g = ids(); lvl_t = ids(); kill_g = ids(); kill_t = ids(); mode_t = ids()
    next_btn = ids(); reward_v = ids(); double_v = ids(); dbl_btn_v = ids(); dbl_btn_d = ids()
    reward_d = ids(); double_d = ids()
    zkills = ids(); zfail = ids(); rank_t = ids(); win = ids(); lose = ids()
    panels = [ids() for _ in range(8)]
    tdm = gen_tdm.TeamDeathmatch(ids, map_name, {"text": text, "image": image, "button": button}, GM, PLAYER,
                                 [lvl_g, kill_g]) if team_deathmatch else None

    def fixed(obj, oid):
        obj["id"] = oid
        return obj

    hud = {"id": panels[0], "name": "HUD", "layer": "UI", "components": [full()], "children": [
        fixed({"name": "LevelNumberGroup", "layer": "UI", "components": [rect((0.5, 1), (0.5, 1), (-120, -36), (220, 50)),
                                                                         ui_style.readout()],
               "children": [text(ids, "LevelLabel", "LEVEL", pos=(-50, 0), size=(110, 50), font=24),
                            fixed(text(ids, "LevelNumber", "1", pos=(55, 0), size=(90, 50), font=30), lvl_t)]}, lvl_g),
        fixed({"name": "TotalKillGroup", "layer": "UI", "components": [rect((0.5, 1), (0.5, 1), (120, -36), (220, 50)),
                                                                       ui_style.readout()],
               "children": [text(ids, "EnemiesLabel", "ENEMIES", pos=(-45, 0), size=(130, 50), font=24),
                            fixed(text(ids, "TotalKill", "0", pos=(65, 0), size=(80, 50), font=30), kill_t)]}, kill_g),
        fixed(text(ids, "SelectedMode", title, pos=(0, -80), size=(600, 40), font=22, color="#ffe066", amin=(0.5, 1)), mode_t),
        button(ids, "PauseButton", "II", GM, "GameManager", "Pause", pos=(0, 0), size=(70, 70), color="#00000088"),
    ]}
    hud["children"][-1]["components"][0] = rect((1, 1), (1, 1), (-50, -50), (70, 70))
    if tdm:
        hud["children"] += tdm.hud()

    def end_buttons(with_next=False):
        bs = []
        if with_next:
            bs.append(fixed(button(ids, "Next", "NEXT", GM, "GameManager", "Next", pos=(250, -200), color="#2fa84f"), next_btn))
        # Without NEXT the row stays centred on the card.
        x = 0 if with_next else 125
        bs.append(button(ids, "Restart", "RESTART", GM, "GameManager", "Restart", pos=(x, -200)))
        bs.append(button(ids, "Home", "HOME", GM, "GameManager", "Home", pos=(x - 250, -200), color="#6b6b6b"))
        return bs

    pause = fixed(panel(ids, "PausePanel", "#000000b0", [
        text(ids, "Title", "PAUSED", pos=(0, 160), size=(600, 90), font=64),
        button(ids, "Resume", "RESUME", GM, "GameManager", "Resume", pos=(0, 40), color="#2fa84f"),
        button(ids, "Restart", "RESTART", GM, "GameManager", "Restart", pos=(0, -50)),
        button(ids, "Home", "HOME", GM, "GameManager", "Home", pos=(0, -140), color="#6b6b6b"),
    ]), panels[1])
    # Zombie levels pay their double reward from their own table, through their own button.
    zombie_double = []
    if zombie:
        zombie_double = [fixed(button(ids, "ZombieDoubleReward", "x2 REWARD", gen_zombie_levels.MANAGER_ID, "LevelManager",
                                      "ShowDoubleRewardAd", pos=(0, -40), size=(300, 70), color="#c98b00"), ids())]
        zombie_double[0]["active"] = False
    victory = fixed(panel(ids, "VictoryPanel", "#0b2a12d0", [
        text(ids, "Title", "MISSION COMPLETE", pos=(0, 200), size=(900, 90), font=60, color="#ffe066"),
        text(ids, "RewardLabel", "REWARD", pos=(-120, 80), size=(220, 60), font=30),
        fixed(text(ids, "LevelRewardText", "0", pos=(110, 80), size=(220, 60), font=40, color="#ffd23f"), reward_v),
        fixed(button(ids, "DoubleReward", "x2 REWARD", 1001, "InGameProperties", "GetDoubleReward", pos=(0, -40), size=(300, 70),
                     color="#c98b00"), dbl_btn_v),
        fixed(text(ids, "DoubleRewardText", "0", pos=(230, -40), size=(140, 60), font=32, color="#ffd23f"), double_v),
    ] + end_buttons(True) + zombie_double), panels[2])
    defeat = fixed(panel(ids, "DefeatPanel", "#2a0b0bd0", [
        text(ids, "Title", "MISSION FAILED", pos=(0, 200), size=(900, 90), font=60, color="#ff6b6b"),
        text(ids, "RewardLabel", "REWARD", pos=(-120, 90), size=(220, 60), font=30),
        fixed(text(ids, "DefeatRewardText", "0", pos=(110, 90), size=(220, 60), font=40, color="#ffd23f"), reward_d),
        text(ids, "KillsLabel", "ZOMBIES KILLED", pos=(-120, 20), size=(300, 60), font=26),
        fixed(text(ids, "ZombiesFailKills", "0", pos=(110, 20), size=(160, 60), font=34), zfail),
        # Written by the wave run but not shown: the row's own count beside it says the same.
        dict(fixed(text(ids, "ZombiesKills", "0", pos=(230, 20), size=(100, 60), font=22, color="#bbbbbb"), zkills),
             active=False),
        fixed(button(ids, "DoubleReward", "x2 REWARD", 1001, "InGameProperties", "GetDoubleReward", pos=(0, -70), size=(300, 70),
                     color="#c98b00"), dbl_btn_d),
        fixed(text(ids, "DefeatDoubleRewardText", "0", pos=(230, -70), size=(140, 60), font=32, color="#ffd23f"), double_d),
    ] + end_buttons()), panels[3])
    loading = fixed(panel(ids, "LoadingPanel", "#000000f0", [text(ids, "Loading", "LOADING...", size=(600, 80), font=48)]),
                    panels[4])
    rankup = fixed(panel(ids, "RankUpPanel", "#1b1b4ad0", [
        text(ids, "Title", "RANK UP!", pos=(0, 120), size=(800, 100), font=72, color="#ffe066"),
        text(ids, "RankLabel", "RANK", pos=(-70, -10), size=(160, 70), font=34),
        fixed(text(ids, "RankUp", "0", pos=(80, -10), size=(140, 70), font=48), rank_t)]), panels[5])
    tdm_win = fixed(panel(ids, "TdmVictoryPanel", "#0b2a12d0", tdm.end_panel(0) if tdm else [
        text(ids, "Title", "YOUR TEAM WINS", pos=(0, 180), size=(900, 90), font=60, color="#ffe066"),
        text(ids, "MatchReward", "750", pos=(0, 60), size=(300, 60), font=40, color="#ffd23f"),
        button(ids, "Continue", "PLAY AGAIN", GM, "GameManager", "Restart", pos=(120, -160), size=(240, 64)),
        button(ids, "LeftMatch", "LEAVE", GM, "GameManager", "Home", pos=(-150, -160), color="#6b6b6b")]), panels[6])
    tdm_lose = fixed(panel(ids, "TdmDefeatPanel", "#2a0b0bd0", tdm.end_panel(1) if tdm else [
        text(ids, "Title", "YOUR TEAM LOST", pos=(0, 180), size=(900, 90), font=60, color="#ff6b6b"),
        text(ids, "MatchReward", "750", pos=(0, 60), size=(300, 60), font=40, color="#ffd23f"),
        button(ids, "Continue", "PLAY AGAIN", GM, "GameManager", "Restart", pos=(120, -160), size=(240, 64)),
        button(ids, "LeftMatch", "LEAVE", GM, "GameManager", "Home", pos=(-150, -160), color="#6b6b6b")]), panels[7])
    victory["children"].append(ui_style.icon(ids(), "RewardCoin", "icon-coin", (40, 80), color=gen_menu.GOLD))
    for p in (pause, victory, defeat, loading, rankup, tdm_win, tdm_lose):
        p["active"] = False
    effects = [
        fixed(image(ids, "WinEffect", "#ffd23f40", size=(0, 0), amin=(0, 0), amax=(1, 1), active=False,
                    children=[text(ids, "Text", "VICTORY!", size=(900, 140), font=110, color="#ffe066")]), win),
        fixed(image(ids, "DefeatEffect", "#c0000050", size=(0, 0), amin=(0, 0), amax=(1, 1), active=False,
                    children=[text(ids, "Text", "YOU DIED", size=(900, 140), font=110, color="#ff6b6b")]), lose),
    ]
    # Above the player HUD (5) and the level HUD (10), so that the end panels cover them.
    level_canvas = canvas(ids, "LevelCanvas", 20, [hud, pause, victory, defeat, loading, rankup, tdm_win, tdm_lose] + effects +
                          ([tdm.respawn_overlay(), tdm.scores_overlay()] if tdm else []))
    pause_settings(ids, pause, level_canvas)
    enemies_left = defeat_kill_rows(ids, defeat)

    music = ids()
    controllers = [{"id": ids(), "template": t} for t in level_templates]
    if zombie:
        controllers += gen_zombie_levels.scene_objects({
            "player": PLAYER, "game_manager": GM, "reward_text": reward_v, "double_reward_text": double_v,
            "fail_kills": zfail, "campaign_only": [c["id"] for c in controllers] + [dbl_btn_v],
            "zombie_only": [b["id"] for b in zombie_double]})
    if tdm:
        controllers += tdm.controllers()
    objects = [{"template": "templates/maps/%s.json" % map_name},
               {"id": PLAYER, "template": "templates/player.json", "position": [0, 0, 0]}] + controllers + [
        # The HUD's reward texts and double-reward button are the victory panel's.
        {"id": HUD, "template": "templates/hud.json", "overrides": {"InGameProperties": {
            "levelRewardText": reward_v, "doubleRewardText": double_v, "doubleRewardedBtn": dbl_btn_v,
            "defeatRewardText": reward_d, "defeatDoubleRewardText": double_d,
            "player": PLAYER, "playerController": PLAYER}}},
        {"id": ids(), "name": "SoundController", "components": [{"type": "SoundController", "fields": {
            "audioMusic": music,
            "pool": [
                {"name": "Grenade", "type": "Grenade", "clips": ["synth/explosion"], "minInterval": 0.05},
                {"name": "HeadShot", "type": "HeadShot", "clips": ["synth/headshot_tick"], "minInterval": 0.1},
                {"name": "BodyShot", "type": "BodyShot", "clips": ["synth/hit_tick"], "minInterval": 0.1},
                {"name": "LevelComplete", "type": "LevelCompleteAudio", "clips": ["synth/victory"], "minInterval": 0.0},
                {"name": "LevelFail", "type": "LevelFailAudio", "clips": ["synth/defeat"], "minInterval": 0.0},
                {"name": "GameStart", "type": "GameStartAudio", "clips": ["synth/game_start"], "minInterval": 0.0},
                {"name": "TdmVoice", "type": "TdmVoice", "clips": ["synth/wave_start"], "minInterval": 1.0}],
            "clickAudioClips": ["synth/ui_click_1", "synth/ui_click_2", "synth/ui_click_3"],
            "modeMusic": MODE_MUSIC, "campaignVoices": CAMPAIGN_VOICES}}],
         "children": [{"id": music, "name": "Music", "components": [
             {"type": "AudioSource", "fields": {"clip": "audio/music/campaign.ogg", "loop": True, "volume": 0.4,
                                                "group": "Music"}}]}]},
        level_canvas,
        # The level run comes last: its level start reads the objects above.
        {"id": GM, "name": "GameManager", "components": [{"type": "GameManager", "fields": {
            "reference": panels, "nextState": next_btn, "winEffect": win, "defeatEffect": lose,
            "ZombiesKills": zkills, "levelNumber": lvl_t, "totalKill": kill_t, "levelNumberG": lvl_g, "totalKillG": kill_g,
            "selectedMode": mode_t, "rankUp": rank_t, "playerController": PLAYER, "gameProperties": HUD,
            "rateUsPanelIndex": 3,
            "rewardBtns": [dbl_btn_v, dbl_btn_d] + [b["id"] for b in zombie_double], "enemiesLeft": enemies_left}}]},
    ]
    assert ids.n < GM
    return {"objects": objects}

def write(rel, doc):
    path = os.path.join(OUT, rel)
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")

gen_services.write_all(write, OUT)
gen_startup.write_all(write)
write("scenes/menu.json", gen_menu.menu_scene())
write("scenes/octane_ghost.json", level_scene("OCTANE GHOST", "OctaneGhost", ["templates/levels/OctaneGhost_campaign.json"],
                                             team_deathmatch=True))
write("scenes/nuke_area.json", level_scene("NUKE AREA", "NukeArea", ["templates/levels/NukeArea_campaign.json"],
                                          zombie=True, team_deathmatch=True))
write("scenes/city_area.json", level_scene("CITY AREA", "CityArea", ["templates/levels/CityArea_campaign.json",
                                                                    "templates/levels/CityArea_sniper.json"]))
import gen_training_ground  # noqa: E402  (the training ground reuses the level scene above)
gen_training_ground.write_all(level_scene, text, image, button, rect, canvas, Ids)
