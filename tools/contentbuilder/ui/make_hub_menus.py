# Writes the hub's menus into content/scenes/Home.scene.json (the shortcut menu on Home/Shortcuts,
# the keyed menu on Home/MenuKeys with its router, the realtime chat panel's slot) and the hub's
# own popup documents under content/UI/HubPopups (the links panel and the least screens the menus
# open). The offers area narrows to make room for the two menus at its sides. Object ids are
# 39000 onward. Run it again after changing the layout
# (python3 tools/contentbuilder/ui/make_hub_menus.py) and commit what it writes.
import itertools
import json
import os
from ui_docs import obj, ref, overlay_canvas, rect, text

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
HOME = os.path.join(ROOT, "content", "scenes", "Home.scene.json")
POPUPS = os.path.join(ROOT, "content", "UI", "HubPopups")

ids = itertools.count(39000)
def nid(): return next(ids)

WHITE = [1, 1, 1, 1]; DIM = [0.78, 0.8, 0.84, 1]; GOLD = [0.95, 0.75, 0.3, 1]
PANEL = [0.12, 0.14, 0.2, 0.92]; TILE = [0.2, 0.24, 0.32, 1]; SHADE = [0, 0, 0, 0.6]
BLUE = [0.25, 0.45, 0.85, 1]; RED = [0.86, 0.25, 0.25, 1]; CLEAR = [1, 1, 1, 0]
# One colour per kind of target, so the icons read as groups: screens, rewards, play, social.
SCREEN = [0.3, 0.5, 0.85, 1]; REWARD = [0.85, 0.62, 0.2, 1]; PLAY = [0.35, 0.7, 0.45, 1]
SOCIAL = [0.65, 0.4, 0.8, 1]

def stretch(x=0, y=0, w=0, h=0, amin=(0, 0), amax=(1, 1)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(amin), "anchorMax": list(amax),
            "anchoredPosition": [x, y], "sizeDelta": [w, h]}}
def image(color, oid=None, raycast=False, sprite=None):
    c = {"type": "Image", "fields": {"color": color, "raycastTarget": raycast}}
    if sprite: c["fields"]["sprite"] = {"sprite": sprite}; c["fields"]["preserveAspect"] = True
    if oid: c["id"] = oid
    return c
def button(name, x, y, w, h, label, targets=(), color=BLUE, bid=None, size=26):
    img = nid()
    b = {"type": "Button", "fields": {"targetGraphic": ref(img)}}
    if targets: b["fields"]["onClick"] = {"persistentCalls": [{"target": ref(t), "methodName": m} for t, m in targets]}
    if bid: b["id"] = bid
    return obj(name, rect(x, y, w, h), [image(color, img, True), b], [obj("Label", stretch(), [text(label, size)])])

def icon(glyph, colour, sprite, size):
    # A coloured tile with the target's picture, or its letter when there is no picture.
    inner = [obj("Picture", rect(0, 0, size - 14, size - 14), [image(WHITE, sprite=sprite)])] if sprite else \
            [obj("Glyph", stretch(), [text(glyph, int(size * 0.5), WHITE)])]
    return obj("Icon", rect(0, 12, size, size), [image(colour)], inner)

# ---- the shortcut menu: twelve labelled icons in two columns at the hub's right side
SHORTCUTS = [
    ("Settings", "S", SCREEN, None), ("Stats", "P", SCREEN, None), ("Records", "R", SCREEN, None),
    ("Loadout", "L", PLAY, None), ("Roster", "U", PLAY, None), ("Mail", "M", SOCIAL, None),
    ("Picks", "C", PLAY, None), ("Unlocks", "", REWARD, "UI/Icons/lock"),
    ("Daily", "", REWARD, "UI/Icons/star"), ("News", "N", SOCIAL, None), ("Chat", "T", SOCIAL, None),
    ("Ranking", "#", REWARD, None),
]

def shortcut_button(i, caption, glyph, colour, sprite):
    img = nid(); bid = nid()
    col, row = i % 2, i // 2
    x = -51 + col * 102; y = 225 - row * 90
    return obj(f"Button{i + 1}", rect(x, y, 96, 84), [
        image(TILE, img, True),
        {"type": "Button", "id": bid, "fields": {"targetGraphic": ref(img)}},
    ], [icon(glyph, colour, sprite, 48), obj("Label", rect(0, -28, 92, 24), [text(caption, 17, DIM)])]), bid

