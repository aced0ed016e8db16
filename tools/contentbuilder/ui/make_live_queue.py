# Writes the live session's documents under content/UI/Live/: the queue screen (the
# session entry screen on its root with the match queue, the room lobby with its load board of
# member cards, the lobby chat, the
# status widgets, the notices, the reconnect banner and the curtain) and the four popups the
# registry makes by name (room join, room creation, the room list with its password prompt and
# cell templates, the member slot popup), and the battle screen (the battle HUD on its root with
# the team load board, the reconnect banner and the outcome notice). Object ids are 19000 onward
# (what was added later, 29000 onward; the lobby's cards 58000 onward; the battle screen 29100
# onward, its notice 37000 onward).
# Run it again after
# changing the layout (python3 tools/contentbuilder/ui/make_live_queue.py) and commit what it
# writes.
import itertools
import json
import os
import sys
from ui_docs import obj, ref, calls, overlay_canvas, copied_figure, rect, text, image
import make_live_board

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
OUT = os.path.join(ROOT, "content", "UI", "Live")

ids = itertools.count(19000)
def nid(): return next(ids)
# Objects added after the first layout take ids from 29000 on, so the earlier ones keep theirs.
later_ids = itertools.count(29000)
def lid(): return next(later_ids)

WHITE = [1, 1, 1, 1]; DIM = [0.78, 0.8, 0.84, 1]; GOLD = [0.95, 0.75, 0.3, 1]
PANEL = [0.12, 0.14, 0.2, 1]; ROW = [0.2, 0.24, 0.32, 1]; BLUE = [0.25, 0.45, 0.85, 1]
GREEN = [0.2, 0.65, 0.35, 1]; RED = [0.75, 0.25, 0.25, 1]; SEAT = [0.16, 0.19, 0.27, 1]

def stretch(tid=None, inset=0):
    t = {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
         "anchoredPosition": [0, 0], "sizeDelta": [-inset, -inset]}}
    if tid: t["id"] = tid
    return t
def button(name, x, y, w, h, label, bid=None, targets=(), color=BLUE, oid=None, size=26, ax=0.5, ay=None, active=True,
           gen=None):
    img = (gen or nid)()
    b = {"type": "Button", "fields": {"targetGraphic": ref(img)}}
    if targets: b["fields"]["onClick"] = calls(*targets)
    if bid: b["id"] = bid
    return obj(name, rect(x, y, w, h, ax, ay), [image(color, img, True), b],
               [obj("Label", stretch(), [text(label, size)])], oid=oid, active=active)
def label(name, x, y, w, h, t, size, color=WHITE, tid=None, align=514, ax=0.5, ay=None, oid=None, active=True):
    return obj(name, rect(x, y, w, h, ax, ay), [text(t, size, color, tid, align)], oid=oid, active=active)
def field(name, x, y, w, h, fid, content_type=None):
    tid = nid()
    f = {"textComponent": ref(tid), "text": ""}
    if content_type is not None: f["contentType"] = content_type
    return obj(name, rect(x, y, w, h), [image([0.08, 0.09, 0.12, 1], None, True),
               {"type": "InputField", "id": fid, "fields": f}],
               [obj("Text", {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                "anchoredPosition": [0, 0], "sizeDelta": [-24, -12]}}, [text("", 24, WHITE, tid, 513)])])
def root_canvas():
    return [{"type": "Canvas", "fields": {"renderMode": 0}},
            {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [1920, 1080],
             "matchWidthOrHeight": 0.5}},
            {"type": "GraphicRaycaster"}]

def chat_list(name, x, y, w, h):
    """A scrolling chat list: answers (object, scroll rect id, scrollbar id, content transform id)."""
    viewport = nid(); content = nid(); scroll = nid(); bar = nid(); handle = nid()
    o = obj(name, rect(x, y, w, h), [image([0.08, 0.09, 0.12, 0.8], None, True)], [
        obj("Viewport", stretch(viewport, 24), [{"type": "RectMask2D"}, image([0, 0, 0, 0.01], None, True),
             {"type": "ScrollRect", "id": scroll, "fields": {"content": ref(content), "viewport": ref(viewport),
              "horizontal": False, "vertical": True, "verticalScrollbar": ref(bar)}}], [
            obj("Content", {"type": "RectTransform", "id": content, "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                 "pivot": [0.5, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}},
                [{"type": "VerticalLayoutGroup", "fields": {"spacing": 4, "childAlignment": 0,
                  "childControlWidth": True, "childControlHeight": False,
                  "childForceExpandWidth": True, "childForceExpandHeight": False}},
                 {"type": "ContentSizeFitter", "fields": {"verticalFit": 2}}])]),
        obj("Scrollbar", {"type": "RectTransform", "fields": {"anchorMin": [1, 0], "anchorMax": [1, 1],
             "pivot": [1, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [16, 0]}},
            [image([0.2, 0.22, 0.28, 1], None, True),
             {"type": "Scrollbar", "id": bar, "fields": {"handleRect": ref(handle), "direction": 2, "value": 0, "size": 1}}], [
            obj("Handle", {"type": "RectTransform", "id": handle, "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                 "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}}, [image([0.5, 0.55, 0.65, 1])])]),
    ])
    return o, scroll, bar, content

def line_template(tid):
    return obj("LineTemplate", rect(0, 0, 600, 30), [text("", 22, WHITE, tid, 513)], active=False)

def write(name, root):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".prefab.json"), "w") as f:
        json.dump({"objects": [root]}, f, indent=1)
        f.write("\n")

def window_frame(name, w, h, component, children, title, window_id, order=30, extra=()):
    """A popup's root: its component, an own drawing order, inactive until opened; its window (a
    dimmed backdrop over the screen and the frame with its title and close button)."""
    panel = nid(); close = nid(); wcomp = nid()
    frame = obj("Frame", rect(0, 0, w, h), [image(PANEL, None, True)],
                [label("Heading", 0, h / 2 - 46, w - 160, 60, title, 34, WHITE)] + children +
                [button("CloseButton", w / 2 - 44, h / 2 - 44, 64, 64, "X", bid=close, color=RED)], oid=panel)
    win = obj("Window", stretch(), [image([0, 0, 0, 0.55], None, True),
              {"type": "PopupWindow", "id": wcomp, "fields": {"panel": ref(panel), "closeButton": ref(close)}}],
              [frame], oid=window_id)
    component["fields"]["window"] = ref(wcomp)
    return obj(name, stretch(), overlay_canvas(order) + [component], [win] + list(extra), active=False)

