# Writes the hub's loadout documents (content/UI/HubPopups): LoadoutEditor with its category
# tabs, twelve-cell item grid and pager, the eight slots, the item detail panel, the kind
# badges, the unlock countdown and the preset row; PresetListPopup with its cell template; and
# PresetNamePopup. Object ids are 44000 onward. Run it again after changing the layout
# (python3 tools/contentbuilder/ui/make_hub_loadout.py) and commit what it writes.
import itertools
import json
import os
from ui_docs import obj, ref, rect, stretch, text, image, label

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
HUB = os.path.join(ROOT, "content", "UI", "HubPopups")

ids = itertools.count(44000)
def nid(): return next(ids)


def transform_id(o, tid):
    """Gives the object's transform the id, for fields that hold a Transform."""
    o["transform"]["id"] = tid
    return o

WHITE = [1, 1, 1, 1]; DIM = [0.78, 0.8, 0.84, 1]; GOLD = [0.95, 0.75, 0.3, 1]
PANEL = [0.12, 0.14, 0.2, 1]; ROW = [0.2, 0.24, 0.32, 1]; LIGHT = [0.32, 0.4, 0.55, 1]
BLUE = [0.25, 0.45, 0.85, 1]; GREY = [0.35, 0.35, 0.4, 1]; RED = [0.75, 0.25, 0.25, 1]
GREEN = [0.3, 0.65, 0.35, 1]; SHADE = [0, 0, 0, 0.6]; FIELD = [0.08, 0.09, 0.12, 1]

def button(name, x, y, w, h, label, targets=(), color=BLUE, bid=None, size=26, oid=None, active=True):
    img = nid()
    b = {"type": "Button", "fields": {"targetGraphic": ref(img)}}
    if targets: b["fields"]["onClick"] = {"persistentCalls": [{"target": ref(t), "methodName": m} for t, m in targets]}
    if bid: b["id"] = bid
    return obj(name, rect(x, y, w, h), [image(color, img, True), b], [obj("Label", stretch(), [text(label, size)])],
               oid=oid, active=active)
def icon_view(name, x, y, size):
    img = nid(); cid = nid(); ph = nid(); anchor = nid()
    return obj(name, rect(x, y, size, size), [image(FIELD),
               {"type": "ItemIconView", "id": cid, "fields": {"iconImage": ref(img), "placeholder": ref(ph),
                                                              "anchor": ref(anchor)}}], [
        obj("Icon", stretch(8), [image(WHITE, img)]),
        obj("Placeholder", stretch(), [text("?", 28, DIM)], oid=ph),
        obj("Anchor", stretch(), [{"type": "SortingGroup"}], oid=anchor, active=False)]), cid
def popup_root(name, component, fields, children, order):
    return obj(name, stretch(), [
        {"type": "Canvas", "fields": {"renderMode": 0, "sortingOrder": order}},
        {"type": "GraphicRaycaster"}, {"type": "LayoutOverlapAllowed"},
        {"type": component, "id": fields.pop("_id"), "fields": fields},
    ], children, active=False)

# The five category tabs: the player's three kinds, then the emblems and the banners.
TAB_KEYS = ["loadout-kind-1", "loadout-kind-2", "loadout-kind-3", "emblem", "banner"]
TAB_LABELS = ["Kind 1", "Kind 2", "Kind 3", "Emblems", "Banners"]

def grid_cell(i):
    oid = nid(); cell = nid(); img = nid(); name = nid(); cost = nid(); marker = nid(); frame = nid(); highlight = nid()
    icon, icon_id = icon_view("Icon", 0, 22, 96)
    col, row = i % 4, i // 4
    return obj("Cell%02d" % (i + 1), rect(-255 + col * 170, 150 - row * 170, 160, 160), [
        image(ROW, img, True),
        {"type": "Button", "fields": {"targetGraphic": ref(img),
                                      "onClick": {"persistentCalls": [{"target": ref(cell), "methodName": "Click"}]}}},
        {"type": "ItemListCell", "id": cell, "fields": {"nameText": ref(name), "costText": ref(cost),
                                                        "marker": ref(marker), "icon": ref(icon_id),
                                                        "frame": ref(frame), "highlight": ref(highlight)}},
    ], [
        obj("Highlight", stretch(), [image(LIGHT)], oid=highlight, active=False),
        obj("Frame", stretch(), [image([0.9, 0.9, 1, 0.15])], oid=frame, active=False),
        icon,
        label("Name", 0, -45, 150, 30, "", 20, WHITE, name),
        label("Cost", 0, -68, 150, 24, "", 18, DIM, cost),
        label("Marker", 58, 58, 36, 36, "+", 28, GOLD, None, oid=marker, active=False),
    ], oid=oid, active=False)

