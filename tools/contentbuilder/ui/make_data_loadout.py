# Writes the loadout editing family's documents (content/UI/DataScreens): DataLoadoutEditorPanel
# (the character preview, the nine tabs, ten item cells with their pager, the colour swatches,
# the preset row and the save button), DataPresetListPanel with its cell template (a small
# figure per preset), DataNameEditDialog, and the special item popup the cells open
# (DataSpecialItemPopup; the sale and use popups are the overlay's). Object ids are 53000 onward.
# Run it again after changing the layout (python3 tools/contentbuilder/ui/make_data_loadout.py)
# and commit what it writes.
import itertools
import json
import os
from ui_docs import obj, ref, calls, overlay_canvas, copied_figure, rect, stretch, text, image, label

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
OUT = os.path.join(ROOT, "content", "UI", "DataScreens")
VIEWER = os.path.join(ROOT, "content", "UI", "CharacterViewer", "CharacterViewerPanel.prefab.json")

ids = itertools.count(53000)
def nid(): return next(ids)

WHITE = [1, 1, 1, 1]; DIM = [0.78, 0.8, 0.84, 1]; GOLD = [0.95, 0.75, 0.3, 1]
PANEL = [0.12, 0.14, 0.2, 1]; ROW = [0.2, 0.24, 0.32, 1]; BLUE = [0.25, 0.45, 0.85, 1]
GREY = [0.35, 0.35, 0.4, 1]; GREEN = [0.25, 0.6, 0.35, 1]; SHADE = [0, 0, 0, 0.6]
RED = [0.75, 0.25, 0.25, 1]; FIELD = [0.08, 0.09, 0.12, 1]; LIGHT = [0.42, 0.47, 0.58, 1]

# The tabs in the screen's order: the five slot categories, the two stackable kinds, all
# stackables and the colour panel. The keys are LoadoutKeys.h's texts.
TABS = [("AttackActionKind", "Frames"), ("costume", "Outfits"), ("mount", "Mounts"),
        ("pet", "Pets"), ("gear", "Gear"), ("item_tab_a", "Runes"), ("item_tab_b", "Shards"),
        ("item", "Items"), ("colour", "Colour")]
SWATCHES = ["#FFFFFF", "#F2C14E", "#E4572E", "#76B041", "#2E86AB", "#A23B72"]
CELLS = 10

def button(name, x, y, w, h, caption, targets=(), color=BLUE, bid=None, size=26, oid=None, active=True):
    img = nid()
    b = {"type": "Button", "fields": {"targetGraphic": ref(img)}}
    if targets: b["fields"]["onClick"] = calls(*targets)
    if bid: b["id"] = bid
    return obj(name, rect(x, y, w, h), [image(color, img, True), b],
               [obj("Label", stretch(), [text(caption, size)])], oid=oid, active=active)

def figure(name, transform):
    # The figure of the character viewer, its ids renumbered into this family's range.
    return copied_figure(VIEWER, name, transform, nid)

def busy(name, x, y):
    # The spinner stand-in: a label the busy indicator shows while a part really loads.
    indicator = nid(); target = nid()
    return obj(name, rect(x, y, 240, 40), [{"type": "BusyIndicator", "id": indicator,
                                            "fields": {"target": ref(target)}}],
               [label("Label", 0, 0, 240, 40, "Loading...", 22, DIM, oid=target, active=False)]), indicator

