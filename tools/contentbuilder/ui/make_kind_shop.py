# Writes the kind shop's and the goal board's documents (content/UI/KindShop: the shop screen with
# its kind tabs, item cells, detail panel and slot bar; the goal board; the kind slot popup), the
# share code popup (content/UI/Overlay/ShareCodePopup), the section menu bar's popups
# (content/UI/KindShop: ActionPopupD, PlayerDataPopupA and B), the shop's item definitions
# (content/UI/KindShop/Items) and the two scenes that place the screens (content/scenes:
# CollectionLink the kind shop, Return the goal board). Object ids are 22000 onward. Run it again
# after changing the layout (python3 tools/contentbuilder/ui/make_kind_shop.py) and commit what
# it writes.
import itertools
import json
import os
from ui_docs import obj, ref, calls, overlay_canvas, rect, stretch, text, image

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
SHOP = os.path.join(ROOT, "content", "UI", "KindShop")
OVERLAY = os.path.join(ROOT, "content", "UI", "Overlay")
SCENES = os.path.join(ROOT, "content", "scenes")

ids = itertools.count(22000)
def nid(): return next(ids)
# The section menu bar and its popups take ids of their own range, so the objects above keep theirs.
_first_ids = ids
section_ids = itertools.count(31000)
class section_range:
    def __enter__(self):
        global ids
        ids = section_ids
    def __exit__(self, *exc):
        global ids
        ids = _first_ids

WHITE = [1, 1, 1, 1]; DIM = [0.78, 0.8, 0.84, 1]; GOLD = [0.95, 0.75, 0.3, 1]; GREEN = [0.4, 0.85, 0.45, 1]
RED = [0.9, 0.4, 0.35, 1]; PANEL = [0.12, 0.14, 0.2, 1]; ROW = [0.2, 0.24, 0.32, 1]; BLUE = [0.25, 0.45, 0.85, 1]
BG = [0.07, 0.08, 0.11, 1]

def button(name, x, y, w, h, label, bid=None, targets=(), color=BLUE, oid=None, size=26, ax=0.5, ay=None, extra=()):
    img = nid()
    b = {"type": "Button", "fields": {"targetGraphic": ref(img)}}
    if targets: b["fields"]["onClick"] = calls(*targets)
    if bid: b["id"] = bid
    return obj(name, rect(x, y, w, h, ax, ay), [image(color, img, True), b] + list(extra),
               [obj("Label", stretch(), [text(label, size)])], oid=oid)
def label(name, x, y, w, h, t, size, color=WHITE, tid=None, align=514, active=True, oid=None):
    return obj(name, rect(x, y, w, h), [text(t, size, color, tid, align)], active=active, oid=oid)
def mark(name, x, y, t, color, oid, active=False):
    return obj(name, rect(x, y, 60, 36), [text(t, 24, color)], oid=oid, active=active)
def screen_canvas():
    return [{"type": "Canvas", "fields": {"renderMode": 0}},
            {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [1920, 1080],
                                                "matchWidthOrHeight": 0.5}},
            {"type": "GraphicRaycaster"}]
def pager(x, y):
    pid = nid(); lab = nid(); nxt = nid(); prv = nid()
    o = obj("Pager", rect(x, y, 420, 60), [{"type": "PagerControl", "id": pid, "fields": {
        "nextButton": ref(nxt), "previousButton": ref(prv), "label": ref(lab)}}], [
        button("Previous", -160, 0, 90, 56, "<", targets=[(pid, "PreviousPage")], oid=prv),
        label("Label", 0, 0, 200, 56, "1 / 1", 26, WHITE, lab),
        button("Next", 160, 0, 90, 56, ">", targets=[(pid, "NextPage")], oid=nxt),
    ])
    return o, pid
def icon_view(name, x, y, size):
    img = nid(); cid = nid(); ph = nid(); anchor = nid()
    return obj(name, rect(x, y, size, size), [image(ROW),
               {"type": "ItemIconView", "id": cid, "fields": {"iconImage": ref(img), "placeholder": ref(ph),
                                                              "anchor": ref(anchor)}}], [
        obj("Icon", stretch(), [image([1, 1, 1, 1], img)]),
        obj("Placeholder", stretch(), [text("?", 24, DIM)], oid=ph),
        obj("Anchor", stretch(), [{"type": "SortingGroup"}], oid=anchor, active=False)]), cid
def write(folder, name, root):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".prefab.json"), "w") as f:
        json.dump({"objects": [root]}, f, indent=1)
        f.write("\n")

KIND_KEYS = ["weapon", "armor", "accessory", "consumable", "relic", "emblem", "banner"]
KIND_LABELS = ["Weapons", "Armor", "Accessories", "Consumables", "Relics", "Emblems", "Banners"]

