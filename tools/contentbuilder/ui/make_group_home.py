# Writes the group home document (content/UI/Groups/GroupHome.prefab.json) and the group scene that
# places it (content/scenes/DataList.scene.json): the no-group view with the join panel and its
# group list, the two main views (the member card, the summary, the countdown, the facilities
# and the status), the five-tab view whose contents and the upgrade and refill panels are other
# documents placed by slots, and the popups. Object ids are 11000 onward. Run it again after
# changing the layout (python3 tools/contentbuilder/ui/make_group_home.py) and commit what it writes.
import copy
import itertools
import json
import os
from ui_docs import obj, ref, calls, overlay_canvas, rect, stretch, text, image, label

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..")
OUT = os.path.join(ROOT, "content", "UI", "Groups")
DIALOG = os.path.join(ROOT, "content", "UI", "Popups", "MessageDialog.prefab.json")

SCENES = os.path.join(ROOT, "content", "scenes")

ids = itertools.count(11000)
def nid(): return next(ids)

WHITE = [1, 1, 1, 1]; DIM = [0.78, 0.8, 0.84, 1]; GOLD = [0.95, 0.75, 0.3, 1]
PANEL = [0.12, 0.14, 0.2, 1]; ROW = [0.2, 0.24, 0.32, 1]; BLUE = [0.25, 0.45, 0.85, 1]

def button(name, x, y, w, h, label, bid=None, targets=(), color=BLUE, oid=None, size=26, ax=0.5, ay=None):
    img = nid()
    b = {"type": "Button", "fields": {"targetGraphic": ref(img)}}
    if targets: b["fields"]["onClick"] = calls(*targets)
    if bid: b["id"] = bid
    return obj(name, rect(x, y, w, h, ax, ay), [image(color, img, True), b],
               [obj("Label", stretch(), [text(label, size)])], oid=oid)
def field(name, x, y, w, h, fid, placeholder_size=26, content_type=None):
    tid = nid()
    f = {"textComponent": ref(tid), "text": ""}
    if content_type is not None: f["contentType"] = content_type
    return obj(name, rect(x, y, w, h), [image([0.08, 0.09, 0.12, 1], None, True),
               {"type": "InputField", "id": fid, "fields": f}],
               [obj("Text", {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                "anchoredPosition": [0, 0], "sizeDelta": [-24, -12]}}, [text("", placeholder_size, WHITE, tid, 513)])])

def dialog(name):
    """A copy of the kit's message dialog, inactive, drawn above the panels; answers (object, component id)."""
    with open(DIALOG) as f:
        doc = json.load(f)
    root = copy.deepcopy(doc["objects"][0])
    remap = {}
    def collect(o):
        if "id" in o: remap[o["id"]] = nid()
        for c in o.get("components", []):
            if "id" in c: remap[c["id"]] = nid()
        for ch in o.get("children", []): collect(ch)
    collect(root)
    def fix(v):
        if isinstance(v, dict):
            if set(v.keys()) == {"ref"} and v["ref"] in remap: return {"ref": remap[v["ref"]]}
            return {k: fix(x) for k, x in v.items()}
        if isinstance(v, list): return [fix(x) for x in v]
        return v
    def walk(o):
        if "id" in o: o["id"] = remap[o["id"]]
        for c in o.get("components", []):
            if "id" in c: c["id"] = remap[c["id"]]
            if "fields" in c: c["fields"] = fix(c["fields"])
            if c["type"] == "Canvas":
                c["fields"]["overrideSorting"] = True
                c["fields"]["sortingOrder"] = 40
        for ch in o.get("children", []): walk(ch)
    walk(root)
    root["name"] = name
    root["active"] = False
    component = next(c["id"] for c in root["components"] if c["type"] == "MessageDialog")
    return root, component

def pager(x, y):
    pid = nid(); lab = nid(); nxt = nid(); prv = nid()
    o = obj("Pager", rect(x, y, 420, 60), [{"type": "PagerControl", "id": pid, "fields": {
        "nextButton": ref(nxt), "previousButton": ref(prv), "label": ref(lab)}}], [
        button("Previous", -160, 0, 90, 56, "<", targets=[(pid, "PreviousPage")], oid=prv),
        label("Label", 0, 0, 200, 56, "1 / 1", 26, WHITE, lab),
        button("Next", 160, 0, 90, 56, ">", targets=[(pid, "NextPage")], oid=nxt),
    ])
    return o, pid

