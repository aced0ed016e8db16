# Writes the group screens' panel documents under content/UI/Groups/: the facility upgrade, the
# energy refill, the deposit, the notice editor, the request list and the two log tabs, with the
# references their components read. Every component sits on its document's root. Panels that
# open over a screen have an inactive root (opened by activating it) holding their "Window" and,
# beside it, their message dialogs, so a notice a panel shows as it closes stays up. Object ids are
# 12000 onward. Run it again after changing the layout
# (python3 tools/contentbuilder/ui/make_group_panels.py) and commit what it writes.
import copy
import itertools
import json
import os
from ui_docs import obj, ref, calls, overlay_canvas, rect, stretch, text, image, label

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
OUT = os.path.join(ROOT, "content", "UI", "Groups")
DIALOG = os.path.join(ROOT, "content", "UI", "Popups", "MessageDialog.prefab.json")

ids = itertools.count(12000)
def nid(): return next(ids)

WHITE = [1, 1, 1, 1]; DIM = [0.78, 0.8, 0.84, 1]; GOLD = [0.95, 0.75, 0.3, 1]
PANEL = [0.12, 0.14, 0.2, 1]; ROW = [0.2, 0.24, 0.32, 1]; BLUE = [0.25, 0.45, 0.85, 1]

def button(name, x, y, w, h, label, bid=None, targets=(), color=BLUE, oid=None, size=26, ax=0.5, ay=None):
    img = nid()
    b = {"type": "Button", "fields": {"targetGraphic": ref(img)}}
    if targets: b["fields"]["onClick"] = calls(*targets)
    if bid: b["id"] = bid
    return obj(name, rect(x, y, w, h, ax, ay), [image(color, img, True), b],
               [obj("Label", stretch(), [text(label, size)])], oid=oid)
def field(name, x, y, w, h, fid, placeholder_size=26, content_type=None):
    tid = nid()
    f = {"textComponent": ref(tid), "text": ""}
    if content_type is not None: f["contentType"] = content_type
    return obj(name, rect(x, y, w, h), [image([0.08, 0.09, 0.12, 1], None, True),
               {"type": "InputField", "id": fid, "fields": f}],
               [obj("Text", {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                "anchoredPosition": [0, 0], "sizeDelta": [-24, -12]}}, [text("", placeholder_size, WHITE, tid, 513)])])

def dialog(name):
    """A copy of the kit's message dialog, inactive, drawn above the panels; answers (object, component id)."""
    with open(DIALOG) as f:
        doc = json.load(f)
    root = copy.deepcopy(doc["objects"][0])
    remap = {}
    def collect(o):
        if "id" in o: remap[o["id"]] = nid()
        for c in o.get("components", []):
            if "id" in c: remap[c["id"]] = nid()
        for ch in o.get("children", []): collect(ch)
    collect(root)
    def fix(v):
        if isinstance(v, dict):
            if set(v.keys()) == {"ref"} and v["ref"] in remap: return {"ref": remap[v["ref"]]}
            return {k: fix(x) for k, x in v.items()}
        if isinstance(v, list): return [fix(x) for x in v]
        return v
    def walk(o):
        if "id" in o: o["id"] = remap[o["id"]]
        for c in o.get("components", []):
            if "id" in c: c["id"] = remap[c["id"]]
            if "fields" in c: c["fields"] = fix(c["fields"])
            if c["type"] == "Canvas":
                c["fields"]["overrideSorting"] = True
                c["fields"]["sortingOrder"] = 40
        for ch in o.get("children", []): walk(ch)
    walk(root)
    root["name"] = name
    root["active"] = False
    component = next(c["id"] for c in root["components"] if c["type"] == "MessageDialog")
    return root, component

def pager(x, y):
    pid = nid(); lab = nid(); nxt = nid(); prv = nid()
    o = obj("Pager", rect(x, y, 420, 60), [{"type": "PagerControl", "id": pid, "fields": {
        "nextButton": ref(nxt), "previousButton": ref(prv), "label": ref(lab)}}], [
        button("Previous", -160, 0, 90, 56, "<", targets=[(pid, "PreviousPage")], oid=prv),
        label("Label", 0, 0, 200, 56, "1 / 1", 26, WHITE, lab),
        button("Next", 160, 0, 90, 56, ">", targets=[(pid, "NextPage")], oid=nxt),
    ])
    return o, pid