# ---- RoomJoinPopup
def join_popup():
    cid = nid(); join = nid(); rid = nid(); pwd = nid()
    comp = {"type": "RoomJoinPopup", "id": cid, "fields": {"joinButton": ref(join),
            "roomIdInput": ref(rid), "passwordInput": ref(pwd)}}
    write("RoomJoinPopup", window_frame("RoomJoinPopup", 720, 460, comp, [
        label("IdLabel", -230, 80, 200, 50, "Room id", 26, DIM),
        field("RoomId", 90, 80, 380, 60, rid),
        label("PasswordLabel", -230, -10, 200, 50, "Password", 26, DIM),
        field("Password", 90, -10, 380, 60, pwd, 7),
        button("JoinButton", 0, -140, 260, 70, "Join", bid=join, color=GREEN),
    ], "Join a room", nid()))

# ---- RoomCreatePopup
def create_popup():
    cid = nid(); create = nid(); inp = nid()
    pid = nid(); lab = nid(); nxt = nid(); prv = nid()
    pager = obj("ModePager", rect(0, 60, 520, 64), [{"type": "PagerControl", "id": pid, "fields": {
        "nextButton": ref(nxt), "previousButton": ref(prv), "label": ref(lab)}}], [
        button("Previous", -210, 0, 90, 60, "<", targets=[(pid, "PreviousPage")], oid=prv),
        label("Mode", 0, 0, 300, 60, "duel", 28, WHITE, lab),
        button("Next", 210, 0, 90, 60, ">", targets=[(pid, "NextPage")], oid=nxt),
    ])
    comp = {"type": "RoomCreatePopup", "id": cid, "fields": {"createButton": ref(create), "input": ref(inp),
            "modePager": ref(pid)}}
    write("RoomCreatePopup", window_frame("RoomCreatePopup", 720, 480, comp, [
        label("ModeLabel", 0, 130, 400, 40, "Mode", 24, DIM),
        pager,
        label("PasswordLabel", -230, -40, 200, 50, "Password", 26, DIM),
        field("Password", 90, -40, 380, 60, inp),
        button("CreateButton", 0, -160, 260, 70, "Create", bid=create, color=GREEN),
    ], "Create a room", nid()))

# ---- RoomListPopup, with the password prompt, the cell and the icon templates
def list_popup():
    cid = nid(); refresh = nid(); lock = nid(); lockmark = nid()
    prompt = nid(); cell = nid(); icon = nid(); empty = nid()
    # the member icon template
    occ = nid(); emp = nid(); iname = nid(); ilevel = nid()
    icon_obj = obj("IconTemplate", rect(0, 0, 140, 60), [image(SEAT),
        {"type": "RoomMemberIcon", "id": icon, "fields": {"occupiedObject": ref(occ), "emptyObject": ref(emp),
         "nameLabel": ref(iname), "levelLabel": ref(ilevel)}}], [
        obj("Occupied", stretch(), [], [label("Name", 0, 10, 132, 30, "", 20, WHITE, iname),
                                        label("Level", 0, -16, 132, 24, "", 16, DIM, ilevel)], oid=occ),
        obj("Empty", stretch(), [], [label("Open", 0, 0, 132, 30, "open seat", 18, DIM)], oid=emp),
    ], active=False)
    # the cell template
    mode = nid(); count = nid(); lockobj = nid(); joinb = nid(); watchb = nid(); full = nid()
    sidea = nid(); sideb = nid()
    def side(name, x, tid):
        return obj(name, {"type": "RectTransform", "id": tid, "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                   "anchoredPosition": [x, 0], "sizeDelta": [480, 64]}},
                   [{"type": "HorizontalLayoutGroup", "fields": {"spacing": 6, "childAlignment": 4,
                     "childControlWidth": False, "childControlHeight": False,
                     "childForceExpandWidth": False, "childForceExpandHeight": False}}])
    cell_obj = obj("CellTemplate", rect(0, 0, 1400, 90), [image(ROW),
        {"type": "RoomListCell", "id": cell, "fields": {"modeLabel": ref(mode), "countLabel": ref(count),
         "lockObject": ref(lockobj), "joinButton": ref(joinb), "watchButton": ref(watchb), "fullMarker": ref(full),
         "iconPrefab": ref(icon), "sideAParent": ref(sidea), "sideBParent": ref(sideb)}}], [
        label("Mode", -600, 0, 180, 60, "", 24, GOLD, mode),
        label("Count", -470, 0, 90, 60, "", 22, WHITE, count),
        obj("Lock", rect(-405, 0, 36, 36), [image(GOLD, nid())], oid=lockobj),
        # Three seats a side between the count and the join column: the sides never reach the
        # buttons at 500 and beyond.
        side("SideA", -160, sidea), side("SideB", 275, sideb),
        button("JoinButton", 560, 18, 120, 40, "Join", bid=joinb, color=GREEN, size=20),
        button("WatchButton", 560, -24, 120, 40, "Watch", bid=watchb, size=20),
        label("FullMarker", 560, 18, 120, 40, "Full", 20, RED, oid=full, active=False),
    ], active=False)
    # the password prompt
    ptitle = nid(); pin = nid(); perr = nid(); pconfirm = nid(); pcancel = nid(); pwin = nid(); ppanel = nid()
    prompt_obj = obj("PasswordPrompt", stretch(), overlay_canvas(40) + [
        {"type": "RoomPasswordPrompt", "id": prompt, "fields": {"window": ref(pwin), "title": ref(ptitle),
         "input": ref(pin), "errorLine": ref(perr), "confirmButton": ref(pconfirm), "cancelButton": ref(pcancel)}}], [
        obj("Window", stretch(), [image([0, 0, 0, 0.55], None, True),
            {"type": "PopupWindow", "id": pwin, "fields": {"panel": ref(ppanel), "keepActive": True}}], [
            obj("Frame", rect(0, 0, 640, 400), [image(PANEL, None, True)], [
                label("Title", 0, 140, 560, 50, "", 28, WHITE, ptitle),
                field("Password", 0, 40, 420, 60, pin, 7),
                label("Error", 0, -30, 560, 40, "", 22, RED, perr, active=False),
                button("ConfirmButton", -120, -130, 200, 64, "Join", bid=pconfirm, color=GREEN),
                button("CancelButton", 120, -130, 200, 64, "Cancel", bid=pcancel, color=RED),
            ], oid=ppanel)])], active=False)
    # the tabs: all modes, then the three modes
    tabs = []; tab_objs = []
    for i, (mode_text, caption) in enumerate([("", "All"), ("duel", "Duel"), ("team-four", "2 vs 2"), ("team-six", "3 vs 3")]):
        bid = nid(); marker = nid()
        b = button("Tab%d" % i, -540 + i * 190, 300, 180, 56, caption, bid=bid, size=24)
        # The shade of a tab not chosen lies under its caption, so the caption stays readable.
        b["children"].insert(0, obj("Unselected", stretch(), [image([0, 0, 0, 0.45])], oid=marker))
        tab_objs.append(b)
        tabs.append({"button": ref(bid), "mode": mode_text, "marker": ref(marker)})
    viewport = nid(); content = nid(); scroll = nid()
    lock_toggle = obj("LockFilter", rect(440, 300, 260, 56), [image(ROW, None, True),
        {"type": "Toggle", "id": lock, "fields": {"graphic": ref(lockmark), "isOn": False}}], [
        obj("Box", rect(-100, 0, 36, 36), [image([0.08, 0.09, 0.12, 1])], [
            obj("Check", rect(0, 0, 24, 24), [image(GOLD, lockmark)])]),
        label("Label", 30, 0, 190, 50, "Hide locked", 22, WHITE)])
    listing = obj("Scroll", stretch(viewport), [{"type": "RectMask2D"}, image([0.08, 0.09, 0.12, 0.6], None, True),
        {"type": "ScrollRect", "id": scroll, "fields": {"content": ref(content), "viewport": ref(viewport),
         "horizontal": False, "vertical": True}}], [
        obj("Rows", {"type": "RectTransform", "id": content, "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1],
             "pivot": [0.5, 1], "anchoredPosition": [0, -8], "sizeDelta": [0, 0]}},
            [{"type": "VerticalLayoutGroup", "fields": {"spacing": 8, "childAlignment": 1,
              "childControlWidth": False, "childControlHeight": False,
              "childForceExpandWidth": False, "childForceExpandHeight": False}},
             {"type": "ContentSizeFitter", "fields": {"verticalFit": 2}}])])
    listing["transform"] = {"type": "RectTransform", "id": viewport, "fields": {"anchorMin": [0.5, 0.5],
                            "anchorMax": [0.5, 0.5], "anchoredPosition": [0, -50], "sizeDelta": [1460, 580]}}
    comp = {"type": "RoomListPopup", "id": cid, "fields": {"refreshButton": ref(refresh), "lockFilter": ref(lock),
            "tabs": tabs, "cellPrefab": ref(cell), "scrollView": ref(scroll), "contentParent": ref(content),
            "emptyMarker": ref(empty), "passwordPrompt": ref(prompt)}}
    write("RoomListPopup", window_frame("RoomListPopup", 1560, 860, comp, tab_objs + [
        lock_toggle,
        button("RefreshButton", 680, 300, 120, 56, "Refresh", bid=refresh, size=22),
        listing,
        label("Empty", 0, -50, 600, 60, "No open rooms", 28, DIM, oid=empty, active=False),
        cell_obj, icon_obj,
    ], "Open rooms", nid(), extra=[prompt_obj]))