def slot(i):
    sid = nid(); img = nid()
    icon, icon_id = icon_view("Icon", 0, 0, 84)
    return obj("Slot%d" % (i + 1), rect(0, 0, 100, 100), [
        image(ROW, img, True),
        {"type": "Button", "fields": {"targetGraphic": ref(img),
                                      "onClick": {"persistentCalls": [{"target": ref(sid), "methodName": "Click"}]}}},
        {"type": "ReorderDragItem", "fields": {"draggable": True}},
        {"type": "ItemSlot", "id": sid, "fields": {"icon": ref(icon_id)}},
    ], [icon, label("Number", -38, 38, 26, 26, str(i + 1), 18, DIM)]), sid

def badge(i):
    bid = nid(); img = nid()
    return obj("Badge%d" % (i + 1), rect(-120 + i * 120, 0, 110, 44), [
        image(ROW, img), {"type": "KeyedTab", "id": bid, "fields": {"key": "", "image": ref(img), "fixedLayout": True}},
    ], [obj("Label", stretch(), [text("Kind %d" % (i + 1), 20)])], active=False), bid

def editor():
    ed = nid(); slots_list = nid(); tabs = nid(); pager = nid(); preset_name = nid(); panel = nid()
    timer = nid(); bar = nid(); t_title = nid(); t_time = nid(); t_button = nid(); t_fill = nid(); t_back = nid()
    page_label = nid(); prev_b = nid(); next_b = nid(); container = nid()
    detail = nid(); d_name = nid(); d_desc = nid(); d_cost = nid(); d_second = nid(); d_third_a = nid()
    d_third_b = nid(); d_fourth = nid(); d_kind = nid(); add = nid(); remove = nid(); marked = nid(); plain = nid()
    tab_objs, tab_ids = [], []
    for i, key in enumerate(TAB_KEYS):
        img = nid(); tid = nid(); tab_ids.append(tid)
        tab_objs.append(obj("Tab%d" % (i + 1), rect(-340 + i * 170, 0, 160, 56), [
            image(ROW, img, True),
            {"type": "KeyedTab", "id": tid, "fields": {"key": key, "image": ref(img), "fixedLayout": True,
                                                       "selectedColor": GOLD}}],
            [obj("Label", stretch(), [text(TAB_LABELS[i], 24)])]))
    cells = [grid_cell(i) for i in range(12)]
    slots = [slot(i) for i in range(8)]
    badges = [badge(i) for i in range(3)]
    icon, icon_id = icon_view("Icon", -170, 120, 120)
    root = obj("LoadoutEditor", stretch(), [
        {"type": "Canvas", "fields": {"renderMode": 0, "sortingOrder": 30}},
        {"type": "GraphicRaycaster"}, {"type": "LayoutOverlapAllowed"},
        {"type": "ItemCatalogue"},
        {"type": "ItemSlotList", "id": slots_list, "fields": {
            "badges": [ref(b) for _, b in badges], "detailIcon": ref(icon_id), "detailPanel": ref(detail),
            "descriptionText": ref(d_desc), "nameText": ref(d_name), "costText": ref(d_cost),
            "secondText": ref(d_second), "thirdTextA": ref(d_third_a), "thirdTextB": ref(d_third_b),
            "fourthText": ref(d_fourth), "kindIconImage": ref(d_kind), "addButton": ref(add),
            "removeButton": ref(remove), "markedObject": ref(marked), "plainObject": ref(plain),
            "slotContainer": ref(container), "slots": [ref(s) for _, s in slots]}},
        {"type": "LoadoutEditor", "id": ed, "fields": {
            "tabs": ref(tabs), "pager": ref(pager), "gridCells": [ref(c["id"]) for c in cells],
            "presetNameText": ref(preset_name), "panelRoot": ref(panel), "timer": ref(timer)}},
    ], [
        obj("Backdrop", stretch(), [image(SHADE, raycast=True)]),
        obj("Panel", rect(0, 0, 1760, 960), [image(PANEL, raycast=True)], [
            label("Title", -560, 430, 500, 64, "Loadout", 42, WHITE, None, 513),
            button("CloseButton", 780, 430, 150, 60, "Close", targets=[(ed, "Close")], color=GREY),
            obj("Tabs", rect(-420, 350, 860, 60), [{"type": "KeyedTabStrip", "id": tabs, "fields": {
                "tabs": [ref(t) for t in tab_ids]}}], tab_objs),
            obj("Grid", rect(-420, -10, 700, 520), [image(FIELD)], cells),
            obj("Pager", rect(-420, -320, 420, 60), [{"type": "PagerControl", "id": pager, "fields": {
                "nextButton": ref(next_b), "previousButton": ref(prev_b), "label": ref(page_label)}}], [
                button("Previous", -160, 0, 90, 56, "<", targets=[(pager, "PreviousPage")], oid=prev_b),
                label("Label", 0, 0, 200, 56, "1 / 1", 26, WHITE, page_label),
                button("Next", 160, 0, 90, 56, ">", targets=[(pager, "NextPage")], oid=next_b),
            ]),
            label("SlotsCaption", 420, 350, 800, 40, "Chosen items", 28, GOLD),
            transform_id(obj("Slots", rect(420, 250, 880, 110), [
                {"type": "HorizontalLayoutGroup", "fields": {"spacing": 8, "childAlignment": 4,
                                                             "childControlWidth": False, "childControlHeight": False}},
            ], [s for s, _ in slots]), container),
            obj("Badges", rect(420, 160, 400, 44), [], [b for b, _ in badges]),
            obj("Detail", rect(420, -80, 880, 380), [image(ROW)], [
                icon,
                label("Name", 150, 150, 560, 44, "", 32, WHITE, d_name, align=513),
                obj("KindIcon", rect(-380, 150, 44, 44), [image(WHITE, d_kind)]),
                label("Cost", 150, 100, 560, 34, "", 24, DIM, d_cost, align=513),
                label("Second", 150, 60, 560, 34, "", 24, DIM, d_second, align=513),
                label("Description", 0, -30, 820, 120, "", 24, WHITE, d_desc, align=257),
                obj("Marked", rect(-200, -120, 380, 34), [], [label("Value", 0, 0, 380, 34, "", 22, GOLD, d_third_a)],
                    oid=marked, active=False),
                obj("Plain", rect(-200, -120, 380, 34), [], [label("Value", 0, 0, 380, 34, "", 22, DIM, d_third_b)],
                    oid=plain),
                label("Fourth", 200, -120, 380, 34, "", 22, DIM, d_fourth),
                button("AddButton", 300, -160, 200, 56, "Add", targets=[(slots_list, "OnAddClicked")], color=GREEN,
                       oid=add, active=False),
                button("RemoveButton", 300, -160, 200, 56, "Remove", targets=[(slots_list, "OnRemoveClicked")],
                       color=RED, oid=remove, active=False),
                button("PreviewButton", 70, -160, 200, 56, "Preview", targets=[(ed, "Preview")], color=GREY),
            ], oid=detail, active=False),
            obj("Countdown", rect(420, -320, 880, 60), [
                {"type": "TimerBarView", "id": bar, "fields": {"titleText": ref(t_title), "timeText": ref(t_time),
                                                               "button": ref(t_button), "fillImage": ref(t_fill)}},
                {"type": "CountdownTimer", "id": timer, "fields": {"bar": ref(bar)}},
            ], [
                obj("Back", stretch(), [image(FIELD, t_back, True), {"type": "Button", "id": t_button,
                                        "fields": {"targetGraphic": ref(t_back)}}]),
                obj("Fill", stretch(), [{"type": "Image", "id": t_fill, "fields": {
                    "color": [0.3, 0.45, 0.7, 0.6], "raycastTarget": False, "type": 3, "fillMethod": 0,
                    "fillAmount": 1}}]),
                label("Title", -200, 0, 440, 50, "", 24, WHITE, t_title, align=513),
                label("Time", 300, 0, 240, 50, "", 24, GOLD, t_time, align=516),
            ], active=False),
            label("PresetCaption", -760, -410, 160, 50, "Preset", 26, DIM, None, align=513),
            label("PresetName", -560, -410, 260, 50, "", 28, WHITE, preset_name, align=513),
            button("PresetsButton", -300, -410, 200, 60, "Presets", targets=[(ed, "OpenPresets")], color=GREY),
            button("ClearButton", 300, -410, 200, 60, "Clear", targets=[(ed, "ClearChosen")], color=RED),
            button("SaveButton", 620, -410, 240, 60, "Save", targets=[(ed, "Save")], color=BLUE),
        ], oid=panel),
    ], active=False)
    return {"objects": [root]}

