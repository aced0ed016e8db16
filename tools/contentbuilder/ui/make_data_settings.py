# Writes the settings family's documents (content/UI/DataScreens): the settings screen with its
# four option rows (frame rate, resolution, quality, volume), the fullscreen switch, the links,
# sign-out and the return to the entry select; the step reward screen with its five cells,
# markers, pointer and claimed indicator; the level-up panel a step reward shows (the battle's
# stat result panel, renumbered). Object ids are 49000 onward. Run it again after
# changing the layout (python3 tools/contentbuilder/ui/make_data_settings.py) and commit what it
# writes.
import copy
import itertools
import json
import os
from ui_docs import obj, ref, overlay_canvas, rect, stretch, text, image, label

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
OUT = os.path.join(ROOT, "content", "UI", "DataScreens")

ids = itertools.count(49000)
def nid(): return next(ids)

WHITE = [1, 1, 1, 1]; DIM = [0.78, 0.8, 0.84, 1]; GOLD = [0.95, 0.75, 0.3, 1]
PANEL = [0.12, 0.14, 0.2, 1]; ROW = [0.2, 0.24, 0.32, 1]; BLUE = [0.25, 0.45, 0.85, 1]
GREY = [0.35, 0.35, 0.4, 1]; RED = [0.75, 0.25, 0.25, 1]; GREEN = [0.3, 0.62, 0.4, 1]
SHADE = [0, 0, 0, 0.6]

def button(name, x, y, w, h, label, color=BLUE, bid=None, size=26, targets=()):
    img = nid()
    b = {"type": "Button", "fields": {"targetGraphic": ref(img)}}
    if targets: b["fields"]["onClick"] = {"persistentCalls": [{"target": ref(t), "methodName": m} for t, m in targets]}
    if bid: b["id"] = bid
    return obj(name, rect(x, y, w, h), [image(color, img, True), b], [obj("Label", stretch(), [text(label, size)])])

def cycler_row(name, caption, y, cycler, row=None):
    # A caption at the left, then the previous arrow, the chosen option and the next arrow.
    prev_b = nid(); next_b = nid(); value = nid()
    return obj(name, rect(0, y, 900, 80), [image(ROW)], [
        label("Caption", -290, 0, 280, 70, caption, 30, DIM, align=513),
        obj("Cycler", rect(150, 0, 520, 70), [
            {"type": "OptionCycler", "id": cycler, "fields": {
                "nextButton": ref(next_b), "previousButton": ref(prev_b), "label": ref(value)}},
        ], [
            button("Previous", -210, 0, 90, 64, "<", GREY, prev_b, 32),
            label("Value", 0, 0, 320, 64, "", 30, WHITE, value),
            button("Next", 210, 0, 90, 64, ">", GREY, next_b, 32),
        ]),
    ], oid=row)

