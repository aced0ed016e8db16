# Writes the collection scene's screen document, content/UI/Collection/CategoryCollectionScreen.prefab.json:
# the header with the back button and the gold balance, the nine category tabs, the character
# preview with its reset button, the page of twelve item cells with the pager, and the purchase
# panel (the item again, the quantity stepper, the total and the buy button), with the references
# CategoryCollectionScreen, CollectionCatalogue, CollectionSceneEntry, AppearancePreview and their
# pieces read. The preview's character is the character viewer's (its sockets and placeholder
# body), copied with ids of this document. Run it again after changing the layout
# (python3 tools/contentbuilder/ui/make_collection_screen.py) and commit what it writes.
import copy
import itertools
import json
import os
from ui_docs import obj, ref, calls, rect, text, image

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, "..", "..", "..", "content")
ids = itertools.count(16010)
def nid(): return next(ids)

def stretch(inset=0):
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
            "anchoredPosition": [0, 0], "sizeDelta": [inset, inset]}}
WHITE = [1, 1, 1, 1]; DIM = [0.7, 0.74, 0.82, 1]; GOLD = [0.98, 0.8, 0.35, 1]
GREEN = [0.5, 0.86, 0.52, 1]; PANEL = [0.13, 0.15, 0.21, 1]; BUTTON = [0.2, 0.24, 0.32, 1]
BUY = [0.2, 0.52, 0.33, 1]
def button(name, x, y, w, h, label, targets=(), color=BUTTON, oid=None, bid=None, size=24, ax=0.5, ay=None):
    img = nid()
    b = {"type": "Button", "fields": {"targetGraphic": ref(img)}}
    if targets: b["fields"]["onClick"] = calls(*targets)
    if bid: b["id"] = bid
    return obj(name, rect(x, y, w, h, ax, ay), [image(color, img, True), b],
               [obj("Label", stretch(), [text(label, size)])], oid=oid)

SCREEN = 16001; CATALOGUE = 16002; ENTRY = 16003; PREVIEW = 16004
BACK = 16005; TABS = 16006; PAGER = 16007; DETAIL = 16008

# The category keys and their labels, in the screen's order (CollectionTexts.h).
CATEGORIES = [("crests", "Crests"), ("companions", "Companions"), ("outfits", "Outfits"),
              ("relics", "Relics"), ("tokens", "Tokens"), ("supplies", "Supplies"),
              ("boosts", "Boosts"), ("extras", "Extras"), ("mounts", "Mounts")]
SUPPLIES = ["coll_supply_%02d" % n for n in range(1, 14)]
GRID_X = 200  # the grid, tabs and pager sit right of the preview

