# Writes the catalogue screen's document, content/UI/Panels/Catalogue/CatalogueScreen.prefab.json:
# the party slots, the category chips, the kind header, the paged list of three cells and the
# entry detail, with the references CatalogueScreen and its pieces read. Run it again after
# changing the layout (python3 tools/contentbuilder/ui/make_catalogue_screen.py) and commit what
# it writes.
import os
import json, itertools
from ui_docs import obj, rect, stretch, text
ids = itertools.count(1000)
def nid(): return next(ids)
WHITE=[1,1,1,1]; DIM=[0.78,0.8,0.84,1]; GOLD=[0.95,0.75,0.3,1]
def image(color, oid=None, raycast=False, sprite=None):
    f = {"color": color, "raycastTarget": raycast}
    if sprite: f["sprite"] = {"sprite": sprite}; f["preserveAspect"] = True
    c = {"type": "Image", "fields": f}
    if oid: c["id"] = oid
    return c
def calls(*pairs):
    return {"persistentCalls": [{"target": {"ref": t}, "methodName": m} for t, m in pairs]}
def button(name, x, y, w, h, label, targets, color=[0.2,0.24,0.32,1], oid=None, bid=None, ax=0.5, ay=None, size=26):
    img = nid()
    b = {"type": "Button", "fields": {"targetGraphic": {"ref": img}}}
    if targets: b["fields"]["onClick"] = calls(*targets)
    if bid: b["id"] = bid
    return obj(name, rect(x, y, w, h, ax, ay), [image(color, img, True), b],
               [obj("Label", stretch(), [text(label, size)])], oid=oid)

SCREEN = 1
CATALOGUE = 2
# ---- party slots
def party_slot(name, x, caption):
    sid = nid(); e1 = nid(); e2 = nid(); filled = nid(); unit = nid(); model = nid(); flag = nid()
    nm = nid(); num = nid(); badges = [nid(), nid(), nid()]
    comp = {"type": "PartySlotView", "id": sid, "fields": {
        "firstEmptyObject": {"ref": e1}, "filledObject": {"ref": filled}, "secondEmptyObject": {"ref": e2},
        "unitOnlyObject": {"ref": unit}, "modelParent": {"ref": model}, "unitFlagObject": {"ref": flag},
        "nameLabel": {"ref": nm}, "numberLabel": {"ref": num},
        "badgeObjects": [{"ref": b} for b in badges]}}
    o = obj(name, rect(x, -300, 520, 330, 0.5, 1), [image([0.13,0.15,0.2,1]), comp], [
        obj("Caption", rect(0, 140, 480, 36), [text(caption, 24, DIM)]),
        obj("Empty", rect(0, 10, 300, 160), [image([0.18,0.2,0.26,1])], [
            obj("Plus", rect(0, 10, 120, 80), [text("+", 64, DIM)])], oid=e1),
        obj("EmptyCaption", rect(0, -110, 480, 40), [text("No member in this slot", 24, DIM)], oid=e2),
        obj("Filled", stretch(), [], [
            obj("Model", rect(-120, -20, 180, 240), [], oid=model),
            obj("Name", rect(100, 40, 260, 50), [text("", 32, WHITE, nm, 513, True)]),
            obj("NumberCaption", rect(60, -10, 180, 40), [text("No.", 24, DIM, None, 513)]),
            obj("Number", rect(160, -10, 160, 40), [text("", 26, GOLD, num, 513)]),
            obj("UnitOnly", rect(100, -70, 260, 40), [text("Own unit", 22, DIM, None, 513)], oid=unit, active=False),
            obj("UnitFlag", rect(200, 120, 80, 30), [text("Leader", 20, GOLD)], oid=flag, active=False),
            obj("Badges", rect(100, -120, 260, 40), [], [
                obj("Badge%d" % (i + 1), rect(-80 + 80 * i, 0, 40, 40), [image(WHITE, sprite="UI/Icons/star")], oid=b, active=False)
                for i, b in enumerate(badges)]),
        ], oid=filled, active=False),
    ])
    return o, sid

slotA, slotAid = party_slot("PartySlotA", -290, "Party slot 1")
slotB, slotBid = party_slot("PartySlotB", 290, "Party slot 2")