# ---- the kind shop's items (tests/support/demo/DemoAccountKindShop.cpp has the same prices)
ITEMS = [
    # id, name, kind, price currency (stage: wallet B, bundle: balance), price, hours, status only, level, description
    ("ks_w_01", "Ember Blade", 0, "stage", 120, 0, False, 1, "A blade that glows like coals."),
    ("ks_w_02", "Frost Edge", 0, "bundle", 30, 0, False, 1, "Cold to the touch, sharp to the foe."),
    ("ks_a_01", "Oak Mail", 1, "stage", 150, 0, False, 1, "Light armor of woven bark."),
    ("ks_c_01", "Swift Charm", 2, "stage", 100, 0, False, 1, "Quickens the step of its bearer."),
    ("ks_c_02", "Lucky Ring", 2, "stage", 80, 0, False, 1, "Fortune favours the one who wears it."),
    ("ks_c_03", "Hour Glass", 2, "stage", 60, 2, False, 1, "Its power lasts two hours."),
    ("ks_c_04", "Crown of Dawn", 2, "bundle", 40, 0, True, 1, "Only for members."),
    ("ks_c_05", "Star Pendant", 2, "stage", 250, 0, False, 20, "For seasoned travellers."),
    ("ks_u_01", "Quick Tonic", 3, "stage", 40, 1, False, 1, "Lasts one hour."),
    ("ks_e_01", "Sun Emblem", 5, "stage", 80, 0, False, 1, "An emblem of the morning sun."),
    ("ks_b_01", "Sky Banner", 6, "stage", 90, 0, False, 1, "A banner that never tangles."),
]

def write_items():
    folder = os.path.join(SHOP, "Items")
    os.makedirs(folder, exist_ok=True)
    for (iid, name, kind, currency, price, hours, status, level, desc) in ITEMS:
        fields = {"Id": iid, "Name": name, "Description": desc, "KindKey": KIND_KEYS[kind],
                  "Category": currency, "RequiredLevel": level, "StatusOnly": status,
                  "DurationHours": hours, "NumberA": 10 + kind, "NumberB": price // 10, "NumberC": kind + 1,
                  "Icon": {"guid": "@Unlocks/Icons/w_guard" if kind % 2 else "@Unlocks/Icons/w_strike"}}
        if currency == "stage": fields["WalletPrice"] = price
        else: fields["BalancePrice"] = price
        if hours > 0: fields["LinkedId"] = KIND_KEYS[kind]
        with open(os.path.join(folder, iid + ".asset.json"), "w") as f:
            json.dump({"type": "KindShopItemDefinition", "fields": fields}, f)
            f.write("\n")

def cell(index):
    c = {k: nid() for k in ["cell", "name", "notOwned", "owned", "hover", "blocked", "selection", "statusRow",
                            "statusMet", "statusUnmet", "preMet", "preUnmet", "value", "valueMet", "valueUnmet",
                            "walletGroup", "walletText", "walletOk", "walletShort", "balanceGroup", "balanceText",
                            "balanceOk", "balanceShort", "timerGroup", "timerText", "button", "bg"]}
    icon, icon_id = icon_view("Icon", -150, 0, 90)
    pre, pre_id = icon_view("Prerequisite", 40, -40, 40)
    not_owned = obj("NotOwned", stretch(), [], [
        obj("Status", rect(170, -40, 30, 30), [image(GOLD, c["statusRow"])], [
            mark("Met", 30, 0, "A", GREEN, c["statusMet"]), mark("Unmet", 30, 0, "A", RED, c["statusUnmet"])],
            active=False),
        pre, mark("PrerequisiteMet", 80, -40, "✓", GREEN, c["preMet"]),
        mark("PrerequisiteUnmet", 80, -40, "✗", RED, c["preUnmet"]),
        label("Level", -40, -40, 90, 36, "", 22, DIM, c["value"]),
        mark("LevelMet", -90, -40, "Lv", GREEN, c["valueMet"]), mark("LevelUnmet", -90, -40, "Lv", RED, c["valueUnmet"]),
        obj("WalletPrice", rect(110, 20, 120, 40), [], [label("Price", 0, 0, 100, 40, "", 26, GOLD, c["walletText"]),
            mark("Affordable", 60, 0, "✓", GREEN, c["walletOk"]), mark("Short", 60, 0, "!", RED, c["walletShort"])],
            oid=c["walletGroup"], active=False),
        obj("BalancePrice", rect(110, 20, 120, 40), [], [label("Price", 0, 0, 100, 40, "", 26, BLUE, c["balanceText"]),
            mark("Affordable", 60, 0, "✓", GREEN, c["balanceOk"]), mark("Short", 60, 0, "!", RED, c["balanceShort"])],
            oid=c["balanceGroup"], active=False),
    ], oid=c["notOwned"])
    children = [
        obj("Selection", stretch(), [image([0.95, 0.75, 0.3, 0.35])], oid=c["selection"], active=False),
        obj("Hover", stretch(), [image([1, 1, 1, 0.08])], oid=c["hover"], active=False),
        icon,
        label("Name", 40, 40, 280, 40, "", 26, WHITE, c["name"], 513),
        not_owned,
        label("OwnedMark", 100, -20, 160, 40, "Owned", 26, GREEN, None, 514, False, c["owned"]),
        obj("Timer", rect(100, -20, 200, 40), [], [label("Time", 0, 0, 200, 40, "", 24, GOLD, c["timerText"])],
            oid=c["timerGroup"], active=False),
        obj("Blocked", rect(-150, 0, 90, 90), [image([0, 0, 0, 0.6])], [label("Lock", 0, 0, 90, 40, "Locked", 20, DIM)],
            oid=c["blocked"], active=False),
    ]
    comp = {"type": "KindShopItemCell", "id": c["cell"], "fields": {
        "nameText": ref(c["name"]), "notOwnedGroup": ref(c["notOwned"]), "ownedMark": ref(c["owned"]),
        "hoverObject": ref(c["hover"]), "blockedOverlay": ref(c["blocked"]), "selectionObject": ref(c["selection"]),
        "icon": ref(icon_id), "statusRow": ref(c["statusRow"]), "statusMetMark": ref(c["statusMet"]),
        "statusUnmetMark": ref(c["statusUnmet"]), "prerequisiteIcon": ref(pre_id),
        "prerequisiteMetMark": ref(c["preMet"]), "prerequisiteUnmetMark": ref(c["preUnmet"]),
        "requiredValueText": ref(c["value"]), "valueMetMark": ref(c["valueMet"]), "valueUnmetMark": ref(c["valueUnmet"]),
        "walletPriceGroup": ref(c["walletGroup"]), "walletPriceText": ref(c["walletText"]),
        "walletAffordableMark": ref(c["walletOk"]), "walletShortMark": ref(c["walletShort"]),
        "balancePriceGroup": ref(c["balanceGroup"]), "balancePriceText": ref(c["balanceText"]),
        "balanceAffordableMark": ref(c["balanceOk"]), "balanceShortMark": ref(c["balanceShort"]),
        "timerGroup": ref(c["timerGroup"]), "timerText": ref(c["timerText"]), "button": ref(c["button"])}}
    col = index % 2; row = index // 2
    x = -270 + col * 520; y = 250 - row * 140
    bg = nid()
    o = obj("Cell%d" % (index + 1), rect(x, y, 500, 124),
            [image(ROW, bg, True), {"type": "Button", "id": c["button"], "fields": {"targetGraphic": ref(bg)}}, comp],
            children)
    return o