def window(name, w, h, component, children, title, active=False):
    """The panel's window: its own drawing order above the screen, a dimmed backdrop that takes
    the clicks under it, the frame and the title."""
    frame = obj("Frame", rect(0, 0, w, h), [image(PANEL, None, True)],
                [label("Heading", 0, h / 2 - 46, w - 160, 60, title, 36, WHITE)] + children)
    return obj(name, stretch(), overlay_canvas(20) + [image([0, 0, 0, 0.55], None, True), component],
               [frame], active=active)

def write(name, root):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".prefab.json"), "w") as f:
        json.dump({"objects": [root]}, f, indent=1)
        f.write("\n")

def host(name, children):
    return obj(name, stretch(), [], children)


def caption(name, x, y, w, title, value_id, size=26):
    """A caption above its value label."""
    return obj(name, rect(x, y, w, 80), [], [
        label("Caption", 0, 20, w, 36, title, 22, DIM),
        label("Value", 0, -18, w, 40, "-", size, WHITE, value_id)])

def fill_bar(name, x, y, w, fid, color):
    return obj(name, rect(x, y, w, 14), [image(ROW)], [
        obj("Fill", stretch(), [image(color, fid, False, {"type": 3, "fillMethod": 0, "fillAmount": 1.0})])])

# ---- the list of groups to join (the pickers' IdSearchPickerPanel)
def group_list():
    panel_id = nid(); title_id = nid(); search_b = nid(); close_b = nid(); pick_id_b = nid()
    pick_rec_b = nid(); search_f = nid()
    info, info_id = dialog("ListDialog")
    pg, pid = pager(0, -330)
    cells = []; cell_ids = []
    for i in range(7):
        cid = nid(); idl = nid(); nl = nid(); tl = nid(); rl = nid(); vl = nid(); img = nid()
        cell_ids.append(cid)
        cells.append(obj("Cell%d" % i, rect(0, 190 - i * 66, 1000, 58),
            [image([0.3, 0.4, 0.6, 0.2], img, True),
             {"type": "Button", "fields": {"targetGraphic": ref(img), "onClick": calls((cid, "OnClick"))}},
             {"type": "IdSearchPickerCell", "id": cid, "fields": {"idLabel": ref(idl), "nameLabel": ref(nl),
              "textLabel": ref(tl), "ratioLabel": ref(rl), "valueLabel": ref(vl)}}],
            [label("Id", -420, 0, 140, 50, "", 22, DIM, idl, 513),
             label("Name", -180, 0, 320, 50, "", 26, WHITE, nl, 513),
             label("Text", 120, 0, 240, 50, "", 22, DIM, tl, 513),
             label("Ratio", 320, 0, 140, 50, "", 22, WHITE, rl),
             label("Value", 440, 0, 100, 50, "", 22, GOLD, vl)]))
    comp = {"type": "IdSearchPickerPanel", "id": panel_id, "fields": {
        "searchButton": ref(search_b), "closeButton": ref(close_b), "pickRecordButton": ref(pick_rec_b),
        "pickIdButton": ref(pick_id_b), "searchField": ref(search_f), "infoDialog": ref(info_id),
        "titleLabel": ref(title_id), "pager": ref(pid), "cells": [ref(c) for c in cell_ids]}}
    frame = obj("Frame", rect(0, 0, 1160, 860), [image(PANEL, None, True)], [
        label("Heading", 0, 380, 900, 60, "Groups", 36, WHITE, title_id),
        field("SearchField", -180, 300, 560, 60, search_f),
        button("SearchButton", 200, 300, 160, 60, "Search", search_b, [(panel_id, "Search")], oid=None),
        obj("Cells", rect(0, 0, 1100, 520), [], cells),
        pg,
        button("PickButton", 220, -400, 240, 64, "Ask to join", pick_id_b, [(panel_id, "PickId")]),
        button("PickRecordButton", 220, -400, 240, 64, "Choose", pick_rec_b, [(panel_id, "PickRecord")]),
        button("CloseButton", -220, -400, 240, 64, "Close", close_b, [(panel_id, "Close")], color=ROW),
    ])
    root = obj("GroupList", stretch(), overlay_canvas(20) + [image([0, 0, 0, 0.55], None, True), comp],
               [frame], active=False)
    return [root, info], panel_id

