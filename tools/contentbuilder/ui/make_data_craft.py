# Writes the data crafting screen's documents: content/UI/DataScreens/DataCraftingScreen.prefab.json
# (five tabs over five sliding pages of three recipe cells, the pager, Back, and the featured items
# panel, hidden: nothing on the screen opens it, and its two items are the content's to set) and
# the scene content/scenes/DataCrafting.scene.json that holds it. Object ids are 55000 onward.
# Run it again after changing the layout (python3 tools/contentbuilder/ui/make_data_craft.py)
# and commit what it writes.
import itertools
import json
import os
from ui_docs import obj, ref, calls, overlay_canvas, rect, text, image

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
OUT = os.path.join(ROOT, "content", "UI", "DataScreens")
SCENES = os.path.join(ROOT, "content", "scenes")

ids = itertools.count(55000)
def nid(): return next(ids)

WHITE = [1, 1, 1, 1]; DIM = [0.75, 0.78, 0.85, 1]; GOLD = [0.95, 0.75, 0.3, 1]
BACKDROP = [0.08, 0.09, 0.12, 1]; CARD = [0.12, 0.13, 0.18, 1]; TILE = [0.16, 0.18, 0.24, 1]
BLUE = [0.25, 0.45, 0.85, 1]; GREEN = [0.3, 0.62, 0.4, 1]; SHADE = [0, 0, 0, 0.6]
SELECTED = [0.95, 0.75, 0.3, 1]

def stretch(w=0, h=0):
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
            "anchoredPosition": [0, 0], "sizeDelta": [w, h]}}
def bottom_strip(y, h):
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 0],
            "anchoredPosition": [0, y], "sizeDelta": [0, h]}}
def button(name, x, y, w, h, label, bid, color=BLUE, size=28, ax=0.5, ay=None):
    img = nid()
    b = {"type": "Button", "id": bid, "fields": {"targetGraphic": ref(img)}}
    return obj(name, rect(x, y, w, h, ax, ay), [image(color, img, True), b],
               [obj("Label", stretch(), [text(label, size)])])

# ---- one recipe cell: the item, its name, value and description, the base item row, three
# material slots and the craft button (the owned marker in its place once the item is owned)
def item_view(name, x, y, size):
    view = nid(); slot = nid(); bg = nid(); frame = nid(); icon = nid(); anchor = nid()
    status = nid(); hover = nid(); selection = nid(); amount = nid(); count = nid()
    value = nid(); value_frame = nid(); marks = [nid(), nid(), nid()]
    corner = [([0, 1], [16, -16]), ([1, 1], [-16, -16]), ([1, 0], [-16, 16])]
    markers = [obj(f"Marker{'ABC'[i]}", rect(p[0], p[1], 24, 24, a[0], a[1]),
                   [image(WHITE)], oid=marks[i], active=False) for i, (a, p) in enumerate(corner)]
    return obj(name, rect(x, y, size, size), [
        {"type": "RewardCellView", "id": view, "fields": {"slot": ref(slot), "valueText": ref(value),
         "valueFrame": ref(value_frame), "keepSelected": False, "allowDesktopHover": False}},
    ], [
        obj("Slot", stretch(), [{"type": "ItemSlotView", "id": slot, "fields": {
            "anchor": ref(anchor), "backgroundImage": ref(bg), "interactive": True,
            "frameImage": ref(frame), "amountText": ref(amount), "countText": ref(count),
            "iconImage": ref(icon), "statusObject": ref(status), "hoverObject": ref(hover),
            "selectionObject": ref(selection), "markerA": ref(marks[0]), "markerB": ref(marks[1]),
            "markerC": ref(marks[2]), "hoverEnabled": True, "selectOnClick": True}}], [
            obj("Background", stretch(), [image(TILE, bg)]),
            obj("Frame", stretch(), [image(CLEAR_WHITE, frame)]),
            obj("Icon", stretch(-16, -16), [dict(image(WHITE, icon), fields={"color": WHITE, "raycastTarget": False, "preserveAspect": True})]),
            obj("Anchor", stretch(), [{"type": "SortingGroup"}], oid=anchor, active=False),
            obj("Status", stretch(), [], [obj("Label", stretch(), [text("", 18)])], oid=status, active=False),
            obj("Hover", stretch(), [image([1, 1, 1, 0.15])], oid=hover, active=False),
            obj("Selection", stretch(), [image([1, 0.85, 0.3, 0.5])], oid=selection, active=False),
            *markers,
            obj("Amount", rect(0, 22, -8, 36, 0, 0), [text("", 22, oid=amount)]),
            obj("Count", rect(0, 22, -8, 36, 0, 0), [text("", 22, oid=count)]),
        ]),
        # Along the tile's foot, inside it: the name sits right under the tile.
        obj("ValueFrame", bottom_strip(18, 32), [image([0, 0, 0, 0])], oid=value_frame),
        obj("Value", bottom_strip(18, 32), [text("", 20, oid=value)]),
    ])
