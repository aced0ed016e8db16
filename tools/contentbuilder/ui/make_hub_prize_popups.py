# Writes the hub's draw board popup document under content/UI/HubPopups/ (its registry name is
# its router key, "23"): 25 prize cells in a 5 x 5 grid, the bonus cell beside them, the draw
# button and the close button. Object ids are 42000 onward. Run it again after changing the
# layout (python3 tools/contentbuilder/ui/make_hub_prize_popups.py) and commit what it writes.
import itertools
import json
import os
from ui_docs import obj, ref, text, image

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
OUT = os.path.join(ROOT, "content", "UI", "HubPopups")

ids = itertools.count(42000)
def nid(): return next(ids)

WHITE = [1, 1, 1, 1]; DIM = [0.78, 0.8, 0.84, 1]; GOLD = [0.95, 0.75, 0.3, 1]
PANEL = [0.12, 0.14, 0.2, 1]; ROW = [0.2, 0.24, 0.32, 1]; BLUE = [0.25, 0.45, 0.85, 1]
GREEN = [0.2, 0.65, 0.35, 1]; RED = [0.6, 0.25, 0.25, 1]; GREY = [0.35, 0.37, 0.42, 1]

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


def write(name, document):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".prefab.json"), "w") as f:
        json.dump(document, f, indent=1)
        f.write("\n")

def window_popup(name, width, height, title, own, body):
    """A registry popup root (canvas, raycaster, dim backdrop, the screen's component) with the
    kit's window under Window: its panel with the title, the body and the close button."""
    panel = nid(); window = nid(); close = nid()
    root = obj(name, stretch(), [
        {"type": "Canvas", "fields": {"renderMode": 0, "sortingOrder": 30}},
        {"type": "GraphicRaycaster"}, {"type": "LayoutOverlapAllowed"},
        image([0, 0, 0, 0.6], None, True),
    ] + own, [
        obj("Window", stretch(), [{"type": "PopupWindow", "id": window, "fields": {
            "panel": ref(panel), "closeButton": ref(close)}}], [
            obj("Panel", rect(0, 0, width, height), [image(PANEL, None, True)], [
                label("Title", 0, height / 2 - 45, width - 140, 50, title, 30),
            ] + body + [
                button("CloseButton", width / 2 - 40, height / 2 - 40, 56, 56, "X", close, RED),
            ], oid=panel),
        ]),
    ])
    return {"objects": [root]}

def draw_cell(name, x, y, size, cell_id, bonus=False):
    """A board cell and its drawn marker. The markers live together under Marks (one over each
    cell), so the drawn ones are counted as that object's active children."""
    view = nid(); marker = nid()
    cell = obj(name, rect(x, y, size, size), [{"type": "DrawBoardCell", "id": cell_id, "fields": {
        "cell": ref(view), "drawnMarker": ref(marker)}}, image(GOLD if bonus else ROW)], [
        reward_cell("Reward", stretch(8), view)])
    mark = obj(name, rect(x, y, size, size), [image([0, 0, 0, 0.55])], [
        obj("Label", stretch(), [text("Drawn", 20, GOLD)])], oid=marker, active=False)
    return cell, mark

def draw_board():
    cells = []; marks = []; refs = []
    size = 118; gap = 10
    for i in range(25):
        row, col = divmod(i, 5)
        cid = nid()
        cell, mark = draw_cell("Cell%02d" % (i + 1), -380 + col * (size + gap), 230 - row * (size + gap), size, cid)
        cells.append(cell); marks.append(mark); refs.append(ref(cid))
    bonus = nid()
    cell, mark = draw_cell("BonusCell", 330, 130, 150, bonus, True)
    cells.append(cell); marks.append(mark); refs.append(ref(bonus))
    draw = nid()
    body = [obj("Board", stretch(), [], cells),
            label("BonusCaption", 330, 235, 260, 40, "All 25 drawn", 22, GOLD),
            obj("Marks", stretch(), [], marks),
            button("DrawButton", 330, -200, 220, 70, "Draw", draw, GREEN, 28)]
    own = [{"type": "DrawBoardPopup", "fields": {"cells": refs, "drawButton": ref(draw),
            "balanceIcon": {"sprite": "UI/Icons/coin"}, "walletBIcon": {"sprite": "UI/Icons/gem"}}}]
    return window_popup("23", 1100, 760, "Prize board", own, body)

