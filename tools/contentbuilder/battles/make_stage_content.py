# Writes the team battle's stage content under content/battles/: the stage prefab every battle
# key shares, its stage definition, the demo opponents' and team members' figures with their
# stats, and the leader figure's animator. The tables below are the content; run it again
# after changing them (python3 tools/contentbuilder/battles/make_stage_content.py) and commit
# what it writes. content/content.json names the files (bundles battle_stage_<n> and
# battle_stage).
import json, os
root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "content", "battles")

def rect(x, y, w, h, anchor=0.5):
    return {"type": "RectTransform", "fields": {"anchorMin": [anchor, anchor], "anchorMax": [anchor, anchor],
            "anchoredPosition": [x, y], "sizeDelta": [w, h]}}
def stretch():
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
            "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}}
def image(color, oid=None, filled=False, sprite=None):
    f = {"color": color, "raycastTarget": False}
    if filled: f.update({"type": 3, "fillMethod": 0, "fillOrigin": 0, "fillAmount": 1})
    if sprite: f["sprite"] = {"guid": sprite}; f["preserveAspect"] = True
    c = {"type": "Image", "fields": f}
    if oid: c["id"] = oid
    return c
def text(t, size, color=[1,1,1,1], oid=None, bold=False):
    f = {"text": t, "fontSize": size, "alignment": 514, "raycastTarget": False, "color": color}
    if bold: f["fontStyle"] = 1
    c = {"type": "Text", "fields": f}
    if oid: c["id"] = oid
    return c
def obj(name, transform, components=(), children=(), oid=None, active=True, tid=None):
    if tid: transform = dict(transform, id=tid)
    o = {"name": name, "transform": transform}
    if oid: o["id"] = oid
    if not active: o["active"] = False
    if components: o["components"] = list(components)
    if children: o["children"] = list(children)
    return o

# The widgets every unit carries over its figure: name, HP bar with its number, target marker,
# popup anchors.
def unit_widgets(base, timer=False, caption="Fighter"):
    kids = [
        obj("Label", rect(0, 150, 260, 34), [text(caption, 22, oid=base + 1)]),
        obj("BarBack", rect(0, 122, 170, 20), [image([0.05, 0.05, 0.07, 1])]),
        obj("Bar", rect(0, 122, 164, 14), [image([0.3, 0.85, 0.35, 1], oid=base + 2, filled=True)]),
        obj("Hp", rect(0, 100, 170, 24), [text("", 17, color=[0.85, 0.9, 0.85, 1], oid=base + 8)]),
        obj("Target", rect(0, -112, 120, 14), [image([0.95, 0.8, 0.25, 0.9])], oid=base + 3, active=False),
        obj("Popups", rect(0, 190, 0, 0), tid=base + 4),
        obj("Numbers", rect(0, 170, 0, 0), tid=base + 5),
    ]
    fields = {"label": {"ref": base + 1}, "hpFill": {"ref": base + 2}, "hpText": {"ref": base + 8},
              "targetMarker": {"ref": base + 3}}
    if timer:
        kids.append(obj("Timer", rect(0, 210, 70, 40), [image([0.1, 0.1, 0.14, 0.9])],
                        [obj("Seconds", rect(0, 0, 70, 40), [text("10", 24, oid=base + 7)])], oid=base + 6, active=False))
        fields["timerObject"] = {"ref": base + 6}
        fields["timerText"] = {"ref": base + 7}
    return kids, {"type": "StageUnitWidgets", "fields": fields}

def slot_pos(side, slot):
    x = [230, 450, 650][slot - 1]
    y = [-40, 40, -110][slot - 1]
    return (-x if side == 0 else x, y)

