# Writes the series badge headers: the avatar look the demo player wears (content/UI/Panels/Series/
# Avatars/<look>, addressed as the character model family's Items/EquipmentC/<look>/<look>), the
# five badge pictures and the two course pictures (content/UI/Panels/Series/Badges), and the
# header blocks inside series A's and B's finale (content/UI/Panels/Launch/SeriesBattleA/B) and
# series C's result view (content/UI/Panels/Series/SeriesEntryPanelC): an avatar frame per
# variant with the anchor the avatar is placed under, the name and tier texts, and where the
# owner sets tiers (B's finale, C's result view) the from/to tier badges and the tier ribbon; C's
# result view also the badge and course pictures. The avatar is the character screens' figure
# (the body of the character sheet's figure), its jacket coloured through an AppearancePart.
# Object ids: the finale 10100 onward, the result view 600 onward, the avatar 1 onward. Run it
# again after changing the layout (/usr/bin/python3 tools/contentbuilder/ui/make_series_headers.py,
# the system Python has Pillow) and commit what it writes.
import copy
import itertools
import json
import math
import os

from PIL import Image as Picture, ImageDraw

from ui_docs import obj, ref, text, image, rect, overlay_canvas

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
CONTENT = os.path.join(ROOT, "content")

LOOK = "avatar_wanderer"
BADGE_KEYS = ["badge-ember", "badge-spark", "badge-flame", "badge-blaze", "badge-phoenix"]
BADGE_COLOURS = [(214, 110, 46), (240, 208, 80), (232, 84, 40), (200, 40, 60), (210, 80, 200)]
GOLD = [0.95, 0.8, 0.35, 1]
WHITE = [1, 1, 1, 1]
DIM = [0.7, 0.72, 0.78, 1]
FRAME_A = [0.14, 0.17, 0.24, 1]
FRAME_B = [0.2, 0.15, 0.22, 1]
# The ribbon's colour per tier 0 to 8: none yet, then bronze, silver, gold and the two highest.
RIBBON = [[0.3, 0.3, 0.34, 1], [0.62, 0.42, 0.24, 1], [0.62, 0.42, 0.24, 1], [0.7, 0.72, 0.78, 1],
          [0.7, 0.72, 0.78, 1], [0.95, 0.78, 0.3, 1], [0.95, 0.78, 0.3, 1], [0.45, 0.8, 0.9, 1],
          [0.8, 0.5, 0.95, 1]]


def load(path):
    with open(os.path.join(CONTENT, path)) as f:
        return json.load(f)


def write(path, document):
    with open(os.path.join(CONTENT, path), "w") as f:
        json.dump(document, f, indent=1)
        f.write("\n")


def find(o, name):
    if o.get("name") == name:
        return o
    for c in o.get("children", []):
        found = find(c, name)
        if found:
            return found
    return None


# ---- the avatar: the character sheet's figure, variant A's body, without its appearance sockets
def avatar():
    sheet = load("UI/DataScreens/CharacterSheetScreen.prefab.json")
    body = None
    for root in sheet["objects"]:
        character = find(root, "Character")
        if character:
            body = find(find(character, "BodyA"), "Placeholder")
    assert body, "the character sheet's figure has no variant A body"
    ids = itertools.count(1)
    pieces = []
    graphics = {}
    for piece in copy.deepcopy(body["children"]):
        oid = next(ids)
        for c in piece["components"]:
            if c["type"] == "Image":
                c["id"] = oid
                graphics[piece["name"]] = oid
        pieces.append(piece)
    # The jacket takes the body colour; the belt a lighter shade of it.
    jacket = [ref(graphics[n]) for n in ("Torso", "ArmLeft", "ArmRight")]
    root = obj(LOOK, {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
               "anchoredPosition": [0, 0], "sizeDelta": [260, 440], "localScale": [0.8, 0.8, 1]}}, [
        {"type": "AppearancePart", "fields": {"primaryGraphics": jacket,
                                              "lightGraphics": [ref(graphics["Belt"])]}},
    ], pieces)
    return {"objects": [root]}


# ---- the pictures: five badges and the two courses' marks
def pictures():
    folder = os.path.join(CONTENT, "UI/Panels/Series/Badges")
    os.makedirs(folder, exist_ok=True)
    for k, (key, colour) in enumerate(zip(BADGE_KEYS, BADGE_COLOURS)):
        im = Picture.new("RGBA", (96, 96), (0, 0, 0, 0))
        d = ImageDraw.Draw(im)
        d.ellipse([4, 4, 92, 92], fill=colour + (255,), outline=(250, 240, 210, 255), width=4)
        # One more point on the star for each badge after the first: five badges, 3 to 7 points.
        points = []
        n = 3 + k
        for i in range(2 * n):
            r = 30 if i % 2 == 0 else 13
            a = math.pi * i / n - math.pi / 2
            points.append((48 + r * math.cos(a), 50 + r * math.sin(a)))
        d.polygon(points, fill=(255, 250, 235, 255))
        im.save(os.path.join(folder, key.replace("-", "_") + ".png"))
    for name, bars in (("course_first", 1), ("course_second", 2)):
        im = Picture.new("RGBA", (96, 96), (0, 0, 0, 0))
        d = ImageDraw.Draw(im)
        d.rounded_rectangle([4, 4, 92, 92], radius=14, fill=(40, 70, 120, 255), outline=(200, 220, 255, 255),
                            width=4)
        width = 14
        total = bars * width + (bars - 1) * 10
        x = 48 - total // 2
        for _ in range(bars):
            d.rectangle([x, 24, x + width, 72], fill=(235, 240, 255, 255))
            x += width + 10
        im.save(os.path.join(folder, name + ".png"))