def preset_cell(cid):
    name = nid(); select = nid(); rename = nid()
    icons = [icon_view("Item%d" % (i + 1), -150 + i * 66, -20, 60) for i in range(8)]
    return obj("CellTemplate", rect(0, 0, 1000, 130), [
        image(ROW),
        {"type": "LayoutElement", "fields": {"preferredHeight": 130}},
        {"type": "PresetCell", "id": cid, "fields": {"nameText": ref(name), "itemIcons": [ref(i) for _, i in icons],
                                                     "selectButton": ref(select), "renameButton": ref(rename)}},
    ], [
        label("Name", -200, 35, 560, 44, "", 28, WHITE, name, align=513),
        obj("Items", rect(0, 0, 1000, 130), [], [o for o, _ in icons]),
        button("SelectButton", 320, 25, 170, 52, "Use", targets=[(cid, "OnSelectClicked")], bid=select, size=24),
        button("RenameButton", 320, -35, 170, 52, "Rename", targets=[(cid, "OnRenameClicked")], color=GREY,
               bid=rename, size=24),
    ], active=False)

def preset_list():
    popup = nid(); cell = nid(); content = nid(); template_obj = nid()
    template = preset_cell(cell)
    template["id"] = template_obj
    root = popup_root("PresetListPopup", "PresetListPopup", {
        "_id": popup, "listRoot": ref(content), "cellPrefab": ref(template_obj)}, [
        obj("Backdrop", stretch(), [image(SHADE, raycast=True)]),
        obj("Panel", rect(0, 0, 1100, 860), [image(PANEL, raycast=True)], [
            label("Title", 0, 385, 600, 60, "Presets", 40),
            button("CloseButton", 450, 385, 160, 60, "Close", targets=[(popup, "Close")], color=GREY),
            transform_id(obj("List", rect(0, -30, 1040, 740), [
                {"type": "VerticalLayoutGroup", "fields": {"spacing": 10, "childAlignment": 1,
                                                           "childControlWidth": False, "childControlHeight": False}},
            ], []), content),
            template,
        ]),
    ], 40)
    return {"objects": [root]}