def window(name, w, h, component, children, title):
    """The panel's root: its component, its own drawing order above the screen, inactive until
    opened; below it the window (a dimmed backdrop that takes the clicks under it, the frame and
    its title). The caller adds the dialogs beside the window."""
    wid = component["fields"]["window"]["ref"] if "window" in component["fields"] else None
    frame = obj("Frame", rect(0, 0, w, h), [image(PANEL, None, True)],
                [label("Heading", 0, h / 2 - 46, w - 160, 60, title, 36, WHITE)] + children)
    win = obj("Window", stretch(), [image([0, 0, 0, 0.55], None, True)], [frame], oid=wid)
    return obj(name, stretch(), overlay_canvas(20) + [component], [win], active=False)

def write(name, root):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".prefab.json"), "w") as f:
        json.dump({"objects": [root]}, f, indent=1)
        f.write("\n")

def with_dialogs(root, *dialogs):
    root["children"].extend(dialogs)
    return root

# ---- LevelUpgradePanel
def level_upgrade():
    cid = nid()
    confirm, confirm_id = dialog("ConfirmDialog")
    info, info_id = dialog("InfoDialog")
    t_title, t_level, t_next, t_levtext, t_nexttext, t_cost = (nid() for _ in range(6))
    close_b, up_b, slot_a, slot_b, area = nid(), nid(), nid(), nid(), nid()
    def steps(prefix, x):
        views = []
        objs = []
        for k in range(4):
            vid = nid()
            step_ids = [nid() for _ in range(4)]
            objs.append(obj("%s%d" % (prefix, k + 1), rect(x, 60, 300, 60), [{"type": "LevelStepView", "id": vid,
                "fields": {"steps": [ref(s) for s in step_ids]}}],
                [obj("Step%d" % s, rect(-105 + 70 * s, 0, 56, 56), [image(GOLD if s else DIM), ],
                     [obj("Label", stretch(), [text(str(s), 24, [0.1, 0.1, 0.1, 1])])], oid=step_ids[s], active=False)
                 for s in range(4)], active=False))
            views.append(vid)
        return objs, views
    cur_objs, cur_ids = steps("CurrentSteps", -200)
    next_objs, next_ids = steps("NextSteps", 200)
    comp = {"type": "LevelUpgradePanel", "id": cid, "fields": {
        "closeButton": ref(close_b), "upgradeButton": ref(up_b), "titleLabel": ref(t_title),
        "levelLabel": ref(t_level), "nextLevelLabel": ref(t_next), "levelTextLabel": ref(t_levtext),
        "nextLevelTextLabel": ref(t_nexttext), "costLabel": ref(t_cost), "slotBCostObject": ref(slot_b),
        "slotACostObject": ref(slot_a), "upgradeArea": ref(area),
        "currentSteps": [ref(i) for i in cur_ids], "nextSteps": [ref(i) for i in next_ids],
        "confirmDialog": ref(confirm_id), "infoDialog": ref(info_id), "window": ref(nid())}}
    children = [
        label("Title", 0, 200, 700, 50, "", 32, GOLD, t_title),
        label("Level", -200, 130, 300, 44, "", 28, WHITE, t_level),
        label("Arrow", 0, 130, 80, 44, ">", 32, DIM),
        label("NextLevel", 200, 130, 300, 44, "", 28, WHITE, t_next),
    ] + cur_objs + next_objs + [
        label("LevelText", -200, 0, 320, 80, "", 24, DIM, t_levtext),
        label("NextLevelText", 200, 0, 320, 80, "", 24, DIM, t_nexttext),
        obj("UpgradeArea", rect(0, -150, 760, 160), [], [
            label("CostCaption", -200, 40, 260, 44, "Cost", 26, DIM),
            label("Cost", 0, 40, 240, 44, "", 30, GOLD, t_cost),
            obj("SlotBCost", rect(190, 40, 200, 44), [text("from the stores", 22, DIM)], oid=slot_b, active=False),
            obj("SlotACost", rect(190, 40, 200, 44), [text("from the treasury", 22, DIM)], oid=slot_a, active=False),
            button("UpgradeButton", 0, -40, 280, 64, "Upgrade", bid=up_b),
        ], oid=area),
        button("CloseButton", 400, 250, 64, 64, "X", bid=close_b),
    ]
    write("LevelUpgradePanel", with_dialogs(window("LevelUpgradePanel", 960, 600, comp, children, "Facility"),
                                            confirm, info))