def no_group_view(home_id):
    view = nid(); join = nid(); name_f = nid(); create_b = nid(); browse_b = nid(); leave_b = nid()
    lists, list_id = group_list()
    comp = {"type": "GroupJoinPanel", "id": join, "fields": {
        "leaveButton": ref(leave_b), "createButton": ref(create_b), "browseButton": ref(browse_b),
        "nameField": ref(name_f), "homeScreen": ref(home_id), "listView": ref(list_id)}}
    children = [
        obj("Frame", rect(0, 20, 1000, 620), [image(PANEL, None, True)], [
            label("Heading", 0, 240, 900, 60, "You are not in a group yet", 40, WHITE),
            label("Hint", 0, 170, 900, 50, "Found a group for 400 coins, or ask to join one.", 26, DIM),
            label("NameCaption", 0, 90, 600, 40, "Name of your group (3 to 20 characters)", 24, DIM),
            field("NameField", 0, 30, 600, 64, name_f),
            button("CreateButton", 0, -70, 420, 72, "Found the group", create_b),
            button("BrowseButton", 0, -170, 420, 72, "Ask to join a group", browse_b, color=ROW),
            button("LeaveButton", 0, -260, 300, 64, "Back", leave_b, color=ROW),
        ]),
    ] + lists
    return obj("NoGroupView", stretch(), [comp], children, oid=view, active=False), view

def member_card():
    card = nid(); ids_ = {k: nid() for k in ["name", "level", "statB", "statA", "energy", "regen",
                                           "walletB", "balance", "counter", "fillB", "fillA",
                                           "fillE", "fillR", "parentB", "parentO", "frameB", "frameO"]}
    comp = {"type": "MemberStatusPanel", "id": card, "fields": {
        "nameLabel": ref(ids_["name"]), "valueELabel": ref(ids_["level"]),
        "statBLabel": ref(ids_["statB"]), "statALabel": ref(ids_["statA"]),
        "energyLabel": ref(ids_["energy"]), "regenLabel": ref(ids_["regen"]),
        "walletBLabel": ref(ids_["walletB"]), "balanceLabel": ref(ids_["balance"]),
        "statBFill": ref(ids_["fillB"]), "statAFill": ref(ids_["fillA"]),
        "energyFill": ref(ids_["fillE"]), "regenFill": ref(ids_["fillR"]),
        "variantBParent": ref(ids_["parentB"]), "otherParent": ref(ids_["parentO"]),
        "variantBFrame": ref(ids_["frameB"]), "otherFrame": ref(ids_["frameO"]),
        "counterLabel": ref(ids_["counter"])}}
    o = obj("MemberCard", rect(-560, 60, 680, 640), [image(PANEL, None, True), comp], [
        label("Heading", 0, 280, 600, 50, "Your card", 30, GOLD),
        obj("FrameB", rect(-220, 150, 180, 180), [image(ROW)], [obj("Avatar", rect(0, 0, 160, 160), [], [], oid=ids_["parentB"])], oid=ids_["frameB"], active=False),
        obj("FrameOther", rect(-220, 150, 180, 180), [image(ROW)], [obj("Avatar", rect(0, 0, 160, 160), [], [], oid=ids_["parentO"])], oid=ids_["frameO"], active=False),
        label("Name", 90, 190, 380, 50, "", 30, WHITE, ids_["name"], 513),
        caption("Level", 0, 120, 240, "Level", ids_["level"]) | {"transform": rect(40, 110, 240, 80)},
        caption("StatB", -160, 10, 300, "Health", ids_["statB"]),
        fill_bar("StatBBar", -160, -30, 280, ids_["fillB"], [0.8, 0.3, 0.3, 1]),
        caption("StatA", 170, 10, 300, "Stamina", ids_["statA"]),
        fill_bar("StatABar", 170, -30, 280, ids_["fillA"], [0.3, 0.6, 0.9, 1]),
        caption("Energy", -160, -100, 300, "Group energy", ids_["energy"]),
        fill_bar("EnergyBar", -160, -140, 280, ids_["fillE"], GOLD),
        caption("Counter", 170, -100, 300, "Deeds", ids_["counter"]),
        label("Regen", 0, -190, 620, 40, "+30 energy every half hour", 22, DIM, ids_["regen"]),
        fill_bar("RegenTimer", 0, -220, 600, ids_["fillR"], [0.5, 0.8, 0.5, 1]),
        caption("WalletB", -160, -270, 300, "Gems", ids_["walletB"]),
        caption("Balance", 170, -270, 300, "Coins", ids_["balance"]),
    ])
    return o, card

