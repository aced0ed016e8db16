# Writes the shop popups' documents (content/UI/PooledLists: BalancePurchasePopup, one offer on
# its price button; AppearanceOfferPopup, the current appearance set on two previews with its
# part cells; PayConfirmPopup, what the player holds and how a cost will be paid) and the
# appearance shop screen's (AppearanceShopScreen, the sets in a carousel). Object ids are
# 38000 onward. Run it again after changing the layout
# (python3 tools/contentbuilder/ui/make_pooled_shops.py) and commit what it writes.
import copy
import itertools
import json
import os
from ui_docs import obj, ref, rect, stretch, text, image, label

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
LISTS = os.path.join(ROOT, "content", "UI", "PooledLists")
PICKS = os.path.join(ROOT, "content", "UI", "Picks")
VIEWER = os.path.join(ROOT, "content", "UI", "CharacterViewer")

ids = itertools.count(38000)
def nid(): return next(ids)

WHITE = [1, 1, 1, 1]; DIM = [0.78, 0.8, 0.84, 1]; GOLD = [0.95, 0.75, 0.3, 1]; GREEN = [0.45, 0.8, 0.45, 1]
PANEL = [0.12, 0.14, 0.2, 1]; ROW = [0.2, 0.24, 0.32, 1]
BLUE = [0.25, 0.45, 0.85, 1]; GREY = [0.35, 0.35, 0.4, 1]; SHADE = [0, 0, 0, 0.6]

def button(name, x, y, w, h, caption, targets=(), color=BLUE, bid=None, children=(), active=True):
    img = nid()
    b = {"type": "Button", "fields": {"targetGraphic": ref(img)}}
    if targets: b["fields"]["onClick"] = {"persistentCalls": [{"target": ref(t), "methodName": m} for t, m in targets]}
    if bid: b["id"] = bid
    kids = list(children) if children else [obj("Label", stretch(), [text(caption, 26)])]
    return obj(name, rect(x, y, w, h), [image(color, img, True), b], kids, active=active)

def renumbered(path, has_component, name, transform):
    # The first object of a document carrying the component, with fresh ids from this range.
    with open(path) as f:
        doc = json.load(f)
    found = []
    def walk(o):
        if found: return
        if any(c["type"] == has_component for c in o.get("components", [])):
            found.append(o)
            return
        for c in o.get("children", []): walk(c)
    for o in doc["objects"]: walk(o)
    part = copy.deepcopy(found[0])
    mapping = {}
    def collect(o):
        if "id" in o: mapping.setdefault(o["id"], nid())
        for c in o.get("components", []):
            if "id" in c: mapping.setdefault(c["id"], nid())
        for c in o.get("children", []): collect(c)
    collect(part)
    def remap(v):
        if isinstance(v, dict):
            if set(v.keys()) == {"ref"} and v["ref"] in mapping: return {"ref": mapping[v["ref"]]}
            return {k: (mapping.get(x, x) if k == "id" else remap(x)) for k, x in v.items()}
        if isinstance(v, list): return [remap(x) for x in v]
        return v
    part = remap(part)
    part["name"] = name
    part["transform"] = transform
    return part

def component_id(o, kind):
    for c in o["components"]:
        if c["type"] == kind:
            if "id" not in c: c["id"] = nid()
            return c["id"]

def reward_cell(name, x, y):
    cell = renumbered(os.path.join(PICKS, "ProgressRewardPanel.prefab.json"), "RewardCellView", name,
                      rect(x, y, 110, 110))
    return cell, component_id(cell, "RewardCellView")

def preview(name, x, y):
    figure = renumbered(os.path.join(VIEWER, "CharacterViewerPanel.prefab.json"), "CharacterAppearance", name,
                        rect(x, y, 260, 380))
    return figure, component_id(figure, "CharacterAppearance")

def popup_root(name, components, panel, panel_id, backdrop_id, anim_id, show_id, size):
    return obj(name, stretch(), [
        {"type": "Canvas", "fields": {"renderMode": 0, "sortingOrder": 40}},
        {"type": "GraphicRaycaster"},
        {"type": "LayoutOverlapAllowed"},
        {"type": "PanelPopAnimation", "id": anim_id, "fields": {"panel": ref(panel_id), "backdrop": ref(backdrop_id)}},
        {"type": "AnimatedShowHide", "id": show_id, "fields": {"animation": ref(anim_id)}},
    ] + components, [
        obj("Backdrop", stretch(), [image(SHADE, raycast=True)], oid=backdrop_id),
        obj("Panel", rect(0, 0, size[0], size[1]), [image(PANEL, raycast=True)], panel, oid=panel_id),
    ], active=False)

