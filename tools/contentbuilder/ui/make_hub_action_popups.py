# Writes the hub's choice screens (content/UI/HubPopups): PartChangePopup (with the kit's typed
# confirmation popup inside it), RewardRecordListScreen, TitleSelectionScreen, NameColourScreen
# and PaidChoicePopup. Object ids are 48000 onward. Run it again after changing the layout
# (python3 tools/contentbuilder/ui/make_hub_action_popups.py) and commit what it writes.
import copy
import itertools
import json
import os
from ui_docs import obj, ref, calls, rect, stretch, text, label

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
HUB = os.path.join(ROOT, "content", "UI", "HubPopups")
KIT = os.path.join(ROOT, "content", "UI", "Popups")
LISTS = os.path.join(ROOT, "content", "UI", "PooledLists")

ids = itertools.count(48000)
def nid(): return next(ids)

WHITE = [1, 1, 1, 1]; DIM = [0.78, 0.8, 0.84, 1]; GOLD = [0.95, 0.75, 0.3, 1]
PANEL = [0.12, 0.14, 0.2, 1]; ROW = [0.2, 0.24, 0.32, 1]; LIGHT = [0.32, 0.4, 0.55, 1]
BLUE = [0.25, 0.45, 0.85, 1]; GREY = [0.35, 0.35, 0.4, 1]; SHADE = [0, 0, 0, 0.6]
# The five part keys' pictures, in the key order v1 .. v5.
PART_SPRITES = ["UI/Icons/coin", "UI/Icons/gem", "UI/Icons/star", "UI/Icons/frame", "UI/Icons/lock"]

def image(color, oid=None, raycast=False, sprite=None):
    c = {"type": "Image", "fields": {"color": color, "raycastTarget": raycast}}
    if sprite: c["fields"]["sprite"] = {"sprite": sprite}
    if oid: c["id"] = oid
    return c
def button(name, x, y, w, h, caption, targets=(), color=BLUE, bid=None, size=26, oid=None):
    img = nid()
    b = {"type": "Button", "fields": {"targetGraphic": ref(img)}}
    if targets: b["fields"]["onClick"] = calls(*targets)
    if bid: b["id"] = bid
    return obj(name, rect(x, y, w, h), [image(color, img, True), b], [obj("Label", stretch(), [text(caption, size)])],
               oid=oid)
def root(name, fields, panel_children, size, order=30, extra=()):
    window = nid(); panel = nid(); close = nid()
    comp = dict(fields); cid = comp.pop("_id")
    return obj(name, stretch(), [
        {"type": "Canvas", "fields": {"renderMode": 0, "sortingOrder": order}},
        {"type": "GraphicRaycaster"}, {"type": "LayoutOverlapAllowed"},
        {"type": name, "id": cid, "fields": comp},
    ], [
        obj("Window", stretch(), [{"type": "PopupWindow", "id": window,
                                   "fields": {"panel": ref(panel), "closeButton": ref(close)}}], [
            obj("Backdrop", stretch(), [image(SHADE, raycast=True)]),
            obj("Panel", rect(0, 0, size[0], size[1]), [image(PANEL, raycast=True)], [
                button("CloseButton", size[0] / 2 - 110, size[1] / 2 - 50, 180, 60, "Close", color=GREY, bid=close),
                *panel_children,
            ], oid=panel),
        ]),
        *extra,
    ], active=False)

def renumbered(tree):
    # A copy of another document's object with its ids moved into this family's range.
    tree = copy.deepcopy(tree)
    mapping = {}
    def collect(o):
        if "id" in o: mapping.setdefault(o["id"], nid())
        for c in o.get("components", []):
            if "id" in c: mapping.setdefault(c["id"], nid())
        for c in o.get("children", []): collect(c)
    collect(tree)
    def remap(v):
        if isinstance(v, dict):
            if set(v.keys()) == {"ref"} and v["ref"] in mapping: return {"ref": mapping[v["ref"]]}
            return {k: (mapping.get(x, x) if k == "id" else remap(x)) for k, x in v.items()}
        if isinstance(v, list): return [remap(x) for x in v]
        return v
    return remap(tree), mapping