def settings():
    screen = nid(); window = nid(); panel = nid(); close = nid(); caption = nid()
    rate = nid(); resolution = nid(); quality = nid(); volume = nid(); resolution_row = nid()
    fullscreen = nid(); sign_out = nid(); link_a = nid(); link_b = nid(); fixed = nid()
    back = nid(); extra = nid(); linked = nid(); linked_text = nid()
    root = obj("SettingsScreen", stretch(), overlay_canvas(30) + [
        {"type": "LayoutOverlapAllowed"},
        {"type": "SettingsScreen", "id": screen, "fields": {
            "frameRateCycler": ref(rate), "resolutionCycler": ref(resolution),
            "qualityCycler": ref(quality), "volumeCycler": ref(volume),
            "fullscreenButton": ref(fullscreen), "signOutButton": ref(sign_out),
            "tokenLinkAButton": ref(link_a), "fixedLinkButton": ref(fixed),
            "tokenLinkBButton": ref(link_b), "returnButton": ref(back),
            "resolutionRow": ref(resolution_row), "extraSection": ref(extra),
            "caption": ref(caption), "linkedAccountLabel": ref(linked)}},
    ], [
        obj("Window", stretch(), [
            {"type": "PopupWindow", "id": window, "fields": {"panel": ref(panel), "closeButton": ref(close)}},
        ], [
            obj("Backdrop", stretch(), [image(SHADE, raycast=True)]),
            obj("Panel", rect(0, 0, 1000, 900), [image(PANEL, raycast=True)], [
                label("Caption", 0, 400, 600, 60, "Settings", 40, GOLD, caption),
                button("CloseButton", 390, 400, 180, 60, "Close", GREY, close),
                obj("LinkedAccount", rect(0, 345, 900, 40), [
                    {"type": "OptionalLabel", "id": linked, "fields": {"text": ref(linked_text)}},
                ], [label("Text", 0, 0, 900, 40, "", 24, DIM, linked_text)]),
                cycler_row("FrameRateRow", "Frame rate", 260, rate),
                cycler_row("ResolutionRow", "Resolution", 165, resolution, resolution_row),
                cycler_row("QualityRow", "Quality", 70, quality),
                cycler_row("VolumeRow", "Volume", -25, volume),
                button("FullscreenButton", -230, -125, 420, 70, "Fullscreen on / off", BLUE, fullscreen),
                button("SignOutButton", 230, -125, 420, 70, "Sign out", RED, sign_out),
                obj("Extra", rect(0, -230, 900, 90), [], [
                    button("AccountLink", -300, 0, 280, 64, "Account", GREY, link_a, 24),
                    button("SupportLink", 0, 0, 280, 64, "Support", GREY, link_b, 24),
                    button("TermsLink", 300, 0, 280, 64, "Terms", GREY, fixed, 24),
                ], oid=extra),
                button("ReturnButton", 0, -350, 520, 70, "Back to character select", GREEN, back),
            ], oid=panel),
        ]),
    ], active=False)
    return {"objects": [root]}

# The pointer stands under step n at these places (the track's own table).
STEP_X = [-564, -278.4, 4, 278, 566]

def step_cell(i, oid):
    highlight = nid(); part1 = nid(); part2 = nid(); part3 = nid(); icon = nid(); amount = nid()
    return obj("Cell%d" % (i + 1), rect(STEP_X[i], -150, 250, 300), [
        {"type": "StepRewardCell", "id": oid, "fields": {
            "highlight": ref(highlight), "part1": ref(part1), "part2": ref(part2), "part3": ref(part3),
            "icon": ref(icon), "amountLabel": ref(amount),
            "balanceIcon": {"sprite": "UI/Icons/coin"}, "walletBIcon": {"sprite": "UI/Icons/gem"},
            "percentIcon": {"sprite": "UI/Icons/star"}}},
    ], [
        obj("Highlight", rect(0, 0, 250, 300), [image([1, 0.9, 0.5, 0.9])], oid=highlight, active=False),
        obj("Frame", rect(0, 0, 230, 280), [image(ROW)], oid=part1),
        # The face stops below the day's label, so the label stands on the frame.
        obj("Face", rect(0, 10, 200, 180), [image(ROW)], oid=part2),
        obj("Icon", rect(0, 15, 130, 130), [{"type": "Image", "id": icon, "fields": {
            "color": WHITE, "raycastTarget": False, "preserveAspect": True}}]),
        obj("Strip", rect(0, -110, 230, 56), [image(ROW)], oid=part3),
        obj("Amount", rect(0, -110, 220, 50), [text("", 32, WHITE, amount)]),
        # A dark strip under the day's label, as under the amount: the frame's colour changes
        # with the cell's state (gold once claimed), the label stays readable on every one.
        obj("DayStrip", rect(0, 119, 230, 40), [image(PANEL)]),
        label("Step", 0, 119, 220, 40, "Day %d" % (i + 1), 26, DIM),
    ])

def step_marker(i, oid):
    dot = nid(); reached = nid(); graphic = nid()
    return obj("Marker%d" % (i + 1), rect(STEP_X[i], -440, 60, 60), [
        {"type": "StepMarker", "id": oid, "fields": {
            "graphic": ref(graphic), "markerObject": ref(reached), "reachedPosition": [0, 0]}},
    ], [
        obj("Dot", rect(0, 0, 44, 44), [{"type": "Image", "id": graphic, "fields": {
            "color": GREY, "raycastTarget": False}}], oid=dot),
        obj("Reached", rect(0, 0, 60, 60), [], [label("Check", 0, 0, 60, 60, "v", 34, PANEL)],
            oid=reached, active=False),
    ])

