# The battle screen's board and action bar, placed into the battle document by
# make_live_queue.py (its battle_screen), and the watching board of the observer document
# (make_live_observer.py): the board area with its LiveBoardStage and the two
# unit view templates it builds the board from (a slot view and a placeholder view: figure,
# name, health bar, target mark and turn countdown, a button for the player's click), and the
# action bar with its main action button. The pieces take the queue generator's style helpers;
# object ids are 45000 onward (the observer's 45500 onward). Run both generators after
# changing them.
import itertools
from ui_docs import obj, ref, calls, overlay_canvas

ids = itertools.count(45000)
def nid(): return next(ids)
def use_ids(start):
    """Another document's pieces take their ids from start on (45500: the observer's)."""
    global ids
    ids = itertools.count(start)

FIGURE_A = [0.55, 0.75, 1.0, 1]; FIGURE_B = [1.0, 0.62, 0.5, 1]
BAR_BACK = [0.1, 0.1, 0.12, 1]; BAR_FILL = [0.3, 0.85, 0.4, 1]; MARK = [0.95, 0.8, 0.2, 1]


def view_template(h, name, component, colour):
    """A unit view: its root button, figure, name, health bar, target mark and countdown. It
    fits within one slot's step of the stage (170 units), so the three rows of a side never
    overlap; the countdown stands beside the figure."""
    view = nid(); back = nid(); fill = nid()
    return obj(name, h.rect(0, 0, 190, 166), [h.image([0, 0, 0, 0.01], back, True),
        {"type": "Button", "fields": {"targetGraphic": ref(back)}},
        {"type": component, "id": view}], [
        obj("Target", h.rect(0, 76, 40, 10), [h.image(MARK)], active=False),
        obj("Figure", h.rect(0, 14, 110, 110), [h.image(colour)]),
        obj("Countdown", h.rect(90, 14, 56, 40), [h.text("", 30, MARK)], active=False),
        h.label("Name", 0, -56, 190, 30, "", 24),
        obj("Health", h.rect(0, -76, 150, 12), [h.image(BAR_BACK)], [
            obj("Fill", h.stretch(), [{"type": "Image", "id": fill, "fields": {
                "color": BAR_FILL, "raycastTarget": False, "type": 3, "fillMethod": 0,
                "fillAmount": 1}}])])], active=False)


def board_area(h, spectating=False):
    """The board: the stage component over the screen's middle with its two templates; a
    spectating board watches both sides."""
    stage = nid()
    slot_view = view_template(h, "SlotViewTemplate", "LiveSlotView", FIGURE_A)
    unit_view = view_template(h, "UnitViewTemplate", "LiveUnitView", FIGURE_B)
    slot_view["id"] = nid(); unit_view["id"] = nid()
    return obj("BoardArea", h.rect(0, 40, 1400, 700), [
        {"type": "LiveBoardStage", "id": stage, "fields": dict({
            "slotViewTemplate": ref(slot_view["id"]), "unitViewTemplate": ref(unit_view["id"])},
            **({"spectating": True} if spectating else {}))}],
        [slot_view, unit_view])


def action_bar(h):
    """The action bar: the main action button on its first panel (hidden until the own turn).
    Answers (object, the bar's id)."""
    bar = nid(); panel = nid(); main = nid(); button = nid(); icon = nid(); lock = nid(); back = nid()
    swap = nid()
    main_button = obj("MainButton", h.rect(0, 0, 260, 96), [h.image(h.BLUE, back, True),
        {"type": "Button", "id": button, "fields": {"targetGraphic": ref(back),
         "onClick": calls((main, "OnClick"))}},
        {"type": "MaterialSwapCache", "id": swap},
        {"type": "LockableButton", "id": main, "fields": {"icon": ref(icon), "lockText": ref(lock),
         "button": ref(button), "materialOverride": ref(swap)}}], [
        obj("Icon", h.rect(-80, 0, 64, 64), [h.image([1, 1, 1, 1], icon)]),
        h.label("Label", 30, 0, 160, 60, "Strike", 30),
        h.label("Lock", 100, 30, 40, 30, "", 22, h.GOLD, lock)], active=False)
    first = obj("ActionPanel", h.rect(0, 0, 700, 130), [h.image(h.PANEL, None, True)], [
        h.label("Prompt", -220, 0, 220, 60, "Your turn", 28, h.GOLD), main_button], oid=panel, active=False)
    return obj("ActionBar", h.rect(0, -440, 700, 130, 0.5), overlay_canvas(15) + [
        {"type": "BattleActionBar", "id": bar, "fields": {"firstPanel": ref(panel),
         "mainButton": ref(main)}}], [first]), bar