# ---- the stage prefab
def stage():
    ids = iter(range(100, 10000))
    objects = []
    leader_base = 1000
    kids, widgets = unit_widgets(leader_base, timer=True, caption="Leader")
    x, y = slot_pos(0, 1)
    figure = obj("Figure", rect(0, -20, 160, 220), [
        {"type": "CharacterAppearance", "id": 1010, "fields": {"bodyRoot": {"ref": 1011}}},
        {"type": "Animator", "id": 1013, "fields": {"runtimeAnimatorController": {"guid": "@Battles/Anim/LeaderFigure"}}},
        {"type": "UnitAnimator", "id": 1012, "fields": {"appearance": {"ref": 1010}}}],
        [obj("Body root", rect(0, 0, 160, 220), [], [
            obj("BodyA", rect(0, 0, 160, 220), [], [
                obj("Cape", rect(0, -10, 150, 190), [image([1, 1, 1, 1], sprite="@Battles/Art/LeaderCape")]),
                obj("Body", rect(0, 0, 150, 200), [image([1, 1, 1, 1], sprite="@Battles/Art/LeaderBody")]),
                obj("Robe", rect(0, -30, 130, 150), [image([1, 1, 1, 1], sprite="@Battles/Art/LeaderRobe")]),
                obj("Staff", rect(60, 0, 60, 210), [image([1, 1, 1, 1], sprite="@Battles/Art/LeaderStaff")])]),
            obj("BodyB", rect(0, 0, 160, 220), [], [
                obj("Body", rect(0, 0, 150, 200), [image([1, 1, 1, 1], sprite="@Battles/Art/LeaderBody")]),
                obj("Robe", rect(0, -30, 130, 150), [image([1, 1, 1, 1], sprite="@Battles/Art/LeaderRobe")])])],
            oid=1011)], oid=1014)
    leader = obj("Leader", rect(x, y, 200, 260), [
        {"type": "FloatingTextEmitter"}, {"type": "PartyUnit", "id": 1020, "fields": {"figure": {"ref": 1012}, "homeAnchor": {"ref": 1021},
                                                    "popupAnchor": {"ref": leader_base + 4}, "numberAnchor": {"ref": leader_base + 5},
                                                    "highlightObject": {"ref": 1022}}}, widgets],
        [obj("Glow", rect(0, -110, 180, 30), [image([0.35, 0.7, 1, 0.6])], oid=1022, active=False), figure] + kids, oid=1021)
    # The party slots after the leader's, on the team slots' places: the account's other units
    # (a recruit) fight there when the team leaves room (the team takes slots 2 and 3 first, so
    # a party slot and the team slot at its place are never both shown). Hidden until shown.
    party = []
    for i in range(2):
        base = 1300 + 100 * i
        kids, widgets = unit_widgets(base, caption="Ally")
        px, py = slot_pos(0, i + 2)
        body = obj("Body root", rect(0, 0, 160, 220), [], [
            obj("BodyA", rect(0, 0, 160, 220), [], [
                obj("Body", rect(0, 0, 150, 200), [image([1, 1, 1, 1], sprite="@Battles/Art/LeaderBody")]),
                obj("Robe", rect(0, -30, 130, 150), [image([0.75, 0.9, 0.75, 1], sprite="@Battles/Art/LeaderRobe")])]),
            obj("BodyB", rect(0, 0, 160, 220), [], [
                obj("Body", rect(0, 0, 150, 200), [image([1, 1, 1, 1], sprite="@Battles/Art/LeaderBody")]),
                obj("Robe", rect(0, -30, 130, 150), [image([0.75, 0.9, 0.75, 1], sprite="@Battles/Art/LeaderRobe")])])],
            oid=base + 11)
        ally_figure = obj("Figure", rect(0, -20, 160, 220), [
            {"type": "CharacterAppearance", "id": base + 10, "fields": {"bodyRoot": {"ref": base + 11}}},
            {"type": "Animator", "id": base + 13, "fields": {"runtimeAnimatorController": {"guid": "@Battles/Anim/LeaderFigure"}}},
            {"type": "UnitAnimator", "id": base + 12, "fields": {"appearance": {"ref": base + 10}}}],
            [body], oid=base + 14)
        party.append(obj("Party%d" % (i + 2), rect(px, py, 200, 260), [
            {"type": "FloatingTextEmitter"}, {"type": "PartyUnit", "id": base + 20, "fields": {"figure": {"ref": base + 12},
                "homeAnchor": {"ref": base + 21}, "popupAnchor": {"ref": base + 4}, "numberAnchor": {"ref": base + 5},
                "highlightObject": {"ref": base + 22}}}, widgets],
            [obj("Glow", rect(0, -110, 180, 30), [image([0.35, 0.7, 1, 0.6])], oid=base + 22, active=False), ally_figure] + kids,
            oid=base + 21, active=False))
    members = []
    for i in range(2):
        base = 1100 + 100 * i
        kids, widgets = unit_widgets(base)
        x, y = slot_pos(0, i + 2)
        members.append(obj("Member%d" % (i + 2), rect(x, y, 200, 260), [
            {"type": "FloatingTextEmitter"}, {"type": "EnemyUnit", "id": base + 20, "fields": {"popupAnchor": {"ref": base + 4},
                "numberAnchor": {"ref": base + 5}, "visualRoot": {"ref": base + 30}}}, widgets],
            [obj("Visual", rect(0, 0, 0, 0), tid=base + 30)] + kids))
    opponents = []
    for i in range(3):
        base = 2000 + 100 * i
        kids, widgets = unit_widgets(base)
        x, y = slot_pos(1, i + 1)
        opponents.append(obj("Opponent%d" % (i + 1), rect(x, y, 200, 260), [
            {"type": "FloatingTextEmitter"}, {"type": "EnemyUnit", "id": base + 20, "fields": {"popupAnchor": {"ref": base + 4},
                "numberAnchor": {"ref": base + 5}, "visualRoot": {"ref": base + 30}}}, widgets],
            [obj("Visual", rect(0, 0, 0, 0), tid=base + 30)] + kids))
    holders = {}
    holder_objs = []
    for key, side in (("group1", 0), ("main1", 0), ("group2", 1), ("main2", 1)):
        holders[key] = []
        for j in range(3):
            hid = 3000 + len(holder_objs)
            hx = (-1 if side == 0 else 1) * (60 + 90 * j) * (-1 if key.startswith("main") else 1)
            holder_objs.append(obj("%s.%d" % (key, j + 1), rect(hx, -40, 0, 0), oid=hid))
            holders[key].append({"ref": hid})
    side_a = obj("SideA", rect(0, 0, 0, 0), [], [leader] + members + party, oid=3100)
    side_b = obj("SideB", rect(0, 0, 0, 0), [], opponents, oid=3101)
    setup = {"type": "BattleSetup", "fields": {
        "anchorA": {"ref": 3100}, "anchorB": {"ref": 3101},
        "partySlots": [{"ref": 1020}, {"ref": 1320}, {"ref": 1420}],
        "extraPartySlots": [{"ref": 1120}, {"ref": 1220}],
        "altOpponentSlots": [{"ref": 2020}, {"ref": 2120}, {"ref": 2220}],
        "groupHolders1": holders["group1"], "mainHolders1": holders["main1"],
        "groupHolders2": holders["group2"], "mainHolders2": holders["main2"],
        "effectAnchor": {"ref": 3102}}}
    root_obj = obj("TeamStage", stretch(), [
        {"type": "BattleStageFlow"},
        {"type": "ChoiceScript19", "fields": {"DefaultVisual": {"ref": 3103}}},
        setup],
        [obj("Ground", rect(0, -170, 1560, 120), [image([0.16, 0.2, 0.14, 1])], oid=3103),
         obj("Holders", rect(0, 0, 0, 0), [], holder_objs),
         side_a, side_b,
         obj("Effects", rect(0, 0, 0, 0), tid=3102)])
    return {"objects": [root_obj]}