def ticket_panel():
    """The ticket panel of the HubLink2 scene with its prize list popup (inactive) inside."""
    count_group = nid(); empty = nid(); use = nid(); prizes = nid(); exit_id = nid()
    panel_id = nid(); list_id = nid()
    cells = []; refs = []
    for i in range(6):
        cid = nid(); col = i % 3; row = i // 3
        cells.append(reward_cell("Prize%d" % (i + 1), rect(-200 + col * 200, 60 - row * 190, 160, 160), cid))
        refs.append(ref(cid))
    window = nid(); wpanel = nid(); close = nid()
    prize_list = obj("PrizeList", stretch(), [
        {"type": "Canvas", "fields": {"renderMode": 0, "sortingOrder": 20, "overrideSorting": True}},
        {"type": "GraphicRaycaster"}, {"type": "LayoutOverlapAllowed"}, image([0, 0, 0, 0.6], None, True),
        {"type": "TicketPrizeListPopup", "id": list_id, "fields": {"cells": refs,
         "balanceIcon": {"sprite": "UI/Icons/coin"}, "walletBIcon": {"sprite": "UI/Icons/gem"}}}], [
        obj("Window", stretch(), [{"type": "PopupWindow", "id": window, "fields": {
            "panel": ref(wpanel), "closeButton": ref(close), "keepActive": True}}], [
            obj("Panel", rect(0, 0, 760, 560), [image(PANEL, None, True)], [
                label("Title", 0, 235, 600, 50, "What a ticket can give", 30),
            ] + cells + [
                button("CloseButton", 340, 240, 56, 56, "X", close, RED),
            ], oid=wpanel),
        ]),
    ], active=False)
    use_button = button("UseButton", 0, -20, 300, 80, "Use a ticket", use, GREEN, 28)
    use_button["components"][1]["fields"]["onClick"] = {"persistentCalls": [{"target": ref(panel_id), "methodName": "UseTicket"}]}
    prize_button = button("PrizesButton", 0, -130, 300, 64, "Prizes", prizes, BLUE, 24)
    prize_button["components"][1]["fields"]["onClick"] = {"persistentCalls": [{"target": ref(list_id), "methodName": "Open"}]}
    root = obj("TicketPanel", stretch(), [
        {"type": "Canvas", "fields": {"renderMode": 0, "sortingOrder": 5}},
        {"type": "GraphicRaycaster"},
        {"type": "TicketPanel", "id": panel_id, "fields": {"countGroup": ref(count_group),
         "exitButton": ref(exit_id), "emptyState": ref(empty),
         "balanceIcon": {"sprite": "UI/Icons/coin"}, "walletBIcon": {"sprite": "UI/Icons/gem"}}}], [
        obj("Panel", rect(0, 0, 900, 620), [image(PANEL, None, True)], [
            label("Title", 0, 250, 700, 60, "Prize tickets", 36),
            obj("CountGroup", rect(0, 120, 600, 70), [], [
                obj("Count", stretch(), [text("", 32, GOLD)])], oid=count_group, active=False),
            obj("EmptyState", dict(rect(0, 120, 600, 70), id=empty), [], [
                obj("Label", stretch(), [text("You have no tickets", 28, DIM)])]),
            use_button, prize_button,
            button("ExitButton", 0, -240, 240, 64, "Leave", exit_id, GREY, 24),
        ]),
        prize_list,
    ])
    return {"objects": [root]}

def event_entry():
    a = nid(); b = nid(); countdown = nid(); closed = nid(); running = nid()
    days = nid(); hours = nid(); minutes = nid()
    part = lambda name, x, tid, unit: obj(name, rect(x, 0, 120, 60), [], [
        obj("Value", rect(0, 8, 120, 40), [text("0", 32, GOLD, tid)]),
        label("Unit", 0, -24, 120, 24, unit, 18, DIM)])
    body = [
        obj("Running", rect(0, -10, 700, 420), [], [
            label("Caption", 0, 150, 600, 40, "The event ends in", 24, DIM),
            obj("Countdown", rect(0, 80, 420, 70), [{"type": "CountdownView", "id": countdown, "fields": {
                "daysText": ref(days), "hoursText": ref(hours), "minutesText": ref(minutes)}}], [
                part("Days", -140, days, "days"), part("Hours", 0, hours, "hours"),
                part("Minutes", 140, minutes, "minutes")]),
            button("ModeAButton", -160, -80, 280, 80, "Daily arena", a, GREEN, 26),
            button("ModeBButton", 160, -80, 280, 80, "League arena", b, BLUE, 26),
        ], oid=running, active=False),
        obj("Closed", rect(0, -10, 700, 300), [], [
            label("Message", 0, 0, 620, 120, "The event is closed. Come back when it opens again.", 26, DIM)],
            oid=closed, active=False),
    ]
    own = [{"type": "EventEntryPopup", "fields": {"modeAButton": ref(a), "modeBButton": ref(b),
            "countdown": ref(countdown), "closedGroup": ref(closed), "runningGroup": ref(running)}}]
    return window_popup("EventEntryPopup", 800, 560, "Arena event", own, body)

