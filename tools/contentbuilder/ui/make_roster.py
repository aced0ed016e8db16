# Writes the roster's documents: the roster screen (content/UI/HubPopups/RosterScreen: four
# entry cells with the pager, the detail view with its values, skill cells, visual and the four
# action buttons, the gate panel of an empty roster and the close button), its rename popup
# and skill learn popup (content/UI/HubPopups/RosterRenamePopup, SkillLearnPopup) and the roster's
# content (content/UI/Roster: the four demo companions' definitions and their skills' cells;
# tests/support/demo/DemoAccountHubRoster.cpp has the same prices). Object ids are 43000
# onward. Run it again after changing the layout (python3 tools/contentbuilder/ui/make_roster.py)
# and commit what it writes.
import itertools
import json
import os
from ui_docs import obj, ref, calls, overlay_canvas, rect, stretch, text, image, label

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
POPUPS = os.path.join(ROOT, "content", "UI", "HubPopups")
ROSTER = os.path.join(ROOT, "content", "UI", "Roster")

ids = itertools.count(43000)
def nid(): return next(ids)

WHITE = [1, 1, 1, 1]; DIM = [0.78, 0.8, 0.84, 1]; GOLD = [0.95, 0.75, 0.3, 1]; GREEN = [0.4, 0.85, 0.45, 1]
PANEL = [0.12, 0.14, 0.2, 1]; ROW = [0.2, 0.24, 0.32, 1]; BLUE = [0.25, 0.45, 0.85, 1]; RED = [0.75, 0.25, 0.25, 1]
BG = [0.07, 0.08, 0.11, 0.96]

def button(name, x, y, w, h, label, bid=None, targets=(), color=BLUE, size=26, active=True, oid=None):
    img = nid()
    b = {"type": "Button", "fields": {"targetGraphic": ref(img)}}
    if targets: b["fields"]["onClick"] = calls(*targets)
    if bid: b["id"] = bid
    return obj(name, rect(x, y, w, h), [image(color, img, True), b],
               [obj("Label", stretch(), [text(label, size)])], oid=oid, active=active)

# ---- the roster's content: four companions, three skills each

SKILLS = [
    # number, name, required level, balance price, wallet B price, materials 1 to 5
    (1, "Spark", 1, 30, 200, [2, 0, 0, 0, 0]),
    (2, "Guard", 10, 60, 400, [0, 3, 0, 0, 0]),
    (3, "Surge", 20, 90, 800, [2, 2, 1, 0, 0]),
]
COMPANIONS = [("ember", "Ember"), ("tide", "Tide"), ("grove", "Grove"), ("flint", "Flint")]

def write_content():
    os.makedirs(ROSTER, exist_ok=True)
    for (number, name, _, _, _, _) in SKILLS:
        with open(os.path.join(ROSTER, "skill_%d.asset.json" % number), "w") as f:
            json.dump({"type": "EntryAsset", "fields": {"Name": name, "Number": number,
                       "Icon": {"guid": "@Unlocks/Icons/w_strike" if number % 2 else "@Unlocks/Icons/w_guard"}}}, f)
            f.write("\n")
    for (key, name) in COMPANIONS:
        fields = {"Key": key, "DisplayName": name,
                  "Skills": [{"Number": n, "Name": s, "RequiredLevel": lvl,
                              "Cell": {"guid": "@Roster/Skills/%d" % n}} for (n, s, lvl, _, _, _) in SKILLS],
                  "BalancePrices": [b for (_, _, _, b, _, _) in SKILLS],
                  "WalletPrices": [w for (_, _, _, _, w, _) in SKILLS],
                  "MaterialCosts": [{"Amount%d" % (i + 1): m[i] for i in range(5)} for (_, _, _, _, _, m) in SKILLS]}
        with open(os.path.join(ROSTER, key + ".asset.json"), "w") as f:
            json.dump({"type": "RosterDefinition", "fields": fields}, f)
            f.write("\n")

# ---- the roster screen