def shortcuts():
    buttons = []; refs = {}
    for i, (caption, glyph, colour, sprite) in enumerate(SHORTCUTS):
        b, bid = shortcut_button(i, caption, glyph, colour, sprite)
        buttons.append(b); refs[f"button{i + 1}"] = ref(bid)
    badge = nid()
    refs["badge"] = ref(badge); refs["slidePanel"] = ref(CHAT_SLOT)
    return obj("Shortcuts", rect(-120, 65, 212, 550, ax=1, ay=0.5), [
        image(PANEL), {"type": "ShortcutMenuPanel", "id": nid(), "fields": refs},
    ], buttons + [
        obj("Badge", rect(88, 262, 22, 22), [image(RED), {"type": "LayoutOverlapAllowed"}], oid=badge, active=False),
    ])

# ---- the keyed menu: 25 labelled icons in five rows at the hub's left side
KEYS = [
    ("Goals", "", REWARD, "UI/Icons/star"), ("Looks", "A", REWARD, None), ("Quests", "Q", PLAY, None),
    ("Focus", "F", PLAY, None), ("Ranks", "#", SCREEN, None), ("Market", "K", SCREEN, None),
    ("Reveal", "V", REWARD, None), ("Notice", "!", SOCIAL, None), ("Hall", "H", SCREEN, None),
    ("Event", "E", REWARD, None), ("Items", "I", SCREEN, None), ("Gems", "", REWARD, "UI/Icons/gem"),
    ("Map", "M", PLAY, None), ("Nodes", "N", PLAY, None), ("Zone 1", "1", PLAY, None),
    ("Zone 2", "2", PLAY, None), ("Zone 3", "3", PLAY, None), ("Zone 4", "4", PLAY, None),
    ("Zone 5", "5", PLAY, None), ("Links", "W", SOCIAL, None), ("Web", "@", SOCIAL, None),
    ("Shops", "$", SCREEN, None), ("Draw", "D", REWARD, None),
    ("Account", "a", SCREEN, None), ("Claim", "", REWARD, "UI/Icons/coin"),
]

def key_button(i, caption, glyph, colour, sprite, router):
    img = nid(); hover = nid()
    col, row = i % 5, i // 5
    x = -148 + col * 74; y = 200 - row * 100
    return obj(f"Key{i + 1}", rect(x, y, 70, 94), [
        image(TILE, img, True),
        {"type": "KeyedMenuButton", "fields": {"key": str(i + 1), "hoverObject": ref(hover),
            "onClicked": {"persistentCalls": [{"target": ref(router), "methodName": "Route"}]}}},
    ], [
        obj("Hover", stretch(), [image([1, 1, 1, 0.12])], oid=hover, active=False),
        icon(glyph, colour, sprite, 52), obj("Label", rect(0, -33, 68, 22), [text(caption, 15, DIM)]),
    ])

def menu_keys():
    router = nid(); badge = nid()
    keys = [key_button(i, *k, router) for i, k in enumerate(KEYS)]
    return obj("MenuKeys", rect(210, 65, 390, 550, ax=0, ay=0.5), [
        image(PANEL), {"type": "MenuKeyRouter", "id": router, "fields": {"linkRewardsBadge": ref(badge)}},
    ], keys + [
        # The links badge sits on the links key (row 4, column 5).
        obj("LinksBadge", rect(176, -64, 20, 20), [image(RED), {"type": "LayoutOverlapAllowed"}], oid=badge,
            active=False),
    ])

CHAT_SLOT = 39999

def chat_slot():
    # The shortcut menu's slide panel is the copy this slot places (the slot component's id).
    return obj("ChatPanelSlot", stretch(), [
        {"type": "BuiltinPrefabSlot", "id": CHAT_SLOT, "fields": {"address": "UI/Chat/RealtimeChatPanel"}}])

# ---- the hub screen: its controller, the session entry view and the milestone button in the
# header. These objects take ids 47000 onward, so the ids of
# everything above stay as they were.
hub_ids = itertools.count(47000)