def balance_purchase_popup():
    anim = nid(); show = nid(); popup = nid(); price_button = nid(); backdrop = nid(); panel = nid()
    buy = nid(); label_text = nid(); price_text = nid(); owned = nid()
    cell, cell_id = reward_cell("DefinitionCell", 0, 90)
    buy_button = button("BuyButton", 0, -120, 420, 110, "", bid=buy, children=[
        label("Label", 0, 22, 400, 50, "Offer", 28, WHITE, label_text),
        label("Price", 0, -26, 400, 44, "0", 26, GOLD, price_text),
    ])
    root = popup_root("BalancePurchasePopup", [
        {"type": "OfferPriceButton", "id": price_button, "fields": {"button": ref(buy), "label": ref(label_text),
                                                               "price": ref(price_text), "ownedMark": ref(owned)}},
        {"type": "BalancePurchasePopup", "id": popup, "fields": {"offerId": "bundle_tide",
                                                                 "definitionCell": ref(cell_id)}},
    ], [
        label("Heading", 0, 240, 600, 60, "Special offer", 38),
        cell,
        buy_button,
        label("OwnedMark", 0, -120, 420, 80, "Owned", 32, GREEN, None) | {"id": owned, "active": False},
        button("CloseButton", 300, 240, 180, 60, "Close", targets=[(popup, "Close")], color=GREY),
    ], panel, backdrop, anim, show, (800, 560))
    return {"objects": [root]}

def appearance_offer_popup():
    anim = nid(); show = nid(); popup = nid(); buy_comp = nid(); backdrop = nid(); panel = nid()
    buy = nid(); owned = nid()
    figure_b, figure_b_id = preview("PreviewB", -330, 90)
    figure_a, figure_a_id = preview("PreviewA", 330, 90)
    cells = []; cell_ids = []
    for i in range(5):
        # Placed in their row (Parts), which sits at the panel's height for them.
        c, cid = reward_cell("Part%d" % (i + 1), -260 + i * 130, 0)
        cells.append(c); cell_ids.append(cid)
    extra, extra_id = reward_cell("ExtraCell", 0, 90)
    root = popup_root("AppearanceOfferPopup", [
        {"type": "BuyButton", "id": buy_comp, "fields": {"button": ref(buy), "ownedMark": ref(owned)}},
        {"type": "AppearanceOfferPopup", "id": popup, "fields": {
            "buyButton": ref(buy_comp), "partCells": [ref(c) for c in cell_ids], "extraCell": ref(extra_id),
            "previewB": ref(figure_b_id), "previewA": ref(figure_a_id)}},
    ], [
        label("Heading", 0, 350, 700, 60, "Appearance set", 38),
        figure_b, figure_a,
        label("ExtraCaption", 0, 170, 300, 40, "Bonus item", 24, DIM),
        extra,
        obj("Parts", rect(0, -200, 700, 120), [], cells),
        button("BuyButton", 0, -320, 300, 70, "Buy", bid=buy),
        label("OwnedMark", 0, -320, 300, 70, "Owned", 32, GREEN) | {"id": owned, "active": False},
        button("CloseButton", 420, 350, 180, 60, "Close", targets=[(popup, "Close")], color=GREY),
    ], panel, backdrop, anim, show, (1100, 800))
    return {"objects": [root]}

def pay_confirm_popup():
    anim = nid(); show = nid(); popup = nid(); pay_panel = nid(); backdrop = nid(); panel = nid()
    ticket_a = nid(); ticket_b = nid(); balance = nid(); amount = nid(); message = nid()
    first_mark = nid(); second_mark = nid(); confirm = nid()
    def holding(name, y, caption, tid):
        return obj(name, rect(0, y, 600, 50), [image(ROW)], [
            label("Caption", -140, 0, 300, 46, caption, 26, DIM, align=513),
            label("Value", 180, 0, 200, 46, "0", 28, WHITE, tid, align=516),
        ])
    root = popup_root("PayConfirmPopup", [
        {"type": "PayConfirmPanel", "id": pay_panel, "fields": {
            "ticketAText": ref(ticket_a), "ticketBText": ref(ticket_b), "balanceText": ref(balance),
            "amountText": ref(amount), "messageText": ref(message), "firstKindMark": ref(first_mark),
            "secondKindMark": ref(second_mark), "confirmButton": ref(confirm)}},
        {"type": "PayConfirmPopup", "id": popup},
    ], [
        label("Heading", 0, 260, 600, 60, "Confirm payment", 38),
        holding("Balance", 170, "Gems", balance),
        holding("Level", 110, "Level", amount),
        holding("TicketA", 50, "Arena tickets", ticket_a),
        holding("TicketB", -10, "Old arena tickets", ticket_b),
        label("FirstKindMark", -200, -80, 200, 40, "Paid in levels", 22, GOLD) | {"id": first_mark, "active": False},
        label("SecondKindMark", 200, -80, 200, 40, "Paid in gems", 22, GOLD) | {"id": second_mark, "active": False},
        label("Message", 0, -140, 640, 60, "", 28, WHITE, message),
        button("ConfirmButton", -130, -240, 220, 70, "Confirm", bid=confirm),
        button("CloseButton", 130, -240, 220, 70, "Cancel", targets=[(popup, "Close")], color=GREY),
    ], panel, backdrop, anim, show, (760, 620))
    return {"objects": [root]}