def roster_cell(index, y):
    """One entry cell, hidden until a load fills it."""
    cid = nid(); name = nid(); level = nid(); active = nid(); selected = nid(); hover = nid()
    return obj("Cell%d" % index, rect(0, y, 520, 130), [image(ROW, None, True),
               {"type": "RosterCell", "id": cid, "fields": {
                   "nameText": ref(name), "levelText": ref(level), "activeMark": ref(active),
                   "selectedMark": ref(selected), "hoverMark": ref(hover)}}], [
        obj("Selected", stretch(), [image([0.95, 0.75, 0.3, 0.3])], oid=selected, active=False),
        obj("Hover", stretch(), [image([1, 1, 1, 0.08])], oid=hover, active=False),
        label("Name", -60, 18, 360, 50, "", 32, WHITE, name, 513),
        obj("LevelRow", rect(-60, -30, 360, 40), [], [
            label("Prefix", -130, 0, 100, 40, "Lv.", 26, GOLD, None, 513),
            label("Level", 20, 0, 200, 40, "", 26, GOLD, level, 513)]),
        obj("Active", rect(190, 0, 110, 44), [image(GREEN)], [
            obj("Label", stretch(), [text("Active", 24, [0.05, 0.15, 0.05, 1])])], oid=active, active=False),
    ], active=False), cid

def pager(x, y):
    pid = nid(); lab = nid(); nxt = nid(); prv = nid()
    return obj("Pager", rect(x, y, 420, 60), [{"type": "PagerControl", "id": pid, "fields": {
        "nextButton": ref(nxt), "previousButton": ref(prv), "label": ref(lab)}}], [
        button("Previous", -160, 0, 90, 56, "<", oid=prv, targets=[(pid, "PreviousPage")]),
        label("Label", 0, 0, 200, 56, "1 / 1", 26, WHITE, lab),
        button("Next", 160, 0, 90, 56, ">", oid=nxt, targets=[(pid, "NextPage")]),
    ]), pid

def skill_cell(index, x):
    cid = nid(); icon = nid(); img = nid(); ph = nid(); anchor = nid(); number = nid(); marker = nid()
    swap = nid()
    # The icon view swaps its look through a cache beside it: a skill not yet learned is shown
    # in the cell's state look, greyed by the shipped material of the greyed shader.
    return obj("Skill%d" % index, rect(x, 0, 110, 110), [image(ROW, None, True),
               {"type": "CountedItemCell", "id": cid, "fields": {
                   "icon": ref(icon), "numberText": ref(number), "marker": ref(marker)}}], [
        obj("Icon", stretch(), [{"type": "MaterialSwapCache", "id": swap, "fields": {
                                    "baseMaterial": {"resource": "UI/Materials/Greyed"}}},
                                {"type": "ItemIconView", "id": icon, "fields": {
            "iconImage": ref(img), "placeholder": ref(ph), "anchor": ref(anchor),
            "materialOverride": ref(swap)}}], [
            obj("Image", rect(0, 0, 90, 90), [image(WHITE, img)]),
            obj("Placeholder", stretch(), [text("", 24, DIM)], oid=ph),
            obj("Anchor", stretch(), [{"type": "SortingGroup"}], oid=anchor, active=False)]),
        label("Number", 0, -40, 100, 30, "", 22, WHITE, number),
        obj("Marker", rect(40, 40, 26, 26), [image(GOLD, marker)], active=False),
    ]), cid

def visual_host(x=-230, y=120, w=380, h=420):
    host = nid(); view = nid(); panel = nid(); busy = nid(); status = nid(); retry = nid()
    return obj("Visual", rect(x, y, w, h), [{"type": "SortingGroup"},
               {"type": "SpawnedVisualView", "id": view, "fields": {
                   "statusPanel": ref(panel), "busyIndicator": ref(busy), "statusText": ref(status),
                   "retryButton": ref(retry), "loadingText": "Loading", "failureText": "No picture yet"}}], [
        obj("Status", stretch(), [image([0.16, 0.19, 0.27, 1])], [
            obj("Busy", rect(0, 40, 60, 60), [image(GOLD)], oid=busy),
            label("Text", 0, -30, 340, 50, "", 26, DIM, status),
            button("Retry", 0, -110, 160, 56, "Retry", bid=retry),
        ], oid=panel, active=False),
    ], oid=host), host

