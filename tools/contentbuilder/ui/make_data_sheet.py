# Writes the character sheet family's documents (content/UI/DataScreens): CharacterSheetScreen
# (the sheet view, five attribute rows (a glow behind the raise button and the fill button
# shown while points remain), the figure and the popup buttons), AmountPopup and
# KeyPickerPopup. Object ids are 50000 onward. Run it again after changing the layout
# (python3 tools/contentbuilder/ui/make_data_sheet.py) and commit what it writes.
import itertools
import json
import os
from ui_docs import obj, ref, calls, overlay_canvas, copied_figure, rect, stretch, text, image, label

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
OUT = os.path.join(ROOT, "content", "UI", "DataScreens")
VIEWER = os.path.join(ROOT, "content", "UI", "CharacterViewer", "CharacterViewerPanel.prefab.json")

ids = itertools.count(50000)
def nid(): return next(ids)

WHITE = [1, 1, 1, 1]; DIM = [0.78, 0.8, 0.84, 1]; GOLD = [0.95, 0.75, 0.3, 1]
PANEL = [0.12, 0.14, 0.2, 1]; ROW = [0.2, 0.24, 0.32, 1]; BLUE = [0.25, 0.45, 0.85, 1]
GREY = [0.35, 0.35, 0.4, 1]; GREEN = [0.25, 0.6, 0.35, 1]; SHADE = [0, 0, 0, 0.6]
RED = [0.75, 0.25, 0.25, 1]

ATTRIBUTES = [("A", "Speed", "attribute-a"), ("B", "Luck", "attribute-b"), ("C", "Focus", "attribute-c"),
              ("D", "Spirit", "attribute-d"), ("E", "Vigour", "attribute-e")]
ITEM_SPRITES = ["UI/Icons/star", "UI/Icons/gem", "UI/Icons/coin"]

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

def stat_row(i, letter, caption, key):
    counter = nid(); value = nid(); part_a = nid(); part_b = nid(); part_c = nid()
    y = 250 - i * 90
    row = obj("Row" + letter, rect(330, y, 640, 80), [
        image(ROW),
        {"type": "StatCounter", "id": counter, "fields": {"key": key, "valueText": ref(value),
         "partA": ref(part_a), "partB": ref(part_b), "partC": ref(part_c)}},
    ], [
        label("Name", -210, 0, 200, 60, caption, 28, DIM, align=513),
        label("Value", -40, 0, 120, 60, "0", 32, WHITE, value),
        button("Lower", 70, 0, 64, 60, "-", targets=[(counter, "Decrease")], color=GREY, size=32),
        obj("Glow", rect(150, 0, 76, 72), [image(GOLD)], oid=part_a),
        button("Raise", 150, 0, 64, 60, "+", targets=[(counter, "Increase")], color=GREEN, size=32),
        obj("Mark", rect(205, 22, 16, 16), [image(GOLD)], oid=part_b, active=False),
        button("Fill", 255, 0, 90, 60, "Max", targets=[(counter, "Fill")], color=BLUE, oid=part_c),
    ])
    return row, counter

def stat_line(name, y, caption, tid):
    return obj(name, rect(330, y, 640, 44), [], [
        label("Caption", -170, 0, 280, 44, caption, 24, DIM, align=513),
        label("Value", 150, 0, 320, 44, "", 26, WHITE, tid, align=516),
    ])