# ---- one item cell: the slot (frame, icon, markers), its name, the price with the buy button,
# the owned mark, the required level and its lock.
def item_cell(name, x, y, interactive):
    cell_id = nid(); slot_id = nid(); cell = nid()
    sel = nid(); hov = nid(); bg = nid(); frame = nid(); icon = nid(); anchor = nid(); status = nid()
    ma = nid(); mb = nid(); mc = nid(); amount = nid(); count = nid()
    level = nid(); lock = nid(); nm = nid(); price_group = nid(); price = nid(); owned = nid()
    slot = {"type": "ItemSlotView", "id": slot_id, "fields": {
        "anchor": ref(anchor), "backgroundImage": ref(bg), "interactive": interactive,
        "frameImage": ref(frame), "amountText": ref(amount), "countText": ref(count),
        "iconImage": ref(icon), "statusObject": ref(status), "hoverObject": ref(hov),
        "selectionObject": ref(sel), "markerA": ref(ma), "markerB": ref(mb), "markerC": ref(mc),
        "hoverEnabled": interactive, "selectOnClick": False}}
    if interactive: slot["fields"]["onClick"] = calls((cell, "OnClicked"))
    comp = {"type": "CategoryItemCell", "id": cell, "fields": {
        "priceGroup": ref(price_group), "slotView": ref(slot_id), "priceText": ref(price),
        "requirementText": ref(level), "ownedMarker": ref(owned), "requirementLock": ref(lock),
        "nameText": ref(nm), "allowDesktopHover": False}}
    price_children = [
        obj("Price", rect(-66, 0, 56, 40), [text("", 22, GOLD, price, 516, True)]),
        obj("Currency", rect(-10, 0, 40, 40), [text("Gold", 16, DIM, None, 513)]),
    ]
    if interactive:
        price_children.append(button("BuyButton", 54, 0, 76, 40, "Buy", [(cell, "OnBuyClicked")],
                                     color=BUY, size=20))
    o = obj(name, rect(x, y, 200, 290), [image(PANEL, bg, True), slot, comp], [
        obj("Selection", stretch(10), [image([0.95, 0.75, 0.3, 1])], oid=sel, active=False),
        obj("Hover", stretch(6), [image([0.42, 0.47, 0.58, 1])], oid=hov, active=False),
        obj("Inner", stretch(-6), [image(PANEL)]),
        obj("LevelCaption", rect(-76, 124, 36, 28), [text("Lv", 16, DIM, None, 513)]),
        obj("Level", rect(-42, 124, 40, 28), [text("", 16, WHITE, level, 513)]),
        obj("Frame", rect(0, 45, 130, 130), [image([0.2, 0.23, 0.31, 1], frame)], [
            obj("Icon", stretch(), [image(WHITE, icon)], active=False)]),
        obj("Anchor", rect(0, 45, 130, 130), [], oid=anchor, active=False),
        obj("Status", rect(0, 45, 130, 130), [], [
            obj("Text", stretch(), [text("Could not load", 16, DIM)])], oid=status, active=False),
        obj("MarkerA", rect(0, 45, 130, 130), [image([0, 0, 0, 0.5])], oid=ma, active=False),
        obj("MarkerB", rect(45, 124, 76, 26), [image([0.62, 0.16, 0.16, 1])], [
            obj("Text", stretch(), [text("Locked", 14)])], oid=mb, active=False),
        obj("MarkerC", rect(40, 94, 84, 24), [image([0.55, 0.4, 0.1, 1])], [
            obj("Text", stretch(), [text("Premium", 14)])], oid=mc, active=False),
        obj("Count", rect(50, 0, 50, 24), [text("", 16, WHITE, count, 516)], active=False),
        obj("Amount", rect(-50, 0, 50, 24), [text("", 16, WHITE, amount, 513)], active=False),
        obj("LevelLock", rect(0, -5, 130, 28), [image([0.45, 0.1, 0.1, 0.9])], [
            obj("Text", stretch(), [text("Level too low", 14)])], oid=lock, active=False),
        obj("Name", rect(0, -42, 190, 32), [text("", 20, WHITE, nm, 514, True)]),
        obj("PriceGroup", rect(0, -95, 190, 44), [], price_children, oid=price_group, active=False),
        obj("Owned", rect(0, -95, 190, 40), [text("Owned", 20, GREEN)], oid=owned, active=False),
    ], oid=cell_id, active=not interactive)
    return o, cell

# ---- header
header = obj("Header", rect(0, -60, 0, 120, 0, 1), [image([0.1, 0.11, 0.15, 1])], [
    obj("Title", rect(0, 0, 500, 80), [text("Collection", 44, WHITE, None, 514, True)]),
])
header["transform"]["fields"]["anchorMax"] = [1, 1]
back_img = nid()
back = obj("BackButton", rect(130, -60, 200, 70, 0, 1), [image(BUTTON, back_img, True),
    {"type": "Button", "id": BACK, "fields": {"targetGraphic": ref(back_img)}}],
    [obj("Label", stretch(), [text("Back", 26)])])
gold_value = nid()
gold = obj("Gold", rect(-190, -60, 260, 60, 1, 1), [{"type": "WalletValueFLabel", "fields": {"valueText": ref(gold_value)}}], [
    obj("Caption", rect(-60, 0, 110, 50), [text("Gold", 24, DIM, None, 516)]),
    obj("Value", rect(65, 0, 130, 50), [text("", 28, GOLD, gold_value, 513, True)]),
])