def detail():
    d = {k: nid() for k in ["detail", "root", "purchase", "buy", "notice", "name", "desc", "duration", "kindIcon",
                            "durationRow", "level", "numberB", "numberA1", "numberA2", "numberC", "first", "second",
                            "statusRow", "statusMet", "statusUnmet", "preMet", "preUnmet", "reqValue", "valueMet",
                            "valueUnmet", "walletGroup", "walletText", "walletOk", "walletShort", "balanceGroup",
                            "balanceText", "balanceOk", "balanceShort"]}
    icon, icon_id = icon_view("Icon", 0, 250, 140)
    pre, pre_id = icon_view("Prerequisite", -120, -120, 40)
    panel = obj("Panel", stretch(), [image(PANEL)], [
        icon,
        obj("KindIcon", rect(110, 290, 48, 48), [image(WHITE), {"type": "KindIconView", "id": d["kindIcon"]}]),
        label("Name", 0, 150, 440, 50, "", 34, WHITE, d["name"]),
        label("Description", 0, 90, 440, 70, "", 22, DIM, d["desc"]),
        obj("Duration", rect(0, 40, 440, 36), [], [label("Text", 0, 0, 440, 36, "", 24, GOLD, d["duration"])],
            oid=d["durationRow"], active=False),
        label("Level", -150, -10, 120, 36, "", 24, DIM, d["level"]),
        label("NumberB", -50, -10, 100, 36, "", 24, DIM, d["numberB"]),
        obj("FirstLabel", rect(50, -10, 100, 36), [], [label("Value", 0, 0, 100, 36, "", 24, DIM, d["numberA1"])], oid=d["first"]),
        obj("SecondLabel", rect(50, -10, 100, 36), [], [label("Value", 0, 0, 100, 36, "", 24, GOLD, d["numberA2"])], oid=d["second"], active=False),
        label("NumberC", 150, -10, 100, 36, "", 24, DIM, d["numberC"]),
        label("KindTimer", 0, -60, 440, 36, "Another item of this kind is on its timer.", 20, RED, None, 514, False, d["notice"]),
        obj("Purchase", rect(0, -200, 460, 240), [], [
            obj("Status", rect(-180, 60, 30, 30), [image(GOLD, d["statusRow"])], [
                mark("Met", 40, 0, "A", GREEN, d["statusMet"]), mark("Unmet", 40, 0, "A", RED, d["statusUnmet"])], active=False),
            pre, mark("PrerequisiteMet", -70, -120 + 200, "✓", GREEN, d["preMet"]),
            mark("PrerequisiteUnmet", -70, 80, "✗", RED, d["preUnmet"]),
            label("Requirement", 60, 60, 140, 36, "", 24, DIM, d["reqValue"]),
            mark("LevelMet", 150, 60, "Lv", GREEN, d["valueMet"]), mark("LevelUnmet", 150, 60, "Lv", RED, d["valueUnmet"]),
            obj("WalletPrice", rect(0, 10, 300, 40), [], [label("Price", 0, 0, 200, 40, "", 30, GOLD, d["walletText"]),
                mark("Affordable", 130, 0, "✓", GREEN, d["walletOk"]), mark("Short", 130, 0, "!", RED, d["walletShort"])],
                oid=d["walletGroup"], active=False),
            obj("BalancePrice", rect(0, 10, 300, 40), [], [label("Price", 0, 0, 200, 40, "", 30, BLUE, d["balanceText"]),
                mark("Affordable", 130, 0, "✓", GREEN, d["balanceOk"]), mark("Short", 130, 0, "!", RED, d["balanceShort"])],
                oid=d["balanceGroup"], active=False),
            button("Buy", 0, -70, 240, 70, "Buy", targets=[(d["detail"], "Buy")], oid=d["buy"], color=[0.2, 0.6, 0.35, 1]),
        ], oid=d["purchase"], active=False),
    ], oid=d["root"], active=False)
    comp = {"type": "KindShopItemDetail", "id": d["detail"], "fields": {
        "panelRoot": ref(d["root"]), "purchaseArea": ref(d["purchase"]), "buyButton": ref(d["buy"]),
        "kindTimerNotice": ref(d["notice"]), "nameText": ref(d["name"]), "icon": ref(icon_id),
        "descriptionText": ref(d["desc"]), "durationText": ref(d["duration"]), "kindIcon": ref(d["kindIcon"]),
        "durationRow": ref(d["durationRow"]), "requiredValueText": ref(d["level"]), "numberBText": ref(d["numberB"]),
        "numberAFirstText": ref(d["numberA1"]), "numberASecondText": ref(d["numberA2"]), "numberCText": ref(d["numberC"]),
        "firstLabel": ref(d["first"]), "secondLabel": ref(d["second"]), "statusRow": ref(d["statusRow"]),
        "statusMetMark": ref(d["statusMet"]), "statusUnmetMark": ref(d["statusUnmet"]),
        "prerequisiteIcon": ref(pre_id), "prerequisiteMetMark": ref(d["preMet"]),
        "prerequisiteUnmetMark": ref(d["preUnmet"]), "requirementValueText": ref(d["reqValue"]),
        "valueMetMark": ref(d["valueMet"]), "valueUnmetMark": ref(d["valueUnmet"]),
        "walletPriceGroup": ref(d["walletGroup"]), "walletPriceText": ref(d["walletText"]),
        "walletAffordableMark": ref(d["walletOk"]), "walletShortMark": ref(d["walletShort"]),
        "balancePriceGroup": ref(d["balanceGroup"]), "balancePriceText": ref(d["balanceText"]),
        "balanceAffordableMark": ref(d["balanceOk"]), "balanceShortMark": ref(d["balanceShort"])}}
    return obj("Detail", rect(640, -40, 480, 820), [comp], [panel])