def countdown_parts(countdown):
    days = nid(); hours = nid(); minutes = nid()
    part = lambda name, x, tid, unit: obj(name, rect(x, 0, 120, 60), [], [
        obj("Value", rect(0, 8, 120, 40), [text("0", 30, GOLD, tid)]),
        label("Unit", 0, -24, 120, 24, unit, 18, DIM)])
    return {"type": "CountdownView", "id": countdown, "fields": {"daysText": ref(days),
            "hoursText": ref(hours), "minutesText": ref(minutes)}}, [
        part("Days", -140, days, "days"), part("Hours", 0, hours, "hours"),
        part("Minutes", 140, minutes, "minutes")]

def milestone():
    countdown = nid(); progress = nid()
    cd_component, cd_parts = countdown_parts(countdown)
    labels = []; buttons = []; previews = []; markers = []; icons = []; tiers = []
    for i in range(3):
        label_id = nid(); label_text = nid(); bid = nid(); preview = nid(); icon = nid()
        first = nid(); second = nid(); marker = nid()
        x = -300 + i * 300
        children = [
            label("Tier", 0, 170, 260, 36, "Tier %d" % (i + 1), 26, GOLD),
            obj("Requirement", rect(0, 130, 260, 36), [text("0", 24, WHITE, label_text),
                {"type": "TierCountLabel", "id": label_id, "fields": {"text": ref(label_text)}}]),
            obj("Preview", rect(0, 20, 260, 130), [{"type": "TierRewardPreview", "id": preview,
                "fields": {"firstCell": ref(first), "secondCell": ref(second)}}], [
                reward_cell("First", rect(-62, 0, 118, 118), first),
                reward_cell("Second", rect(62, 0, 118, 118), second)]),
            obj("StateIcon", rect(0, -80, 48, 48), [image(WHITE), {"type": "TierStateIcon", "id": icon,
                "fields": {"offSprite": {"sprite": "UI/Icons/lock"}, "onSprite": {"sprite": "UI/Icons/star"}}}]),
            button("ClaimButton", 0, -150, 200, 60, "Claim", bid, GREEN, 24),
        ]
        if i < 2:
            children.append(obj("Reached", rect(0, 205, 200, 30), [], [
                label("Label", 0, 0, 200, 30, "Reached", 20, GREEN)], oid=marker, active=False))
            markers.append(ref(marker))
        tiers.append(obj("Tier%d" % (i + 1), rect(x, -40, 280, 440), [image(ROW)], children))
        labels.append(ref(label_id)); buttons.append(ref(bid)); previews.append(ref(preview)); icons.append(ref(icon))
    body = [
        obj("Progress", rect(-300, 260, 300, 50), [], [
            label("Caption", -60, 0, 180, 50, "Progress", 24, DIM, None, 516),
            obj("Value", rect(90, 0, 120, 50), [text("0", 30, GOLD, progress, 513)])]),
        obj("Countdown", rect(200, 260, 420, 60), [cd_component], cd_parts),
        obj("Tiers", stretch(), [], tiers),
    ]
    own = [{"type": "MilestonePopup", "fields": {"countdown": ref(countdown), "requirementLabels": labels,
            "claimButtons": buttons, "previews": previews, "reachedMarkers": markers, "stateIcons": icons,
            "balanceIcon": {"sprite": "UI/Icons/coin"}, "progressText": ref(progress)}}]
    return window_popup("MilestonePopup", 1000, 680, "Milestone", own, body)

write("23", draw_board())
write("MilestonePopup", milestone())
write("EventEntryPopup", event_entry())
write("TicketPanel", ticket_panel())
print("last id", next(ids) - 1)