def preset_name():
    popup = nid(); confirm = nid(); inp = nid(); tid = nid()
    root = popup_root("PresetNamePopup", "PresetNamePopup", {
        "_id": popup, "confirmButton": ref(confirm), "nameInput": ref(inp)}, [
        obj("Backdrop", stretch(), [image(SHADE, raycast=True)]),
        obj("Panel", rect(0, 0, 760, 420), [image(PANEL, raycast=True)], [
            label("Title", 0, 160, 600, 60, "Rename preset", 36),
            label("Hint", 0, 95, 640, 40, "4 to 20 characters", 24, DIM),
            obj("NameInput", rect(0, 10, 560, 70), [image(FIELD, None, True),
                {"type": "InputField", "id": inp, "fields": {"textComponent": ref(tid), "text": ""}}],
                [obj("Text", stretch(24), [text("", 28, WHITE, tid, 513)])]),
            button("CancelButton", -150, -140, 220, 64, "Cancel", targets=[(popup, "Close")], color=GREY),
            button("ConfirmButton", 150, -140, 220, 64, "Confirm", targets=[(popup, "Confirm")], bid=confirm),
        ]),
    ], 50)
    return {"objects": [root]}

def write(name, doc):
    os.makedirs(HUB, exist_ok=True)
    with open(os.path.join(HUB, name + ".prefab.json"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")

write("LoadoutEditor", editor())
write("PresetListPopup", preset_list())
write("PresetNamePopup", preset_name())
assert next(ids) < 45000