def step_reward():
    screen = nid(); track = nid(); panel = nid(); pointer = nid(); claimed = nid()
    cells = [nid() for _ in range(5)]; markers = [nid() for _ in range(5)]
    root = obj("StepRewardScreen", stretch(), overlay_canvas(30) + [
        {"type": "LayoutOverlapAllowed"},
        {"type": "StepRewardScreen", "id": screen, "fields": {"panelRoot": ref(panel)}},
        {"type": "StepRewardTrack", "id": track, "fields": {
            "pointer": ref(pointer), "claimedIndicator": ref(claimed),
            "cells": [ref(c) for c in cells], "markers": [ref(m) for m in markers],
            "balanceIcon": {"sprite": "UI/Icons/coin"}, "walletBIcon": {"sprite": "UI/Icons/gem"},
            "percentIcon": {"sprite": "UI/Icons/star"}}},
    ], [
        obj("Backdrop", stretch(), [image(SHADE, raycast=True)]),
        obj("Panel", stretch(), [], [
            obj("Window", rect(0, 0, 1500, 1060), [image(PANEL, raycast=True)]),
            label("Title", 0, 420, 900, 70, "Daily rewards", 44, GOLD),
            label("Hint", 0, 350, 1200, 50, "Come back every day: each step brings a reward.", 28, DIM),
            button("CloseButton", 620, 420, 180, 64, "Close", GREY, targets=[(screen, "Close")]),
            *[step_cell(i, cells[i]) for i in range(5)],
            obj("Line", rect(0, -440, 1200, 8), [image(GREY)]),
            *[step_marker(i, markers[i]) for i in range(5)],
            obj("Pointer", rect(STEP_X[0], -506, 70, 40), [image(GOLD)], [
                label("Arrow", 0, 0, 70, 40, "^", 30, PANEL)], oid=pointer, active=False),
            button("ClaimButton", 0, 150, 360, 80, "Claim", GREEN, targets=[(screen, "Claim")], size=32),
            obj("Claimed", rect(0, 150, 360, 80), [image(GREY)], [
                label("Label", 0, 0, 360, 80, "Claimed today", 30, WHITE)], oid=claimed, active=False),
        ], oid=panel),
    ], active=False)
    return {"objects": [root]}

def level_up_panel():
    # The battle's stat result panel with its ids moved into this family's range and a title.
    with open(os.path.join(ROOT, "content", "UI", "BattlePanels", "StatResultPanel.prefab.json")) as f:
        doc = copy.deepcopy(json.load(f))
    mapping = {}
    def collect(o):
        if "id" in o: mapping.setdefault(o["id"], nid())
        for c in o.get("components", []):
            if "id" in c: mapping.setdefault(c["id"], nid())
        for c in o.get("children", []): collect(c)
    for o in doc["objects"]: collect(o)
    def remap(v):
        if isinstance(v, dict):
            if set(v.keys()) == {"ref"} and v["ref"] in mapping: return {"ref": mapping[v["ref"]]}
            return {k: (mapping.get(x, x) if k == "id" else remap(x)) for k, x in v.items()}
        if isinstance(v, list): return [remap(x) for x in v]
        return v
    doc = remap(doc)
    top = doc["objects"][0]
    top["name"] = "StepLevelUpPanel"
    top["components"].append({"type": "LayoutOverlapAllowed"})
    top["children"][0]["children"].insert(0, label("Title", 0, 300, 800, 80, "Level up!", 48, GOLD))
    top["active"] = False
    return doc

def write(name, doc):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".prefab.json"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")

if __name__ == "__main__":
    write("SettingsScreen", settings())
    write("StepRewardScreen", step_reward())
    write("StepLevelUpPanel", level_up_panel())
    assert next(ids) < 49500
