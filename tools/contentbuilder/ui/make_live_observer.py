# Writes the live session observer scene's screen document, content/UI/Live/SessionObserver: the
# observer screen on its root (the stage placeholder and root, the load board of both sides with
# three member cards a side, the watching board, the leave button, the state view and the error
# dialog). The
# observer scene (content/scenes/SessionTab5) places it. Object ids are 30000 onward. Run it
# again after changing the layout (python3 tools/contentbuilder/ui/make_live_observer.py) and
# commit what it writes.
import itertools
import json
import os
import sys
from ui_docs import obj, ref, calls, overlay_canvas, rect, stretch, text, image, label
import make_live_board

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
OUT = os.path.join(ROOT, "content", "UI", "Live")

ids = itertools.count(30000)
def nid(): return next(ids)

WHITE = [1, 1, 1, 1]; DIM = [0.78, 0.8, 0.84, 1]; GOLD = [0.95, 0.75, 0.3, 1]
PANEL = [0.12, 0.14, 0.2, 1]; BLUE = [0.25, 0.45, 0.85, 1]; RED = [0.75, 0.25, 0.25, 1]
SIDE_A = [0.2, 0.32, 0.55, 1]; SIDE_B = [0.55, 0.24, 0.24, 1]; SEAT = [0.16, 0.19, 0.27, 1]

def button(name, x, y, w, h, label, bid=None, targets=(), color=BLUE, size=28, ax=0.5, ay=None):
    img = nid()
    b = {"type": "Button", "fields": {"targetGraphic": ref(img)}}
    if targets: b["fields"]["onClick"] = calls(*targets)
    if bid: b["id"] = bid
    return obj(name, rect(x, y, w, h, ax, ay), [image(color, img, True), b],
               [obj("Label", stretch(), [text(label, size)])])
def root_canvas():
    return [{"type": "Canvas", "fields": {"renderMode": 0}},
            {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [1920, 1080],
             "matchWidthOrHeight": 0.5}},
            {"type": "GraphicRaycaster"}]

def member_card(name, x, y, colour):
    """A load board card: the empty seat until a member fills it, then the name and level."""
    card = nid(); name_text = nid(); level_text = nid(); placeholder = nid(); content = nid()
    o = obj(name, rect(x, y, 380, 120), [image(SEAT),
            {"type": "MemberCardView", "id": card, "fields": {
                "nameText": ref(name_text), "levelText": ref(level_text),
                "placeholder": ref(placeholder), "content": ref(content)}}], [
        obj("Empty", stretch(), [text("Empty seat", 24, DIM)], oid=placeholder),
        obj("Member", stretch(), [image(colour)], [
            label("Name", -30, 14, 300, 44, "", 30, WHITE, name_text, 513),
            obj("LevelRow", rect(-30, -28, 300, 34), [], [
                label("Prefix", -110, 0, 80, 34, "Lv.", 24, GOLD, None, 513),
                label("Level", 40, 0, 200, 34, "", 24, GOLD, level_text, 513)]),
        ], oid=content, active=False),
    ])
    return o, card

def state_view():
    """The notice of the session's messages and outcome: a window over the stage with a win look
    (the message shows in it), a loss look and a close button."""
    panel = nid(); close = nid(); window = nid(); win = nid(); loss = nid(); message = nid(); view = nid()
    frame = obj("Panel", rect(0, 60, 900, 360), [image(PANEL, None, True)], [
        obj("WinLook", rect(0, 110, 800, 70), [text("Match update", 40, GOLD)], oid=win),
        obj("LossLook", rect(0, 110, 800, 70), [text("The match is over", 40, DIM)], oid=loss, active=False),
        label("Message", 0, -10, 820, 150, "", 30, WHITE, message, active=False),
        button("CloseButton", 0, -125, 220, 64, "OK", bid=close),
    ], oid=panel)
    win_object = obj("Window", stretch(), [image([0, 0, 0, 0.45], None, True),
                     {"type": "PopupWindow", "id": window, "fields": {"panel": ref(panel), "closeButton": ref(close)}}],
                     [frame], active=False)
    root = obj("StateView", stretch(), overlay_canvas(40) + [
        {"type": "SessionNoticeScreen", "id": view, "fields": {
            "winLook": ref(win), "lossLook": ref(loss), "messageLabel": ref(message)}}], [win_object])
    return root, view