# ---- MemberSlotPopup
def member_popup():
    cid = nid(); title = nid()
    buttons = []; objs = []
    for i in range(3):
        bid = nid(); comp_id = nid(); name = nid(); level = nid(); emp = nid(); occ = nid(); tint = nid()
        objs.append(obj("Slot%d" % i, rect(-230 + i * 230, 0, 210, 150), [image(SEAT, tint, True),
            {"type": "Button", "id": bid, "fields": {"targetGraphic": ref(tint)}},
            {"type": "MemberSlotButton", "id": comp_id, "fields": {"button": ref(bid), "nameLabel": ref(name),
             "levelLabel": ref(level), "emptyObject": ref(emp), "occupiedObject": ref(occ), "tintTarget": ref(tint),
             "occupiedColour": [0.25, 0.45, 0.85, 1], "emptyColour": [0.16, 0.19, 0.27, 1]}}], [
            obj("Occupied", stretch(), [], [label("Name", 0, 20, 190, 40, "", 24, WHITE, name),
                                            label("Level", 0, -24, 190, 30, "", 20, DIM, level)], oid=occ),
            obj("Empty", stretch(), [], [label("Open", 0, 0, 190, 40, "open seat", 22, DIM)], oid=emp)]))
        buttons.append(ref(comp_id))
    comp = {"type": "MemberSlotPopup", "id": cid, "fields": {"title": ref(title), "slotButtons": buttons}}
    root = window_frame("MemberSlotPopup", 820, 420, comp, [label("Title", 0, 120, 700, 50, "", 28, GOLD, title)] + objs,
                        "Move a member", nid())
    write("MemberSlotPopup", root)