# A fall: the figure tips onto its side (a quarter turn about its centre, as the rotation's z
# and w) and sinks to the ground, and lies there.
def fall(y_from, y_to):
    turn = [[0, 0], [0.45, 0.7071]]
    upright = [[0, 1], [0.45, 0.7071]]
    return [{"path": "", "type": "RectTransform", "property": "localRotation.z", "keys": turn},
            {"path": "", "type": "RectTransform", "property": "localRotation.w", "keys": upright},
            {"path": "", "type": "RectTransform", "property": "anchoredPosition.y", "keys": [[0, y_from], [0.45, y_to]]}]

# ---- a creature figure built of shapes: body, head, legs, ears, eye
def creature(name, key, display, stats, parts, hit):
    shapes = []
    for (n, x, y, w, h, c) in parts:
        shapes.append(obj(n, rect(x, y, w, h), [image(c)]))
    # The animator plays the fall (DefeatState) alone: the actions and the other reactions keep
    # the behaviour's timed stand-ins. It keeps its state while the figure is hidden, so a
    # fallen figure stays down when the stage shows it again.
    return {"objects": [obj(key, rect(0, 0, 220, 220), [
        {"type": "Animator", "fields": {"runtimeAnimatorController": {"guid": "@Battles/Anim/CreatureFigure"},
                                        "keepAnimatorStateOnDisable": True}},
        {"type": "UnitBehaviour", "fields": {"settings": {"guid": "@Battles/Enemies/" + key + ".stats"},
                                             "hasReactionA": True}},
        {"type": "ContentDefinition", "fields": {"baseValue": stats["BaseValue"], "entryTemplates": [
            {"Id": 1, "AnimKey": "Attack1", "Weight": 10, "Order": 0, "Basic": True,
             "NameKey": "Attack", "Value": hit[0], "UpperValue": hit[1]}]}}],
        shapes)]}

