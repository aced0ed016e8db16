# Writes the two chat panels' documents: the realtime chat panel that the hub places
# (content/UI/Chat/RealtimeChatPanel) and the polled chat panel the registry makes by name
# (content/UI/HubPopups/PolledChatPanel). Each has the sliding panel (the realtime one slides
# the panel's own rectangle, the polled one its frame, each standing at x = -800 while hidden)
# with the frame the component switches, the list, the input row and an inactive line template; the realtime one sits in an
# overlay canvas over the screen, the polled one is its own canvas (the registry makes roots). Object ids are 40000 onward. Run it again after changing the layout
# (python3 tools/contentbuilder/ui/make_chat_panels.py) and commit what it writes.
import itertools
import json
import os
from ui_docs import obj, ref, overlay_canvas, rect, text, image, label

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")

ids = itertools.count(40000)
def nid(): return next(ids)

WHITE = [1, 1, 1, 1]; DIM = [0.78, 0.8, 0.84, 1]; GOLD = [0.95, 0.75, 0.3, 1]
PANEL = [0.12, 0.14, 0.2, 0.96]; BLUE = [0.25, 0.45, 0.85, 1]; RED = [0.75, 0.25, 0.25, 1]
DARK = [0.08, 0.09, 0.12, 1]

def stretch(tid=None, inset=0):
    t = {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
         "anchoredPosition": [0, 0], "sizeDelta": [-inset, -inset]}}
    if tid: t["id"] = tid
    return t
def button(name, x, y, w, h, label, bid, color=BLUE, size=26):
    img = nid()
    return obj(name, rect(x, y, w, h), [image(color, img, True),
               {"type": "Button", "id": bid, "fields": {"targetGraphic": ref(img)}}],
               [obj("Label", stretch(), [text(label, size)])])
def field(name, x, y, w, h, fid):
    tid = nid()
    return obj(name, rect(x, y, w, h), [image(DARK, None, True),
               {"type": "InputField", "id": fid, "fields": {"textComponent": ref(tid), "text": ""}}],
               [obj("Text", stretch(None, 24), [text("", 24, WHITE, tid, 513)])])

W, H = 720, 1000  # the sliding panel

def chat_list(y, h):
    """The scrolling list: answers (object, scroll rect id, scrollbar id, content transform id)."""
    viewport = nid(); content = nid(); scroll = nid(); bar = nid(); handle = nid()
    o = obj("List", rect(0, y, W - 40, h), [image([0.06, 0.07, 0.1, 0.9], None, True)], [
        obj("Viewport", stretch(viewport, 16), [{"type": "RectMask2D"}, image([0, 0, 0, 0.01], None, True),
             {"type": "ScrollRect", "id": scroll, "fields": {"content": ref(content), "viewport": ref(viewport),
              "horizontal": False, "vertical": True, "verticalScrollbar": ref(bar)}}], [
            obj("Content", {"type": "RectTransform", "id": content, "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                 "pivot": [0.5, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}},
                [{"type": "VerticalLayoutGroup", "fields": {"spacing": 6, "childAlignment": 0,
                  "childControlWidth": True, "childControlHeight": False,
                  "childForceExpandWidth": True, "childForceExpandHeight": False}},
                 {"type": "ContentSizeFitter", "fields": {"verticalFit": 2}}])]),
        obj("Scrollbar", {"type": "RectTransform", "fields": {"anchorMin": [1, 0], "anchorMax": [1, 1],
             "pivot": [1, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [14, 0]}},
            [image([0.2, 0.22, 0.28, 1], None, True),
             {"type": "Scrollbar", "id": bar, "fields": {"handleRect": ref(handle), "direction": 2, "value": 0, "size": 1}}], [
            obj("Handle", {"type": "RectTransform", "id": handle, "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                 "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}}, [image([0.5, 0.55, 0.65, 1])])]),
    ])
    return o, scroll, bar, content

def line_template():
    """A chat line: two marks, the name, the number, a badge switcher of three and the text."""
    line = nid(); line_obj = nid(); mark_a = nid(); mark_b = nid(); name = nid(); number = nid(); sw = nid(); msg = nid()
    badges = [nid() for _ in range(3)]
    colours = [[0.55, 0.55, 0.6, 1], [0.35, 0.7, 0.95, 1], GOLD]
    lw = W - 90
    badge_objs = [obj("Badge%d" % i, stretch(), [image(colours[i])], oid=badges[i], active=(i == 0))
                  for i in range(3)]
    return obj("LineTemplate", rect(0, 0, lw, 64, 0.5, 1, [0.5, 1]), [
        image([0.14, 0.16, 0.22, 1]),
        {"type": "ChatLineView", "id": line, "fields": {"markA": ref(mark_a), "markB": ref(mark_b),
         "nameLabel": ref(name), "numberLabel": ref(number), "badgeSwitcher": ref(sw), "messageLabel": ref(msg)}}], [
        obj("MarkA", rect(-lw / 2 + 10, 14, 8, 28), [image(DIM)], oid=mark_a),
        obj("MarkB", rect(-lw / 2 + 10, 14, 8, 28), [image(GOLD)], oid=mark_b, active=False),
        obj("Badge", rect(-lw / 2 + 38, 14, 24, 24), [{"type": "ChildSwitcher", "id": sw,
            "fields": {"objects": [ref(b) for b in badges]}}], badge_objs),
        label("Name", -lw / 2 + 170, 14, 240, 30, "", 22, GOLD, name, 513),
        label("Number", lw / 2 - 70, 14, 120, 30, "", 20, DIM, number, 516),
        label("Message", 24, -16, lw - 60, 30, "", 22, WHITE, msg, 513),
    ], oid=line_obj, active=False)

def write(folder, name, root):
    out = os.path.join(ROOT, "content", "UI", folder)
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, name + ".prefab.json"), "w") as f:
        json.dump({"objects": [root]}, f, indent=1)
        f.write("\n")