def value_row(name, y, caption, tid):
    return obj(name, rect(200, y, 440, 44), [], [
        label("Caption", -120, 0, 200, 44, caption, 26, DIM, None, 513),
        label("Value", 110, 0, 220, 44, "-", 28, WHITE, tid, 513)])

def detail_view():
    d = {k: nid() for k in ["detail", "view", "name", "level", "a", "b", "progress", "c", "c2", "d", "d2", "fill",
                            "activate", "deactivate", "delete", "rename"]}
    visual, host = visual_host()
    cells = []; cell_refs = []
    for i in range(3):
        c, cid = skill_cell(i + 1, -140 + i * 140)
        cells.append(c); cell_refs.append(ref(cid))
    root = obj("Detail", rect(300, 20, 1000, 820), [image(PANEL, None, True),
               {"type": "RosterDetailView", "id": d["view"], "fields": {
                   "nameText": ref(d["name"]), "levelText": ref(d["level"]), "valueAText": ref(d["a"]),
                   "valueBText": ref(d["b"]), "progressText": ref(d["progress"]), "valueCText": ref(d["c"]),
                   "valueC2Text": ref(d["c2"]), "valueDText": ref(d["d"]), "valueD2Text": ref(d["d2"]),
                   "progressFill": ref(d["fill"]), "skillCells": cell_refs,
                   "activateButton": ref(d["activate"]), "deactivateButton": ref(d["deactivate"]),
                   "deleteButton": ref(d["delete"]), "renameButton": ref(d["rename"]),
                   "visualHost": ref(host)}}], [
        label("Name", 200, 340, 520, 70, "-", 44, WHITE, d["name"], 513),
        obj("LevelRow", rect(200, 280, 440, 44), [], [
            label("Caption", -120, 0, 200, 44, "Level", 26, DIM, None, 513),
            label("Level", 110, 0, 220, 44, "-", 30, GOLD, d["level"], 513)]),
        obj("Progress", rect(200, 220, 440, 40), [image(ROW)], [
            obj("Fill", stretch(), [image(GREEN, d["fill"], False, {"type": 3, "fillMethod": 0, "fillAmount": 0})]),
            label("Text", 0, 0, 420, 40, "-", 24, WHITE, d["progress"])]),
        value_row("Strength", 150, "Strength", d["a"]),
        value_row("Guard", 100, "Guard", d["b"]),
        value_row("Speed", 50, "Speed", d["c"]),
        value_row("SpeedBonus", 0, "Speed bonus", d["c2"]),
        value_row("Focus", -50, "Focus", d["d"]),
        value_row("FocusBonus", -100, "Focus bonus", d["d2"]),
        label("SkillsTitle", 0, -160, 900, 40, "Skills", 28, GOLD),
        obj("Skills", rect(0, -240, 900, 120), [], cells),
        obj("Buttons", rect(0, -360, 960, 80), [], [
            button("Activate", -330, 0, 220, 64, "Make active", bid=d["activate"], color=[0.25, 0.6, 0.35, 1]),
            button("Deactivate", -330, 0, 220, 64, "Stand down", bid=d["deactivate"], active=False),
            button("Rename", -90, 0, 220, 64, "Rename", bid=d["rename"]),
            button("Delete", 150, 0, 220, 64, "Release", bid=d["delete"], color=RED),
        ]),
        visual,
    ], oid=d["detail"])
    return root, d["view"], d["detail"]

def requirement(name, y):
    icon = nid(); t = nid()
    return obj(name, rect(0, y, 760, 60), [], [
        obj("Icon", rect(-340, 0, 48, 48), [image(WHITE, icon)]),
        label("Text", 40, 0, 680, 60, "", 28, WHITE, t, 513)]), {"Icon": ref(icon), "Text": ref(t)}

