#!/usr/bin/env python3
"""Team deathmatch content: the two sides' soldier templates and bullets, and the match's part
of the level scenes (spawn areas, the match controller and clock, the score HUD, the
"respawning" overlay and the end panels' contents).

    python3 tools/gen_tdm.py      # rewrites the team templates; gen_scenes.py calls the rest

The sides are data on the soldiers: allies are blue with a bright marker over the head, sit on
the "Ally" layer (which the player's shots pass through) and tag their limbs "AllyHitBox";
enemies keep the campaign look. Each gun gives its bullets its own side's limb tag as the
friendly tag, and the allies' bullets do not test the player's layer, so nobody hurts their
own side."""
import copy
import json
import os

import gen_soldiers

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

# The numbers of a match; docs/GAME_DESIGN.md "Team deathmatch" explains them.
MATCH_SECONDS = 240
BOT_BULLET_DAMAGE = 2.5      # the player takes it twice per hit: 5 of its 20 hit points
SOLDIER_HEALTH = 30          # 12 bot hits, one player hit
# The player's side is the weaker without the player: an idle player's team loses.
ALLY_ACCURACY = 0.18
ENEMY_ACCURACY = 0.3
BOT_REACTION = 0.8
ALLY_FOLLOW_DISTANCE = 15.0
SPAWN_PROTECTION = 3.0

ALLY_LAYER = "Ally"
ALLY_TAG = "AllyHitBox"
LAYER_BITS = {"Default": 0, "Player": 8, "Ground": 10, "Ragdoll": 14, "Ally": 22}

MATERIALS = {
    "ally_body": {"shader": "lit", "color": "#2f5fa8", "floats": {"_Glossiness": 0.15}},
    "ally_dark": {"shader": "lit", "color": "#1f3558", "floats": {"_Glossiness": 0.1}},
    "ally_helmet": {"shader": "lit", "color": "#2a4a7a", "floats": {"_Glossiness": 0.3}},
    "ally_stripe": {"shader": "unlit", "color": "#5ff0ff"},
    "ally_marker": {"shader": "unlit", "color": "#5ff0ff"},
    "enemy_stripe": {"shader": "unlit", "color": "#ff3b2a"},
    "ally_vest": {"shader": "lit", "color": "#27497f", "floats": {"_Glossiness": 0.1}},
    "ally_gear": {"shader": "lit", "color": "#232c3a", "floats": {"_Glossiness": 0.1}},
}
ALLY_RECOLOUR = {"soldier_body": "ally_body", "soldier_dark": "ally_dark", "soldier_helmet": "ally_helmet",
                 "soldier_stripe": "ally_stripe", "soldier_vest": "ally_vest", "soldier_gear": "ally_gear"}
ENEMY_RECOLOUR = {"soldier_stripe": "enemy_stripe"}

# Spawn areas per map, at the two far ends of the yard (98 m apart: beyond a soldier's sight
# and deep in the fog). Points are (x, z); the player's side faces north, the enemies south.
SPAWNS = {
    "NukeArea": {"player": [(-3, -50), (3, -50), (0, -48)], "allies": [(-7, -49), (7, -49), (0, -51)],
                 "enemies": [(-4, 49), (2, 50), (8, 49), (14, 50)]},
    "OctaneGhost": {"player": [(-3, -50), (3, -50), (0, -48)], "allies": [(-7, -49), (7, -49), (0, -51)],
                    "enemies": [(-6, 49), (0, 50), (6, 49), (12, 50)]},
}

# Walls in front of each spawn area, taller than a soldier, with gaps to walk out through:
# nobody is shot from across the yard the moment they appear. They stand only in a match (the
# match switches them on before the navmesh is built), so the campaign on these maps is as it was.
SHIELD_SIZE = (5.0, 2.4, 0.6)
SHIELDS = {
    "NukeArea": [(-10, -41), (0, -42), (12, -40), (-2, 43), (9, 42), (20, 43)],
    "OctaneGhost": [(-10, -41), (0, -40), (12, -44), (-6, 42), (4, 43), (14, 42)],
}


def mask(*layers):
    m = 0
    for name in layers:
        m |= 1 << LAYER_BITS[name]
    return m


def walk(node):
    yield node
    for child in node.get("children", []):
        yield from walk(child)