def summary_panel():
    sid = nid(); ls = [nid() for _ in range(6)]
    comp = {"type": "GroupSummaryPanel", "id": sid, "fields": {
        "nameLabel": ref(ls[0]), "slotELabel": ref(ls[1]), "slotsCDLabel": ref(ls[2]),
        "slotBLabel": ref(ls[3]), "slotALabel": ref(ls[4]), "number2Label": ref(ls[5])}}
    o = obj("Summary", rect(230, 200, 760, 360), [image(PANEL, None, True), comp], [
        label("GroupName", 0, 130, 700, 60, "", 40, GOLD, ls[0]),
        caption("Renown", -240, 40, 220, "Renown", ls[1]),
        caption("Members", 0, 40, 220, "Members", ls[2]),
        caption("Gems", 240, 40, 220, "Gem funds", ls[3]),
        caption("Coins", -240, -70, 220, "Coin funds", ls[4]),
        caption("Rank", 0, -70, 220, "Rank", ls[5]),
    ])
    return o, sid

def countdown():
    cid = nid(); d = nid(); h = nid(); m = nid()
    comp = {"type": "GroupCountdownLabel", "id": cid, "fields": {
        "daysLabel": ref(d), "hoursLabel": ref(h), "minutesLabel": ref(m)}}
    o = obj("Countdown", rect(230, -40, 760, 100), [image(PANEL, None, True), comp], [
        label("Caption", -230, 0, 260, 50, "Season ends in", 24, DIM),
        label("Days", -20, 0, 70, 50, "0", 30, WHITE, d), label("DaysUnit", 40, 0, 50, 50, "d", 22, DIM),
        label("Hours", 100, 0, 70, 50, "0", 30, WHITE, h), label("HoursUnit", 160, 0, 50, 50, "h", 22, DIM),
        label("Minutes", 220, 0, 70, 50, "0", 30, WHITE, m), label("MinutesUnit", 290, 0, 60, 50, "min", 22, DIM),
    ])
    return o, cid

def facilities(upgrade_slot):
    fid = nid(); inds = []; objs = []
    names = ["Hall", "Forge", "Library", "Watchtower"]
    for k in range(4):
        iid = nid(); levels = []; lvl_objs = []
        for lv in range(4):
            lo = nid(); levels.append(lo)
            b = button("Level%d" % lv, 0, -20, 150, 60, "Level %d" % lv, None, color=[0.2, 0.3 + 0.15 * lv, 0.5, 1])
            b["id"] = lo
            b["active"] = lv == 0
            lvl_objs.append(b)
        inds.append(iid)
        objs.append(obj("Facility%d" % (k + 1), rect(-330 + k * 220, 0, 200, 140), [image(ROW),
            {"type": "GroupLevelIndicator", "id": iid, "fields": {"levelObjects": [ref(x) for x in levels]}}],
            [label("Name", 0, 40, 190, 40, names[k], 24, GOLD)] + lvl_objs))
    comp = {"type": "GroupFacilitiesPanel", "id": fid, "fields": {
        "indicators": [ref(i) for i in inds], "upgradePanel": ref(upgrade_slot)}}
    return obj("Facilities", rect(230, -220, 900, 200), [image(PANEL, None, True), comp],
               [label("Heading", 0, 80, 900, 36, "Facilities (choose one to see or raise it)", 22, DIM)] + objs), fid