# ---- category menu: one chip per kind
KINDS = [("wild", "Wilds"), ("ruins", "Ruins"), ("depths", "Depths"), ("crown", "Crown")]
def chip(i, key, label):
    cid = nid(); bg = nid(); lab = nid(); hl = nid()
    comp = {"type": "LockableChip", "id": cid, "fields": {
        "labelText": label, "clickValue": key, "label": {"ref": lab}, "hoverHighlight": {"ref": hl},
        "background": {"ref": bg}, "locked": False,
        "clicked": calls((SCREEN, "SelectCategory"), (SCREEN, "OpenList"))}}
    return obj(label + "Chip", rect(-450 + 300 * i, 0, 260, 90), [image([0.22,0.27,0.36,1], None, True), comp], [
        obj("Highlight", stretch(), [image([1,1,1,0.12])], oid=hl, active=False),
        obj("Label", stretch(), [text(label, 30, WHITE, lab, 514, True)]),
    ], oid=bg)
menu_id = nid()
menu = obj("CategoryMenu", rect(0, -620, 1400, 200, 0.5, 1), [], [
    obj("Prompt", rect(0, 80, 900, 40), [text("Choose a category", 28, DIM)]),
] + [chip(i, k, l) for i, (k, l) in enumerate(KINDS)], oid=menu_id)

# ---- the chosen category's header
cat_id = nid(); header = nid(); kimgA = nid(); kimgB = nid(); klabel = nid()
category = obj("Category", rect(0, -560, 1400, 90, 0.5, 1), [image([0.13,0.15,0.2,1]),
    {"type": "CatalogueKindHeader", "id": header, "fields": {"kindImageA": {"ref": kimgA}, "kindImageB": {"ref": kimgB},
     "kindLabel": {"ref": klabel}, "kindSprites": [{"sprite": "UI/Icons/coin"}, {"sprite": "UI/Icons/gem"},
     {"sprite": "UI/Icons/star"}, {"sprite": "UI/Icons/frame"}]}}], [
    obj("KindIconA", rect(-160, 0, 56, 56), [image(WHITE, kimgA, sprite="UI/Icons/coin")]),
    obj("KindLabel", rect(0, 0, 240, 60), [text("", 34, GOLD, klabel, 514, True)]),
    obj("KindIconB", rect(160, 0, 56, 56), [image(WHITE, kimgB, sprite="UI/Icons/coin")]),
    button("CategoriesButton", -560, 0, 240, 64, "Categories", [(SCREEN, "ShowCategoryMenu")]),
], oid=cat_id, active=False)

# ---- the paged list
def cell(i):
    cid = nid(); vid = nid(); blocked = nid(); nm = nid(); lv = nid(); va = nid(); vb = nid(); vc = nid()
    marker = nid(); live = nid(); extra = nid(); oid = nid()
    view = {"type": "CatalogueEntryCellView", "id": vid, "fields": {
        "blockedObject": {"ref": blocked}, "backgroundObject": {"ref": oid}, "nameLabel": {"ref": nm},
        "levelLabel": {"ref": lv}, "valueALabel": {"ref": va}, "valueBLabel": {"ref": vb}, "valueCLabel": {"ref": vc},
        "markerObject": {"ref": marker}, "liveObject": {"ref": live}, "extraObject": {"ref": extra}}}
    cellc = {"type": "CatalogueEntryCell", "id": cid, "fields": {"clicked": calls((SCREEN, "ShowEntryDetail"))}}
    def value(name, x, icon, ref):
        return obj(name, rect(x, -70, 130, 44), [], [
            obj("Icon", rect(-40, 0, 36, 36), [image(WHITE, sprite=icon)]),
            obj("Value", rect(20, 0, 80, 40), [text("", 26, WHITE, ref, 513)])])
    return obj("Cell%d" % (i + 1), rect(-470 + 470 * i, 10, 440, 250), [image([0.2,0.23,0.3,1], None, True), view, cellc], [
        obj("Name", rect(0, 50, 400, 50), [text("", 30, WHITE, nm, 514, True)]),
        obj("LevelCaption", rect(-50, 5, 160, 40), [text("Level", 24, DIM, None, 516)]),
        obj("Level", rect(80, 5, 80, 40), [text("", 26, GOLD, lv, 513)]),
        value("ValueA", -140, "UI/Icons/coin", va),
        value("ValueB", 0, "UI/Icons/gem", vb),
        value("ValueC", 140, "UI/Icons/star", vc),
        obj("Marker", rect(200, -108, 20, 20), [image(GOLD)], oid=marker, active=False),
        obj("Live", rect(160, 100, 90, 34), [image([0.75,0.2,0.25,1])], [
            obj("Label", stretch(), [text("LIVE", 20, WHITE, None, 514, True)])], oid=live, active=False),
        obj("Extra", rect(170, -110, 30, 20), [], oid=extra, active=False),
        obj("Blocked", rect(-150, 100, 130, 36), [image([0.05,0.05,0.08,0.9])], [
            obj("Lock", rect(-42, 0, 28, 28), [image(WHITE, sprite="UI/Icons/lock")]),
            obj("Caption", rect(16, 0, 84, 32), [text("Locked", 20, DIM)])], oid=blocked, active=False),
    ], oid=oid, active=False)