# ---- the slot picker: nine numbered slots (three rows of three), each with its picture, its
# missing marker and its clear button; the owned entries in a row below; the status, the
# header and the hint; save and close. Its own layer over the queue and the room, hidden until
# the queue's button opens it.
def slot_picker():
    panel = lid(); backdrop = lid(); pop = lid(); showhide = lid(); view = lid(); comp = lid()
    close = lid(); confirm = lid(); status = lid(); header = lid(); hint = lid()
    entries = lid(); cell = lid(); cell_button = lid(); cell_icon = lid(); second = lid(); chosen = lid()
    slots = []; clears = []; icons = []; markers = []; slot_objs = []
    for i in range(9):
        sb = lid(); si = lid(); sm = lid(); sc = lid(); tint = lid()
        slots.append(ref(sb)); icons.append(ref(si)); markers.append(ref(sm)); clears.append(ref(sc))
        x = -330 + (i % 3) * 170; y = 170 - (i // 3) * 150
        slot_objs.append(obj("Slot%d" % (i + 1), rect(x, y, 150, 130), [image(SEAT, tint, True),
            {"type": "Button", "id": sb, "fields": {"targetGraphic": ref(tint)}}], [
            # The picker tints the slot white (plain) or gold (selected): its number is dark.
            label("Number", -55, 45, 30, 30, str(i + 1), 20, [0.2, 0.22, 0.28, 1]),
            obj("Icon", rect(0, 5, 80, 80), [image(WHITE, si)]),
            label("Missing", 0, -45, 140, 30, "", 16, RED, sm),
            button("Clear", 55, 45, 34, 34, "x", bid=sc, color=RED, size=16, gen=lid)]))
    cell_obj = obj("EntryTemplate", rect(0, 0, 110, 110), [image(ROW, lid(), True),
        {"type": "Button", "id": cell_button},
        {"type": "SlotPickerEntryCell", "id": cell, "fields": {"button": ref(cell_button), "icon": ref(cell_icon),
         "secondMarker": ref(second), "selectionMarker": ref(chosen)}}], [
        obj("Selected", stretch(), [image([1.0, 0.78, 0.42, 0.5])], oid=chosen, active=False),
        obj("Icon", rect(0, 0, 84, 84), [image(WHITE, cell_icon)]),
        obj("Second", rect(40, 40, 20, 20), [image(GOLD)], oid=second, active=False)], active=False)
    entry_row = obj("Entries", {"type": "RectTransform", "id": entries, "fields": {"anchorMin": [0.5, 0.5],
                    "anchorMax": [0.5, 0.5], "anchoredPosition": [330, 20], "sizeDelta": [360, 430]}},
                    [{"type": "GridLayoutGroup", "fields": {"cellSize": [110, 110], "spacing": [10, 10]}}],
                    [cell_obj])
    frame = obj("Panel", rect(0, 0, 1240, 820), [image(PANEL, None, True)], [
        label("Header", 0, 360, 1000, 50, "", 32, WHITE, header),
        label("Hint", 0, 310, 1000, 40, "", 22, DIM, hint),
        *slot_objs,
        label("EntriesHeading", 330, 270, 360, 36, "Owned", 22, GOLD),
        entry_row,
        label("Status", 0, -280, 1000, 40, "", 22, WHITE, status),
        button("Confirm", 160, -350, 260, 64, "Save", bid=confirm, color=GREEN, gen=lid),
        button("Lock", -160, -350, 260, 64, "Close", bid=close, color=RED, gen=lid)], oid=panel)
    root = obj("SlotPicker", stretch(), overlay_canvas(22) + [{"type": "LayoutOverlapAllowed"},
        {"type": "PanelPopAnimation", "id": pop, "fields": {"panel": ref(panel), "backdrop": ref(backdrop),
         "closeButton": ref(close)}},
        {"type": "AnimatedShowHide", "id": showhide, "fields": {"animation": ref(pop)}},
        {"type": "SlotPickerView", "id": view, "fields": {"lockButton": ref(close), "slotButtons": slots,
         "clearButtons": clears, "icons": icons, "missingMarkers": markers, "statusText": ref(status),
         "headerText": ref(header), "hintText": ref(hint), "confirmButton": ref(confirm),
         "entryContainer": ref(entries), "entryTemplate": ref(cell)}},
        {"type": "SlotPickerPanel", "id": comp, "fields": {"view": ref(view), "showHide": ref(showhide)}}], [
        obj("Backdrop", stretch(), [image([0, 0, 0, 0.6], None, True)], oid=backdrop),
        frame])
    return root, comp

# The room lobby's member cards take ids from 58000 on (their figures are many objects).
card_ids = itertools.count(58000)
def cid_(): return next(card_ids)
BADGE_SPRITES = ["UI/Icons/star", "UI/Icons/gem", "UI/Icons/coin", "UI/Icons/frame", "UI/Icons/lock"]
VIEWER = os.path.join(ROOT, "content", "UI", "CharacterViewer", "CharacterViewerPanel.prefab.json")

def switched_image(name, x, y, size, oid=None):
    """An icon whose picture the member's key picks (v1 to v5); hidden until a card shows it."""
    sprites = {"v%dSprite" % (n + 1): {"sprite": s} for n, s in enumerate(BADGE_SPRITES)}
    comp = {"type": "ImageSwitcher", "fields": sprites}
    if oid: comp["id"] = oid
    return obj(name, rect(x, y, size, size), [{"type": "Image", "fields": {"color": WHITE, "raycastTarget": False,
               "sprite": {"sprite": BADGE_SPRITES[0]}}}, comp])

def lobby_card(name, y, side_colour, extra):
    """One seat of the room lobby as a load board card: an open seat (a dim outline and its
    words) until the board fills it; loading (the figure dressing, a loading strip over the
    words); filled: the member's figure in its frame with its emblem, and the name plate (name,
    level, two badges, the flag mark). extra: the seat's ready marker and host buttons, which
    the lobby shows over any state. Answers (object, card id, appearance id)."""
    card = cid_(); name_t = cid_(); level_t = cid_(); placeholder = cid_(); content = cid_(); detail = cid_()
    loading = cid_(); switcher = cid_(); frame_a = cid_(); frame_b = cid_(); main = cid_()
    badge_a = cid_(); badge_b = cid_(); flag = cid_()
    figure_rect = rect(-125, 0, 300, 440)
    figure_rect["fields"]["localScale"] = [0.3, 0.3, 1]
    figure, look = copied_figure(VIEWER, "Figure", figure_rect, cid_)
    o = obj(name, rect(0, y, 360, 140), [image(SEAT),
        {"type": "MemberCardView", "id": card, "fields": {"flagObject": ref(flag), "nameText": ref(name_t),
         "levelText": ref(level_t), "childSwitcher": ref(switcher), "mainImage": ref(main),
         "firstBadge": ref(badge_a), "secondBadge": ref(badge_b), "placeholder": ref(placeholder),
         "content": ref(content), "detail": ref(detail), "loading": ref(loading)}}], [
        obj("Empty", stretch(), [], [
            obj("Outline", rect(-125, 0, 96, 128), [image([0.1, 0.12, 0.17, 1])]),
            label("Text", 55, 10, 230, 40, "Open seat", 24, DIM)], oid=placeholder),
        obj("Content", stretch(), [], [
            obj("Frame", rect(-125, 0, 96, 128), [{"type": "ChildSwitcher", "id": switcher,
                "fields": {"objects": [ref(frame_a), ref(frame_b)]}}], [
                obj("Plain", stretch(), [image(side_colour)], oid=frame_a),
                obj("Marked", stretch(), [image(GOLD)], oid=frame_b, active=False)]),
            figure,
            switched_image("Emblem", -88, -48, 26, main)], oid=content, active=False),
        obj("Name", stretch(), [], [
            label("Text", 55, 38, 230, 40, "", 26, WHITE, name_t, align=513),
            label("LevelPrefix", -30, 4, 50, 30, "Lv.", 20, GOLD, align=513),
            label("Level", 28, 4, 90, 30, "", 20, GOLD, level_t, align=513),
            switched_image("BadgeA", 118, 4, 28, badge_a),
            switched_image("BadgeB", 152, 4, 28, badge_b),
            obj("Flag", rect(166, 56, 16, 16), [image(GOLD)], oid=flag, active=False)], oid=detail, active=False),
        # The strip covers the open seat's words while the figure dresses.
        obj("Loading", rect(55, 10, 240, 44), [{"type": "LayoutOverlapAllowed"}, image(SEAT)], [
            label("Text", 0, 0, 230, 40, "Loading...", 22, DIM)], oid=loading, active=False),
    ] + extra)
    return o, card, look

# ---- the queue screen
def queue_screen():
    entry = nid(); queue = nid()
    # profile card
    pname = nid(); plevel = nid()
    profile = obj("Profile", rect(-700, 360, 420, 160), [image(PANEL)], [
        label("Caption", 0, 50, 380, 36, "You", 22, DIM),
        label("Name", 0, 5, 380, 50, "", 32, WHITE, pname),
        label("Level", 0, -45, 380, 40, "", 24, GOLD, plevel)])
    # status widgets
    latency = nid(); mark = nid(); number = nid(); lat = nid()
    status = obj("Status", rect(700, 440, 420, 70), [image(PANEL),
        {"type": "LatencyLabel", "id": latency, "fields": {"numberLabel": ref(number), "statusMark": ref(mark),
         "latencyLabel": ref(lat)}}], [
        obj("Mark", rect(-180, 0, 28, 28), [image(RED, mark)]),
        label("Number", -40, 0, 220, 50, "", 22, WHITE, number),
        label("Latency", 130, 0, 120, 50, "", 22, DIM, lat)])
    stats_ids = [nid() for _ in range(6)]
    captions = ["Online", "In rooms", "Rate", "Queued", "Sessions", "Other"]
    stat_children = []
    for i, (sid, caption) in enumerate(zip(stats_ids, captions)):
        stat_children.append(label("Caption%d" % i, -120, 84 - i * 34, 180, 30, caption, 20, DIM, align=513))
        stat_children.append(label("Value%d" % i, 110, 84 - i * 34, 160, 30, "", 20, WHITE, sid, align=516))
    stats = obj("Stats", rect(700, 270, 420, 230), [image(PANEL),
        {"type": "StatsPanel", "fields": {"firstCount": ref(stats_ids[0]), "secondCount": ref(stats_ids[1]),
         "rate": ref(stats_ids[2]), "fourthCount": ref(stats_ids[3]), "thirdCount": ref(stats_ids[4]),
         "spare": ref(stats_ids[5])}}], stat_children)
    # the queue buttons and the searching indicator
    search = nid(); cancel = nid(); join = nid(); create = nid(); rooms = nid()
    indicator = nid(); dots = nid(); dots_text = nid()
    picks = lid()
    queue_buttons = obj("QueueButtons", rect(-700, 0, 420, 500), [image(PANEL)], [
        label("Heading", 0, 215, 380, 40, "Play", 28, GOLD),
        button("SearchButton", 0, 150, 360, 64, "Find a match", bid=search, color=GREEN),
        button("CreateButton", 0, 70, 360, 64, "Create a room", bid=create),
        button("JoinButton", 0, -10, 360, 64, "Join by id", bid=join),
        button("RoomListButton", 0, -90, 360, 64, "Open rooms", bid=rooms),
        button("SlotPickerButton", 0, -170, 360, 64, "Battle slots", bid=picks, gen=lid)])
    searching = obj("Searching", rect(-700, -330, 420, 130), [image(PANEL)], [
        obj("SearchingLabel", rect(0, 25, 380, 50), [text("", 26, WHITE, dots_text),
            {"type": "DotsAnimatedLabel", "id": dots, "fields": {"label": ref(dots_text)}}]),
        button("CancelButton", 0, -30, 240, 54, "Cancel", bid=cancel, color=RED, size=22)],
        oid=indicator, active=False)
    # lobby chat
    lchat = nid(); lsend = nid(); linput = nid(); lline = nid()
    chat_obj, lscroll, lbar, lcontent = chat_list("List", 0, 20, 400, 260)
    lobby_chat = obj("LobbyChat", rect(700, -150, 440, 420), [image(PANEL),
        {"type": "LobbyChatPanel", "id": lchat, "fields": {"sendButton": ref(lsend), "chatInput": ref(linput),
         "chatScrollbar": ref(lbar), "chatScroll": ref(lscroll), "chatContent": ref(lcontent),
         "chatLinePrefab": ref(lline)}}], [
        label("Heading", 0, 180, 400, 40, "Lobby chat", 24, GOLD),
        chat_obj,
        field("Input", -60, -160, 280, 54, linput),
        button("SendButton", 145, -160, 110, 54, "Send", bid=lsend, size=22),
        line_template(lline)])
    # the room lobby: its load board's member cards, three a side
    lobby = nid(); board = cid_()
    cards_a = []; cards_b = []; looks_a = []; looks_b = []
    ready_a = []; ready_b = []; kick_a = []; kick_b = []; move_a = []; move_b = []
    def seat_column(side, x, cards, looks, ready, kicks, moves, color):
        children = [label("Side", 0, 250, 360, 44, "Side " + side, 28, color)]
        seats = []
        for i in range(3):
            nid()  # one id a seat stays unused, so the ids after it keep theirs
            r = nid(); k = nid(); m = nid()
            ready.append(ref(r)); kicks.append(ref(k)); moves.append(ref(m))
            card, card_id, look_id = lobby_card("Seat%d" % i, 150 - i * 150, color, [
                obj("Ready", rect(-10, -40, 96, 30), [image(GREEN)], [label("Text", 0, 0, 96, 30, "Ready", 20, WHITE)],
                    oid=r, active=False),
                button("Move", 80, -40, 64, 30, "Move", bid=m, size=16, active=False),
                button("Kick", 148, -40, 56, 30, "Kick", bid=k, color=RED, size=16, active=False)])
            cards.append(ref(card_id)); looks.append(ref(look_id)); seats.append(card)
        children.append(obj("Seats", stretch(), [], seats))
        return obj("Side" + side, rect(x, 90, 380, 600), [image(PANEL)], children)
    col_a = seat_column("A", -525, cards_a, looks_a, ready_a, kick_a, move_a, BLUE)
    col_b = seat_column("B", -105, cards_b, looks_b, ready_b, kick_b, move_b, RED)
    host_a = nid(); host_b = nid()
    # The host marker goes under the card of the host's seat (the lobby moves it there), where
    # the move and kick buttons stand on the others' cards: the host's own card never shows them.
    def host_tag(name, oid):
        return obj(name, rect(114, -40, 112, 30), [image(GOLD)], [label("Text", 0, 0, 112, 30, "Host", 20, PANEL)],
                   oid=oid, active=False)
    col_a["children"][1]["children"][0]["children"].append(host_tag("HostA", host_a))
    col_b["children"][1]["children"][0]["children"].append(host_tag("HostB", host_b))
    # No progress bars: a room reports no loading; the session screens' boards show it.
    load_board = {"type": "TeamLoadBoard", "id": board, "fields": {"cardsA": cards_a, "cardsB": cards_b,
                  "appearancesA": looks_a, "appearancesB": looks_b, "showProgress": False}}
    key = nid(); txt = nid(); mode = nid(); f1 = nid(); f2 = nid(); num = nid(); ro = nid()
    start = nid(); ready = nid(); leave = nid(); send = nid(); cinput = nid(); cline = nid()
    rchat_obj, rscroll, rbar, rcontent = chat_list("Chat", 0, 60, 440, 380)
    info = obj("RoomInfo", rect(-325, 450, 800, 60), [], [
        label("Key", -250, 0, 280, 50, "", 30, GOLD, key, align=513),
        label("Mode", 60, 0, 200, 50, "", 24, WHITE, mode),
        label("Text", 250, 0, 200, 50, "", 20, DIM, txt),
        label("FlagA", 900, 0, 10, 10, "", 1, DIM, f1, active=False),
        label("FlagB", 900, 0, 10, 10, "", 1, DIM, f2, active=False),
        label("Number", 900, 0, 10, 10, "", 1, DIM, num, active=False)])
    room_chat = obj("RoomChat", rect(475, 90, 480, 600), [image(PANEL)], [
        label("Heading", 0, 265, 440, 40, "Room chat", 24, GOLD),
        rchat_obj,
        field("Input", -60, -250, 320, 54, cinput),
        button("SendButton", 170, -250, 110, 54, "Send", bid=send, size=22),
        line_template(cline)])
    room_buttons = obj("RoomButtons", rect(-125, -320, 1300, 90), [], [
        button("StartButton", -200, 0, 260, 70, "Start", bid=start, color=GREEN),
        button("ReadyButton", -200, 0, 260, 70, "Ready", bid=ready, color=GREEN),
        button("LeaveButton", 120, 0, 260, 70, "Leave room", bid=leave, color=RED),
        label("ReadOnly", 480, 0, 300, 60, "Watching", 26, GOLD, oid=ro, active=False)])
    # The room covers the queue while it is open (its own layer, under the popups and the
    # curtain): what the queue offers is for outside a room, so the cover is meant.
    room = obj("RoomLobby", stretch(), overlay_canvas(20) + [{"type": "LayoutOverlapAllowed"},
        image([0.1, 0.11, 0.16, 1], None, True),
        load_board,
        {"type": "RoomLobbyPanel", "id": lobby, "fields": {"board": ref(board),
         "startButton": ref(start), "readyButton": ref(ready), "leaveButton": ref(leave), "keyLabel": ref(key),
         "textLabel": ref(txt), "modeLabel": ref(mode), "firstFlagLabel": ref(f1), "secondFlagLabel": ref(f2),
         "numberLabel": ref(num), "readyMarkersA": ready_a, "readyMarkersB": ready_b, "kickButtonsA": kick_a,
         "kickButtonsB": kick_b, "moveButtonsA": move_a, "moveButtonsB": move_b, "hostMarkerA": ref(host_a),
         "hostMarkerB": ref(host_b), "readOnlyIndicator": ref(ro), "sendButton": ref(send),
         "chatInput": ref(cinput), "chatScrollbar": ref(rbar), "chatScroll": ref(rscroll),
         "chatContent": ref(rcontent), "chatLinePrefab": ref(cline)}}],
        [info, col_a, col_b, room_chat, room_buttons], active=False)
    # notices, banner, curtain
    no_room = nid(); room_ended = nid()
    notices = [label("NoticeNoRoom", 0, -470, 900, 40, "You are not in a room.", 22, DIM, oid=no_room, active=False),
               label("NoticeRoomEnded", 0, -470, 900, 40, "Your room has ended.", 22, GOLD, oid=room_ended, active=False)]
    banner = nid(); banner_anim = nid(); banner_sh = nid(); banner_panel = nid(); banner_backdrop = lid()
    banner_obj = obj("ReconnectBanner", rect(0, 470, 700, 70), overlay_canvas(35) + [
        {"type": "PanelPopAnimation", "id": banner_anim, "fields": {"panel": ref(banner_panel),
         "backdrop": ref(banner_backdrop)}},
        {"type": "AnimatedShowHide", "id": banner_sh, "fields": {"animation": ref(banner_anim)}},
        {"type": "ShowHidePanel", "id": banner, "fields": {"showHide": ref(banner_sh)}}], [
        # The pop animation shows a backdrop with its panel; the banner's takes no presses.
        obj("Backdrop", stretch(), [], oid=banner_backdrop),
        obj("Panel", stretch(), [image([0.55, 0.35, 0.1, 0.95])], [
            label("Text", 0, 0, 660, 60, "Connection lost, reconnecting...", 26, WHITE)], oid=banner_panel)],
        active=False)
    picker, picker_id = slot_picker()
    left = nid(); right = nid(); curtain = nid()
    curtain_obj = obj("Curtain", stretch(), overlay_canvas(25) + [
        {"type": "CurtainReveal", "id": curtain, "fields": {"leftHalf": ref(left), "rightHalf": ref(right)}}], [
        obj("Left", {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [1, 0.5],
             "anchoredPosition": [0, 0], "sizeDelta": [960, 0]}}, [image([0.05, 0.06, 0.09, 1], left, True)]),
        obj("Right", {"type": "RectTransform", "fields": {"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [0, 0.5],
             "anchoredPosition": [0, 0], "sizeDelta": [960, 0]}}, [image([0.05, 0.06, 0.09, 1], right, True)])])
    leave_button = button("LeaveButton", -860, 480, 150, 60, "Back", bid=nid(), targets=[(entry, "Leave")], color=RED, size=24)
    root = obj("LiveQueue", stretch(), root_canvas() + [image([0.07, 0.08, 0.11, 1], None, False),
        {"type": "SessionEntryScreen", "id": entry, "fields": {"nameLabel": ref(pname), "levelLabel": ref(plevel),
         "curtain": ref(curtain), "noticeNoRoom": ref(no_room), "noticeRoomEnded": ref(room_ended),
         "reconnectBanner": ref(banner)}},
        {"type": "MatchQueuePanel", "id": queue, "fields": {"searchButton": ref(search), "joinButton": ref(join),
         "createButton": ref(create), "roomListButton": ref(rooms), "cancelButton": ref(cancel),
         "searchingIndicator": ref(indicator), "searchingLabel": ref(dots), "roomPanel": ref(lobby),
         "slotPickerButton": ref(picks), "slotPicker": ref(picker_id)}}], [
        label("Title", 0, 480, 800, 64, "Live battle", 44, WHITE),
        leave_button, profile, status, stats, queue_buttons, searching, lobby_chat, room,
        *notices, banner_obj, picker, curtain_obj])
    write("LiveQueue", root)