# ---- one item cell: the slot (icon, frame, count badge, markers), the level, the hint shown for
# a slot item that can be worn, the mark of the worn one and the special item's mark. The slot
# view sits on the cell's own object beside the catalogue cell: a press goes down on the cell's
# long-press trigger, so the click must come up on the same object. A press selects the cell
# (a slot item goes into its slot) and then clicks it (the item actions).
def item_cell(i):
    cell = nid(); slot = nid()
    sel = nid(); hov = nid(); bg = nid(); frame = nid(); icon = nid(); anchor = nid(); status = nid()
    ma = nid(); mb = nid(); mc = nid(); amount = nid(); count = nid()
    level = nid(); hint = nid(); worn = nid(); special = nid(); oid = nid()
    col, row = i % 5, i // 5
    slot_view = {"type": "ItemSlotView", "id": slot, "fields": {
        "anchor": ref(anchor), "backgroundImage": ref(bg), "interactive": True,
        "frameImage": ref(frame), "amountText": ref(amount), "countText": ref(count),
        "iconImage": ref(icon), "statusObject": ref(status), "hoverObject": ref(hov),
        "selectionObject": ref(sel), "markerA": ref(ma), "markerB": ref(mb), "markerC": ref(mc),
        "hoverEnabled": True, "selectOnClick": True,
        "onClick": calls((cell, "Select"), (cell, "Click"))}}
    return obj("Cell%02d" % (i + 1), rect(-360 + col * 180, 110 - row * 230, 170, 220), [
        image(FIELD, bg, True), slot_view,
        {"type": "CatalogueCellView", "id": cell, "fields": {
            "itemView": ref(slot), "actionHint": ref(hint), "selectedMark": ref(worn),
            "specialMark": ref(special), "levelText": ref(level), "allowDesktopHover": False}},
    ], [
        obj("Slot", rect(0, 20, 150, 150), [], [
            obj("Selection", stretch(-8), [image(GOLD)], oid=sel, active=False),
            obj("Hover", stretch(-4), [image(LIGHT)], oid=hov, active=False),
            obj("Inner", stretch(), [image(ROW)]),
            obj("Frame", stretch(12), [image([0.2, 0.23, 0.31, 1], frame)], [
                obj("Icon", stretch(), [image(WHITE, icon)], active=False)]),
            obj("Anchor", stretch(), [], oid=anchor),
            obj("Status", rect(0, -50, 120, 30), [image([0, 0, 0, 0.5])], oid=status, active=False),
            label("Amount", 0, -50, 120, 30, "", 20, GOLD, amount),
            # Wide enough for a three-digit stack ("x120").
            obj("Count", rect(43, -55, 62, 32), [image([0.1, 0.1, 0.14, 0.9])],
                [label("Value", 0, 0, 62, 32, "", 20, WHITE, count)]),
            label("MarkerA", 0, 0, 120, 40, "Locked", 22, RED, oid=ma, active=False),
            obj("MarkerB", stretch(), [image([0, 0, 0, 0.45])], oid=mb, active=False),
            label("MarkerC", 55, 55, 30, 30, "*", 28, GOLD, oid=mc, active=False),
            label("Special", -55, 55, 30, 30, "!", 28, GOLD, oid=special, active=False),
        ]),
        label("LevelCaption", -40, -78, 50, 28, "Lv", 18, DIM, align=513),
        label("Level", 10, -78, 70, 28, "", 20, WHITE, level, align=513),
        label("Hint", 0, -102, 160, 24, "Wear", 18, DIM, oid=hint),
        label("SelectedMark", 0, -102, 160, 24, "Worn", 20, GOLD, oid=worn, active=False),
    ], oid=oid)

def swatch(i, colour):
    notifier = nid(); img = nid()
    return obj("Swatch%d" % (i + 1), rect(-300 + i * 120, 40, 100, 100), [
        image([1, 1, 1, 1], img, True),
        {"type": "Button", "fields": {"targetGraphic": ref(img), "onClick": calls((notifier, "Trigger"))}},
        {"type": "OneShotNotifier", "id": notifier, "fields": {"swatch": ref(img), "colour": colour}},
    ])