def with_hub_ids(build):
    global ids
    kept = ids; ids = hub_ids
    try: return build()
    finally: ids = kept

MILESTONES = [("20", "Level 20!"), ("40", "Level 40!"), ("60", "Level 60!")]

def hub_screen_parts():
    entry = nid(); code = nid(); img = nid()
    entry_view = obj("SessionEntry", rect(40, 0, 380, 72), [
        image(TILE, img, True), {"type": "Button", "fields": {"targetGraphic": ref(img)}},
        {"type": "SessionEntryView", "id": entry, "fields": {"codeText": ref(code)}},
    ], [obj("Label", stretch(16, 0, -32, 0), [text("Checking the entry...", 24, DIM, align=513)], [
        obj("Code", rect(-10, 0, 110, 56, ax=1, ay=0.5, pivot=[1, 0.5]), [text("--", 34, GOLD, code, align=516)]),
    ])])
    badge = nid(); buttons = {}; milestone_objects = []
    for level, caption in MILESTONES:
        bid = nid()
        b = button(f"Milestone{level}", 330, 0, 150, 64, caption, color=REWARD, bid=bid, size=22)
        b["active"] = False
        milestone_objects.append(b); buttons[f"milestoneButton{level}"] = ref(bid)
    milestone_objects.append(obj("MilestoneBadge", rect(400, 28, 22, 22), [image(RED), {"type": "LayoutOverlapAllowed"}],
                                 oid=badge, active=False))
    # The intro, the header's openers and their pop-ins are placed by place_hub_openers.
    fields = {"entryView": ref(entry), "milestoneBadge": ref(badge)}
    fields.update(buttons)
    controller = {"name": "HubScreen", "components": [{"type": "HubScreen", "fields": fields}], "children": []}
    return [entry_view] + milestone_objects, controller

def place_hub_screen(doc, home):
    header_parts, controller = with_hub_ids(hub_screen_parts)
    header = next(c for c in home["children"] if c["name"] == "Header")
    header_mine = {"SessionEntry", "MilestoneBadge"} | {f"Milestone{level}" for level, _ in MILESTONES}
    header["children"] = [c for c in header["children"] if c["name"] not in header_mine] + header_parts
    # The hub screen shows the handed-over notice at arrival, after the overlay is down.
    doc["objects"] = [o for o in doc["objects"] if o["name"] not in {"HubScreen", "IntroPopup", "PendingNotice"}]
    doc["objects"] += [controller]

def place_in_home():
    with open(HOME) as f: doc = json.load(f)
    home = next(o for o in doc["objects"] if o["name"] == "Home")
    mine = {"Shortcuts", "MenuKeys", "ChatPanelSlot"}
    home["children"] = [c for c in home["children"] if c["name"] not in mine]
    offers = next(c for c in home["children"] if c["name"] == "OffersArea")
    # The offers sit between the two menus (410 px on the left, 240 on the right).
    offers["transform"]["fields"]["anchoredPosition"] = [85, 65]
    offers["transform"]["fields"]["sizeDelta"] = [-650, -530]
    at = next(i for i, c in enumerate(home["children"]) if c["name"] == "HubButtons") + 1
    home["children"][at:at] = [menu_keys(), shortcuts(), chat_slot()]
    place_hub_screen(doc, home)
    with open(HOME, "w") as f:
        json.dump(doc, f, indent=1); f.write("\n")

# ---- the hub's own popups
def window(name, component, title, body, extra_children=(), extra_fields=None, order=40):
    close = nid(); fields = {"closeButton": ref(close)}
    if extra_fields: fields.update(extra_fields)
    return {"objects": [obj(name, stretch(), overlay_canvas(order) + [{"type": "LayoutOverlapAllowed"}, 
        {"type": component, "fields": fields}], [
        obj("Shade", stretch(), [image(SHADE, raycast=True)]),
        obj("Window", rect(0, 0, 900, 560), [image([0.14, 0.16, 0.22, 1], raycast=True)], [
            obj("Title", rect(0, 230, 800, 60), [text(title, 36, GOLD)]),
            obj("Body", rect(0, 40, 800, 280), [text(body, 26, DIM)]),
            *extra_children,
            button("CloseButton", 0, -220, 240, 64, "Close", bid=close),
        ]),
    ], active=False)]}