def result_dialog():
    did = nid(); tid = nid(); mid = nid(); pid = nid()
    panel = obj("Panel", rect(0, 0, 620, 300), [image(PANEL, None, True)], [
        label("Title", 0, 70, 560, 60, "", 34, WHITE, tid),
        label("Message", 0, 0, 560, 60, "", 24, DIM, mid),
        button("Ok", 0, -90, 200, 64, "OK", targets=[(did, "Confirm")]),
    ], oid=pid)
    return obj("ResultDialog", stretch(), overlay_canvas(30) + [image([0, 0, 0, 0.55], None, True),
               {"type": "MessageDialog", "id": did, "fields": {"title": ref(tid), "message": ref(mid), "panel": ref(pid)}}],
               [panel], active=False), did

def kind_shop():
    screen = nid(); bar = nid(); listc = nid(); tabs = nid(); wallet = nid()
    slot_ids = []
    slots = []
    for i in range(3):
        sid = nid(); frame = nid(); icon = nid()
        slot_ids.append(sid)
        slots.append(obj("Slot%d" % (i + 1), rect(-120 + i * 120, 0, 96, 96),
                         [image(ROW, frame), {"type": "KindSlotView", "id": sid, "fields": {"iconObject": ref(icon)}}],
                         [obj("Icon", rect(0, 0, 64, 64), [image(WHITE)], oid=icon, active=False)]))
    tab_objs = []
    for i, key in enumerate(KIND_KEYS):
        img = nid()
        tab_objs.append(obj("Tab%d" % (i + 1), rect(-850 + i * 190, 0, 180, 64),
                            [image(ROW, img, True), {"type": "KeyedTab", "fields": {"key": key, "image": ref(img),
                             "fixedLayout": True, "selectedColor": [0.95, 0.75, 0.3, 1]}}],
                            [obj("Label", stretch(), [text(KIND_LABELS[i], 24)])]))
    cells = [cell(i) for i in range(7)]
    pager_obj, pager_id = pager(0, -330)
    dialog, dialog_id = result_dialog()
    kinds = nid(); back = nid(); share = nid(); skip = nid()
    # The overlay openers sit in the menu bar; they keep the ids they had in the header.
    skip_button = button("TimeSkipButton", 0, 0, 136, 64, "Timers", targets=[(screen, "OpenTimeSkip")], bid=skip, size=20)
    share_button = button("ShareCodeButton", 0, 0, 136, 64, "Invite", targets=[(screen, "OpenShareCode")], bid=share, size=20)
    with section_range():
        menu_bar = section_menu_bar(screen, skip_button, share_button)
    root = obj("KindShopScreen", stretch(), screen_canvas() + [
        {"type": "KindShopCatalogue"},
        {"type": "KindSlotBar", "id": bar, "fields": {"slots": [ref(s) for s in slot_ids], "walletText": ref(wallet)}},
        {"type": "KindShopScreen", "id": screen, "fields": {"itemList": ref(listc), "resultDialog": ref(dialog_id),
                                                             "kindSlotButton": ref(kinds), "exitButton": ref(back),
                                                             "timeSkipButton": ref(skip)}},
    ], [
        obj("Background", stretch(), [image(BG, None, True)]),
        obj("Header", rect(0, 470, 1880, 120), [image(PANEL)], [
            label("Title", -620, 0, 360, 80, "Kind Shop", 44, WHITE),
            obj("Slots", rect(-100, 0, 400, 100), [], slots),
            label("WalletCaption", 230, 0, 120, 50, "Level", 24, DIM),
            label("Wallet", 330, 0, 100, 50, "0", 30, GOLD, wallet),
            button("KindsButton", 540, 0, 150, 70, "Kinds", bid=kinds),
            button("BackButton", -880, 0, 100, 70, "Back", bid=back, color=[0.35, 0.35, 0.4, 1]),
        ]),
        obj("Tabs", rect(0, 370, 1880, 70), [{"type": "KeyedTabStrip", "id": tabs, "fields": {
            "tabs": [ref(next(c["id"] for c in t["components"] if c["type"] == "KeyedTab") if any("id" in c for c in t["components"] if c["type"] == "KeyedTab") else 0) for t in tab_objs]}}], tab_objs),
        obj("List", rect(-300, -20, 1100, 760), [{"type": "KindShopItemList", "id": listc, "fields": {
            "kindTabs": ref(tabs), "pager": ref(pager_id), "cells": []}}],
            [obj("Cells", stretch(), [], cells), pager_obj]),
        detail(),
        menu_bar,
        dialog,
    ])
    return root