def status_panel():
    sid = nid(); f = nid(); a = nid(); b = nid(); flag = nid()
    comp = {"type": "GroupStatusPanel", "id": sid, "fields": {
        "slotFLabel": ref(f), "valueALabel": ref(a), "valueBLabel": ref(b), "flagObject": ref(flag)}}
    return obj("Status", rect(230, -400, 900, 110), [image(PANEL, None, True), comp], [
        caption("Wins", -320, 0, 220, "Battles won", f),
        caption("Attacks", -80, 0, 220, "Attacks left", a),
        caption("Defences", 160, 0, 220, "Defences left", b),
        obj("AtWar", rect(380, 0, 160, 50), [image([0.7, 0.2, 0.2, 1])], [label("Label", 0, 0, 160, 50, "At war", 24)], oid=flag, active=False),
    ]), sid

def popup(name, component_type, extra_fields, title, body_id, close_text="Close"):
    pid = nid(); win = nid(); panel = nid(); close_b = nid()
    comp = {"type": component_type, "id": pid, "fields": dict({"window": ref(win)}, **extra_fields)}
    panel_o = obj("Panel", rect(0, 0, 900, 520), [image(PANEL, None, True)], [
        label("Heading", 0, 200, 800, 60, title, 36, GOLD),
        label("Text", 0, 20, 800, 260, "", 28, WHITE, body_id) if body_id else label("Text", 0, 20, 800, 260, "", 28, WHITE),
        button("CloseButton", 0, -200, 260, 64, close_text, close_b, color=ROW)], oid=panel)
    window_o = obj("Window", stretch(), [image([0, 0, 0, 0.55], None, True),
        {"type": "PopupWindow", "id": win, "fields": {"panel": ref(panel), "closeButton": ref(close_b)}}], [panel_o], active=False)
    return obj(name, stretch(), overlay_canvas(30) + [comp], [window_o], active=False), pid

def tabs_view(back_b):
    tid = nid(); view = nid(); buttons = []; contents = []; button_objs = []; content_objs = []
    titles = ["Group", "Notice", "Members", "History", "Contributions"]
    addresses = ["UI/Groups/GroupInfoPanel", "UI/Groups/NoticeEditorPanel", "UI/Groups/GroupMemberListPanel",
                 "UI/Groups/GroupHistoryLogPanel", "UI/Groups/GroupContributionLogPanel"]
    for k in range(5):
        tb = nid(); img = nid(); co = nid()
        buttons.append(tb); contents.append(co)
        button_objs.append(obj("Tab%d" % (k + 1), rect(-680 + k * 340, 440, 320, 70),
            [image(ROW, img, True),
             {"type": "Button", "fields": {"targetGraphic": ref(img), "onClick": calls((tb, "RaiseClicked"))}},
             {"type": "GroupTabButton", "id": tb, "fields": {"graphic": ref(img)}}],
            # Dark on both tab colours (the button tints its graphic white or gold).
            [obj("Label", stretch(), [text(titles[k], 28, [0.1, 0.1, 0.15, 1])])]))
        content_objs.append(obj("Content%d" % (k + 1), rect(0, -40, 1800, 860), [], [
            obj("Slot", rect(0, 0, 10, 10), [{"type": "BuiltinPrefabSlot", "fields": {"address": addresses[k]}}])],
            oid=co, active=False))
    comp = {"type": "GroupTabsPanel", "id": tid, "fields": {
        "tabButtons": [ref(b) for b in buttons], "contents": [ref(c) for c in contents]}}
    o = obj("TabsView", stretch(), [image([0.07, 0.08, 0.11, 1], None, True), comp],
            button_objs + content_objs + [button("BackButton", 110, 50, 180, 64, "Back", back_b, color=ROW, ax=0, ay=0)],
            oid=view, active=False)
    return o, view, tid