list_id = nid(); pager = nid(); pl = nid(); nextb = nid(); prevb = nid()
cells = [cell(i) for i in range(3)]
listo = obj("EntryList", rect(0, -800, 1500, 380, 0.5, 1), [
    {"type": "CatalogueEntryPager", "id": pager, "fields": {"slotObjects": [{"ref": c["id"]} for c in cells],
     "pageLabel": {"ref": pl}, "nextButton": {"ref": nextb}, "previousButton": {"ref": prevb}}}],
    cells + [
    obj("PageLabel", rect(0, -160, 200, 44), [text("", 28, DIM, pl)]),
    button("PreviousButton", -260, -160, 200, 60, "Previous", [(pager, "PreviousPage")], oid=prevb),
    button("NextButton", 260, -160, 200, 60, "Next", [(pager, "NextPage")], oid=nextb),
], oid=list_id, active=False)

# ---- the detail of one entry
det_id = nid(); detail = nid(); dn = nid(); dl = nid(); dd = nid(); dc = nid(); dva = nid(); dvb = nid(); dvc = nid()
def dvalue(name, x, icon, ref):
    return obj(name, rect(x, -40, 180, 50), [], [
        obj("Icon", rect(-50, 0, 44, 44), [image(WHITE, sprite=icon)]),
        obj("Value", rect(30, 0, 110, 44), [text("", 30, WHITE, ref, 513)])])
detailo = obj("EntryDetail", rect(0, -815, 1300, 380, 0.5, 1), [image([0.13,0.15,0.2,1]),
    {"type": "CatalogueEntryDetail", "id": detail, "fields": {"nameLabel": {"ref": dn}, "levelLabel": {"ref": dl},
     "descriptionLabel": {"ref": dd}, "countLabel": {"ref": dc}, "valueALabel": {"ref": dva},
     "valueBLabel": {"ref": dvb}, "valueCLabel": {"ref": dvc}}}], [
    obj("Name", rect(0, 150, 900, 60), [text("", 40, WHITE, dn, 514, True)]),
    obj("LevelCaption", rect(-90, 95, 260, 40), [text("Required level", 26, DIM, None, 516)]),
    obj("Level", rect(100, 95, 100, 40), [text("", 28, GOLD, dl, 513)]),
    obj("Description", rect(0, 40, 1000, 50), [text("", 26, DIM, dd)]),
    dvalue("ValueA", -260, "UI/Icons/coin", dva),
    dvalue("ValueB", 0, "UI/Icons/gem", dvb),
    dvalue("ValueC", 260, "UI/Icons/star", dvc),
    obj("Count", rect(0, -100, 500, 40), [text("", 28, WHITE, dc)]),
    button("EnterButton", 180, -160, 300, 70, "Enter battle", [(detail, "Enter")], color=[0.85,0.6,0.2,1]),
    button("ListButton", -180, -160, 300, 70, "Back to list", [(SCREEN, "OpenList")]),
], oid=det_id, active=False)

back = nid(); backimg = nid()
root = obj("CatalogueScreen", stretch(), [
    {"type": "Canvas", "fields": {"renderMode": 0, "sortingOrder": 0}},
    {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}},
    {"type": "GraphicRaycaster"},
    image([0.08,0.09,0.12,1], None, True),
    {"type": "EntryCatalogue", "id": CATALOGUE},
    {"type": "CatalogueScreen", "id": SCREEN, "fields": {
        "header": {"ref": header}, "menuObject": {"ref": menu_id}, "categoryObject": {"ref": cat_id},
        "listObject": {"ref": list_id}, "detailObject": {"ref": det_id},
        "partySlotA": {"ref": slotAid}, "partySlotB": {"ref": slotBid}, "backButton": {"ref": back}}},
], [
    obj("Title", rect(0, -60, 600, 70, 0.5, 1), [text("Catalogue", 40, WHITE, None, 514, True)]),
    obj("BackButton", rect(130, -60, 200, 70, 0, 1), [image([0.2,0.24,0.32,1], backimg, True),
        {"type": "Button", "id": back, "fields": {"targetGraphic": {"ref": backimg}}}],
        [obj("Label", stretch(), [text("Back", 26)])]),
    slotA, slotB, menu, category, listo, detailo,
])
out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "content", "UI", "Panels", "Catalogue", "CatalogueScreen.prefab.json")
with open(out, "w") as f:
    json.dump({"objects": [root]}, f, indent=1)
    f.write("\n")
print("ok")