def error_dialog():
    """The dialog of session errors and a failed set-up: its message and one confirm button."""
    dialog = nid(); panel = nid(); title = nid(); message = nid()
    frame = obj("Panel", rect(0, 0, 820, 340), [image(PANEL, None, True)], [
        label("Title", 0, 120, 760, 60, "Watching", 36, GOLD, title),
        label("Message", 0, 10, 760, 140, "", 28, WHITE, message),
        button("ConfirmButton", 0, -115, 240, 64, "OK", targets=[(dialog, "Confirm")]),
    ], oid=panel)
    return obj("ErrorDialog", stretch(), overlay_canvas(60) + [image([0, 0, 0, 0.55], None, True),
               {"type": "MessageDialog", "id": dialog, "fields": {
                   "title": ref(title), "message": ref(message), "panel": ref(panel)}}],
               [frame], active=False), dialog

def watching_board():
    """The board of both sides, the battle screen's pieces in their spectating form."""
    make_live_board.use_ids(45500)
    return make_live_board.board_area(sys.modules[__name__], spectating=True)

def observer_screen():
    screen = nid(); placeholder = nid(); stage_root = nid(); board = nid(); leave = nid()
    cards_a = []; cards_b = []; board_children = [
        label("SideATitle", -480, 250, 400, 50, "Side A", 32, WHITE),
        label("SideBTitle", 480, 250, 400, 50, "Side B", 32, WHITE),
        label("Versus", 0, 80, 200, 80, "VS", 56, GOLD),
    ]
    for i in range(3):
        card, cid = member_card("CardA%d" % i, -480, 160 - i * 140, SIDE_A)
        board_children.append(card); cards_a.append(ref(cid))
        card, cid = member_card("CardB%d" % i, 480, 160 - i * 140, SIDE_B)
        board_children.append(card); cards_b.append(ref(cid))
    load_board = obj("LoadBoard", stretch(), [{"type": "TeamLoadBoard", "id": board, "fields": {
        "cardsA": cards_a, "cardsB": cards_b}}], board_children)
    view, view_id = state_view()
    dialog, dialog_id = error_dialog()
    return obj("SessionObserver", stretch(), root_canvas() + [
        {"type": "SessionObserverScreen", "id": screen, "fields": {
            "stagePlaceholder": ref(placeholder), "stageRoot": ref(stage_root), "stateView": ref(view_id),
            "loadBoard": ref(board), "leaveButton": ref(leave), "errorDialog": ref(dialog_id)}}], [
        obj("Background", stretch(), [image([0.07, 0.08, 0.12, 1])]),
        obj("StagePlaceholder", rect(0, -40, 1700, 760), [image([0.1, 0.12, 0.17, 1])], oid=placeholder),
        obj("StageRoot", rect(0, -40, 1700, 760), [], oid=stage_root),
        watching_board(),
        obj("Header", rect(0, 480, 1920, 120), [image([0.1, 0.11, 0.16, 0.95])], [
            label("Title", 0, 0, 900, 80, "Watching a match", 44, WHITE),
        ]),
        load_board,
        button("LeaveButton", 120, 70, 200, 72, "Leave", bid=leave, color=RED, ax=0),
        view,
        dialog,
    ])

def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "SessionObserver.prefab.json"), "w") as f:
        json.dump({"objects": [observer_screen()]}, f, indent=1)
        f.write("\n")

if __name__ == "__main__":
    main()