# ---- LiveBattle (the battle scene's screen)
battle_ids = itertools.count(29100)
def bid_(): return next(battle_ids)

def battle_card(name, x, y):
    """One member card of the load board: its name and level over a plain tint, an empty look
    until the board fills it."""
    card = bid_(); name_t = bid_(); level_t = bid_(); empty = bid_(); content = bid_()
    o = obj(name, rect(x, y, 420, 96), [image(SEAT, None, False),
        {"type": "MemberCardView", "id": card, "fields": {"nameText": ref(name_t), "levelText": ref(level_t),
         "placeholder": ref(empty), "content": ref(content)}}], [
        obj("Empty", stretch(), [], [label("Text", 0, 0, 400, 40, "Waiting for a player", 22, DIM)], oid=empty),
        obj("Content", stretch(), [], [
            obj("Name", rect(-40, 0, 300, 44), [text("", 28, WHITE, name_t, 513)]),
            obj("Level", rect(160, 0, 80, 44), [text("", 26, GOLD, level_t, 514)])], oid=content, active=False)])
    return o, card

# Objects of the battle screen added later take ids from 37000 on.
hud_ids = itertools.count(37000)
def hid(): return next(hud_ids)

# The battle screen's title bar: the strip at the top that the title stands in.
TITLE_BAR = 120

