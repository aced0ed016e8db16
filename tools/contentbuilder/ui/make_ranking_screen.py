# Writes the ranking screen's documents (content/UI/PooledLists: RankingScreen, the screen with
# its two keyed tabs, row lists, own rows, season countdown and rewards button; RewardTierPopup,
# the reward tiers by rank range). Object ids are 33000 onward. Run it again after changing the
# layout (python3 tools/contentbuilder/ui/make_ranking_screen.py) and commit what it writes.
import copy
import itertools
import json
import os
from ui_docs import obj, ref, rect, stretch, text, image, label

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
LISTS = os.path.join(ROOT, "content", "UI", "PooledLists")
PICKS = os.path.join(ROOT, "content", "UI", "Picks")

ids = itertools.count(33000)
def nid(): return next(ids)

WHITE = [1, 1, 1, 1]; DIM = [0.78, 0.8, 0.84, 1]; GOLD = [0.95, 0.75, 0.3, 1]
PANEL = [0.12, 0.14, 0.2, 1]; ROW = [0.2, 0.24, 0.32, 1]; OWN = [0.26, 0.32, 0.22, 1]
BLUE = [0.25, 0.45, 0.85, 1]; GREY = [0.35, 0.35, 0.4, 1]; SHADE = [0, 0, 0, 0.6]

def button(name, x, y, w, h, label, targets=(), color=BLUE, bid=None, size=26):
    img = nid()
    b = {"type": "Button", "fields": {"targetGraphic": ref(img)}}
    if targets: b["fields"]["onClick"] = {"persistentCalls": [{"target": ref(t), "methodName": m} for t, m in targets]}
    if bid: b["id"] = bid
    return obj(name, rect(x, y, w, h), [image(color, img, True), b], [obj("Label", stretch(), [text(label, size)])])
def list_column(name, x, y, w, h, oid):
    return obj(name, rect(x, y, w, h, pivot=[0.5, 1]), [{"type": "VerticalLayoutGroup", "fields": {
        "spacing": 6, "childControlWidth": False, "childControlHeight": False, "childAlignment": 1}}], oid=oid)

def ranking_row(name, color, oid=None, cell_id=None, active=True):
    view = nid(); cell = cell_id or nid(); rank = nid(); nm = nid(); score = nid(); img = nid()
    return obj(name, rect(0, 0, 1100, 56), [
        image(color),
        {"type": "SeasonRankingRowView", "id": view, "fields": {"rankText": ref(rank), "nameText": ref(nm),
                                                          "scoreText": ref(score), "image": ref(img)}},
        {"type": "RankingRowCell", "id": cell, "fields": {"view": ref(view)}},
    ], [
        label("Rank", -480, 0, 100, 50, "", 28, GOLD, rank),
        obj("Image", rect(-390, 0, 48, 48), [image(DIM, img)]),
        label("Name", -90, 0, 500, 50, "", 26, WHITE, nm, align=513),
        label("Score", 400, 0, 220, 50, "", 26, WHITE, score, align=516),
    ], oid=oid, active=active), cell

def tab_button(name, x, key, caption):
    img = nid(); btn = nid(); vis = nid(); icon = nid()
    return obj(name, rect(x, 0, 300, 60), [
        image(GREY, img, True),
        {"type": "Button", "id": btn, "fields": {"targetGraphic": ref(img)}},
        {"type": "ToggleButtonVisual", "id": vis, "fields": {"background": ref(img), "icon": ref(icon),
                                                             "button": ref(btn)}},
        {"type": "KeyedToggleButton", "fields": {"visual": ref(vis), "key": key,
                                                 "selectedColour": BLUE, "normalColour": GREY}},
    ], [
        # The tab's icon: the toggle swaps its sprite; these tabs show none (clear).
        obj("Icon", rect(-120, 0, 36, 36), [image([1, 1, 1, 0], icon)]),
        obj("Label", stretch(), [text(caption, 26)]),
    ])