def editor():
    panel = nid(); screen = nid(); preview = nid(); window = nid()
    tabs = nid(); pager = nid(); preset_label = nid(); content = nid(); close = nid()
    grid = nid(); pager_obj = nid(); colours = nid()
    page_label = nid(); prev_b = nid(); next_b = nid()
    tab_objs, tab_ids = [], []
    for i, (key, caption) in enumerate(TABS):
        img = nid(); tid = nid(); tab_ids.append(tid)
        tab_objs.append(obj("Tab%d" % (i + 1), rect(-440 + i * 110, 0, 104, 56), [
            image(ROW, img, True),
            {"type": "KeyedTab", "id": tid, "fields": {"key": key, "image": ref(img), "fixedLayout": True,
                                                       "selectedColor": GOLD}}],
            [obj("Label", stretch(), [text(caption, 20)])]))
    cells = [item_cell(i) for i in range(CELLS)]
    character, appearance = figure("Character", rect(-560, -20, 300, 460))
    indicator_obj, indicator = busy("Busy", -560, -300)
    root = obj("DataLoadoutEditorPanel", stretch(), overlay_canvas(30) + [
        {"type": "LayoutOverlapAllowed"},
        # The close button hides the whole panel; hiding it tears the screen and catalogue down.
        {"type": "PopupWindow", "id": window, "fields": {"panel": ref(content), "closeButton": ref(close)}},
        {"type": "LoadoutEditorPanel", "id": panel, "fields": {
            "screen": ref(screen), "presetLabel": ref(preset_label), "contentRoot": ref(content)}},
        {"type": "MultiListScreen", "id": screen, "fields": {
            "tabStrip": ref(tabs), "pager": ref(pager), "preview": ref(preview),
            "cells": [ref(c["id"]) for c in cells], "listArea": ref(grid),
            "secondListArea": ref(pager_obj), "colourPanel": ref(colours)}},
    ], [
        obj("Shade", stretch(), [image(SHADE, raycast=True)]),
        obj("Content", rect(0, 0, 1760, 960), [image(PANEL, raycast=True)], [
            label("Title", -560, 430, 500, 64, "Loadout", 42, GOLD),
            button("CloseButton", 780, 430, 150, 60, "Close", color=GREY, bid=close),
            obj("Preview", rect(-560, 0, 420, 760), [image(FIELD),
                {"type": "CharacterPreviewPanel", "id": preview, "fields": {
                    "appearance": ref(appearance), "busyIndicator": ref(indicator)}}], [
                label("Caption", 0, 340, 400, 40, "Your character", 26, DIM),
            ]),
            character,
            indicator_obj,
            obj("Tabs", rect(240, 350, 1000, 60), [{"type": "KeyedTabStrip", "id": tabs, "fields": {
                "tabs": [ref(t) for t in tab_ids]}}], tab_objs),
            obj("Grid", rect(240, 0, 940, 500), [image(FIELD)], cells, oid=grid),
            obj("Pager", rect(240, -300, 420, 60), [{"type": "PagerControl", "id": pager, "fields": {
                "nextButton": ref(next_b), "previousButton": ref(prev_b), "label": ref(page_label)}}], [
                button("Previous", -160, 0, 90, 56, "<", targets=[(pager, "PreviousPage")], oid=prev_b),
                label("Label", 0, 0, 200, 56, "1 / 1", 26, WHITE, page_label),
                button("Next", 160, 0, 90, 56, ">", targets=[(pager, "NextPage")], oid=next_b),
            ], oid=pager_obj),
            obj("Colours", rect(240, 0, 940, 500), [image(FIELD)], [
                label("Caption", 0, 170, 800, 50, "Pick the colour of your character", 28, DIM),
                *[swatch(i, c) for i, c in enumerate(SWATCHES)],
            ], oid=colours, active=False),
            label("PresetCaption", -240, -410, 140, 50, "Preset", 26, DIM, align=513),
            label("PresetName", -20, -410, 300, 50, "", 28, WHITE, preset_label, align=513),
            button("PresetsButton", 280, -410, 200, 60, "Presets", targets=[(panel, "OpenPresetPicker")],
                   color=GREY),
            button("SaveButton", 620, -410, 240, 60, "Save", targets=[(panel, "Save")], color=GREEN),
        ], oid=content),
    ], active=False)
    return {"objects": [root]}

def preset_cell(cid):
    name = nid(); pick = nid(); rename = nid(); loader = nid()
    # The viewer's figure at a third of its size, so that it fits its row.
    small = rect(-420, 0, 300, 460)
    small["fields"]["localScale"] = [0.3, 0.3, 1]
    character, appearance = figure("Character", small)
    return obj("CellTemplate", rect(0, 0, 1000, 150), [
        image(ROW),
        {"type": "LayoutElement", "fields": {"preferredHeight": 150}},
        {"type": "DataPresetCell", "id": cid, "fields": {"nameText": ref(name), "pickButton": ref(pick),
                                                        "nameButton": ref(rename)}},
        {"type": "AppearancePartLoader", "id": loader, "fields": {"appearance": ref(appearance)}},
    ], [
        character,
        label("Name", -80, 0, 460, 50, "", 30, WHITE, name, align=513),
        button("PickButton", 300, 32, 200, 56, "Wear", bid=pick, size=24),
        button("NameButton", 300, -32, 200, 56, "Rename", color=GREY, bid=rename, size=24),
    ], active=False)