def sprite(name):
    return {"sprite": "UI/Panels/Series/Badges/" + name}


# ---- a header block
def header(block, nid, tiers, badges):
    component = next(c for c in block["components"] if c["type"] == "PlayerBadgeHeader")
    fields = component["fields"]
    keep = {c["name"]: c for c in block["children"]}
    name_label = keep["PlayerName"]
    tier_label = keep["TierText"]
    name_label["transform"] = rect(190, 120, 640, 60)
    tier_label["transform"] = rect(190, 60, 640, 50)

    def frame(name, colour):
        anchor = nid()
        holder = obj(name, rect(-330, -10, 320, 440), [image(colour)], [
            obj("Anchor", rect(0, 0, 10, 10), [], oid=anchor),
        ], oid=nid(), active=False)
        return holder, anchor

    holder_a, anchor_a = frame("AvatarFrameA", FRAME_A)
    holder_b, anchor_b = frame("AvatarFrameB", FRAME_B)
    fields.update({"avatarAnchorA": ref(anchor_a), "avatarAnchorB": ref(anchor_b),
                   "avatarHolderA": ref(holder_a["id"]), "avatarHolderB": ref(holder_b["id"])})
    children = [keep[n] for n in keep if n not in ("PlayerName", "TierText")]
    title, rest = children[0], children[1:]
    made = [holder_a, holder_b, name_label, tier_label]
    # A result view sets its own tiers and badge and still refreshes the name, tier text and avatar.
    fields.pop("refreshOnStart", None)

    if tiers:
        def switched(name, x, y, w, h, child):
            kids = [child(t, nid()) for t in range(9)]
            for t, k in enumerate(kids):
                if t != 0:
                    k["active"] = False
            sid = nid()
            return obj(name, rect(x, y, w, h), [
                {"type": "ChildSwitcher", "id": sid, "fields": {"objects": [ref(k["id"]) for k in kids]}},
            ], kids, oid=nid()), sid

        def tier_text(t, oid):
            return obj("Tier%d" % t, rect(0, 0, 170, 50), [text("Tier %d" % t, 26, GOLD, bold=True)], oid=oid)

        def badge(name, x):
            box, sid = switched(name, x, -50, 170, 50, tier_text)
            bid = nid()
            box["components"].append({"type": "TierBadge", "id": bid, "fields": {"switcher": ref(sid)}})
            box["components"].insert(0, image([0.16, 0.19, 0.27, 1]))
            return box, bid

        first, first_id = badge("FromTier", 40)
        second, second_id = badge("ToTier", 340)
        arrow = obj("TierArrow", rect(190, -50, 120, 50), [text("to", 24, DIM)])

        def ribbon_piece(t, oid):
            return obj("Tier%d" % t, rect(0, 0, 320, 14), [image(RIBBON[t])], oid=oid)
        ribbon, ribbon_id = switched("TierRibbon", -330, 222, 320, 14, ribbon_piece)
        fields.update({"firstTierBadge": ref(first_id), "secondTierBadge": ref(second_id),
                       "tierSwitcher": ref(ribbon_id)})
        made += [ribbon, first, arrow, second]

    if badges and not any(c["type"] == "Canvas" for c in block["components"]):
        # The result view stands over the entry panel as a dialog of its own sorting.
        block["components"][0:0] = overlay_canvas(5)
    if badges:
        badge_image = nid()
        course_image = nid()
        made += [
            obj("SeriesBadge", rect(115, -190, 110, 110), [image(WHITE, oid=badge_image)], active=False),
            obj("CourseMark", rect(265, -190, 110, 110), [image(WHITE, oid=course_image)], active=False),
        ]
        fields.update({"badgeImage": ref(badge_image),
                       "badgeSprites": [sprite(k.replace("-", "_")) for k in BADGE_KEYS],
                       "courseImage": ref(course_image),
                       "firstCourseSprite": sprite("course_first"),
                       "secondCourseSprite": sprite("course_second")})
    for n in ("avatarAnchorA", "avatarAnchorB", "avatarHolderA", "avatarHolderB", "firstTierBadge",
              "secondTierBadge", "tierSwitcher", "badgeImage", "badgeSprites", "courseImage",
              "firstCourseSprite", "secondCourseSprite"):
        if n in fields:
            fields[n] = fields.pop(n)
    block["children"] = [title] + made + rest


def strip(block):
    # What an earlier run of this generator placed, so that a second run starts from the same block.
    names = {"AvatarFrameA", "AvatarFrameB", "TierRibbon", "FromTier", "TierArrow", "ToTier",
             "SeriesBadge", "CourseMark"}
    block["children"] = [c for c in block["children"] if c["name"] not in names]


def place(path, block_name, base, tiers, badges):
    doc = load(path)
    block = None
    for root in doc["objects"]:
        block = block or find(root, block_name)
    strip(block)
    ids = itertools.count(base)
    header(block, lambda: next(ids), tiers, badges)
    write(path, doc)


os.makedirs(os.path.join(CONTENT, "UI/Panels/Series/Avatars"), exist_ok=True)
write("UI/Panels/Series/Avatars/%s.prefab.json" % LOOK, avatar())
pictures()
place("UI/Panels/Launch/SeriesBattleA.prefab.json", "Finale", 10100, tiers=False, badges=False)
place("UI/Panels/Launch/SeriesBattleB.prefab.json", "Finale", 10100, tiers=True, badges=False)
place("UI/Panels/Series/SeriesEntryPanelC.prefab.json", "ResultView", 600, tiers=True, badges=True)