def section_menu_bar(screen, skip_button, share_button):
    """The strip along the bottom: the bar's Home and Details, the six content scenes, the two
    data popups, then the overlay openers; the detail panel sits in a slot beside the strip."""
    bar = nid(); slot = nid(); home = nid(); details = nid()
    grey = [0.35, 0.35, 0.4, 1]; teal = [0.2, 0.5, 0.55, 1]; purple = [0.45, 0.3, 0.6, 1]
    buttons = [
        button("HomeButton", 0, 0, 136, 64, "Home", bid=home, color=grey, size=20),
        button("DetailsButton", 0, 0, 136, 64, "Details", bid=details, color=grey, size=20),
    ]
    for i, lab in enumerate(["Collection", "Trades", "Tickets", "Reward Table", "Choices", "Goals"]):
        buttons.append(button("ContentButton%d" % (i + 1), 0, 0, 136, 64, lab,
                              targets=[(bar, "OpenContentScene%d" % (i + 1))], color=teal, size=20))
    buttons.append(button("StatsButton", 0, 0, 136, 64, "Stats", targets=[(bar, "OpenPopupA")], color=purple, size=20))
    buttons.append(button("PrizesButton", 0, 0, 136, 64, "Prizes", targets=[(bar, "OpenPopupB")], color=purple, size=20))
    buttons.append(share_button)
    buttons.append(button("RewardShopButton", 0, 0, 136, 64, "Points Shop", targets=[(screen, "OpenRewardShop")], size=20))
    buttons.append(skip_button)
    for i, b in enumerate(buttons):
        b["transform"] = rect(-864 + i * 144, 0, 136, 64)
    strip = obj("MenuBar", rect(0, -490, 1880, 84), [image(PANEL),
                {"type": "SectionMenuBar", "id": bar, "fields": {"buttons": [ref(home), ref(details)],
                                                                  "detailPanel": ref(slot)}}], buttons)
    panel_slot = obj("EntryDetailPanelSlot", stretch(), [{"type": "BuiltinPrefabSlot", "id": slot,
                     "fields": {"address": "UI/Menus/EntryDetailPanel"}}])
    return obj("Section", stretch(), [], [strip, panel_slot])

def data_popup(name, component, heading, fields=None):
    """One of the section's small popups: a window with a heading, the lines and a close button."""
    pid = nid(); win = nid(); lines = nid()
    f = {"window": ref(win)}
    f["summaryText" if component == "ActionPopupD" else "linesText"] = ref(lines)
    f.update(fields or {})
    return obj(name, stretch(), overlay_canvas(25) + [image([0, 0, 0, 0.55], None, True),
               {"type": component, "id": pid, "fields": f}], [
        obj("Window", rect(0, 0, 700, 460), [image(PANEL, None, True)], [
            label("Heading", 0, 180, 600, 60, heading, 36, WHITE),
            label("Lines", 0, 10, 600, 260, "", 24, DIM, lines),
            button("Close", 0, -180, 200, 64, "Close", targets=[(pid, "Close")]),
        ], oid=win)], active=False)

def fix_tabs(root):
    """Gives each KeyedTab an id and the strip its list, and the list its cells."""
    def walk(o, fn):
        fn(o)
        for c in o.get("children", []): walk(c, fn)
    tabs = []; cells = []
    def collect(o):
        for c in o["components"]:
            if c["type"] == "KeyedTab":
                c["id"] = nid(); tabs.append(c["id"])
            if c["type"] == "KindShopItemCell":
                o.setdefault("id", nid()); cells.append(o["id"])
    walk(root, collect)
    def assign(o):
        for c in o["components"]:
            if c["type"] == "KeyedTabStrip": c["fields"]["tabs"] = [ref(t) for t in tabs]
            if c["type"] == "KindShopItemList": c["fields"]["cells"] = [ref(x) for x in cells]
    walk(root, assign)