CLEAR_WHITE = [1, 1, 1, 0]

def material_slot(i, y):
    view = nid(); content = nid(); icon = nid(); owned = nid(); amount = nid()
    return view, obj(f"Material{i + 1}", rect(0, y, 420, 48), [
        {"type": "EntryIconView", "id": view, "fields": {"contentObject": ref(content), "icon": ref(icon),
         "ownedText": ref(owned), "amountText": ref(amount)}}], [
        obj("Content", stretch(), [], [
            obj("Icon", rect(-110, 0, 44, 44), [{"type": "Image", "id": icon, "fields": {
                "color": WHITE, "raycastTarget": False, "preserveAspect": True}}]),
            obj("Owned", rect(-10, 0, 110, 36), [text("0", 26, oid=owned, align=516)]),
            obj("Slash", rect(60, 0, 20, 36), [text("/", 26, DIM)]),
            obj("Amount", rect(115, 0, 80, 36), [text("0", 26, oid=amount, align=513)]),
        ], oid=content),
    ])

def recipe_cell(i, x):
    cell = nid(); name = nid(); value = nid(); description = nid(); badge = nid()
    base_row = nid(); base_name = nid(); craft = nid(); owned = nid()
    slots = [material_slot(m, -90 - 56 * m) for m in range(3)]
    children = [
        item_view("Item", 0, 225, 170),
        obj("Name", rect(0, 110, 500, 44), [text("", 32, GOLD, name)]),
        obj("ValueBadge", rect(0, 70, 200, 34), [image(TILE)], [
            obj("Value", stretch(), [text("", 24, WHITE, value)])], oid=badge, active=False),
        obj("Description", rect(0, 28, 500, 44), [text("", 22, DIM, description)]),
        obj("BaseItem", rect(0, -20, 500, 36), [], [
            obj("Caption", rect(-120, 0, 200, 36), [text("Upgrades:", 22, DIM, align=516)]),
            obj("Name", rect(100, 0, 260, 36), [text("", 22, WHITE, base_name, align=513)]),
        ], oid=base_row, active=False),
        obj("Needs", rect(0, -55, 420, 30), [text("Materials", 22, DIM)]),
        *[s[1] for s in slots],
        button("CraftButton", 0, -290, 240, 64, "Craft", craft, GREEN),
        obj("OwnedMarker", rect(0, -290, 240, 64), [image(TILE)], [
            obj("Label", stretch(), [text("Owned", 28, DIM)])], oid=owned, active=False),
    ]
    return cell, obj(f"Slot{i + 1}", rect(x, 0, 540, 700), [image(CARD), {"type": "RecipeCell", "id": cell, "fields": {
        "itemView": ref(children[0]["components"][0]["id"]), "nameText": ref(name), "valueText": ref(value),
        "descriptionText": ref(description), "valueBadge": ref(badge), "baseItemRow": ref(base_row),
        "baseItemNameText": ref(base_name), "materialSlots": [ref(s[0]) for s in slots],
        "craftButton": ref(craft), "ownedMarker": ref(owned)}}], children, active=False)

TABS = ["Items", "Unlocks", "Upgrades", "Refits", "Specials"]