def under_title_bar():
    """A rect over the whole screen below its title bar, which stays readable over what it covers."""
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
            "anchoredPosition": [0, -TITLE_BAR / 2], "sizeDelta": [0, -TITLE_BAR]}}

def battle_notice():
    """The battle's outcome notice (the HUD's state view): a window over the board with a win look
    (a message shows in it), a loss look and a close button that leaves for the queue."""
    view = hid(); window = hid(); panel = hid(); close = hid(); win = hid(); loss = hid(); message = hid()
    # Below the board's units, so the fallen side stays in view beside the outcome.
    frame = obj("Panel", rect(0, -140, 900, 360), [image(PANEL, None, True)], [
        obj("WinLook", rect(0, 110, 800, 70), [text("Victory!", 44, GOLD)], oid=win),
        obj("LossLook", rect(0, 110, 800, 70), [text("Defeat", 44, DIM)], oid=loss, active=False),
        label("Message", 0, -10, 820, 150, "", 30, WHITE, message, active=False),
        button("CloseButton", 0, -125, 220, 64, "OK", bid=close, gen=hid)], oid=panel)
    # The window dims the board below the screen's title bar, which stays readable: the
    # player still sees which screen the result belongs to.
    under_title = under_title_bar()
    window_obj = obj("Window", under_title, [image([0, 0, 0, 0.45], None, True),
                     {"type": "PopupWindow", "id": window, "fields": {"panel": ref(panel), "closeButton": ref(close)}}],
                     [frame], active=False)
    return obj("StateView", stretch(), overlay_canvas(40) + [
        {"type": "SessionNoticeScreen", "id": view, "fields": {
            "winLook": ref(win), "lossLook": ref(loss), "messageLabel": ref(message)}}], [window_obj]), view