def reward_cell(name, x, y):
    """A copy of the kit's reward cell (content/UI/Cells/RewardCell) with ids of this range;
    answers (object, RewardCellView component id)."""
    with open(os.path.join(ROOT, "content", "UI", "Cells", "RewardCell.prefab.json")) as f:
        root = json.load(f)["objects"][0]
    remap = {}
    def collect(o):
        if isinstance(o, dict):
            if "id" in o and isinstance(o["id"], int): remap[o["id"]] = nid()
            for v in o.values(): collect(v)
        elif isinstance(o, list):
            for v in o: collect(v)
    def fix(o):
        if isinstance(o, dict):
            if "id" in o and isinstance(o["id"], int): o["id"] = remap[o["id"]]
            if "ref" in o and isinstance(o["ref"], int) and o["ref"] in remap: o["ref"] = remap[o["ref"]]
            for v in o.values(): fix(v)
        elif isinstance(o, list):
            for v in o: fix(v)
    collect(root); fix(root)
    root["name"] = name
    root["transform"] = rect(x, y, 160, 160)
    root["active"] = False
    cid = next(c["id"] for c in root["components"] if c["type"] == "RewardCellView")
    return root, cid

def goal_board():
    board = nid(); container = nid(); group = nid(); counter = nid(); icon = nid(); bar = nid()
    percent = nid(); name = nid(); desc = nid(); claim = nid(); tabs = nid(); overview = nid()
    reward_obj, reward = reward_cell("Reward", 0, -130)
    exitb = nid(); cellp = nid()
    # The group row and its cell, templates kept inactive under the board.
    cell_icon = nid(); cell_fill = nid(); cell_button = nid()
    cell_tpl = obj("GoalCellTemplate", rect(0, 0, 110, 110), [image(ROW, cell_button + 100000, True),
                   {"type": "Button", "id": cell_button, "fields": {}},
                   {"type": "GoalCell", "fields": {"icon": ref(cell_icon), "fill": ref(cell_fill), "button": ref(cell_button)}}],
                   [obj("Icon", rect(0, 0, 90, 90), [image(WHITE, cell_icon)]),
                    obj("Fill", rect(0, 0, 90, 90), [image([0, 0, 0, 0.6], cell_fill, False, {"type": 3, "fillMethod": 1})])],
                   oid=cellp, active=False)
    # the cell's button graphic id: a fresh one
    cell_tpl["components"][0]["id"] = nid()
    cell_tpl["components"][1]["fields"]["targetGraphic"] = ref(cell_tpl["components"][0]["id"])
    row_title = nid(); row_cells = nid()
    group_tpl = obj("GoalGroupTemplate", rect(0, 0, 1000, 170), [image(ROW), {"type": "GoalGroupView", "fields": {
                        "titleText": ref(row_title), "cellContainer": ref(row_cells), "cellPrefab": ref(cellp)}}],
                    [label("Title", -380, 60, 220, 40, "", 26, GOLD, row_title, 513),
                     obj("Cells", rect(0, -15, 980, 120), [{"type": "HorizontalLayoutGroup", "fields": {"spacing": 14, "childAlignment": 3,
                         "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}}],
                         oid=row_cells)],
                    oid=group, active=False)
    tab_objs = []
    for i, (key, lab) in enumerate([("overview", "Overview"), ("1", "Victories"), ("2", "Collection")]):
        img = nid(); tid = nid()
        tab_objs.append((tid, obj("Tab%d" % (i + 1), rect(-300 + i * 250, 0, 230, 64), [image(ROW, img, True),
                         {"type": "KeyedTab", "id": tid, "fields": {"key": key, "image": ref(img), "fixedLayout": True,
                          "selectedColor": [0.95, 0.75, 0.3, 1]}}], [obj("Label", stretch(), [text(lab, 24)])])))
    pinned = []
    for i in range(2):
        pi = nid(); pf = nid(); pb = nid(); pg = nid(); po = nid()
        pinned.append(po)
        pinned_obj = obj("Pinned%d" % (i + 1), rect(-60 + i * 130, 0, 110, 110),
                         [image(ROW, pg, True), {"type": "Button", "id": pb, "fields": {"targetGraphic": ref(pg)}},
                          {"type": "GoalCell", "fields": {"icon": ref(pi), "fill": ref(pf), "button": ref(pb)}}],
                         [obj("Icon", rect(0, 0, 90, 90), [image(WHITE, pi)]),
                          obj("Fill", rect(0, 0, 90, 90), [image([0, 0, 0, 0.6], pf, False, {"type": 3, "fillMethod": 1})])], oid=po)
        pinned.append(pinned_obj)
    pinned_ids = pinned[0::2]; pinned_objs = pinned[1::2]
    claim_img = nid()
    root = obj("GoalBoard", stretch(), screen_canvas() + [{"type": "GoalBoard", "id": board, "fields": {
        "groupContainer": ref(container), "groupPrefab": ref(group), "exitButton": ref(exitb), "counterText": ref(counter),
        "pinnedSlots": [ref(p) for p in pinned_ids], "goalIcon": ref(icon), "progressBar": ref(bar),
        "percentText": ref(percent), "goalNameText": ref(name), "goalDescriptionText": ref(desc),
        "rewardCell": ref(reward), "claimButton": ref(claim), "categoryTabs": ref(tabs),
        "overviewObject": ref(overview), "currentTabKey": "1"}}], [
        obj("Background", stretch(), [image(BG, None, True)]),
        obj("Header", rect(0, 470, 1880, 120), [image(PANEL)], [
            label("Title", -620, 0, 360, 80, "Goals", 44, WHITE),
            label("CounterCaption", 560, 0, 200, 50, "Goals reached", 24, DIM),
            label("Counter", 720, 0, 100, 50, "0", 32, GOLD, counter),
            obj("Pinned", rect(100, 0, 300, 110), [], pinned_objs),
            button("BackButton", -880, 0, 100, 70, "Back", bid=exitb, color=[0.35, 0.35, 0.4, 1]),
        ]),
        obj("Tabs", rect(-300, 370, 1000, 70), [{"type": "KeyedTabStrip", "id": tabs, "fields": {
            "tabs": [ref(t) for t, _ in tab_objs]}}], [o for _, o in tab_objs]),
        obj("Groups", rect(-300, -40, 1100, 700), [{"type": "VerticalLayoutGroup", "fields": {"spacing": 16, "childAlignment": 1,
            "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}}],
            oid=container),
        obj("Overview", rect(-300, -40, 1100, 700), [], [label("Text", 0, 200, 900, 60, "Pick a category to see its goals.", 28, DIM)],
            oid=overview, active=False),
        obj("Templates", rect(0, 0, 10, 10), [], [group_tpl, cell_tpl]),
        obj("Detail", rect(640, -40, 480, 820), [image(PANEL)], [
            obj("Icon", rect(0, 260, 140, 140), [image(WHITE, icon)]),
            label("Name", 0, 150, 440, 50, "", 34, WHITE, name),
            label("Description", 0, 90, 440, 60, "", 24, DIM, desc),
            obj("Bar", rect(0, 20, 400, 30), [image(ROW)], [obj("Fill", stretch(), [image(GREEN, bar, False, {"type": 3, "fillMethod": 0})])]),
            label("Percent", 0, -20, 200, 40, "0%", 26, WHITE, percent),
            reward_obj,
            obj("Claim", rect(0, -280, 240, 70), [image([0.2, 0.6, 0.35, 1], claim_img, True),
                {"type": "Button", "id": claim, "fields": {"targetGraphic": ref(claim_img)}}],
                [obj("Label", stretch(), [text("Claim", 28)])], active=False),
        ]),
    ])
    return root

def share_code_popup():
    popup = nid(); view = nid()
    total = nid(); fill = nid(); track = nid(); leftbox = nid(); leftcap = nid(); rightrow = nid(); rightbox = nid()
    rightcap = nid(); own = nid(); copy = nid(); inp = nid(); submit = nid(); first = nid(); second = nid(); empty = nid()
    rows = []; row_objs = []
    for i in range(4):
        rid = nid(); pic = nid(); nm = nid(); dt = nid(); sa = nid(); so = nid()
        rows.append(rid)
        row_objs.append(obj("Row%d" % (i + 1), rect(0, 60 - i * 70, 760, 62), [image(ROW),
                            {"type": "ShareCodeEntryRow", "id": rid, "fields": {"picture": ref(pic), "nameText": ref(nm),
                             "dateText": ref(dt), "statusAObject": ref(sa), "otherStatusObject": ref(so)}}],
                            [obj("Picture", rect(-340, 0, 50, 50), [image(WHITE, pic)]),
                             label("Name", -130, 0, 320, 50, "", 24, WHITE, nm, 513),
                             label("Date", 150, 0, 240, 50, "", 22, DIM, dt),
                             label("StatusActive", 320, 0, 100, 40, "Active", 22, GREEN, None, 514, False, sa),
                             label("StatusIdle", 320, 0, 100, 40, "Idle", 22, DIM, None, 514, False, so)], active=False))
    pager_obj, pager_id = pager(0, -250)
    tid = nid()
    inp_obj = obj("CodeInput", rect(-120, -330, 420, 64), [image([0.08, 0.09, 0.12, 1], None, True),
                  {"type": "InputField", "id": inp, "fields": {"textComponent": ref(tid), "text": ""}}],
                  [obj("Text", {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                    "anchoredPosition": [0, 0], "sizeDelta": [-24, -12]}}, [text("", 26, WHITE, tid, 513)])])
    frame = obj("Frame", rect(0, 0, 900, 860), [image(PANEL, None, True)], [
        label("Heading", 0, 380, 700, 60, "Invite friends", 36, WHITE),
        button("Close", 400, 380, 70, 60, "X", targets=[(popup, "Hide")], color=[0.35, 0.35, 0.4, 1]),
        label("OwnCaption", -250, 300, 240, 50, "Your code", 26, DIM),
        label("OwnCode", 0, 300, 260, 50, "", 34, GOLD, own),
        button("Copy", 250, 300, 140, 56, "Copy", bid=copy),
        label("Total", 0, 230, 600, 44, "", 26, WHITE, total),
        obj("Track", rect(0, 180, 760, 24), [image(ROW)], [
            obj("Fill", {"type": "RectTransform", "fields": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                 "anchoredPosition": [0, 0], "sizeDelta": [24, 24]}}, [image(GREEN)], oid=fill, active=False)], oid=track),
        obj("LeftRow", rect(-190, 135, 380, 40), [], [
            obj("Box", {"type": "RectTransform", "fields": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                "anchoredPosition": [0, 0], "sizeDelta": [24, 24]}}, [image(GREEN)], oid=leftbox),
            obj("First", {"type": "RectTransform", "fields": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                "anchoredPosition": [32, 0], "sizeDelta": [80, 40]}}, [text("0", 26, WHITE, first, 513)]),
            obj("Caption", {"type": "RectTransform", "fields": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                "anchoredPosition": [120, 0], "sizeDelta": [120, 40]}}, [text("joined", 22, DIM, leftcap, 513)]),
        ]),
        obj("RightRow", rect(190, 135, 380, 40), [], [
            obj("Box", {"type": "RectTransform", "fields": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                "anchoredPosition": [200, 0], "sizeDelta": [24, 24]}}, [image(ROW)], oid=rightbox),
            obj("Second", {"type": "RectTransform", "fields": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                "anchoredPosition": [230, 0], "sizeDelta": [80, 40]}}, [text("0", 26, WHITE, second, 513)]),
            obj("Caption", {"type": "RectTransform", "fields": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                "anchoredPosition": [300, 0], "sizeDelta": [80, 40]}}, [text("waiting", 22, DIM, rightcap, 513)]),
        ], oid=rightrow),
        obj("Rows", rect(0, -20, 780, 300), [], row_objs),
        label("Empty", 0, 0, 600, 50, "No one has used your code yet.", 24, DIM, None, 514, False, empty),
        pager_obj,
        inp_obj,
        button("Submit", 230, -330, 200, 64, "Enter code", bid=submit, color=[0.2, 0.6, 0.35, 1]),
    ])
    comp_view = {"type": "ShareCodeView", "id": view, "fields": {
        "totalLabel": ref(total), "shareFill": ref(fill), "shareTrack": ref(track), "leftAnchorBox": ref(leftbox),
        "leftCaption": ref(leftcap), "rightRow": ref(rightrow), "rightEndBox": ref(rightbox), "rightCaption": ref(rightcap),
        "ownCodeLabel": ref(own), "copyButton": ref(copy), "codeInput": ref(inp), "submitButton": ref(submit),
        "firstCountLabel": ref(first), "secondCountLabel": ref(second), "entryRows": [ref(r) for r in rows],
        "emptyMarker": ref(empty), "pager": ref(pager_id)}}
    # Laid over the screen that opens it on purpose (its backdrop takes the clicks meant below).
    root = obj("ShareCodePopup", stretch(), overlay_canvas(20) + [image([0, 0, 0, 0.55], None, True),
               {"type": "LayoutOverlapAllowed"}, comp_view,
               {"type": "ShareCodePopup", "id": popup}], [frame], active=False)
    # The view holds these as RectTransforms: the ids go on the objects' transforms.
    move_ids_to_transforms(root, {fill, track, leftbox, rightrow, rightbox})
    return root