def character_sheet():
    screen = nid(); view = nid(); panel = nid()
    name = nid(); level = nid(); title = nid(); number = nid(); flag_on = nid(); flag_off = nid()
    frame = nid(); frames = [nid() for _ in range(3)]
    stats = {k: nid() for k in (1, 2, 3, 4, 5, 6)}
    experience = nid(); bar = nid(); points = nid()
    badges = [nid() for _ in range(3)]; marker = nid(); icons = [nid() for _ in range(3)]
    b_amount = nid(); b_reset = nid(); b_colours = nid(); b_titles = nid(); b_key = nid()
    keyed_object = nid(); keyed = nid(); keyed_text = nid()
    rows = [stat_row(i, *a) for i, a in enumerate(ATTRIBUTES)]
    # The figure's art is drawn at its own size whatever its box: at four fifths it ends above the
    # experience block (value, bar, caption), which stands over the item icons.
    shown = rect(-470, -15, 260, 380)
    shown["fields"]["localScale"] = [0.8, 0.8, 1]
    character, appearance = figure("Character", shown)

    badge_objects = []
    for i, b in enumerate(badges):
        badge_objects.append(obj("Badge%d" % (i + 1), rect(-640 + i * 80, 150, 64, 64),
                                 [image(GOLD), {"type": "ImageSwitcher", "fields": {}}], oid=b, active=False))
    marker_img = nid()
    badge_objects.append(obj("AddMarker", rect(-640, 150, 64, 64), [image(GREEN, marker_img, True),
        {"type": "Button", "fields": {"targetGraphic": ref(marker_img)}}],
        [obj("Label", stretch(), [text("+", 40)])], oid=marker, active=False))
    icon_objects = []
    for i, ic in enumerate(icons):
        icon_objects.append(obj("Item%d" % (i + 1), rect(-640 + i * 90, -330, 80, 80), [
            image(WHITE, extra={"sprite": {"sprite": "UI/Icons/frame"}}),
            {"type": "KeyedSpriteView", "id": ic, "fields": {
                "sprites": [{"sprite": s} for s in ITEM_SPRITES], "defaultSprite": {"sprite": "UI/Icons/frame"}}},
        ]))

    # Under the kit's message dialog (order 10), which asks before a point is spent.
    root = obj("CharacterSheetScreen", stretch(), overlay_canvas(5) + [
        {"type": "LayoutOverlapAllowed"},
        {"type": "CharacterSheetScreen", "id": screen, "fields": {
            "rowA": ref(rows[0][1]), "rowB": ref(rows[1][1]), "rowC": ref(rows[2][1]), "rowD": ref(rows[3][1]),
            "rowE": ref(rows[4][1]), "appearance": ref(appearance), "popupButton1": ref(b_amount),
            "resetButton": ref(b_reset), "popupButton2": ref(b_colours), "popupButton3": ref(b_titles),
            "keyPickerButton": ref(b_key), "keyedTextObject": ref(keyed_object), "keyedText": ref(keyed),
            "panel": ref(panel)}},
        {"type": "CharacterSheetView", "id": view, "fields": {
            "name": ref(name), "level": ref(level), "title": ref(title), "profileNumber": ref(number),
            "flagOn": ref(flag_on), "flagOff": ref(flag_off), "frame": ref(frame),
            "stat5": ref(stats[5]), "stat2": ref(stats[2]), "experience": ref(experience),
            "experienceBar": ref(bar), "points": ref(points), "stat1": ref(stats[1]), "stat3": ref(stats[3]),
            "stat4": ref(stats[4]), "stat6": ref(stats[6]), "badge1": ref(badges[0]), "badge2": ref(badges[1]),
            "badge3": ref(badges[2]), "addMarker": ref(marker), "icon1": ref(icons[0]), "icon2": ref(icons[1]),
            "icon3": ref(icons[2])}},
    ], [
        obj("Shade", stretch(), [image(SHADE, raycast=True)]),
        obj("Panel", rect(0, 0, 1640, 960), [image(PANEL, raycast=True)], [
            label("Heading", 0, 435, 600, 60, "Character", 40, GOLD),
            button("CloseButton", 700, 435, 180, 60, "Close", targets=[(screen, "Close")], color=GREY),
            obj("Frame", rect(-470, 330, 420, 120), [{"type": "ChildSwitcher", "id": frame,
                "fields": {"objects": [ref(f) for f in frames]}}], [
                obj("Plain", stretch(), [image([0.25, 0.28, 0.36, 1])], oid=frames[0]),
                obj("Silver", stretch(), [image([0.6, 0.62, 0.7, 1])], oid=frames[1], active=False),
                obj("Gold", stretch(), [image([0.7, 0.55, 0.2, 1])], oid=frames[2], active=False),
            ]),
            label("Name", -470, 350, 400, 50, "", 34, WHITE, name),
            label("Title", -470, 305, 400, 40, "", 24, DIM, title),
            label("LevelCaption", -700, 230, 120, 40, "Level", 24, DIM, align=513),
            label("Level", -590, 230, 100, 40, "", 30, GOLD, level, align=513),
            label("NumberCaption", -440, 230, 80, 40, "No.", 24, DIM, align=513),
            label("Number", -330, 230, 160, 40, "", 26, WHITE, number, align=513),
            obj("FlagOn", rect(-230, 230, 40, 40), [image(GOLD)], oid=flag_on, active=False),
            obj("FlagOff", rect(-230, 230, 40, 40), [image(GREY)], oid=flag_off),
            *badge_objects,
            character,
            label("ExperienceCaption", -470, -271, 400, 36, "Experience", 22, DIM),
            obj("ExperienceBar", rect(-470, -241, 400, 20), [image(ROW)], [
                obj("Fill", stretch(), [image(BLUE, bar, False, {"type": 3, "fillMethod": 0, "fillAmount": 0})])]),
            label("Experience", -470, -213, 400, 36, "", 22, WHITE, experience),
            *icon_objects,
            obj("Keyed", rect(-170, -330, 200, 50), [], [label("Text", 0, 0, 200, 50, "", 24, GOLD, keyed_text)],
                oid=keyed_object, active=False),
            label("RowsHeading", 330, 340, 640, 50, "Attributes", 30, GOLD),
            *[r for r, _ in rows],
            obj("Points", rect(330, -195, 640, 44), [], [
                label("Caption", -170, 0, 280, 44, "Points left", 24, DIM, align=513),
                label("Value", 150, 0, 320, 44, "", 28, GOLD, points, align=516),
            ]),
            stat_line("Stat1", -240, "Speed", stats[1]),
            stat_line("Stat5", -280, "Health", stats[5]),
            stat_line("Stat2", -320, "Energy", stats[2]),
            stat_line("Stat3", -360, "Critical", stats[3]),
            stat_line("Stat4", -400, "Evasion", stats[4]),
            stat_line("Stat6", -440, "Recovery", stats[6]),
            button("AmountButton", -700, -420, 130, 56, "Items", bid=b_amount, size=22),
            button("ResetButton", -555, -420, 130, 56, "Reset", color=RED, bid=b_reset, size=22),
            button("ColoursButton", -410, -420, 130, 56, "Colours", bid=b_colours, size=22),
            button("TitlesButton", -265, -420, 130, 56, "Titles", bid=b_titles, size=22),
            button("KeyButton", -170, -270, 130, 56, "Role", bid=b_key, size=22, active=False),
        ], oid=panel),
    ], active=False)
    # The keyed text's widget sits on its label.
    keyed_label = root["children"][1]["children"]
    for child in keyed_label:
        if child["name"] == "Keyed":
            child["children"][0]["components"].append({"type": "KeyedTextWidget", "id": keyed,
                                                       "fields": {"text": ref(keyed_text)}})
    return {"objects": [root]}