WOLF = [("Tail", -95, 20, 60, 18, [0.45, 0.45, 0.5, 1]),
        ("LegBack", -45, -70, 22, 60, [0.4, 0.4, 0.45, 1]), ("LegFront", 45, -70, 22, 60, [0.4, 0.4, 0.45, 1]),
        ("Body", 0, -10, 170, 80, [0.55, 0.55, 0.6, 1]),
        ("Head", 90, 35, 70, 60, [0.6, 0.6, 0.66, 1]), ("Ear", 80, 75, 18, 26, [0.45, 0.45, 0.5, 1]),
        ("Snout", 130, 25, 36, 24, [0.5, 0.5, 0.55, 1]), ("Eye", 100, 45, 10, 10, [0.95, 0.8, 0.2, 1])]
BOAR = [("LegBack", -50, -75, 26, 50, [0.35, 0.22, 0.14, 1]), ("LegFront", 45, -75, 26, 50, [0.35, 0.22, 0.14, 1]),
        ("Body", 0, -15, 190, 100, [0.5, 0.32, 0.2, 1]), ("Mane", -10, 40, 120, 24, [0.3, 0.2, 0.12, 1]),
        ("Head", 95, 0, 70, 70, [0.45, 0.28, 0.17, 1]), ("Snout", 135, -10, 26, 30, [0.7, 0.5, 0.45, 1]),
        ("Tusk", 125, -30, 10, 24, [0.95, 0.93, 0.85, 1]), ("Eye", 105, 15, 10, 10, [0.1, 0.05, 0.05, 1])]
MEMBER_A = [("Legs", 0, -80, 60, 50, [0.2, 0.25, 0.3, 1]), ("Body", 0, -20, 80, 90, [0.3, 0.7, 0.35, 1]),
            ("Shield", -45, -20, 40, 70, [0.75, 0.7, 0.4, 1]), ("Head", 0, 50, 50, 50, [0.9, 0.75, 0.6, 1]),
            ("Hair", 0, 75, 54, 16, [0.35, 0.2, 0.1, 1])]