def gate_panel():
    gid = nid(); enter = nid(); blocked = nid()
    level, level_line = requirement("LevelLine", 40)
    flag, flag_line = requirement("FlagLine", -30)
    return obj("Gate", rect(0, 0, 900, 520), [image(PANEL, None, True),
               {"type": "RosterGatePanel", "id": gid, "fields": {
                   "levelLine": level_line, "flagLine": flag_line, "enterButton": ref(enter),
                   "blockedObject": ref(blocked)}}], [
        label("Title", 0, 190, 820, 60, "No companions yet", 40, GOLD),
        label("Hint", 0, 120, 820, 50, "Meet your first companion on the road", 28, DIM),
        level, flag,
        button("EnterButton", 0, -140, 280, 70, "Set out", bid=enter),
        label("Blocked", 0, -210, 820, 40, "Not open yet", 24, [1, 0.72, 0.5, 1], oid=blocked),
    ], active=False), gid

def roster_screen():
    screen = nid(); list_id = nid()
    cells = []; cell_refs = []
    for i in range(4):
        # The first row sits just under the list panel's top edge.
        c, cid = roster_cell(i + 1, 315 - i * 150)
        cells.append(c); cell_refs.append(ref(cid))
    page, pager_id = pager(0, -390)
    detail, detail_id, detail_object = detail_view()
    gate, gate_id = gate_panel()
    return obj("RosterScreen", stretch(), overlay_canvas(30) + [{"type": "LayoutOverlapAllowed"}, 
        {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [1920, 1080],
                                            "matchWidthOrHeight": 0.5}},
        {"type": "RosterScreen", "id": screen, "fields": {
            "pager": ref(pager_id), "cells": cell_refs, "detail": ref(detail_id), "gate": ref(gate_id),
            "listObjects": [ref(list_id), ref(detail_object)]}}], [
        obj("Background", stretch(), [image(BG, None, True)]),
        obj("Header", rect(0, 480, 1920, 120), [image([0.1, 0.11, 0.16, 0.95])], [
            label("Title", 0, 0, 900, 80, "Companions", 44, WHITE)]),
        obj("List", rect(-560, -20, 560, 880), [image(PANEL)], [
            obj("Cells", rect(0, 40, 540, 640), [], cells),
            page,
        ], oid=list_id),
        detail,
        gate,
        button("CloseButton", 860, 480, 120, 80, "Close", targets=[(screen, "Close")], color=RED),
    ])

def window(name, component, children, w=900, h=640):
    """A popup root with the kit's window: the dimmed backdrop, the panel and its close button."""
    win = nid(); panel = nid(); close = nid()
    frame = obj("Panel", rect(0, 0, w, h), [image(PANEL, None, True)],
                list(children) + [button("CloseButton", w / 2 - 50, h / 2 - 45, 80, 70, "X", bid=close,
                                         color=RED)], oid=panel)
    return obj(name, stretch(), overlay_canvas(45) + [{"type": "LayoutOverlapAllowed"}, component], [
        obj("Window", stretch(), [image([0, 0, 0, 0.55], None, True),
            {"type": "PopupWindow", "id": win, "fields": {"panel": ref(panel), "closeButton": ref(close)}}],
            [frame])])