def component_in(path, component):
    with open(path) as f:
        doc = json.load(f)
    found = []
    def walk(o):
        if any(c["type"] == component for c in o.get("components", [])): found.append(o); return
        for c in o.get("children", []): walk(c)
    for o in doc["objects"]: walk(o)
    return found[0]

def component_id(tree, component):
    return next(c["id"] for c in tree["components"] if c["type"] == component)

# ---- part change

def part_toggle(i, tid):
    sprites = {}
    for v, s in enumerate(PART_SPRITES):
        sprites["normal%d" % (v + 1)] = {"sprite": s}
        sprites["highlighted%d" % (v + 1)] = {"sprite": s}
    return obj("Part%d" % (i + 1), rect(-260 + i * 260, 90, 180, 180), [
        image(WHITE, raycast=True, sprite=PART_SPRITES[0]),
        {"type": "VariantToggleButton", "id": tid, "fields": sprites},
    ], active=False)

def part_slot(i, sid):
    return obj("Slot%d" % (i + 1), rect(-160 + i * 160, -110, 110, 110), [
        image(WHITE, sprite=PART_SPRITES[0]),
        {"type": "ImageSwitcher", "id": sid, "fields": {
            "v1Sprite": {"sprite": PART_SPRITES[0]}, "v2Sprite": {"sprite": PART_SPRITES[1]},
            "v3Sprite": {"sprite": PART_SPRITES[2]}, "v4Sprite": {"sprite": PART_SPRITES[3]},
            "v5Sprite": {"sprite": PART_SPRITES[4]}}},
    ], active=False)

def part_change():
    popup = nid(); pay = nid(); status_pay = nid(); link = nid(); content = nid(); count = nid(); extra = nid()
    toggles = [nid() for _ in range(3)]; slots = [nid() for _ in range(3)]
    confirm_tree, mapping = renumbered(component_in(os.path.join(KIT, "TypedConfirmPopup.prefab.json"),
                                                    "TypedConfirmPopup"))
    confirm_tree["active"] = False
    # Drawn over the part change popup's own canvas.
    for c in confirm_tree["components"]:
        if c["type"] == "Canvas": c["fields"].update({"sortingOrder": 40, "overrideSorting": True})
    confirm = component_id(confirm_tree, "TypedConfirmPopup")
    return {"objects": [root("PartChangePopup", {
        "_id": popup, "payButton": ref(pay), "statusPayButton": ref(status_pay), "linkButton": ref(link),
        "contentButton": ref(content), "countLabel": ref(count), "toggles": [ref(t) for t in toggles],
        "extra": ref(extra), "slots": [ref(s) for s in slots], "confirm": ref(confirm)}, [
        label("Heading", 0, 300, 700, 60, "Change parts", 40),
        label("Hint", 0, 215, 900, 40, "Pick the parts to change", 26, DIM),
        *[part_toggle(i, t) for i, t in enumerate(toggles)],
        label("ChosenCaption", -330, -110, 200, 40, "Chosen", 26, DIM),
        *[part_slot(i, s) for i, s in enumerate(slots)],
        label("TicketsCaption", -250, -215, 260, 40, "Rename tickets", 24, DIM, align=516),
        label("Tickets", -60, -215, 100, 40, "0", 28, GOLD, count, align=513),
        button("PayButton", 200, -215, 300, 64, "Change for 5", bid=pay),
        button("StatusPayButton", 200, -215, 300, 64, "Change for 1", bid=status_pay),
        button("LinkButton", -200, -300, 300, 56, "Get the pass", color=GREY, bid=link, size=22),
        button("ContentButton", 200, -300, 300, 56, "Ticket shop", color=GREY, bid=content, size=22),
        obj("Extra", rect(0, 0, 10, 10), [], oid=extra, active=False),
    ], (1000, 720), extra=[confirm_tree])]}

# ---- reward records