def component(node, kind):
    for c in node.get("components", []):
        if c["type"] == kind:
            return c
    return None


def team_soldier(name, friendly):
    """The rifleman of the campaign, tuned for the match and dressed for its side."""
    t = dict(gen_soldiers.TYPES["A"], health=SOLDIER_HEALTH, shields=0, drop=None)
    doc = gen_soldiers.soldier(name, t, sniper=False)
    root = doc["objects"][0]
    recolour = ALLY_RECOLOUR if friendly else ENEMY_RECOLOUR
    for node in walk(root):
        mesh = component(node, "MeshRenderer")
        if mesh:
            base = os.path.splitext(os.path.basename(mesh["fields"]["material"]))[0]
            if base in recolour:
                mesh["fields"]["material"] = "materials/%s.json" % recolour[base]
        if friendly and node is not root:
            node["layer"] = ALLY_LAYER
            if component(node, "Skirmark.HitBox"):
                node["tag"] = ALLY_TAG
    health = component(root, "Skirmark.HealthScript")["fields"]
    health.pop(None, None)
    health["FriendlyTeam"] = friendly
    component(root, "Skirmark.TargetScript")["fields"]["reactionTime"] = BOT_REACTION
    gun = next(component(n, "Skirmark.GunScript") for n in walk(root) if component(n, "Skirmark.GunScript"))
    gun["fields"].update({"friendlyTag": ALLY_TAG if friendly else "HitBox", "accuracy": ALLY_ACCURACY if friendly else ENEMY_ACCURACY,
                          "bulletTemplate": "templates/soldiers/tdm_bullet_%s.json" % ("ally" if friendly else "enemy")})
    root["components"].append({"type": "Skirmark.TeamOrders", "fields": {
        "followDistance": ALLY_FOLLOW_DISTANCE if friendly else 0.0}})
    if friendly:
        root["layer"] = ALLY_LAYER
        # Allies are never marked at the screen's edge as enemies are; a marker over the head
        # tells them apart at any distance.
        component(root, "Skirmark.OffScreenIndicator")["enabled"] = False
        root["children"].append({"name": "AllyMarker", "layer": ALLY_LAYER, "position": [0, 2.45, 0],
                                 "rotation": [45, 0, 45],
                                 "components": [gen_soldiers.mesh("box", [0.22, 0.22, 0.22], "ally_marker")]})
    return doc


def team_bullet(friendly):
    doc = gen_soldiers.bullet()
    fields = component(doc["objects"][0], "Skirmark.BulletScript")["fields"]
    fields["damage"] = BOT_BULLET_DAMAGE
    # Allies' bullets pass through the player and their own side; enemies' stop at both.
    fields["layerMask"] = mask("Default", "Ground", "Ragdoll") if friendly else \
        mask("Default", "Player", "Ground", "Ragdoll", "Ally")
    fields["friendlyTag"] = ALLY_TAG if friendly else "HitBox"
    return doc


def write_templates():
    for name, m in MATERIALS.items():
        gen_soldiers.write("materials/%s.json" % name, m)
    gen_soldiers.write("templates/soldiers/tdm_ally.json", team_soldier("Ally", True))
    gen_soldiers.write("templates/soldiers/tdm_enemy.json", team_soldier("Enemy", False))
    gen_soldiers.write("templates/soldiers/tdm_bullet_ally.json", team_bullet(True))
    gen_soldiers.write("templates/soldiers/tdm_bullet_enemy.json", team_bullet(False))