def rename_popup():
    pid = nid(); field = nid(); field_text = nid(); amount = nid()
    confirm = nid(); confirm_a = nid(); link = nid(); shop = nid()
    visual, host = visual_host(-230, 40, 320, 360)
    component = {"type": "RosterRenamePopup", "id": pid, "fields": {
        "visualHost": ref(host), "confirmButton": ref(confirm), "confirmButtonA": ref(confirm_a),
        "linkButton": ref(link), "shopButton": ref(shop), "nameInput": ref(field), "amountText": ref(amount)}}
    return window("RosterRenamePopup", component, [
        label("Title", 0, 270, 700, 60, "Rename your companion", 36, GOLD),
        visual,
        obj("NameField", rect(170, 120, 440, 70), [image([0.08, 0.09, 0.12, 1], None, True),
            {"type": "InputField", "id": field, "fields": {"textComponent": ref(field_text), "text": ""}}], [
            obj("Text", {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                "anchoredPosition": [0, 0], "sizeDelta": [-24, -12]}}, [text("", 30, WHITE, field_text, 513)])]),
        label("Hint", 170, 60, 440, 40, "1 to 20 characters", 22, DIM),
        obj("Tickets", rect(170, 0, 440, 44), [], [
            label("Caption", -90, 0, 260, 44, "Rename tickets held", 24, DIM, None, 513),
            label("Amount", 150, 0, 120, 44, "0", 28, WHITE, amount, 513)]),
        button("ConfirmButton", 170, -90, 300, 70, "Rename (5 tickets)", bid=confirm, color=[0.25, 0.6, 0.35, 1]),
        button("ConfirmButtonA", 170, -90, 300, 70, "Rename (3 tickets)", bid=confirm_a, color=[0.25, 0.6, 0.35, 1]),
        button("LinkButton", -150, -240, 260, 60, "Video", bid=link),
        button("ShopButton", 150, -240, 260, 60, "Get tickets", bid=shop),
    ])

def learn_popup():
    pid = nid(); title = nid(); wallet = nid(); balance = nid(); learn = nid(); learn_balance = nid(); close = nid()
    cells = []; cell_refs = []
    for i in range(5):
        cid = nid(); img = nid(); amount = nid()
        cells.append(obj("Material%d" % (i + 1), rect(-280 + i * 140, 0, 110, 110), [image(ROW),
                     {"type": "AsyncSpriteImage", "id": cid, "fields": {"image": ref(img), "amountLabel": ref(amount)}}], [
            obj("Icon", rect(0, 10, 80, 80), [image(WHITE, img)]),
            label("Need", 0, -42, 100, 30, "0", 22, WHITE, amount)]))
        cell_refs.append(ref(cid))
    component = {"type": "SkillLearnPopup", "id": pid, "fields": {
        "titleText": ref(title), "walletPriceText": ref(wallet), "balancePriceText": ref(balance),
        "materialCells": cell_refs, "learnButton": ref(learn), "learnWithBalanceButton": ref(learn_balance),
        "closeButton": ref(close)}}
    return obj("SkillLearnPopup", stretch(), overlay_canvas(45) + [{"type": "LayoutOverlapAllowed"}, component], [
        obj("Backdrop", stretch(), [image([0, 0, 0, 0.55], None, True)]),
        obj("Panel", rect(0, 0, 900, 600), [image(PANEL, None, True)], [
            label("Title", 0, 240, 760, 60, "Learn", 38, GOLD, title),
            label("MaterialsTitle", 0, 160, 760, 40, "Coins and materials", 26, DIM),
            obj("Materials", rect(0, 70, 760, 120), [], cells),
            obj("WalletRow", rect(-200, -80, 360, 50), [], [
                label("Caption", -60, 0, 200, 50, "Coins", 26, DIM, None, 513),
                label("Price", 110, 0, 140, 50, "0", 30, GOLD, wallet, 513)]),
            obj("BalanceRow", rect(220, -80, 360, 50), [], [
                label("Caption", -60, 0, 200, 50, "Gems", 26, DIM, None, 513),
                label("Price", 110, 0, 140, 50, "0", 30, BLUE, balance, 513)]),
            button("LearnButton", -200, -180, 300, 70, "Learn with coins", bid=learn, color=[0.25, 0.6, 0.35, 1]),
            button("LearnWithBalanceButton", 220, -180, 300, 70, "Learn with gems", bid=learn_balance),
            button("CloseButton", 400, 255, 80, 70, "X", bid=close, color=RED),
        ]),
    ])

def main():
    write_content()
    os.makedirs(POPUPS, exist_ok=True)
    for name, make in [("RosterScreen", roster_screen), ("RosterRenamePopup", rename_popup),
                       ("SkillLearnPopup", learn_popup)]:
        with open(os.path.join(POPUPS, name + ".prefab.json"), "w") as f:
            json.dump({"objects": [make()]}, f, indent=1)
            f.write("\n")

if __name__ == "__main__":
    main()