def record_cell(i, cid):
    icon = nid(); title = nid(); number = nid(); date = nid(); alt = nid(); normal = nid()
    reward = copy.deepcopy(component_in(os.path.join(LISTS, "CellClaimScreen.prefab.json"), "RewardCellView"))
    reward, _ = renumbered(reward)
    reward["name"] = "Reward"; reward["transform"] = rect(420, 0, 110, 110); reward.pop("active", None)
    return obj("Cell%d" % (i + 1), rect(0, 250 - i * 125, 1100, 112), [
        image(ROW),
        {"type": "RewardRecordCell", "id": cid, "fields": {
            "icon": ref(icon), "titleLabel": ref(title), "numberLabel": ref(number), "dateLabel": ref(date),
            "alternateMark": ref(alt), "normalMark": ref(normal), "rewardCell": ref(component_id(reward, "RewardCellView"))}},
    ], [
        obj("Normal", stretch(), [image(ROW)], oid=normal),
        obj("Alternate", stretch(), [image([0.42, 0.32, 0.12, 1])], oid=alt, active=False),
        obj("Icon", rect(-480, 0, 90, 90), [image(WHITE, icon)]),
        label("Title", -170, 18, 500, 44, "", 28, WHITE, title, align=513),
        label("Date", -170, -25, 500, 36, "", 22, DIM, date, align=513),
        label("Number", 230, 0, 160, 50, "", 30, GOLD, number),
        reward,
    ], active=False)

def reward_records():
    screen = nid(); cells = [nid() for _ in range(5)]
    return {"objects": [root("RewardRecordListScreen", {"_id": screen, "cells": [ref(c) for c in cells]}, [
        label("Heading", 0, 370, 700, 60, "Reward records", 40),
        *[record_cell(i, c) for i, c in enumerate(cells)],
    ], (1200, 860))]}

# ---- titles

def with_transform_id(o, tid):
    # The row parent is referenced as a Transform: the id goes on the object's transform.
    o["transform"]["id"] = tid
    return o

def title_row(rid, oid):
    name = nid(); mark = nid(); bg = nid()
    return obj("RowTemplate", rect(0, 0, 560, 70), [
        image(ROW, bg, True),
        {"type": "Button", "fields": {"targetGraphic": ref(bg), "onClick": calls((rid, "Click"))}},
        {"type": "LayoutElement", "fields": {"preferredHeight": 70}},
        {"type": "TitleRowView", "id": rid, "fields": {"nameLabel": ref(name), "currentMark": ref(mark),
                                                       "background": ref(bg), "normalColour": ROW,
                                                       "selectedColour": LIGHT}},
    ], [
        label("Name", -40, 0, 420, 50, "", 28, WHITE, name, align=513),
        obj("Current", rect(220, 0, 100, 40), [image(GOLD)], [obj("Label", stretch(), [text("In use", 20, PANEL)])],
            oid=mark, active=False),
    ], oid=oid, active=False)

def titles():
    screen = nid(); name = nid(); desc = nid(); kind = nid(); apply = nid(); rows = nid(); template = nid()
    row = nid()
    return {"objects": [root("TitleSelectionScreen", {
        "_id": screen, "nameLabel": ref(name), "descriptionLabel": ref(desc), "kindLabel": ref(kind),
        "applyButton": ref(apply), "rowParent": ref(rows), "rowPrefab": ref(template)}, [
        label("Heading", 0, 370, 700, 60, "Titles", 40),
        with_transform_id(obj("Rows", rect(-280, -20, 580, 700), [
            {"type": "VerticalLayoutGroup", "fields": {"spacing": 8, "childAlignment": 1,
                                                       "childControlWidth": False, "childControlHeight": False}},
        ], []), rows),
        title_row(row, template),
        obj("Detail", rect(300, -20, 520, 700), [image(ROW)], [
            label("Name", 0, 270, 480, 60, "", 34, WHITE, name),
            label("Kind", 0, 215, 480, 40, "", 26, WHITE, kind),
            label("Description", 0, 60, 460, 240, "", 24, DIM, desc, align=257),
            button("ApplyButton", 0, -280, 260, 70, "Use this title", bid=apply),
        ]),
    ], (1200, 860))]}

