# Writes the player detail family's documents: content/UI/DataScreens/PlayerDetailScreen (the
# screen: day and night decorations, the chosen player's frame and figure, four slot images with
# their empty marks, the picture, the Details and Leave buttons, and the hidden detail panel: a
# character sheet with the five attribute values, the derived stats, the badges and three item
# icons) and content/scenes/PlayerDetail.scene.json (the content scene that places it). Object ids
# are 54000 onward. Run it again after changing the layout
# (python3 tools/contentbuilder/ui/make_data_detail.py) and commit what it writes.
import itertools
import json
import os
from ui_docs import obj, ref, calls, overlay_canvas, renumbered_copy, rect, stretch, text, image, label

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
OUT = os.path.join(ROOT, "content", "UI", "DataScreens")
SCENES = os.path.join(ROOT, "content", "scenes")
VIEWER = os.path.join(ROOT, "content", "UI", "CharacterViewer", "CharacterViewerPanel.prefab.json")

ids = itertools.count(54000)
def nid(): return next(ids)

WHITE = [1, 1, 1, 1]; DIM = [0.78, 0.8, 0.84, 1]; GOLD = [0.95, 0.75, 0.3, 1]
BACK = [0.08, 0.09, 0.13, 1]; PANEL = [0.12, 0.14, 0.2, 1]; ROW = [0.2, 0.24, 0.32, 1]
BLUE = [0.25, 0.45, 0.85, 1]; GREY = [0.35, 0.35, 0.4, 1]; GREEN = [0.25, 0.6, 0.35, 1]
SHADE = [0, 0, 0, 0.6]; SLOT = [0.3, 0.32, 0.4, 1]
SUN = [0.98, 0.82, 0.35, 1]; MOON = [0.85, 0.88, 0.95, 1]; STAR = [0.7, 0.75, 0.95, 1]
FRAME_COLOURS = [("Plain", [0.25, 0.28, 0.36, 1]), ("Silver", [0.4, 0.43, 0.5, 1]),
                 ("Gold", [0.55, 0.42, 0.15, 1])]
ATTRIBUTES = [("A", "Speed", "attribute-a"), ("B", "Luck", "attribute-b"), ("C", "Focus", "attribute-c"),
              ("D", "Spirit", "attribute-d"), ("E", "Vigour", "attribute-e")]
SLOTS = 4
ITEMS = 3


def button(name, x, y, w, h, caption, targets=(), color=BLUE, bid=None, size=28):
    img = nid()
    b = {"type": "Button", "fields": {"targetGraphic": ref(img)}}
    if targets: b["fields"]["onClick"] = calls(*targets)
    if bid: b["id"] = bid
    return obj(name, rect(x, y, w, h), [image(color, img, True), b], [obj("Label", stretch(), [text(caption, size)])])


def figure(name, transform):
    # The character viewer's figure, renumbered into this family's range.
    with open(VIEWER) as f:
        doc = json.load(f)
    found = []
    def walk(o):
        if any(c["type"] == "CharacterAppearance" for c in o.get("components", [])): found.append(o)
        for c in o.get("children", []): walk(c)
    for o in doc["objects"]: walk(o)
    cell = renumbered_copy(found[0], nid)
    cell["name"] = name; cell["transform"] = transform
    appearance = next(c for c in cell["components"] if c["type"] == "CharacterAppearance")
    if "id" not in appearance: appearance["id"] = nid()
    return cell, appearance["id"]


def frame_switcher(name, x, y, w, h):
    switcher = nid(); frames = [nid() for _ in FRAME_COLOURS]
    children = [obj(n, stretch(), [image(c)], oid=f, active=(i == 0))
                for i, ((n, c), f) in enumerate(zip(FRAME_COLOURS, frames))]
    return obj(name, rect(x, y, w, h), [{"type": "ChildSwitcher", "id": switcher,
               "fields": {"objects": [ref(f) for f in frames]}}], children), switcher


def attribute_row(i, letter, caption, key):
    counter = nid(); value = nid()
    row = obj("Row" + letter, rect(330, 250 - i * 64, 560, 56), [
        image(ROW),
        {"type": "StatCounter", "id": counter, "fields": {"key": key, "valueText": ref(value)}},
    ], [
        label("Name", -150, 0, 220, 50, caption, 26, DIM, align=513),
        label("Value", 180, 0, 140, 50, "0", 30, WHITE, value, align=516),
    ])
    return row, counter


