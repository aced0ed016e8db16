# Writes the battle scene's quick slots (content/UI/Live/LiveQuickSlots.prefab.json): the
# quick slot button at the screen's top left and the panel of nine slots it opens beside it,
# and the visual a shown slot spawns (content/UI/Live/Slots/slot.prefab.json).
# Both stand on a canvas drawn by a camera of their own: the slots show sprite visuals, which
# only a camera draws, and the panel is placed through that canvas's camera. The camera
# clears to the battle screen's backdrop colour, so the battle screen's overlay canvas (drawn
# after every camera) keeps no backdrop of its own. Object ids are 57000 onward. Run it again
# after changing the layout (python3 tools/contentbuilder/ui/make_live_quickslots.py) and
# commit what it writes.
import itertools
import json
import os
from ui_docs import obj, ref, rect, stretch, image

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
OUT = os.path.join(ROOT, "content", "UI", "Live")

ids = itertools.count(57000)
def nid(): return next(ids)

BACKDROP = [0.07, 0.08, 0.11, 1]
WHITE = [1, 1, 1, 1]; PANEL = [0.12, 0.14, 0.2, 1]; SLOT = [0.2, 0.24, 0.32, 1]
BLUE = [0.25, 0.45, 0.85, 1]
SLOT_SIZE = 56; SLOT_GAP = 8


def text(t, size, oid=None):
    c = {"type": "Text", "fields": {"text": t, "fontSize": size, "alignment": 514,
         "raycastTarget": False, "color": WHITE}}
    if oid: c["id"] = oid
    return c


def panel():
    """The panel: its own sorting canvas with the placer and the panel component; the shown
    root holds the nine slots in a row and the label over them. Answers (object, panel id)."""
    placer = nid(); comp = nid(); shown = nid(); label_root = nid(); label = nid()
    width = 9 * SLOT_SIZE + 10 * SLOT_GAP
    slots = []; slot_objs = []
    for i in range(9):
        sid = nid()
        x = -width / 2 + SLOT_GAP + SLOT_SIZE / 2 + i * (SLOT_SIZE + SLOT_GAP)
        t = rect(x, 0, SLOT_SIZE, SLOT_SIZE, 0.5, 0.5); t["id"] = sid
        slots.append(ref(sid))
        slot_objs.append(obj("Slot%d" % i, t, [image(SLOT, None, True)]))
    shown_obj = obj("Shown", rect(0, 0, width, SLOT_SIZE + 2 * SLOT_GAP, 0.5, 0.5),
                    [image(PANEL, None, True)], slot_objs + [
                        # The label covers the empty slots, so that its text reads on the plain panel.
                        obj("Label", stretch(), [image(PANEL)], [
                            obj("Text", stretch(), [text("", 26, label)])], oid=label_root, active=False)],
                    oid=shown)
    return obj("QuickSlotPanel", rect(0, 0, width, SLOT_SIZE + 2 * SLOT_GAP, 0, 1), [
        {"type": "Canvas", "fields": {"sortingOrder": 5, "overrideSorting": True}},
        {"type": "GraphicRaycaster"},
        {"type": "AnchoredPanelPlacer", "id": placer, "fields": {"panelRoot": ref(shown),
         "slots": slots, "labelRoot": ref(label_root), "label": ref(label)}},
        {"type": "QuickSlotPanel", "id": comp, "fields": {"placer": ref(placer)}}], [shown_obj]), comp


def quick_slots():
    camera = nid(); button = nid(); back = nid()
    panel_obj, panel_id = panel()
    button_obj = obj("QuickSlotButton", rect(120, -60, 200, 72, 0, 1), [image(BLUE, back, True),
        {"type": "Button", "id": button, "fields": {"targetGraphic": ref(back)}}], [
        obj("Label", stretch(), [text("Quick slots", 26)])], active=False)
    canvas = obj("QuickSlotCanvas", stretch(), [
        {"type": "Canvas", "fields": {"renderMode": 1, "worldCamera": ref(camera)}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [1920, 1080],
         "matchWidthOrHeight": 0.5}},
        {"type": "GraphicRaycaster"},
        {"type": "QuickSlotButton", "fields": {"button": ref(button), "panel": ref(panel_id)}}],
        [button_obj, panel_obj])
    camera_obj = obj("QuickSlotCamera", {"fields": {}}, [
        {"type": "Camera", "id": camera, "fields": {"clearFlags": 2, "backgroundColor": BACKDROP}}])
    return obj("LiveQuickSlots", {"fields": {}}, [], [camera_obj, canvas])


def slot_visual():
    """The visual every shown slot spawns (Live/Slots/slot): the flipbook on its root and the
    sprite it plays below it."""
    root = nid(); book = nid(); builder = nid(); sprite = nid(); renderer = nid()
    return obj("QuickSlotVisual", {"fields": {}}, [
        {"type": "SpriteMeshBuilder", "id": builder},
        {"type": "SpriteFlipbook", "id": book, "fields": {"required": ref(root), "visual": ref(sprite),
         "renderer": ref(renderer), "meshBuilder": ref(builder)}}], [
        obj("Sprite", {"id": sprite, "fields": {}}, [
            {"type": "SpriteRenderer", "id": renderer, "fields": {"enabled": False}}])], oid=root)


os.makedirs(os.path.join(OUT, "Slots"), exist_ok=True)
with open(os.path.join(OUT, "Slots", "slot.prefab.json"), "w") as f:
    json.dump({"objects": [slot_visual()]}, f, indent=1)
    f.write("\n")
os.makedirs(OUT, exist_ok=True)
with open(os.path.join(OUT, "LiveQuickSlots.prefab.json"), "w") as f:
    json.dump({"objects": [quick_slots()]}, f, indent=1)
    f.write("\n")