def crafting_screen():
    screen = nid(); back = nid(); previous = nid(); nxt = nid(); label = nid()
    tabs = []; tab_objects = []; pages = []; page_objects = []
    for i, caption in enumerate(TABS):
        tab = nid(); selected = nid(); bid = nid(); img = nid()
        tab_objects.append(obj(f"Tab{i + 1}", rect(-440 + 220 * i, 370, 200, 64), [
            image(TILE, img, True),
            {"type": "Button", "id": bid, "fields": {"targetGraphic": ref(img), "onClick": calls((tab, "OnClick"))}},
            {"type": "PagerTabButton", "id": tab, "fields": {"selectedGraphic": ref(selected), "index": i}}], [
            obj("Selected", stretch(), [image(SELECTED, selected)], active=i == 0),
            obj("Label", stretch(), [text(caption, 26)]),
        ]))
        tabs.append(ref(tab))
        page = nid(); slot_list = nid(); cells = []
        slot_objects = []
        for s in range(3):
            c, o = recipe_cell(s, -600 + 600 * s)
            cells.append(ref(c)); slot_objects.append(o)
        page_objects.append(obj(f"Page{i + 1}", rect(0 if i == 0 else -1920, -40, 1920, 700),
                                [{"type": "RecipeSlotList", "id": slot_list, "fields": {"slots": cells}}],
                                slot_objects, oid=page))
        pages.append(ref(page))
    root = obj("DataCraftingScreen", stretch(), [
        {"type": "Canvas", "fields": {"renderMode": 0, "sortingOrder": 5}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}},
        image(BACKDROP), {"type": "GraphicRaycaster"},
        {"type": "DataCraftingScreen", "id": screen, "fields": {
            "tabs": tabs, "slideDuration": 0.5, "slideDistance": 1920, "previousButton": ref(previous),
            "nextButton": ref(nxt), "pageLabel": ref(label), "pages": pages, "backButton": ref(back)}},
        {"type": "TextListPreset", "fields": {"target": ref(screen)}},
    ], [
        obj("Title", rect(0, 470, 800, 64), [text("Crafting", 44, GOLD)]),
        button("BackButton", 130, -60, 200, 70, "Back", back, ax=0, ay=1),
        *tab_objects,
        *page_objects,
        button("PreviousButton", -220, -470, 160, 64, "<", previous),
        obj("PageLabel", rect(0, -470, 240, 64), [text("", 30, WHITE, label)]),
        button("NextButton", 220, -470, 160, 64, ">", nxt),
    ])
    return root

# ---- the featured items panel: two items, each in two cells, three links and a close button
def inventory_cell(name, x, y):
    view = nid(); cell = nid(); icon = nid(); placeholder = nid(); anchor = nid(); count = nid()
    return cell, obj(name, rect(x, y, 170, 170), [
        image(TILE),
        {"type": "ItemIconView", "id": view, "fields": {"iconImage": ref(icon), "placeholder": ref(placeholder), "anchor": ref(anchor)}},
        {"type": "InventoryItemCell", "id": cell, "fields": {"iconView": ref(view), "countLabel": ref(count)}}], [
        obj("Icon", stretch(-16, -16), [{"type": "Image", "id": icon, "fields": {"raycastTarget": False, "preserveAspect": True}}]),
        obj("Placeholder", stretch(), [text("?", 48, DIM)], oid=placeholder),
        obj("Anchor", stretch(), [{"type": "SortingGroup"}], oid=anchor, active=False),
        obj("Count", rect(0, -100, 180, 30), [text("", 22, WHITE, count)]),
    ])

def featured_panel():
    panel = nid(); panel_object = nid(); close = nid(); links = [nid() for _ in range(3)]
    cells = [inventory_cell(f"Cell{i + 1}", -330 + 220 * i, 60) for i in range(4)]
    return {"objects": [obj("FeaturedItemsPanel", stretch(), overlay_canvas(30) + [
        {"type": "LayoutOverlapAllowed"},
        {"type": "FeaturedItemsPanel", "id": panel, "fields": {
            "cell1": ref(cells[0][0]), "cell2": ref(cells[1][0]), "cell3": ref(cells[2][0]),
            "cell4": ref(cells[3][0]), "closeButton": ref(close), "linkButtons": [ref(l) for l in links]}}], [
        obj("Shade", stretch(), [image(SHADE, raycast=True)]),
        obj("Window", rect(0, 0, 1000, 560), [image([0.14, 0.16, 0.22, 1], raycast=True)], [
            obj("Title", rect(0, 230, 900, 60), [text("Featured items", 36, GOLD)]),
            *[c[1] for c in cells],
            *[button(f"Link{i + 1}", -300 + 300 * i, -120, 260, 60, caption, links[i], size=24)
              for i, caption in enumerate(["Visit the shop", "See more", "Learn more"])],
            button("CloseButton", 0, -220, 240, 64, "Close", close),
        ]),
    ], oid=panel_object, active=False)]}

def scene():
    return {"objects": [
        {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
        {"name": "Popups", "components": [{"type": "PopupRegistry"}, {"type": "ScenePopupEntries"}]},
        {"name": "DataCraftingScreenSlot", "components": [
            {"type": "BuiltinPrefabSlot", "fields": {"address": "UI/DataScreens/DataCraftingScreen"}}]},
    ]}

def write(path, doc):
    with open(path, "w") as f:
        json.dump(doc, f, indent=1); f.write("\n")

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    screen = crafting_screen()
    screen["children"].append(featured_panel()["objects"][0])
    write(os.path.join(OUT, "DataCraftingScreen.prefab.json"), {"objects": [screen]})
    write(os.path.join(SCENES, "DataCrafting.scene.json"), scene())