def home():
    home_id = nid()
    leave_b = nid(); tabs_b = nid(); scene_b = nid(); back_b = nid(); value_b = nid(); refill_b = nid()
    upgrade_slot = nid(); refill_slot = nid(); overview = nid()
    ng, ng_id = no_group_view(home_id)
    card, card_id = member_card()
    summ, summ_id = summary_panel()
    cd, cd_id = countdown()
    fac, fac_id = facilities(upgrade_slot)
    st, st_id = status_panel()
    tabs, tabs_view_id, tabs_id = tabs_view(back_b)
    notice_text = nid(); value_text = nid(); host_text = nid(); host2_text = nid()
    notice, notice_id = popup("NoticePopup", "GroupNoticePopup", {"textLabel": ref(notice_text)}, "Group notice", notice_text)
    value, value_id = popup("ValuePopup", "ValuePopup", {"valueLabel": ref(value_text)}, "Group treasury", value_text)
    host1, host1_id = popup("PopupHost", "PopupHost", {}, "News", host_text)
    host2, host2_id = popup("SecondPopupHost", "PopupHost", {}, "Group help", host2_text)
    main_a = obj("MainViewA", stretch(), [{"type": "GroupOverviewPanel", "id": overview, "fields": {
        "memberStatus": ref(card_id), "summary": ref(summ_id), "countdown": ref(cd_id),
        "refillButton": ref(refill_b), "refillPanel": ref(refill_slot)}}], [
        label("Title", -470, 480, 380, 64, "Group hall", 44, GOLD),
        card, summ, cd,
        button("RefillButton", -560, -300, 300, 64, "Refill energy", refill_b),
        button("LeaveButton", 130, -60, 220, 70, "Back", leave_b, color=ROW, ax=0, ay=1),
        button("TabsButton", -280, -60, 300, 70, "Manage group", tabs_b, ax=1, ay=1),
        button("ValueButton", -620, -60, 260, 70, "Treasury", value_b, color=ROW, ax=1, ay=1),
        button("BattleButton", -920, -60, 260, 70, "Group battles", scene_b, color=[0.6, 0.3, 0.25, 1], ax=1, ay=1),
    ], oid=nid(), active=False)
    main_a_id = main_a["id"]
    main_b = obj("MainViewB", stretch(), [], [fac, st], oid=nid(), active=False)
    comp = {"type": "GroupHomeScreen", "id": home_id, "fields": {
        "noGroupView": ref(ng_id), "mainViewA": ref(main_a_id), "tabsView": ref(tabs_view_id),
        "mainViewB": ref(main_b["id"]), "overview": ref(overview), "facilities": ref(fac_id),
        "tabsPanel": ref(tabs_id), "status": ref(st_id), "leaveButton": ref(leave_b),
        "tabsButton": ref(tabs_b), "contentSceneButton": ref(scene_b), "backButton": ref(back_b),
        "valueButton": ref(value_b), "noticePopup": ref(notice_id), "popupHost": ref(host1_id),
        "valuePopup": ref(value_id), "secondPopupHost": ref(host2_id)}}
    root = obj("GroupHome", stretch(), [
        {"type": "Canvas", "fields": {"renderMode": 0, "sortingOrder": 0}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}},
        image([0.08, 0.09, 0.12, 1], None, True), {"type": "GraphicRaycaster"}, comp], [
        ng, main_a, main_b, tabs,
        obj("UpgradeSlot", rect(0, 0, 10, 10), [{"type": "BuiltinPrefabSlot", "id": upgrade_slot, "fields": {"address": "UI/Groups/LevelUpgradePanel"}}]),
        obj("RefillSlot", rect(0, 0, 10, 10), [{"type": "BuiltinPrefabSlot", "id": refill_slot, "fields": {"address": "UI/Groups/EnergyRefillPanel"}}]),
        notice, value, host1, host2,
    ])
    root["transform"] = stretch()
    return root

write("GroupHome", home())
with open(os.path.join(SCENES, "DataList.scene.json"), "w") as f:
    json.dump({"objects": [
        {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
        {"name": "Popups", "components": [{"type": "PopupRegistry"}, {"type": "ScenePopupEntries"}]},
        {"name": "GroupHomeSlot", "components": [{"type": "BuiltinPrefabSlot", "fields": {"address": "UI/Groups/GroupHome"}}]}]}, f)
    f.write("\n")
