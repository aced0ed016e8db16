# Writes the hub's mail family documents (content/UI/HubPopups): MailboxScreen, the mail list
# four rows to a page with its pager and empty marker, and the detail view with the attachment's
# reward and item cells. Object ids are 41000 onward. Run it again after changing the layout
# (python3 tools/contentbuilder/ui/make_hub_mail.py) and commit what it writes.
import copy
import itertools
import json
import os
from ui_docs import obj, ref, rect, stretch, text, image, label

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
HUB = os.path.join(ROOT, "content", "UI", "HubPopups")
LISTS = os.path.join(ROOT, "content", "UI", "PooledLists")

ids = itertools.count(41000)
def nid(): return next(ids)

WHITE = [1, 1, 1, 1]; DIM = [0.78, 0.8, 0.84, 1]; GOLD = [0.95, 0.75, 0.3, 1]
PANEL = [0.12, 0.14, 0.2, 1]; ROW = [0.2, 0.24, 0.32, 1]; LIGHT = [0.32, 0.4, 0.55, 1]
BLUE = [0.25, 0.45, 0.85, 1]; GREY = [0.35, 0.35, 0.4, 1]; RED = [0.75, 0.25, 0.25, 1]
SHADE = [0, 0, 0, 0.6]

def button(name, x, y, w, h, label, targets=(), color=BLUE, bid=None, size=26, oid=None):
    img = nid()
    b = {"type": "Button", "fields": {"targetGraphic": ref(img)}}
    if targets: b["fields"]["onClick"] = {"persistentCalls": [{"target": ref(t), "methodName": m} for t, m in targets]}
    if bid: b["id"] = bid
    return obj(name, rect(x, y, w, h), [image(color, img, True), b], [obj("Label", stretch(), [text(label, size)])], oid=oid)

def copied(path, component, name, transform):
    # A cell of another document with its ids renumbered into this family's range.
    with open(path) as f:
        doc = json.load(f)
    found = []
    def walk(o):
        if any(c["type"] == component for c in o.get("components", [])):
            found.append(o)
            return
        for c in o.get("children", []): walk(c)
    for o in doc["objects"]: walk(o)
    cell = copy.deepcopy(found[0])
    mapping = {}
    def collect(o):
        if "id" in o: mapping.setdefault(o["id"], nid())
        for c in o.get("components", []):
            if "id" in c: mapping.setdefault(c["id"], nid())
        for c in o.get("children", []): collect(c)
    collect(cell)
    def remap(v):
        if isinstance(v, dict):
            if set(v.keys()) == {"ref"} and v["ref"] in mapping: return {"ref": mapping[v["ref"]]}
            return {k: (mapping.get(x, x) if k == "id" else remap(x)) for k, x in v.items()}
        if isinstance(v, list): return [remap(x) for x in v]
        return v
    cell = remap(cell)
    cell["name"] = name
    cell["transform"] = transform
    cell.pop("active", None)
    component_id = next(c["id"] for c in cell["components"] if c["type"] == component)
    return cell, component_id

def mail_row(i):
    view = nid(); img = nid(); highlight = nid(); title = nid(); date = nid(); unread = nid()
    row = obj("Row%d" % i, rect(0, 225 - i * 110, 1000, 96), [
        image(ROW, img, True),
        {"type": "Button", "fields": {"targetGraphic": ref(img)}},
        {"type": "MailRowView", "id": view, "fields": {"highlight": ref(highlight), "titleLabel": ref(title),
                                                       "dateLabel": ref(date), "unreadMarker": ref(unread)}},
    ], [
        obj("Highlight", stretch(), [image(LIGHT)], oid=highlight, active=False),
        obj("Unread", rect(-470, 0, 24, 24), [image(RED)], oid=unread),
        label("Title", -80, 0, 700, 60, "", 30, WHITE, title, align=513),
        label("Date", 360, 0, 240, 60, "", 24, DIM, date, align=516),
    ])
    return row, view