def sliding_panel(name, component, header_children, fields, extra=(), frame_slides=False):
    """The panel object (the component on it) with its frame: header, list, input row, close.
    With frame_slides the frame holds the sliding rectangle and the panel covers its parent."""
    frame = nid(); close = nid(); send = nid(); inp = nid()
    lst, scroll, bar, content = chat_list(-30, H - 260)
    template = line_template()
    fields.update({"closeButton": ref(close), "messageInput": ref(inp), "sendButton": ref(send),
                   "panelRoot": ref(frame), "lineParent": ref(content), "linePrefab": ref(template["components"][1]["id"]),
                   "scrollbar": ref(bar), "scrollView": ref(scroll)})
    component["fields"] = fields
    slide = rect(-800, 0, W, H, 0, 0.5, [0, 0.5])
    body = obj("Frame", slide if frame_slides else stretch(), [image(PANEL, None, True)], header_children + [
        lst,
        field("MessageInput", -90, -H / 2 + 60, W - 240, 70, inp),
        button("SendButton", W / 2 - 100, -H / 2 + 60, 150, 70, "Send", send),
        button("CloseButton", W / 2 - 46, H / 2 - 46, 64, 64, "X", close, RED),
    ], oid=frame, active=False)
    panel = obj(name, stretch() if frame_slides else slide, list(extra) + [component],
                [body, obj("Templates", stretch(), [], [template], active=False)], oid=nid())
    return panel

# ---- RealtimeChatPanel
def realtime_panel():
    cid = nid(); count = nid(); light = nid()
    comp = {"type": "RealtimeEventSubscriber", "id": cid}
    header = [label("Title", -60, H / 2 - 50, 360, 56, "Chat", 34, WHITE),
              obj("StatusLight", rect(-W / 2 + 40, H / 2 - 50, 28, 28), [image([1, 0, 0, 1], light)]),
              label("CountLabel", W / 2 - 230, H / 2 - 50, 220, 40, "Online: -", 24, DIM, count, 516)]
    panel = sliding_panel("ChatPanel", comp, header, {"countLabel": ref(count), "statusLight": ref(light)})
    root = obj("RealtimeChatPanel", stretch(), overlay_canvas(45) + [{"type": "LayoutOverlapAllowed"}], [panel])
    write("Chat", "RealtimeChatPanel", root)

# ---- PolledChatPanel
def polled_panel():
    cid = nid(); title = nid(); icon = nid()
    comp = {"type": "PolledChatPanel", "id": cid}
    header = [obj("HeaderIcon", rect(-W / 2 + 50, H / 2 - 50, 56, 56), [image(WHITE, icon)]),
              label("HeaderTitle", 0, H / 2 - 50, 420, 56, "Chat", 34, WHITE, title)]
    # The registry makes the root and looks its component up there: the root is the panel, a
    # canvas of its own whose rectangle the screen decides, so its frame is what slides (the
    # component slides its panel root). A panel laid over the hub on purpose.
    root = sliding_panel("PolledChatPanel", comp, header, {"headerTitle": ref(title), "headerIcon": ref(icon)},
                         overlay_canvas(46) + [{"type": "LayoutOverlapAllowed"}], frame_slides=True)
    write("HubPopups", "PolledChatPanel", root)

realtime_panel()
polled_panel()