def stat_line(name, y, caption, tid):
    return obj(name, rect(330, y, 560, 40), [], [
        label("Caption", -150, 0, 240, 40, caption, 24, DIM, align=513),
        label("Value", 140, 0, 260, 40, "", 26, WHITE, tid, align=516),
    ])


def detail_panel():
    panel = nid(); view = nid(); pop = nid()
    name = nid(); level = nid(); flag_on = nid(); flag_off = nid()
    stats = {k: nid() for k in range(1, 7)}
    experience = nid(); bar = nid()
    badges = [nid() for _ in range(3)]; marker = nid()
    frame, frame_id = frame_switcher("Frame", -420, 300, 460, 110)
    rows = [attribute_row(i, *a) for i, a in enumerate(ATTRIBUTES)]
    character, appearance = figure("Character", rect(-420, 0, 240, 340))

    # A column beside the figure; the add marker takes the first free one's place.
    badge_objects = [obj("Badge%d" % (i + 1), rect(-650, 170 - i * 80, 64, 64),
                         [image(GOLD), {"type": "ImageSwitcher", "fields": {}}], oid=b, active=False)
                     for i, b in enumerate(badges)]
    marker_img = nid()
    badge_objects.append(obj("AddMarker", rect(-650, 170, 64, 64), [image(GREEN, marker_img, True),
        {"type": "Button", "fields": {"targetGraphic": ref(marker_img)}}],
        [obj("Label", stretch(), [text("+", 40)])], oid=marker, active=False))

    icons = []; icon_objects = []
    for i in range(ITEMS):
        icon = nid(); picture = nid(); empty = nid()
        icons.append(icon)
        icon_objects.append(obj("Item%d" % (i + 1), rect(-520 + i * 100, -395, 88, 88), [
            image(SLOT), {"type": "ItemIconView", "id": icon, "fields": {"iconImage": ref(picture),
                                                                         "placeholder": ref(empty)}},
        ], [
            obj("Icon", rect(0, 0, 76, 76), [image(WHITE, picture)]),
            obj("Empty", stretch(), [text("-", 30, DIM)], oid=empty),
        ]))

    # Over the screen, under the kit's dialogs (order 10).
    return obj("DetailPanel", stretch(), overlay_canvas(5) + [
        {"type": "LayoutOverlapAllowed"},
        {"type": "PlayerDetailPanel", "id": panel, "fields": {
            "appearance": ref(appearance), "rowA": ref(rows[0][1]), "rowB": ref(rows[1][1]),
            "rowC": ref(rows[2][1]), "rowD": ref(rows[3][1]), "rowE": ref(rows[4][1]),
            "itemIcons": [ref(i) for i in icons], "popInRoot": ref(pop)}},
        {"type": "CharacterSheetView", "id": view, "fields": {
            "name": ref(name), "level": ref(level), "flagOn": ref(flag_on), "flagOff": ref(flag_off),
            "frame": ref(frame_id), "stat5": ref(stats[5]), "stat2": ref(stats[2]),
            "experience": ref(experience), "experienceBar": ref(bar), "stat1": ref(stats[1]),
            "stat3": ref(stats[3]), "stat4": ref(stats[4]), "stat6": ref(stats[6]),
            "badge1": ref(badges[0]), "badge2": ref(badges[1]), "badge3": ref(badges[2]),
            "addMarker": ref(marker)}},
    ], [
        obj("Shade", stretch(), [image(SHADE, raycast=True)]),
        obj("Panel", rect(0, 0, 1500, 900), [image(PANEL, raycast=True)], [
            label("Heading", 0, 400, 600, 60, "Player details", 40, GOLD),
            button("CloseButton", 630, 400, 180, 60, "Close", targets=[(panel, "Close")], color=GREY),
            frame,
            label("Name", -420, 315, 420, 50, "", 34, WHITE, name),
            label("LevelCaption", -540, 265, 120, 40, "Level", 24, DIM, align=513),
            label("Level", -420, 265, 120, 40, "", 30, GOLD, level, align=513),
            obj("FlagOn", rect(-250, 265, 40, 40), [image(GOLD)], oid=flag_on, active=False),
            obj("FlagOff", rect(-250, 265, 40, 40), [image(GREY)], oid=flag_off),
            *badge_objects,
            character,
            label("ExperienceCaption", -420, -335, 400, 32, "Your experience", 22, DIM),
            obj("ExperienceBar", rect(-420, -305, 400, 18), [image(ROW)], [
                obj("Fill", stretch(), [image(BLUE, bar, False, {"type": 3, "fillMethod": 0, "fillAmount": 0})])]),
            label("Experience", -420, -275, 400, 32, "", 22, WHITE, experience),
            *icon_objects,
            label("RowsHeading", 330, 320, 560, 50, "Attributes", 30, GOLD),
            *[r for r, _ in rows],
            label("StatsHeading", 330, -60, 560, 44, "Your stats", 26, GOLD),
            stat_line("Stat1", -105, "Speed", stats[1]),
            stat_line("Stat5", -150, "Health", stats[5]),
            stat_line("Stat2", -195, "Energy", stats[2]),
            stat_line("Stat3", -240, "Critical", stats[3]),
            stat_line("Stat4", -285, "Evasion", stats[4]),
            stat_line("Stat6", -330, "Recovery", stats[6]),
        ], oid=pop),
    ], active=False), panel