def mailbox():
    screen = nid(); window = nid(); panel = nid(); close = nid(); backdrop = nid()
    list_view = nid(); detail_view = nid(); empty = nid(); pager = nid(); page_label = nid()
    prev_b = nid(); next_b = nid(); d_title = nid(); d_date = nid(); d_body = nid(); area = nid()
    delete = nid(); back = nid()
    rows = [mail_row(i) for i in range(4)]
    reward, reward_id = copied(os.path.join(LISTS, "CellClaimScreen.prefab.json"), "RewardCellView", "Reward",
                               rect(-120, 0, 200, 200))
    item, item_id = copied(os.path.join(LISTS, "CellClaimScreen.prefab.json"), "InventoryItemCell", "Item",
                           rect(120, 0, 200, 200))
    root = obj("MailboxScreen", stretch(), [
        {"type": "Canvas", "fields": {"renderMode": 0, "sortingOrder": 30}},
        {"type": "GraphicRaycaster"}, {"type": "LayoutOverlapAllowed"},
        {"type": "MailboxScreen", "id": screen, "fields": {
            "rows": [ref(v) for _, v in rows], "listView": ref(list_view), "detailView": ref(detail_view),
            "emptyMarker": ref(empty), "pager": ref(pager), "detailTitle": ref(d_title),
            "detailDate": ref(d_date), "detailBody": ref(d_body), "attachmentArea": ref(area),
            "itemCell": ref(item_id), "rewardCell": ref(reward_id), "deleteButton": ref(delete),
            "backButton": ref(back), "balanceIcon": {"sprite": "UI/Icons/coin"},
            "walletBIcon": {"sprite": "UI/Icons/gem"}}},
    ], [
        obj("Window", stretch(), [
            {"type": "PopupWindow", "id": window, "fields": {"panel": ref(panel), "closeButton": ref(close)}},
        ], [
            obj("Backdrop", stretch(), [image(SHADE, raycast=True)], oid=backdrop),
            obj("Panel", rect(0, 0, 1200, 860), [image(PANEL, raycast=True)], [
                label("Heading", 0, 385, 600, 60, "Mailbox", 40),
                button("CloseButton", 480, 385, 180, 60, "Close", color=GREY, bid=close),
                obj("List", rect(0, -20, 1100, 740), [], [
                    *[r for r, _ in rows],
                    label("Empty", 0, 60, 800, 80, "No mail", 32, DIM, None),
                    obj("Pager", rect(0, -320, 500, 70), [
                        {"type": "PagerControl", "id": pager, "fields": {
                            "nextButton": ref(next_b), "previousButton": ref(prev_b), "label": ref(page_label)}},
                    ], [
                        button("Previous", -180, 0, 120, 60, "<", targets=[(pager, "PreviousPage")], oid=prev_b),
                        label("Page", 0, 0, 200, 60, "", 28, WHITE, page_label),
                        button("Next", 180, 0, 120, 60, ">", targets=[(pager, "NextPage")], oid=next_b),
                    ]),
                ], oid=list_view),
                obj("Detail", rect(0, -20, 1100, 740), [], [
                    label("Title", 0, 300, 1000, 60, "", 34, GOLD, d_title),
                    label("Date", 0, 245, 1000, 40, "", 24, DIM, d_date),
                    label("Body", 0, 80, 1000, 260, "", 28, WHITE, d_body, align=257),
                    obj("Attachment", rect(0, -150, 600, 220), [], [reward, item], oid=area),
                    button("DeleteButton", -200, -320, 260, 70, "Delete", color=RED, bid=delete),
                    button("BackButton", 200, -320, 260, 70, "Back", color=GREY, bid=back),
                ], oid=detail_view, active=False),
            ], oid=panel),
        ], oid=None),
    ], active=False)
    # The empty marker is referenced by the screen: give it its id.
    root["children"][0]["children"][1]["children"][2]["children"][4]["id"] = empty
    return {"objects": [root]}

def claim_cell(name, x, caption, oid):
    claim = nid(); link = nid(); mark_a = nid(); mark_b = nid()
    return obj(name, rect(x, -20, 420, 420), [
        image(ROW),
        {"type": "LinkClaimCell", "id": oid, "fields": {"claimButton": ref(claim), "linkButton": ref(link),
                                                        "markA": ref(mark_a), "markB": ref(mark_b)}},
    ], [
        label("Caption", 0, 140, 380, 80, caption, 28),
        button("ClaimButton", 0, -40, 260, 70, "Claim", bid=claim),
        button("LinkButton", 0, -40, 260, 70, "Visit", color=GREY, bid=link),
        obj("MarkA", rect(0, -40, 260, 70), [image(GOLD)], [obj("Label", stretch(), [text("Claimed", 26, PANEL)])],
            oid=mark_a, active=False),
        obj("MarkB", rect(0, -40, 260, 70), [image(GOLD)], [obj("Label", stretch(), [text("Received", 26, PANEL)])],
            oid=mark_b, active=False),
    ])

def link_claim():
    popup = nid(); window = nid(); panel = nid(); close = nid(); first = nid(); second = nid(); effect = nid()
    root = obj("LinkClaimPopup", stretch(), [
        {"type": "Canvas", "fields": {"renderMode": 0, "sortingOrder": 30}},
        {"type": "GraphicRaycaster"}, {"type": "LayoutOverlapAllowed"},
        {"type": "LinkClaimPopup", "id": popup, "fields": {"window": ref(window), "firstCell": ref(first),
                                                           "secondCell": ref(second), "effect": ref(effect)}},
    ], [
        obj("Window", stretch(), [
            {"type": "PopupWindow", "id": window, "fields": {"panel": ref(panel), "keepActive": True}},
        ], [
            obj("Backdrop", stretch(), [image(SHADE, raycast=True)]),
            obj("Panel", rect(0, 0, 1100, 700), [image(PANEL, raycast=True)], [
                label("Heading", 0, 290, 700, 60, "Community rewards", 40),
                button("CloseButton", 420, 290, 180, 60, "Close", targets=[(popup, "Close")], color=GREY, bid=close),
                claim_cell("FirstCell", -240, "Follow us: 10 coins", first),
                claim_cell("SecondCell", 240, "Join the forum: a rename ticket", second),
            ], oid=panel),
        ]),
        obj("Effect", rect(0, 0, 500, 500), [image([1, 0.9, 0.4, 0.5]), {"type": "ClaimEffect"}],
            [label("Label", 0, 0, 480, 80, "+10", 60, GOLD)], oid=effect, active=False),
    ], active=False)
    return {"objects": [root]}

def write(path, doc):
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")

write(os.path.join(HUB, "MailboxScreen.prefab.json"), mailbox())
write(os.path.join(HUB, "LinkClaimPopup.prefab.json"), link_claim())
assert next(ids) < 42000
