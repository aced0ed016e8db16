# Writes four overlay popups' documents under content/UI/Overlay/: the consumable use popup with
# its part options, the reward list popup with its cell and separator templates, the simple
# overlay popup and the offer panel. Object ids are 32000 onward. Run it again after changing
# the layout (python3 tools/contentbuilder/ui/make_overlay_popups.py) and commit what it writes.
import itertools
import json
import os
from ui_docs import obj, ref, text, image

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
OUT = os.path.join(ROOT, "content", "UI", "Overlay")

ids = itertools.count(32000)
def nid(): return next(ids)

WHITE = [1, 1, 1, 1]; DIM = [0.78, 0.8, 0.84, 1]; GOLD = [0.95, 0.75, 0.3, 1]
PANEL = [0.12, 0.14, 0.2, 1]; ROW = [0.2, 0.24, 0.32, 1]; BLUE = [0.25, 0.45, 0.85, 1]
GREEN = [0.2, 0.65, 0.35, 1]; RED = [0.6, 0.25, 0.25, 1]; GREY = [0.35, 0.37, 0.42, 1]

# The consumable popup's options: the part ids a profile may select (the variant keys V1 to V4).
PARTS = [("v1", "Head"), ("v2", "Body"), ("v3", "Arms"), ("v4", "Legs")]

def rect(x, y, w, h, ax=0.5, ay=None):
    ay = ax if ay is None else ay
    return {"type": "RectTransform", "fields": {"anchorMin": [ax, ay], "anchorMax": [ax, ay],
            "anchoredPosition": [x, y], "sizeDelta": [w, h], "pivot": [0.5, 0.5]}}
def stretch(inset=0):
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
            "anchoredPosition": [0, 0], "sizeDelta": [-inset, -inset], "pivot": [0.5, 0.5]}}
def band(y, h, bottom=True):
    a = 0 if bottom else 1
    return {"type": "RectTransform", "fields": {"anchorMin": [0, a], "anchorMax": [1, a],
            "anchoredPosition": [0, y], "sizeDelta": [-8, h]}}
def button(name, x, y, w, h, label, bid, color=BLUE, size=24, active=True, oid=None, ax=0.5, ay=None):
    img = nid()
    return obj(name, rect(x, y, w, h, ax, ay),
               [image(color, img, True), {"type": "Button", "id": bid, "fields": {"targetGraphic": ref(img)}}],
               [obj("Label", stretch(), [text(label, size)])], oid=oid, active=active)
def label(name, x, y, w, h, t, size, color=WHITE, tid=None, align=514, active=True, oid=None):
    return obj(name, rect(x, y, w, h), [text(t, size, color, tid, align)], oid=oid, active=active)

def slot_view(sid):
    """A cell's slot with its item slot view: answers the object."""
    p = {k: nid() for k in ("view", "bg", "frame", "icon", "anchor", "status", "statusText", "hover",
                             "selection", "a", "b", "c", "amount", "count")}
    flat = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    def full(inset=0):
        return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-inset, -inset]}}
    def corner(ax, ay, x, y):
        return {"type": "RectTransform", "fields": {"anchorMin": [ax, ay], "anchorMax": [ax, ay],
                "anchoredPosition": [x, y], "sizeDelta": [24, 24]}}
    view = {"type": "ItemSlotView", "id": p["view"], "fields": {
        "anchor": ref(p["anchor"]), "backgroundImage": ref(p["bg"]), "interactive": True,
        "frameImage": ref(p["frame"]), "amountText": ref(p["amount"]), "countText": ref(p["count"]),
        "iconImage": ref(p["icon"]), "statusObject": ref(p["status"]), "hoverObject": ref(p["hover"]),
        "selectionObject": ref(p["selection"]), "markerA": ref(p["a"]), "markerB": ref(p["b"]),
        "markerC": ref(p["c"]), "hoverEnabled": True, "selectOnClick": False}}
    plain = {"type": "Text", "fields": {"text": "", "fontSize": 18, "raycastTarget": False}}
    return obj("Slot", full(), [view], [
        obj("Background", full(), [{"type": "Image", "id": p["bg"], "fields": {"color": [0.16, 0.18, 0.24, 1]}}]),
        obj("Frame", full(), [{"type": "Image", "id": p["frame"], "fields": {"raycastTarget": False}}]),
        obj("Icon", full(16), [{"type": "Image", "id": p["icon"], "fields": {"raycastTarget": False, "preserveAspect": True}}]),
        obj("Anchor", full(), [{"type": "SortingGroup"}], oid=p["anchor"], active=False),
        obj("Status", full(), [], [obj("Label", full(), [dict(plain, id=p["statusText"])])], oid=p["status"], active=False),
        obj("Hover", full(), [image([1, 1, 1, 0.15])], oid=p["hover"], active=False),
        obj("Selection", full(), [image([1, 0.85, 0.3, 0.5])], oid=p["selection"], active=False),
        obj("MarkerA", corner(0, 1, 16, -16), [image(WHITE)], oid=p["a"], active=False),
        obj("MarkerB", corner(1, 1, -16, -16), [image(WHITE)], oid=p["b"], active=False),
        obj("MarkerC", corner(1, 0, -16, 16), [image(WHITE)], oid=p["c"], active=False),
        obj("Amount", band(22, 36), [{"type": "Text", "id": p["amount"], "fields": {"text": "", "fontSize": 26, "raycastTarget": False}}], active=False),
        obj("Count", band(22, 36), [{"type": "Text", "id": p["count"], "fields": {"text": "", "fontSize": 24, "raycastTarget": False}}], active=False),
    ], oid=sid)