class TeamDeathmatch:
    """The match's objects of one level scene. `ui` holds the scene generator's text, image and
    button builders; `hidden` lists the HUD groups that make no sense in a match."""

    def __init__(self, ids, map_name, ui, gm, player, hidden):
        self.ids, self.ui, self.gm, self.player, self.hidden = ids, ui, gm, player, hidden
        self.spawns = SPAWNS[map_name]
        self.shields = SHIELDS[map_name]
        self.manager = ids()
        self.offer = ids()
        self.clock = ids()
        self.score_bar = ids()
        self.overlay = ids()
        self.player_stats = [ids() for _ in range(3)]
        self.enemy_stats = [ids() for _ in range(3)]
        self.reward = [ids(), ids()]
        self.double_reward = [ids(), ids()]
        self.double_buttons = [ids(), ids()]

    def fixed(self, obj, oid):
        obj["id"] = oid
        return obj

    def team_box(self, name, label, colour, x, score_id):
        text, image = self.ui["text"], self.ui["image"]
        box = image(self.ids, name, colour, pos=(x, 0), size=(130, 52), extra={"sprite": "rounded"}, children=[
            text(self.ids, "Label", label, pos=(0, 14), size=(130, 22), font=15),
            self.fixed(text(self.ids, "Score", "0", pos=(0, -8), size=(130, 36), font=30), score_id)])
        return box

    def hud(self):
        """The score bar at the top of the in-play HUD: both scores and the clock."""
        text, image = self.ui["text"], self.ui["image"]
        # Clear of the mode caption the level run writes below it.
        bar = image(self.ids, "TdmScoreBar", "#00000088", pos=(0, -34), size=(440, 58), amin=(0.5, 1),
                    extra={"sprite": "rounded", "shadow": 0.3}, children=[
            self.team_box("AlliesScore", "ALLIES", "#2f6fd6d0", -150, self.player_stats[0]),
            self.fixed(text(self.ids, "MatchClock", "04:00", pos=(0, 0), size=(150, 52), font=34), self.clock),
            self.team_box("EnemiesScore", "ENEMIES", "#c0392bd0", 150, self.enemy_stats[0])])
        # The table for a finger (Tab shows it while held on a keyboard).
        scores = self.ui["button"](self.ids, "ScoresButton", "SCORES", self.manager, "TdmScoreboard", "ToggleScores",
                                   pos=(290, 0), size=(120, 50), color="#4a5666")
        bar["children"].append(scores)
        return [self.fixed(bar, self.score_bar)]

    def respawn_overlay(self):
        text, image = self.ui["text"], self.ui["image"]
        return self.fixed(image(self.ids, "RespawnOverlay", "#00000090", size=(0, 0), amin=(0, 0), amax=(1, 1),
                                active=False, children=[
                                    text(self.ids, "Text", "RESPAWNING", pos=(0, 30), size=(900, 120), font=84),
                                    text(self.ids, "Hint", "back in the fight in 3 seconds", pos=(0, -50),
                                         size=(900, 50), font=28, color="#cccccc")]), self.overlay)

    def scores_overlay(self):
        """The score table (`TdmScoreboard`): a card at the right edge, clear of the end panels'
        buttons, with one line per soldier: name, kills, deaths."""
        text, image = self.ui["text"], self.ui["image"]
        self.board, self.board_names, self.board_kills, self.board_deaths = (self.ids() for _ in range(4))
        column = lambda name, oid, x, width, align: self.fixed(
            text(self.ids, name, "", pos=(x, -55), size=(width, 260), font=24, align=align), oid)
        return self.fixed(image(self.ids, "ScoreTable", "#0b1320e8", pos=(-175, 30), size=(330, 350), amin=(1, 0.5),
                                extra={"sprite": "rounded", "raycastTarget": False}, active=False, children=[
            text(self.ids, "Title", "SCORES", pos=(0, 140), size=(300, 50), font=30, color="#ffe066"),
            text(self.ids, "SoldierHeader", "SOLDIER", pos=(-45, 100), size=(180, 36), font=18, color="#8a96a6",
                 align="MiddleLeft"),
            text(self.ids, "KillsHeader", "K", pos=(75, 100), size=(50, 36), font=18, color="#8a96a6"),
            text(self.ids, "DeathsHeader", "D", pos=(130, 100), size=(50, 36), font=18, color="#8a96a6"),
            column("Names", self.board_names, -45, 180, "UpperLeft"),
            column("Kills", self.board_kills, 75, 50, "UpperCenter"),
            column("Deaths", self.board_deaths, 130, 50, "UpperCenter")]), self.board)

    def end_panel(self, index):
        """The contents of the victory (0) or defeat (1) panel."""
        text, button = self.ui["text"], self.ui["button"]
        title, colour = ("YOUR TEAM WINS", "#ffe066") if index == 0 else ("YOUR TEAM LOST", "#ff6b6b")
        stats = index + 1
        return [
            text(self.ids, "Title", title, pos=(0, 200), size=(900, 90), font=60, color=colour),
            text(self.ids, "AlliesLabel", "ALLIES", pos=(-170, 110), size=(200, 50), font=28, color="#7fb2ff"),
            self.fixed(text(self.ids, "AlliesScore", "0", pos=(-60, 110), size=(100, 60), font=44), self.player_stats[stats]),
            text(self.ids, "Colon", ":", pos=(0, 110), size=(40, 60), font=44),
            self.fixed(text(self.ids, "EnemiesScore", "0", pos=(60, 110), size=(100, 60), font=44), self.enemy_stats[stats]),
            text(self.ids, "EnemiesLabel", "ENEMIES", pos=(180, 110), size=(200, 50), font=28, color="#ff8a7f"),
            text(self.ids, "RewardLabel", "REWARD", pos=(-110, 30), size=(200, 60), font=30),
            self.fixed(text(self.ids, "MatchReward", str(750), pos=(90, 30), size=(200, 60), font=40, color="#ffd23f"),
                       self.reward[index]),
            self.fixed(button(self.ids, "DoubleReward", "x2 REWARD", self.offer, "TdmDoubleRewardOffer", "Offer",
                              pos=(-70, -60), size=(260, 70), color="#c98b00"), self.double_buttons[index]),
            self.fixed(text(self.ids, "MatchDoubleReward", str(1500), pos=(130, -60), size=(140, 60), font=32,
                            color="#ffd23f"), self.double_reward[index]),
            button(self.ids, "Continue", "PLAY AGAIN", self.manager, "TeamDeathManager", "Continue", pos=(140, -180),
                   size=(240, 64)),
            button(self.ids, "LeftMatch", "LEAVE", self.manager, "TeamDeathManager", "LeftMatch", pos=(-150, -180),
                   color="#6b6b6b"),
        ]

    def points(self, name, side, yaw):
        out = []
        for i, (x, z) in enumerate(self.spawns[side]):
            out.append({"id": self.ids(), "name": "%s%d" % (name, i), "position": [x, 0, z], "rotation": [0, yaw, 0]})
        return out

    def controllers(self):
        """Spawn points, the match controller, its clock and the double-reward offer."""
        player_points = self.points("TdmPlayerSpawn", "player", 0)
        ally_points = self.points("TdmAllySpawn", "allies", 0)
        enemy_points = self.points("TdmEnemySpawn", "enemies", 180)
        spawn_area = {"name": "TdmSpawnAreas", "children": player_points + ally_points + enemy_points}
        shields = {"id": self.ids(), "name": "TdmSpawnShields", "active": False, "children": [
            {"name": "SpawnShield%d" % i, "layer": "Default", "position": [x, SHIELD_SIZE[1] / 2, z],
             "components": [{"type": "MeshRenderer", "fields": {"mesh": "box", "size": list(SHIELD_SIZE),
                                                                "material": "materials/concrete_dark.json"}},
                            {"type": "BoxCollider", "fields": {"size": list(SHIELD_SIZE)}}]}
            for i, (x, z) in enumerate(self.shields)]}
        manager = {"id": self.manager, "name": "TeamDeathManager", "components": [
            {"type": "TeamDeathManager", "fields": {
                "enemyTeam": "templates/soldiers/tdm_enemy.json", "playerTeam": "templates/soldiers/tdm_ally.json",
                "player": self.player,
                "playerSpawnPoints": [p["id"] for p in player_points],
                "enemyTeamSpawnPoints": [p["id"] for p in enemy_points],
                "playerTeamSpawnPoints": [p["id"] for p in ally_points],
                "playerStats": self.player_stats, "enemyStats": self.enemy_stats,
                "matchReward": self.reward, "matchDoubleReward": self.double_reward,
                "playerRespawn": self.overlay, "controller": self.hidden, "tDmEnable": [self.score_bar],
                "spawnProtection": SPAWN_PROTECTION, "spawnShields": [shields["id"]]}},
            {"type": "Timer", "fields": {"totalTime": MATCH_SECONDS, "timer": self.clock}},
            {"type": "TdmScoreboard", "fields": {"board": self.board, "names": self.board_names,
                                                 "kills": self.board_kills, "deaths": self.board_deaths}}]}
        offer = {"id": self.offer, "name": "TdmDoubleRewardOffer", "components": [
            {"type": "TdmDoubleRewardOffer", "fields": {"buttons": self.double_buttons}}]}
        return [spawn_area, shields, manager, offer]


if __name__ == "__main__":
    write_templates()
    print("team deathmatch templates written")