MEMBER_B = [("Legs", 0, -80, 56, 50, [0.25, 0.2, 0.3, 1]), ("Body", 0, -20, 76, 90, [0.6, 0.35, 0.8, 1]),
            ("Bow", 45, -10, 14, 100, [0.55, 0.4, 0.2, 1]), ("Head", 0, 50, 48, 48, [0.85, 0.7, 0.55, 1]),
            ("Hood", 0, 72, 56, 20, [0.45, 0.25, 0.6, 1])]

# (name, level, HP, speed, figure, hit range). The opponents' level and HP here are the
# figures' own: a battle takes the start answer's over them (the demo account's,
# DemoAccountTexts.h kBattleOpponents, sends one level more and 120 and 135 HP). With those the
# demo battle is won in two of the leader's commands: its first strike fells the wolf (the
# fastest, it strikes first), the team members' small hits wear the boar down and the second
# strike fells it.
ENEMIES = {
    "enemy_024": ("Grey Wolf", 3, 45, 30, WOLF, (30, 38)),
    "enemy_028": ("Tusk Boar", 4, 55, 16, BOAR, (36, 44)),
}
# The ridge's two wardens: the two-opponent encounter's own figure and its companion's, each
# at its encounter key (Units/<key>/<key>; every other encounter fights the grey wolf there).
WARDEN_A = [("Legs", 0, -80, 70, 50, [0.3, 0.3, 0.34, 1]), ("Body", 0, -15, 100, 100, [0.46, 0.5, 0.58, 1]),
            ("Pauldron", -45, 25, 40, 26, [0.62, 0.66, 0.72, 1]), ("Spear", -70, 0, 12, 200, [0.55, 0.42, 0.25, 1]),
            ("Head", 0, 60, 56, 56, [0.7, 0.72, 0.76, 1]), ("Visor", 8, 62, 40, 10, [0.1, 0.1, 0.12, 1])]
WARDEN_B = [("Legs", 0, -80, 74, 50, [0.28, 0.24, 0.22, 1]), ("Body", 0, -15, 110, 104, [0.55, 0.42, 0.3, 1]),
            ("Shield", -55, -10, 50, 90, [0.62, 0.52, 0.3, 1]), ("Boss", -55, -10, 16, 16, [0.85, 0.8, 0.6, 1]),
            ("Head", 0, 62, 58, 56, [0.74, 0.62, 0.5, 1]), ("Crest", 0, 96, 14, 26, [0.75, 0.2, 0.16, 1])]
ENCOUNTER_FIGURES = {
    "enc_ridge": ("Ridge Warden", 5, 150, 20, WARDEN_A, (20, 26)),
    "enc_ridge_warden": ("Stone Warden", 5, 150, 12, WARDEN_B, (24, 30)),
}
TEAM = {
    "AltFamilyCompanionA": ("Brannoc", 5, 380, 14, MEMBER_A, (10, 13)),
    "AltFamilyCompanionB": ("Sefa", 5, 340, 18, MEMBER_B, (9, 12)),
}

def stats_asset(key, display, level, hp, speed, base):
    return {"type": "EnemyStatsSource", "fields": {"Key": key, "DisplayName": display, "Level": level,
            "Speed": speed, "MaxHp": hp, "MaxEnergy": 100, "BaseValue": base, "StatD": 5, "StatE": 100}}

def write(path, doc):
    with open(os.path.join(root, path), 'w') as f:
        json.dump(doc, f, indent=1)
        f.write("\n")