def appearance_shop_screen():
    anim = nid(); show = nid(); view = nid(); screen = nid(); backdrop = nid(); panel = nid()
    nxt = nid(); prev = nid(); buy = nid(); name = nid(); price = nid(); content = nid(); empty = nid()
    buy_group = nid(); owned = nid()
    figure_b, figure_b_id = preview("PreviewB", -330, 60)
    figure_a, figure_a_id = preview("PreviewA", 330, 60)
    cells = []; cell_ids = []
    for i in range(5):
        # Placed in their row (Cells), which sits at the content's height for them.
        c, cid = reward_cell("Cell%d" % (i + 1), -260 + i * 130, 0)
        cells.append(c); cell_ids.append(cid)
    root = obj("AppearanceShopScreen", stretch(), [
        {"type": "Canvas", "fields": {"renderMode": 0, "sortingOrder": 30}},
        {"type": "GraphicRaycaster"},
        {"type": "LayoutOverlapAllowed"},
        {"type": "PanelPopAnimation", "id": anim, "fields": {"panel": ref(panel), "backdrop": ref(backdrop)}},
        {"type": "AnimatedShowHide", "id": show, "fields": {"animation": ref(anim)}},
        {"type": "AppearanceShopView", "id": view, "fields": {
            "previewB": ref(figure_b_id), "previewA": ref(figure_a_id), "nextButton": ref(nxt),
            "previousButton": ref(prev), "buyButton": ref(buy), "nameText": ref(name), "priceText": ref(price),
            "cells": [ref(c) for c in cell_ids], "contentRoot": ref(content), "emptyState": ref(empty),
            "buyGroup": ref(buy_group), "ownedMarker": ref(owned)}},
        {"type": "AppearanceShopScreen", "id": screen},
    ], [
        obj("Backdrop", stretch(), [image(SHADE, raycast=True)], oid=backdrop),
        obj("Panel", rect(0, 0, 1300, 880), [image(PANEL, raycast=True)], [
            label("Heading", 0, 395, 700, 60, "Appearance shop", 38),
            obj("Content", rect(0, -20, 1240, 760), [], [
                figure_b, figure_a,
                label("Name", 0, 300, 600, 50, "", 34, WHITE, name),
                label("Price", 0, 250, 300, 44, "", 30, GOLD, price),
                button("PreviousButton", -560, 60, 90, 90, "<", bid=prev, color=GREY),
                button("NextButton", 560, 60, 90, 90, ">", bid=nxt, color=GREY),
                obj("Cells", rect(0, -220, 700, 120), [], cells),
                obj("BuyGroup", rect(0, -330, 300, 70), [], [button("BuyButton", 0, 0, 300, 70, "Buy", bid=buy)],
                    oid=buy_group),
                label("OwnedMarker", 0, -330, 300, 70, "Owned", 32, GREEN) | {"id": owned, "active": False},
            ], oid=content),
            label("EmptyState", 0, 0, 700, 60, "No sets on sale", 30, DIM) | {"id": empty, "active": False},
            button("CloseButton", 540, 395, 180, 60, "Close", targets=[(screen, "Hide")], color=GREY),
        ], oid=panel),
    ], active=False)
    return {"objects": [root]}

def write(path, doc):
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")

write(os.path.join(LISTS, "BalancePurchasePopup.prefab.json"), balance_purchase_popup())
write(os.path.join(LISTS, "AppearanceOfferPopup.prefab.json"), appearance_offer_popup())
write(os.path.join(LISTS, "PayConfirmPopup.prefab.json"), pay_confirm_popup())
write(os.path.join(LISTS, "AppearanceShopScreen.prefab.json"), appearance_shop_screen())
assert next(ids) < 39000