def small_popup(component, heading, body, extra=()):
    popup = nid(); window = nid(); panel = nid(); close = nid()
    root = obj(component, stretch(), overlay_canvas(40) + [
        {"type": "LayoutOverlapAllowed"}, {"type": component, "id": popup, "fields": {}},
    ], [
        obj("Window", stretch(), [
            {"type": "PopupWindow", "id": window, "fields": {"panel": ref(panel), "closeButton": ref(close)}},
        ], [
            obj("Backdrop", stretch(), [image(SHADE, raycast=True)]),
            obj("Panel", rect(0, 0, 800, 460), [image(PANEL, raycast=True)], [
                label("Heading", 0, 180, 600, 60, heading, 36, GOLD),
                label("Body", 0, 40, 700, 160, body, 26, DIM),
                *[e(popup) for e in extra],
                button("CloseButton", 0, -170, 220, 60, "Close", color=GREY, bid=close),
            ], oid=panel),
        ]),
    ], active=False)
    return {"objects": [root]}

def write(name, doc):
    with open(os.path.join(OUT, name + ".prefab.json"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")

os.makedirs(OUT, exist_ok=True)
write("CharacterSheetScreen", character_sheet())
write("AmountPopup", small_popup("AmountPopup", "Items", "The items you hold in stacks."))
write("KeyPickerPopup", small_popup("KeyPickerPopup", "Role", "Choose the role your character shows.",
      [lambda popup: button("Guardian", 0, -80, 260, 60, "Guardian", targets=[(popup, "PickFirst")])]))
assert next(ids) < 51000