def ranking_screen():
    anim = nid(); show = nid(); panels = nid(); screen = nid(); countdown = nid()
    backdrop = nid(); panel = nid(); group = nid()
    list_a = nid(); list_b = nid(); tab_a = nid(); tab_b = nid(); rewards = nid(); cd_text = nid()
    row_template = nid()
    own_a, own_a_cell = ranking_row("OwnRow", OWN)
    own_a["transform"] = rect(0, -340, 1100, 56)
    own_b, own_b_cell = ranking_row("OwnRow", OWN)
    own_b["transform"] = rect(0, -340, 1100, 56)
    template, template_cell = ranking_row("Row", ROW, oid=row_template)
    root = obj("RankingScreen", stretch(), [
        {"type": "Canvas", "fields": {"renderMode": 0, "sortingOrder": 30}},
        {"type": "GraphicRaycaster"},
        {"type": "LayoutOverlapAllowed"},
        {"type": "PanelPopAnimation", "id": anim, "fields": {"panel": ref(panel), "backdrop": ref(backdrop)}},
        {"type": "AnimatedShowHide", "id": show, "fields": {"animation": ref(anim)}},
        {"type": "RankingPanels", "id": panels, "fields": {
            "tabAPanel": ref(tab_a), "tabBPanel": ref(tab_b), "containerA": ref(list_a),
            "containerB": ref(list_b), "rewardsButton": ref(rewards), "countdownText": ref(cd_text)}},
        {"type": "RankingSeasonCountdown", "id": countdown, "fields": {"panels": ref(panels)}},
        {"type": "RankingScreen", "id": screen, "fields": {
            "tabs": ref(group), "rowPrefab": ref(row_template), "ownRowA": ref(own_a_cell),
            "ownRowB": ref(own_b_cell), "countdown": ref(countdown)}},
    ], [
        obj("Backdrop", stretch(), [image(SHADE, raycast=True)], oid=backdrop),
        obj("Panel", rect(0, 0, 1300, 900), [image(PANEL, raycast=True)], [
            label("Heading", 0, 405, 600, 60, "Ranking", 40),
            obj("Tabs", rect(0, 330, 640, 60), [{"type": "KeyedToggleGroup", "id": group}], [
                tab_button("AllButton", -160, "ranking-all", "All players"),
                tab_button("SeasonButton", 160, "ranking-season", "Season"),
            ]),
            obj("TabA", rect(0, -40, 1200, 720), [], [
                label("Caption", 0, 300, 1100, 40, "Rank   Player   Score", 22, DIM),
                list_column("List", 0, 270, 1100, 560, list_a),
                own_a,
            ], oid=tab_a),
            obj("TabB", rect(0, -40, 1200, 720), [], [
                label("Countdown", 0, 300, 1100, 40, "", 24, GOLD, cd_text),
                list_column("List", 0, 270, 1100, 560, list_b),
                own_b,
            ], oid=tab_b, active=False),
            button("RewardsButton", -480, 405, 220, 60, "Rewards", bid=rewards),
            button("CloseButton", 520, 405, 200, 60, "Close", targets=[(screen, "Close")], color=GREY),
            obj("Templates", rect(0, 0, 0, 0), [], [template], active=False),
        ], oid=panel),
    ], oid=None, active=False)
    return {"objects": [root]}

def reward_cell(name):
    # The reward cell of the progress rewards, its ids renumbered.
    with open(os.path.join(PICKS, "ProgressRewardPanel.prefab.json")) as f:
        doc = json.load(f)
    found = []
    def walk(o):
        if any(c["type"] == "RewardCellView" for c in o.get("components", [])):
            found.append(o)
            return
        for c in o.get("children", []): walk(c)
    for o in doc["objects"]: walk(o)
    cell = copy.deepcopy(found[0])
    mapping = {}
    def collect(o):
        if "id" in o: mapping.setdefault(o["id"], nid())
        for c in o.get("components", []):
            if "id" in c: mapping.setdefault(c["id"], nid())
        for c in o.get("children", []): collect(c)
    collect(cell)
    def remap(v):
        if isinstance(v, dict):
            if set(v.keys()) == {"ref"} and v["ref"] in mapping: return {"ref": mapping[v["ref"]]}
            return {k: (mapping.get(x, x) if k == "id" else remap(x)) for k, x in v.items()}
        if isinstance(v, list): return [remap(x) for x in v]
        return v
    cell = remap(cell)
    cell["name"] = name
    cell["transform"] = rect(0, 0, 110, 110)
    return cell

def tier_popup():
    anim = nid(); show = nid(); popup = nid(); backdrop = nid(); panel = nid(); content = nid()
    row = nid(); range_text = nid(); cells = nid(); cell = reward_cell("Cell")
    cell_id = nid(); cell["id"] = cell_id
    tier_row = obj("TierRow", rect(0, 0, 1000, 120), [
        image(ROW),
        {"type": "RewardTierRow", "fields": {"rangeLabel": ref(range_text), "cellPrefab": ref(cell_id),
                                             "content": ref(cells)}},
    ], [
        label("Range", -380, 0, 200, 60, "", 30, GOLD, range_text),
        obj("Cells", rect(120, 0, 700, 110), [{"type": "HorizontalLayoutGroup", "fields": {
            "spacing": 12, "childControlWidth": False, "childControlHeight": False, "childAlignment": 3}}], oid=cells),
    ], oid=row)
    root = obj("RewardTierPopup", stretch(), [
        {"type": "Canvas", "fields": {"renderMode": 0, "sortingOrder": 40}},
        {"type": "GraphicRaycaster"},
        {"type": "LayoutOverlapAllowed"},
        {"type": "PanelPopAnimation", "id": anim, "fields": {"panel": ref(panel), "backdrop": ref(backdrop)}},
        {"type": "AnimatedShowHide", "id": show, "fields": {"animation": ref(anim)}},
        {"type": "RewardTierPopup", "id": popup, "fields": {"showHide": ref(show), "rowPrefab": ref(row),
                                                            "content": ref(content)}},
    ], [
        obj("Backdrop", stretch(), [image(SHADE, raycast=True)], oid=backdrop),
        obj("Panel", rect(0, 0, 1100, 860), [image(PANEL, raycast=True)], [
            label("Heading", 0, 385, 600, 60, "Rewards", 38),
            obj("Content", rect(0, 330, 1000, 700, pivot=[0.5, 1]), [{"type": "VerticalLayoutGroup", "fields": {
                "spacing": 10, "childControlWidth": False, "childControlHeight": False, "childAlignment": 1}}],
                oid=content),
            button("CloseButton", 420, 385, 200, 60, "Close", targets=[(popup, "Close")], color=GREY),
            obj("Templates", rect(0, 0, 0, 0), [], [tier_row, cell], active=False),
        ], oid=panel),
    ])
    return {"objects": [root]}

def write(path, doc):
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")

write(os.path.join(LISTS, "RankingScreen.prefab.json"), ranking_screen())
write(os.path.join(LISTS, "RewardTierPopup.prefab.json"), tier_popup())
assert next(ids) < 34000