def move_ids_to_transforms(o, wanted):
    if o.get("id") in wanted:
        o["transform"]["id"] = o.pop("id")
    for c in o.get("children", []): move_ids_to_transforms(c, wanted)

def kind_slot_popup():
    pid = nid(); win = nid()
    return obj("KindSlotPopup", stretch(), overlay_canvas(25) + [image([0, 0, 0, 0.55], None, True),
               {"type": "KindSlotPopup", "id": pid, "fields": {"window": ref(win)}}], [
        obj("Window", rect(0, 0, 700, 360), [image(PANEL, None, True)], [
            label("Heading", 0, 120, 600, 60, "Your kinds", 36, WHITE),
            label("Text", 0, 20, 600, 80, "Your selected kinds fill the slots as you buy.", 24, DIM),
            button("Close", 0, -110, 200, 64, "Close", targets=[(pid, "Close")]),
        ], oid=win)], active=False)

def scene(name, slot_name, address):
    return {"objects": [
        {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
        {"name": "Popups", "components": [{"type": "PopupRegistry"}, {"type": "ScenePopupEntries"}]},
        {"name": slot_name, "components": [{"type": "BuiltinPrefabSlot", "fields": {"address": address}}]},
    ]}

def main():
    write_items()
    shop = kind_shop()
    fix_tabs(shop)
    write(SHOP, "KindShopScreen", shop)
    write(SHOP, "GoalBoard", goal_board())
    write(SHOP, "KindSlotPopup", kind_slot_popup())
    with section_range():
        write(SHOP, "ActionPopupD", data_popup("ActionPopupD", "ActionPopupD", "Notices"))
        # The stats window names the keyed rows the section's entry sends.
        write(SHOP, "PlayerDataPopupA", data_popup("PlayerDataPopupA", "PlayerDataPopupA", "Your stats",
                                                   {"dataKey": "kind-shop",
                                                    "keyNames": [{"key": "hub-season", "name": "Season progress"}]}))
        write(SHOP, "PlayerDataPopupB", data_popup("PlayerDataPopupB", "PlayerDataPopupB", "Prizes",
                                                   {"dataKey": "kind-shop"}))
    write(OVERLAY, "ShareCodePopup", share_code_popup())
    for name, slot, address in [("CollectionLink", "KindShopScreenSlot", "UI/KindShop/KindShopScreen"),
                                ("Return", "GoalBoardSlot", "UI/KindShop/GoalBoard")]:
        with open(os.path.join(SCENES, name + ".scene.json"), "w") as f:
            json.dump(scene(name, slot, address), f, indent=1)
            f.write("\n")

main()