def preset_list():
    popup = nid(); cell = nid(); content = nid(); template_obj = nid()
    template = preset_cell(cell)
    template["id"] = template_obj
    content_obj = obj("List", rect(0, -30, 1040, 700), [
        {"type": "VerticalLayoutGroup", "fields": {"spacing": 10, "childAlignment": 1, "childForceExpandHeight": False,
                                                   "childControlWidth": False, "childControlHeight": False}},
    ], [], oid=content)
    root = obj("DataPresetListPanel", stretch(), overlay_canvas(40) + [
        {"type": "LayoutOverlapAllowed"},
        {"type": "PresetListPanel", "id": popup, "fields": {"content": ref(content),
                                                            "cellPrefab": ref(template_obj)}},
    ], [
        obj("Shade", stretch(), [image(SHADE, raycast=True)]),
        obj("Panel", rect(0, 0, 1100, 860), [image(PANEL, raycast=True)], [
            label("Title", 0, 385, 600, 60, "Presets", 40, GOLD),
            button("CloseButton", 450, 385, 160, 60, "Close", targets=[(popup, "Close")], color=GREY),
            content_obj,
            template,
        ]),
    ], active=False)
    return {"objects": [root]}

def name_dialog():
    dialog = nid(); submit = nid(); inp = nid(); tid = nid()
    root = obj("DataNameEditDialog", stretch(), overlay_canvas(50) + [
        {"type": "LayoutOverlapAllowed"},
        {"type": "NameEditDialog", "id": dialog, "fields": {"submitButton": ref(submit), "input": ref(inp)}},
    ], [
        obj("Shade", stretch(), [image(SHADE, raycast=True)]),
        obj("Panel", rect(0, 0, 760, 420), [image(PANEL, raycast=True)], [
            label("Title", 0, 160, 600, 60, "Rename preset", 36, GOLD),
            label("Hint", 0, 95, 640, 40, "4 to 20 characters", 24, DIM),
            obj("NameInput", rect(0, 10, 560, 70), [image(FIELD, None, True),
                {"type": "InputField", "id": inp, "fields": {"textComponent": ref(tid), "text": ""}}],
                [obj("Text", stretch(24), [text("", 28, WHITE, tid, 513)])]),
            button("CancelButton", -150, -140, 220, 64, "Cancel", targets=[(dialog, "Close")], color=GREY),
            button("SubmitButton", 150, -140, 220, 64, "Save", bid=submit),
        ]),
    ], active=False)
    return {"objects": [root]}

def item_popup(name, component, heading, body):
    # The item popups the cells open, until the live views' own land: a window that shows what
    # it was opened for and closes.
    popup = nid(); window = nid(); panel = nid(); close = nid()
    root = obj(name, stretch(), overlay_canvas(45) + [
        {"type": "LayoutOverlapAllowed"}, {"type": component, "id": popup, "fields": {}},
        {"type": "PopupWindow", "id": window, "fields": {"panel": ref(panel), "closeButton": ref(close)}},
    ], [
        obj("Backdrop", stretch(), [image(SHADE, raycast=True)]),
        obj("Panel", rect(0, 0, 760, 400), [image(PANEL, raycast=True)], [
            label("Heading", 0, 140, 600, 60, heading, 36, GOLD),
            label("Body", 0, 20, 680, 140, body, 26, DIM),
            button("CloseButton", 0, -140, 220, 60, "Close", color=GREY, bid=close),
        ], oid=panel),
    ], active=False)
    return {"objects": [root]}

def write(name, doc):
    with open(os.path.join(OUT, name + ".prefab.json"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")

os.makedirs(OUT, exist_ok=True)
write("DataLoadoutEditorPanel", editor())
write("DataPresetListPanel", preset_list())
write("DataNameEditDialog", name_dialog())
write("DataSpecialItemPopup", item_popup("DataSpecialItemPopup", "SpecialItemPopup", "Special chest",
                                         "A chest with a surprise inside."))
assert next(ids) < 54000