def detail_screen():
    screen = nid(); day = nid(); night1 = nid(); night2 = nid()
    b_detail = nid(); b_leave = nid(); picture = nid()
    panel, panel_id = detail_panel()
    frame, frame_id = frame_switcher("Frame", -360, 40, 420, 540)
    character, appearance = figure("Character", rect(-360, 40, 300, 440))
    slots = []; slot_objects = []
    for i in range(SLOTS):
        slot = nid(); slots.append(slot)
        slot_objects.append(obj("Slot%d" % (i + 1), rect(150 + i * 130, -160, 110, 110), [image(SLOT, slot)], [
            obj("Empty", stretch(), [text("Free", 20, DIM)]),
        ]))
    root = obj("PlayerDetailScreen", stretch(), [
        {"type": "Canvas", "fields": {"renderMode": 0, "sortingOrder": 0}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [1920, 1080],
                                            "matchWidthOrHeight": 0.5}},
        image(BACK), {"type": "GraphicRaycaster", "fields": {}},
        {"type": "PlayerDetailScreen", "id": screen, "fields": {
            "dayDecoration": ref(day), "nightDecoration1": ref(night1), "nightDecoration2": ref(night2),
            "appearance": ref(appearance), "detailButton": ref(b_detail), "leaveButton": ref(b_leave),
            "detailPanel": ref(panel_id), "frameSwitcher": ref(frame_id),
            "slotImages": [ref(s) for s in slots], "picture": ref(picture)}},
    ], [
        obj("Day", rect(780, 420, 140, 140), [image(SUN)], [label("Caption", 0, -95, 200, 36, "Day", 24, DIM)],
            oid=day, active=False),
        obj("Moon", rect(780, 420, 120, 120), [image(MOON)], [label("Caption", 0, -90, 200, 36, "Night", 24, DIM)],
            oid=night1, active=False),
        obj("Stars", rect(620, 450, 180, 60), [], [
            obj("Star%d" % (i + 1), rect(-60 + i * 60, (i % 2) * 20, 14, 14), [image(STAR)]) for i in range(3)],
            oid=night2, active=False),
        label("Heading", 0, 460, 800, 70, "Player", 48, GOLD),
        frame,
        character,
        obj("Picture", rect(345, 150, 240, 240), [image(WHITE, picture, extra={"sprite": {"sprite": "UI/Icons/frame"}})]),
        label("SlotsCaption", 345, -70, 520, 40, "Slots", 28, DIM),
        *slot_objects,
        obj("DetailButton", rect(-360, -330, 260, 70), [image(BLUE, nid(), True),
            {"type": "Button", "id": b_detail, "fields": {}}], [obj("Label", stretch(), [text("Details", 30)])]),
        obj("LeaveButton", rect(-780, 460, 200, 70), [image(GREY, nid(), True),
            {"type": "Button", "id": b_leave, "fields": {}}], [obj("Label", stretch(), [text("Leave", 30)])]),
        panel,
    ])
    # The buttons' graphics: the image just before each button.
    for child in root["children"]:
        if child["name"] in ("DetailButton", "LeaveButton"):
            graphic, button_component = child["components"]
            button_component["fields"]["targetGraphic"] = ref(graphic["id"])
    return {"objects": [root]}


def scene():
    return {"objects": [
        {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
        {"name": "Popups", "components": [{"type": "PopupRegistry"}, {"type": "ScenePopupEntries"}]},
        {"name": "PlayerDetailScreenSlot", "components": [
            {"type": "BuiltinPrefabSlot", "fields": {"address": "UI/DataScreens/PlayerDetailScreen"}}]},
    ]}


def write(path, doc):
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


os.makedirs(OUT, exist_ok=True)
write(os.path.join(OUT, "PlayerDetailScreen.prefab.json"), detail_screen())
write(os.path.join(SCENES, "PlayerDetail.scene.json"), scene())
assert next(ids) < 55000