write("TeamStage.prefab.json", stage())
write("team_stage.asset.json", {"type": "StageDefinitionAsset", "fields": {"OpponentIds": list(ENEMIES)}})
# ---- the stage series' battles: the team stage's prefab under each series key (content.json,
# bundles battle_stage_series_*), one weak opponent each (the grey wolf; the series' enter
# answers give it 1 HP).
SERIES_OPPONENTS = ["enemy_024"]
write("series_stage.asset.json", {"type": "StageDefinitionAsset", "fields": {"OpponentIds": SERIES_OPPONENTS}})
# ---- the encounters' battles: the team stage's prefab under each encounter key (content.json,
# bundles battle_stage_encounter_*). The encounter scene fights no script's opponents: its
# opponent is the figure at the encounter's own key, and the ridge's companion at its key.
ENCOUNTER_OPPONENTS = ["enemy_024"]
write("encounter_stage.asset.json", {"type": "StageDefinitionAsset", "fields": {"OpponentIds": ENCOUNTER_OPPONENTS}})
for key, (display, level, hp, speed, parts, hit) in (list(ENEMIES.items()) + list(TEAM.items())
                                                     + list(ENCOUNTER_FIGURES.items())):
    base = 30 if key in TEAM else 38
    write("figures/%s.prefab.json" % key, creature(display, key, display, {"BaseValue": base}, parts, hit))
    write("figures/%s.stats.asset.json" % key, stats_asset(key, display, level, hp, speed, base))

# the leader figure's animator: every state the party unit plays, each raising its events
# The leader figure's animator: every state the party unit plays. The attacks (one state per
# weapon kind), the cast, the item use and the escape raise the hit (event C) and the end
# (event B); the reactions (hurt, evade, defeat) raise the end alone: an opponent's action
# waits for its target's reaction, so a reaction without its end would stop the battle when
# the leader is the one hit. The turn's ready pose and the idle raise nothing.
acting = ["AttackAnimA", "AttackAnimB", "AttackAnimC", "AttackAnimD", "AttackAnimE", "AttackAnimF",
          "Cast", "UseItem", "Escape"]
reacting = ["Defeat", "Evade", "Hurt"]
quiet = ["Idle", "Attack"] + reacting
for f in os.listdir(os.path.join(root, "anim")):
    if f.startswith("Leader") and f.endswith(".anim.json"):
        os.remove(os.path.join(root, "anim", f))
for s in acting + quiet:
    idle = s == "Idle"
    events = [{"time": 0.3, "member": "RaiseEventC"}, {"time": 0.6, "member": "RaiseEventB"}] if s in acting else []
    if s in reacting: events = [{"time": 0.55, "member": "RaiseEventB"}]
    length = 1.2 if idle else 0.6
    if idle:
        curve = {"path": "", "type": "RectTransform", "property": "anchoredPosition.y", "keys": [[0, -20], [0.6, -14], [1.2, -20]]}
    else:
        reach = 40 if s in acting else -12
        curve = {"path": "", "type": "RectTransform", "property": "anchoredPosition.x", "keys": [[0, 0], [0.3, reach], [0.6, 0]]}
    curves = [curve]
    if s == "Defeat":
        curves = fall(-20, -80)
    write("anim/Leader%s.anim.json" % s, {"length": length, "frameRate": 60, "loop": idle,
          "curves": curves, "events": events})
write("anim/LeaderFigure.controller.json", {"defaultState": "Idle", "states": [
    {"name": s, "clip": {"guid": "@Battles/Anim/Leader%s" % s}} for s in quiet + acting]})
# The creatures' animator (the opponents and the team members): a still idle and the fall,
# which raises the end of the reaction as the behaviour's stand-in would.
write("anim/CreatureIdle.anim.json", {"length": 1.0, "frameRate": 60, "loop": True, "curves": [], "events": []})
write("anim/CreatureDefeat.anim.json", {"length": 0.6, "frameRate": 60, "loop": False,
      "curves": fall(0, -70), "events": [{"time": 0.55, "member": "RaiseActionEnd"}]})
write("anim/CreatureFigure.controller.json", {"defaultState": "IdleState", "states": [
    {"name": "IdleState", "clip": {"guid": "@Battles/Anim/CreatureIdle"}},
    {"name": "DefeatState", "clip": {"guid": "@Battles/Anim/CreatureDefeat"}}]})
STATES = quiet + acting
print("ok")