def reward_cell(name, transform, cid, active=True, oid=None):
    """A RewardCellView object with its slot and value line."""
    sid = nid(); view_id = nid(); frame = nid(); value = nid()
    slot = slot_view(sid)
    return obj(name, transform, [{"type": "RewardCellView", "id": cid, "fields": {
        "slot": ref(slot["components"][0]["id"]), "valueText": ref(value), "valueFrame": ref(frame),
        "keepSelected": False, "allowDesktopHover": False}}], [
        slot,
        obj("ValueFrame", band(-18, 32), [image([0, 0, 0, 0.55])], oid=frame, active=False),
        obj("Value", band(-18, 32), [{"type": "Text", "id": value, "fields": {"text": "", "fontSize": 22, "raycastTarget": False}}], active=False),
    ], oid=oid, active=active)

def popup(name, width, height, title, own_components, body, close_id=None):
    """A full-screen popup root: canvas, raycaster, pop animation and show/hide, a backdrop and
    a centred panel with a title and a close button. Answers (document, show/hide id)."""
    anim = nid(); show = nid(); backdrop = nid(); panel = nid()
    close_id = close_id or nid()
    root = obj(name, stretch(), [
        {"type": "Canvas", "fields": {"renderMode": 0, "sortingOrder": 40}},
        {"type": "GraphicRaycaster"},
        {"type": "PanelPopAnimation", "id": anim, "fields": {"panel": ref(panel), "backdrop": ref(backdrop), "closeButton": ref(close_id)}},
        {"type": "AnimatedShowHide", "id": show, "fields": {"animation": ref(anim)}},
    ] + own_components(show), [
        obj("Backdrop", stretch(), [image([0, 0, 0, 0.6], None, True)], oid=backdrop),
        obj("Panel", rect(0, 0, width, height), [image(PANEL, None, True)], [
            label("Title", 0, height / 2 - 45, width - 140, 50, title, 30),
        ] + body + [
            button("CloseButton", width / 2 - 40, height / 2 - 40, 56, 56, "X", close_id, RED),
        ], oid=panel),
    ])
    return {"objects": [root]}

def write(name, document):
    with open(os.path.join(OUT, name + ".prefab.json"), "w") as f:
        json.dump(document, f, indent=1)
        f.write("\n")

# ---- the consumable use popup
def consumable_popup():
    count_text = nid(); value_label = nid()
    options = []; rows = []
    for i, (part, title) in enumerate(PARTS):
        view = nid(); option_button = nid(); marker = nid(); bid = nid()
        y = 70 - i * 80
        rows.append(obj("Option" + title, rect(0, y, 560, 68), [image(ROW),
            {"type": "PartOptionView", "id": view, "fields": {"partId": part, "optionButton": ref(option_button)}},
            {"type": "PartOptionButton", "id": option_button, "fields": {"lockMarker": ref(marker), "button": ref(bid)}}], [
            obj("Name", rect(-150, 0, 240, 50), [text(title, 26, WHITE, None, 513)]),
            button("UseButton", 180, 0, 170, 52, "Use", bid, GREEN),
            obj("Locked", rect(180, 0, 170, 52), [image(GREY)], [obj("Label", stretch(), [text("Locked", 22, DIM)])], oid=marker, active=False),
        ]))
        options.append(ref(view))
    body = [
        label("Hint", 0, 140, 560, 40, "Choose a selected part to use one elixir on.", 22, DIM),
        obj("Held", rect(0, -250, 400, 44), [], [
            label("Caption", -60, 0, 200, 44, "Elixirs held:", 24, DIM, None, 516),
            obj("Count", rect(92, 0, 80, 44), [text("0", 28, GOLD, count_text, 513),
                {"type": "ValueLabel", "id": value_label, "fields": {"text": ref(count_text)}}]),
        ]),
    ] + rows
    def own(show):
        return [{"type": "ConsumableUsePopup", "fields": {"showHide": ref(show), "options": options,
                 "countLabel": ref(value_label)}}]
    return popup("ConsumableUsePopup", 680, 600, "Use an elixir", own, body)