# ---- EnergyRefillPanel
def energy_refill():
    cid = nid()
    confirm, confirm_id = dialog("ConfirmDialog")
    info, info_id = dialog("InfoDialog")
    t_pass, t_energy, t_cap, t_raise, t_price, fill = (nid() for _ in range(6))
    o_balance, o_pass, o_walletb = nid(), nid(), nid()
    close_b, refill_b, raise_b = nid(), nid(), nid()
    comp = {"type": "EnergyRefillPanel", "id": cid, "fields": {
        "freePassLabel": ref(t_pass), "energyLabel": ref(t_energy), "capLabel": ref(t_cap),
        "raiseLabel": ref(t_raise), "energyFill": ref(fill), "balancePriceObject": ref(o_balance),
        "freePassObject": ref(o_pass), "walletBPriceObject": ref(o_walletb), "priceLabel": ref(t_price),
        "closeButton": ref(close_b), "refillButton": ref(refill_b), "raiseButton": ref(raise_b),
        "infoDialog": ref(info_id), "confirmDialog": ref(confirm_id), "window": ref(nid())}}
    raise_img = nid()
    children = [
        label("EnergyCaption", -250, 170, 200, 44, "Energy", 28, DIM),
        label("Energy", 0, 170, 260, 44, "", 32, WHITE, t_energy),
        obj("Bar", rect(0, 110, 640, 36), [image([0.08, 0.09, 0.12, 1])], [
            obj("Fill", stretch(), [image([0.3, 0.8, 0.45, 1], fill, False,
                {"type": 3, "fillMethod": 0, "fillAmount": 0})])]),
        label("CapCaption", -250, 40, 200, 44, "Limit", 28, DIM),
        label("Cap", 0, 40, 260, 44, "", 30, WHITE, t_cap),
        label("PassCaption", -250, -20, 200, 44, "Free passes", 26, DIM),
        label("FreePasses", 0, -20, 260, 44, "", 28, WHITE, t_pass),
        obj("Price", rect(0, -80, 640, 44), [], [
            obj("FreePass", stretch(), [text("Refill with a free pass", 24, GOLD)], oid=o_pass, active=False),
            obj("WalletBPrice", stretch(), [], [
                label("Caption", -120, 0, 240, 44, "Price in gems", 24, DIM),
                label("Amount", 100, 0, 160, 44, "", 26, GOLD, t_price)], oid=o_walletb, active=False),
            obj("BalancePrice", stretch(), [text("Paid in coins", 24, DIM)], oid=o_balance, active=False),
        ]),
        button("RefillButton", -170, -170, 280, 64, "Refill", bid=refill_b),
        obj("RaiseButton", rect(170, -170, 280, 64), [image(BLUE, raise_img, True),
            {"type": "Button", "id": raise_b, "fields": {"targetGraphic": ref(raise_img)}}],
            [obj("Label", stretch(), [text("", 24, WHITE, t_raise)])]),
        button("CloseButton", 400, 230, 64, 64, "X", bid=close_b),
    ]
    write("EnergyRefillPanel", with_dialogs(window("EnergyRefillPanel", 960, 560, comp, children, "Group energy"),
                                            confirm, info))