# The flow's pieces beside the battle screen take ids from 47000 on.
flow_ids = itertools.count(47000)
def fid_(): return next(flow_ids)

def scaled(o, scale):
    o["transform"]["fields"]["localScale"] = scale
    return o

def intro_panel():
    """The flow's matchup intro (the preview panel): both fighters over their names on a dark
    screen until the battle starts. The panel copies the own figure under the backdrop anchor
    and the opponent's under the preview anchor at a hundred times its anchor's scale (the
    backdrop mirrored), so the anchors' own scales bring both back to twice their board size,
    each facing the other."""
    comp = fid_(); root = fid_(); backdrop = fid_(); preview = fid_(); title = fid_(); subtitle = fid_()
    # Below the screen's title bar, which stays readable; it takes no clicks, so the board
    # under it is ready the moment it goes.
    under_title = under_title_bar()
    panel = obj("Panel", under_title, [image([0.05, 0.06, 0.09, 0.96], None, False)], [
        scaled(obj("Backdrop", rect(-420, 110, 10, 10), [], oid=backdrop), [-0.017, 0.017, 1]),
        scaled(obj("Preview", rect(420, 110, 10, 10), [], oid=preview), [-0.017, 0.017, 1]),
        label("Heading", 0, 270, 1000, 70, "Match found", 44, GOLD),
        label("Title", -420, -40, 640, 90, "", 52, WHITE, title),
        label("Versus", 0, 60, 200, 100, "VS", 64, GOLD),
        label("Subtitle", 420, -40, 640, 90, "", 52, WHITE, subtitle)], oid=root, active=False)
    return obj("Intro", stretch(), overlay_canvas(45) + [
        {"type": "PrefabPreviewPanel", "id": comp, "fields": {"root": ref(root),
         "backdropAnchor": ref(backdrop), "previewAnchor": ref(preview),
         "titleText": ref(title), "subtitleText": ref(subtitle)}}], [panel]), comp