# ---- category tabs
def tab(i, key, label):
    img = nid()
    return obj("Tab_" + key, rect((i - 4) * 160, 0, 150, 56), [image(BUTTON, img, True),
        {"type": "KeyedTab", "fields": {"key": key, "image": ref(img), "fixedLayout": True,
                                        "selectedColor": [0.86, 0.62, 0.22, 1]}}],
        [obj("Label", stretch(), [text(label, 22)])])
tabs = obj("CategoryTabs", rect(GRID_X, 370, 1450, 60), [{"type": "KeyedTabStrip", "id": TABS, "fields": {}}],
           [tab(i, k, l) for i, (k, l) in enumerate(CATEGORIES)])

# ---- the preview: the character viewer's character, its busy note and the reset button
def character():
    viewer = json.load(open(os.path.join(CONTENT, "UI", "CharacterViewer", "CharacterViewerPanel.prefab.json")))
    def find(o):
        if o["name"] == "Character": return o
        for c in o.get("children", []):
            r = find(c)
            if r: return r
    found = copy.deepcopy(find(viewer["objects"][0]))
    mapping = {}
    def collect(node):
        if isinstance(node, dict):
            if "id" in node and isinstance(node["id"], int): mapping[node["id"]] = nid()
            for v in node.values(): collect(v)
        elif isinstance(node, list):
            for v in node: collect(v)
    def rewrite(node):
        if isinstance(node, dict):
            if "id" in node and isinstance(node["id"], int): node["id"] = mapping[node["id"]]
            if "ref" in node and len(node) == 1:
                assert node["ref"] in mapping, "the character refers outside itself"
                node["ref"] = mapping[node["ref"]]
            for v in node.values(): rewrite(v)
        elif isinstance(node, list):
            for v in node: rewrite(v)
    collect(found)
    rewrite(found)
    appearance = [c for c in found["components"] if c["type"] == "CharacterAppearance"][0]
    return found, appearance["id"]
char, char_id = character()
char["transform"]["fields"]["anchoredPosition"] = [0, 20]
busy = nid()
preview = obj("Preview", rect(-700, -50, 400, 680), [image(PANEL),
    {"type": "AppearancePreview", "id": PREVIEW, "fields": {"appearance": ref(char_id), "busyIndicator": ref(busy)}}], [
    obj("Caption", rect(0, 300, 360, 44), [text("Try it on", 28, DIM, None, 514, True)]),
    char,
    obj("Busy", rect(0, -225, 300, 36), [text("Loading...", 22, DIM)], oid=busy, active=False),
    button("ResetButton", 0, -285, 260, 60, "Reset outfit", [(SCREEN, "RestoreSavedOutfit")]),
])

# ---- the page of twelve cells, six a row, and the pager
cells = []
for i in range(12):
    col, row = i % 6, i // 6
    o, _ = item_cell("Cell%02d" % (i + 1), GRID_X - 537 + 215 * col, 175 - 300 * row, True)
    cells.append(o)
grid = obj("Cells", stretch(), [], cells)
pl = nid(); nextb = nid(); prevb = nid()
pager = obj("Pager", rect(GRID_X, -370, 570, 56), [{"type": "PagerControl", "id": PAGER, "fields": {
    "nextButton": ref(nextb), "previousButton": ref(prevb), "label": ref(pl)}}], [
    obj("Label", rect(0, 0, 180, 56), [text("1 / 1", 26, WHITE, pl)]),
    button("Next", 200, 0, 170, 56, "Next", [(PAGER, "NextPage")], oid=nextb),
    button("Previous", -200, 0, 170, 56, "Previous", [(PAGER, "PreviousPage")], oid=prevb),
])

# ---- the purchase panel: a window over a dimmed screen
panel_box = nid(); close = nid(); title = nid(); stepper = nid(); count_text = nid()
price_group = nid(); total = nid(); confirm = nid(); window = nid()
item, item_id = item_cell("ItemCell", -190, -10, False)
def step_button(name, x, label):
    bid = nid()
    return button(name, x, 0, 60, 48, label, bid=bid, size=22), bid