# ---- DepositPanel
def deposit():
    cid = nid()
    info, info_id = dialog("InfoDialog")
    l1, slot, bal, l2, l3, l4, amount = (nid() for _ in range(7))
    mode_a, mode_b, close_b, ok_b = nid(), nid(), nid(), nid()
    comp = {"type": "DepositPanel", "id": cid, "fields": {
        "label1": ref(l1), "slotLabel": ref(slot), "balanceLabel": ref(bal), "label2": ref(l2),
        "label3": ref(l3), "label4": ref(l4), "amountField": ref(amount), "modeAObject": ref(mode_a),
        "modeBObject": ref(mode_b), "closeButton": ref(close_b), "confirmButton": ref(ok_b),
        "infoDialog": ref(info_id)}}
    children = [
        label("Label1", 0, 170, 700, 44, "", 28, GOLD, l1),
        obj("ModeA", rect(-330, 170, 40, 40), [image(GOLD)], oid=mode_a, active=False),
        obj("ModeB", rect(-330, 170, 40, 40), [image([0.55, 0.75, 1, 1])], oid=mode_b, active=False),
        label("Label2", -150, 100, 280, 44, "", 26, DIM, l2),
        label("Slot", 150, 100, 280, 44, "", 28, WHITE, slot),
        label("Label3", -150, 40, 280, 44, "", 26, DIM, l3),
        label("Balance", 150, 40, 280, 44, "", 28, WHITE, bal),
        label("Label4", -150, -30, 280, 44, "", 26, DIM, l4),
        field("Amount", 150, -30, 280, 56, amount),
        button("ConfirmButton", 0, -150, 280, 64, "Give", bid=ok_b),
        button("CloseButton", 340, 210, 64, 64, "X", bid=close_b),
    ]
    write("DepositPanel", with_dialogs(window("DepositPanel", 820, 520, comp, children, "Give to the group"), info))

# ---- NoticeEditorPanel (a tab: the component on the root)
def notice_editor():
    cid = nid()
    info, info_id = dialog("InfoDialog")
    fid, save_b = nid(), nid()
    comp = {"type": "NoticeEditorPanel", "id": cid, "fields": {
        "noticeField": ref(fid), "saveButton": ref(save_b), "infoDialog": ref(info_id)}}
    root = obj("NoticeEditorPanel", stretch(), [comp], [
        label("Heading", 0, -40, 800, 50, "Group notice", 30, GOLD, None) | {"transform": rect(0, -40, 800, 50, 0.5, 1)},
        field("Notice", 0, 20, 1000, 300, fid, 24),
        button("SaveButton", 0, -190, 240, 60, "Save", bid=save_b),
        info])
    write("NoticeEditorPanel", root)

# ---- GroupRequestList (RecordActionListPanel)
def request_list():
    cid = nid()
    info, info_id = dialog("InfoDialog")
    pg, pid = pager(0, -250)
    close_b, admit_b, decline_b, clear_b = nid(), nid(), nid(), nid()
    rows, views = [], []
    for i in range(8):
        vid, val, cnt, lab, flag = nid(), nid(), nid(), nid(), nid()
        ind = [nid() for _ in range(5)]
        col, r = i % 2, i // 2
        x, y = -235 + col * 470, 150 - r * 80
        img = nid()
        rows.append(obj("Row%d" % i, rect(x, y, 450, 70), [
            image(ROW, img, True),
            {"type": "StatSummaryView", "id": vid, "fields": {
                "valueText": ref(val), "countText": ref(cnt), "labelText": ref(lab), "flagObject": ref(flag),
                "v1Indicator": ref(ind[0]), "v2Indicator": ref(ind[1]), "v5Indicator": ref(ind[4]),
                "v3Indicator": ref(ind[2]), "v4Indicator": ref(ind[3])}},
            {"type": "Button", "fields": {"targetGraphic": ref(img), "onClick": calls((vid, "Click"))}}], [
            label("Name", -70, 12, 260, 36, "", 24, WHITE, lab, 513),
            label("Number", -130, -18, 140, 28, "", 18, DIM, val, 513),
            label("Level", 170, 12, 80, 36, "", 24, GOLD, cnt),
            obj("Flag", rect(205, 22, 20, 20), [image([0.3, 0.8, 0.45, 1])], oid=flag, active=False),
            obj("Tags", rect(90, -18, 250, 24), [], [
                obj("v%d" % (k + 1), rect(-100 + 50 * k, 0, 44, 22), [image([0.3, 0.34, 0.44, 1], ind[k])],
                    [obj("Label", stretch(), [text("v%d" % (k + 1), 14, DIM)])]) for k in range(5)]),
        ], active=False))
        views.append(vid)
    comp = {"type": "RecordActionListPanel", "id": cid, "fields": {
        "closeButton": ref(close_b), "admitButton": ref(admit_b), "declineButton": ref(decline_b),
        "clearButton": ref(clear_b), "infoDialog": ref(info_id), "pager": ref(pid),
        "views": [ref(v) for v in views]}}
    children = rows + [pg,
        button("AdmitButton", -300, -330, 240, 60, "Admit", bid=admit_b),
        button("DeclineButton", 0, -330, 240, 60, "Decline", bid=decline_b),
        button("ClearButton", 300, -330, 240, 60, "Decline all", bid=clear_b),
        button("CloseButton", 450, 340, 64, 64, "X", bid=close_b)]
    write("GroupRequestList", with_dialogs(window("GroupRequestList", 1060, 800, comp, children, "Requests to join"),
                                           info))