STANDINS = [
    ("DailyPopup", "DailyPopup", "Daily bonus", "Welcome back! Come back tomorrow for more."),
    ("FollowUpPopup", "FollowUpPopup", "What's new", "You are up to date: nothing new since your last visit. News of the game shows here."),
    ("RouterNoticePopup", "RouterNoticePopup", "Notice", "There are no announcements from the game's team right now."),
    ("LiveSessionPopup", "LiveSessionPopup", "Live sessions", "No live session is running right now. When one starts, you can join it from here."),
]

def links_panel():
    close = nid(); root = nid(); buttons = []; marks = []; children = []
    captions = ["Video", "Forum", "News", "Social"]
    for i, caption in enumerate(captions):
        x = -300 + i * 200
        b = nid(); m = nid(); img = nid()
        children.append(obj(f"Link{i + 1}", rect(x, -10, 180, 180), [], [
            obj("Button", stretch(), [image(BLUE, img, True),
                {"type": "Button", "id": b, "fields": {"targetGraphic": ref(img)}}],
                [obj("Label", rect(0, 30, 170, 40), [text(caption, 28)]),
                 obj("Reward", rect(0, -40, 170, 36), [text("+50", 26, GOLD)])]),
            obj("Used", stretch(), [image(TILE)], [obj("Label", stretch(), [text("Claimed", 26, DIM)])],
                oid=m, active=False),
        ]))
        buttons.append(ref(b)); marks.append(ref(m))
    return {"objects": [obj("LinksPanel", stretch(), overlay_canvas(40) + [{"type": "LayoutOverlapAllowed"}, 
        {"type": "LinksPanel", "fields": {"linkButtons": buttons, "closeButton": ref(close),
                                          "usedMarks": marks, "panelRoot": ref(root)}}], [
        obj("Shade", stretch(), [image(SHADE, raycast=True)]),
        obj("Window", rect(0, 0, 960, 520), [image([0.14, 0.16, 0.22, 1], raycast=True)], [
            obj("Title", rect(0, 200, 860, 60), [text("Visit us", 36, GOLD)]),
            obj("Hint", rect(0, 140, 860, 40), [text("Open a link for the first time to earn 50.", 24, DIM)]),
            *children,
            button("CloseButton", 0, -200, 240, 64, "Close", bid=close),
        ], oid=root),
    ], active=False)]}

def write(name, doc):
    os.makedirs(POPUPS, exist_ok=True)
    with open(os.path.join(POPUPS, name + ".prefab.json"), "w") as f:
        json.dump(doc, f, indent=1); f.write("\n")

# ---- the data crafting screen's button: a row of its own under the Crafting section's row (the
# section's grid lays the row out as its next cell). These objects take ids 55900 onward.
def place_data_craft_button():
    with open(HOME) as f: doc = json.load(f)
    home = next(o for o in doc["objects"] if o["name"] == "Home")
    buttons = next(c for c in home["children"] if c["name"] == "HubButtons")
    crafting = next(c for c in buttons["children"] if c["name"] == "Crafting")
    crafting["children"] = [c for c in crafting["children"] if c["name"] != "DataCraftRow"]
    link = 55900
    row = obj("DataCraftRow", rect(0, 0, 340, 70), [], [
        obj("CraftingButton", stretch(), [
            image(TILE, raycast=True),
            {"type": "Button", "fields": {"onClick": {"persistentCalls": [{"target": ref(link), "methodName": "Open"}]}}},
            {"type": "HubSceneLink", "id": link, "fields": {"entry": "OpenDataCraftingScene"}},
        ], [obj("Label", stretch(), [text("Workshop", 26, oid=55901)])]),
    ])
    crafting["children"].append(row)
    with open(HOME, "w") as f:
        json.dump(doc, f, indent=1); f.write("\n")

