# Writes the object preview's documents: the popup (content/UI/Overlay/ObjectPreviewPopup, a
# built-in resource the popup registry lists), the stage it spawns off-screen (PreviewStage, a
# built-in resource the popup names), the unit the stage places (content/UI/Preview/Unit) and one
# preview object per previewed definition (content/UI/Preview/<id>), both content; and it places
# a copy of the popup inside the exchange panel's document, whose field holds its own. The stage's
# camera draws its camera canvas into the popup's window through CameraTargetImage (by tag); it
# ships disabled so that it never draws over the screen before the window gives it its target.
# Object ids are 33000 onward (the exchange panel's copy 33500 onward). Run it again after
# changing the layout (python3 tools/contentbuilder/ui/make_object_preview.py) and commit what it
# writes.
import itertools
import json
import os
from ui_docs import obj, ref, text, image, rect, stretch, label, copied_figure, renumbered_copy

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
CONTENT = os.path.join(ROOT, "content")

ids = itertools.count(33000)
def nid(): return next(ids)

WHITE = [1, 1, 1, 1]; DIM = [0.78, 0.8, 0.84, 1]
PANEL = [0.12, 0.14, 0.2, 1]; BLUE = [0.25, 0.45, 0.85, 1]; RED = [0.6, 0.25, 0.25, 1]
SKY = [0.24, 0.3, 0.42, 1]; GROUND = [0.3, 0.36, 0.28, 1]

CAMERA_TAG = "PreviewStageCamera"
VIEW = 440          # the window's side in pixels, and the render texture's
STAGE_LAYER = 8

# The previewed definitions the demo reaches (the exchange panel's rewards): id, icon address,
# what the object is called on the stage. The trades' owned look (res_ember_look) is the one
# whose reward offers the preview.
PREVIEWS = [
    ("twosided_07", "Shop/Icons/Gear", "Bronze Plate"),
    ("twosided_12", "Shop/Icons/Gear", "Steel Plate"),
    ("twosided_20", "Shop/Icons/Gear", "Silver Gauntlets"),
    ("plain_03", "Shop/Icons/Frame", "Gilded Frame"),
    ("res_ember_look", "Shop/Icons/Costume", "Ember Cloak"),
]

def on_stage_layer(o):
    # Only the stage's camera draws the stage (the popup puts what it spawns there too).
    o["layer"] = STAGE_LAYER
    for c in o.get("children", []):
        on_stage_layer(c)

def write(path, document):
    with open(os.path.join(CONTENT, path), "w") as f:
        json.dump(document, f, indent=1)
        f.write("\n")

def button(name, x, y, w, h, caption, bid, color, active=True):
    img = nid()
    return obj(name, rect(x, y, w, h),
               [image(color, img, True), {"type": "Button", "id": bid, "fields": {"targetGraphic": ref(img)}}],
               [obj("Label", stretch(), [text(caption, 24)])], active=active)

# ---- the popup
def popup():
    anim = nid(); show = nid(); backdrop = nid(); panel = nid(); close = nid(); replay = nid()
    replay_object = nid()
    width, height = VIEW + 80, VIEW + 200
    root = obj("ObjectPreviewPopup", stretch(), [
        {"type": "Canvas", "fields": {"renderMode": 0, "sortingOrder": 40, "overrideSorting": True}},
        {"type": "GraphicRaycaster"},
        {"type": "PanelPopAnimation", "id": anim, "fields": {"panel": ref(panel), "backdrop": ref(backdrop), "closeButton": ref(close)}},
        {"type": "AnimatedShowHide", "id": show, "fields": {"animation": ref(anim)}},
        {"type": "ObjectPreviewPopup", "fields": {"showHide": ref(show), "replayButton": ref(replay),
            "stagePrefab": {"resource": "UI/Overlay/PreviewStage"}}},
    ], [
        obj("Backdrop", stretch(), [image([0, 0, 0, 0.6], None, True)], oid=backdrop),
        obj("Panel", rect(0, 0, width, height), [image(PANEL, None, True)], [
            label("Title", 0, height / 2 - 45, width - 140, 50, "Preview", 30),
            # The stage's camera draws here; until it does, the window is the stage's sky.
            obj("View", rect(0, 10, VIEW, VIEW), [
                {"type": "RawImage", "fields": {"color": WHITE, "raycastTarget": False}},
                {"type": "CameraTargetImage", "fields": {"cameraTag": CAMERA_TAG, "width": VIEW, "height": VIEW}},
            ]),
            button("ReplayButton", 0, -height / 2 + 50, 200, 56, "Replay", replay, BLUE),
            button("CloseButton", width / 2 - 40, height / 2 - 40, 56, 56, "X", close, RED),
        ], oid=panel),
    ])
    # The replay button's object is what the popup hides and shows.
    return {"objects": [root]}