# ---- the two log tabs
def log_panel(name, cell_type, heading):
    cid = nid(); container = nid(); template = nid(); t_time = nid(); t_line = nid()
    row = obj("RowTemplate", rect(0, 0, 1000, 48), [image(ROW),
              {"type": cell_type, "fields": {"timeLabel": ref(t_time), "lineLabel": ref(t_line)}}], [
              label("Time", -380, 0, 220, 40, "", 20, DIM, t_time, 513),
              label("Line", 120, 0, 740, 40, "", 22, WHITE, t_line, 513)], oid=template, active=False)
    comp = {"type": name, "id": cid, "fields": {"rowPrefab": ref(template), "rowContainer": ref(container)}}
    viewport = nid()
    root = obj(name, stretch(), [comp], [
        obj("Heading", rect(0, -40, 800, 50, 0.5, 1), [text(heading, 30, GOLD)]),
        obj("Scroll", {"type": "RectTransform", "id": viewport, "fields": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 1],
             "anchoredPosition": [0, -40], "sizeDelta": [1040, -120]}}, [image([0.08, 0.09, 0.12, 0.6], None, True),
             {"type": "RectMask2D"},
             {"type": "ScrollRect", "fields": {"content": ref(container), "viewport": ref(viewport),
              "horizontal": False, "vertical": True}}], [
            obj("Rows", {"type": "RectTransform", "id": container, "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                 "pivot": [0.5, 1], "anchoredPosition": [0, -8], "sizeDelta": [0, 0]}},
                [{"type": "VerticalLayoutGroup", "fields": {"spacing": 6, "childAlignment": 1,
                  "childControlWidth": False, "childControlHeight": False,
                  "childForceExpandWidth": False, "childForceExpandHeight": False}},
                 {"type": "ContentSizeFitter", "fields": {"verticalFit": 2}}])]),
        row])
    write(name, root)