steps = [step_button("MinusTen", -140, "-10"), step_button("MinusOne", -72, "-1"),
         step_button("PlusOne", 72, "+1"), step_button("PlusTen", 140, "+10")]
confirm_img = nid(); close_img = nid()
# Laid over the screen on purpose: what the window covers is out of reach while it is up.
detail = obj("PurchasePanel", stretch(), [{"type": "LayoutOverlapAllowed"},
    {"type": "PurchaseDetailPanel", "id": DETAIL, "fields": {
        "itemCell": ref(item_id), "quantityStepper": ref(stepper), "titleText": ref(title),
        "priceGroup": ref(price_group), "priceText": ref(total), "confirmButton": ref(confirm)}}], [
    obj("Window", stretch(), [image([0, 0, 0, 0.6], None, True),
        {"type": "PopupWindow", "id": window, "fields": {"panel": ref(panel_box), "closeButton": ref(close)}}], [
        obj("Panel", rect(0, 0, 780, 540), [image([0.16, 0.18, 0.24, 1], None, True)], [
            obj("Title", rect(-30, 228, 620, 60), [text("", 32, WHITE, title, 514, True)]),
            item,
            obj("QuantityCaption", rect(170, 110, 340, 40), [text("How many?", 24, DIM)]),
            obj("Stepper", rect(170, 50, 340, 48), [{"type": "QuantityStepper", "id": stepper, "fields": {
                "countText": ref(count_text), "plusOneButton": ref(steps[2][1]), "plusTenButton": ref(steps[3][1]),
                "minusOneButton": ref(steps[1][1]), "minusTenButton": ref(steps[0][1])}}],
                [obj("Count", rect(0, 0, 80, 48), [text("1", 28, WHITE, count_text)])] + [s[0] for s in steps]),
            obj("PriceGroup", rect(170, -40, 340, 48), [], [
                obj("Caption", rect(-110, 0, 110, 44), [text("Total", 24, DIM, None, 513)]),
                obj("Total", rect(20, 0, 130, 44), [text("", 28, GOLD, total, 516, True)]),
                obj("Currency", rect(130, 0, 80, 44), [text("Gold", 22, DIM, None, 513)]),
            ], oid=price_group),
            obj("ConfirmButton", rect(170, -150, 260, 64), [image(BUY, confirm_img, True),
                {"type": "Button", "id": confirm, "fields": {"targetGraphic": ref(confirm_img)}}],
                [obj("Label", stretch(), [text("Buy", 26)])]),
            obj("CloseButton", rect(340, 228, 56, 56), [image(BUTTON, close_img, True),
                {"type": "Button", "id": close, "fields": {"targetGraphic": ref(close_img)}}],
                [obj("Label", stretch(), [text("X", 26)])]),
        ], oid=panel_box),
    ]),
], active=False)

root = obj("CategoryCollectionScreen", stretch(), [
    {"type": "Canvas", "fields": {"renderMode": 0, "sortingOrder": 0}},
    {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}},
    {"type": "GraphicRaycaster", "fields": {}},
    image([0.08, 0.09, 0.12, 1], None, True),
    {"type": "CollectionCatalogue", "id": CATALOGUE, "fields": {"idsB": [], "idsF": SUPPLIES}},
    {"type": "CategoryCollectionScreen", "id": SCREEN, "fields": {
        "categoryTabs": ref(TABS), "pager": ref(PAGER), "cellObjects": [ref(c["id"]) for c in cells],
        "detailPanel": ref(DETAIL)}},
    {"type": "CollectionSceneEntry", "id": ENTRY, "fields": {"backButton": ref(BACK)}},
], [header, back, gold, tabs, preview, grid, pager, detail])

assert next(ids) < 16999, "the document ran out of its id range"
out = os.path.join(CONTENT, "UI", "Collection", "CategoryCollectionScreen.prefab.json")
os.makedirs(os.path.dirname(out), exist_ok=True)
with open(out, "w") as f:
    json.dump({"objects": [root]}, f, indent=1)
    f.write("\n")
print("ok")