# ---- the stage
def stage():
    holder_a = nid(); holder_b = nid(); holder_c = nid(); unit_root = nid(); camera = nid()
    figure, appearance = copied_figure(os.path.join(CONTENT, "UI/DataScreens/CharacterSheetScreen.prefab.json"),
                                       "Appearance", rect(0, -40, 260, 300), nid)
    def holder(name, oid, x, y):
        return obj(name, rect(x, y, 160, 160), [], oid=oid)
    root = obj("PreviewStage", {"type": "Transform", "fields": {}}, [
        {"type": "PreviewStage", "fields": {"holderA": ref(holder_a), "holderB": ref(holder_b),
            "holderC": ref(holder_c), "unitRoot": ref(unit_root), "appearance": ref(appearance)}},
    ], [
        obj("Eye", {"type": "Transform", "fields": {"localPosition": [0, 0, -10]}}, [
            {"type": "Camera", "id": camera, "fields": {"enabled": False, "clearFlags": 2,
                "backgroundColor": SKY, "orthographicSize": 5, "cullingMask": 1 << STAGE_LAYER}},
        ]),
        obj("Canvas", stretch(), [
            {"type": "Canvas", "fields": {"renderMode": 1, "worldCamera": ref(camera)}},
        ], [
            obj("Ground", {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 0.3],
                "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}}, [image(GROUND)]),
            obj("Shadow", rect(0, -170, 220, 36), [image([0, 0, 0, 0.35])]),
            obj("UnitRoot", rect(0, -40, 260, 300), [], oid=unit_root, active=False),
            figure,
            holder("HolderA", holder_a, 0, 20),
            holder("HolderB", holder_b, 0, 20),
            holder("HolderC", holder_c, 110, 10),
        ]),
    ])
    root["children"][0]["tag"] = CAMERA_TAG
    on_stage_layer(root)
    return {"objects": [root]}

# ---- the unit: the player's figure in the pose it takes while an object performs on it
def unit():
    figure, _ = copied_figure(os.path.join(CONTENT, "UI/DataScreens/CharacterSheetScreen.prefab.json"),
                              "Figure", stretch(), nid)
    # Only the figure's look: the unit is no appearance of its own.
    figure["components"] = [c for c in figure["components"] if c["type"] != "CharacterAppearance"]
    root = obj("Unit", rect(0, 0, 260, 300), [
        {"type": "UnitBehaviour", "fields": {"displayScaleX": 1, "displayScaleY": 1}},
    ], [figure])
    on_stage_layer(root)
    return {"objects": [root]}

# ---- one preview object per definition: its picture held up beside the unit, with its name
def preview(item_id, icon, name):
    root = obj("Preview_" + item_id, rect(0, 0, 160, 160), [
        {"type": "PreviewPerformer", "fields": {"duration": 2.0}},
    ], [
        obj("Glow", stretch(-30), [image([1, 0.9, 0.5, 0.35])]),
        obj("Icon", stretch(), [image(WHITE, None, False, {"sprite": {"guid": "@" + icon}, "preserveAspect": True})]),
        label("Name", 0, -100, 240, 34, name, 22),
    ])
    on_stage_layer(root)
    return {"objects": [root]}

def place_in_exchange_panel(popup_doc):
    path = os.path.join(CONTENT, "UI/Exchange/ExchangePanel.prefab.json")
    with open(path) as f:
        doc = json.load(f)
    root = doc["objects"][0]
    root["children"] = [c for c in root["children"] if c["name"] != "ObjectPreviewPopup"]
    copy_ids = itertools.count(33500)
    placed = renumbered_copy(popup_doc["objects"][0], lambda: next(copy_ids))
    placed["active"] = False
    component = next(c for c in placed["components"] if c["type"] == "ObjectPreviewPopup")
    component["id"] = 33499
    root["children"].append(placed)
    panel = next(c for c in root["components"] if c["type"] == "ExchangePanel")
    panel["fields"]["previewPopup"] = ref(33499)
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")

os.makedirs(os.path.join(CONTENT, "UI", "Preview"), exist_ok=True)
popup_doc = popup()
write("UI/Overlay/ObjectPreviewPopup.prefab.json", popup_doc)
write("UI/Overlay/PreviewStage.prefab.json", stage())
write("UI/Preview/Unit.prefab.json", unit())
for item_id, icon, name in PREVIEWS:
    write("UI/Preview/" + item_id + ".prefab.json", preview(item_id, icon, name))
place_in_exchange_panel(popup_doc)