def result_panel():
    """The mode's match result: the outcome, the rating and tier changes, a bonus, the rewards
    and a note, closed by its button."""
    comp = fid_(); window = fid_(); frame = fid_(); close = fid_()
    t = {k: fid_() for k in ("title", "rating", "tier", "bonus", "grants", "note")}
    icon = fid_()
    box = obj("Panel", rect(0, 0, 900, 560), [image(PANEL, None, True)], [
        label("Title", 0, 210, 820, 80, "", 52, GOLD, t["title"]),
        label("Rating", 0, 120, 820, 50, "", 32, WHITE, t["rating"]),
        label("Tier", 0, 60, 820, 50, "", 30, WHITE, t["tier"]),
        label("Bonus", 0, 0, 820, 50, "", 28, DIM, t["bonus"]),
        obj("CurrencyIcon", rect(-360, -60, 48, 48), [image(GOLD, icon)], active=False),
        label("Grants", 0, -60, 620, 50, "", 28, WHITE, t["grants"]),
        label("Note", 0, -130, 820, 50, "", 26, DIM, t["note"]),
        button("CloseButton", 0, -220, 240, 70, "OK", bid=close, gen=fid_)], oid=frame)
    # The window's own close button closes it (once), which runs the panel's callback.
    # The window dims the board below the title bar, as the battle's notice does.
    under_title = under_title_bar()
    win = obj("Window", under_title, [image([0, 0, 0, 0.55], None, True),
              {"type": "PopupWindow", "id": window, "fields": {"panel": ref(frame), "closeButton": ref(close)}}],
              [box], active=False)
    return obj("ResultPanel", stretch(), overlay_canvas(42) + [
        {"type": "MatchResultPanel", "id": comp, "fields": {"window": ref(window),
         "titleText": ref(t["title"]), "ratingText": ref(t["rating"]), "tierText": ref(t["tier"]),
         "bonusText": ref(t["bonus"]), "grantsText": ref(t["grants"]), "currencyIcon": ref(icon),
         "noteText": ref(t["note"])}}], [win]), comp

def battle_screen(name="LiveBattle", flow=False):
    hud = bid_(); bubbles = bid_(); board = bid_(); board_obj = bid_()
    cards_a = []; cards_b = []; card_objs = []
    for i in range(3):
        o, c = battle_card("CardA%d" % (i + 1), -330, 140 - i * 120); card_objs.append(o); cards_a.append(ref(c))
        o, c = battle_card("CardB%d" % (i + 1), 330, 140 - i * 120); card_objs.append(o); cards_b.append(ref(c))
    load_board = obj("LoadBoard", rect(0, 0, 1320, 620), overlay_canvas(20) + [image(PANEL, None, True),
        {"type": "TeamLoadBoard", "id": board, "fields": {"cardsA": cards_a, "cardsB": cards_b}}], [
        label("Heading", 0, 250, 900, 64, "Preparing the battle", 38, WHITE),
        label("SideA", -330, 200, 420, 40, "Your team", 26, GOLD),
        label("SideB", 330, 200, 420, 40, "Opponents", 26, GOLD),
        label("Versus", 0, 20, 120, 80, "VS", 48, WHITE)] + card_objs, oid=board_obj)
    banner = bid_(); banner_anim = bid_(); banner_sh = bid_(); banner_panel = bid_(); banner_backdrop = bid_()
    banner_obj = obj("ReconnectBanner", rect(0, 470, 700, 70), overlay_canvas(35) + [
        {"type": "PanelPopAnimation", "id": banner_anim, "fields": {"panel": ref(banner_panel),
         "backdrop": ref(banner_backdrop)}},
        {"type": "AnimatedShowHide", "id": banner_sh, "fields": {"animation": ref(banner_anim)}},
        {"type": "ShowHidePanel", "id": banner, "fields": {"showHide": ref(banner_sh)}}], [
        obj("Backdrop", stretch(), [], oid=banner_backdrop),
        obj("Panel", stretch(), [image([0.55, 0.35, 0.1, 0.95])], [
            label("Text", 0, 0, 660, 60, "Connection lost, reconnecting...", 26, WHITE)], oid=banner_panel)],
        active=False)
    notice_obj, notice = battle_notice()
    helpers = sys.modules[__name__]
    bar_obj, bar = make_live_board.action_bar(helpers)
    # No backdrop: the quick slots' camera clears the screen to it (make_live_quickslots.py),
    # and this overlay, drawn after every camera, would hide what that camera draws.
    components = [
        {"type": "OnlineBattleHud", "id": hud, "fields": {"loadBoard": ref(board), "reconnectNotice": ref(banner),
         "statBubbles": ref(bubbles), "stateView": ref(notice), "actionBar": ref(bar)}},
        {"type": "HudStatBubbles", "id": bubbles}]
    children = [label("Title", 0, 480, 800, 64, "Ranked match" if flow else "Live battle", 44, WHITE),
                make_live_board.board_area(helpers), bar_obj, load_board, banner_obj, notice_obj]
    if flow:
        # The flow keeps the HUD off until it holds the session's ticket; its stage goes under
        # the stage root (or the placeholder, for a stage on a backdrop).
        placeholder = fid_(); stage_root = fid_()
        components[0]["fields"].update({"stagePlaceholder": ref(placeholder), "stageRoot": ref(stage_root)})
        intro_obj, intro = intro_panel()
        result_obj, result = result_panel()
        components.append({"type": "OnlineSessionFlow", "fields": {"sessionController": ref(hud),
                           "previewPanel": ref(intro), "resultPanel": ref(result)}})
        children = [obj("StagePlaceholder", stretch(), [], oid=placeholder),
                    obj("StageRoot", stretch(), [], oid=stage_root)] + children + [intro_obj, result_obj]
    write(name, obj(name, stretch(), root_canvas() + components, children))

join_popup()
create_popup()
list_popup()
member_popup()
queue_screen()
battle_screen()
battle_screen("LiveFlow", flow=True)