# ---- the reward list popup
def reward_list_popup():
    content = nid(); item_cell = nid(); definition_cell = nid(); separator = nid(); close = nid()
    cell = lambda: {"type": "RectTransform", "fields": {"sizeDelta": [140, 140]}}
    templates = obj("Templates", rect(0, 0, 10, 10), [], [
        reward_cell("ItemCell", cell(), item_cell, active=False),
        reward_cell("DefinitionCell", cell(), definition_cell, active=False),
        obj("Separator", {"type": "RectTransform", "fields": {"sizeDelta": [4, 110]}}, [image(DIM)], oid=separator, active=False),
    ])
    body = [
        obj("Content", dict(rect(0, 10, 820, 170), id=content), [image(ROW),
            {"type": "HorizontalLayoutGroup", "fields": {"spacing": 18, "childAlignment": 4,
             "childForceExpandWidth": False, "childForceExpandHeight": False,
             "childControlWidth": False, "childControlHeight": False}}]),
        templates,
        button("OkButton", 0, -150, 220, 60, "OK", close),
    ]
    def own(show):
        return [{"type": "RewardListBuilder", "fields": {"contentParent": ref(content),
                 "itemCellPrefab": ref(item_cell), "definitionCellPrefab": ref(definition_cell),
                 "separatorPrefab": ref(separator), "closeButton": ref(close)}},
                {"type": "RewardListPopup", "fields": {"showHide": ref(show)}}]
    return popup("RewardListPopup", 900, 420, "Rewards", own, body)

# ---- the simple overlay popup
def simple_popup():
    close = nid()
    body = [label("Message", 0, 0, 560, 160,
                  "This feature is explained in the panel behind this one.", 26, DIM)]
    def own(show):
        return [{"type": "CloseButtonHolder", "fields": {"closeButton": ref(close)}},
                {"type": "SimpleOverlayPopup", "fields": {"showHide": ref(show)}}]
    return popup("SimpleOverlayPopup", 640, 360, "About", own, body, close)

# ---- the offer panel
def offer_panel():
    main_view = nid(); owned_view = nid(); cell_button = nid(); cell_bid = nid()
    name = nid(); regular = nid(); alternate = nid(); marker = nid(); regular_bid = nid()
    alternate_bid = nid(); owned = nid(); view = nid()
    cell_img = nid()
    cell = obj("Reward", rect(-230, 40, 200, 200), [
        {"type": "RewardCellButton", "id": cell_button, "fields": {"mainView": ref(main_view),
         "ownedView": ref(owned_view), "button": ref(cell_bid)}}], [
        reward_cell("MainView", stretch(), main_view),
        reward_cell("OwnedView", stretch(), owned_view, active=False),
        obj("Button", stretch(), [image([1, 1, 1, 0], cell_img, True),
            {"type": "Button", "id": cell_bid, "fields": {"targetGraphic": ref(cell_img)}}], active=False),
    ])
    body = [
        cell,
        label("Name", 100, 110, 420, 50, "", 30, WHITE, name, 513),
        obj("RegularRow", rect(100, 40, 420, 60), [], [
            label("Caption", -110, 0, 200, 50, "Price", 24, DIM, None, 513),
            label("Price", 90, 0, 200, 50, "0", 28, GOLD, regular, 516),
        ]),
        obj("AlternateRow", rect(100, -25, 420, 60), [], [
            label("Caption", -110, 0, 200, 50, "Member price", 24, DIM, None, 513),
            label("Price", 90, 0, 200, 50, "0", 28, GOLD, alternate, 516),
        ]),
        obj("AlternateMarker", rect(100, -70, 420, 30), [], [
            label("Label", 0, 0, 420, 30, "Your member price applies", 20, GREEN)], oid=marker, active=False),
        button("BuyRegular", -150, -170, 260, 64, "Buy", regular_bid),
        button("BuyAlternate", 150, -170, 260, 64, "Buy as member", alternate_bid, GREEN),
        obj("Owned", rect(0, -170, 400, 64), [image(ROW)], [
            obj("Label", stretch(), [text("Owned", 28, GOLD)])], oid=owned, active=False),
    ]
    def own(show):
        return [{"type": "OfferItemView", "id": view, "fields": {"rewardCell": ref(cell_button),
                 "nameText": ref(name), "regularPriceText": ref(regular),
                 "alternatePriceText": ref(alternate), "alternateMarker": ref(marker),
                 "regularBuyButton": ref(regular_bid), "alternateBuyButton": ref(alternate_bid),
                 "ownedMarker": ref(owned)}},
                {"type": "OfferPanel", "fields": {"showHide": ref(show)}}]
    return popup("OfferPanel", 800, 480, "Special offer", own, body)

write("ConsumableUsePopup", consumable_popup())
write("RewardListPopup", reward_list_popup())
write("SimpleOverlayPopup", simple_popup())
write("OfferPanel", offer_panel())
print("last id", next(ids) - 1)