# ---- name colours

def colour_cell(i, cid):
    marker = nid(); bg = nid()
    return obj("Cell%d" % (i + 1), rect(-300 + (i % 3) * 300, 130 - (i // 3) * 200, 260, 170), [
        image(ROW, bg, True),
        {"type": "Button", "fields": {"targetGraphic": ref(bg)}},
        {"type": "NameColourCell", "id": cid, "fields": {"marker": ref(marker)}},
    ], [
        obj("Marker", rect(0, -70, 200, 12), [image(GOLD)], oid=marker, active=False),
        label("Sample", 0, 10, 240, 80, "Aa", 48, WHITE),
    ])

def name_colours():
    screen = nid(); preview = nid(); pager = nid(); page = nid(); prev_b = nid(); next_b = nid()
    cells = [nid() for _ in range(6)]
    return {"objects": [root("NameColourScreen", {
        "_id": screen, "cells": [ref(c) for c in cells], "previewLabel": ref(preview), "pager": ref(pager)}, [
        label("Heading", 0, 370, 700, 60, "Name colour", 40),
        obj("PreviewBack", rect(0, 285, 700, 80), [image(ROW)], [label("Preview", 0, 0, 680, 70, "", 40, WHITE, preview)]),
        *[colour_cell(i, c) for i, c in enumerate(cells)],
        obj("Pager", rect(0, -230, 500, 70), [
            {"type": "PagerControl", "id": pager, "fields": {"nextButton": ref(next_b), "previousButton": ref(prev_b),
                                                            "label": ref(page)}},
        ], [
            button("Previous", -180, 0, 120, 60, "<", targets=[(pager, "PreviousPage")], oid=prev_b),
            label("Page", 0, 0, 200, 60, "", 28, WHITE, page),
            button("Next", 180, 0, 120, 60, ">", targets=[(pager, "NextPage")], oid=next_b),
        ]),
        button("ApplyButton", 0, -340, 260, 70, "Apply", targets=[(screen, "Apply")]),
    ], (1100, 860))]}

# ---- paid choice

def choice_tab(i, name, tid):
    hl = nid(); mark = nid()
    return obj("Choice%d" % (i + 1), rect(-400 + i * 200, 40, 180, 90), [
        image(ROW, hl, True),
        {"type": "TabButton", "id": tid, "fields": {"highlight": ref(hl), "selectionMark": ref(mark)}},
    ], [
        obj("Mark", stretch(), [image([1, 1, 1, 0], mark)]),
        label("Label", 0, 0, 170, 80, name, 26),
    ])

def paid_choice():
    popup = nid(); confirm = nid(); cancel = nid(); tabs = [nid() for _ in range(5)]
    names = ["Attacker", "Defender", "Supporter", "Scout", "Rester"]
    return {"objects": [root("PaidChoicePopup", {
        "_id": popup, "choiceButtons": [ref(t) for t in tabs], "confirmButton": ref(confirm),
        "cancelButton": ref(cancel)}, [
        label("Heading", 0, 220, 700, 60, "Change your style", 40),
        label("Hint", 0, 160, 900, 40, "1000 coins with the pass, 2000 without", 24, DIM),
        *[choice_tab(i, n, t) for i, (n, t) in enumerate(zip(names, tabs))],
        button("ConfirmButton", -150, -170, 260, 70, "Change", bid=confirm),
        button("CancelButton", 150, -170, 260, 70, "Cancel", color=GREY, bid=cancel),
    ], (1100, 560), order=35)]}

def write(name, doc):
    with open(os.path.join(HUB, name + ".prefab.json"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")

write("PartChangePopup", part_change())
write("RewardRecordListScreen", reward_records())
write("TitleSelectionScreen", titles())
write("NameColourScreen", name_colours())
write("PaidChoicePopup", paid_choice())
assert next(ids) < 49000