# ---- the hub screen's openers: the header's gated, mode and shortcut buttons, the three pop-ins
# they open (buttons bound to the hub screen's scene entries) and the first-time intro, whose seen
# flag the hub keeps per player in the preferences. These objects take ids 56001 onward, the hub
# screen component 56900. Run after place_in_home, which writes the hub screen's object anew.
def place_hub_openers():
    with open(HOME) as f: d = json.load(f)
    home = next(o for o in d["objects"] if o["name"] == "Home")
    hdr = next(c for c in home["children"] if c["name"] == "Header")
    hub = next(o for o in d["objects"] if o["name"] == "HubScreen")
    hdr["children"] = [c for c in hdr["children"] if c["name"] not in {"GatedButton", "ModeButton", "ShortcutButton"}]
    home["children"] = [c for c in home["children"]
                        if c["name"] not in {"ChallengesPopIn", "ModesAltPopIn", "ModesPopIn", "IntroPopup"}]
    def _rect(amin,amax,pos,size):
        return {"type":"RectTransform","fields":{"anchorMin":amin,"anchorMax":amax,"anchoredPosition":pos,"sizeDelta":size}}
    def _text(name,t,size,color=[1,1,1,1],r=None,align=514):
        return {"name":name,"transform":r or _rect([0,0],[1,1],[0,0],[0,0]),
                "components":[{"type":"Text","fields":{"text":t,"fontSize":size,"alignment":align,"raycastTarget":False,"color":color}}],"children":[]}
    def _button(name,label,bid,gid,r,color=[0.25,0.45,0.85,1],calls=None,size=24):
        b={"type":"Button","fields":{"targetGraphic":{"ref":gid}},"id":bid}
        if calls: b["fields"]["onClick"]={"persistentCalls":[{"target":{"ref":t},"methodName":m} for t,m in calls]}
        return {"name":name,"transform":r,"components":[{"type":"Image","fields":{"color":color,"raycastTarget":True},"id":gid},b],
                "children":[_text("Label",label,size)]}

    # The header's three buttons, between the name and the session entry.
    name=[c for c in hdr['children'] if c['name']=='Name'][0]
    name['transform']['fields']['anchoredPosition']=[200,0]
    name['transform']['fields']['sizeDelta']=[320,60]
    hdr['children'][5:5]=[
      _button("GatedButton","Challenges",56001,56002,_rect([0,0.5],[0,0.5],[430,0],[136,60]),[0.3,0.55,0.35,1]),
      _button("ModeButton","Modes",56003,56004,_rect([0,0.5],[0,0.5],[576,0],[136,60]),[0.45,0.35,0.7,1]),
      _button("ShortcutButton","Expedition",56005,56006,_rect([0,0.5],[0,0.5],[722,0],[136,60]),[0.75,0.5,0.2,1]),
    ]

    HUB=56900  # the HubScreen component's id
    def popin(objname,oid,winid,closeid,closeg,title,body,buttons,extra=None,sort=30):
        rows=[]
        n=len(buttons)
        for i,(label,method,bid,gid) in enumerate(buttons):
            y=110-i*84
            rows.append(_button(label.replace(' ','')+"Button",label,bid,gid,_rect([0.5,0.5],[0.5,0.5],[0,y],[520,68]),[0.22,0.3,0.45,1],[(HUB,method)],26))
        win={"name":"Window","id":winid,"transform":_rect([0.5,0.5],[0.5,0.5],[0,0],[760,620]),
             "components":[{"type":"Image","fields":{"color":[0.14,0.16,0.22,1],"raycastTarget":True}}],
             "children":[_text("Title",title,36,[0.95,0.75,0.3,1],_rect([0.5,0.5],[0.5,0.5],[0,260],[700,60])),
                         _text("Body",body,22,[0.78,0.8,0.84,1],_rect([0.5,0.5],[0.5,0.5],[0,196],[700,50]))]+rows+
                        [_button("CloseButton","Close",closeid,closeg,_rect([0.5,0.5],[0.5,0.5],[0,-260],[240,64]))]+(extra or [])}
        comps=[{"type":"Canvas","fields":{"renderMode":0,"sortingOrder":sort,"overrideSorting":True}},{"type":"GraphicRaycaster"},
               {"type":"LayoutOverlapAllowed"},{"type":"PopInPanel","id":oid,"fields":{"panel":{"ref":winid}}},
               {"type":"PopupCloseWrapper","fields":{"closeButton":{"ref":closeid}}}]
        return {"name":objname,"transform":_rect([0,0],[1,1],[0,0],[0,0]),"active":False,"components":comps,
                "children":[{"name":"Shade","transform":_rect([0,0],[1,1],[0,0],[0,0]),"components":[{"type":"Image","fields":{"color":[0,0,0,0.6],"raycastTarget":True}}],"children":[]},win]}

    # Two soft glows beside the challenges' title that flicker.
    def star(name,x,rid):
        return {"name":name,"transform":_rect([0.5,0.5],[0.5,0.5],[x,260],[28,28]),
                "components":[{"type":"CanvasRenderer","id":rid},{"type":"Image","fields":{"color":[0.95,0.75,0.3,1],"raycastTarget":False}}],"children":[]}
    glow={"name":"Glow","transform":_rect([0,0],[1,1],[0,0],[0,0]),"components":[
            {"type":"AlphaFlicker","fields":{"renderers":[{"ref":56801},{"ref":56802}]}}],
          "children":[star("GlowLeft",-230,56801),star("GlowRight",230,56802)]}
    popA=popin("ChallengesPopIn",56100,56101,56102,56103,"Challenges","Harder ways to play, open from level 10.",
      [("Battle catalogue","PrepareAndEnter",56110,56111),("Ticket panel","OpenBuiltIn15143",56112,56113),("Rules and rewards","OpenContent3476",56114,56115)],[glow])
    popB=popin("ModesAltPopIn",56200,56201,56202,56203,"Modes","Where the live season takes you next.",
      [("Live session","OpenLiveSession",56210,56211),("Live queue","OpenBuiltIn12734",56212,56213),("Shop","OpenContent14312",56214,56215),("Collection","OpenContent4477",56216,56217)])
    popC=popin("ModesPopIn",56300,56301,56302,56303,"Modes","Pick a way to play.",
      [("Mode lobby","OpenContent12900",56310,56311),("Live queue","OpenBuiltIn12734",56312,56313),("Collection","OpenContent4477",56314,56315),("Upgrades","OpenContent3503",56316,56317)])

    intro={"name":"IntroPopup","transform":_rect([0,0],[1,1],[0,0],[0,0]),"active":False,
      "components":[{"type":"Canvas","fields":{"renderMode":0,"sortingOrder":45,"overrideSorting":True}},{"type":"GraphicRaycaster"},
                    {"type":"LayoutOverlapAllowed"},{"type":"IntroPopup","id":56400,"fields":{"closeButton":{"ref":56401}}}],
      "children":[{"name":"Shade","transform":_rect([0,0],[1,1],[0,0],[0,0]),"components":[{"type":"Image","fields":{"color":[0,0,0,0.6],"raycastTarget":True}}],"children":[]},
        {"name":"Window","transform":_rect([0.5,0.5],[0.5,0.5],[0,0],[960,600]),"components":[{"type":"Image","fields":{"color":[0.14,0.16,0.22,1],"raycastTarget":True}}],
         "children":[_text("Title","Welcome to Orlith",40,[0.95,0.75,0.3,1],_rect([0.5,0.5],[0.5,0.5],[0,240],[860,64])),
                     _text("Body","Battles wait under the tabs at the bottom, your rewards and events in the menu bar at the top.\n\nAt level 10 the Challenges open; the Modes and the Expedition are up beside your name.",26,[0.78,0.8,0.84,1],_rect([0.5,0.5],[0.5,0.5],[0,40],[860,300])),
                     _button("CloseButton","Let's go",56401,56402,_rect([0.5,0.5],[0.5,0.5],[0,-230],[260,68]),size=26)]}]}

    home['children'] += [popA,popB,popC,intro]
    hc=hub['components'][0]
    hc['id']=HUB
    f=hc['fields']
    f.update({"introPopup":{"ref":56400},"gatedButton":{"ref":56001},"popInA":{"ref":56100},"modeButton":{"ref":56003},
              "popInB":{"ref":56200},"popInC":{"ref":56300},"shortcutButton":{"ref":56005}})
    with open(HOME, "w") as f:
        json.dump(d, f, indent=1); f.write("\n")

if __name__ == "__main__":
    place_in_home()
    place_hub_openers()
    place_data_craft_button()
    write("LinksPanel", links_panel())
    for name, component, title, body in STANDINS:
        write(name, window(name, component, title, body))