# ---- the pickers: the group list with its id search, and the two-at-most candidate picker
def id_search_picker():
    cid = nid()
    info, info_id = dialog("InfoDialog")
    pg, pid = pager(0, -290)
    search_b, close_b, pick_rec, pick_id, field_id, title = nid(), nid(), nid(), nid(), nid(), nid()
    cells = []
    cell_objs = []
    for i in range(7):
        cell = nid(); img = nid()
        labels = [nid() for _ in range(5)]
        cell_objs.append(obj("Cell%d" % i, rect(0, 190 - i * 62, 900, 56), [
            image([0.2, 0.24, 0.32, 0.2], img, True),
            {"type": "IdSearchPickerCell", "id": cell, "fields": {
                "idLabel": ref(labels[0]), "nameLabel": ref(labels[1]), "textLabel": ref(labels[2]),
                "ratioLabel": ref(labels[3]), "valueLabel": ref(labels[4])}},
            {"type": "Button", "fields": {"targetGraphic": ref(img), "onClick": calls((cell, "OnClick"))}}], [
            label("Id", -380, 0, 120, 44, "", 22, DIM, labels[0], 513),
            label("Name", -170, 0, 280, 44, "", 24, WHITE, labels[1], 513),
            label("Text", 90, 0, 220, 44, "", 22, DIM, labels[2], 513),
            label("Ratio", 260, 0, 120, 44, "", 22, WHITE, labels[3]),
            label("Value", 380, 0, 100, 44, "", 22, GOLD, labels[4])], active=False))
        cells.append(cell)
    comp = {"type": "IdSearchPickerPanel", "id": cid, "fields": {
        "searchButton": ref(search_b), "closeButton": ref(close_b), "pickRecordButton": ref(pick_rec),
        "pickIdButton": ref(pick_id), "searchField": ref(field_id), "infoDialog": ref(info_id),
        "titleLabel": ref(title), "pager": ref(pg["components"][0]["id"]), "cells": [ref(c) for c in cells]}}
    children = [
        label("Title", 0, 300, 700, 50, "", 32, GOLD, title),
        field("Search", -120, 240, 360, 52, field_id),
        button("SearchButton", 170, 240, 180, 52, "Search", bid=search_b),
    ] + cell_objs + [pg,
        button("PickIdButton", 0, -360, 260, 60, "Join", bid=pick_id),
        button("PickRecordButton", 0, -360, 260, 60, "Choose", bid=pick_rec),
        button("CloseButton", 470, 340, 64, 64, "X", bid=close_b)]
    write("IdSearchPickerPanel", with_dialogs(window("IdSearchPickerPanel", 1020, 820, comp, children, "Groups"), info))

def dual_select_picker():
    cid = nid()
    pg, pid = pager(0, -180)
    count, close_b, ok_b = nid(), nid(), nid()
    cells, cell_objs = [], []
    for i in range(2):
        cell = nid(); img = nid(); name = nid(); mark = nid(); btn = nid()
        values = [nid() for _ in range(3)]
        cell_objs.append(obj("Cell%d" % i, rect(-210 + 420 * i, 40, 380, 220), [
            image([0.2, 0.24, 0.32, 1], img, True),
            {"type": "DualSelectCell", "id": cell, "fields": {
                "nameLabel": ref(name), "valueLabels": [ref(v) for v in values], "button": ref(btn),
                "mark": ref(mark)}},
            {"type": "Button", "id": btn, "fields": {"targetGraphic": ref(img)}}], [
            label("Name", 0, 70, 340, 44, "", 28, WHITE, name),
            label("Value1", -110, 0, 100, 40, "", 24, GOLD, values[0]),
            label("Value2", 0, 0, 100, 40, "", 24, GOLD, values[1]),
            label("Value3", 110, 0, 100, 40, "", 24, GOLD, values[2]),
            obj("Mark", rect(0, -70, 200, 40), [image([0.3, 0.8, 0.45, 1])],
                [obj("Label", stretch(), [text("Chosen", 22, [0.1, 0.1, 0.1, 1])])], oid=mark, active=False)],
            active=False))
        cells.append(cell)
    comp = {"type": "DualSelectPanel", "id": cid, "fields": {
        "countLabel": ref(count), "closeButton": ref(close_b), "confirmButton": ref(ok_b),
        "pager": ref(pg["components"][0]["id"]), "cells": [ref(c) for c in cells]}}
    children = cell_objs + [pg,
        label("Count", 0, -240, 300, 40, "", 24, DIM, count),
        button("ConfirmButton", 0, -300, 260, 60, "Confirm", bid=ok_b),
        button("CloseButton", 420, 240, 64, 64, "X", bid=close_b)]
    write("DualSelectPanel", window("DualSelectPanel", 940, 640, comp, children, "Choose up to two"))

level_upgrade()
energy_refill()
deposit()
notice_editor()
request_list()
log_panel("GroupHistoryLogPanel", "GroupHistoryCell", "Group history")
log_panel("GroupContributionLogPanel", "GroupContributionCell", "Contributions")
id_search_picker()
dual_select_picker()
print("written:", sorted(f for f in os.listdir(OUT) if f.endswith(".prefab.json")))
